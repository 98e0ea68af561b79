/*
 * Rewrites path separators character by character into a new string. getCorrectOSFilepath chooses
 * which slash to replace from TARGET_OS and takes the replacement from Defaults. localFilePath
 * works on that result, so where the separator is a backslash, "a/b" becomes "a\b" and then "a/b"
 * again.
 */
#include "reusables/ZoboLegs/utils/Utils.hpp"

#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/Defaults/SwitchesDefinitions/OperatingSystem.hpp"

namespace zobolegs {
namespace {

std::string replaceAll(std::string_view path, char from, std::string_view to) {
    std::string out;
    out.reserve(path.size());
    for (char c : path) {
        if (c == from)
            out += to;
        else
            out += c;
    }
    return out;
}

} // namespace

std::string Utils::getCorrectOSFilepath(std::string_view path) {
    const std::string& target = Defaults::TARGET_OS;
    const std::string& separator = Defaults::OS_DEPENDENT_PATH_SEPARATOR;
    if (target == OperatingSystem::WINDOWS || target == OperatingSystem::ANDROID)
        return replaceAll(path, '/', separator);
    if (target == OperatingSystem::MAC || target == OperatingSystem::IOS)
        return replaceAll(path, '\\', separator);
    return std::string(path);
}

std::string Utils::localFilePath(std::string_view path) {
    return replaceAll(getCorrectOSFilepath(path), '\\', "/");
}

} // namespace zobolegs
