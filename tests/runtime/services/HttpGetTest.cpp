/*
 * Runs HttpGet against a one-shot server on the loopback interface, so no outside network is
 * needed. The server answers from its own thread while answerTo drives the scheduler on the test's
 * thread until the callback has stored an answer or the turns run out. One test expects a full
 * answer, the other an error for an address that is not http.
 */
#include "runtime/services/web/HttpGet.hpp"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

namespace runtime {
namespace {

// A server on the loopback interface that answers one request with `reply`.
class OneAnswerServer {
public:
    explicit OneAnswerServer(std::string reply) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays zero, so the system picks a free one; getsockname reads it back for
        // url().
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(listener_, 1) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("no loopback socket");
        port_ = ntohs(address.sin_port);
        // The socket is already listening here, so a client may connect before the thread reaches
        // accept.
        thread_ = std::jthread([this, reply = std::move(reply)] {
            const int peer = ::accept(listener_, nullptr, nullptr);
            if (peer < 0) return;
            std::string request;
            char buffer[1024];
            // A blank line ends the request's headers, and it may arrive split over several reads.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = ::read(peer, buffer, sizeof buffer);
                if (n <= 0) break;
                request.append(buffer, std::size_t(n));
            }
            (void)!::write(peer, reply.data(), reply.size());
            ::close(peer);
        });
    }
    ~OneAnswerServer() {
        ::shutdown(listener_, SHUT_RDWR);
        // Assigning an empty jthread joins the old one. The shutdown before it wakes a thread
        // still waiting in accept on Linux, and the descriptor is closed only once the thread is
        // done with it.
        thread_ = {};
        ::close(listener_);
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    int listener_ = -1;
    int port_ = 0;
    std::jthread thread_;
};

// Returns empty if no answer came, so callers must check before they dereference it.
std::optional<HttpAnswer> answerTo(const std::string& url) {
    ::setenv("no_proxy", "127.0.0.1", 1);
    SystemClock clock;
    Scheduler scheduler(clock);
    HttpGet http(scheduler);
    std::optional<HttpAnswer> answer;
    http.get(url, 5000, [&](const HttpAnswer& a) { answer = a; });
    // 600 turns with 10 ms of sleep last at least 6 seconds, leaving room for the 5000 passed to
    // get to run out first.
    for (int i = 0; i < 600 && !answer; ++i) {
        scheduler.runDue();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return answer;
}

// The HTTP library is opened at the first request; an answer comes back through it.
TEST(HttpGet, AnswersARequestThroughTheLibraryOpenedAtTheFirstOne) {
    // Content-Length matches the two bytes of the body, "ok".
    OneAnswerServer server("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
    const auto answer = answerTo(server.url("/test"));
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->ok) << answer->error;
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, "ok");
}

TEST(HttpGet, AnAddressThatIsNotHttpIsRefusedOnALaterTurn) {
    const auto answer = answerTo("file:///etc/passwd");
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->ok);
    EXPECT_NE(answer->error.find("not an http"), std::string::npos);
}

} // namespace
} // namespace runtime
