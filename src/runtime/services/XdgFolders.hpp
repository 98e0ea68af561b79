#pragma once

#include <string>

namespace runtime {

// The user's folders as the XDG base-directory rules name them.
struct XdgFolders {
    // $XDG_DATA_HOME when it is an absolute path, otherwise ~/.local/share.
    static std::string dataHome();
    // $XDG_RUNTIME_DIR when it is an absolute path to a folder owned by the user, otherwise empty.
    static std::string runtimeDir();
    // $HOME, or the home folder of the user's account.
    static std::string home();
};

} // namespace runtime
