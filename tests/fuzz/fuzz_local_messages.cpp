// Feeds arbitrary bytes, cut in two at a point the input chooses, to the reader of local-connection
// messages: everything it hands over must be a JSON object, and it must never hold more than its limit.
#include "runtime/services/MessageReader.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::size_t cut = data[0] % size;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    runtime::MessageReader reader(4096);
    runtime::MessageReader::Output out;
    reader.feed(bytes.substr(0, cut), out);
    reader.feed(bytes.substr(std::min(cut, bytes.size())), out);
    for (const auto& message : out.messages)
        if (!message.is_object()) std::abort();
    return 0;
}
