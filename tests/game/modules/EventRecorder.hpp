#pragma once

#include "runtime/core/EventDispatcher.hpp"
#include "runtime/core/OwnerScope.hpp"

#include <string>
#include <vector>

// Writes the types heard on the objects it watches into one log, in the order they came, each with the
// watched object's label ("module moduleUILoaded"), so the order tables of the module framework read as
// lists. Its listeners go with it.
class EventRecorder {
public:
    void watch(runtime::EventDispatcher& source, const std::string& label,
               const std::vector<std::string>& types) {
        for (const auto& type : types)
            scope_.listen(source, type,
                          [this, label, type](runtime::Event&) { log.push_back(label + " " + type); });
    }
    // The entries whose text starts with `prefix`, in order.
    std::vector<std::string> only(const std::string& prefix) const {
        std::vector<std::string> picked;
        for (const auto& entry : log)
            if (entry.starts_with(prefix)) picked.push_back(entry);
        return picked;
    }
    void clear() { log.clear(); }

    std::vector<std::string> log;

private:
    runtime::OwnerScope scope_;
};
