// The game connection's own reading of a hostile reply stream: the length word and the body read by the socket
// core, then the packet id, the result byte and its error route, and the reply's parser, as the connection does
// for every reply. The stream (frames as the server writes them) reaches the connection's socket in pieces cut
// at points the input chooses; after a piece that ends with the server pausing, the connection sends its
// keep-alive and reads one reply from what has arrived, as often as bytes wait, so a frame cut by the pause runs
// into the read time-out and its error. A connection that an error closed is opened again for the rest.
// Input: one byte n (0..15 pieces cut off the front), n bytes each giving a piece's length (low seven bits, 0
// means 128) and whether the server pauses after it (high bit), then the stream. The last piece always ends with
// a pause.
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>

#include "FreshStores.h"
#include "FuzzGame.h"
#include "CYkRecvTarget.h"
#include "CYvNet.h"
#include "MC_net.h"
#include "NetPacketIds.h"
#include "stage/Object.h"
#include "stage/TestDriver.h"

namespace {

// The screen that waits for the replies: told of each, as a screen would be.
class Target final : public CYkRecvTarget {
public:
    void OnNetReceive(int replyId) override { last = replyId; }
    void OnNetError(int cmd, int code) override { last = cmd ^ code; }
    int last = 0;
};

// The server's end of the connection: the game's end is handed to the packet singleton as its socket, reading
// without waiting, so a read of bytes that have not arrived ends as the socket's time-out does.
struct Connection {
    int server = -1;

    bool Open(CYvNet* net) {
        int ends[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return false;
        MC_netBlockMode(ends[0], false);
        net->m_nSocket = ends[0];
        net->m_nState = NET_STATE_IDLE;
        server = ends[1];
        return true;
    }
    // The server's share of one piece.
    void Write(const uint8_t* data, std::size_t size) {
        while (size > 0) {
            const ssize_t n = ::send(server, data, size, MSG_NOSIGNAL);
            if (n <= 0) return;
            data += n;
            size -= static_cast<std::size_t>(n);
        }
    }
    // The keep-alives the game sent, read and dropped.
    void Drain() {
        uint8_t sink[512];
        while (::recv(server, sink, sizeof sink, MSG_DONTWAIT) > 0) {
        }
    }
    void Close() {
        if (server != -1) ::close(server);
        server = -1;
    }
};

int Waiting(const CYvNet* net) {
    int n = 0;
    if (net->m_nSocket == -1 || ::ioctl(net->m_nSocket, FIONREAD, &n) != 0) return 0;
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static stage::TestDriver* driver = fuzz_game::Start();
    static Target target;
    fuzz_game::ForgetRecords(driver);
    if (size == 0) return 0;
    const std::size_t cuts = data[0] % 16;
    if (size < 1 + cuts) return 0;
    const uint8_t* pieces = data + 1;
    const uint8_t* stream = data + 1 + cuts;
    std::size_t left = size - 1 - cuts;

    CYvNet* net = CYvNet::getInstance();
    net->recv_target = &target;
    Connection connection;
    for (std::size_t i = 0; i <= cuts && left > 0; ++i) {
        std::size_t n = i < cuts ? (pieces[i] & 0x7F ? pieces[i] & 0x7F : 128) : left;
        if (n > left) n = left;
        const bool pause = i == cuts || (pieces[i] & 0x80) != 0;
        if (net->m_nSocket == -1) {
            connection.Close();
            if (!connection.Open(net)) break;
        }
        connection.Write(stream, n);
        stream += n;
        left -= n;
        if (!pause) continue;
        // Every exchange takes at least a header's bytes, or ends the connection.
        while (net->m_nSocket != -1 && net->m_nState == NET_STATE_IDLE && Waiting(net) > 0) {
            net->CYkNetCore::Send(API_JQ_CS_PING);
            connection.Drain();
        }
    }
    net->Disconnect(true);
    connection.Close();
    net->recv_target = nullptr;
    // What the parsers made for the frames goes at the frame's end, as in the game.
    stage::AutoreleasePool::drain();
    fuzz_game::KeepRepositoryFresh();
    fuzz_game::KeepSettingsFresh();
    return 0;
}
