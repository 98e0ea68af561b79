#pragma once

#include "runtime/time/Scheduler.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace runtime {

// What a GET request came back with. `ok` means an HTTP answer arrived (of any status); `error` says
// why not otherwise.
struct HttpAnswer {
    bool ok = false;
    long status = 0;
    std::string body;
    std::string error;
};

// GET requests over HTTP and HTTPS, answered on later turns of the scheduler (never inside the call
// that asked): the transfers run without blocking, and a short repeating task moves them on while any
// is in flight. No redirects are followed and a body is cut at kMaxBodyBytes, so an answer costs little
// whatever the server sends.
class HttpGet {
public:
    using RequestId = std::uint64_t;
    using Done = std::function<void(const HttpAnswer&)>;
    static constexpr std::size_t kMaxBodyBytes = 64 * 1024;
    static constexpr double kPollMs = 10;

    explicit HttpGet(Scheduler& scheduler);
    ~HttpGet();
    HttpGet(const HttpGet&) = delete;
    HttpGet& operator=(const HttpGet&) = delete;

    // An address that is not http or https is answered (on a later turn) with an error.
    RequestId get(const std::string& url, double timeoutMs, Done done);
    // The request's answer is never delivered; unknown ids are ignored.
    void cancel(RequestId id);
    std::size_t inFlight() const;

private:
    struct Transfers;
    void poll();
    void deliverLater(Done done, HttpAnswer answer);

    Scheduler& scheduler_;
    std::unique_ptr<Transfers> transfers_;
    TaskId pollTask_ = 0;
    RequestId nextId_ = 1;
};

} // namespace runtime
