#pragma once

#include "reusables/ZoboLegs/Modules/Module.hpp"

#include <memory>
#include <string>

namespace zobolegs {

class AudioObject;
class IZoboStates;

// A short illustrated text shown page by page, each page with its own narration. Pages are the frames
// of the main timeline but the last; the narration of page k is `_soundNamePrefix` + k + ".mp3". The
// narration turns the pages by itself; the optional game buttons "bt_next" and "bt_prev" move on and
// back, and the menu bar's replay-task slot plays it all again once it has ended.
class InfoModule : public Module {
public:
    static inline const std::string INFO_SOUND_FINISHED = "infoSoundFinished";
    static inline const std::string INFO_SOUND_SEQUENCE_FINISHED = "infoSoundSequenceFinished";
    static inline const std::string NEXT_INFO = "nextInfo";
    static inline const std::string PREV_INFO = "prevInfo";
    static inline const std::string NEXT_BUTTON = "bt_next";
    static inline const std::string PREV_BUTTON = "bt_prev";

    InfoModule(std::shared_ptr<ModuleInitializer> settings, std::shared_ptr<WindowMenu> windowMenu);

    // The next page, as the next button does it.
    void nextInfo();
    void prevInfo();

    const std::shared_ptr<AudioObject>& soundSequence() const { return _soundSequence; }
    // The narration files of the pages, in page order.
    std::vector<std::string> narrationFiles() const;

protected:
    void _unload() override;
    IZoboStates* infoMascot() const;

    std::string _soundNamePrefix;
    std::shared_ptr<AudioObject> _soundSequence;

private:
    void startInfo();
    void nextInfoFrame();
    void replayAnimation();
    // Sends `type` once, when the main timeline's next frame has been built.
    void sendWhenFrameBuilt(const std::string& type);
    void frameBuilt();
    void setButtonEnabled(const std::string& name, bool enabled);
    bool buttonDisabled(const std::string& name) const;
    bool hasReplaySlot() const;
    int pageCount() const;

    std::string pendingFrameEvent_;
};

} // namespace zobolegs
