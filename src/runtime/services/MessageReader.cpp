/*
 * Collects stream bytes in pending_, cuts off the finished lines and parses each into a message or
 * a problem, keeping the unfinished tail for the next feed().
 */
#include "runtime/services/MessageReader.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/services/Json.hpp"

namespace runtime {

void MessageReader::feed(std::string_view bytes, Output& out) {
    if (overflowed_) return;
    pending_.append(bytes);
    std::size_t start = 0;
    for (std::size_t end; (end = pending_.find('\n', start)) != std::string::npos; start = end + 1) {
        // A view into pending_, which therefore stays unchanged until the loop is over.
        std::string_view line(pending_.data() + start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty()) continue;
        if (line.size() > maxMessageBytes_) {
            out.problems.push_back("dropped a message that is too long");
            continue;
        }
        try {
            nlohmann::json message = Json::parse(line, "a message");
            if (!message.is_object()) throw Error("a message is not a JSON object");
            out.messages.push_back(std::move(message));
        } catch (const Error& e) {
            out.problems.push_back(std::string("dropped a malformed message: ") + e.what());
        }
    }
    // After `{"a":1}\n{"b"` one message is out and the four bytes `{"b"` wait for their rest.
    pending_.erase(0, start);
    // Checked after whole lines are gone, so many short lines in one chunk do not count as
    // overflow.
    if (pending_.size() > maxMessageBytes_) {
        out.problems.push_back("dropped a peer whose message does not end");
        overflowed_ = true;
        pending_.clear();
    }
}

} // namespace runtime
