#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace runtime {

// Outside text for an error or debug line: in quotes, with control bytes written as \xNN so that a NUL or
// a line break in a bad name cannot cut or forge the line.
inline std::string printable(std::string_view text) {
    std::string shown = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f || c == '"' || c == '\\') {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            shown += escaped;
        } else {
            shown += c;
        }
    }
    return shown + "\"";
}

} // namespace runtime
