// The packet singleton: one request in flight, the queue pumped one request per frame, dispatch by reply id, and
// the keep-alive and session expiry on the engine clock. No scene exists, so error results reach the target.
#include "NetTestStage.h"

#include "CPacketTable.h"

using PacketSingleton = NetStage;

// The reply to the first request is handled inside Send, so the handler runs while that request
// still counts as in flight. Both follow-ups go to the queue, and each updatePing call then sends
// one of them.
TEST_F(PacketSingleton, FollowUpsFromTheReceiveHandlerLeaveOnePerPump) {
    server->expect(API_JQ_CS_NOTICE).reply(API_JQ_SC_NOTICE, 0, Bytes().s32(0));
    server->expect(API_JQ_CS_RECOMMEND_TEAM_NAME).reply(API_JQ_SC_RECOMMEND_TEAM_NAME, 0, Bytes().text("A", 64));
    server->expect(API_JQ_CS_INFO_SERVER_ADDRESS).reply(API_JQ_SC_INFO_SERVER_ADDRESS, 0, Bytes().text("", 64));
    ConnectNow();
    target.onReceive = [this](int id) {
        if (id == API_JQ_SC_NOTICE) {
            EXPECT_EQ(net->Send(API_JQ_CS_RECOMMEND_TEAM_NAME), 0) << "in flight: queued";
            EXPECT_EQ(net->Send(API_JQ_CS_INFO_SERVER_ADDRESS, true), 0);
        }
    };
    EXPECT_EQ(net->Send(API_JQ_CS_NOTICE), 1);
    ASSERT_EQ(net->cmd_queue.size(), 2u);
    // The second argument of Send stays with the queued entry as flag 1.
    EXPECT_EQ(net->cmd_queue[1].flag, 1);
    EXPECT_EQ(server->ids(), std::vector<uint16_t>{API_JQ_CS_NOTICE});

    EXPECT_EQ(net->updatePing(), 0);
    EXPECT_EQ(server->ids(), (std::vector<uint16_t>{API_JQ_CS_NOTICE, API_JQ_CS_RECOMMEND_TEAM_NAME}));
    EXPECT_EQ(net->updatePing(), 0);
    EXPECT_EQ(server->ids().size(), 3u);
    EXPECT_TRUE(net->cmd_queue.empty());
    // The list still holds the connect event because this test does not clear it after ConnectNow.
    EXPECT_EQ(target.events, (std::vector<std::string>{"connect", "recv:261", "recv:273", "recv:271"}));
    EXPECT_EQ(CYvNet::last_send_cmd, API_JQ_CS_INFO_SERVER_ADDRESS);
}

// While send_ready is false the pump sends nothing and rotates the queue: [NOTICE, TEAM_NAME]
// becomes [TEAM_NAME, NOTICE]. Once sending is allowed, the next pump sends the new head, which is
// why only that request is scripted.
TEST_F(PacketSingleton, HeldQueueCyclesUntilSendingIsAllowed) {
    ConnectNow();
    net->send_ready = false;
    net->Send(API_JQ_CS_NOTICE);
    net->Send(API_JQ_CS_RECOMMEND_TEAM_NAME);
    net->updatePing();
    ASSERT_EQ(net->cmd_queue.size(), 2u);
    EXPECT_EQ(net->cmd_queue[0].id, API_JQ_CS_RECOMMEND_TEAM_NAME) << "the head moved to the back";
    EXPECT_EQ(net->cmd_queue[1].id, API_JQ_CS_NOTICE);
    EXPECT_TRUE(server->ids().empty());

    server->expect(API_JQ_CS_RECOMMEND_TEAM_NAME).reply(API_JQ_SC_RECOMMEND_TEAM_NAME, 0);
    net->send_ready = true;
    net->updatePing();
    EXPECT_EQ(server->ids(), std::vector<uint16_t>{API_JQ_CS_RECOMMEND_TEAM_NAME});
    EXPECT_EQ(net->cmd_queue.size(), 1u);
}

// Without a connection Send queues the request and returns 0; updatePing returns 1 and leaves the
// entry where it is.
TEST_F(PacketSingleton, NothingLeavesWhileNotConnected) {
    EXPECT_EQ(net->Send(API_JQ_CS_NOTICE), 0);
    EXPECT_EQ(net->updatePing(), 1);
    EXPECT_EQ(net->cmd_queue.size(), 1u);
}

TEST_F(PacketSingleton, UnknownRepliesAreDroppedAndTheQueueGoesOn) {
    server->expect(API_JQ_CS_NOTICE).reply(999, 0);
    server->expect(API_JQ_CS_RECOMMEND_TEAM_NAME).reply(API_JQ_SC_RECOMMEND_TEAM_NAME, 0);
    server->expect(1234).body("").reply(1235, 0);
    ConnectNow();
    // Drops the connect event so that the checks below see only what the replies add.
    target.events.clear();
    net->Send(API_JQ_CS_NOTICE);
    EXPECT_TRUE(target.events.empty());
    EXPECT_TRUE(TraceContains("[ERROR]"));
    // The dropped reply must still end the exchange. If the state stayed busy, the next Send would
    // be queued instead of sent.
    EXPECT_EQ(net->m_nState, NET_STATE_IDLE);
    net->Send(API_JQ_CS_RECOMMEND_TEAM_NAME);
    EXPECT_EQ(target.events, std::vector<std::string>{"recv:273"});
    // A request without a builder goes out with an empty body.
    EXPECT_EQ(net->Send(1234), 1);
    EXPECT_EQ(server->stepsLeft(), 0u);
}

TEST_F(PacketSingleton, ResultCodesAndTheirFlags) {
    struct Case {
        const char* what;
        uint16_t request, reply;
        int8_t result;
        std::vector<std::string> events;
        uint8_t resetFlag;
    };
    const Case cases[] = {
        {"-44 on the player page is parsed", 520, API_JQ_SC_INFO_PLAYER, -44, {"recv:521"}, 1},
        {"-44 elsewhere is an error", API_JQ_CS_NOTICE, API_JQ_SC_NOTICE, -44, {"error:261:-44"}, 0},
        {"a screen's own code reaches the screen", API_JQ_CS_NOTICE, API_JQ_SC_NOTICE, -20, {"error:261:-20"}, 0},
    };
    for (const Case& c : cases) {
        server->expect(c.request).reply(c.reply, c.result);
        ConnectNow();
        target.events.clear();
        // The flags are set anew for each case, because the first one leaves player_reset_flag at
        // 1 and the later ones expect 0. Both mission flags start true, so a false afterwards
        // shows that the reply cleared them.
        net->player_reset_flag = 0;
        net->mission_flg = net->daily_mission_flg = true;
        net->Send(c.request);
        EXPECT_EQ(target.events, c.events) << c.what;
        EXPECT_EQ(net->player_reset_flag, c.resetFlag) << c.what;
        EXPECT_FALSE(net->mission_flg) << c.what << ": every reply clears it";
        EXPECT_EQ(net->daily_mission_flg, c.resetFlag == 1) << c.what << ": only errors clear both";
        // Closes the connection so that the next case can open its own.
        net->Disconnect(false);
    }
}

// ---- keep-alive and session expiry ----------------------------------------------------------------------------

class KeepAlive : public NetStage {
protected:
    void SetUp() override {
        NetStage::SetUp();
        // The ping gets a standing answer, so a test can let many of them go out without scripting
        // each one.
        server->standing(API_JQ_CS_PING, API_JQ_SC_PING, 0);
        ConnectNow();
    }
    int Pings() const {
        int n = 0;
        for (uint16_t id : server->ids()) n += id == API_JQ_CS_PING;
        return n;
    }
    // The login, then the next request of the start-up chain: the login reply's own time stamp is taken before
    // it sets the clock, so the keep-alive counts from the first reply after it.
    void StartSession() {
        Login(1700000000);
        EXPECT_EQ(net->last_recv_time, 0);
        server->expect(API_JQ_CS_NOTICE).reply(API_JQ_SC_NOTICE, 0);
        net->Send(API_JQ_CS_NOTICE);
        EXPECT_EQ(net->last_recv_time, 1700000000000);
    }
    // One frame of `seconds`, then the per-frame pump.
    int After(double seconds) {
        // The clock has to move before the pump, which judges the ping and the expiry by the new
        // time.
        d->step(seconds);
        return net->updatePing();
    }
};

// Both frames are longer than 30 s, yet without a login there is no reply time to count from.
TEST_F(KeepAlive, NoPingBeforeTheFirstLogin) {
    After(31);
    After(31);
    EXPECT_EQ(Pings(), 0);
}

// The limit is inclusive: nothing goes out at 29 s and the ping leaves at exactly 30 s. The second
// ping follows at 60 s, which is also what the server clock has gained by the end.
TEST_F(KeepAlive, PingThirtySecondsAfterTheLastReply) {
    StartSession();
    EXPECT_EQ(net->GetCurrentTimeServerTimeBase(), 1700000000000);
    After(29);
    EXPECT_EQ(Pings(), 0);
    After(1);
    EXPECT_EQ(Pings(), 1);
    ASSERT_TRUE(server->failures().empty());
    After(29);
    EXPECT_EQ(Pings(), 1) << "the ping's reply starts the next 30 s";
    After(1);
    EXPECT_EQ(Pings(), 2);
    EXPECT_EQ(net->GetCurrentTimeServerTimeBase(), 1700000060000);
}

TEST_F(KeepAlive, AnErrorReplyStopsThePingsUntilTheNextSuccess) {
    StartSession();
    server->expect(API_JQ_CS_NOTICE).reply(API_JQ_SC_NOTICE, -20);
    net->Send(API_JQ_CS_NOTICE);
    // Zero means there is no reply to count from, so even 60 s bring no ping. The next successful
    // reply stamps the time again, and a ping follows 30 s later.
    EXPECT_EQ(net->last_recv_time, 0);
    After(60);
    EXPECT_EQ(Pings(), 0);
    server->expect(API_JQ_CS_NOTICE).reply(API_JQ_SC_NOTICE, 0);
    net->Send(API_JQ_CS_NOTICE);
    After(30);
    EXPECT_EQ(Pings(), 1);
}

// Ping replies restart the 30 s count but leave the session deadline alone, which lies 1740 s
// after the last real reply. The frame at 1740 s still sends ping number 58 (1740 / 30); the one
// at 1770 s finds the deadline passed, reports the error and closes instead of pinging.
TEST_F(KeepAlive, SessionEndsAtThePingPointAfter29Minutes) {
    StartSession();
    int seconds = 0;
    while (seconds < 1740) {
        ASSERT_EQ(After(30), 0) << "at " << seconds + 30 << " s";
        seconds += 30;
    }
    EXPECT_EQ(Pings(), 58);
    target.events.clear();
    EXPECT_EQ(After(30), 1);
    EXPECT_EQ(target.events, std::vector<std::string>{"error:-1:-101"});
    EXPECT_EQ(net->m_nState, NET_STATE_CLOSED);
    EXPECT_EQ(net->last_recv_time, 0);
    EXPECT_EQ(net->session_deadline, 0);
    EXPECT_EQ(Pings(), 58);
}

TEST_F(KeepAlive, ARealReplyMovesTheDeadline) {
    StartSession();
    for (int s = 0; s < 1680; s += 30) After(30);
    server->expect(API_JQ_CS_NOTICE).reply(API_JQ_SC_NOTICE, 0);
    net->Send(API_JQ_CS_NOTICE);  // minute 28
    // The deadline is now 1680 + 1740 = 3420 s after the login. The loop below ends exactly there
    // with the session still open, and the frame at 3450 s ends it.
    EXPECT_EQ(net->session_deadline, 1700000000000 + (1680 + 1740) * 1000ll);
    for (int s = 0; s < 1740; s += 30) ASSERT_EQ(After(30), 0);
    EXPECT_EQ(net->m_nState, NET_STATE_IDLE);
    EXPECT_EQ(After(30), 1);
}

TEST_F(KeepAlive, ServerClockComesFromTheFirstLoginOnly) {
    Login(1700000000);
    After(10);
    Login(1800000000);  // a later login of the run keeps the first base
    // The first base plus the 10 s that passed; taking over the second login's time would give
    // 1800000000000.
    EXPECT_EQ(net->GetCurrentTimeServerTimeBase(), 1700000010000);
    EXPECT_EQ(net->ping_time, 30);
    EXPECT_EQ(net->matching_re_time, 5);
}
