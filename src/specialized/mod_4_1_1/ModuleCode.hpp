#pragma once

#include "reusables/ZoboLegs/Buttons/Button.hpp"
#include "reusables/ZoboLegs/Modules/SpecializedModules/GameModule.hpp"

#include <memory>
#include <string>

namespace zobolegs {
class AudioObject;
}

namespace mod_4_1_1 {

// Tells the child about the clock in 28 narrated pages: a page turns by itself at the end of its
// narration, and the child steps back and forth with the previous and next buttons and pauses or
// resumes the narration. The last page waits for the clock button, whose press plays the clock
// animation and then a closing narration over the final picture; from there the clock plays again, or
// the child steps back. Nothing is asked or scored.
//
// Page k is frame k of the graphics and speaks narration(k); frame 29 is the clock animation and frame 30
// the final picture. The page number on the card always names the page shown, whose narration is the one
// playing (or paused, or over).
class ModuleCode : public zobolegs::GameModule {
public:
    static inline const std::string CLASS_NAME = "mod_4_1_1::ModuleCode";
    static constexpr int PAGES = 28;
    static constexpr int CLOCK_ANIMATION_FRAME = 29;
    static constexpr int FINAL_PICTURE_FRAME = 30;
    static inline const std::string CLOCK_PAGE_TASK = "d4_src_i.mp3";
    static inline const std::string CLOSING_NARRATION = "d4_i_c.mp3";
    static inline const std::string CLOSING_CHANNEL = "soundFAudio";
    static inline const std::string CLOCK_STOPPED = "gataOra";

    // The narration of pages 1 to 27.
    static std::string narration(int page) { return "d4_i" + std::to_string(page) + ".mp3"; }

    ModuleCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
               std::shared_ptr<zobolegs::WindowMenu> menu);
    ~ModuleCode() override;

    void unload() override;
    void activityPaused(runtime::Event&) override {}
    void activityResumed(runtime::Event&) override {}

    int iteratie() const { return _iteratie; }
    const std::shared_ptr<zobolegs::AudioObject>& closingNarration() const { return closingNarration_; }

private:
    void graphicsAddedToStage();
    void moduleUILoaded();
    zobolegs::ButtonPtr makePageButton(const std::string& name);
    void taskSoundComplete();
    void prevNextPlay(runtime::Event& event);
    void nextPage();
    void previousPage();
    void pauseOrPlay();
    void clockPageSetUp(bool comingForward);
    void narrateCurrentPage();
    void watchNarration();
    void narrationStarted();
    void setAutoAdvance(bool on);
    void selecteazaButoane();
    void gataOra();
    void finalInfo();
    void showPageNumber();

    std::shared_ptr<runtime::MovieClip> clip(const std::string& name) const;
    void setShown(const std::string& name, bool shown) const;
    void setFrame(const std::string& name, int frame) const;
    int frameOf(const std::string& name) const;
    zobolegs::IZoboStates* zobo() const;

    int _iteratie = 1;
    zobolegs::ButtonPtr clockButton_;
    std::shared_ptr<runtime::MovieClip> clockAnimation_;
    std::shared_ptr<zobolegs::AudioObject> closingNarration_;
    // The task's sequence of the page narration now on, watched for its start.
    std::shared_ptr<zobolegs::AudioObject> watchedNarration_;
};

} // namespace mod_4_1_1
