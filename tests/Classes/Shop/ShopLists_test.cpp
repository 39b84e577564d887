// The shop's lists and the gift popup's friends as the game server sends them: scripted 1805, 1793 and 1537
// replies on the scripted game server, read by the real packet singleton, then built into the grids and the
// friend rows.

#include <memory>
#include <string>

#include "CGameData.h"
#include "CPopupSendGiftUI.h"
#include "CShop.h"
#include "GameWiring.h"
#include "CYkNetCore.h"
#include "CYkRecvTarget.h"
#include "CYvNet.h"
#include "MC_net.h"
#include "NetTypes.h"
#include "PacketsIds.h"
#include "CYvNet.h"
#include "ScriptedGameServer.h"
#include "ShopTestStage.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"
#include "ScreenReads.h"

namespace {

using gameserver::Bytes;

class Recorder final : public CYkRecvTarget {
public:
    void OnNetReceive(int replyId) override { received.push_back(replyId); }
    std::vector<int> received;
};

Bytes EventRecord(int8_t kind, int32_t seq, int32_t bought, int8_t tag) {
    return Bytes().s8(kind).s32(seq).s32(seq).s32(110).s8(0).s32(300).s32(0).s32(bought).s8(tag);
}

Bytes MainRecord(int8_t kind, int32_t seq, int8_t payKind, int32_t price) {
    return Bytes().s8(kind).s32(seq).s32(seq).s32(5).s8(payKind).s32(price).s32(0).s8(-1);
}

Bytes FriendRecord(int32_t seq, const char* name) {
    return Bytes().s32(5).s32(seq).text(name, 64).s16(3).s8(0).s8(1).s32(2).s32(1).s32(0).s8(4).s32(1);
}

class ShopListsTest : public ShopTestStage {
public:
    void SetUp() override {
        ShopTestStage::SetUp();
        GameWiring::InstallAll();
        MC_netSetTimeoutMs(250);
        server = std::make_unique<gameserver::ScriptedGameServer>();
        net = CYvNet::getInstance();
        net->SetServerList(server->address().c_str(), "chat.example", "http://files.example/", -1);
        // The shop's VIP child asks for its list (here an empty one) once the shop's lists are in.
        Bytes vipList;
        vipList.s16(0).s32(0);
        for (int g = 0; g < 15; ++g) vipList.s8(0);
        vipList.s16(0);
        server->standing(API_JQ_CS_INFO_VIP_SHOP_LIST, API_JQ_CS_INFO_VIP_SHOP_LIST + 1, 0, vipList.str());
        net->Connect(NET_LINK_NONE);
        d->seconds(CYkNetCore::kDispatchInterval);
        ASSERT_EQ(net->m_nState, NET_STATE_IDLE);
        net->recv_target = &recorder;
    }
    void TearDown() override {
        d.reset();
        ExpectScriptDone(*server);
        server.reset();
        MC_netSetTimeoutMs(kMC_netDefaultTimeoutMs);
        ShopTestStage::TearDown();
    }
    void Exchange(uint16_t request) {
        net->Send(request, false);
        d->seconds(0.2);
    }

    std::unique_ptr<gameserver::ScriptedGameServer> server;
    CYvNet* net = nullptr;
    Recorder recorder;
};

TEST_F(ShopListsTest, EventProductsFirstAndTheMainListsKindThreeOnTabZero) {
    const std::string eventList = Bytes()
                                      .u16(3)
                                      .raw(EventRecord(0, 180003, 2, 4))
                                      .raw(EventRecord(3, 160007, 0, -1))
                                      .raw(EventRecord(1, 160008, 0, 5));
    const std::string mainList = Bytes()
                                     .s32(0)
                                     .text("", 72)
                                     .u16(1)
                                     .s32(160007)
                                     .u16(2)
                                     .raw(MainRecord(3, 150003, 3, 1999))
                                     .raw(MainRecord(0, 150001, 1, 1000000));
    server->expect(1804).body("").reply(1805, 0, eventList);
    server->expect(1792).body("").reply(1793, 0, mainList);
    Exchange(1804);
    Exchange(1792);
    ASSERT_EQ(recorder.received, (std::vector<int>{1805, 1793}));

    // The shop asks for both lists again as it enters.
    server->expect(1804).body("").reply(1805, 0, eventList);
    server->expect(1792).body("").reply(1793, 0, mainList);
    CGameData::sharedGameData()->scene_arg = 0;  // the shop opens on tab 0
    CShop* shop = CShop::GetInstance();
    scene->addChild(shop, 1);
    shop->LoadLayout();
    d->seconds(0.3);  // the second list goes out from the next frame; the rebuild follows 0.1 s later
    const auto& tab0 = CYvNet::getInstance()->shop_item_list[0];
    ASSERT_EQ(tab0.size(), 3u);
    EXPECT_EQ(tab0[0].item_seq, 180003);  // the event product first
    EXPECT_EQ(tab0[1].item_seq, 150003);  // then the main ones in server order, kind 3 among them
    EXPECT_EQ(tab0[2].item_seq, 150001);
    ASSERT_EQ(shop->m_vCardList[0].size(), 3u);
    auto price = [&](int i) {
        return d->text(shop->m_vCardList[0][static_cast<std::size_t>(i)]->layer("MAIN_LAYER")->childByTag(100));
    };
    EXPECT_EQ(price(0), "300");
    EXPECT_EQ(price(1), "19.99");
    EXPECT_EQ(price(2), "1,000,000");
    // Tab 3 holds the event product of kind 3; the cash set spares its double mark.
    ASSERT_EQ(shop->m_vCardList[3].size(), 1u);
    EXPECT_FALSE(shop->m_vCardList[3][0]->findSprite("Double")->isVisible());
    ASSERT_EQ(shop->m_vCardList[1].size(), 1u);
    EXPECT_EQ(d->text(shop->m_vCardList[1][0]->layer("MAIN_LAYER")->childByTag(101)),
              "X96");                                     // tag 5: 110 * 100 / 115 = 95, 95 * 15 / 100 = 14
    EXPECT_EQ(shop->m_vShineList, shop->m_vCardList[0]);  // the shine walks the tab shown first
}

TEST_F(ShopListsTest, TheGiftPopupListsTheFriendsOfTheFriendListReply) {
    server->expect(1536).body("").reply(1537, 0,
                                        Bytes()
                                            .s16(3)
                                            .raw(FriendRecord(801, "Alpha FC"))
                                            .raw(FriendRecord(802, "Bravo United"))
                                            .raw(FriendRecord(803, "Charlie City"))
                                            .s32(50)
                                            .s32(10)
                                            .s32(2));
    Exchange(1536);
    ASSERT_EQ(recorder.received, (std::vector<int>{1537}));

    CPopupSendGiftUI* gift = CPopupSendGiftUI::GetInstance();
    gift->ShowPopup(opener, 150003, 199, 1, &ShopOpener::OnButton, true, 100, false);
    d->frames(1);
    ASSERT_EQ(gift->m_nFriendCount, 3);
    stage::LevelSprite* bravo = gift->m_pListContainer->childByTag(1)->childByTag<stage::LevelSprite>(0);
    TapNode(bravo);
    ASSERT_EQ(gift->m_nSelectIndex, 1);
    EXPECT_EQ(CYvNet::getInstance()->friend_list[static_cast<std::size_t>(gift->m_nSelectIndex)].friend_seq, 802);
    EXPECT_EQ(d->text(gift->m_pNameLabel), "Bravo United");
    EXPECT_EQ(gift->m_pCheck->position(), stage::Point(400, 96));
}

}  // namespace
