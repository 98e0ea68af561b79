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

std::optional<pid_t> spawn(const std::vector<std::string>& argv) {
    if (argv.empty() || argv.front().empty()) return std::nullopt;
    std::vector<char*> pointers;
    pointers.reserve(argv.size() + 1);
    for (const auto& arg : argv)
        pointers.push_back(const_cast<char*>(arg.c_str()));
    pointers.push_back(nullptr);
    pid_t pid = 0;
    const int error = ::posix_spawnp(&pid, argv.front().c_str(), nullptr, nullptr, pointers.data(), environ);
    if (error != 0) {
        debugLog("ProcessSpawner: cannot start \"" + argv.front() + "\": " + std::strerror(error));
        return std::nullopt;
    }
    return pid;
}

std::optional<int> waitFor(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return std::nullopt;
    if (!WIFEXITED(status)) return std::nullopt;
    return WEXITSTATUS(status);
}

// A status known from the start: a program that was run to its end.
class EndedProcess final : public RunningProcess {
public:
    explicit EndedProcess(std::optional<int> status) : status_(status) {}
    std::optional<std::optional<int>> poll() override { return status_; }

private:
    std::optional<int> status_;
};

class ChildProcess final : public RunningProcess {
public:
    explicit ChildProcess(pid_t pid) : pid_(pid) {}
    ~ChildProcess() override {
        if (!ended_) std::thread([pid = pid_] { waitFor(pid); }).detach();
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    std::optional<std::optional<int>> poll() override {
        if (ended_) return status_;
        int status = 0;
        pid_t answer;
        while ((answer = ::waitpid(pid_, &status, WNOHANG)) < 0 && errno == EINTR) {
        }
        if (answer == 0) return std::nullopt; // still running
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

std::unique_ptr<RunningProcess> ProcessSpawner::startWatched(const std::vector<std::string>& argv) {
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
    std::thread([pid = *pid] { waitFor(pid); }).detach();
    return true;
}

std::optional<int> SystemProcessSpawner::run(const std::vector<std::string>& argv) {
    const auto pid = spawn(argv);
    if (!pid) return std::nullopt;
    return waitFor(*pid);
}

} // namespace runtime
