// The attendance board and its gift popup on a live home screen against the scripted game server: the board built
// from the attendance record and the sample "GameData.sqlite", the check-in with its exact requests (with and
// without the missions' re-read), its refusals, the squad-room test, the day previews and the received gift, and
// how the gift popup closes (the board's rules are in HomeRules_test.cpp).
#include <cstdio>
#include <string>
#include <vector>

#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CHome.h"
#include "CHomeAttendanceTable.h"
#include "CPlayerCard.h"
#include "CPopupAttendanceGiftUI.h"
#include "CPopupGetItemUI.h"
#include "CPopupNoticeTopUI.h"
#include "CScreenSeams.h"
#include "CYvNet.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "LoginWire.h"
#include "PacketsIds.h"
#include "HomeTestStage.h"
#include "ScreenStage.h"
#include "stage/GlyphLabel.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Scene.h"
#include "stage/TestDriver.h"
#include "stage/TextLabel.h"

namespace {

using gameserver::Bytes;
using namespace home::attendance;

constexpr int kCardDay = 100102;  // a catalogue card: "Bram Kessel"

// The first field is the reward kind, 2 for an item and 1 for a card, the same numbers that
// CheckInReply takes as its kind.
tagAttendItem Item(int seq, int count) {
    return tagAttendItem{2, seq, count};
}
tagAttendItem Card(int cardId) {
    return tagAttendItem{1, cardId, 1};
}

// The reward block of a received card (13 fields) and of a received item (6 fields).
Bytes CardBlock(int cardId) {
    // The order and width of the fields are the wire layout. Changing one would shift what follows
    // it, including the mission flag that CheckInReply appends behind the block.
    return Bytes().s32(9001).s32(cardId).s32(5002).u8(1).u8(3).u8(0).u8(0).u8(2).s32(1).s32(0).s32(0).u8(1).u8(0);
}
Bytes ItemBlock(int seq, int count) {
    return Bytes().s32(7001).u8(1).u8(0).u8(2).s32(seq).s32(count);
}
// Reply 561: the balances, the reward kind and its block, the mission flag.
std::string CheckInReply(int kind, const Bytes& block, bool missionFlag) {
    // The block goes in unchanged after the kind, so the two must match: 1 with CardBlock, 2 with
    // ItemBlock, 0 with an empty block. A set mission flag makes the client ask for the missions
    // before the gift shows.
    return Bytes().s32(500).s32(1000).s32(10).u8(static_cast<uint8_t>(kind)).raw(block.str()).u8(missionFlag ? 1 : 0);
}

class AttendanceStage : public HomeTestStage {
public:
    // A failed ASSERT in the base SetUp leaves just that function, hence the test for a fatal
    // failure before going on. The shown flag is reached without a screen object and outlives one,
    // so it is set again here for each test. The capacity of 40 leaves room in the squad, so a
    // card day is not refused unless a test lowers it.
    void SetUp() override {
        HomeTestStage::SetUp();
        if (HasFatalFailure()) return;
        HomeTestView::FirstAttendanceShown() = true;  // no automatic showing unless a test asks for it
        CClubInfoManager::sharedClubInfoManager()->player_capacity = 40;
    }

    // Logs in, then sets the attendance record the board is built from.
    CHome* EnterWith(int dayNumber, bool checked, std::vector<tagAttendItem> rewards) {
        // The record is written straight into net after the login and before EnterHome, because
        // the board is built while the home screen is being entered. Changing the record later
        // would not rebuild it. The return value is the screen, which the tests check for null
        // first.
        Login();
        net->month_attend_count = dayNumber;
        net->today_attend_status = checked ? 1 : 0;
        net->attend_item_list = std::move(rewards);
        return EnterHome();
    }
    // Index 0 is day 1, so week[6] in the tests below replaces the seventh day's reward. Days 1
    // and 5 share a sequence number and differ in count, and day 3 is the card day.
    static std::vector<tagAttendItem> Week() {
        return {Item(101000, 100),  Item(480013, 2), Card(kCardDay),   Item(480001, 3),
                Item(101000, 1000), Item(480016, 1), Item(480105, 115)};
    }
    stage::LevelSprite* Board(const std::string& name) const { return home->AttendanceSprite(name); }
    // Days count from 1 here, as in the sprite names, while the reward list counts from 0.
    stage::LevelSprite* Box(int day) const { return Board("at_box01_" + std::to_string(day)); }
    stage::LevelSprite* Stamp(int day) const { return Board("at_popup_stampmark_" + std::to_string(day)); }
    // Until it is opened the board's layer is hidden and parked at x = 2000. The wait lets the
    // opening finish before a test taps on it.
    void OpenBoard() {
        home->ShowFirstAttendance(0);
        d->seconds(0.3);
    }
    // A missing sprite gives false instead of a null dereference, so ASSERT_TRUE(Tap(...)) stops
    // the test at that line.
    bool Tap(stage::Node* node) { return node && d->tap(stage::TouchTarget(node)); }
    // A null popup stays null through the cast, so tests can compare the result with nullptr to
    // see whether a gift is showing.
    CPopupAttendanceGiftUI* Gift() const { return static_cast<CPopupAttendanceGiftUI*>(view().AttendanceGiftPopup()); }
    // Finds a label by its exact text among the layer's direct children; the cast skips sprites
    // and other nodes. The first match wins, and null comes back when no label has the text, so
    // tests that follow the pointer rely on the text being there.
    const stage::TextLabel* BoardLabel(const std::string& text) const {
        for (stage::Node* child : view().AttendanceLoader()->layer("MAIN_LAYER")->children())
            if (auto* label = dynamic_cast<stage::TextLabel*>(child))
                if (label->string() == text) return label;
        return nullptr;
    }
};

// ---- the board -----------------------------------------------------------------------------------------------

TEST_F(AttendanceStage, TheBoardOfDayThreeBeforeTheCheckIn) {
    // A count of 3 without today's check-in means that days 1 to 3 are stamped and day 4 is the
    // one to collect.
    ASSERT_NE(EnterWith(3, false, Week()), nullptr);
    ASSERT_NE(view().PopupParentLayer(), nullptr);
    EXPECT_EQ(view().PopupParentLayer()->parent(), home);
    EXPECT_EQ(view().PopupParentLayer()->zOrder(), 101);
    EXPECT_FALSE(view().PopupParentLayer()->isVisible());
    EXPECT_EQ(view().PopupParentLayer()->positionX(), 2000);
    EXPECT_EQ(view().AttendanceDay(), 3);
    // Box frames by state: 1 for a past day, 2 for today's, 0 for a coming one.
    const int frames[kDays] = {1, 1, 1, 2, 0, 0, 0};
    // A tag packs the day and its state frame as (day - 1) * 1000 + frame: day 4 gives 3 * 1000 +
    // 2 = 3002. The last digit therefore tells which frame a box goes back to after a touch.
    const int tags[kDays] = {1, 1001, 2001, 3002, 4000, 5000, 6000};
    const bool stamps[kDays] = {true, true, true, false, false, false, false};
    for (int day = 1; day <= kDays; ++day) {
        SCOPED_TRACE(day);
        EXPECT_EQ(Box(day)->frame(), frames[day - 1]);
        EXPECT_EQ(Box(day)->tag(), tags[day - 1]);
        EXPECT_EQ(Stamp(day)->isVisible(), stamps[day - 1]);
    }
    // Item pictures: the game money by count, other items by their ItemData picture; the card day and the
    // seventh day hide theirs.
    EXPECT_EQ(Board("Item_1")->frame(), 38);
    EXPECT_EQ(Board("Item_2")->frame(), 13);
    EXPECT_FALSE(Board("Item_3")->isVisible());
    EXPECT_EQ(Board("Item_4")->frame(), 21);
    // The same item as day 1, but its count of 1000 picks picture 41 where 100 picked 38.
    EXPECT_EQ(Board("Item_5")->frame(), 41);
    EXPECT_FALSE(Board("Item_7")->isVisible());
    ASSERT_EQ(view().RewardCards().size(), 1u);
    const stage::Point p3 = Stamp(3)->position();
    // The card's layer is placed 717 below the stamp because its position is the layer's origin,
    // not the middle of the drawn card; the world-space comparison below shows where the body ends
    // up.
    EXPECT_EQ(view().RewardCards()[0]->GetMainLayer()->position(), stage::Point(p3.x, p3.y - 717));
    EXPECT_FLOAT_EQ(view().RewardCards()[0]->GetMainLayer()->scale(), 0.9f);
    // ... which centres the card on its day's stamp.
    const stage::LevelSprite* body = view().RewardCards()[0]->GetLHSprite("CardBody");
    // Both centres are converted to world space because card body and stamp hang under different
    // parents, and the card is scaled by 0.9. Their local positions could not be compared
    // directly.
    const stage::Point mid =
        body->convertToWorldSpace(stage::Point(body->contentSize().width / 2, body->contentSize().height / 2));
    const stage::Point stamp = Stamp(3)->convertToWorldSpace(
        stage::Point(Stamp(3)->contentSize().width / 2, Stamp(3)->contentSize().height / 2));
    EXPECT_NEAR(mid.x, stamp.x, 4);
    EXPECT_NEAR(mid.y, stamp.y, 4);

    // Name labels in the day's state colour, captions likewise.
    const stage::TextLabel* past = BoardLabel("Coin chest X100");
    const stage::TextLabel* today = BoardLabel("Training ticket X3");
    const stage::TextLabel* future = BoardLabel("Coin chest X1000");
    ASSERT_TRUE(past && today && future);
    EXPECT_EQ(past->color(), (stage::Color3{0, 174, 255}));
    EXPECT_EQ(today->color(), (stage::Color3{255, 255, 255}));
    EXPECT_EQ(future->color(), (stage::Color3{47, 89, 124}));
    EXPECT_EQ(past->position(), stage::Point(145, 522));
    // Day 4 stands directly below day 1: the same x, and y lower by 522 - 382 = 140.
    EXPECT_EQ(today->position(), stage::Point(145, 382));
    ASSERT_NE(BoardLabel("Day 4"), nullptr);
    EXPECT_EQ(BoardLabel("Day 4")->position(), stage::Point(103, 489));
    EXPECT_EQ(BoardLabel("Day 3")->color(), (stage::Color3{0, 174, 255})) << "a card day's caption too";
    EXPECT_EQ(BoardLabel("Day 7 grand gift")->color(), (stage::Color3{47, 89, 124}));

    // The seventh day's card from its ShopItem row: badge 15 %, count 115.
    ASSERT_NE(view().ItemCardLoader(), nullptr);
    stage::Layer* card = view().ItemCardLoader()->layer("MAIN_LAYER");
    const stage::Point p7 = Stamp(7)->position();
    EXPECT_EQ(card->position(), stage::Point(p7.x - 61, p7.y - 89));
    // The labels on the card are found by tag: 101 is the count and 102 the bonus, which is absent
    // when the row has no bonus to show.
    auto* count = card->childByTag<stage::GlyphLabel>(101);
    auto* bonus = card->childByTag<stage::TextLabel>(102);
    ASSERT_TRUE(count && bonus);
    // The count of 115 is split on the card into X100 and +15, while the name label on the board
    // keeps the whole number, X115.
    EXPECT_EQ(count->string(), "X100");
    EXPECT_EQ(bonus->string(), "+15");
    EXPECT_TRUE(view().ItemCardLoader()->findSprite("BonusDia")->isVisible());
    EXPECT_EQ(view().ItemCardLoader()->findSprite("Icon")->frame(), 5);
    EXPECT_EQ(view().ItemCardLoader()->findSprite("Title")->frame(), 3);
    EXPECT_FALSE(view().ItemCardLoader()->findSprite("Grade")->isVisible());
    EXPECT_EQ(BoardLabel("Diamond bag X115")->position(), stage::Point(218, 254));

    // Before the check-in the Attendance button takes touches and the OK button is hidden; a
    // successful check-in swaps them.
    EXPECT_FALSE(Board("Attendance")->isTouchDisabled());
    EXPECT_FALSE(Board("OKButton")->isVisible());
    // The checks above ran on the hidden board, which is complete as soon as the screen is
    // entered. It is opened here for the screenshot.
    OpenBoard();
    d->seconds(1.0);
    Screenshot("home", "attendance_board_day3");
}

TEST_F(AttendanceStage, SeventhDayCardsByTheirRows) {
    struct Case {
        int seq;
        int count;
        const char* countText;
        const char* bonusText;  // "" when no bonus label shows
        bool grade;
        int scout;
    };
    // The first and last rows split their counts, 130 becoming X100 and +30. The two rows between
    // show the count whole and have no bonus label.
    const Case cases[] = {
        {480108, 115, "X100", "+15", false, -1},  // picture 8: no shop bonus, the badge still counts
        {480117, 2, "X2", "", true, 1},           // a pack of Class 17
        {480142, 3, "X3", "", false, 42},         // Class 42 shows no grade here
        {480109, 130, "X100", "+30", false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seq);
        std::vector<tagAttendItem> week = Week();
        week[6] = Item(c.seq, c.count);
        // Six days attended makes day 7 today's, which the caption colour and the opening effect
        // depend on.
        ASSERT_NE(EnterWith(6, false, week), nullptr);
        stage::LevelLoader* loader = view().ItemCardLoader();
        ASSERT_NE(loader, nullptr);
        stage::Layer* card = loader->layer("MAIN_LAYER");
        EXPECT_EQ(card->childByTag<stage::GlyphLabel>(101)->string(), c.countText);
        // A missing bonus label reads as an empty string, so one comparison covers rows with and
        // without a bonus.
        auto* bonus = card->childByTag<stage::TextLabel>(102);
        EXPECT_EQ(bonus ? bonus->string() : std::string(), c.bonusText);
        EXPECT_EQ(loader->findSprite("Grade")->isVisible(), c.grade);
        // A negative value in the table means that the Scout picture is not checked for that row.
        if (c.scout >= 0) {
            EXPECT_EQ(loader->findSprite("Scout")->frame(), c.scout);
        }
        EXPECT_EQ(BoardLabel("Day 7 grand gift")->color(), (stage::Color3{0, 210, 255})) << "today is day 7";
        if (c.seq == 480109) {
            EXPECT_TRUE(loader->findSprite("Position")->isVisible());
            EXPECT_EQ(loader->findSprite("Position")->frame(), 2);
            EXPECT_EQ(loader->findSprite("Add")->frame(), 3);
            OpenBoard();
            EXPECT_TRUE(view().AttendanceEffectNode()->isVisible()) << "day 7 plays the effect";
            d->seconds(1.0);
            Screenshot("home", "attendance_board_day7");
        }
        // Leaving for another screen makes the next EnterWith build a new board from the next
        // row's rewards. The pointer is cleared because the home screen it referred to has been
        // left.
        Enter(JQSCENE_SETTING);
        home = nullptr;
    }
}

TEST_F(AttendanceStage, TheBoardOpensByItselfOncePerRunAndTheTabsGateTheButtons) {
    // Undoes what SetUp did, so that the board may open by itself; no OpenBoard call follows.
    HomeTestView::FirstAttendanceShown() = false;
    ASSERT_NE(EnterWith(2, false, Week()), nullptr);
    d->seconds(0.8);
    EXPECT_TRUE(HomeTestView::FirstAttendanceShown());
    EXPECT_TRUE(view().PopupParentLayer()->isVisible());
    EXPECT_EQ(view().PopupParentLayer()->position(), stage::Point(0, 0));
    EXPECT_EQ(home->m_strOpenPopup, "Attendance");
    // The lock is held as long as the board is open and is back at 0 once it closes, together with
    // the open popup's name.
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 1);
    EXPECT_FALSE(view().AttendanceEffectNode()->isVisible()) << "no effect before day 7";

    // The month tab: the check-in button and the boxes do nothing there.
    ASSERT_TRUE(Tap(Board("Tab1")));
    EXPECT_EQ(view().MonthTab(), 1);
    EXPECT_TRUE(Board("Attendance")->isTouchDisabled());
    view().AttendanceDay() = 2;
    const int boxFrame = Box(1)->frame();
    // The handler is called directly with a hand-made record, so the result shows the handler's
    // own rule for the month tab and does not depend on how touches are routed to the box.
    stage::TouchRecord record;
    record.sprite = Box(1);
    home->EventAttendaceDown(&record);
    EXPECT_EQ(Box(1)->frame(), boxFrame);
    ASSERT_TRUE(Tap(Board("Tab0")));
    EXPECT_EQ(view().MonthTab(), 0);
    EXPECT_FALSE(Board("Attendance")->isTouchDisabled());
    EXPECT_EQ(Board("Tab0")->frame(), 1);
    EXPECT_EQ(Board("Tab1")->frame(), 0);

    ASSERT_TRUE(Tap(Board("Close")));
    d->seconds(0.2);
    EXPECT_FALSE(view().PopupParentLayer()->isVisible());
    EXPECT_EQ(view().PopupParentLayer()->positionX(), 2000);
    EXPECT_EQ(home->m_strOpenPopup, "");
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);

    // The screen is left and entered again with the same record. The shown flag is still true from
    // the first opening, so the board stays closed this time.
    Enter(JQSCENE_SETTING);
    ASSERT_NE(EnterWith(2, false, Week()), nullptr);
    d->seconds(0.8);
    EXPECT_FALSE(view().PopupParentLayer()->isVisible()) << "once per run";
    EXPECT_EQ(Sent(), std::vector<uint16_t>{});
}

// ---- the check-in --------------------------------------------------------------------------------------------

TEST_F(AttendanceStage, CheckInWithAnItemStampsTheDayAndShowsTheReceivedGift) {
    ASSERT_NE(EnterWith(3, false, Week()), nullptr);
    OpenBoard();
    // The step is scripted before the tap because the request goes out during it. It demands an
    // empty body, and the answer carries the request's number plus one.
    server->expect(API_JQ_CS_ATTEND_CHECK_V2)
        .body("")
        .reply(API_JQ_CS_ATTEND_CHECK_V2 + 1, 0, CheckInReply(2, ItemBlock(480001, 3), false));
    ASSERT_TRUE(Tap(Board("Attendance")));
    EXPECT_TRUE(OverlayUp());
    // The day moves from 3 to 4 as the request is sent, before the reply is in. The record in net
    // is checked after the reply, where it has followed.
    EXPECT_EQ(view().AttendanceDay(), 4);
    ASSERT_TRUE(UntilIdle());
    EXPECT_EQ(server->stepsLeft(), 0u);
    EXPECT_EQ(net->today_attend_status, 1);
    EXPECT_EQ(net->month_attend_count, 4);
    EXPECT_TRUE(Stamp(4)->isVisible());
    EXPECT_FALSE(Board("Attendance")->isVisible());
    EXPECT_TRUE(Board("OKButton")->isVisible());
    EXPECT_FALSE(Board("OKButton")->isTouchDisabled());
    // The popup is not up at the moment the exchange ends, so a couple of frames pass before
    // looking for it.
    d->frames(2);
    CPopupAttendanceGiftUI* gift = Gift();
    ASSERT_NE(gift, nullptr) << "the received gift shows once the road has ended";
    EXPECT_EQ(gift->parent(), view().PopupParentLayer());
    EXPECT_EQ(gift->zOrder(), 500);
    EXPECT_EQ(gift->position(), stage::Point(285, 472));
    // The title counts the day just collected, 4, not the 3 the screen was entered with. The line
    // below writes a small x where the board's label has a capital X.
    EXPECT_EQ(gift->m_pTitleLabel->string(), "4 day gift");
    EXPECT_EQ(gift->m_pLineLabel->string(), "Training ticket x3");
    EXPECT_TRUE(gift->GetLHSprite("ItemIcon")->isVisible());
    EXPECT_EQ(gift->GetLHSprite("ItemIcon")->frame(), 21);
    EXPECT_FALSE(gift->GetLHSprite("Grade")->isVisible());
    EXPECT_TRUE(gift->GetLHSprite("Ribbon")->isVisible());
    EXPECT_EQ(CPopupGetItemUI::GetInstance()->parent(), nullptr) << "received-item messages wait meanwhile";
    d->seconds(1.0);
    Screenshot("home", "attendance_board_checked_in");

    // The board ignores touches while the gift shows; a tap on the body keeps it, one outside closes it.
    stage::TouchRecord record;
    record.sprite = Board("Tab1");
    // Called directly, as a tap could be caught by the popup in front. The tab staying at 0 shows
    // that the board's handler itself ignores the touch while the gift is up.
    home->EventAttendaceUp(&record);
    EXPECT_EQ(view().MonthTab(), 0);
    ASSERT_TRUE(Tap(gift->GetLHSprite("Body")));
    d->seconds(0.5);
    // The same pointer as before, so the popup was neither closed nor rebuilt by the tap on its
    // body.
    EXPECT_EQ(Gift(), gift);
    ASSERT_TRUE(d->tap(stage::TouchTarget(stage::GlPt{285, 60})));
    d->seconds(0.5);
    EXPECT_EQ(Gift(), nullptr);
    EXPECT_EQ(CPopupGetItemUI::GetInstance()->parent(), home) << "the close re-attaches the received-item popup";
    EXPECT_EQ(CPopupGetItemUI::GetInstance()->zOrder(), 200);

    // A second tap on the board after the check-in: OK closes it.
    ASSERT_TRUE(Tap(Board("OKButton")));
    d->seconds(0.2);
    EXPECT_FALSE(view().PopupParentLayer()->isVisible());
    // One request in total, although the board and the popup were tapped several times.
    EXPECT_EQ(Sent(), std::vector<uint16_t>{API_JQ_CS_ATTEND_CHECK_V2});
}

TEST_F(AttendanceStage, CheckInOfACardDayWithTheMissionsReReadMovesTheCardIntoTheSquad) {
    std::vector<tagAttendItem> week = Week();
    // Entered on day 2, the check-in collects day 3, which is the card day of the week.
    ASSERT_NE(EnterWith(2, false, week), nullptr);
    OpenBoard();
    // Taken before the tap, since the reply adds the card and the later check needs the old size.
    const std::size_t squad = CClubInfoManager::sharedClubInfoManager()->my_team.squad.size();
    server->expect(API_JQ_CS_ATTEND_CHECK_V2)
        .body("")
        .reply(API_JQ_CS_ATTEND_CHECK_V2 + 1, 0, CheckInReply(1, CardBlock(kCardDay), true));
    // The mission flag in the reply above makes the client send this second request. The steps are
    // scripted in the order in which they have to arrive.
    server->expect(API_JQ_CS_INFO_MISSION).body("").reply(API_JQ_SC_INFO_MISSION, 0, Bytes().s32(0));
    ASSERT_TRUE(Tap(Board("Attendance")));
    ASSERT_TRUE(UntilIdle());
    d->frames(3);
    EXPECT_EQ(server->stepsLeft(), 0u);
    EXPECT_TRUE(Stamp(3)->isVisible());
    CPopupAttendanceGiftUI* gift = Gift();
    ASSERT_NE(gift, nullptr) << "the gift waits for the detour and then shows";
    const tagTeamInfo& team = CClubInfoManager::sharedClubInfoManager()->my_team;
    ASSERT_EQ(team.squad.size(), squad + 1) << "the card moved into the squad";
    // The new card is looked for at the back of the squad, so this relies on cards being appended
    // there.
    EXPECT_EQ(team.squad.back().player_cardId, kCardDay);
    EXPECT_EQ(gift->m_pLineLabel->string(), std::string(team.squad.back().Tran_CN) + " x1");
    ASSERT_NE(gift->m_pPlayerCard, nullptr);
    EXPECT_EQ(gift->m_pPlayerCard->GetMainLayer()->position(), stage::Point(0, -1170));
    EXPECT_FLOAT_EQ(gift->m_pPlayerCard->GetMainLayer()->scale(), 1.5f);
    d->seconds(1.0);
    {
        // The 1.5-scaled card stands whole in the popup's window, where an item's picture shows.
        const stage::Rect body = gift->m_pPlayerCard->GetLHSprite("CardBody")->worldBoundingBox();
        const stage::Rect window = gift->GetLHSprite("Body")->worldBoundingBox();
        const stage::Rect picture = gift->GetLHSprite("ItemIcon")->worldBoundingBox();
        // Both rectangles are upright, so two opposite corners inside the window prove that the
        // whole card is inside.
        EXPECT_TRUE(window.containsPoint({body.minX(), body.minY()}) &&
                    window.containsPoint({body.maxX(), body.maxY()}));
        EXPECT_NEAR(body.midX(), picture.midX(), 12);
        EXPECT_NEAR(body.midY(), picture.midY(), 12);
    }
    Screenshot("home", "attendance_gift_card");
    ASSERT_TRUE(Tap(gift->GetLHSprite("Close")));
    d->seconds(0.5);
    EXPECT_EQ(Gift(), nullptr);
    EXPECT_EQ(CPopupGetItemUI::GetInstance()->parent(), home);
}

TEST_F(AttendanceStage, RefusedCheckInsToastByCodeAndPutTheDayBack) {
    struct Case {
        int code;
        const char* toast;
    };
    const Case cases[] = {{-16, "Your squad is full."},
                          {-30, "You cannot hold more than 1000 balls."},
                          {-41, "The request failed. Check your connection."}};
    // The three refusals run on one screen without entering again. That works because each puts
    // the day back from 4 to 3, so the next tap sends a request for the same day.
    ASSERT_NE(EnterWith(3, false, Week()), nullptr);
    OpenBoard();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Without this the text of the previous pass could still be there and be mistaken for the
        // new one.
        ClearToast();
        server->expect(API_JQ_CS_ATTEND_CHECK_V2).body("").reply(API_JQ_CS_ATTEND_CHECK_V2 + 1, c.code);
        ASSERT_TRUE(Tap(Board("Attendance")));
        ASSERT_TRUE(UntilIdle());
        EXPECT_FALSE(OverlayUp());
        EXPECT_EQ(ToastText(), c.toast);
        EXPECT_EQ(view().AttendanceDay(), 3) << "the same day goes out again";
        EXPECT_EQ(net->today_attend_status, 0);
        EXPECT_FALSE(Stamp(4)->isVisible());
        EXPECT_EQ(Gift(), nullptr);
    }
    EXPECT_EQ(server->stepsLeft(), 0u);
}

TEST_F(AttendanceStage, AFullSquadBlocksACardDayButNotTheSeventhAndAnOldSeventhDaySendsNothing) {
    std::vector<tagAttendItem> week = Week();
    week[6] = Card(kCardDay);
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    ASSERT_NE(EnterWith(2, false, week), nullptr);
    OpenBoard();
    // Setting the capacity to the present squad size makes the squad exactly full, whatever number
    // of players the login gave.
    club->player_capacity = static_cast<int>(club->my_team.squad.size());
    ASSERT_TRUE(Tap(Board("Attendance")));
    EXPECT_EQ(ToastText(), "Your squad is full.");
    // The refusal comes before the day is counted up and before a request is made, so the day
    // stays 2 and no overlay appears.
    EXPECT_EQ(view().AttendanceDay(), 2);
    EXPECT_FALSE(OverlayUp());

    // Day 7's card skips the squad test.
    ClearToast();
    // Writing 6 makes day 7 the next to collect. Its reward is a card too, so the request going
    // out shows that the full squad is not tested for that day.
    view().AttendanceDay() = 6;
    server->expect(API_JQ_CS_ATTEND_CHECK_V2).body("").reply(API_JQ_CS_ATTEND_CHECK_V2 + 1, -41);
    ASSERT_TRUE(Tap(Board("Attendance")));
    EXPECT_EQ(view().AttendanceDay(), 7);
    ASSERT_TRUE(UntilIdle());

    // A day number past the week sends nothing.
    view().AttendanceDay() = 7;
    ASSERT_TRUE(Tap(Board("Attendance")));
    d->frames(3);
    // The day is not counted up to 8, and without a request there is no overlay to take down.
    EXPECT_EQ(view().AttendanceDay(), 7);
    EXPECT_FALSE(OverlayUp());
    // The single entry is the request for day 7; neither the blocked card day nor the tap past the
    // week added one.
    EXPECT_EQ(Sent(), std::vector<uint16_t>{API_JQ_CS_ATTEND_CHECK_V2});
}

TEST_F(AttendanceStage, AShortRewardTableBuildsChecksInAndOpensNothingForDaysItLacks) {
    // Four rewards leave days 5 to 7 without an entry, and the check-in below collects day 5, the
    // first of them.
    const std::vector<tagAttendItem> four = {Item(101000, 100), Item(480013, 2), Item(480014, 1), Item(480015, 1)};
    ASSERT_NE(EnterWith(4, false, four), nullptr);
    for (int day = 5; day <= kDays; ++day) EXPECT_FALSE(Board("Item_" + std::to_string(day))->isVisible()) << day;
    EXPECT_EQ(view().ItemCardLoader(), nullptr);
    OpenBoard();
    ASSERT_TRUE(Tap(Box(6)));
    EXPECT_EQ(Gift(), nullptr) << "no preview of a day without a reward";
    // Kind 0 with an empty block is a check-in that grants nothing: the day is still stamped, but
    // no gift popup opens.
    server->expect(API_JQ_CS_ATTEND_CHECK_V2)
        .body("")
        .reply(API_JQ_CS_ATTEND_CHECK_V2 + 1, 0, CheckInReply(0, Bytes(), false));
    ASSERT_TRUE(Tap(Board("Attendance")));
    ASSERT_TRUE(UntilIdle());
    d->frames(3);
    EXPECT_TRUE(Stamp(5)->isVisible());
    EXPECT_EQ(Gift(), nullptr);
    // As no gift took its place, the received-item popup is still attached to the home screen.
    EXPECT_EQ(CPopupGetItemUI::GetInstance()->parent(), home);
}

// ---- previews ------------------------------------------------------------------------------------------------

TEST_F(AttendanceStage, DayPreviewsShowTheCardOrTheItemWithItsGrade) {
    struct Case {
        int day;
        const char* line;
        int icon;   // -1: a card shows
        int grade;  // -1: no grade mark
        bool seventhDay;
    };
    // Pictures match the board's for days 1, 2 and 6. Day 7 shows its whole count, 115, in one
    // line here instead of the split on the board's card.
    const Case cases[] = {
        {1, "Coin chest x100", 38, -1, false}, {2, "Bronze chest x2", 13, 0, false},
        {3, "Bram Kessel x1", -1, -1, false},  {6, "Legend chest x1", 16, 3, false},
        {7, "Diamond bag x115", 7, -1, true},
    };
    // Entered as already checked in today, so the previews are shown to work without a check-in to
    // make.
    ASSERT_NE(EnterWith(3, true, Week()), nullptr);
    OpenBoard();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        ASSERT_TRUE(Tap(Box(c.day)));
        CPopupAttendanceGiftUI* gift = Gift();
        ASSERT_NE(gift, nullptr);
        EXPECT_EQ(gift->m_pTitleLabel->string(), std::to_string(c.day) + " day gift");
        EXPECT_EQ(gift->m_pLineLabel->string(), c.line);
        // The ribbon belongs to a received gift, as in the check-in test above, and stays hidden
        // in a preview.
        EXPECT_FALSE(gift->GetLHSprite("Ribbon")->isVisible());
        EXPECT_EQ(gift->m_pSeventhDayLabel->isVisible(), c.seventhDay);
        if (c.icon < 0) {
            ASSERT_NE(gift->m_pPlayerCard, nullptr);
        } else {
            EXPECT_EQ(gift->GetLHSprite("ItemIcon")->frame(), c.icon);
            EXPECT_EQ(gift->GetLHSprite("Grade")->isVisible(), c.grade >= 0);
            if (c.grade >= 0) {
                EXPECT_EQ(gift->GetLHSprite("Grade")->frame(), c.grade);
            }
        }
        d->seconds(0.3);
        if (c.day == 6) Screenshot("home", "attendance_gift_item");
        ASSERT_TRUE(Tap(gift->GetLHSprite("Close")));
        // The popup needs time to close, and it has to be gone before the next box is tapped,
        // because the board ignores touches while a gift shows.
        d->seconds(0.5);
        ASSERT_EQ(Gift(), nullptr);
        // The remainder takes the state digit out of the tag: day 6 has 5000, which gives frame 0,
        // and day 1 has 1, which gives frame 1.
        EXPECT_EQ(Box(c.day)->frame(), Box(c.day)->tag() % 10) << "the box is back at its state frame";
    }
    // Previews are built from the rewards already held by the client, so browsing them sends
    // nothing.
    EXPECT_EQ(Sent(), std::vector<uint16_t>{});
}

}  // namespace
