// The own-players page on the management hub against the scripted game server: node types and row content, the
// list's scrolling, reloading, a card that joined the squad, the purchase-arrived notice, the same-player rule,
// taps and drags, the block rows, swapping, releasing end to end with exact request bodies and its edges,
// presets and the auto button; screenshots under screenshots/squad/.
#include <gtest/gtest.h>

#include <cstdio>

#include <algorithm>
#include <string>
#include <vector>

#include "BesideTheWindow.h"
#include "CGameData.h"
#include "CManagement.h"
#include "CPlayerManagement.h"
#include "CPlayerNode.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupNoticeUI.h"
#include "CPopupRelease.h"
#include "RestClock.h"
#include "SquadPagesStage.h"
#include "XBPushAndPurchaseManager.h"
#include "stage/ScrollPane.h"
#include "stage/TextLabel.h"
#include "stage/TextMetrics.h"
#include "ScreenReads.h"

using gameserver::Bytes;
using squadpages::FillTeam;
using squadpages::Team;

namespace {

// Plays the own-players page through touches and a scripted server, then compares rows, squad data
// and sent requests. A test usually fills the squad, counts the footballers, enters the hub and
// then works with squad indices, which the fixture turns into list rows running the opposite way.
// Swaps change the squad locally and only mark it as changed, while releases go through the popup
// and a fixed chain of requests. Animations sit between a touch and its result, so the tests
// advance the stage before they check the data.
constexpr stage::Color3 kWhite{255, 255, 255};
constexpr stage::Color3 kBlue{31, 141, 225};
constexpr stage::Color3 kGrey{116, 116, 116};

}  // namespace

// Builds on the hub stage with helpers that take squad indices. The touch helpers first bring the
// row into the window, because a row outside it cannot be hit. Page() asks the hub anew on every
// call, so the helpers still work after the hub has been left and entered again, whereas a page
// pointer kept by a test does not outlast that.
class PlayerPageStage : public SquadPagesStage {
public:
    // The squad and the counts are prepared before the hub opens, since the page builds its rows
    // from them. A test that needs special cards does these steps itself and edits the squad
    // between filling and entering.
    CPlayerManagement* EnterPage(int cards) {
        FillTeam(Team(), cards);
        RecountPlayers();
        EnterHub(1);
        return Page();
    }
    // Counts how many cards share a player_id, starting from an empty map so that repeated fills
    // do not add up. Two cards of one footballer give a count of 2. Call it again after changing a
    // player_id if the rows should show the duplicate marker.
    void RecountPlayers() {
        net->player_id_count.clear();
        for (const tagPlayerInfo& c : Team().squad) ++net->player_id_count[c.player_id];
    }
    CPlayerManagement* Page() { return CManagement::m_Inst->GetPlayerManagement(); }
    int N() { return Page()->RowCount(); }
    // The row of a squad index.
    int Row(int squadIndex) { return N() - 1 - squadIndex; }
    stage::LevelSprite* RowSprite(int squadIndex, const char* name) {
        return Page()->RowLoader(Row(squadIndex))->findSprite(name);
    }
    stage::TextLabel* RowLabel(int squadIndex, int tag) {
        return Page()->RowLayer(Row(squadIndex))->childByTag<stage::TextLabel>(tag);
    }
    // Brings a row into the list's window first when it lies outside (as the user scrolls to it).
    void ShowRow(int squadIndex) {
        const float y = Page()->RowY(Row(squadIndex));
        // Rows between 100 and 560 stay where they are, so a tap does not disturb a scroll
        // position the test has set up. A row at 620 is moved to 300 first.
        if (y < 100 || y > 560) ScrollRowTo(squadIndex, 300);
    }
    void TapBar(int squadIndex) {
        ShowRow(squadIndex);
        Touch(RowSprite(squadIndex, "Bar"));
    }
    void PressButton(int squadIndex) {
        ShowRow(squadIndex);
        Touch(RowSprite(squadIndex, "ListButton"));
    }
    void Tick(int squadIndex) {
        ShowRow(squadIndex);
        Touch(RowSprite(squadIndex, "CheckBox"));
    }
    // Scrolls the list so that the squad index's row stands at world y (its origin).
    void ScrollRowTo(int squadIndex, float y) {
        stage::ScrollPane* list = Page()->ScrollView();
        const float now = Page()->RowY(Row(squadIndex));
        // Offset and row move by the same amount: a row at 600 that should stand at 300 lowers the
        // offset by 300. The frame afterwards lets the page react to the new position, for example
        // by showing or hiding a block row.
        list->setContentOffset({0, list->contentOffset().y + (y - now)});
        d->frames(1);
    }
    std::string ToastText() { return ShownToastText(); }
};

// Rows ------------------------------------------------------------------------------------------------------------

TEST_F(PlayerPageStage, RowsShowTheSquadBottomUpWithTheirLooks) {
    // Done by hand instead of through EnterPage, because the cards below must be edited before the
    // rows are built.
    FillTeam(Team(), 22);
    std::vector<tagPlayerInfo>& squad = Team().squad;
    squad[18].player_card_class = 0;
    squad[19].player_card_class = 2;
    squad[19].CardCategory = 15;
    squad[20].CardCategory = 16;
    squad[20].player_re_level = 13;
    squad[21].player_id = squad[1].player_id;  // two cards of one footballer
    squad[21].preset_group[1] = 0;             // a starter in another slot
    // A long league and club, as real cards carry them.
    std::snprintf(squad[19].League_String, sizeof squad[19].League_String, "%s", "Coastal League");
    std::snprintf(squad[19].Club_String, sizeof squad[19].Club_String, "%s", "Northgate United");
    squad[19].player_potenial = 5;  // all five stars
    RecountPlayers();
    // The alarm is keyed by the card's sequence number; 1020 is the card at squad index 20.
    XBPushAndPurchaseManager::getInstance()->AddDBAlarmSetData("Player", 1020);  // a "new" card
    EnterHub(1);
    CPlayerManagement* page = Page();
    ASSERT_EQ(page->RowCount(), 22);
    EXPECT_EQ(page->RowRecord(0)->m_strName, "P1021") << "list index 0 is the last card";
    EXPECT_EQ(page->RowRecord(21)->m_strName, "P1000") << "the top row is the goalkeeper";
    EXPECT_EQ(page->CountLabel()->string(),
              "22/" + std::to_string(CClubInfoManager::sharedClubInfoManager()->player_capacity));

    struct Look {
        int squadIndex;
        int entryIcon;
        int bar;
        stage::Color3 name;
    };
    // One card for each kind of row: starter, substitute, plain reserve, and a reserve that starts
    // in another preset slot. The last two share bar and name colour and differ only in the entry
    // icon, 2 against 4.
    for (const Look& l : {Look{0, 0, 0, kWhite}, Look{11, 1, 0, kBlue}, Look{18, 2, 3, kGrey}, Look{21, 4, 3, kGrey}}) {
        SCOPED_TRACE(l.squadIndex);
        EXPECT_EQ(RowSprite(l.squadIndex, "EntryIcon")->frame(), l.entryIcon);
        EXPECT_EQ(RowSprite(l.squadIndex, "Bar")->frame(), l.bar);
        EXPECT_EQ(RowLabel(l.squadIndex, 4)->color(), l.name);
    }
    EXPECT_EQ(RowSprite(20, "EntryIcon")->frame(), 3) << "the new mark pulses";
    EXPECT_GT(RowSprite(20, "EntryIcon")->numberOfRunningActions(), 0u);
    // Card 19 is a reserve without an alarm, so it shows that the pulse belongs to the new mark
    // and not to reserves in general.
    EXPECT_EQ(RowSprite(19, "EntryIcon")->numberOfRunningActions(), 0u);
    EXPECT_FALSE(RowSprite(18, "Grade")->isVisible()) << "grade 0 has no grade sprite";
    EXPECT_TRUE(RowSprite(19, "Grade")->isVisible());
    // Class 2 gives frame 1, while class 0 on card 18 hides the sprite.
    EXPECT_EQ(RowSprite(19, "Grade")->frame(), 1);
    EXPECT_EQ(RowSprite(18, "Year")->frame(), 0);
    EXPECT_TRUE(RowSprite(19, "Year")->isVisible());
    EXPECT_EQ(RowSprite(19, "Year")->frame(), 1);
    EXPECT_FALSE(RowSprite(20, "Year")->isVisible()) << "category 16 shows no year";
    // The league and club read whole: no icon of the row lies on them.
    EXPECT_EQ(RowLabel(19, 9)->string(), "Coastal League Northgate United");
    const stage::Rect league = RowLabel(19, 9)->worldBoundingBox();
    for (const char* icon : {"Year", "Star0", "Star1", "Star2", "Star3", "Star4", "Condition", "Grade"}) {
        // Visibility is asserted first, because an icon that is not shown could not cover the text
        // and the overlap check would prove nothing. This is why the card was given five stars, a
        // grade and a category with a year.
        ASSERT_TRUE(RowSprite(19, icon)->isVisible()) << icon;
        EXPECT_FALSE(RowSprite(19, icon)->worldBoundingBox().intersects(league)) << icon;
    }
    EXPECT_EQ(RowSprite(20, "StrengthPanel")->frame(), 4);
    EXPECT_EQ(RowLabel(20, 3)->string(), "+13");

    // The duplicate marker and the captain stand right after the name.
    auto nameEnd = [&](int s) {
        return 140.0f + static_cast<float>(stage::TextMetrics::lineWidth(RowLabel(s, 4)->string(), 14)) + 16;
    };
    // Both cards of the shared footballer carry the marker, the starter as well as the reserve.
    for (int s : {1, 21}) {
        EXPECT_TRUE(RowSprite(s, "Potential")->isVisible()) << s;
        EXPECT_FLOAT_EQ(RowSprite(s, "Potential")->positionX(), nameEnd(s));
    }
    EXPECT_FALSE(RowSprite(2, "Potential")->isVisible());
    EXPECT_TRUE(RowSprite(0, "Captain")->isVisible());
    EXPECT_FLOAT_EQ(RowSprite(0, "Captain")->positionX(), nameEnd(0));
    EXPECT_FALSE(RowSprite(2, "Captain")->isVisible());
    Team().captain_player_seq = 1001;  // the captain with a duplicate: 25 further right
    // The rows take up the new captain through this reload; changing the team record alone is not
    // relied on here.
    page->ReloadDate();
    EXPECT_FALSE(RowSprite(0, "Captain")->isVisible());
    EXPECT_FLOAT_EQ(RowSprite(1, "Captain")->positionX(), nameEnd(1) + 25);
    EXPECT_TRUE(RowSprite(1, "Captain")->isVisible());
    Screenshot("squad", "own_players_list");
}

// The starting offset follows from the row height of 59: 8 cards give 87, 9 give 28 and 30 give
// -1211. Scrolling is switched on from the ninth row.
TEST_F(PlayerPageStage, EightRowsDoNotScrollNineDoFromTheTop) {
    // This local type hides the fixture's Row() inside the test body, so the top row is written
    // out as cards - 1 below.
    struct Row {
        int cards;
        bool scrolls;
    };
    for (const Row& r : {Row{8, false}, Row{9, true}, Row{30, true}}) {
        SCOPED_TRACE(r.cards);
        CPlayerManagement* page = EnterPage(r.cards);
        ASSERT_EQ(page->RowCount(), r.cards);
        EXPECT_EQ(page->IsListTouchEnabled(), r.scrolls);
        EXPECT_FLOAT_EQ(page->ScrollView()->contentOffset().y, 559.0f - 59.0f * static_cast<float>(r.cards));
        EXPECT_GE(page->RowY(r.cards - 1), 560.0f) << "the goalkeeper's row shows first, at the window's top";
        // Leaves the hub so that the next case enters it afresh with its own number of cards.
        Enter(JQSCENE_LOADING);
    }
}

TEST_F(PlayerPageStage, ReloadDropsSurplusRowsAndAddsMissingOnes) {
    CPlayerManagement* page = EnterPage(22);
    std::vector<tagPlayerInfo>& squad = Team().squad;
    // The higher index goes first; erasing 12 first would move the card at 20 down to 19.
    squad.erase(squad.begin() + 20);  // used up elsewhere
    squad.erase(squad.begin() + 12);
    page->ReloadDate();
    ASSERT_EQ(page->RowCount(), 20);
    // Names are compared across the whole list, because a correct row count alone would not show
    // that the right two rows went.
    for (int s = 0; s < 20; ++s)
        EXPECT_EQ(page->RowRecord(19 - s)->m_strName, squad[static_cast<std::size_t>(s)].Tran_CN);
    // Tags must equal the list index again after rows were dropped, without gaps.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(page->RowLayer(i)->tag(), i);
    EXPECT_FLOAT_EQ(page->ScrollView()->contentOffset().y, 559.0f - 59.0f * 20);
    EXPECT_EQ(page->CountLabel()->string().substr(0, 3), "20/");

    squad.push_back(squadpages::MakeCard(2000, 7000, POS_FW));  // a card appended by another road
    // The squad is changed behind the page's back, so the page learns of the extra card only
    // through this call.
    page->ReloadDate();
    ASSERT_EQ(page->RowCount(), 21);
    EXPECT_EQ(page->RowRecord(0)->m_strName, "P2000");
    // Neighbouring rows must stay one row height apart, or the added row would overlap the next
    // one or leave a gap.
    EXPECT_FLOAT_EQ(page->RowY(1) - page->RowY(0), 59);
}

TEST_F(PlayerPageStage, ACardOpenedElsewhereArrivesThroughTheCardOpeningAsAGreyBottomRow) {
    CPlayerManagement* page = EnterPage(20);
    tagPlayerInfo received = tagPlayerInfo::MakeBlank();
    received.player_seq = 777;
    received.player_cardId = 100101;
    received.player_id = 5001;
    received.player_re_level = 5;
    net->received_cards.push_back(received);
    // The old cards hold indices 0 to 19, so 20 is the place of the new card at the end of the
    // squad, which is list row 0.
    ASSERT_EQ(net->GetCardOpenPlayer(), 20);
    ASSERT_EQ(page->RowCount(), 21);
    const CPlayerNode* row = page->RowRecord(0);
    EXPECT_EQ(row->m_nNodeType, PNODE_RESERVE);
    // The row is expected to read +0 although the received record carries level 5.
    EXPECT_EQ(row->m_strStrengthen, "+0");
    EXPECT_EQ(row->m_strName, Team().squad.back().Tran_CN);
    EXPECT_EQ(page->RowLoader(0)->findSprite("Bar")->frame(), 3);
    EXPECT_EQ(page->RowLayer(0)->childByTag<stage::TextLabel>(4)->color(), kGrey);
    // Unlike a reload that changes the row count, which goes to the top, an arriving card brings
    // the bottom of the list into view, where its row is.
    EXPECT_FLOAT_EQ(page->ScrollView()->contentOffset().y, 0) << "the list shows its bottom";
    // The old rows each move up by one: the goalkeeper, at row 19 before, is now at row 20 and his
    // tag has followed.
    EXPECT_EQ(page->RowRecord(20)->m_strName, "P1000");
    EXPECT_EQ(page->RowLayer(20)->tag(), 20);
}

// The notice is raised by the server message and needs an entry in the pay list. The same OK
// button is pressed twice, once under the connection overlay and once without it, so the overlay
// is the only difference between the ignored press and the one that opens the shop.
TEST_F(PlayerPageStage, PurchaseArrivedNoticeLeadsToTheShopButNotWhileTheOverlayShows) {
    CPlayerManagement* page = EnterPage(18);
    net->pay_info_list.push_back(tabPayInfo{});
    page->OnNetReceive(API_JQ_SC_BUY_ITEM_RESULT);
    d->frames(2);
    CPopupNoticeUI* notice = CPopupNoticeUI::m_Inst;
    ASSERT_TRUE(notice && notice->parent() == page);
    CConnectLoadingUI::GetInstance()->EnableConnectLayer(CManagement::m_Inst, false, 500);
    Touch(notice->GetLHSprite("OK"));
    EXPECT_EQ(notice->parent(), page) << "ignored while the overlay shows";
    CConnectLoadingUI::m_Inst->DisableConnectLayer();
    Touch(notice->GetLHSprite("OK"));
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_SHOP);
    EXPECT_EQ(CGameData::sharedGameData()->scene_arg, 4);
}

// Selecting and swapping --------------------------------------------------------------------------------------------

TEST_F(PlayerPageStage, SameRealPlayerRule) {
    CPlayerManagement* page = EnterPage(22);
    std::vector<tagPlayerInfo>& squad = Team().squad;
    squad[19].player_id = squad[3].player_id;   // a reserve of a starter's footballer
    squad[20].player_id = squad[12].player_id;  // a reserve of a substitute's footballer
    struct Row {
        int a, b;
        bool refused;
    };
    const Row rows[] = {
        {19, 5, true},   {5, 19, true},   {19, 3, false},  {3, 19, false}, {20, 11, true},
        {20, 12, false}, {19, 21, false}, {19, 19, false}, {3, 12, false}, {0, 17, false},
    };
    for (const Row& r : rows) EXPECT_EQ(page->CheckChangeSamePlayer(r.a, r.b), r.refused) << r.a << " with " << r.b;

    // A squad shorter than the match squad: only the slots that exist are compared.
    squad.resize(15);
    squad[14].player_id = squad[2].player_id;
    EXPECT_TRUE(page->CheckChangeSamePlayer(1, 14));
    EXPECT_FALSE(page->CheckChangeSamePlayer(2, 14));
}

TEST_F(PlayerPageStage, ATapSelectsADragOrATouchRightOf442DoesNot) {
    CPlayerManagement* page = EnterPage(20);
    ScrollRowTo(12, 300);
    stage::LevelSprite* bar = RowSprite(12, "Bar");
    // Measured once in world coordinates and reused by the cases below, so it fits only while the
    // row stays where it was scrolled to.
    const stage::Point centre = bar->convertToWorldSpace({bar->contentSize().width / 2, bar->contentSize().height / 2});
    struct Case {
        const char* name;
        stage::Point down, up;
        bool selects;
    };
    // The two limits are tested from both sides: a move of 9 still counts as a tap and 10 does
    // not, and x 445 lies beyond the 442 up to which a touch selects.
    const Case rows[] = {
        {"a tap", centre, centre, true},
        {"a move of 9", centre, {centre.x, centre.y - 9}, true},
        {"a drag of 10", centre, {centre.x, centre.y - 10}, false},
        {"right of 442", {445, centre.y}, {445, centre.y}, false},
    };
    for (const Case& r : rows) {
        SCOPED_TRACE(r.name);
        // Clears the selection of the case before. Without it the second tap would hit a selected
        // row and deselect it.
        page->ReloadDate();
        d->touchBegan(stage::TouchTarget(stage::GlPt{r.down.x, r.down.y}), 0);
        d->touchEnded(0, stage::TouchTarget(stage::GlPt{r.up.x, r.up.y}));
        d->frames(1);
        EXPECT_EQ(page->SelectIndex(), r.selects ? Row(12) : -1);
    }
    TapBar(12);
    ASSERT_EQ(page->SelectIndex(), Row(12));
    TapBar(12);
    EXPECT_EQ(page->SelectIndex(), -1) << "tapping the selected row clears the selection";
}

// When the selected row leaves the window, a copy of it is shown at the edge it left by, and it
// goes away once the row is back. The states are reached by scrolling to exact positions, because
// the page decides from the row's y.
TEST_F(PlayerPageStage, BlockRowsFollowTheSelectedRow) {
    CPlayerManagement* page = EnterPage(30);
    // The goalkeeper at the top: the top block row without shrinking the window.
    TapBar(0);
    ASSERT_EQ(page->SelectIndex(), 29);
    ScrollRowTo(0, 620);
    EXPECT_EQ(page->BlockState(), CPlayerManagement::BLOCK_TOP);
    EXPECT_FLOAT_EQ(page->ScrollView()->viewSize().height, 558);
    EXPECT_TRUE(page->TopBlockLoader()->layer("MAIN_LAYER")->isVisible());
    ScrollRowTo(0, 570);
    EXPECT_EQ(page->BlockState(), CPlayerManagement::BLOCK_NONE);

    // Any other row shrinks it to 494 while its block row shows.
    page->ReloadDate();
    TapBar(5);
    // Row 4 is placed at 650, so the selected row 5, one row height lower, stands at 591 and has
    // left the window at the top.
    ScrollRowTo(4, 650);
    EXPECT_EQ(page->BlockState(), CPlayerManagement::BLOCK_TOP);
    EXPECT_FLOAT_EQ(page->ScrollView()->viewSize().height, 494);
    // Label 4 is the name, so this checks that the block row shows the selected card and not the
    // neighbour used for scrolling.
    EXPECT_EQ(page->TopBlockLoader()->layer("MAIN_LAYER")->childByTag<stage::TextLabel>(4)->string(), "P1005");
    Screenshot("squad", "own_players_selected_block_row");
    ScrollRowTo(5, 500);
    EXPECT_EQ(page->BlockState(), CPlayerManagement::BLOCK_NONE);
    EXPECT_FLOAT_EQ(page->ScrollView()->viewSize().height, 558);

    // Scrolled out at the bottom.
    ScrollRowTo(6, 10);
    EXPECT_EQ(page->BlockState(), CPlayerManagement::BLOCK_BOTTOM);
    EXPECT_TRUE(page->BottomBlockLoader()->layer("MAIN_LAYER")->isVisible());
    ScrollRowTo(6, 300);
    EXPECT_EQ(page->BlockState(), CPlayerManagement::BLOCK_NONE);
    Enter(JQSCENE_LOADING);

    // Eight rows: never a block row.
    page = EnterPage(8);
    TapBar(7);
    ASSERT_EQ(page->SelectIndex(), 0);
    EXPECT_FALSE(page->IsListTouchEnabled()) << "the list cannot be scrolled";
    // Several frames pass so that a block row appearing late would still be caught.
    d->frames(10);
    EXPECT_EQ(page->BlockState(), CPlayerManagement::BLOCK_NONE);
    TapBar(0);  // the top row of eight
    d->frames(10);
    EXPECT_EQ(page->BlockState(), CPlayerManagement::BLOCK_NONE);
}

// A swap has two phases: the rows move first, with the list locked, and the squad vector is
// exchanged only when the move ends. Code that reads the squad right after the press still sees
// the old order.
TEST_F(PlayerPageStage, ASwapCompletesAfterItsMoveAndRebuildsTheRows) {
    CPlayerManagement* page = EnterPage(20);
    TapBar(12);
    ASSERT_EQ(page->SelectIndex(), Row(12));
    EXPECT_EQ(RowSprite(12, "Bar")->frame(), 1);
    EXPECT_EQ(RowSprite(3, "ListButton")->frame(), 2) << "the other rows show the swap look";
    PressButton(3);
    EXPECT_TRUE(page->IsAnimating());
    EXPECT_FALSE(page->IsListTouchEnabled());
    EXPECT_EQ(Team().squad[3].player_seq, 1003u) << "not yet exchanged while the rows move";
    d->seconds(0.25);
    EXPECT_FALSE(page->IsAnimating());
    EXPECT_TRUE(page->IsListTouchEnabled());
    EXPECT_EQ(Team().squad[3].player_seq, 1012u);
    // Searches only the bench, indices 11 to 17, and leaves open which place the starter got. If
    // he is not found, the search ends at 18, and 18 - 11 = 7 fails the comparison with 7.
    EXPECT_EQ(std::find_if(Team().squad.begin() + 11, Team().squad.begin() + 18,
                           [](const tagPlayerInfo& c) { return c.player_seq == 1003; }) -
                      Team().squad.begin() - 11 <
                  7,
              true)
        << "the starter went to the bench";

    EXPECT_EQ(page->RowRecord(Row(3))->m_strName, "P1012");
    // Row types are worked out again from the new places, so the row at squad index 12 is a
    // substitute whichever card now fills it.
    EXPECT_EQ(page->RowRecord(Row(12))->m_nNodeType, PNODE_SUBSTITUTE);
    EXPECT_EQ(page->SelectIndex(), -1);
    for (int i = 0; i < N(); ++i) EXPECT_EQ(page->RowLayer(i)->tag(), i);
    EXPECT_TRUE(CClubInfoManager::sharedClubInfoManager()->IsChangePlayerList()) << "the hub saves it";
    EXPECT_TRUE(Requests().empty()) << "the page sends nothing for a swap";
}

// After a refusal the pressed button stays pending and the selection remains. The next tap on a
// bar is used up by clearing that button, so choosing another row takes two taps.
TEST_F(PlayerPageStage, ARefusedSwapShowsTheToastAndTheNextBarTapOnlyClearsThePendingButton) {
    CPlayerManagement* page = EnterPage(22);
    // Card 19 becomes a second card of starter 3's footballer, which makes the swap with 5 below
    // break the same-player rule.
    Team().squad[19].player_id = Team().squad[3].player_id;
    TapBar(19);
    PressButton(5);
    EXPECT_FALSE(page->IsAnimating());
    EXPECT_EQ(ToastText(), "That player is already in the match squad.");
    EXPECT_EQ(Team().squad[5].player_seq, 1005u);
    EXPECT_NE(page->PressedButton(), nullptr);
    TapBar(8);
    EXPECT_EQ(page->SelectIndex(), Row(19)) << "only the pending button is cleared";
    EXPECT_EQ(page->PressedButton(), nullptr);
    TapBar(8);
    EXPECT_EQ(page->SelectIndex(), Row(8));
}

// The tutorial steps work on list rows, not squad indices. With 20 cards, row 0 is squad index 19
// and row 10 is index 20 - 1 - 10 = 9, so cards 1019 and 1009 change places. The second step
// starts the usual swap animation, hence the wait.
TEST_F(PlayerPageStage, TutorialSelectsTheBottomRowAndSwapsItWithRowTen) {
    CPlayerManagement* page = EnterPage(20);
    page->TutorialFunc0();
    EXPECT_EQ(page->SelectIndex(), 0);
    EXPECT_FLOAT_EQ(page->ScrollView()->contentOffset().y, -119);
    page->TutorialFunc1();
    d->seconds(0.25);
    EXPECT_EQ(Team().squad[19].player_seq, 1009u);
    EXPECT_EQ(Team().squad[9].player_seq, 1019u);
}

// Releasing ---------------------------------------------------------------------------------------------------------

// The release popup is modal through the touch lock it sets: a tap or a drag on what the player still sees of the
// hub and the page beside its window (the rows' bars, check boxes and buttons, the hub's buttons and tabs, the
// page's own buttons, the top bar) does nothing: the popup stays, the chosen cards stay chosen, the list does not
// move, the hub keeps its page, nothing is sent and no toast shows. The popup's Close still answers.
TEST_F(PlayerPageStage, TouchesBesideTheOpenReleasePopupReachNothingUnderIt) {
    CPlayerManagement* page = EnterPage(30);
    HubPress("Release");
    Tick(20);
    Tick(25);
    HubPress("ReleasePop");
    // The popup must have come to rest before places are collected, because its window is what
    // decides which places count as beside it.
    shots::RunToRest(*d);
    CPopupRelease* popup = CPopupRelease::m_Inst;
    ASSERT_TRUE(popup && popup->parent());
    ASSERT_EQ(CGameData::sharedGameData()->touch_lock, 1);
    // Taken before the touches as the state to compare with after each one.
    const float offset = page->ScrollView()->contentOffset().y;
    const int tab = CManagement::m_Inst->CurrentTab();
    const std::size_t requests = Requests().size();
    const std::vector<beside::Place> places = beside::PlacesBeside(
        *d,
        {"Bar", "CheckBox", "ListButton", "CSButton", "tm_autopoisition_btn", "TabButton0", "TabButton1", "TabButton2",
         "TabButton3", "TabButton4", "Back", "ReleaseCancel", "BallPlus", "Emblem", "common_up_shadow"},
        beside::WindowOf(popup));
    std::vector<std::string> seen;
    for (const beside::Place& p : places) seen.push_back(p.name);
    // Guards against an empty or thin list of places, with which the touches below would pass
    // without having tried anything.
    for (const char* name : {"Bar", "CSButton", "tm_autopoisition_btn", "TabButton0", "Back"})
        ASSERT_NE(std::find(seen.begin(), seen.end(), name), seen.end()) << name << " shows beside the window";
    beside::TouchEach(*d, places, [&](const beside::Place&) {
        EXPECT_TRUE(popup->parent());
        EXPECT_TRUE(page->IsReleaseMode());
        EXPECT_EQ(net->release_list.size(), 2u);
        // An exact comparison is right here: the list must not move at all, so even a small scroll
        // counts as a failure.
        EXPECT_EQ(page->ScrollView()->contentOffset().y, offset);
        EXPECT_EQ(CManagement::m_Inst->CurrentTab(), tab);
        EXPECT_EQ(Requests().size(), requests);
        EXPECT_EQ(ToastText(), "");
        EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_MANAGEMENT);
    });
    d->touchBegan(stage::TouchTarget::named("Close", popup), 0);
    d->touchEnded(0);
    d->seconds(0.3);
    EXPECT_FALSE(popup->parent()) << "the popup's Close answers";
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
}

TEST_F(PlayerPageStage, ReleaseChainSavesTheLineUpFirstThenReleasesAndRemovesTheRowsFromTheTopIndexDown) {
    CPlayerManagement* page = EnterPage(30);
    // Makes the line-up differ from the saved one, so that the release has to save it first. In
    // the error test, where nothing was changed, only the release request is sent.
    Team().spot[0] = {5, 16};  // the line-up changed
    HubPress("Release");
    ASSERT_TRUE(page->IsReleaseMode());
    EXPECT_TRUE(HubSprite("ReleaseCancel")->isVisible());
    EXPECT_FALSE(HubSprite("Release")->isVisible());
    EXPECT_FALSE(RowSprite(12, "CheckBox")->isVisible()) << "substitutes have no check box";
    EXPECT_TRUE(RowSprite(20, "CheckBox")->isVisible());
    Tick(20);
    Tick(25);
    EXPECT_EQ(net->release_list.size(), 2u);
    EXPECT_EQ(page->ReleaseCountLabel()->string(), "2/10");
    EXPECT_TRUE(HubSprite("ReleasePop")->isVisible());
    HubPress("ReleasePop");
    shots::RunToRest(*d);
    ASSERT_TRUE(CPopupRelease::m_Inst && CPopupRelease::m_Inst->parent());
    EXPECT_FALSE(page->IsListTouchEnabled());
    Screenshot("squad", "own_players_release_popup");

    const tagPoint& p = Team().spot[0];
    // The position travels as one number, 100 * x + y, so {5, 16} is sent as 516. It belongs to
    // card 1001: spot 0 goes with squad index 1, not with the goalkeeper.
    server->expect(1024)
        .body(Bytes().s32(1).s32(1001).u8(0).s32(static_cast<int32_t>(100 * p.x + p.y)).u8(POS_DF).s32(1))
        .reply(1025, 0, Bytes().u8(1));
    server->expect(534).body("").reply(535, 0, Bytes().s32(0));
    // The body is the number of cards followed by their sequence numbers, and the reply carries
    // the new point balance, which is checked further down.
    server->expect(1048).body(Bytes().s32(2).s32(1020).s32(1025)).reply(1049, 0, Bytes().s32(123456));
    d->touchBegan(stage::TouchTarget::named("OK", CPopupRelease::m_Inst), 0);
    d->touchEnded(0);
    Pump();
    ExpectServerDone();
    EXPECT_EQ(Requests(), (std::vector<uint16_t>{1024, 534, 1048}));
    // Checked in the middle of the animation: the released rows are already outside, but they are
    // removed only after the further wait below.
    d->seconds(0.25);
    EXPECT_FLOAT_EQ(page->RowLayer(Row(25))->positionX(), 800) << "the rows fly out to the right";
    d->seconds(0.3);
    ASSERT_EQ(page->RowCount(), 28);
    ASSERT_EQ(Team().squad.size(), 28u);
    for (const tagPlayerInfo& c : Team().squad) EXPECT_TRUE(c.player_seq != 1020 && c.player_seq != 1025);
    // Two gaps close. Cards 1021 to 1024 move down by one index and those from 1026 on by two, so
    // 1026 lands at 24. Removing the higher index first keeps the lower one valid; the other way
    // round, 25 would hit 1026.
    EXPECT_EQ(Team().squad[20].player_seq, 1021u);
    EXPECT_EQ(Team().squad[23].player_seq, 1024u);
    EXPECT_EQ(Team().squad[24].player_seq, 1026u);
    for (int i = 0; i < 28; ++i) {
        EXPECT_EQ(page->RowLayer(i)->tag(), i);
        EXPECT_EQ(page->RowRecord(i)->m_strName, Team().squad[static_cast<std::size_t>(27 - i)].Tran_CN);
    }
    EXPECT_FLOAT_EQ(page->RowY(1) - page->RowY(0), 59);
    EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->game_point, 123456);
    // The release has to undo everything it set up: the ticks, the release mode, the animation
    // state and the touch lock. A lock left at 1 would keep the screen from answering.
    EXPECT_TRUE(net->release_list.empty());
    EXPECT_FALSE(page->IsReleaseMode());
    EXPECT_FALSE(page->IsAnimating());
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
    EXPECT_FALSE(HubSprite("Release")->isTouchDisabled()) << "28 cards remain";
    EXPECT_EQ(HubSprite("Release")->frame(), 0);
    EXPECT_FALSE(CClubInfoManager::sharedClubInfoManager()->IsChangePlayerList()) << "the saved line-up is the base";
}

// The match squad takes 18 cards, so the nineteenth is the first that can be given away. The
// button shows this twice, by its frame and by being closed to touches.
TEST_F(PlayerPageStage, ReleaseIsOfferedFrom19CardsAndOnlyForPlainReserves) {
    struct Row {
        int cards;
        bool usable;
    };
    for (const Row& r : {Row{18, false}, Row{19, true}}) {
        SCOPED_TRACE(r.cards);
        EnterPage(r.cards);
        EXPECT_EQ(HubSprite("Release")->frame(), r.usable ? 0 : 2);
        EXPECT_EQ(HubSprite("ReleaseText")->frame(), r.usable ? 0 : 2);
        EXPECT_EQ(HubSprite("Release")->isTouchDisabled(), !r.usable);
        Enter(JQSCENE_LOADING);
    }
    FillTeam(Team(), 21);
    Team().squad[19].preset_group[2] = 0;  // starts in another slot
    // The captain is made a reserve here, and his check box is still expected: only the card that
    // starts in another slot loses it.
    Team().captain_player_seq = 1020;
    RecountPlayers();
    EnterHub(1);
    HubPress("Release");
    EXPECT_TRUE(RowSprite(18, "CheckBox")->isVisible());
    EXPECT_FALSE(RowSprite(19, "CheckBox")->isVisible());
    EXPECT_TRUE(RowSprite(20, "CheckBox")->isVisible());
    Screenshot("squad", "own_players_release_mode");
    HubPress("ReleaseCancel");
    EXPECT_FALSE(Page()->IsReleaseMode());
    EXPECT_FALSE(RowSprite(18, "CheckBox")->isVisible());
    EXPECT_TRUE(HubSprite("Release")->isVisible());
}

TEST_F(PlayerPageStage, TheEleventhTickIsRefusedAndGoldWarns) {
    CPlayerManagement* page = EnterPage(32);
    Team().squad[31].player_card_class = 2;
    HubPress("Release");
    // Indices 18 to 28 are eleven reserves, one more than the limit, so the tick on 28 is the one
    // refused.
    for (int s = 18; s < 29; ++s) Tick(s);
    EXPECT_EQ(net->release_list.size(), 10u);
    EXPECT_EQ(RowSprite(28, "CheckBox")->frame(), 0) << "the eleventh stays unticked";
    EXPECT_EQ(page->ReleaseCountLabel()->string(), "10/10");
    EXPECT_TRUE(page->ReleaseCountLabel()->isVisible());
    HubPress("ReleasePop");
    // A warning label that was not created and one that is hidden both count as no warning, so the
    // pointer is tested before it is used.
    EXPECT_FALSE(CPopupRelease::m_Inst->WarningLabel() && CPopupRelease::m_Inst->WarningLabel()->isVisible());
    d->touchBegan(stage::TouchTarget::named("Close", CPopupRelease::m_Inst), 0);
    d->touchEnded(0);
    d->seconds(0.3);
    EXPECT_TRUE(page->IsListTouchEnabled());
    EXPECT_EQ(net->release_list.size(), 10u) << "Close keeps the ticks";
    // Ten cards are ticked, so one has to be unticked first; otherwise the tick on card 31 would
    // be refused and no warning could appear.
    Tick(18);
    Tick(31);
    HubPress("ReleasePop");
    EXPECT_TRUE(CPopupRelease::m_Inst->WarningLabel()->isVisible());
}

// A failed release must leave the player able to go on: cards, rows and ticks stay and the touch
// lock is lifted. The squad is untouched because cards are removed only after a successful reply.
TEST_F(PlayerPageStage, AReleaseErrorKeepsTheSelectionAndTheRows) {
    CPlayerManagement* page = EnterPage(20);
    HubPress("Release");
    Tick(19);
    HubPress("ReleasePop");
    // The error reply has no body, only the negative result code.
    server->expect(1048).body(Bytes().s32(1).s32(1019)).reply(1049, -20);
    d->touchBegan(stage::TouchTarget::named("OK", CPopupRelease::m_Inst), 0);
    d->touchEnded(0);
    Pump();
    d->seconds(1);
    ExpectServerDone();
    EXPECT_EQ(page->RowCount(), 20);
    EXPECT_EQ(Team().squad.size(), 20u);
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
    EXPECT_TRUE(page->IsReleaseMode());
    EXPECT_EQ(net->release_list.size(), 1u);
    EXPECT_FALSE(HubSprite("ReleasePop")->isVisible());
    EXPECT_FALSE(page->IsAnimating());
}

// Presets and the auto button ---------------------------------------------------------------------------------------

TEST_F(PlayerPageStage, PresetSlotsByVipAndSlotCount) {
    CPlayerManagement* page = EnterPage(18);
    struct Row {
        int vip, count;
        bool slot[3];
    };
    const Row rows[] = {
        {0, 1, {true, false, false}}, {0, 3, {true, false, false}}, {1, 2, {true, true, false}},
        {2, 2, {true, true, false}},  {2, 3, {true, true, true}},   {5, 1, {true, false, false}},
    };
    for (const Row& r : rows) {
        Team().vip_grade = r.vip;
        Team().preset_count = r.count;
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(page->IsAbleFormationPreset(k), r.slot[k])
                << "vip " << r.vip << " count " << r.count << " slot " << k;
        EXPECT_FALSE(page->IsAbleFormationPreset(3));
    }
    Team().vip_grade = 0;
    Team().preset_count = 1;
    // The panel is shown after the grade and count are set, and its slot sprites are found by slot
    // number as tag.
    page->ShowFormationPreset();
    auto* slot1 = dynamic_cast<stage::LevelSprite*>(page->PresetPanel()->childByTag(1));
    auto* slot2 = dynamic_cast<stage::LevelSprite*>(page->PresetPanel()->childByTag(2));
    EXPECT_EQ(slot1->frame(), 3);
    EXPECT_EQ(slot2->frame(), 4);
    EXPECT_TRUE(slot1->isTouchDisabled());
}

TEST_F(PlayerPageStage, PresetButtonFadesThePanelAndIgnoresAPressDuringTheFade) {
    CPlayerManagement* page = EnterPage(18);
    stage::LevelSprite* button = page->Loader()->findSprite("CSButton");
    Touch(button);
    ASSERT_TRUE(page->IsPresetShown());
    EXPECT_TRUE(page->IsAnimationFormationPreset());
    // If this press counted, it would close the panel again, and the check after the fade would
    // find it hidden.
    Touch(button);  // still fading in
    d->seconds(0.3);
    EXPECT_TRUE(page->IsPresetShown()) << "the second press was ignored";
    Screenshot("squad", "own_players_preset_panel");
    // The current slot does nothing and leaves the panel open.
    Touch(page->PresetPanel()->childByTag(0));
    d->frames(2);
    EXPECT_TRUE(page->IsPresetShown());
    EXPECT_TRUE(Requests().empty());
    Touch(button);
    d->seconds(0.3);
    EXPECT_FALSE(page->IsPresetShown());
}

TEST_F(PlayerPageStage, ChoosingAnotherSlotSwitchesThroughTheHub) {
    CPlayerManagement* page = EnterPage(18);
    // Grade 1 with two slots is the smallest setting that opens slot 1; without it the touch below
    // would meet a locked slot.
    Team().vip_grade = 1;
    Team().preset_count = 2;
    Touch(page->Loader()->findSprite("CSButton"));
    d->seconds(0.3);
    server->expect(1050).reply(1051, 0, Bytes().s32(0));
    // Expected without a reply, so the chain stops here and the checks below see the state right
    // after the switch.
    server->expect(568);  // the player pages follow; the script ends here
    Touch(page->PresetPanel()->childByTag(1));
    d->frames(3);
    EXPECT_EQ(Team().preset_index, 1);
    EXPECT_TRUE(CManagement::m_Inst->IsPresetMode());
    EXPECT_EQ(page->Loader()->findSprite("CSButtonTxt1")->frame(), 2);
}

// The button counts different footballers, not cards: 20 cards are not enough when three of them
// repeat others. The refusal must leave the line-up unmarked, so a later change can only come from
// the second press.
TEST_F(PlayerPageStage, AutoButtonNeeds18DifferentPlayersAndEndsReleaseModeFirst) {
    CPlayerManagement* page = EnterPage(20);
    std::vector<tagPlayerInfo>& squad = Team().squad;
    squad[18].player_id = squad[1].player_id;
    squad[19].player_id = squad[2].player_id;
    squad[17].player_id = squad[3].player_id;  // 17 different players
    Touch(page->AutoButton());
    EXPECT_EQ(ToastText(), "You need 18 different players for this.");
    EXPECT_FALSE(CClubInfoManager::sharedClubInfoManager()->IsChangePlayerList());

    // Gives card 17 a number no other card has, which lifts the count from 17 to exactly the 18
    // required.
    squad[17].player_id = 5017;  // 18 different players
    // Weak starters: the automatic line-up brings the strong reserves in.
    for (int s = 1; s <= 10; ++s)
        for (uint16_t& v : squad[static_cast<std::size_t>(s)].base_stat) v = 20;
    HubPress("Release");
    // One card is ticked so that the test also sees the ticks dropped when the button ends release
    // mode. Kept ticks could point at cards that the new line-up has moved into the match squad.
    Tick(18);
    ASSERT_TRUE(page->IsReleaseMode());
    Touch(page->AutoButton());
    EXPECT_FALSE(page->IsReleaseMode());
    EXPECT_TRUE(net->release_list.empty());
    EXPECT_TRUE(CClubInfoManager::sharedClubInfoManager()->IsChangePlayerList()) << "the board lined the squad up";
    // Rows are compared with the squad after the reordering, so a page that skipped its reload
    // would show the old names and fail.
    for (int s = 0; s < 20; ++s)
        EXPECT_EQ(page->RowRecord(19 - s)->m_strName, squad[static_cast<std::size_t>(s)].Tran_CN) << "rows reloaded";
    EXPECT_TRUE(Requests().empty());
}
