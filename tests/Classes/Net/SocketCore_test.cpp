// The socket core against the scripted server: connect phases on the 2.75 s dispatcher, the connect failures,
// framing, and every way a reply can fail to arrive. No scene exists, so failures reach the target.
#include "NetTestStage.h"

#include "CYkNetBuffer.h"
#include "MC_net.h"
#include "stage/JavaBridge.h"
#include "stage/JniHelper.h"
#include "stage/Log.h"

using namespace std::chrono_literals;

using SocketCore = NetStage;

// Connect only schedules the dispatcher. The clock is stopped at 2.7 s, just short of the 2.75 s
// period, and the remaining 0.05 s brings the first dispatch, which opens the socket and reports
// the connection.
TEST_F(SocketCore, FirstAttemptWaitsForTheDispatcher) {
    net->Connect(NET_LINK_NONE);
    EXPECT_EQ(net->m_nState, NET_STATE_CLOSED);
    EXPECT_TRUE(net->IsDispatcherScheduled());
    EXPECT_FALSE(net->IsDispatcherPaused());
    d->seconds(2.7);
    EXPECT_EQ(net->m_nSocket, -1) << "no socket before the first dispatch";
    EXPECT_TRUE(target.events.empty());
    d->seconds(0.05);
    EXPECT_EQ(net->m_nState, NET_STATE_IDLE);
    EXPECT_NE(net->m_nSocket, -1);
    EXPECT_FALSE(net->IsDispatcherScheduled()) << "success unschedules the dispatcher";
    EXPECT_EQ(target.events, std::vector<std::string>{"connect"});
    EXPECT_EQ(net->m_nConnectResult, 0);
}

TEST_F(SocketCore, ConnectFromTheConnectCompletionSendsAtOnce) {
    server->expect(API_JQ_CS_NOTICE).reply(API_JQ_SC_NOTICE, 0, Bytes().s32(0));
    // Sends from inside the completion callback. This works only if the core is already idle when
    // it calls the target; otherwise the reply 261 would not follow "connect" within the same
    // ConnectNow.
    target.onConnect = [this] { net->Send(API_JQ_CS_NOTICE); };
    ConnectNow();
    EXPECT_EQ(target.events, (std::vector<std::string>{"connect", "recv:261"}));
    EXPECT_EQ(net->m_nState, NET_STATE_IDLE);
}

// Each case spoils the connection in a different way, yet all must end alike: one error event, no
// socket and no dispatcher left running. The event reads error:id:result, and the id is 0 because
// no request was under way.
TEST_F(SocketCore, ConnectFailuresEndClosedWithNoNetwork) {
    struct Case {
        const char* what;
        std::function<void(NetStage&)> arrange;
    };
    const Case cases[] = {
        {"refused",
         [](NetStage& s) {
             s.net->SetServerList(("127.0.0.1:" + std::to_string(ScriptedGameServer::UnusedPort())).c_str(), "", "",
                                  -1);
         }},
        {"no network",
         [](NetStage& s) {
             // Replaces the Java network query with one that answers -1, so the attempt fails
             // although nothing is wrong with the address.
             s.d->java().define(stage::JniHelper::kHelperClass, "isNetAvailable", "()I",
                                [](const std::vector<stage::JavaValue>&) { return stage::JavaValue(int32_t{-1}); });
         }},
        {"host text longer than 15 characters",
         [](NetStage& s) { s.net->SetServerList("127.000.000.0001:80", "", "", -1); }},
        {"host beginning with a byte of 0x80 or more is not resolved",
         [](NetStage& s) { s.net->SetServerList("\xC3\xA9xample:80", "", "", -1); }},
    };
    for (const Case& c : cases) {
        target.events.clear();
        c.arrange(*this);
        ConnectNow();
        EXPECT_EQ(target.events, std::vector<std::string>{"error:0:-99"}) << c.what;
        EXPECT_EQ(net->m_nState, NET_STATE_CLOSED) << c.what;
        EXPECT_EQ(net->m_nSocket, -1) << c.what;
        EXPECT_FALSE(net->IsDispatcherScheduled()) << c.what;
        // Drops the replaced Java method. If it stayed, the host text cases after it would fail
        // for lack of a network and still give the expected -99, proving nothing about the host.
        d->java().reset();
    }
    // The scripted server must not have seen any of these attempts, so no case failed only after
    // reaching it.
    EXPECT_EQ(server->connections(), 0);
}

TEST_F(SocketCore, HostTextsAndPorts) {
    // A 15-character dotted text fits the field; 16 characters are rejected, not copied over its end.
    net->SetServerList("127.000.000.001:1", "", "", -1);
    // The text is split into host and port inside Connect itself, so both fields can be read
    // before any time has passed. The -1 given as server port leaves the port of the text, here 1,
    // in force.
    net->Connect(NET_LINK_NONE);
    EXPECT_STREQ(net->m_szHost, "127.000.000.001");
    EXPECT_EQ(net->m_nPort, 1);
    net->SetServerList("1270.000.000.001:1", "", "", -1);
    net->Connect(NET_LINK_NONE);
    EXPECT_STREQ(net->m_szHost, "");
    net->Disconnect(false);
    EXPECT_EQ(net->m_nPort, 1) << "host and port survive Disconnect";

    // A host name is resolved; a set server port wins over the text's.
    net->SetServerList("localhost:1", "", "", server->port());
    server->expect(API_JQ_CS_NOTICE).reply(API_JQ_SC_NOTICE, 0);
    ConnectNow();
    EXPECT_STREQ(net->m_szHost, "127.0.0.1");
    ASSERT_EQ(net->m_nState, NET_STATE_IDLE);
    EXPECT_EQ(net->Send(API_JQ_CS_NOTICE), 1);
}

// The smallest exchange in both directions. The request is a bare header, whose length field
// counts itself and the id: 2 + 2 = 4. The reply body is the result byte alone, and the missing
// list has to read as empty.
TEST_F(SocketCore, EmptyBodyFrameAndResultOnlyReply) {
    server->expect(API_JQ_CS_NOTICE)
        .check([](const gameserver::Frame& f) {
            return f.length == 4 && f.body.empty() ? "" : "not the 4-byte frame 04 00 04 01";
        })
        .send(gameserver::MakeFrame(API_JQ_SC_NOTICE, std::string(1, '\0')));
    ConnectNow();
    EXPECT_EQ(net->Send(API_JQ_CS_NOTICE), 1);
    EXPECT_EQ(target.events.back(), "recv:261");
    EXPECT_TRUE(net->notice_list.empty());
}

// Runs one request against nine ways of answering it. The reply is 69 bytes: a 4-byte header, the
// result byte and a 64-byte name. Cutting at 10 therefore leaves 6 body bytes sent, and cutting at
// 3 leaves the header incomplete. A stalled body is resumed after a 400 ms pause but not after
// 1500 ms, while a header still incomplete after 600 ms ends the exchange.
TEST_F(SocketCore, RepliesThatFailToArrive) {
    const std::string reply = gameserver::MakeReply(API_JQ_SC_RECOMMEND_TEAM_NAME, 0, Bytes().text("FC Loopback", 64));
    struct Case {
        const char* what;
        std::function<void(ScriptedGameServer::Step&)> script;
        bool handled;  // the reply reached the target
    };
    // The last case announces 30000 bytes but sends only 64 after the header. The announced length
    // alone has to end the exchange, since such a frame would not fit the receive buffer.
    const Case cases[] = {
        {"plain", [&](ScriptedGameServer::Step& s) { s.send(reply); }, true},
        {"header, a pause shorter than the time-out, the body",
         [&](ScriptedGameServer::Step& s) { s.send(reply.substr(0, 4)).pause(100ms).send(reply.substr(4)); }, true},
        {"body stalls past one time-out and is resumed",
         [&](ScriptedGameServer::Step& s) { s.send(reply.substr(0, 10)).pause(400ms).send(reply.substr(10)); }, true},
        {"the peer closes instead of answering", [](ScriptedGameServer::Step& s) { s.close(); }, false},
        {"no answer at all: time-out before the header", [](ScriptedGameServer::Step& s) { s.pause(600ms); }, false},
        {"header incomplete at the time-out",
         [&](ScriptedGameServer::Step& s) { s.send(reply.substr(0, 3)).pause(600ms); }, false},
        {"cut in the middle of the body", [&](ScriptedGameServer::Step& s) { s.cut(reply, 20); }, false},
        {"body stalls past every resume",
         [&](ScriptedGameServer::Step& s) { s.send(reply.substr(0, 10)).pause(1500ms); }, false},
        {"a frame longer than the buffer",
         [](ScriptedGameServer::Step& s) { s.send(Bytes().u16(30000).u16(273).zeros(64).str()); }, false},
    };
    for (const Case& c : cases) {
        // A new server for each case keeps a script or connection left from the case before out of
        // this one. It listens on its own port, so the server list has to be set again before
        // connecting.
        server = std::make_unique<ScriptedGameServer>();
        net->SetServerList(server->address().c_str(), "", "", -1);
        c.script(server->expect(API_JQ_CS_RECOMMEND_TEAM_NAME));
        ConnectNow();
        ASSERT_EQ(net->m_nState, NET_STATE_IDLE) << c.what;
        // Removes the "connect" event, so the comparison below sees only what the exchange
        // produced.
        target.events.clear();
        // Without this, the name parsed in an earlier case would satisfy the check even if this
        // reply were never parsed.
        net->proposed_team_name.clear();
        const int sent = net->Send(API_JQ_CS_RECOMMEND_TEAM_NAME);
        if (c.handled) {
            EXPECT_EQ(sent, 1) << c.what;
            EXPECT_EQ(target.events, std::vector<std::string>{"recv:273"}) << c.what;
            EXPECT_EQ(net->proposed_team_name, "FC Loopback") << c.what;
            EXPECT_EQ(net->m_nState, NET_STATE_IDLE) << c.what;
        } else {
            // All failures look the same to the target: id 0 and -93, even where the header with
            // the reply id had already come in.
            EXPECT_EQ(target.events, std::vector<std::string>{"error:0:-93"}) << c.what;
            EXPECT_EQ(net->m_nState, NET_STATE_CLOSED) << c.what << ": never left waiting";
            EXPECT_EQ(net->m_nSocket, -1) << c.what;
        }
        // Closes the connections of the handled cases too, before the server is asked whether its
        // script was followed.
        net->Disconnect(false);
        EXPECT_TRUE(server->failures().empty()) << c.what;
    }
}

// The first frame claims a length of 2, less than the 4 bytes of its own header. The body then
// counts as empty and the result reads as 0. The second exchange shows that the stream is still in
// step: had the core taken too few or too many bytes, the next header would be misread.
TEST_F(SocketCore, AFrameShorterThanItsHeaderReadsZeros) {
    server->expect(API_JQ_CS_NOTICE).send(Bytes().u16(2).u16(API_JQ_SC_NOTICE).str());
    server->expect(API_JQ_CS_RECOMMEND_TEAM_NAME).reply(API_JQ_SC_RECOMMEND_TEAM_NAME, 0, Bytes().text("ok", 64));
    ConnectNow();
    EXPECT_EQ(net->Send(API_JQ_CS_NOTICE), 1);
    EXPECT_EQ(target.events.back(), "recv:261") << "result 0 and no notices";
    EXPECT_EQ(net->Send(API_JQ_CS_RECOMMEND_TEAM_NAME), 1);
    EXPECT_EQ(net->proposed_team_name, "ok");
}

TEST_F(SocketCore, WriteAfterAClosingErrorReplyFailsAsSendFailed) {
    // Result -6 closes the connection; the core still ends the exchange idle, so the next write meets the released
    // socket and fails with -91, which the policy answers with the reconnect overlay.
    server->expect(API_JQ_CS_NOTICE).reply(API_JQ_SC_NOTICE, -6);
    ConnectNow();
    net->Send(API_JQ_CS_NOTICE);
    EXPECT_EQ(target.events.back(), "error:261:-6");
    EXPECT_EQ(net->m_nState, NET_STATE_IDLE);
    EXPECT_EQ(net->m_nSocket, -1);
    EXPECT_EQ(net->Send(API_JQ_CS_NOTICE), 0);
    EXPECT_EQ(net->m_nLastResult, NETERR_SEND_FAILED);
    EXPECT_EQ(net->m_nState, NET_STATE_CLOSED);
    // Without a scene there is nothing to show the overlay on, so the pending popup step is the
    // visible trace of the policy's answer.
    EXPECT_TRUE(CYvNet::IsPopupStepPending(CYvNet::NET_POPUP_RECONNECT));
    EXPECT_EQ(target.events.back(), "error:261:-6") << "the target is not told of a write failure";
}

TEST_F(SocketCore, DisconnectWithoutASocketChangesNothingElse) {
    // A marker value: it would be overwritten if Disconnect recorded a result of its own when
    // there is no socket to close.
    net->m_nLastResult = -7;
    net->Disconnect(false);
    EXPECT_EQ(net->m_nState, NET_STATE_CLOSED);
    EXPECT_EQ(net->m_nLastResult, -7);
    EXPECT_EQ(net->m_nSocket, -1);
}

// Bad buffers and lengths are refused with the invalid-argument code even though the descriptor is
// 3, and a negative descriptor gets its own code when the other arguments are in order.
TEST(SocketShim, ArgumentChecks) {
    char buf[4];
    EXPECT_EQ(MC_netSocketWrite(3, nullptr, 4), MC_NET_ERR_INVALID);
    EXPECT_EQ(MC_netSocketWrite(3, buf, 0), MC_NET_ERR_INVALID);
    EXPECT_EQ(MC_netSocketRead(3, nullptr, 4, nullptr), MC_NET_ERR_INVALID);
    EXPECT_EQ(MC_netSocketRead(3, buf, -1, nullptr), MC_NET_ERR_INVALID);
    EXPECT_EQ(MC_netSocketClose(-1), MC_NET_ERR_BADFD);
    EXPECT_EQ(MC_netSocketConnect(-1, 0x0100007F, 0x5000, nullptr, nullptr), MC_NET_ERR_BADFD);
    // Starts at 99 so that the 0 below proves the count is written on the failing path too. A
    // caller that looks only at the count then sees no bytes arrived.
    int arrived = 99;
    EXPECT_EQ(MC_netSocketRead(-1, buf, 4, &arrived), MC_NET_ERR_BADFD);
    EXPECT_EQ(arrived, 0);
}
