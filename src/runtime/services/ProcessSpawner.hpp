#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace runtime {

// The one way the program starts another: from a fixed argument vector, never through a shell.
struct SpawnRequest {
    std::vector<std::string> argv;
    // Looked up on PATH; else argv[0] is the program's path.
    bool searchPath = true;
    // The folder the program starts in; empty: ours.
    std::string startFolder;
};
struct Spawned {
    int processId = 0; // 0: not started
    int error = 0;     // the reason, as an errno value
};
Spawned spawnProcess(const SpawnRequest& request);
// Waits for the process to end: its exit status, or nothing when it was killed or is not ours.
std::optional<int> waitForProcess(int processId);

// A program started and not waited for: whether it has ended is asked without blocking.
class RunningProcess {
public:
    virtual ~RunningProcess() = default;
    // Nothing while it runs; once it has ended, its exit status (empty when it was killed).
    virtual std::optional<std::optional<int>> poll() = 0;
};

// Starts outside programs from a fixed argument vector, never through a shell. The first element is
// the program, looked up on PATH. Tests substitute a recording spawner.
class ProcessSpawner {
public:
    virtual ~ProcessSpawner() = default;
    // Starts the program and leaves it running; false when it cannot be started.
    virtual bool start(const std::vector<std::string>& argv) = 0;
    // Runs the program to its end; its exit status, or nothing when it cannot be started or was killed.
    virtual std::optional<int> run(const std::vector<std::string>& argv) = 0;
    // Starts the program to be asked later whether it has ended; nullptr when it cannot be started.
    // By default it is run to its end here (recording spawners of tests answer at once).
    virtual std::unique_ptr<RunningProcess> startWatched(const std::vector<std::string>& argv);
};

// The real one, with posix_spawnp. Programs left running are reaped when they end.
class SystemProcessSpawner final : public ProcessSpawner {
public:
    bool start(const std::vector<std::string>& argv) override;
    std::optional<int> run(const std::vector<std::string>& argv) override;
    // A process released before it has ended is reaped when it ends.
    std::unique_ptr<RunningProcess> startWatched(const std::vector<std::string>& argv) override;
};

} // namespace runtime
