/*
 * Starts programs with posix_spawn and collects their exit statuses with waitpid. Starts made
 * through SystemProcessSpawner pass through spawn to spawnProcess; from there run blocks in
 * waitForProcess, start leaves the waiting to a detached thread, and startWatched returns a
 * ChildProcess to be polled. A child's status can be collected just once, so each process id has
 * one waiter at a time.
 */
#include "runtime/services/ProcessSpawner.hpp"

#include "runtime/core/Log.hpp"

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace runtime {
namespace {

// Frees the spawn's file actions on every way out.
struct FileActions {
    posix_spawn_file_actions_t actions{};
    FileActions() { ::posix_spawn_file_actions_init(&actions); }
    ~FileActions() { ::posix_spawn_file_actions_destroy(&actions); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
};

std::optional<pid_t> spawn(const std::vector<std::string>& argv) {
    if (argv.empty() || argv.front().empty()) return std::nullopt;
    // Looks the program up on PATH and starts it in our own folder.
    const Spawned spawned = spawnProcess({argv, true, {}});
    if (spawned.processId == 0) {
        debugLog("ProcessSpawner: cannot start \"" + argv.front() + "\": " + std::strerror(spawned.error));
        return std::nullopt;
    }
    return spawned.processId;
}

// A status known from the start: a program that was run to its end.
class EndedProcess final : public RunningProcess {
public:
    explicit EndedProcess(std::optional<int> status) : status_(status) {}
    // The status becomes the inner value, so the outer optional is filled even when the status
    // itself is empty.
    std::optional<std::optional<int>> poll() override { return status_; }

private:
    std::optional<int> status_;
};

class ChildProcess final : public RunningProcess {
public:
    explicit ChildProcess(pid_t pid) : pid_(pid) {}
    ~ChildProcess() override {
        // The thread gets a copy of the id because this object is about to go. After ended_ no
        // wait may follow: the system is free to give the id to another process.
        if (!ended_) std::thread([pid = pid_] { waitForProcess(pid); }).detach();
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    std::optional<std::optional<int>> poll() override {
        // The first final answer is kept, since waitpid cannot report the same child again.
        if (ended_) return status_;
        int status = 0;
        pid_t answer;
        // WNOHANG makes waitpid answer 0 at once while the child runs. A call interrupted by a
        // signal is repeated.
        while ((answer = ::waitpid(pid_, &status, WNOHANG)) < 0 && errno == EINTR) {
        }
        if (answer == 0) return std::nullopt; // still running
        // An error from waitpid also counts as the end, with an empty status, so that a poller
        // does not ask forever.
        ended_ = true;
        if (answer > 0 && WIFEXITED(status)) status_ = WEXITSTATUS(status);
        return status_;
    }

private:
    pid_t pid_;
    bool ended_ = false;
    std::optional<int> status_;
};

} // namespace

Spawned spawnProcess(const SpawnRequest& request) {
    if (request.argv.empty() || request.argv.front().empty()) return {0, EINVAL};
    std::vector<char*> pointers;
    pointers.reserve(request.argv.size() + 1);
    // The pointers lead into the request's own strings, so the request must stay unchanged until
    // the spawn call returns. The list ends with a null pointer, as posix_spawn requires.
    for (const auto& arg : request.argv)
        pointers.push_back(const_cast<char*>(arg.c_str()));
    pointers.push_back(nullptr);
    FileActions files;
    // The change of folder happens in the child; our own working folder stays as it is.
    if (!request.startFolder.empty())
        ::posix_spawn_file_actions_addchdir_np(&files.actions, request.startFolder.c_str());
    pid_t pid = 0;
    const char* program = request.argv.front().c_str();
    // These calls return the error number directly instead of setting errno.
    const int error = request.searchPath
                          ? ::posix_spawnp(&pid, program, &files.actions, nullptr, pointers.data(), environ)
                          : ::posix_spawn(&pid, program, &files.actions, nullptr, pointers.data(), environ);
    if (error != 0) return {0, error};
    return {pid, 0};
}

std::optional<int> waitForProcess(int processId) {
    int status = 0;
    // Blocks until the child ends and repeats the wait after a signal. Exit code 3 gives 3, while
    // a child killed by a signal gives nothing.
    while (::waitpid(processId, &status, 0) < 0)
        if (errno != EINTR) return std::nullopt;
    if (!WIFEXITED(status)) return std::nullopt;
    return WEXITSTATUS(status);
}

std::unique_ptr<RunningProcess> ProcessSpawner::startWatched(const std::vector<std::string>& argv) {
    // Blocks here for the whole run, so the first poll of the returned object already has the
    // status.
    const auto status = run(argv);
    if (!status) return nullptr;
    return std::make_unique<EndedProcess>(status);
}

std::unique_ptr<RunningProcess> SystemProcessSpawner::startWatched(const std::vector<std::string>& argv) {
    const auto pid = spawn(argv);
    if (!pid) return nullptr;
    return std::make_unique<ChildProcess>(*pid);
}

bool SystemProcessSpawner::start(const std::vector<std::string>& argv) {
    const auto pid = spawn(argv);
    if (!pid) return false;
    // Nobody waits for it here, so a watcher reaps it when it ends instead of leaving a zombie.
    std::thread([pid = *pid] { waitForProcess(pid); }).detach();
    return true;
}

std::optional<int> SystemProcessSpawner::run(const std::vector<std::string>& argv) {
    const auto pid = spawn(argv);
    if (!pid) return std::nullopt;
    return waitForProcess(*pid);
}

} // namespace runtime
