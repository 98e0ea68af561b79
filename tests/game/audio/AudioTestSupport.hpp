/*
 * Gives each audio test a throwaway folder of sound files, a simulated sound system that plays
 * them on the run's virtual clock, and text logs of what happened. Construction fills the folder
 * before hooking up the recorders, and destruction unhooks them before deleting it. A test makes
 * its sequences, advances the clock, then takes the logged lines and compares them with the
 * expected ones.
 */
#pragma once

#include "game/defaults/ConfiguredGame.hpp"
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioChannels.hpp"
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObject.hpp"
#include "runtime/backend/headless/HeadlessSoundSystem.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/media/SoundRecorder.hpp"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// A configured game whose run has a headless sound system under the virtual clock. Its sound folder holds
// "tone.mp3" (1800 ms), "short.mp3" (200 ms) and "empty.mp3" (0 bytes); "missing.mp3" is not there.
// `events` records what the watched sequences send, `sounds` what the sound system plays, `debug` the
// debug console.
class AudioGame : public ConfiguredGame {
    // The random suffix keeps fixtures alive at the same time from sharing a folder, which the
    // first to finish would delete.
    std::filesystem::path root_ =
        std::filesystem::temp_directory_path() / ("tikolo-audio-" + std::to_string(std::random_device{}()));

protected:
    static constexpr double kToneMs = 1800;
    static constexpr double kShortMs = 200;

    AudioGame() {
        switchSeparatorAsStartUpDoes();
        const auto folder = root_ / "sound";
        std::filesystem::create_directories(folder);
        const std::filesystem::path fixtures = std::string(TIKOLO_FIXTURES_DIR) + "/sound";
        std::filesystem::copy_file(fixtures / "tone-1800ms.mp3", folder / "tone.mp3");
        std::filesystem::copy_file(fixtures / "silence-200ms.mp3", folder / "short.mp3");
        std::ofstream(folder / "empty.mp3").close();
        std::filesystem::create_symlink("loop.mp3", folder / "loop.mp3"); // there, but cannot be opened
        // The path is set with a backslash, yet a file reaches the sound system as
        // "sound/short.mp3".
        zobolegs::Defaults::SOUND_FILES_PATH = "sound\\";
        system.setObserver(&sounds);
        previousSink_ = runtime::setDebugSink([this](std::string_view line) { debug.emplace_back(line); });
    }
    ~AudioGame() override {
        // The sink's lambda and the observer both point into this object, while the global sink
        // and the base's run outlive its members, so both are detached here.
        runtime::setDebugSink(previousSink_);
        system.setObserver(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    using Audio = std::shared_ptr<zobolegs::AudioObject>;

    Audio make(std::vector<std::string> names, bool playOnCreation = false,
               const std::string& channel = zobolegs::AudioObject::DEFAULT_CHANNEL,
               const std::string& label = "A", bool restartIfPlaying = false, double volume = 0.5) {
        auto audio = zobolegs::AudioObject::create(std::move(names), playOnCreation, channel,
                                                   restartIfPlaying, volume);
        // Listening starts only after creation, so an event sent inside create() is not logged,
        // even with playOnCreation.
        watch(*audio, label);
        return audio;
    }
    // Writes "<label> <type>" for each event the object sends ("<label> soundComplete <index>").
    void watch(zobolegs::AudioObject& audio, const std::string& label) {
        using E = zobolegs::AudioObjectEvents;
        for (const std::string* type :
             {&E::SOUND_COMPLETE, &E::SEQUENCE_COMPLETE, &E::PLAY_SOUND, &E::LOAD_ERROR, &E::LOADED, &E::PLAY,
              &E::PAUSE, &E::RESUME, &E::STOP, &E::UNLOAD, &E::UNLOADED}) {
            // The object is captured by reference: a shared pointer held in its own listener would
            // keep it alive for good.
            audio.addEventListener(*type, [this, label, type, &audio](runtime::Event&) {
                std::string line = label + " " + *type;
                if (*type == E::SOUND_COMPLETE) line += " " + std::to_string(audio.currentSoundIndex());
                events.push_back(line);
            });
        }
    }
    // Taking empties the log, so each call returns only what came since the last one.
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }
    std::vector<std::string> takeSounds() { return std::exchange(sounds.lines, {}); }

    // Members initialize in declaration order, so this must stay below root_, which installSound()
    // reads.
    runtime::SoundSystem& system = installSound();
    SoundRecorder sounds{run_.clock()};
    std::vector<std::string> events;
    std::vector<std::string> debug;

private:
    runtime::SoundSystem& installSound() {
        run_.setSound(std::make_unique<runtime::HeadlessSoundSystem>(run_.scheduler(), root_.string()));
        return run_.sound();
    }

    runtime::DebugSink previousSink_;
};
