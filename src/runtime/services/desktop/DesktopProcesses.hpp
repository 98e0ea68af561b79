#pragma once

#include <set>
#include <string>

namespace runtime {

// What a desktop program asks for when it starts another one. The window fields and the priority are
// the request of desktops whose programs own windows; on Linux a program is started plainly and they
// are kept only so that a request reads as it was made.
struct ProcessLaunch {
    std::string windowTitle;
    int x = 0, y = 0, width = 0, height = 0;
    std::string applicationName;
    // The program's path ("\" or "/" separators); never looked up on PATH, never given to a shell.
    std::string program;
    // The folder the program starts in; empty: ours.
    std::string startFolder;
    int priority = 0;
    int windowStatus = 0;
};

// The programs one desktop wrapper started: launch, ask whether one still runs, end them. Only ids it
// launched itself are known to it; every other id reads as not open.
class DesktopProcesses {
public:
    DesktopProcesses() = default;
    // Ends the programs still running, so that none outlives the application.
    ~DesktopProcesses();
    DesktopProcesses(const DesktopProcesses&) = delete;
    DesktopProcesses& operator=(const DesktopProcesses&) = delete;

    // The new process id, or 0 (with a debug line) when the program cannot be started.
    int launch(const ProcessLaunch& launch);
    // Whether the program of that id runs still; a program that ended is reaped here.
    bool isOpen(int processId);
    // Ends the program (terminate, then kill when it lingers) and reaps it; unknown ids are ignored.
    void end(int processId);

private:
    std::set<int> running_;
};

} // namespace runtime
