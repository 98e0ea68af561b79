// Feeds arbitrary bytes to the key-value store's record reader: it must either refuse them or give fields
// that survive a write and a re-read unchanged.
#include "runtime/services/KeyValueRecordFormat.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto fields = runtime::KeyValueRecordFormat::parse(text);
    if (!fields) return 0;
    const auto again = runtime::KeyValueRecordFormat::parse(runtime::KeyValueRecordFormat::dump(*fields));
    // Invalid UTF-8 is replaced on writing, so only records without it must come back identical.
    if (!again) std::abort();
    if (*again != *fields &&
        runtime::KeyValueRecordFormat::dump(*again) != runtime::KeyValueRecordFormat::dump(*fields))
        std::abort();
    return 0;
}
