/*
 * Works on paths purely as text and splits them into two families. Game names go through
 * splitParts and normalise, which accept both separators and rebuild the name with "/". System
 * folders go through join's head, dirname and basename, which look at "/" alone. resolveUnder ties
 * the two together: it checks a game name, then hands it to join to be placed under a system
 * folder.
 */
#include "runtime/services/Path.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/services/Printable.hpp"

#include <vector>

namespace runtime {
namespace {

std::vector<std::string_view> splitParts(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Runs one step past the end so that the last part is stored too. Empty parts are skipped:
    // "a//b/" gives "a" and "b".
    for (std::size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/' || path[i] == '\\') {
            if (i > start) parts.push_back(path.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

bool isSeparator(char c) {
    return c == '/' || c == '\\';
}

} // namespace

bool Path::isAbsolute(std::string_view path) {
    return !path.empty() && isSeparator(path.front());
}

std::string Path::normalise(std::string_view path) {
    const bool absolute = isAbsolute(path);
    std::vector<std::string_view> kept;
    for (const auto part : splitParts(path)) {
        if (part == ".") continue;
        if (part == "..") {
            // A ".." removes the part before it, but never another "..", which has nothing to
            // fold. "a/../../b" becomes "../b".
            if (!kept.empty() && kept.back() != "..") {
                kept.pop_back();
                continue;
            }
            if (absolute) continue; // "/.." is "/"
        }
        kept.push_back(part);
    }
    std::string out = absolute ? "/" : "";
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (i > 0) out += '/';
        out += kept[i];
    }
    return out;
}

std::string Path::join(std::string_view head, std::string_view tail) {
    // Leading separators go first, otherwise normalise would see an absolute name and keep its
    // "/".
    while (!tail.empty() && isSeparator(tail.front()))
        tail.remove_prefix(1);
    const std::string inner = normalise(tail);
    std::string combined(head);
    // Stops at one character so that the head "/" survives; line endings then add no second slash.
    while (combined.size() > 1 && combined.back() == '/')
        combined.pop_back();
    if (combined.empty()) return inner;
    if (inner.empty()) return combined;
    if (combined.back() != '/') combined += '/';
    return combined + inner;
}

namespace {

// A system path without its trailing slashes ("/" stays).
std::string_view trimmed(std::string_view path) {
    while (path.size() > 1 && path.back() == '/')
        path.remove_suffix(1);
    return path;
}

} // namespace

std::string Path::dirname(std::string_view path) {
    const std::string_view n = trimmed(path);
    const auto slash = n.rfind('/');
    if (slash == std::string_view::npos) return "";
    if (slash == 0) return "/";
    return std::string(n.substr(0, slash));
}

std::string Path::basename(std::string_view path) {
    const std::string_view n = trimmed(path);
    if (n == "/") return "";
    const auto slash = n.rfind('/');
    return std::string(slash == std::string_view::npos ? n : n.substr(slash + 1));
}

std::string Path::extension(std::string_view path) {
    const std::string base = basename(path);
    const auto dot = base.rfind('.');
    // A dot in first or last place marks no extension, so ".hidden" and "dot." both give an empty
    // string.
    if (dot == std::string::npos || dot == 0 || dot + 1 == base.size()) return "";
    return base.substr(dot + 1);
}

std::string Path::resolveUnder(std::string_view base, std::string_view relative) {
    const std::string shown = printable(relative);
    if (relative.find('\0') != std::string_view::npos)
        throw Error("Path.resolveUnder: the name " + shown + " holds a NUL byte");
    if (isAbsolute(relative))
        throw Error("Path.resolveUnder: " + shown + " is absolute; expected a name relative to \"" +
                    std::string(base) + "\"");
    const std::string inner = normalise(relative);
    // After normalise, a climb above the base can only show as a leading "..": "a/../../x" arrives
    // as "../x". A name such as "..x" is an ordinary one and passes.
    if (inner == ".." || inner.starts_with("../"))
        throw Error("Path.resolveUnder: " + shown + " leads outside \"" + std::string(base) + "\"");
    if (inner.empty()) return std::string(base);
    return join(base, inner);
}

} // namespace runtime
