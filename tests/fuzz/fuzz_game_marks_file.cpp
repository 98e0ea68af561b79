// The marks file may hold anything: decoding it must not crash, the numbers it gives must be answered
// without overflow and written back as they were read, and an object written back must decode again.
#include "reusables/ZoboLegs/RewardsSystem/JSONDataProvider.hpp"
#include "reusables/ZoboLegs/RewardsSystem/MarksFileContent.hpp"
#include "runtime/services/Json.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using zobolegs::MarksFileContent;

void checkNumbers(const auto& numbers) {
    for (const double number : numbers) {
        (void)MarksFileContent::wholeNumber(number);
        if (!std::isfinite(number)) continue;
        const auto back = nlohmann::json::parse(MarksFileContent::numberToJson(number).dump());
        if (!back.is_number() || back.get<double>() != number) std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto object = zobolegs::JSONDataProvider::decodeObject(text);
    if (!object) return 0;
    if (!object->is_object()) std::abort();
    const MarksFileContent content = MarksFileContent::read(*object, 9);
    if (content.marks.size() != 9) std::abort();
    checkNumbers(content.marks);
    for (const auto& counters : content.collectedRewards)
        checkNumbers(counters);
    const auto rewritten = zobolegs::JSONDataProvider::decodeObject(runtime::Json::dump(*object));
    if (!rewritten || !rewritten->is_object()) std::abort();
    return 0;
}
