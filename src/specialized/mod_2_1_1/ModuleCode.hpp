#pragma once

#include "reusables/ZoboLegs/Modules/SpecializedModules/GameModule.hpp"

#include <memory>
#include <string>
#include <vector>

namespace zobolegs {
class AudioObject;
}

namespace mod_2_1_1 {

// The broken dial: eight hour numerals of a clock start in wrong places and the child swaps them back
// by dragging one onto another within a minute, then presses verify. One verification decides the
// game: all right rings the clock and ends it praised; anything wrong makes the clock sigh, and the
// numerals glide to their places before the end options.
class ModuleCode : public zobolegs::GameModule {
public:
    static inline const std::string CLASS_NAME = "mod_2_1_1::ModuleCode";
    static inline const std::string RING = "d2_21_zc.mp3";
    static inline const std::string SIGH = "d2_11_oftat.mp3";
    static inline const std::string ANSWER_SHOWN = "aparitie2.mp3";
    static inline const std::vector<std::string> PRAISE{"d2_11_c1.mp3", "d2_11_c2.mp3", "d2_11_c3.mp3"};
    static constexpr double SHOW_ANSWER_TWEEN_MS = 1000;

    ModuleCode(std::shared_ptr<zobolegs::ModuleInitializer> settings,
               std::shared_ptr<zobolegs::WindowMenu> menu);
    ~ModuleCode() override;

    void unload() override;
    void activityPaused(runtime::Event&) override;
    void activityResumed(runtime::Event&) override {}

    // The numeral each clip shows, in the order of the clips.
    std::vector<int> shownNumerals() const;
    int objectsDropped() const { return _objectsDropped; }
    const std::vector<std::shared_ptr<runtime::MovieClip>>& numeralClips() const { return arrMcOre; }
    const std::vector<std::shared_ptr<runtime::MovieClip>>& placeClips() const { return arrDropC; }

protected:
    bool inputIsValid() override { return _objectsDropped != 0; }
    bool answerIsCorrect(int index) override;
    void showAnswer() override;
    std::shared_ptr<runtime::DisplayObjectContainer> getPrintMC() override;

private:
    void graphicsAddedToStage();
    void dragStarted(runtime::Event& event);
    void dropped(runtime::Event& event);
    void droppedOutside(runtime::Event& event);
    // The numeral being dragged is a drop target for the others again.
    void putBackAmongTargets();
    void verificationFinished();
    void ringEnded();
    void sighEnded();
    void tweenArrived();
    std::shared_ptr<runtime::MovieClip> child(const std::string& name) const;
    int indexOf(const runtime::DisplayObject* clip) const;

    std::vector<int> arrOre;
    std::vector<std::shared_ptr<runtime::MovieClip>> arrMcOre;
    std::vector<std::shared_ptr<runtime::MovieClip>> arrDropC;
    std::shared_ptr<runtime::MovieClip> dragged_;
    int _objectsDropped = 0;
    int totalCounter = 0;
    // The numerals sent home by the shown answer; the answer is shown once every one has arrived.
    int tweensStarted_ = 0;
    std::shared_ptr<zobolegs::AudioObject> soundRing_;
    std::shared_ptr<zobolegs::AudioObject> soundSigh_;
};

} // namespace mod_2_1_1
