#include "runtime/backend/headless/Trace.hpp"

#include "runtime/core/Error.hpp"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <malloc.h>

// Defined by the address sanitizer's run-time library, whose allocator mallinfo2 does not see.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

namespace runtime {
namespace {

std::size_t liveHeapBytes() {
    if (&__sanitizer_get_current_allocated_bytes != nullptr) return __sanitizer_get_current_allocated_bytes();
    const struct mallinfo2 info = ::mallinfo2();
    return info.uordblks + info.hblkhd;
}

} // namespace

Trace::Trace(const Clock& clock, const std::string& path) : clock_(clock), path_(path) {
    if (path.empty()) return;
    out_.open(path, std::ios::out | std::ios::trunc);
    if (!out_) throw Error("Trace : cannot create " + path);
}

void Trace::write(std::string_view text) {
    if (!out_.is_open()) return;
    out_ << static_cast<long long>(std::floor(clock_.nowMs())) << ' ' << text << '\n';
    out_.flush();
    if (!out_) {
        // Said once: a check reading the trace would otherwise find it cut short with no reason.
        std::fprintf(stderr, "tikolo: the trace %s cannot be written (%s); it ends here\n", path_.c_str(),
                     std::strerror(errno));
        out_.close();
    }
}

void Trace::moduleLoaded(std::string_view name) {
    write("module-loaded " + std::string(name));
}

void Trace::exited(int code) {
    // What the program still holds at its end: a soak compares it between runs, where the peak of the
    // resident size would hide a slowly growing heap behind the allocator's slack.
    write("heap-in-use " + std::to_string(liveHeapBytes()));
    write("exit " + std::to_string(code));
}

void Trace::onSoundStart(const std::string& label, const std::string& name) {
    write("sound-start " + (label.empty() ? std::string("-") : label) + ' ' + name);
}

void Trace::onSoundEnd(const std::string& label, const std::string& name, bool /*completed*/) {
    write("sound-end " + (label.empty() ? std::string("-") : label) + ' ' + name);
}

} // namespace runtime
