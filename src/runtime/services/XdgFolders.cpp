/*
 * Finds the user's folders from environment variables, accepting absolute values only. dataHome
 * falls back on home, which falls back on the account entry and throws when that fails too, while
 * runtimeDir answers with an empty string.
 */
#include "runtime/services/XdgFolders.hpp"

#include "runtime/core/Error.hpp"

#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace runtime {
namespace {

std::string absoluteFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // An empty value fails the same test, as its first character is the terminator.
    if (value == nullptr || value[0] != '/') return ""; // the rules say relative values are ignored
    return value;
}

} // namespace

std::string XdgFolders::home() {
    if (const std::string fromEnvironment = absoluteFromEnvironment("HOME"); !fromEnvironment.empty())
        return fromEnvironment;
    if (const passwd* account = ::getpwuid(::getuid()); account != nullptr && account->pw_dir != nullptr)
        return account->pw_dir;
    throw Error("XdgFolders.home: the user has no home folder ($HOME unset)");
}

std::string XdgFolders::dataHome() {
    if (std::string fromEnvironment = absoluteFromEnvironment("XDG_DATA_HOME"); !fromEnvironment.empty())
        return fromEnvironment;
    return home() + "/.local/share";
}

std::string XdgFolders::runtimeDir() {
    std::string folder = absoluteFromEnvironment("XDG_RUNTIME_DIR");
    if (folder.empty()) return "";
    struct stat info {};
    // A missing path, a non-folder or another user's folder all count as no runtime folder.
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid()) return "";
    return folder;
}

} // namespace runtime
