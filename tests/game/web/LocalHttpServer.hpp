/*
 * Answers HTTP requests on a thread of its own, so that tests can use real connections without
 * leaving the machine. The constructor opens the listening socket and starts the thread; the
 * thread takes one connection at a time, reads the request, asks the callback and replies or keeps
 * the connection. The destructor stops the thread and then closes what was kept. The callback runs
 * on the server thread, so whatever it captures must bear that.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>

// An HTTP server on the loopback for the internet-access tests: each request's path and query go to
// `answer`, whose body is sent back; no answer (nullopt) keeps the connection open without a reply.
class LocalHttpServer {
public:
    using Answer = std::function<std::optional<std::string>(const std::string& target)>;

    explicit LocalHttpServer(Answer answer) : answer_(std::move(answer)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays zero, which lets the system pick a free one; getsockname then reads back
        // which it was.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        ::listen(listener_, 8);
        // The thread starts last, when the socket and the port are ready for it.
        thread_ = std::thread([this] { serve(); });
    }
    ~LocalHttpServer() {
        // The order matters: the flag is set first, then the shutdown wakes a waiting accept, and
        // the kept connections are closed only after the join, because the thread may still add to
        // them until then.
        stop_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        thread_.join();
        for (int held : held_)
            ::close(held);
    }

    std::string address(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int requests() const { return requests_; }

    // A port on the loopback where nothing listens.
    static std::string refusingAddress(const std::string& path) {
        // The socket is bound only to learn a free port and is closed at once, so a connection to
        // that port is refused.
        const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(probe);
        return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + path;
    }

private:
    void serve() {
        while (!stop_) {
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) return;
            std::string request;
            char buffer[2048];
            // A request can arrive in several pieces, so reading goes on until the blank line that
            // ends the headers, or until the client closes or an error occurs.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
                if (got <= 0) break;
                request.append(buffer, static_cast<std::size_t>(got));
            }
            ++requests_;
            // The target lies between the first two spaces: "GET /p?a=1 HTTP/1.1" gives "/p?a=1".
            const auto first = request.find(' ');
            const auto second = request.find(' ', first + 1);
            const std::string target =
                first == std::string::npos ? "" : request.substr(first + 1, second - first - 1);
            const auto body = answer_(target);
            if (!body) {
                // The socket is kept open so that the client sees silence, not a closed
                // connection.
                held_.push_back(client);
                continue;
            }
            const std::string reply = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                                      std::to_string(body->size()) + "\r\nConnection: close\r\n\r\n" + *body;
            ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            ::close(client);
        }
    }

    Answer answer_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    // Atomic, as the test's thread and the server's thread both use it.
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::vector<int> held_;
};

// The session id a test request carries.
inline std::string sessionIdOf(const std::string& target) {
    const auto at = target.find("sessionID=");
    // Ten is the length of "sessionID=". Everything after it is taken, so the id must be the last
    // parameter.
    return at == std::string::npos ? "" : target.substr(at + 10);
}
