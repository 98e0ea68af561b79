/*
 * Reads the text file of loudness levels stored beside a sound and tells the level at a given
 * time. parse() takes the text token by token, so line breaks carry no meaning, and throws at the
 * first thing wrong; readBeside() turns that into a log line and a null result.
 */
#include "runtime/media/SpeechEnvelope.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/services/Files.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>

namespace runtime {

namespace {

// Cuts the next token off the front of `text`. An empty result means nothing is left; a token
// points into the caller's text and must not outlive it.
std::string_view nextToken(std::string_view& text) {
    const auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) {
        text = {};
        return {};
    }
    text.remove_prefix(begin);
    // For the last token the search gives npos, which std::min turns into the rest of the text.
    const auto end = std::min(text.find_first_of(" \t\r\n"), text.size());
    const auto token = text.substr(0, end);
    text.remove_prefix(end);
    return token;
}

bool toInt(std::string_view token, int& value) {
    const auto* end = token.data() + token.size();
    const auto [ptr, ec] = std::from_chars(token.data(), end, value);
    // The whole token must be used up: "12x" stops at the x and is refused, as are an empty token
    // and a number too large for int.
    return ec == std::errc() && ptr == end;
}

} // namespace

SpeechEnvelope SpeechEnvelope::parse(std::string_view text, const std::string& name) {
    const auto fail = [&](const std::string& why) { return Error("SpeechEnvelope: " + name + ": " + why); };
    if (nextToken(text) != "tikolo-envelope" || nextToken(text) != "1")
        throw fail("not an envelope (version 1)");
    int step = 0;
    if (nextToken(text) != "step" || !toInt(nextToken(text), step) || step <= 0) throw fail("bad step");
    SpeechEnvelope envelope;
    envelope.stepMs_ = step;
    for (auto token = nextToken(text); !token.empty(); token = nextToken(text)) {
        int level = 0;
        // Levels run from SILENCE_DB to 0, so -91 and 3 are both refused.
        if (!toInt(token, level) || level > 0 || level < SILENCE_DB)
            throw fail("bad level \"" + std::string(token) + "\"");
        envelope.levels_.push_back(level);
        envelope.peak_ = std::max(envelope.peak_, level);
    }
    return envelope;
}

std::string SpeechEnvelope::pathBeside(const std::string& soundFile) {
    return std::filesystem::path(soundFile).replace_extension(".envelope").string();
}

std::shared_ptr<const SpeechEnvelope> SpeechEnvelope::readBeside(const std::string& soundFile) {
    const std::string path = pathBeside(soundFile);
    const Files::BoundedRead read = Files::readBounded(path, MAX_FILE_BYTES);
    // Having no envelope is an ordinary case and is not logged.
    if (read.outcome == Files::BoundedRead::Outcome::Missing) return nullptr;
    try {
        if (read.outcome != Files::BoundedRead::Outcome::Read)
            throw Error("SpeechEnvelope : " + path + " : " + read.reason);
        return std::make_shared<const SpeechEnvelope>(parse(read.bytes, path));
    } catch (const Error& e) {
        debugLog(e.what());
        return nullptr;
    }
}

int SpeechEnvelope::levelAt(double ms) const {
    // Written as a negation so that NaN counts as silence too.
    if (!(ms >= 0)) return SILENCE_DB;
    // With a step of 10, 25 ms falls in level 2 and 30 ms begins level 3.
    const auto index = static_cast<std::size_t>(std::floor(ms / stepMs_));
    return index < levels_.size() ? levels_[index] : SILENCE_DB;
}

} // namespace runtime
