/*
 * Exercises connections between programs on one machine over Unix sockets. One side claims a name
 * and serves it, others connect to that name, and JSON messages travel as lines of text. Messages
 * are handed over when an end is polled, directly or through the scheduler, so a test can drive
 * both ends from one thread in a fixed order. Forked children play other processes, and a raw
 * socket plays a program that does not use the class.
 */
#include "ServiceTestSupport.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/services/LocalConnection.hpp"
#include "runtime/time/Clock.hpp"
#include "runtime/time/Scheduler.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace runtime;

namespace {

class LocalConnectionTest : public ::testing::Test {
protected:
    TempFolder temp;
    // The folder does not exist yet; claiming a name makes it. Without a value in the second
    // field, these options ask for no particular user.
    LocalConnectionOptions options{temp / "sockets", std::nullopt};
    DebugLines debug;

    // Runs `body` in a child process and gives its exit code.
    static int inChild(const std::function<int()>& body) {
        const pid_t child = ::fork();
        // The body returns before _exit, so its local objects are destroyed properly unless it
        // calls _exit itself.
        if (child == 0) ::_exit(body());
        int status = 0;
        ::waitpid(child, &status, 0);
        // -1 marks a child ended by a signal and cannot be mistaken for an exit code, which lies
        // between 0 and 255.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // A client that writes raw bytes, as a faulty or foreign program might.
    int rawClient(const std::string& name) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = options.folder + "/" + name + ".sock";
        // The path has to fit into sun_path, which is why the temporary folder has a short name.
        std::strcpy(address.sun_path, path.c_str());
        EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // The caller owns the descriptor and closes it.
        return fd;
    }
};

TEST_F(LocalConnectionTest, ANameIsHeldByOneClaimAcrossProcessesUntilItsOwnerEnds) {
    // Gives 0 when the child got the name and 1 when it was refused. The child's connection is
    // closed before it exits, so a successful claim does not keep the name.
    const auto claimInChild = [&] {
        return inChild([&] {
            LocalConnection other(options);
            return other.claim("ZoboTap - Tikolo") ? 0 : 1;
        });
    };
    {
        LocalConnection first(options);
        ASSERT_TRUE(first.claim("ZoboTap - Tikolo"));
        EXPECT_TRUE(first.isServer());
        LocalConnection second(options);
        // A lock owned by the process, such as one from fcntl, would let this second claim
        // through, so the case is tested apart from the one across processes.
        EXPECT_FALSE(second.claim("ZoboTap - Tikolo")) << "a second claim in the same process";
        EXPECT_EQ(claimInChild(), 1) << "a claim from another process";
        EXPECT_TRUE(second.claim("JoystickConnection")) << "other names are free";
    }
    EXPECT_EQ(claimInChild(), 0) << "free again once the holder is gone";

    // An owner that dies without closing leaves its socket file; that must not block the next claim.
    EXPECT_EQ(inChild([&] {
                  // Calling _exit inside the body skips the destructor of `dying`, so the socket
                  // file stays behind.
                  LocalConnection dying(options);
                  if (!dying.claim("ZoboTap - Tikolo")) return 1;
                  ::_exit(0);
              }),
              0);
    LocalConnection next(options);
    EXPECT_TRUE(next.claim("ZoboTap - Tikolo"));

    struct stat info {};
    ASSERT_EQ(::stat((options.folder + "/ZoboTap - Tikolo.sock").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "the socket is owner-only";
    ASSERT_EQ(::stat(options.folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(LocalConnectionTest, MessagesGoBothWaysThroughPollsOfTheScheduler) {
    VirtualClock clock;
    Scheduler scheduler(clock);
    // Moves the virtual clock and the scheduler on together, which runs the polls that fall due;
    // no real time passes.
    const auto advance = [&](double ms) { scheduler.advanceTo(clock, clock.nowMs() + ms); };
    LocalConnection server(options);
    LocalConnection client(options);
    // A failed connect gives false and leaves the object usable: the same client connects two
    // lines further down.
    EXPECT_FALSE(client.connect("JoystickConnection")) << "nobody serves it yet";
    ASSERT_TRUE(server.claim("JoystickConnection"));
    ASSERT_TRUE(client.connect("JoystickConnection"));

    std::vector<nlohmann::json> atServer, atClient;
    server.setMessageHandler([&](const nlohmann::json& m) {
        atServer.push_back(m);
        // The answer is sent from within the handler, so while the server is still in its poll.
        server.send({{"echo", m["call"]}});
    });
    client.setMessageHandler([&](const nlohmann::json& m) { atClient.push_back(m); });
    server.pollEvery(scheduler, 40);
    client.pollEvery(scheduler, 40);

    EXPECT_TRUE(client.send({{"call", "serverStarted"}, {"arg", true}}));
    EXPECT_TRUE(client.send({{"call", "axis1PositionChanged"}, {"arg", "1,2,3"}}));
    EXPECT_TRUE(atServer.empty()) << "nothing arrives outside a poll";
    // Two rounds cover the way there and back, whichever end is polled first within a round.
    advance(40);
    advance(40);
    ASSERT_EQ(atServer.size(), 2u);
    EXPECT_EQ(atServer[1]["arg"], "1,2,3");
    EXPECT_EQ(server.peerCount(), 1u);
    ASSERT_EQ(atClient.size(), 2u);
    EXPECT_EQ(atClient[0]["echo"], "serverStarted");

    server.close();
    // The client learns of the closed server only at its next poll, so the clock has to move
    // before isOpen is checked.
    advance(40);
    EXPECT_FALSE(client.isOpen()) << "the client notices that the server has gone";
    EXPECT_FALSE(client.send({{"call", "late"}}));
}

TEST_F(LocalConnectionTest, MalformedLinesAreDroppedAndTheRestStillArrives) {
    LocalConnection server(options);
    ASSERT_TRUE(server.claim("JoystickConnection"));
    std::vector<nlohmann::json> received;
    server.setMessageHandler([&](const nlohmann::json& m) { received.push_back(m); });

    const int fd = rawClient("JoystickConnection");
    // "not json" and the array "[1,2]" are the two malformed lines counted below. The empty line
    // is skipped without a report, and the last piece is the start of a message.
    const std::string first = "not json\n[1,2]\n\n{\"call\":\"joystickButton";
    // Completes the name to "joystickButtonPressed". That line ends in \r\n and the next in \n,
    // and both are accepted.
    const std::string second = "Pressed\",\"arg\":7}\r\n{\"call\":\"x\"}\n";
    ASSERT_EQ(::write(fd, first.data(), first.size()), static_cast<ssize_t>(first.size()));
    // Polling between the two writes makes the server hold the unfinished line until the rest
    // comes.
    server.poll();
    ASSERT_EQ(::write(fd, second.data(), second.size()), static_cast<ssize_t>(second.size()));
    server.poll();
    ASSERT_EQ(received.size(), 2u) << "a message split over two writes arrives whole";
    EXPECT_EQ(received[0]["arg"], 7);
    EXPECT_EQ(std::count_if(debug.lines.begin(), debug.lines.end(),
                            [](const std::string& l) { return l.find("malformed") != std::string::npos; }),
              2);

    // A line that never ends is cut off with its sender.
    const std::string endless(LocalConnection::MAX_MESSAGE_BYTES + 10, 'x');
    // Ten bytes over the limit and no line end: the server must give up on this peer instead of
    // collecting further.
    ASSERT_GT(::write(fd, endless.data(), endless.size()), 0);
    server.poll();
    EXPECT_EQ(server.peerCount(), 0u);
    EXPECT_TRUE(debug.any("does not end"));
    ::close(fd);
}

TEST_F(LocalConnectionTest, PeersOfAnotherUserAreDropped) {
    LocalConnectionOptions strict = options;
    // An id other than our own makes our own processes look foreign, so no second user is needed.
    strict.peerUid = ::getuid() + 1;
    LocalConnection server(strict);
    ASSERT_TRUE(server.claim("JoystickConnection"));
    bool heard = false;
    server.setMessageHandler([&](const nlohmann::json&) { heard = true; });

    LocalConnection client(options);
    // Connecting succeeds because this client has no such demand; the server turns the peer away
    // when it polls.
    ASSERT_TRUE(client.connect("JoystickConnection"));
    client.send({{"call", "serverStarted"}});
    server.poll();
    EXPECT_FALSE(heard);
    EXPECT_EQ(server.peerCount(), 0u);
    EXPECT_TRUE(debug.any("of another user"));

    LocalConnection wary(strict);
    EXPECT_FALSE(wary.connect("JoystickConnection")) << "a client checks the server too";
}

TEST_F(LocalConnectionTest, TheHandlerMayDestroyItsConnection) {
    auto server = std::make_unique<LocalConnection>(options);
    ASSERT_TRUE(server->claim("JoystickConnection"));
    int calls = 0;
    server->setMessageHandler([&](const nlohmann::json&) {
        ++calls;
        // This destroys the object whose poll() is still running further up the stack, so poll
        // must not touch its members once the handler returns.
        server.reset();
    });
    LocalConnection client(options);
    ASSERT_TRUE(client.connect("JoystickConnection"));
    client.send({{"n", 1}});
    // Both messages are waiting before the one poll, so the second would be delivered too if the
    // loop carried on.
    client.send({{"n", 2}});
    server->poll();
    EXPECT_EQ(calls, 1) << "no message is handed over after the destruction";
}

TEST_F(LocalConnectionTest, RefusesBadNamesAndUnsafeFolders) {
    LocalConnection connection(options);
    EXPECT_THROW(connection.claim("../elsewhere"), Error);
    EXPECT_THROW(connection.connect("a/b"), Error);

    ASSERT_EQ(::mkdir((temp / "open").c_str(), 0755), 0);
    // The mode given to mkdir is cut down by the umask, so chmod sets 0755 for certain.
    ASSERT_EQ(::chmod((temp / "open").c_str(), 0755), 0);
    LocalConnection exposed(LocalConnectionOptions{temp / "open", std::nullopt});
    EXPECT_THROW(exposed.claim("x"), Error) << "a folder others can read is refused";
}

} // namespace
