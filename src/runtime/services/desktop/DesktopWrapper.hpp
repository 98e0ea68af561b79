#pragma once

#include "runtime/services/Files.hpp"
#include "runtime/services/desktop/DesktopProcesses.hpp"
#include "runtime/time/Scheduler.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace runtime {

struct DesktopWrapperOptions {
    // Empty: the folder of the running executable.
    std::string applicationFolder;
    // Empty: the user's data folder as XDG names it ($XDG_DATA_HOME, else ~/.local/share).
    std::string applicationDataFolder;
    // Empty: $TMPDIR when it is absolute, else /tmp.
    std::string temporaryFolder;
};

// The services a desktop program gets from the shell it runs in: its folders, synchronous files and
// folders, a message box, exit, bringing its window to the front, starting and watching programs.
//
// A wrapper is either present (desktop builds) or absent (every other build). An absent wrapper is
// there all the same, so callers need no checks: its queries answer false or the empty text, its
// writes and requests are ignored, and its initialisation still reports ready, so that a start-up
// that waits for it goes on (and finds no application folder).
//
// Folders are given with a trailing "/". File paths may use "\" or "/" as separators.
class DesktopWrapper {
public:
    enum class Presence { Absent, Present };
    using MessageBoxHandler = std::function<void(const std::string& text, const std::string& title)>;

    explicit DesktopWrapper(Presence presence, DesktopWrapperOptions options = {});
    ~DesktopWrapper();
    DesktopWrapper(const DesktopWrapper&) = delete;
    DesktopWrapper& operator=(const DesktopWrapper&) = delete;

    bool present() const { return present_; }

    // Makes the wrapper ready and calls `onReady` on a later turn of `scheduler` (never inside this
    // call); a second call while one is pending replaces it. The scheduler must outlive the wrapper.
    void initialize(Scheduler& scheduler, std::function<void()> onReady);
    bool ready() const { return ready_; }

    std::string applicationFolder() const;
    std::string applicationDataFolder() const;
    std::string temporaryFolder() const;

    // Synchronous files and folders; failures are told in a debug line, never raised.
    bool fileExists(std::string_view path) const;
    // The whole text, or the empty text when the file cannot be read.
    std::string loadTextFile(std::string_view path) const;
    // The text of a file that must not be mistaken for an empty one when it cannot be read: tells apart
    // a missing file, one that is not a regular file of at most `maxBytes`, and one that cannot be read.
    // A leading UTF-8 byte-order mark is dropped. Without the wrapper every file is missing.
    Files::BoundedRead readTextFile(std::string_view path, std::size_t maxBytes) const;
    // Renames a file (within one folder: never a copy); false, told in a debug line, when it stays.
    bool moveFile(std::string_view from, std::string_view to);
    // Removes what saveTextFile of `path` left behind when the program was killed mid-write.
    void removeAbandonedTemporaries(std::string_view path);
    // Replaces the whole file (atomically); false when it could not be written.
    bool saveTextFile(std::string_view path, std::string_view text);
    // While a group is open, saves are held back and land together when it commits: every file of the
    // group is then new, or, when one of them cannot be written, every one stays as it was. Reads of a
    // held file see the held text. A group that is not committed drops what it held.
    class SaveGroup {
    public:
        explicit SaveGroup(DesktopWrapper& files);
        ~SaveGroup();
        SaveGroup(const SaveGroup&) = delete;
        SaveGroup& operator=(const SaveGroup&) = delete;
        // False, told in a debug line, when the files stayed as they were.
        bool commit();

    private:
        DesktopWrapper& files_;
    };
    bool folderExists(std::string_view path) const;
    // Makes one folder whose parent exists; true when it exists afterwards.
    bool makeFolder(std::string_view path);

    // Without a handler, the message goes to standard error.
    void showMessageBox(const std::string& text, const std::string& title = "");
    void setMessageBoxHandler(MessageBoxHandler handler) { messageBox_ = std::move(handler); }

    // Ends the application through the exit handler (the program's event loop installs it); without
    // one the process ends at once.
    void exitApplication();
    void setExitHandler(std::function<void()> handler) { exit_ = std::move(handler); }

    // Raises the application's window; the backend installs the handler.
    void bringApplicationToFront();
    void setBringToFrontHandler(std::function<void()> handler) { toFront_ = std::move(handler); }

    // The new process id, or 0 when nothing was started.
    int launchProcess(const ProcessLaunch& launch);
    bool processIsOpen(int processId);
    // Ends a program this wrapper launched (tests, shutdown).
    void endProcess(int processId);

private:
    void cancelReady();
    static std::string withTrailingSeparator(std::string folder);
    // A path the game composed: its own part after one of the wrapper's folders takes the game's
    // separators; the folder itself stays as the system spells it.
    std::string localPath(std::string_view path) const;

    bool present_;
    DesktopWrapperOptions options_;
    bool ready_ = false;
    Scheduler* readyScheduler_ = nullptr;
    TaskId readyTask_ = 0;
    // The texts held by the open save group, by local path, in the order first saved.
    std::optional<std::vector<std::pair<std::string, std::string>>> heldSaves_;
    const std::string* heldText(const std::string& localPath) const;
    MessageBoxHandler messageBox_;
    std::function<void()> exit_;
    std::function<void()> toFront_;
    DesktopProcesses processes_;
};

} // namespace runtime
