#pragma once

#include "runtime/core/Lifetime.hpp"
#include "runtime/services/MessageReader.hpp"
#include "runtime/time/Scheduler.hpp"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

struct LocalConnectionOptions {
    // Where the named sockets live. Empty: a folder in $XDG_RUNTIME_DIR, or a private folder under /tmp.
    std::string folder;
    // The user whose processes may talk to us; empty: our own user.
    std::optional<unsigned> peerUid;
};

// A link between local processes by name, over Unix domain sockets. One side claims a name (and so
// becomes the server for it); others connect to the name. A name is held by one claim at a time across
// all processes of the user, and a claim ends with its owner (also when the owner dies), so a claim
// doubles as a single-instance lock.
//
// Messages are JSON objects, one per line. Nothing happens behind the owner's back: poll() (called once
// per frame, or from pollEvery's repeating task) accepts clients, moves bytes and hands each received
// message to the handler, on the caller's thread. Peers of another user and lines that are not JSON
// objects are dropped with a debug line. The handler may send, close, or destroy the connection.
class LocalConnection {
public:
    using MessageHandler = std::function<void(const nlohmann::json& message)>;

    static constexpr std::size_t MAX_MESSAGE_BYTES = 64 * 1024;
    static constexpr std::size_t MAX_PEERS = 16;

    explicit LocalConnection(LocalConnectionOptions options = {});
    ~LocalConnection();
    LocalConnection(const LocalConnection&) = delete;
    LocalConnection& operator=(const LocalConnection&) = delete;

    // Becomes the server for `name`; false when another claim (in any process) holds it. Problems of the
    // environment (an unsafe socket folder, a failing socket call) raise runtime::Error.
    bool claim(std::string_view name);
    // Becomes a client of the server for `name`; false when nobody holds it or its owner is another user.
    bool connect(std::string_view name);
    // Ends the claim or the link; harmless when there is none.
    void close();

    bool isServer() const { return listenFd_ >= 0; }
    // A server with its claim, or a client whose server is still there.
    bool isOpen() const { return isServer() || !peers_.empty(); }
    std::size_t peerCount() const { return peers_.size(); }
    const std::string& name() const { return name_; }

    // Queues one message, a JSON object, for the other side (a server sends to every client); false when
    // nobody listens. Anything but an object, or a message over the size limit, raises runtime::Error.
    bool send(const nlohmann::json& message);

    void setMessageHandler(MessageHandler handler) { handler_ = std::move(handler); }

    // Never blocks.
    void poll();
    // Polls from a repeating task until stopPolling or destruction; the scheduler must outlive this object.
    void pollEvery(Scheduler& scheduler, double intervalMs);
    void stopPolling();

    // Connection names follow the record names of the key-value store: letters, digits, '_', '-', '.',
    // spaces; no separators, no "..".
    static bool isValidName(std::string_view name);
    // The folder the sockets would live in, made (owner-only) if missing; raises runtime::Error when it is
    // not safe (not a folder, a link, another owner, or open to others).
    static std::string socketFolder(const LocalConnectionOptions& options);

    const Lifetime& lifetime() const { return lifetime_; }

private:
    struct Peer {
        int fd = -1;
        MessageReader reader;
        std::string outgoing;
        bool broken = false;
    };

    std::string pathFor(std::string_view name, std::string_view suffix) const;
    unsigned allowedUid() const;
    bool peerAllowed(int fd, std::string_view who) const;
    void acceptClients();
    void exchange(Peer& peer, std::vector<nlohmann::json>& received);
    void takeLines(Peer& peer, std::string_view bytes, std::vector<nlohmann::json>& received);
    void flushOutgoing(Peer& peer);
    void dropBrokenPeers();
    void closePeer(Peer& peer);

    LocalConnectionOptions options_;
    std::string name_;
    std::string socketPath_;
    int lockFd_ = -1;
    int listenFd_ = -1;
    std::vector<Peer> peers_;
    MessageHandler handler_;
    std::uint64_t session_ = 0; // changes whenever the connection is opened or closed
    Scheduler* pollScheduler_ = nullptr;
    TaskId pollTask_ = 0;
    Lifetime lifetime_;
};

} // namespace runtime
