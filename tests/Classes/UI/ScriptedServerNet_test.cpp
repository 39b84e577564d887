// The player information popup's skill and captain requests and the top bar's team-work block request against
// the scripted game server on loopback, through the real packet singleton: the request bodies the popup's values
// produce, the replies the parsers apply before the widgets hear of them, and the error codes the packet layer
// routes back to them, on the product's wiring.

#include <string>
#include <vector>

#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CPopupNoticeUI.h"
#include "CTopUI.h"
#include "CConnectingRole.h"
#include "CYvNet.h"
#include "GameWiring.h"
#include "MC_net.h"
#include "NetTypes.h"
#include "CPacketTable.h"
#include "PacketsGrowth.h"
#include "PacketsManage.h"
#include "PacketsSquad.h"
#include "PacketsTraining.h"
#include "PlayerInfoTestStage.h"
#include "ScriptedGameServer.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"
#include "ScreenReads.h"

namespace {

using gameserver::Bytes;
using gameserver::ScriptedGameServer;
using P = CPopupPlayerInfo;
// Plays taps on the player popup and the top bar as full round trips. Each test first scripts the
// server with the request number it expects, often the exact body, and the reply number, result
// code and reply body to send back. It then taps the widget, lets Exchange run the clock, and
// compares the club data with what the widgets show. SetUp connects the client and lays out one
// card with known skills, items and GP, so the expected numbers can be worked out by hand.
// TearDown checks that the script was used up.
constexpr int kCard = 9;
// Set for the whole network layer in SetUp, which is why TearDown puts the default back.
constexpr int kTimeoutMs = 250;

class ScriptedServerTest : public PlayerInfoStage {
public:
    void SetUp() override {
        PlayerInfoStage::SetUp();
        // The product's wiring, except that the stage's scene still plays the club management screen.
        // The skill popup stays the stage's stand-in with its own buttons (the real one has its suite).
        GameWiring::InstallAll();
        // Has to come after InstallAll, so that the stage's own skill popup is the one left
        // installed.
        CSkillPopupRole::Install(&kit->skillPopup);
        MC_netSetTimeoutMs(kTimeoutMs);
        server = std::make_unique<ScriptedGameServer>();
        net = CYvNet::getInstance();
        net->SetServerList(server->address().c_str(), "chat.example", "http://files.example/", -1);
        net->Connect(NET_LINK_NONE);
        // One dispatch interval lets the connection step run; the idle state asserted next is what
        // the tests start from.
        d->seconds(CYkNetCore::kDispatchInterval);
        ASSERT_EQ(net->m_nState, NET_STATE_IDLE);

        CYvNet& manage = *net;
        // Rebuilt from empty so the prices are known: the entry for level 3 is 100 * 4 = 400 GP
        // and 4 cards, the figures the level-up notice quotes.
        manage.skill_up_data.clear();
        for (int level = 0; level < 10; ++level)
            manage.skill_up_data.push_back({static_cast<int8_t>(level), 100 * (level + 1), level + 1});
        net->player_id_count[5000 + kCard] = 1;

        tagPlayerInfo& card = Card(kCard);
        card.player_re_level = 11;
        card.player_first_skill = 101;
        card.player_first_skill_lv = 3;
        card.player_second_skill = 102;
        card.player_second_skill_lv = 4;
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        // The third number in each entry is the item count. Tests address the entries by position,
        // so the order matters: 0 is the level-up cards, 1 the restore item, 3 the team-work block
        // item.
        club->inventory[2] = {{1, 310000, 9}, {2, 305060, 1}, {3, 306060, 2}, {4, 307000, 2}};
        club->game_point = 10000;
        // The tests read the bar through CTopUI::m_Inst, so it has to be on the screen before any
        // of them runs.
        ASSERT_EQ(CTopUI::GetInstance()->InitTopUI(scene->screen(), 5), 1);
        MakeSkillButtons();
        kit->skillPopup.skillIsAbleButton = [](int) { return true; };
    }
    void TearDown() override {
        // The order matters: the stage driver goes first, the script is checked while the server
        // still exists, and the base stage is torn down last.
        d.reset();
        ExpectScriptDone(*server);
        server.reset();
        MC_netSetTimeoutMs(kMC_netDefaultTimeoutMs);
        PlayerInfoStage::TearDown();
    }
    // Lets the exchange finish: the reply arrives on the engine thread within the send, its step 0.1 s later.
    void Exchange() { d->seconds(0.2); }
    // Read from the card on each call, so request bodies and checks use the same number.
    uint32_t Serial() { return Card(kCard).player_seq; }

    std::unique_ptr<ScriptedGameServer> server;
    // Borrowed from CYvNet::getInstance(); the fixture does not own it.
    CYvNet* net = nullptr;
};

TEST_F(ScriptedServerTest, LevelUpBodyAndReply) {
    // The reply carries the new totals, not differences: 10000 - 400 = 9600 GP, 9 - 4 = 5 cards,
    // and level 3 + 1 = 4.
    server->expect(1066).body(Bytes().u8(1).s32(Serial())).reply(1067, 0, Bytes().s32(9600).s32(5).s32(4));
    CPopupPlayerInfo* popup = OpenSquad(kCard, true);
    ASSERT_TRUE(d->tap("LevelupBtn1"));
    // The first tap just asks. The request goes out after OK is tapped on this notice.
    EXPECT_EQ(NoticeText(), "Raise the skill for 400 GP and 4 cards?");
    ASSERT_TRUE(d->tap(stage::TouchTarget::named("OK", CPopupNoticeUI::m_Inst)));
    Exchange();
    EXPECT_EQ(Card(kCard).player_first_skill_lv, 4);
    EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->inventory[2][0].item_count, 5);
    EXPECT_EQ(popup->GetLabel(P::LABEL_SKILL_LEVEL_1)->string(), " Lv.4");
    EXPECT_EQ(CTopUI::m_Inst->m_pGP->string(), "9,600");
    EXPECT_EQ(NoticeText(), "The skill level went up.");
}

TEST_F(ScriptedServerTest, LevelUpErrorCodesComeBackAsTheirNotices) {
    const struct {
        int code;
        // -77 and -20 have notices of their own; -42 stands for a code without one and gets the
        // general failure text.
        const char* notice;
    } cases[] = {{-77, "Not enough level-up cards."}, {-20, "Not enough GP."}, {-42, "The request failed."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        server->expect(1066).reply(1067, static_cast<int8_t>(c.code));
        CPopupPlayerInfo* popup = OpenSquad(kCard, true);
        ASSERT_TRUE(d->tap("LevelupBtn2"));
        ASSERT_TRUE(d->tap(stage::TouchTarget::named("OK", CPopupNoticeUI::m_Inst)));
        Exchange();
        EXPECT_EQ(NoticeText(), c.notice);
        // A refused request must also drop the item set aside for it and leave the skill level at
        // 4.
        EXPECT_EQ(popup->m_pUseItem, nullptr);
        EXPECT_EQ(Card(kCard).player_second_skill_lv, 4);
        // The notice and the popup are both closed, so the next code starts from a freshly opened
        // popup.
        ASSERT_TRUE(d->tap(stage::TouchTarget::named("OK", CPopupNoticeUI::m_Inst)));
        popup->DisablePopup();
    }
}

TEST_F(ScriptedServerTest, SetCaptainBodyAndReply) {
    // The reply has no body, so the new captain's number has to come from the client's side once
    // result 0 arrives.
    server->expect(1064).body(Bytes().s32(Serial())).reply(1065, 0);
    CPopupPlayerInfo* popup = OpenSquad(kCard, true);
    ASSERT_TRUE(d->tap("Category2"));
    ASSERT_TRUE(d->tap("iv_btn"));
    Exchange();
    EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->my_team.captain_player_seq, Serial());
    EXPECT_TRUE(popup->m_pCaptain->isVisible());
    EXPECT_EQ(popup->m_pCaptainBtn->frame(), 2);
    // The connecting layer must be gone after the reply; the error test below checks the same for
    // a refusal.
    EXPECT_FALSE(CConnectingRole::ConnectLayerShowing());
}

TEST_F(ScriptedServerTest, SetCaptainErrorShowsTheFailureNotice) {
    // The captain mark must stay hidden here, which shows that the popup waits for the result
    // before marking the card.
    server->expect(1064).reply(1065, -30);
    CPopupPlayerInfo* popup = OpenSquad(kCard, true);
    ASSERT_TRUE(d->tap("Category2"));
    ASSERT_TRUE(d->tap("iv_btn"));
    Exchange();
    EXPECT_EQ(NoticeText(), "The request failed.");
    EXPECT_FALSE(popup->m_pCaptain->isVisible());
    EXPECT_FALSE(CConnectingRole::ConnectLayerShowing());
}

TEST_F(ScriptedServerTest, SkillChangeBodiesAndErrorCodes) {
    const struct {
        const char* pay;
        int useKind;
        int code;
        const char* notice;
    } cases[] = {
        {"Skill0", 0, -20, "Not enough GP."},
        {"Skill1", 1, -4, "No skill-change item."},
        {"Skill2", 2, -21, "Not enough diamonds."},
        {"Skill2", 2, -9, "The request failed."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pay);
        // The second slot: skill_kind 1 (the slot flag 0, xor 1).
        server->expect(1842).body(Bytes().s32(Serial()).s8(1).s8(c.useKind)).reply(1843, static_cast<int8_t>(c.code));
        OpenSquad(kCard, true);
        ASSERT_TRUE(d->tap("UseSkillItem1"));
        ASSERT_TRUE(d->tap(c.pay));
        Exchange();
        EXPECT_EQ(NoticeText(), c.notice);
        // The card keeps its old skill, 102, when the server refuses.
        EXPECT_EQ(Card(kCard).player_second_skill, 102);
        ASSERT_TRUE(d->tap(stage::TouchTarget::named("OK", CPopupNoticeUI::m_Inst)));
        Popup()->DisablePopup();
    }
}

TEST_F(ScriptedServerTest, SkillRestoreBodyAndReply) {
    // With the first skill at -1 the same kind of button leads to the restore request 1840 instead
    // of the change request 1842.
    Card(kCard).player_first_skill = -1;
    // The first slot: skill_kind 0; the reply carries both skills.
    server->expect(1840).body(Bytes().s32(Serial()).s8(0)).reply(1841, 0, Bytes().s32(190).s32(102));
    CPopupPlayerInfo* popup = OpenSquad(kCard, true);
    ASSERT_TRUE(d->tap("UseSkillItem0"));
    ASSERT_TRUE(d->tap("Skill0"));
    Exchange();
    EXPECT_EQ(Card(kCard).player_first_skill, 190);
    // The reply holds just the two skills, so the client itself takes the item off: 1 becomes 0.
    EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->inventory[2][1].item_count, 0);  // the restore item used
    EXPECT_EQ(popup->GetLabel(P::LABEL_SKILL_TITLE_1)->string(), "Golden Boot");
    EXPECT_EQ(NoticeText(), "");
}

TEST_F(ScriptedServerTest, AStrengthenToTenWithNoCaptainSkillLeavesTheCaptainTabLocked) {
    // The server answers captain skill 0 for a card that has none.
    Card(kCard).player_re_level = 9;
    Card(kCard).player_captain_skill = -1;
    // No popup starts this request, so the test names the card to strengthen itself before sending
    // 1040.
    net->strengthen_player_seq = static_cast<int32_t>(Serial());
    const Bytes reply = Bytes().u8(1).s32(40).u16(10).s32(101).s32(102).u8(0).s32(9000).s32(30).u8(0).u8(0).s32(0);
    server->expect(1040).reply(1041, 0, reply);
    net->Send(1040);
    Exchange();
    // An assertion, because the tab checks below mean nothing unless the reply has raised the card
    // from 9 to 10.
    ASSERT_EQ(Card(kCard).player_re_level, 10);
    // The 0 from the server must not be stored as a skill number: -1 is what marks "no skill"
    // here, and the popup then shows the tab as locked.
    EXPECT_EQ(Card(kCard).player_captain_skill, -1);
    EXPECT_EQ(net->new_skill_id, -1);

    CPopupPlayerInfo* popup = OpenSquad(kCard, true);
    ASSERT_TRUE(d->tap("Category2"));
    EXPECT_EQ(popup->GetLabel(P::LABEL_EMPTY_1)->string(), "Locked");
    EXPECT_TRUE(popup->GetLabel(P::LABEL_EMPTY_1)->isVisible());
    EXPECT_EQ(popup->GetLHSprite("pi_skillicon0")->frame(), 29);
    EXPECT_TRUE(popup->GetLabel(P::LABEL_UNLOCK_10)->isVisible());
    EXPECT_EQ(popup->GetLabel(P::LABEL_UNLOCK_10)->string(), "Opens at +10");
    EXPECT_FALSE(popup->GetLabel(P::LABEL_UNLOCK_6)->isVisible());
    EXPECT_FALSE(popup->GetLHSprite("LevelupBtn1")->isVisible());
    // Hidden and closed to touches are separate states, so both are checked.
    EXPECT_TRUE(popup->GetLHSprite("LevelupBtn1")->isTouchDisabled());
    EXPECT_FALSE(popup->GetLabel(P::LABEL_SKILL_TITLE_1)->isVisible());
}

TEST_F(ScriptedServerTest, TeamWorkBlockRequestAndReply) {
    // The request has an empty body and the reply brings no count, so the drop from 2 items to 1
    // is the client's own doing.
    server->expect(1844).body("").reply(1845, 0);
    CTopUI* bar = CTopUI::m_Inst;
    ASSERT_TRUE(d->tap("common_up_shadow"));
    ASSERT_TRUE(d->tap(stage::TouchTarget::named("OK", CPopupNoticeUI::m_Inst)));
    Exchange();
    EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->inventory[2][3].item_count, 1);
    EXPECT_TRUE(bar->GetLHSprite("teamwork_lock")->isVisible());
    EXPECT_GT(CPacketsTraining::GetBlockTimeTeamwork(), 0);
    // An error reply forgets the pending item and changes nothing else.
    server->expect(1844).reply(1845, -30);
    // Called directly, without the notice. The count is still 1 after the refusal, so an item is
    // used up on success and not when the request is sent.
    EXPECT_EQ(bar->UseBlockItem(), 0);
    Exchange();
    EXPECT_EQ(bar->m_nBlockItemIdx, CTopUI::kNoEntry);
    EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->inventory[2][3].item_count, 1);
}

}  // namespace
