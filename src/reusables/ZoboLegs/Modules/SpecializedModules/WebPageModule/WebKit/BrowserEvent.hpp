#pragma once

#include "runtime/core/Event.hpp"

#include <string>

namespace zobolegs {

// What the embedded browser's controller tells: a page shown, the access test passed, or a failure.
class BrowserEvent : public runtime::Event {
public:
    static inline const std::string PAGE_LOADED = "webPageLoaded";
    static inline const std::string TEST_PAGE_LOADED = "testWebPageLoaded";
    static inline const std::string PAGE_LOAD_FAILED = "webPageLoadFailed";

    explicit BrowserEvent(std::string type) : runtime::Event(std::move(type)) {}

    // The address the event concerns.
    std::string url;
};

} // namespace zobolegs
