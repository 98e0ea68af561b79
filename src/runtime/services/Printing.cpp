#include "runtime/services/Printing.hpp"

#include "runtime/core/Log.hpp"
#include "runtime/services/Files.hpp"

#include <filesystem>
#include <fstream>

namespace runtime {
namespace {

bool looksLikePdf(const std::string& path) {
    if (!Files::isRegularFile(path)) return false;
    std::ifstream in(path, std::ios::binary);
    char head[5] = {};
    return in.read(head, sizeof head) && std::string_view(head, sizeof head) == "%PDF-";
}

} // namespace

const char* describe(PrintResult result) {
    switch (result) {
    case PrintResult::Sent:
        return "sent to the printer";
    case PrintResult::NotAPdf:
        return "not a PDF file";
    case PrintResult::NoPrintCommand:
        return "the print command lp is missing";
    case PrintResult::PrinterRefused:
        return "no printer took the job";
    }
    return "unknown";
}

PrintResult printPdfFile(const std::string& path, ProcessSpawner& spawner) {
    const auto finish = [&](PrintResult result) {
        debugLog("printPdfFile \"" + path + "\": " + describe(result));
        return result;
    };
    if (path.empty() || !looksLikePdf(path)) return finish(PrintResult::NotAPdf);
    // An absolute path after "--" can never be taken for an option of lp.
    std::error_code ec;
    const std::string absolute = std::filesystem::absolute(path, ec).string();
    if (ec) return finish(PrintResult::NotAPdf);
    const auto status = spawner.run({"lp", "--", absolute});
    // 127: the child could not run the program (the shell's convention, used by some spawn implementations).
    if (!status || *status == 127) return finish(PrintResult::NoPrintCommand);
    return finish(*status == 0 ? PrintResult::Sent : PrintResult::PrinterRefused);
}

PrintResult printPdfFile(const std::string& path) {
    SystemProcessSpawner spawner;
    return printPdfFile(path, spawner);
}

} // namespace runtime
