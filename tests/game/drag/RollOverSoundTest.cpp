// The rollover sound: silenced by a lock, not by a disable, and back only through an unlock while enabled.
#include "game/drag/DragScene.hpp"
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObject.hpp"
#include "runtime/backend/headless/HeadlessSoundSystem.hpp"

#include <filesystem>

namespace {

class RollOverSound : public DragScene {
protected:
    RollOverSound() {
        switchSeparatorAsStartUpDoes();
        std::filesystem::create_directories(root_ / "sound");
        std::filesystem::copy_file(std::filesystem::path(TIKOLO_FIXTURES_DIR) / "sound" / "tone-1800ms.mp3",
                                   root_ / "sound" / "tone.mp3");
        zobolegs::Defaults::SOUND_FILES_PATH = "sound\\";
        run_.setSound(std::make_unique<runtime::HeadlessSoundSystem>(run_.scheduler(), root_.string()));
    }
    ~RollOverSound() override {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    // Moves off the piece and back over it; whether the sound started, which is then stopped again.
    bool rollOverPlays(const zobolegs::DraggableObject& drag) {
        move(20, 20);
        move(100, 100);
        const bool playing = drag.rollOverSound()->isPlaying();
        drag.rollOverSound()->stop();
        return playing;
    }

private:
    std::filesystem::path root_ =
        std::filesystem::temp_directory_path() / ("tikolo-drag-" + std::to_string(std::random_device{}()));
};

TEST_F(RollOverSound, LockSilencesItAndOnlyAnUnlockWhileEnabledBringsItBack) {
    auto s = settings();
    s.rollOverSoundFile = "tone.mp3";
    auto drag = make(s);
    run_.advance(0);
    ASSERT_TRUE(drag->rollOverSound());
    EXPECT_EQ(drag->rollOverSound()->channelName(), "draggableObjectAudioChannel");

    EXPECT_TRUE(rollOverPlays(*drag));
    drag->disable();
    EXPECT_TRUE(rollOverPlays(*drag)) << "disable alone does not silence it";
    drag->lockInput();
    EXPECT_FALSE(rollOverPlays(*drag));
    drag->unlockInput();
    EXPECT_FALSE(rollOverPlays(*drag)) << "unlocked while disabled";
    drag->enable();
    EXPECT_FALSE(rollOverPlays(*drag)) << "enable does not bring the sound back";
    drag->lockInput();
    drag->unlockInput();
    EXPECT_TRUE(rollOverPlays(*drag));

    // Not while its own drag is in progress: the bounds hold the piece back so the pointer can leave it
    // and come back over it.
    drag->setDragBoundingRect(runtime::Rect{0, 0, 150, 150});
    press(100, 100);
    drag->rollOverSound()->stop();
    move(300, 300);
    move(150, 150);
    EXPECT_TRUE(drag->dragging());
    EXPECT_FALSE(drag->rollOverSound()->isPlaying());
}

} // namespace
