#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

// How loud a spoken sound is over time: one level in whole dBFS per step (10 ms), made when the sound was
// made and stored beside it ("x.mp3" → "x.envelope"):
//
//   tikolo-envelope 1
//   step 10
//   -90 -90 -31 -24 …        (any number of levels a line)
class SpeechEnvelope {
public:
    static constexpr int SILENCE_DB = -90;

    // Raises runtime::Error naming `name` when the text is not an envelope.
    static SpeechEnvelope parse(std::string_view text, const std::string& name);
    // The envelope stored beside `soundFile`, or nullptr when it has none. One that cannot be read is
    // reported on the debug console and taken as none: the sound still plays.
    static std::shared_ptr<const SpeechEnvelope> readBeside(const std::string& soundFile);
    // About twenty minutes of speech at 10 ms a level.
    static constexpr std::size_t MAX_FILE_BYTES = 1u << 20;
    static std::string pathBeside(const std::string& soundFile);

    double stepMs() const { return stepMs_; }
    const std::vector<int>& levels() const { return levels_; }
    double lengthMs() const { return stepMs_ * static_cast<double>(levels_.size()); }
    // The level at a time of the sound; silence before its start and after its end.
    int levelAt(double ms) const;
    // The loudest level (SILENCE_DB for an empty envelope).
    int peak() const { return peak_; }

private:
    double stepMs_ = 10;
    std::vector<int> levels_;
    int peak_ = SILENCE_DB;
};

} // namespace runtime
