// Socket helpers against real loopback sockets.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <netinet/tcp.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <cerrno>
#include <cstdlib>

#include "ClientTestSupport.h"
#include "impl/linux/SocketUtil.h"

namespace {

using brxtest::Blackhole;
using brxtest::RefusedPort;

constexpr uint32_t kLoopback = 2130706433u;  // 127.0.0.1

// A listening loopback socket and a client connected to it, with the server's end accepted.
struct ConnectedPair {
    ConnectedPair() {
        listener = BindTCP(kLoopback, 0, true);
        sockaddr_in sa;
        socklen_t len = sizeof(sa);
        getsockname(listener, reinterpret_cast<sockaddr*>(&sa), &len);
        port = ntohs(sa.sin_port);
        client = ConnectTCP(kLoopback, port, false);
        server = Accept(listener, &peer);
    }
    ~ConnectedPair() {
        if (client >= 0) close(client);
        if (server >= 0) close(server);
        close(listener);
    }
    int listener = -1, client = -1, server = -1;
    uint16_t port = 0;
    sockaddr_in peer{};
};

TEST(SocketUtil, ResolveHostGivesHostOrderAddressOrZero) {
    EXPECT_EQ(ResolveHost("127.0.0.1"), kLoopback);
    EXPECT_EQ(ResolveHost("localhost"), kLoopback);
    EXPECT_EQ(ResolveHost("no-such-host.invalid"), 0u);
    EXPECT_EQ(ResolveHost("0.0.0.0"), 0u);  // indistinguishable from a failed lookup
    EXPECT_EQ(ResolveHost(nullptr), 0u);
}

TEST(SocketUtil, ConnectToClosedPortIsRefusedAtOnceOrOnTheWait) {
    RefusedPort refused;
    errno = 0;
    int fd = ConnectTCP(kLoopback, refused.port(), true);
    if (fd < 0) {
        EXPECT_EQ(errno, ECONNREFUSED);
        return;
    }
    EXPECT_FALSE(WaitToConnect(fd, 1000));
    EXPECT_EQ(errno, ECONNREFUSED);
    close(fd);
}

TEST(SocketUtil, WaitToConnectTimesOutWithEtimedout) {
    Blackhole hole;
    int fd = ConnectTCP(kLoopback, hole.port(), true);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(CheckReadiness(fd), 0);  // connecting, not yet writable
    errno = 0;
    EXPECT_FALSE(WaitToConnect(fd, 50));
    EXPECT_EQ(errno, ETIMEDOUT);
    close(fd);
}

TEST(SocketUtil, ReadinessOfConnectedSockets) {
    ConnectedPair p;
    ASSERT_GE(p.client, 0);
    ASSERT_GE(p.server, 0);
    EXPECT_EQ(p.peer.sin_family, AF_INET);
    EXPECT_TRUE(WaitToConnect(p.client, 1000));
    EXPECT_EQ(CheckReadiness(p.client), kSocketWritable);
    ASSERT_EQ(send(p.server, "x", 1, 0), 1);
    ASSERT_TRUE(brxtest::WaitUntil([&] { return CheckReadiness(p.client) == 3; }));
    char c;
    ASSERT_EQ(recv(p.client, &c, 1, 0), 1);
    SetLinger(p.server, false);  // the close resets the connection
    close(p.server);
    p.server = -1;
    ASSERT_TRUE(brxtest::WaitUntil([&] { return CheckReadiness(p.client) == 3; }));
}

TEST(SocketUtil, OptionsTakeEffect) {
    ConnectedPair p;
    ASSERT_TRUE(SetTCPNoDelay(p.client, true));
    int v = 0;
    socklen_t len = sizeof(v);
    getsockopt(p.client, IPPROTO_TCP, TCP_NODELAY, &v, &len);
    EXPECT_NE(v, 0);

    ASSERT_TRUE(SetNonBlock(p.client, true));
    EXPECT_TRUE(fcntl(p.client, F_GETFL) & O_NONBLOCK);
    ASSERT_TRUE(SetNonBlock(p.client, false));
    EXPECT_FALSE(fcntl(p.client, F_GETFL) & O_NONBLOCK);

    // A request below 4,096 bytes asks for 4,096.
    int small = SocketTCP(), exact = SocketTCP();
    ASSERT_TRUE(SetRecvBuffer(small, 100));
    ASSERT_TRUE(SetRecvBuffer(exact, 4096));
    int a = 0, b = 0;
    len = sizeof(a);
    getsockopt(small, SOL_SOCKET, SO_RCVBUF, &a, &len);
    len = sizeof(b);
    getsockopt(exact, SOL_SOCKET, SO_RCVBUF, &b, &len);
    EXPECT_EQ(a, b);
    close(small);
    close(exact);

    linger l{};
    ASSERT_TRUE(SetLinger(p.client, false));
    len = sizeof(l);
    getsockopt(p.client, SOL_SOCKET, SO_LINGER, &l, &len);
    EXPECT_EQ(l.l_onoff, 1);
    EXPECT_EQ(l.l_linger, 0);
    EXPECT_FALSE(SetTCPNoDelay(-1, true));
    EXPECT_FALSE(SetNonBlock(-1, true));
}

TEST(SocketUtil, LocalSocketsBindWithoutExecuteBitsAndRefuseLongPaths) {
    char dir[] = "/tmp/brxsockXXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    std::string path = std::string(dir) + "/s";
    int server = BindUNIX(path.c_str(), true);
    ASSERT_GE(server, 0);
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0111, 0u);
    int client = ConnectUNIX(path.c_str(), false);
    EXPECT_GE(client, 0);
    close(client);
    close(server);
    unlink(path.c_str());

    std::string dgram_path = std::string(dir) + "/d";
    int dgram = BindUNIXDGRAM(dgram_path.c_str(), false);
    EXPECT_GE(dgram, 0);
    int dclient = ConnectUNIXDGRAM(dgram_path.c_str(), true);
    EXPECT_GE(dclient, 0);
    close(dclient);
    close(dgram);
    unlink(dgram_path.c_str());
    rmdir(dir);

    std::string too_long(108, 'a');  // no room left for the terminating zero
    errno = 0;
    EXPECT_EQ(BindUNIX(too_long.c_str(), false), -1);
    EXPECT_EQ(errno, ENAMETOOLONG);
    EXPECT_EQ(ConnectUNIX(too_long.c_str(), false), -1);
}

TEST(SocketUtil, UdpSocketsBindAndConnect) {
    int server = BindUDP(kLoopback, 0, true);
    ASSERT_GE(server, 0);
    sockaddr_in sa;
    socklen_t len = sizeof(sa);
    getsockname(server, reinterpret_cast<sockaddr*>(&sa), &len);
    int client = ConnectUDP(kLoopback, ntohs(sa.sin_port), false);
    ASSERT_GE(client, 0);
    ASSERT_EQ(send(client, "ping", 4, 0), 4);
    char buf[8];
    EXPECT_EQ(recv(server, buf, sizeof(buf), 0), 4);
    close(client);
    close(server);

    int taken = BindTCP(kLoopback, 0, false);
    len = sizeof(sa);
    getsockname(taken, reinterpret_cast<sockaddr*>(&sa), &len);
    EXPECT_EQ(BindTCP(kLoopback, ntohs(sa.sin_port), false), -1);  // in use
    EXPECT_EQ(errno, EADDRINUSE);
    close(taken);
}

}  // namespace
