#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace runtime {

// Objects that are unloaded or removed stay alive until the end of the current event turn, so a
// call chain that still holds them (a handler that unloads its own module) finishes safely.
class EndOfTurn {
public:
    EndOfTurn() = default;
    EndOfTurn(const EndOfTurn&) = delete;
    EndOfTurn& operator=(const EndOfTurn&) = delete;
    ~EndOfTurn() { flush(); }

    void keepUntilEnd(std::shared_ptr<const void> object) {
        if (object) kept_.push_back(std::move(object));
    }
    // Called by the event loop after each turn; releases what was kept (which may keep more).
    void flush() {
        while (!kept_.empty()) {
            auto batch = std::move(kept_);
            kept_.clear();
            batch.clear();
        }
    }
    bool empty() const { return kept_.empty(); }

private:
    std::vector<std::shared_ptr<const void>> kept_;
};

} // namespace runtime
