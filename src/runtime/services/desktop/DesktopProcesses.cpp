/*
 * Starts child programs and keeps the ids of those not yet reaped in running_. An id enters the
 * set when launch succeeds and leaves it when isOpen or end finds the child gone. end, and the
 * destructor through it, blocks the calling thread until the child is gone.
 */
#include "runtime/services/desktop/DesktopProcesses.hpp"

#include "runtime/core/Log.hpp"
#include "runtime/services/Path.hpp"
#include "runtime/services/Printable.hpp"
#include "runtime/services/ProcessSpawner.hpp"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <sys/wait.h>
#include <thread>

namespace runtime {
namespace {

// The status of a child without waiting: true when it has ended (and is reaped now), or is not ours.
bool reapIfEnded(int processId) {
    int status = 0;
    const pid_t answer = ::waitpid(processId, &status, WNOHANG);
    return answer != 0;
}

} // namespace

DesktopProcesses::~DesktopProcesses() {
    // end erases from running_, which would invalidate the iterator of a loop over the set itself,
    // so the loop goes over a copy.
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
    const Spawned spawned = spawnProcess({{program}, false, Path::normalise(launch.startFolder)});
    if (spawned.processId == 0) {
        debugLog("DesktopWrapper: cannot launch " + printable(program) + ": " + std::strerror(spawned.error));
        return 0;
    }
    running_.insert(spawned.processId);
    return spawned.processId;
}

bool DesktopProcesses::isOpen(int processId) {
    // This test also keeps 0 and negative numbers away from waitpid, which would read them as a
    // whole group of children.
    if (!running_.contains(processId)) return false;
    if (!reapIfEnded(processId)) return true;
    running_.erase(processId);
    return false;
}

void DesktopProcesses::end(int processId) {
    // A child that ended already is reaped here and gets no signal, since its id may by then
    // belong to another process.
    if (!isOpen(processId)) return;
    ::kill(processId, SIGTERM);
    using namespace std::chrono_literals;
    // 50 tries 5 ms apart give the program about 250 ms to end by itself before SIGKILL, which it
    // cannot catch.
    for (int tries = 0; tries < 50; ++tries) {
        if (reapIfEnded(processId)) {
            running_.erase(processId);
            return;
        }
        std::this_thread::sleep_for(5ms);
    }
    ::kill(processId, SIGKILL);
    waitForProcess(processId);
    running_.erase(processId);
}

} // namespace runtime
