/*
 * Links local processes by name over Unix stream sockets that carry JSON lines. claim() makes this
 * object the server of a name by locking a file and listening beside it, while connect() makes it
 * a client with a single peer. send() appends to the peers' outgoing text and writes what the
 * kernel takes; poll() accepts clients, flushes the rest, reads through each peer's MessageReader
 * and then calls the handler. Peers that fail are marked broken and removed after the loop over
 * peers_, and a changed session_ tells poll() that the link it was serving has ended.
 */
#include "runtime/services/LocalConnection.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/services/Json.hpp"
#include "runtime/services/KeyValueStore.hpp"
#include "runtime/services/Printable.hpp"
#include "runtime/services/XdgFolders.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace runtime {
namespace {

// The cap on unsent bytes for one peer: 16 unsent lines of 64 KiB just fit, and a 17th gets the
// peer dropped.
constexpr std::size_t MAX_OUTGOING_BYTES = 1024 * 1024;
// Keeps a peer that writes without pause from holding poll() forever. It is checked before each
// read, so the last read may pass it by less than one buffer.
constexpr std::size_t MAX_READ_PER_POLL = 1024 * 1024;

std::string reason() {
    return std::strerror(errno);
}

// Makes the folder owner-only if it is missing, then insists that it is ours and closed to others.
void ensurePrivateFolder(const std::string& folder) {
    // An existing folder is accepted here because the checks below decide whether it may be used.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        throw Error("LocalConnection: cannot create the socket folder \"" + folder + "\": " + reason());
    struct stat info {};
    // lstat, unlike stat, does not follow a link, so a link to a private folder is refused as
    // well.
    if (::lstat(folder.c_str(), &info) != 0)
        throw Error("LocalConnection: cannot inspect the socket folder \"" + folder + "\": " + reason());
    // Mask 077 covers the group's and others' bits: 0700 & 077 is 0 and passes, 0750 & 077 is 050
    // and is refused.
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid() || (info.st_mode & 077) != 0)
        throw Error("LocalConnection: the socket folder \"" + folder +
                    "\" is not a private folder of this user (owner-only, not a link)");
}

sockaddr_un addressOf(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The terminating null needs a byte too: with Linux's 108-byte sun_path, 107 characters fit
    // and 108 raise the error.
    if (path.size() >= sizeof address.sun_path)
        throw Error("LocalConnection: the socket path \"" + path + "\" is too long for a Unix socket");
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

int newSocket() {
    // Non-blocking from the start, so connect() and the later polls return at once; close-on-exec
    // keeps the descriptor out of programs this process starts.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) throw Error("LocalConnection: cannot make a socket: " + reason());
    return fd;
}

// Resets the caller's variable, so a second call does nothing instead of closing a number the
// system may have given to another file.
void closeFd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

} // namespace

LocalConnection::LocalConnection(LocalConnectionOptions options) : options_(std::move(options)) {}

LocalConnection::~LocalConnection() {
    // The repeating task holds a bare pointer to this object, so it is cancelled before anything
    // is torn down.
    stopPolling();
    close();
}

bool LocalConnection::isValidName(std::string_view name) {
    return KeyValueStore::isValidRecordName(name);
}

std::string LocalConnection::socketFolder(const LocalConnectionOptions& options) {
    std::string folder = options.folder;
    if (folder.empty()) {
        const std::string runtimeDir = XdgFolders::runtimeDir();
        folder = runtimeDir.empty() ? "/tmp/local-connections-" + std::to_string(::getuid())
                                    : runtimeDir + "/local-connections";
    }
    ensurePrivateFolder(folder);
    return folder;
}

// The name becomes part of a file name, so it is checked here, on the way of both claim() and
// connect().
std::string LocalConnection::pathFor(std::string_view name, std::string_view suffix) const {
    if (!isValidName(name))
        throw Error(
            "LocalConnection: " + printable(name) +
            " is not a connection name (letters, digits, '_', '-', '.', spaces; no separators, no '..')");
    return socketFolder(options_) + "/" + std::string(name) + std::string(suffix);
}

unsigned LocalConnection::allowedUid() const {
    return options_.peerUid.value_or(::getuid());
}

bool LocalConnection::peerAllowed(int fd, std::string_view who) const {
    // The kernel supplies these credentials for the connected socket; nothing the peer sends takes
    // part in the check.
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0) {
        debugLog("LocalConnection \"" + name_ + "\": dropped " + std::string(who) + ": no peer credentials");
        return false;
    }
    if (credentials.uid != allowedUid()) {
        debugLog("LocalConnection \"" + name_ + "\": dropped " + std::string(who) + " of another user (uid " +
                 std::to_string(credentials.uid) + ")");
        return false;
    }
    return true;
}

// An earlier claim or link ends first, even when the new claim then fails. Both paths and the
// address are worked out before the lock is opened, so a bad name or a path that is too long
// raises with no descriptor held.
bool LocalConnection::claim(std::string_view name) {
    close();
    const std::string lockPath = pathFor(name, ".lock");
    const std::string socketPath = pathFor(name, ".sock");
    const sockaddr_un address = addressOf(socketPath);

    // The lock decides who holds the name; the kernel releases it when its holder dies, so a socket file
    // left by a crash never blocks a new claim.
    int lockFd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lockFd < 0) throw Error("LocalConnection: cannot open the lock \"" + lockPath + "\": " + reason());
    // LOCK_NB makes a held name fail at once instead of waiting. A flock lock belongs to the
    // opened file, so another object in this same process is refused too.
    if (::flock(lockFd, LOCK_EX | LOCK_NB) != 0) {
        // errno is read twice before closeFd(), which may overwrite it.
        const bool held = errno == EWOULDBLOCK;
        const std::string why = reason();
        closeFd(lockFd);
        if (held) return false;
        throw Error("LocalConnection: cannot lock \"" + lockPath + "\": " + why);
    }
    ::unlink(socketPath.c_str());
    int listenFd = newSocket();
    // bind creates the socket file, chmod narrows its mode, and listen comes last: until then
    // connecting clients are refused.
    if (::bind(listenFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(socketPath.c_str(), 0600) != 0 || ::listen(listenFd, 8) != 0) {
        const std::string why = reason();
        closeFd(listenFd);
        ::unlink(socketPath.c_str());
        closeFd(lockFd);
        throw Error("LocalConnection: cannot serve \"" + socketPath + "\": " + why);
    }
    // The members are set only once everything has succeeded, so a failed claim leaves the object
    // closed.
    name_ = std::string(name);
    socketPath_ = socketPath;
    lockFd_ = lockFd;
    listenFd_ = listenFd;
    ++session_;
    return true;
}

bool LocalConnection::connect(std::string_view name) {
    close();
    const std::string socketPath = pathFor(name, ".sock");
    const sockaddr_un address = addressOf(socketPath);
    int fd = newSocket();
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        closeFd(fd); // nobody there (ENOENT, ECONNREFUSED) or a full backlog (EAGAIN)
        return false;
    }
    // Set before the check because peerAllowed() puts name_ in its debug lines; cleared again if
    // the server is refused.
    name_ = std::string(name);
    if (!peerAllowed(fd, "the server")) {
        closeFd(fd);
        name_.clear();
        return false;
    }
    peers_.push_back(Peer{fd, MessageReader(MAX_MESSAGE_BYTES), {}, false});
    ++session_;
    return true;
}

void LocalConnection::close() {
    for (auto& peer : peers_)
        closeFd(peer.fd);
    peers_.clear();
    // Only a server has a socket file to remove; a client must leave the server's file in place.
    if (listenFd_ >= 0) {
        closeFd(listenFd_);
        ::unlink(socketPath_.c_str()); // still under our lock, so no newer claim's socket is removed
    }
    closeFd(lockFd_); // the lock file stays: removing it would let two claims lock different files
    socketPath_.clear();
    name_.clear();
    // Moves even when nothing was open, so a handler that calls close() always stops the delivery
    // loop in poll().
    ++session_;
}

bool LocalConnection::send(const nlohmann::json& message) {
    if (!message.is_object()) throw Error("LocalConnection.send: a message must be a JSON object");
    const std::string line = Json::dump(message) + "\n";
    // The newline counts toward the limit, so a line that passes here also fits the reader on the
    // other side, which uses the same limit without the newline.
    if (line.size() > MAX_MESSAGE_BYTES) throw Error("LocalConnection.send: the message is too long");
    bool queued = false;
    for (auto& peer : peers_) {
        if (peer.broken) continue;
        if (peer.outgoing.size() + line.size() > MAX_OUTGOING_BYTES) {
            debugLog("LocalConnection \"" + name_ + "\": dropped a peer that reads nothing");
            peer.broken = true;
            continue;
        }
        peer.outgoing += line;
        flushOutgoing(peer);
        // True means that at least one peer took the line into its queue and is still usable, not
        // that the line has arrived.
        queued = queued || !peer.broken;
    }
    // Done after the loop, since erasing from peers_ inside it would invalidate the iteration.
    dropBrokenPeers();
    return queued;
}

void LocalConnection::flushOutgoing(Peer& peer) {
    while (!peer.outgoing.empty() && !peer.broken) {
        const ssize_t n =
            ::send(peer.fd, peer.outgoing.data(), peer.outgoing.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            // The kernel may take only part of the text. With 100 bytes queued and 60 sent, the
            // last 40 stay at the front for the next try.
            peer.outgoing.erase(0, static_cast<std::size_t>(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return; // the rest goes at a later poll
        } else {
            peer.broken = true;
        }
    }
}

void LocalConnection::acceptClients() {
    for (;;) {
        int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) return; // EAGAIN: no more waiting; other errors are the client's
        if (!peerAllowed(fd, "a client")) {
            closeFd(fd);
        } else if (peers_.size() >= MAX_PEERS) {
            // The client is accepted and then closed, so it sees the link end rather than waiting
            // in the backlog.
            debugLog("LocalConnection \"" + name_ + "\": dropped a client beyond " +
                     std::to_string(MAX_PEERS));
            closeFd(fd);
        } else {
            peers_.push_back(Peer{fd, MessageReader(MAX_MESSAGE_BYTES), {}, false});
        }
    }
}

void LocalConnection::exchange(Peer& peer, std::vector<nlohmann::json>& received) {
    flushOutgoing(peer);
    char buffer[16384];
    std::size_t readThisPoll = 0;
    while (!peer.broken && readThisPoll < MAX_READ_PER_POLL) {
        const ssize_t n = ::recv(peer.fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n > 0) {
            readThisPoll += static_cast<std::size_t>(n);
            takeLines(peer, std::string_view(buffer, static_cast<std::size_t>(n)), received);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return;
        } else {
            // Also reached when recv returns 0, an orderly end. Messages already in `received` are
            // still delivered, as the peer is only removed later.
            peer.broken = true; // the other side has gone
        }
    }
}

void LocalConnection::takeLines(Peer& peer, std::string_view bytes, std::vector<nlohmann::json>& received) {
    MessageReader::Output out;
    peer.reader.feed(bytes, out);
    for (auto& message : out.messages)
        received.push_back(std::move(message));
    for (const auto& problem : out.problems)
        debugLog("LocalConnection \"" + name_ + "\": " + problem);
    // The reader ignores further bytes once it has overflowed, so the peer is of no more use.
    if (peer.reader.overflowed()) peer.broken = true;
}

void LocalConnection::closePeer(Peer& peer) {
    closeFd(peer.fd);
}

void LocalConnection::dropBrokenPeers() {
    // Peer does not close its descriptor when destroyed, so it is closed first; the -1 this leaves
    // is what erase_if looks for.
    for (auto& peer : peers_)
        if (peer.broken) closePeer(peer);
    std::erase_if(peers_, [](const Peer& peer) { return peer.fd < 0; });
}

void LocalConnection::poll() {
    if (listenFd_ >= 0) acceptClients();
    // Messages of all peers are collected first: a handler that closed the link during the loop
    // would clear peers_ under it.
    std::vector<nlohmann::json> received;
    for (auto& peer : peers_)
        exchange(peer, received);
    dropBrokenPeers();

    // The handler may send, close or destroy us: stop once it has done either of the last two.
    const auto alive = lifetime_.watch();
    const std::uint64_t session = session_;
    for (const auto& message : received) {
        if (!handler_) return;
        const MessageHandler handler = handler_; // survives the handler replacing itself
        handler(message);
        // `alive` is tested first, because session_ must not be read once the handler has
        // destroyed this object.
        if (alive.expired() || session_ != session) return;
    }
}

void LocalConnection::pollEvery(Scheduler& scheduler, double intervalMs) {
    // Cancels an earlier task, so that calling this again changes the interval rather than polling
    // twice.
    stopPolling();
    pollScheduler_ = &scheduler;
    pollTask_ = scheduler.callEvery(
        intervalMs, [this] { poll(); }, true);
}

void LocalConnection::stopPolling() {
    if (pollScheduler_ != nullptr) pollScheduler_->cancel(pollTask_);
    pollScheduler_ = nullptr;
    pollTask_ = 0;
}

} // namespace runtime
