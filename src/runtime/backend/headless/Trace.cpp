#include "runtime/backend/headless/Trace.hpp"

#include "runtime/core/Error.hpp"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace runtime {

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
    write("exit " + std::to_string(code));
}

void Trace::onSoundStart(const std::string& label, const std::string& name) {
    write("sound-start " + (label.empty() ? std::string("-") : label) + ' ' + name);
}

void Trace::onSoundEnd(const std::string& label, const std::string& name, bool /*completed*/) {
    write("sound-end " + (label.empty() ? std::string("-") : label) + ' ' + name);
}

} // namespace runtime
