// The card actions of the player information popup inside club management: the level-up with its client-side
// checks, skill restore and change through the skill popup, set captain, the condition item and strengthening,
// and what every reply and error code of the four requests does.

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CManagementScreenRole.h"
#include "CPopupNoticeUI.h"
#include "CTopUI.h"
#include "CYvNet.h"
#include "PlayerInfoTestStage.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"

namespace {

using P = CPopupPlayerInfo;
// Squad index of the card under test. The fixture refers to the same card by player id as 5000 + 9
// = 5009, and its name label reads "Player 1009".
constexpr int kCard = 9;

// Fixture for the popup's four requests. SetUp fills the cost tables, the card and the inventory,
// and replaces the callbacks of the management screen, the board and the skill popup with lambdas
// that append to one shared event list. A test taps buttons, moves the clock with d->seconds, and
// then compares the sent packet ids, the recorded events and the fields left in the packet
// singleton. Replies are played by hand: the test writes the model first and then calls
// OnNetReceive, because the popup refills from the model.
class PlayerInfoActionsTest : public PlayerInfoStage {
public:
    void SetUp() override {
        PlayerInfoStage::SetUp();
        CYvNet& net = *CYvNet::getInstance();
        // The row for level n costs 100 * (n + 1) GP and n + 1 cards. The first skill at level 3
        // therefore costs 400 GP and 4 cards, the second at level 4 costs 500 GP and 5 cards.
        for (int level = 0; level < 10; ++level)
            net.skill_up_data.push_back({static_cast<int8_t>(level), 100 * (level + 1), level + 1});
        // Captain skills have a dearer table of their own: level 2 costs 1000 * 3 = 3000 GP and 2
        // * 3 = 6 cards. The different amounts show which table a confirmation text was built
        // from.
        for (int level = 0; level < 5; ++level)
            net.captain_skill_up_data.push_back({static_cast<int8_t>(level), 1000 * (level + 1), 2 * (level + 1)});
        // A count of 2 keeps the strengthen button usable; with 1 it is disabled and Button2 could
        // not be tapped.
        net.player_id_count[5000 + kCard] = 2;
        // The callbacks share one list, so a test can check the order of the calls as well as
        // their presence.
        hub->onGoNextScene = [this](int kind) { events.push_back("go:" + std::to_string(kind)); };
        kit->navigation.teamManagerReloadData = [this] { events.push_back("board"); };
        // The management screen as the popup sees it: its own-players page reloads, its items page refreshes.
        hub->onReloadOwnPlayers = [this] { events.push_back("players"); };
        hub->onRefreshItem = [this] { events.push_back("items"); };
        kit->skillPopup.skillStartChange = [this](int s) { events.push_back("change:" + std::to_string(s)); };
        kit->skillPopup.skillStartSkillRepair = [this] { events.push_back("repair"); };
        // Reads the array at the time of the call, so a test can refuse a single pay button after
        // SetUp by clearing its entry.
        kit->skillPopup.skillIsAbleButton = [this](int b) { return able[b]; };

        tagPlayerInfo& card = Card(kCard);
        // Level 11 opens everything at once: the skill slots need 6 and 9, and the captain slot
        // needs a level above 10.
        card.player_re_level = 11;
        card.player_first_skill = 101;
        card.player_first_skill_lv = 3;
        card.player_second_skill = 102;
        card.player_second_skill_lv = 4;
        card.player_captain_skill = 240;
        card.player_captain_skill_lv = 2;
        // Each entry is record number, item id, count. Tests address them by position: Item(0) is
        // the level-up card 310000, Item(3) a record with nothing left in it, and Item(4) the
        // condition item 302000.
        Items({{1, 310000, 5}, {2, 305060, 1}, {3, 306060, 2}, {4, 305090, 0}, {5, 302000, 3}, {6, 306090, 1}});
        CClubInfoManager::sharedClubInfoManager()->game_point = 10000;
        // The top bar has to exist before a reply arrives, since the tests read the new GP and
        // diamonds from its labels.
        ASSERT_EQ(CTopUI::GetInstance()->InitTopUI(scene->screen(), 5), 1);
    }
    static void Items(std::vector<tagInvenItem> items) {
        // Replaces the whole list, so a pointer obtained from Item before this call must not be
        // used afterwards.
        CClubInfoManager::sharedClubInfoManager()->inventory[2] = std::move(items);
    }
    // Takes the position in the list, not the record number, and does no range check. The popup is
    // expected to hold this very address, so tests compare pointers instead of copies.
    static tagInvenItem* Item(int index) { return &CClubInfoManager::sharedClubInfoManager()->inventory[2][index]; }
    CPopupPlayerInfo* Open() { return OpenSquad(kCard, true); }
    // Limits the search to the notice, because the player popup has a "Close" button of its own.
    stage::TouchTarget NoticeButton(const char* name) {
        return stage::TouchTarget::named(name, CPopupNoticeUI::m_Inst);
    }
    // What the popup handed the packet singleton for its last request.
    struct HandedOver {
        uint32_t target_player_seq;
        tagPlayerInfo* skill_target;
        uint8_t level_up_kind;
        uint8_t skill_slot_flag;  // 1 first skill, 0 second
        int8_t use_kind;
        tagInvenItem* used_item;
    };
    // Collects the request fields from the packet singleton and checks on the way that the paired
    // ones agree: the player number matches the player pointer, or is 0 without one, and the item
    // number matches the item pointer, or is -1. The checks are EXPECT because ASSERT cannot be
    // used in a function that returns a value.
    static HandedOver Request() {
        const CYvNet& net = *CYvNet::getInstance();
        EXPECT_EQ(net.skill_player_seq, net.level_up_player ? net.level_up_player->player_seq : 0u);
        EXPECT_EQ(net.use_inven_db_seq, net.level_up_card_item ? net.level_up_card_item->db_seq : -1);
        return {static_cast<uint32_t>(net.player_seq),
                net.level_up_player,
                net.level_up_kind,
                static_cast<uint8_t>(net.is_first_skill ? 1 : 0),
                net.use_item_kind,
                net.level_up_card_item};
    }

    // GoogleTest builds a new fixture object for each test, so a refusal set in one test does not
    // reach the next.
    bool able[3] = {true, true, true};
    std::vector<std::string> events;
};

// Pins both limits of the client-side check. GP may equal the cost, so 400 for 400 passes and 399
// fails, while the cards must exceed it, so 5 for 4 passes and 4 for 4 fails. Each case goes
// through the confirmation first, because the check comes after its OK button.
TEST_F(PlayerInfoActionsTest, LevelUpChecksGpAndCardsBeforeSending) {
    struct Case {
        const char* what;
        const char* button;
        int tab;
        int gp;
        int cards;  // held level-up cards, -1 none in the inventory
        const char* confirm;
        bool sent;
        // 0 is the captain skill, 1 the first skill and 2 the second. LevelupBtn1 stands for 1 or
        // 0 depending on the tab.
        int kind;
        const char* refusal;
    };
    const Case cases[] = {
        {"first skill, enough", "LevelupBtn1", 0, 400, 5, "Raise the skill for 400 GP and 4 cards?", true, 1, ""},
        {"GP one short", "LevelupBtn1", 0, 399, 5, "Raise the skill for 400 GP and 4 cards?", false, 1,
         "Not enough GP."},
        {"cards equal to the cost", "LevelupBtn1", 0, 400, 4, "Raise the skill for 400 GP and 4 cards?", false, 1,
         "Not enough level-up cards."},
        {"no card item", "LevelupBtn1", 0, 9999, -1, "Raise the skill for 400 GP and 4 cards?", false, 1,
         "Not enough level-up cards."},
        {"second skill", "LevelupBtn2", 0, 500, 6, "Raise the skill for 500 GP and 5 cards?", true, 2, ""},
        {"captain tab", "LevelupBtn1", 1, 3000, 7, "Raise the skill for 3000 GP and 6 cards?", true, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearSent();
        CClubInfoManager::sharedClubInfoManager()->game_point = c.gp;
        // Both lists hold another item, and in the second one it comes first. The level-up card
        // then sits at position 1, so the popup has to find it by id and cannot just take the
        // first record.
        if (c.cards < 0)
            Items({{2, 305060, 1}});
        else
            Items({{9, 305060, 1}, {1, 310000, c.cards}});
        CPopupPlayerInfo* popup = Open();
        popup->SetCategory(c.tab);
        const int clicks = Clicks();
        ASSERT_TRUE(d->tap(c.button));
        EXPECT_EQ(Clicks(), clicks + 1);
        // The text is the same for the cases that fail later, which shows that the tap itself
        // checks nothing.
        EXPECT_EQ(NoticeText(), c.confirm);
        EXPECT_EQ(popup->m_nLvUpKind, c.kind);

        ASSERT_TRUE(d->tap(NoticeButton("OK")));
        EXPECT_EQ(Clicks(), clicks + 2);
        // The confirmation is gone at once, and a refusal follows a moment later as a separate
        // notice. That is why the refused branch below moves the clock before it reads the text.
        EXPECT_EQ(NoticeText(), "");
        if (c.sent) {
            // Requests have even ids and their replies the next number: 1066 is answered by 1067.
            ASSERT_EQ(Sent(), std::vector<unsigned short>{1066});
            EXPECT_EQ(Request().level_up_kind, c.kind);
            EXPECT_EQ(Request().skill_target, &Card(kCard));
            EXPECT_EQ(Request().used_item, Item(1));
            EXPECT_EQ(popup->m_pUseItem, Item(1));
            // The cast turns the popup into the base pointer that the singleton stores, so both
            // sides compare the same address.
            EXPECT_EQ(CYvNet::getInstance()->recv_target, static_cast<CYkRecvTarget*>(popup));
        } else {
            EXPECT_TRUE(Sent().empty());
            d->seconds(0.15);
            EXPECT_EQ(NoticeText(), c.refusal);
            EXPECT_EQ(popup->m_pUseItem, nullptr);
            ASSERT_TRUE(d->tap(NoticeButton("OK")));
            EXPECT_EQ(NoticeText(), "");
            EXPECT_EQ(popup->parent(), hub);  // the popup stays open
        }
        // Closes the popup so that the next case opens it afresh with its own GP and inventory.
        popup->DisablePopup();
    }
}

TEST_F(PlayerInfoActionsTest, ClosingTheConfirmationSendsNothing) {
    Open();
    ASSERT_TRUE(d->tap("LevelupBtn1"));
    const int clicks = Clicks();
    ASSERT_TRUE(d->tap(NoticeButton("Close")));
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_EQ(NoticeText(), "");
    // Waits longer than the 0.15 s in which a refusal shows up elsewhere; otherwise a late notice
    // or request would go unnoticed.
    d->seconds(0.2);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(NoticeText(), "");
}

// Follows the reply through its three moments. The connecting sign goes at once, the popup and the
// top bar refill within 0.15 s, and the screens behind reload within another 0.15 s.
TEST_F(PlayerInfoActionsTest, ALevelUpReplyRefillsTheSameTabAndTheTopBar) {
    // With the items page attached the reload list ends in "items". The captain test leaves this
    // unset and gets just the board and the players.
    hub->itemsAttached = true;
    CPopupPlayerInfo* popup = Open();
    popup->SetCategory(0);
    ASSERT_TRUE(d->tap("LevelupBtn1"));
    ASSERT_TRUE(d->tap(NoticeButton("OK")));
    ASSERT_EQ(Sent().size(), 1u);

    // What the reply parser has written before the popup hears of it.
    Card(kCard).player_first_skill_lv = 4;
    // 10000 GP less the cost of 400; the next line likewise leaves 5 - 4 = 1 card.
    CClubInfoManager::sharedClubInfoManager()->game_point = 9600;
    Item(0)->item_count = 1;
    // Set by hand so that the check after the reply proves that the reply took the sign away.
    kit->connecting.showing = true;
    popup->OnNetReceive(1067);
    EXPECT_FALSE(kit->connecting.showing);
    EXPECT_EQ(popup->GetLabel(P::LABEL_SKILL_LEVEL_1)->string(), " Lv.3");  // 0.1 s later
    d->seconds(0.15);
    EXPECT_EQ(popup->GetLabel(P::LABEL_SKILL_LEVEL_1)->string(), " Lv.4");
    // Level 4 is now the base, so the costs come from its row: 100 * 5 = 500 GP and 5 cards.
    EXPECT_EQ(popup->m_nLvUpGP[P::LVUP_FIRST], 500);  // the next level's costs
    EXPECT_EQ(popup->m_nLvUpCard[P::LVUP_FIRST], 5);
    EXPECT_EQ(popup->SelectedTab(), 0);
    EXPECT_EQ(popup->m_pUseItem, nullptr);
    EXPECT_EQ(skillCloses, 1);
    EXPECT_EQ(CTopUI::m_Inst->m_pGP->string(), "9,600");
    EXPECT_EQ(NoticeText(), "The skill level went up.");
    // The pages behind the popup are still untouched here, although the popup itself already shows
    // the new level.
    EXPECT_TRUE(events.empty());
    d->seconds(0.15);
    EXPECT_EQ(events, (std::vector<std::string>{"board", "players", "items"}));
    EXPECT_NE(Screenshot("player_info_level_up_done"), "");
}

// The same code means different things per reply: -20 is a lack of GP for 1067 and 1843 but a
// general failure for 1065, and -4 names the missing item just for 1843. Reply 1551 belongs to
// none of the four requests, so it brings no notice and leaves the chosen item alone.
TEST_F(PlayerInfoActionsTest, ErrorCodesOfTheFourRequests) {
    struct Case {
        int replyId, code;
        const char* notice;  // "" none
    };
    const Case cases[] = {
        {1067, -77, "Not enough level-up cards."}, {1067, -20, "Not enough GP."},
        {1067, -5, "The request failed."},         {1065, -20, "The request failed."},
        {1841, -4, "The request failed."},         {1843, -20, "Not enough GP."},
        {1843, -21, "Not enough diamonds."},       {1843, -4, "No skill-change item."},
        {1843, -30, "The request failed."},        {1551, -20, ""},
    };
    CPopupPlayerInfo* popup = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.replyId << " " << c.code);
        // Closes add up over the loop, so each case compares with the count before it.
        const int closes = skillCloses;
        popup->m_pUseItem = Item(2);
        // Changes the name in the model without telling the popup. If an error refilled the popup,
        // the label would no longer read "Player 1009".
        std::snprintf(Card(kCard).Tran_CN, sizeof(Card(kCard).Tran_CN), "%s", "Renamed meanwhile");
        kit->connecting.showing = true;
        popup->OnNetError(c.replyId, c.code);
        EXPECT_FALSE(kit->connecting.showing);
        d->seconds(0.15);
        EXPECT_EQ(NoticeText(), c.notice);
        if (*c.notice) {
            EXPECT_EQ(popup->m_pUseItem, nullptr);
            EXPECT_EQ(skillCloses, closes + 1);
            // Dismisses the notice, or its text would still be there when the last case expects
            // none.
            ASSERT_TRUE(d->tap(NoticeButton("OK")));
        } else {
            EXPECT_EQ(popup->m_pUseItem, Item(2));
        }
        // Errors never refill the popup.
        EXPECT_EQ(popup->GetLabel(P::LABEL_NAME)->string(), "Player 1009");
    }
    EXPECT_TRUE(Sent().empty());
}

// Runs the first slot through a restore (1840, 1841) and the second through a change (1842, 1843).
// Which of the two is offered depends on whether the slot holds a skill, and the number of the
// tapped Skill button travels as the use kind.
TEST_F(PlayerInfoActionsTest, RestoreAndChangeGoThroughTheSkillPopup) {
    MakeSkillButtons();
    tagPlayerInfo& card = Card(kCard);
    card.player_first_skill = -1;  // lost: the first slot offers the restore
    CPopupPlayerInfo* popup = Open();
    stage::LevelSprite* firstUse = popup->GetLHSprite("UseSkillItem0");
    ASSERT_TRUE(firstUse->isVisible());
    // Frame 0 of this button stands for the restore; a slot that holds a skill shows frame 2 for
    // the change.
    ASSERT_EQ(firstUse->frame(), 0);

    ASSERT_TRUE(d->tap("UseSkillItem0"));
    EXPECT_EQ(firstUse->frame(), 0);
    EXPECT_EQ(lastSkillPopup, "repair");
    EXPECT_EQ(popup->m_pUseItem, Item(1));  // 305060 for the first slot
    const int clicks = Clicks();
    ASSERT_TRUE(d->tap("Skill0"));
    EXPECT_EQ(Clicks(), clicks + 1);
    ASSERT_EQ(Sent(), std::vector<unsigned short>{1840});
    EXPECT_EQ(Request().skill_slot_flag, 1);
    EXPECT_EQ(Request().use_kind, 0);
    EXPECT_EQ(Request().used_item, Item(1));
    EXPECT_EQ(Request().skill_target, &card);

    // The restore reply: the skill popup animates, the popup refills on the skill tab.
    card.player_first_skill = 102;
    popup->OnNetReceive(1841);
    d->seconds(0.15);
    // The restore reply starts the repair animation and, unlike a level-up, reloads neither the
    // board nor the players page.
    EXPECT_EQ(events, std::vector<std::string>{"repair"});
    EXPECT_EQ(popup->GetLabel(P::LABEL_SKILL_TITLE_1)->string(), "Quick Feet");
    EXPECT_EQ(popup->m_pUseItem, nullptr);

    // The second slot holds a skill: a change, paid with diamonds or refused per pay button.
    ClearSent();
    events.clear();
    // Refuses the first pay button, which stands for GP here, so the tap must end in a notice and
    // send nothing.
    able[0] = false;
    ASSERT_TRUE(d->tap("UseSkillItem1"));
    EXPECT_EQ(lastSkillPopup, "change");
    EXPECT_EQ(popup->m_pUseItem, Item(5));  // 306090 for the second slot
    ASSERT_TRUE(d->tap("Skill0"));
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(skillCloses, 1);  // the restore and its reply closed nothing; this refusal closes it
    d->seconds(0.15);
    EXPECT_EQ(NoticeText(), "Not enough GP.");
    ASSERT_TRUE(d->tap(NoticeButton("OK")));

    // The refusal closed the skill popup, so the change has to be started again before another pay
    // button can be tried.
    ASSERT_TRUE(d->tap("UseSkillItem1"));
    ASSERT_TRUE(d->tap("Skill2"));
    ASSERT_EQ(Sent(), std::vector<unsigned short>{1842});
    EXPECT_EQ(Request().skill_slot_flag, 0);
    EXPECT_EQ(Request().use_kind, 2);
    EXPECT_EQ(Request().used_item, Item(5));

    // The change reply: the skill popup shows the new second skill, the bar the new money.
    card.player_second_skill = 101;
    // Two different small amounts, so GP and diamonds swapped on the bar would fail the test.
    CClubInfoManager::sharedClubInfoManager()->game_point = 1;
    CClubInfoManager::sharedClubInfoManager()->Dia = 2;
    hub->itemsAttached = true;
    popup->OnNetReceive(1843);
    d->seconds(0.15);
    // The animation receives the new skill 101, not the 102 that the slot held before.
    EXPECT_EQ(events, std::vector<std::string>{"change:101"});
    EXPECT_EQ(CTopUI::m_Inst->m_pGP->string(), "1");
    EXPECT_EQ(CTopUI::m_Inst->m_pDiamond->string(), "2");
    EXPECT_EQ(popup->GetLabel(P::LABEL_SKILL_TITLE_2)->string(), "Long Shot");
    d->seconds(0.15);
    EXPECT_EQ(events, (std::vector<std::string>{"change:101", "items"}));
}

// A restore goes out even when no usable item is held. The request then has a null item, and
// Request checks that the item number is -1 to match.
TEST_F(PlayerInfoActionsTest, ARestoreWithoutTheItemSendsWithoutAnItemRecord) {
    MakeSkillButtons();
    Card(kCard).player_second_skill = -1;
    CPopupPlayerInfo* popup = Open();
    ASSERT_TRUE(d->tap("UseSkillItem1"));
    EXPECT_EQ(popup->m_pUseItem, nullptr);  // 305090 is held with count 0
    ASSERT_TRUE(d->tap("Skill0"));
    ASSERT_EQ(Sent(), std::vector<unsigned short>{1840});
    EXPECT_EQ(Request().used_item, nullptr);
    EXPECT_EQ(Request().skill_slot_flag, 0);
    // Skill1 in the restore choice pays with the item; a refused one says so.
    able[1] = false;
    ASSERT_TRUE(d->tap("UseSkillItem1"));
    ASSERT_TRUE(d->tap("Skill1"));
    d->seconds(0.15);
    EXPECT_EQ(NoticeText(), "No skill-change item.");
}

// The tap hands a continuation to the management screen, and the packet leaves when that
// continuation runs. Holding it in a local variable lets the test look at the state in between.
TEST_F(PlayerInfoActionsTest, SetCaptainSavesTheSquadFirstThenSends) {
    std::function<void()> pending;
    hub->onRunUpdatePlayer = [&](std::function<void()> action) { pending = action; };
    CPopupPlayerInfo* popup = Open();
    ASSERT_TRUE(d->tap("Category2"));
    ASSERT_EQ(popup->m_pCaptainBtn->frame(), 0);
    ASSERT_TRUE(d->tap("iv_btn"));
    EXPECT_EQ(popup->m_pCaptainBtnText->frame(), 0);
    EXPECT_TRUE(Sent().empty());
    // Stops the test here if nothing was handed over, since calling an empty std::function throws.
    ASSERT_TRUE(static_cast<bool>(pending));
    pending();  // the save chain has ended
    EXPECT_TRUE(kit->connecting.showing);
    ASSERT_EQ(Sent(), std::vector<unsigned short>{1064});
    EXPECT_EQ(Request().target_player_seq, Card(kCard).player_seq);

    // The reply has stored the new captain.
    CClubInfoManager::sharedClubInfoManager()->my_team.captain_player_seq = Card(kCard).player_seq;
    popup->OnNetReceive(1065);
    EXPECT_FALSE(kit->connecting.showing);
    d->seconds(0.15);
    EXPECT_TRUE(popup->m_pCaptain->isVisible());
    EXPECT_EQ(popup->SelectedTab(), 1);
    EXPECT_EQ(popup->m_pCaptainBtn->frame(), 2);
    EXPECT_TRUE(popup->m_pCaptainBtn->isTouchDisabled());
    // The test stored just the captain's player number. The squad index 9 was worked out from it
    // after the reply.
    EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->my_team.captain, kCard);  // CheckCaptain ran
    // Success is silent here, whereas a level-up reports it with a notice.
    EXPECT_EQ(NoticeText(), "");
    d->seconds(0.15);
    EXPECT_EQ(events, (std::vector<std::string>{"board", "players"}));
}

TEST_F(PlayerInfoActionsTest, ConditionItemAndStrengthenLeaveThroughTheManagementScreen) {
    CGameData* data = CGameData::sharedGameData();
    CPopupPlayerInfo* popup = Open();
    const int clicks = Clicks();
    // Moves the selection away first, so the 2 and 4 read below must come from the tap.
    CClubInfoManager::sharedClubInfoManager()->SetSelectedInvenItem(0, -1);  // another selection before the tap
    ASSERT_TRUE(d->tap("Button1"));
    EXPECT_EQ(events, std::vector<std::string>{"go:2"});
    EXPECT_EQ(data->card_open_class, 100);
    EXPECT_EQ(data->card_open_target, kCard);
    EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->selected_inven_list, 2);
    EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->selected_inven_index, 4);  // the condition item's record
    EXPECT_EQ(Request().target_player_seq, Card(kCard).player_seq);
    EXPECT_EQ(Clicks(), clicks);  // the management screen's road plays no click
    EXPECT_TRUE(Sent().empty());

    // Button2 packs the card into scene_arg. From 0 it becomes 9 + 100000 = 100009, from 1 it
    // becomes 100000 + 100009 = 200009, and 300007 stays as it was.
    const struct { int before, after; } tabs[] = {{0, kCard + 100000}, {1, 100000 + kCard + 100000}, {300007, 300007}};
    for (const auto& t : tabs) {
        events.clear();
        data->scene_arg = t.before;
        ASSERT_TRUE(d->tap("Button2"));
        EXPECT_EQ(events, std::vector<std::string>{"go:3"});
        EXPECT_EQ(data->scene_arg, t.after) << t.before;
    }
    EXPECT_EQ(Clicks(), clicks);
    EXPECT_EQ(popup->parent(), hub);
}

TEST_F(PlayerInfoActionsTest, PressedLooksOfTheButtons) {
    CPopupPlayerInfo* popup = Open();
    stage::LevelSprite* button = popup->GetLHSprite("Button1");
    stage::LevelSprite* caption = popup->GetLHSprite("Button1Text");
    d->touchBegan("Button1");
    EXPECT_EQ(button->frame(), 1);
    EXPECT_EQ(caption->frame(), 1);
    // Lets go at a point away from the button: the pressed look ends, but the button's action does
    // not run.
    d->touchEnded(0, stage::GlPt{560, 845});
    EXPECT_EQ(button->frame(), 0);
    EXPECT_EQ(caption->frame(), 0);
    EXPECT_TRUE(events.empty());
    // The tabs have no pressed look.
    d->touchBegan("Category2");
    EXPECT_EQ(popup->GetLHSprite("Category2")->frame(), 0);
    d->touchEnded(0);
    // Frame 1 means selected on a tab, while on the buttons above it means pressed.
    EXPECT_EQ(popup->GetLHSprite("Category2")->frame(), 1);
}

}  // namespace
