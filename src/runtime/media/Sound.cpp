/*
 * Starts a playback through the sound system, which is held weakly: once it is gone, playing
 * throws instead.
 */
#include "runtime/media/Sound.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/media/SoundSystem.hpp"

namespace runtime {

std::shared_ptr<SoundChannel> Sound::play(double startMs, double volume, const std::string& label) const {
    SoundSystem* system = system_.get();
    if (!system) throw Error("Sound.play() : the sound system is closed.");
    return system->play(*this, startMs, volume, label);
}

} // namespace runtime
