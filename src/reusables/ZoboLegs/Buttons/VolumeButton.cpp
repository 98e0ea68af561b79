#include "reusables/ZoboLegs/Buttons/VolumeButton.hpp"

#include "reusables/ZoboLegs/Defaults/DefaultSounds.hpp"
#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/Input/InputEvent.hpp"
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioChannels.hpp"
#include "reusables/ZoboLegs/OutputObjects/AudioObjects/AudioObject.hpp"
#include "runtime/media/SoundSystem.hpp"

#include <cmath>

namespace zobolegs {

namespace {

// The music lives for the whole run: it is made once per sound system (a test's run has its own).
struct SharedMusic {
    std::shared_ptr<AudioObject> music;
    runtime::WeakRef<runtime::SoundSystem> system;
    double level = 0;
};

SharedMusic& shared() {
    // The channel map is made first so that it outlives the music at the end of the program.
    AudioChannels::shared();
    static SharedMusic state;
    return state;
}

// Plays the music again from its beginning whenever it ends, as long as nobody stops it. The sequence
// itself keeps a music that has nothing to play from looping without end.
void loopMusic(AudioObject& music) {
    if (music.isPlaying()) music.stop();
    music.play();
}

void ensureMusic() {
    SharedMusic& state = shared();
    runtime::SoundSystem& system = AudioChannels::shared().soundSystem();
    if (state.music && state.system.get() == &system) return;
    state.music = AudioObject::create(DefaultSounds::get().BACKGROUND_SONGS_LIST.asList(), false,
                                      VolumeButton::BACKGROUND_MUSIC_CHANNEL);
    state.system = runtime::WeakRef(&system);
    state.level = Defaults::BACKGROUND_MUSIC_DEFAULT_VOLUME;
    // A listener of the music itself: it runs only while the music exists.
    AudioObject* music = state.music.get();
    state.music->addEventListener(AudioObjectEvents::SEQUENCE_COMPLETE,
                                  [music](runtime::Event&) { loopMusic(*music); });
}

} // namespace

std::shared_ptr<runtime::MovieClip>
VolumeButton::statesChildOf(const VisualObjectInitializerPtr& initializer) {
    if (!initializer || !initializer->content()) return nullptr;
    return runtime::childClip(*initializer->content(), "states");
}

VolumeButton::VolumeButton(ConstructionKey key, VisualObjectInitializerPtr initializer,
                           std::shared_ptr<runtime::MovieClip>)
    : Button(key, initializer, statesChildOf(initializer)) {}

VolumeButton::~VolumeButton() = default;

void VolumeButton::initialize() {
    Button::initialize();
    // After the button's own press listener, which an adopted clip's readiness has added by now.
    addEventListener(InputEvent::PRESSED, this, &VolumeButton::onPressed);
    ensureMusic();
    if (const auto clip = content()) clip->gotoAndStop(3);
    volumeStep();
}

void VolumeButton::onPressed(runtime::Event&) {
    volumeStep();
}

void VolumeButton::volumeStep() {
    const auto clip = content();
    if (!clip) return;
    double level = 1;
    if (clip->currentFrame() > SILENT_FRAME) {
        clip->gotoAndStop(clip->currentFrame() - 1);
        level = (clip->currentFrame() - 1) * 0.1;
    } else {
        clip->gotoAndStop(FULL_VOLUME_FRAME);
    }
    shared().level = level;
    shared().music->setVolume(level);
    dispatchEvent(UPDATE_VOLUME);
}

void VolumeButton::playBackgroundMusic() {
    backgroundMusic()->play();
}
void VolumeButton::pauseBackgroundMusic() {
    backgroundMusic()->pause();
}
void VolumeButton::stopBackgroundMusic() {
    backgroundMusic()->stop();
}

void VolumeButton::fadeOutBackgroundMusic(int intervalMs, double lowVolume) {
    backgroundMusic()->fadeOut(intervalMs, lowVolume);
}

void VolumeButton::fadeInBackgroundMusic(int intervalMs, double highVolume) {
    backgroundMusic()->fadeIn(intervalMs, std::isnan(highVolume) ? std::nullopt : std::optional(highVolume));
}

double VolumeButton::volume() const {
    return backgroundMusic()->volume();
}

double VolumeButton::volumeLevel() {
    return shared().level;
}

std::shared_ptr<AudioObject> VolumeButton::backgroundMusic() {
    ensureMusic();
    return shared().music;
}

void VolumeButton::disable() {
    Button::disable();
}

void VolumeButton::unloading() {
    removeEventListener(InputEvent::PRESSED, this, &VolumeButton::onPressed);
    Button::unloading();
}

} // namespace zobolegs
