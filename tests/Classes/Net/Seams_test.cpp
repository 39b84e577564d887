// What the scene base, the platform layer and the data model reach through their seams, and the hand-over of
// delivered purchases when a scene is entered.
#include "NetTestStage.h"

#include "CClubInfoManager.h"
#include "CModelSeams.h"
#include "CUISeams.h"
#include "JQScene.h"
#include "PlatformSeams.h"
#include "stage/Clock.h"

using Seams = NetStage;

// Follows the seams from a closed socket to a logged-in session. The notice goes out twice, once
// directly and once from the queue, so its reply is set up as a standing one.
TEST_F(Seams, TheyReachThePacketSingleton) {
    EXPECT_EQ(PlatformSeams::NetState(), NET_STATE_CLOSED);
    EXPECT_EQ(CModelSeams::ServerTimeMs(), 0);
    server->standing(API_JQ_CS_NOTICE, API_JQ_SC_NOTICE, 0);
    ConnectNow();
    EXPECT_EQ(PlatformSeams::NetState(), NET_STATE_IDLE);
    EXPECT_EQ(CUISeams::HeldRequestId(), -1);
    Login(1700000000);
    EXPECT_EQ(CModelSeams::ServerTimeMs(), net->GetCurrentTimeServerTimeBase());
    // Login takes seconds and the seam reports milliseconds: 1700000000 becomes 1700000000000.
    EXPECT_EQ(CModelSeams::ServerTimeMs(), 1700000000000);

    CUISeams::Send(API_JQ_CS_NOTICE, false);
    EXPECT_EQ(server->ids().back(), API_JQ_CS_NOTICE);
    // With send_ready off, Send puts the command in cmd_queue instead of writing it. UpdatePing
    // empties the queue once the flag is on again.
    net->send_ready = false;
    CUISeams::Send(API_JQ_CS_NOTICE, true);
    EXPECT_EQ(net->cmd_queue.size(), 1u);
    net->send_ready = true;
    CUISeams::UpdatePing();
    EXPECT_TRUE(net->cmd_queue.empty());

    CUISeams::SetPayRetryTime(1234);
    EXPECT_EQ(net->pay_retry_time, 1234);
    EXPECT_EQ(CUISeams::PayRetryTime(), 1234);
}

TEST_F(Seams, DeliveredPurchasesAreHandedToTheTargetOnSceneEntry) {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    // One pending purchase is enough: entering the home scene reports 1803 to the target and
    // stamps pay_retry_time with the current second.
    club->buy_seq_list = {77};
    EnterScene(JQSCENE_HOME);
    EXPECT_EQ(target.events, std::vector<std::string>{"recv:1803"});
    EXPECT_EQ(net->pay_retry_time, static_cast<int32_t>(stage::Clock::nowSeconds()));
    target.events.clear();
    EnterScene(JQSCENE_TITLE);  // a scene that takes no purchase results
    EXPECT_TRUE(target.events.empty());
    // Emptied by hand, so that the home scene, which does take results, stays silent only for want
    // of a pending purchase.
    club->buy_seq_list.clear();
    EnterScene(JQSCENE_HOME);
    EXPECT_TRUE(target.events.empty()) << "nothing pending";
}
