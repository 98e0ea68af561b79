#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace runtime {

// Cuts a byte stream into messages: one JSON object per line ("\n", or "\r\n"), empty lines ignored.
// Lines that are not JSON objects, or longer than the limit, are dropped and told in `problems`. Bytes
// that run past the limit without a line end mark the stream as overflowed: the sender is not to be trusted.
class MessageReader {
public:
    explicit MessageReader(std::size_t maxMessageBytes) : maxMessageBytes_(maxMessageBytes) {}

    struct Output {
        std::vector<nlohmann::json> messages;
        std::vector<std::string> problems;
    };
    void feed(std::string_view bytes, Output& out);
    bool overflowed() const { return overflowed_; }

private:
    std::size_t maxMessageBytes_;
    std::string pending_;
    bool overflowed_ = false;
};

} // namespace runtime
