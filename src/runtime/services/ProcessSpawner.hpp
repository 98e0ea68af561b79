#pragma once

#include <optional>
#include <string>
#include <vector>

namespace runtime {

// Starts outside programs from a fixed argument vector, never through a shell. The first element is
// the program, looked up on PATH. Tests substitute a recording spawner.
class ProcessSpawner {
public:
    virtual ~ProcessSpawner() = default;
    // Starts the program and leaves it running; false when it cannot be started.
    virtual bool start(const std::vector<std::string>& argv) = 0;
    // Runs the program to its end; its exit status, or nothing when it cannot be started or was killed.
    virtual std::optional<int> run(const std::vector<std::string>& argv) = 0;
};

// The real one, with posix_spawnp. Programs left running are reaped when they end.
class SystemProcessSpawner final : public ProcessSpawner {
public:
    bool start(const std::vector<std::string>& argv) override;
    std::optional<int> run(const std::vector<std::string>& argv) override;
};

} // namespace runtime
