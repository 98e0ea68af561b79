// Help files are data a person edits: whatever a file holds, reading an entry from it must either give
// help data or raise the reader's error, never crash.
#include "reusables/ZoboLegs/DataProviders/HelpData/HelpText.hpp"
#include "runtime/core/Error.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zobolegs;
    try {
        const auto document =
            runtime::Xml::parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
        const HelpVars vars{{{"7", "30"}, {"s7.mp3", "s30.mp3"}}};
        for (int level = 0; level <= 3; ++level)
            for (int exercise = 0; exercise <= 3; ++exercise)
                for (const auto& substitution : {std::optional<HelpVars>{}, std::optional<HelpVars>(vars)}) {
                    try {
                        (void)HelpText::build(document, level, exercise, substitution, 16);
                    } catch (const runtime::Error&) {
                    }
                }
    } catch (const runtime::Error&) {
    }
    return 0;
}
