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

} // namespace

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
