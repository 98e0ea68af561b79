#include "runtime/services/desktop/DesktopProcesses.hpp"

#include "runtime/core/Log.hpp"
#include "runtime/services/Path.hpp"
#include "runtime/services/Printable.hpp"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace runtime {
namespace {

// Frees the spawn attributes on every way out.
struct FileActions {
    posix_spawn_file_actions_t actions{};
    FileActions() { ::posix_spawn_file_actions_init(&actions); }
    ~FileActions() { ::posix_spawn_file_actions_destroy(&actions); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
};

// The status of a child without waiting: true when it has ended (and is reaped now), or is not ours.
bool reapIfEnded(int processId) {
    int status = 0;
    const pid_t answer = ::waitpid(processId, &status, WNOHANG);
    return answer != 0;
}

} // namespace

DesktopProcesses::~DesktopProcesses() {
    const std::set<int> still = running_;
    for (const int processId : still)
        end(processId);
}

int DesktopProcesses::launch(const ProcessLaunch& launch) {
    std::string program = Path::normalise(launch.program);
    if (program.empty()) {
        debugLog("DesktopWrapper: no program to launch");
        return 0;
    }
    // A relative program is ours to find: the child changes folder before it starts the program.
    if (!Path::isAbsolute(program)) {
        std::error_code ec;
        program = std::filesystem::absolute(program, ec).string();
    }
    FileActions files;
    const std::string folder = Path::normalise(launch.startFolder);
    if (!folder.empty()) ::posix_spawn_file_actions_addchdir_np(&files.actions, folder.c_str());
    std::vector<char*> argv{const_cast<char*>(program.c_str()), nullptr};
    pid_t processId = 0;
    const int error =
        ::posix_spawn(&processId, program.c_str(), &files.actions, nullptr, argv.data(), environ);
    if (error != 0) {
        debugLog("DesktopWrapper: cannot launch " + printable(program) + ": " + std::strerror(error));
        return 0;
    }
    running_.insert(processId);
    return processId;
}

bool DesktopProcesses::isOpen(int processId) {
    if (!running_.contains(processId)) return false;
    if (!reapIfEnded(processId)) return true;
    running_.erase(processId);
    return false;
}

void DesktopProcesses::end(int processId) {
    if (!isOpen(processId)) return;
    ::kill(processId, SIGTERM);
    using namespace std::chrono_literals;
    for (int tries = 0; tries < 50; ++tries) {
        if (reapIfEnded(processId)) {
            running_.erase(processId);
            return;
        }
        std::this_thread::sleep_for(5ms);
    }
    ::kill(processId, SIGKILL);
    int status = 0;
    while (::waitpid(processId, &status, 0) < 0 && errno == EINTR) {
    }
    running_.erase(processId);
}

} // namespace runtime
