/*
 * Setters of the companion records, which refuse conflicting or out-of-range values by throwing
 * before anything is stored. A name and a file exclude each other, and the rules for this differ
 * between the base record and the derived ones. Several setters also switch `show` on; none
 * switches it off.
 */
#include "reusables/ZoboLegs/FloatingTools/FloatingToolInitializer.hpp"

#include "runtime/core/Error.hpp"

namespace zobolegs {

void FloatingToolInitializer::setName(const std::string& clipName) {
    if (clipName.empty()) return;
    name_ = clipName;
    filename_ = "";
    show = true;
}

void FloatingToolInitializer::setFilename(const std::string& file) {
    // The empty name stored below also counts as a value, so a second call throws here.
    if (name_.has_value() || file.empty()) throw runtime::Error(NAME_AND_FILENAME_ERROR);
    filename_ = file;
    name_ = "";
    show = true;
}

void FloatingToolInitializer::storeFilename(const std::string& file, bool dropName) {
    filename_ = file;
    if (dropName) name_ = "";
}

void FloatingToolInitializer::setAlignment(const std::string& value) {
    // The comparison is exact, and the empty text, though it is the initial alignment, is refused
    // too.
    if (value != LEFT_TOP_ALIGN && value != RIGHT_TOP_ALIGN && value != RIGHT_BOTTOM_ALIGN &&
        value != LEFT_BOTTOM_ALIGN)
        throw runtime::Error(ALIGNMENT_ERROR);
    alignment_ = value;
}

void LivesInitializer::setLivesNumber(int lives) {
    livesNumber_ = lives;
    // A count of 0 or less is stored but leaves `show` alone: 3 followed by 0 gives no lives with
    // `show` still true.
    if (lives > 0) show = true;
}

void LivesInitializer::setMistakesPerLife(int mistakes) {
    // GameLives counts down before it compares with 0, so a start at 0 would step to -1 and miss
    // it.
    if (mistakes < 1 || mistakes > MAX_MISTAKES_PER_LIFE) throw runtime::Error(MISTAKES_PER_LIFE_ERROR);
    mistakesPerLife_ = mistakes;
}

void LivesInitializer::setName(const std::string& clipName) {
    // Even an empty stored file counts as given and blocks the name.
    if (filename().has_value()) throw runtime::Error(NAME_AND_FILENAME_ERROR);
    storeName(clipName);
}

void LivesInitializer::setFilename(const std::string& file) {
    if (name().has_value() || file.empty()) throw runtime::Error(NAME_AND_FILENAME_ERROR);
    storeFilename(file, true);
}

void TimeLimitInitializer::setFilename(const std::string& file) {
    if (name().has_value() || file.empty()) throw runtime::Error(NAME_AND_FILENAME_ERROR);
    storeFilename(file, true);
}

void TimeLimitInitializer::setDuration(double seconds) {
    duration_ = seconds;
    // A duration that is not a number fails this test as well and does not switch the hourglass
    // on.
    if (seconds > 0) show = true;
}

} // namespace zobolegs
