// The team-work training page on the management hub against the scripted game server, on the test clock: the
// start with its countdown, the finish-now prices, the diamonds check and the shop popup, finishing with diamonds,
// collecting with the mission lists sent from the drawn frame, cancelling, a training finished while away, a
// training kind the page does not know; screenshots under screenshots/squad/.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CPopupNoticeUI.h"
#include "CTraining.h"
#include "NetPacketIds.h"
#include "PaintedAt.h"
#include "ShownWords.h"
#include "SquadPagesStage.h"
#include "stage/Scene.h"
#include "stage/TextLabel.h"

using gameserver::Bytes;
using squadpages::Team;

// Plays the training page as a player would and checks what it shows, what it sends and what the
// club data holds afterwards. A training already under way is seeded in the shared club data
// before the page is entered, or followed by RefreshTraining when the page is open. Requests are
// scripted on the server before the press that sends them; Pump then carries the exchange and
// ExpectServerDone checks that the script was used up. The waits in d->seconds and d->frames let
// the page's animations and its countdown run, so their lengths are part of what is tested.
class TrainingStage : public SquadPagesStage {
public:
    // The page belongs to the hub and is looked up through its singleton, so Page, S and Press are
    // usable only after the hub has been entered here.
    CTraining* EnterTraining() {
        EnterHub(3);
        return Page();
    }
    CTraining* Page() { return CManagement::m_Inst->GetTraining(); }
    stage::LevelSprite* S(const std::string& name) { return Page()->Loader()->findSprite(name); }
    void Press(const std::string& name) { Touch(S(name)); }
    // A reference to the shared instance, not a copy: what a test writes through it before
    // EnterTraining is what the page finds when it opens.
    CClubInfoManager& Club() { return *CClubInfoManager::sharedClubInfoManager(); }
};

TEST_F(TrainingStage, FinishNowPriceTimeTextAndGauge) {
    // The sample price table: 10, 20, 40, then 10 + 5 r for rows 3 to 29, and 200 for row 30.
    struct Price {
        int seconds;
        int price;
    };
    // The prices fit the zero-based row (seconds - 1) / 60 in whole numbers, capped at 30. So 60 s
    // is row 0 and costs 10, 61 s is row 1 and costs 20, 181 s is row 3 and costs 10 + 15 = 25,
    // 1800 s is row 29 and costs 155. From 1801 s on the last row holds, and 0 s costs nothing.
    for (const Price& p : {Price{0, 0}, Price{1, 10}, Price{60, 10}, Price{61, 20}, Price{121, 40}, Price{181, 25},
                           Price{1800, 155}, Price{1801, 200}, Price{7200, 200}})
        EXPECT_EQ(CTraining::FinishPrice(p.seconds), p.price) << p.seconds << " s";
    // 3725 s is 1 x 3600 + 2 x 60 + 5, with each part padded to two digits.
    EXPECT_EQ(CTraining::TimeText(3725), "01:02:05");
    EXPECT_EQ(CTraining::TimeText(7200), "02:00:00");
    EXPECT_EQ(CTraining::TimeText(0), "00:00:00");
    // The gauge fills as the time left falls: 50 with 150 s left fits a slot of 300 s. A time
    // below zero would carry it past full, hence the cap at 100.
    EXPECT_FLOAT_EQ(CTraining::GaugeWidth(0, 150), 50);
    EXPECT_FLOAT_EQ(CTraining::GaugeWidth(0, -100), 100) << "capped";
    EXPECT_FLOAT_EQ(CTraining::GaugeWidth(7, 10), 0) << "a slot that does not exist";
}

TEST_F(TrainingStage, StartShowsTwoHoursAndCountsDownOnTheEngineClock) {
    CTraining* page = EnterTraining();
    // -1 stands for no running slot, the value the page returns to after a collect or a cancel.
    EXPECT_EQ(page->TrainingSlot(), -1);
    Screenshot("squad", "training_idle");
    // The start request carries one byte, the slot, which is also the digit at the end of the
    // pressed button's name.
    server->expect(1032).body(Bytes().s8(2)).reply(1033, 0);
    Press("StartTR2");
    Pump();
    ExpectServerDone();
    EXPECT_EQ(page->TrainingSlot(), 2);
    EXPECT_EQ(page->TimeLabel(2)->string(), "02:00:00");
    EXPECT_EQ(Club().training_kind, 2);
    // The reply has no body, so the 7200 s come from the client's own length for this kind of
    // training.
    EXPECT_EQ(Club().GetTeamworkLeftTime(), 7200);
    d->seconds(0.45);  // the icon's move, then the running display
    EXPECT_TRUE(S("NowButton")->isVisible());
    EXPECT_TRUE(S("ActiveBox")->isVisible());
    EXPECT_FALSE(S("StartTR0")->isVisible());
    // Frame 2 is the running look of a start button; the tests below also see 0 when idle and 3
    // under the finger.
    EXPECT_EQ(S("StartTR2")->frame(), 2);
    // 7200 s would be row 119, far past the table, so the last row's price is shown.
    EXPECT_EQ(page->PriceLabel()->string(), "200");
    // By now 0.45 + 0.9 = 1.35 s have passed since the start, so a countdown begun at the reply
    // would already have ticked. Counted from the later running display it is still under one
    // second, and the next 0.15 s take it over.
    d->seconds(0.9);
    EXPECT_EQ(page->TimeLabel(2)->string(), "02:00:00") << "the countdown ticks once a second from the display";
    d->seconds(0.15);
    EXPECT_EQ(page->TimeLabel(2)->string(), "01:59:59");
    Screenshot("squad", "training_running");
}

// On the training page the hub shows its top shade and block, and a player still sees each of the five tabs: at a
// tab's middle the picture drawn last is the tab or its caption.
TEST_F(TrainingStage, TheFiveTabsShowOverTheTopBlock) {
    EnterTraining();
    d->seconds(0.5);
    EXPECT_TRUE(HubSprite("TopShadow")->isVisible());
    EXPECT_TRUE(HubSprite("TopBlock")->isVisible());
    stage::Node* scene = d->runningScene();
    for (int tab = 0; tab < 5; ++tab) {
        stage::LevelSprite* button = HubSprite("TabButton" + std::to_string(tab));
        stage::LevelSprite* caption = HubSprite("TabText" + std::to_string(tab));
        // The boxes of both sprites are needed below, so a missing one ends the test here instead
        // of being dereferenced.
        ASSERT_TRUE(button && caption);
        const stage::Rect box = button->worldBoundingBox();
        // A covered sprite still reports itself visible, so the test asks which node is painted
        // last at the tab's middle. The caption counts too, as it lies on the tab.
        stage::Node* top = screenpaint::PaintedAt(scene, stage::Point(box.midX(), box.midY()));
        EXPECT_TRUE(top == button || top == caption) << "tab " << tab << " under " << (top ? top->name() : "nothing");
    }
    Screenshot("squad", "training_tabs");
}

// The running slot's button reads as what it does, the cancel, when shown and when pressed; idle, each reads the
// start.
TEST_F(TrainingStage, TheRunningSlotsButtonReadsCancel) {
    EnterTraining();
    // The words are read from the picture taken here, not from the frame number, so a wrong
    // picture behind a right frame would still show up.
    const std::string idle = Screenshot("squad", "training_idle_words");
    for (const char* name : {"StartTR0", "StartTR1", "StartTR2"}) {
        EXPECT_TRUE(screenpaint::ShowsWords(idle, S(name), "Start")) << name;
        EXPECT_FALSE(screenpaint::ShowsWords(idle, S(name), "Cancel")) << name;
    }
    // The club data changes while the page is open, so the page has to be told to read it again.
    Club().SetTeamworkInfo(1, 1700);
    Page()->RefreshTraining();
    d->seconds(0.5);
    ASSERT_EQ(S("StartTR1")->frame(), 2);
    const std::string running = Screenshot("squad", "training_running_cancel");
    EXPECT_TRUE(screenpaint::ShowsWords(running, S("StartTR1"), "Cancel"));
    EXPECT_FALSE(screenpaint::ShowsWords(running, S("StartTR1"), "Start"));
    // Pressed, and released outside: nothing is sent.
    d->touchBegan(stage::TouchTarget(S("StartTR1")), 0);
    d->frames(1);
    ASSERT_EQ(S("StartTR1")->frame(), 3);
    const std::string pressed = Screenshot("squad", "training_running_cancel_pressed");
    EXPECT_TRUE(screenpaint::ShowsWords(pressed, S("StartTR1"), "Cancel"));
    // The release lies in the screen's corner, off the button. A release on the button would send
    // the cancel, as the cancelling test shows.
    d->touchEnded(0, stage::TouchTarget(stage::GlPt{5, 5}));
    d->frames(1);
    EXPECT_EQ(S("StartTR1")->frame(), 2);
    EXPECT_TRUE(Requests().empty());
}

TEST_F(TrainingStage, ShortOfDiamondsOpensTheShopPopupAndSendsNothing) {
    // 1000 s fall in row (1000 - 1) / 60 = 16, which costs 10 + 5 x 16 = 90 diamonds, well above
    // the 10 held.
    Club().SetTeamworkInfo(1, 1000);
    Club().Dia = 10;  // 1000 s left cost row 16
    CTraining* page = EnterTraining();
    // The finish-now button appears with the running display, which follows the icon's move, so it
    // cannot be pressed right after entering.
    d->seconds(0.5);
    ASSERT_EQ(page->TrainingSlot(), 1);
    ASSERT_TRUE(S("NowButton")->isVisible());
    Press("NowButton");
    CPopupNoticeUI* notice = CPopupNoticeUI::m_Inst;
    // The popup object can outlive its showing, so being attached to a parent is what tells that
    // it is up.
    ASSERT_TRUE(notice && notice->parent());
    EXPECT_TRUE(notice->GetLHSprite("Button")->isVisible()) << "the go-to-shop box";
    EXPECT_TRUE(Requests().empty());
    Touch(notice->GetLHSprite("Button"));
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_SHOP);
    EXPECT_EQ(CGameData::sharedGameData()->scene_arg, 4);
}

TEST_F(TrainingStage, FinishingWithDiamondsLeavesTheTrainingToCollect) {
    Club().SetTeamworkInfo(0, 120);
    Club().Dia = 500;
    CTraining* page = EnterTraining();
    d->seconds(0.5);
    Press("NowButton");
    CPopupNoticeUI* notice = CPopupNoticeUI::m_Inst;
    ASSERT_TRUE(notice && notice->parent());
    // 120 s is still row 1, at 20 diamonds; one second more would be row 2, at 40.
    EXPECT_EQ(notice->m_pLabel->string(), "Use 20 diamonds?") << "the price of the 2 minutes left";
    // The third value is the new diamond count. 500 less the price of 20 would be 480, so the 460
    // checked below shows that the client takes the server's number and does not subtract by
    // itself.
    server->expect(1034).body("").reply(1035, 0, Bytes().s32(90).s16(5).s32(460).u8(0));
    Touch(notice->GetLHSprite("OK"));
    Pump();
    ExpectServerDone();
    d->seconds(0.5);
    EXPECT_EQ(Club().Dia, 460);
    EXPECT_TRUE(S("CompleteBtn")->isVisible());
    EXPECT_FALSE(S("CompleteBtn")->isTouchDisabled());
    EXPECT_FALSE(S("NowButton")->isVisible());
    // Paying ends the waiting but not the training: the slot stays taken until the collect button
    // is pressed.
    EXPECT_EQ(page->TrainingSlot(), 0);
    EXPECT_TRUE(Club().GetTrainingFinish()) << "finished, to be collected";
}

TEST_F(TrainingStage, ATrainingFinishedWhileAwayIsCollectedUpTo100AndTheMissionListsFollowFromTheFrame) {
    Team().team_work = 85;
    Club().SetTeamworkInfo(2, 0);
    Club().training_end = 0;  // the end passed while the page was away
    CTraining* page = EnterTraining();
    d->frames(2);
    ASSERT_EQ(page->TrainingSlot(), 2);
    EXPECT_TRUE(S("CompleteBtn")->isVisible()) << "the collect button shows at once";
    EXPECT_FALSE(S("StartTR2")->isVisible());
    Screenshot("squad", "training_collectable");
    // The 30 is the gained team work; 85 + 30 = 115 is more than the page and the team data may
    // hold.
    server->expect(1036).body("").reply(1037, 0, Bytes().s32(100).s16(30).u8(1).u8(1));
    // Both mission lists come back with a count of zero. They are scripted in the order the page
    // asks for them, after the collect reply.
    server->expect(534).body("").reply(535, 0, Bytes().s32(0));
    server->expect(562).body("").reply(563, 0, Bytes().s32(0));
    Press("CompleteBtn");
    Pump();
    ExpectServerDone();
    EXPECT_EQ(Requests(), (std::vector<uint16_t>{1036, 534, 562}));
    EXPECT_EQ(page->TrainingSlot(), -1) << "idle again";
    // The shown number is read after a wait and apart from the stored one, since both have to end
    // at the cap.
    d->seconds(1.1);
    EXPECT_EQ(page->ShownTeamwork(), 100) << "85 + 30 stops at 100";
    EXPECT_EQ(page->TeamworkLabel()->string(), "100");
    EXPECT_EQ(Team().team_work, 100);
    EXPECT_FALSE(Club().training_active);
}

TEST_F(TrainingStage, TappingTheRunningSlotCancelsWithoutConfirmation) {
    Club().SetTeamworkInfo(1, 900);
    CTraining* page = EnterTraining();
    d->seconds(0.5);
    // The cancel has an empty body: the server is not told a slot, unlike at the start.
    server->expect(1038).body("").reply(1039, 0);
    Press("StartTR1");
    Pump();
    ExpectServerDone();
    EXPECT_FALSE(CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->parent()) << "no confirmation";
    d->seconds(0.5);
    EXPECT_EQ(page->TrainingSlot(), -1);
    for (const char* name : {"StartTR0", "StartTR1", "StartTR2"}) {
        EXPECT_TRUE(S(name)->isVisible()) << name;
        EXPECT_EQ(S(name)->frame(), 0) << name;
        EXPECT_FALSE(S(name)->isTouchDisabled()) << name;
    }
    // The label is back to the slot's full length, not the time that was left when it was
    // cancelled.
    EXPECT_EQ(page->TimeLabel(1)->string(), "30min");
    EXPECT_FALSE(Club().training_active);
}

TEST_F(TrainingStage, AKindTheServerSentOutsideTheSlotsShowsTheIdleDisplay) {
    Club().SetTeamworkInfo(7, 600);
    CTraining* page = EnterTraining();
    // A valid kind would have shown its running display and ticked once within this time, so the
    // idle look is not just an early one.
    d->seconds(1.5);
    EXPECT_EQ(page->TrainingSlot(), -1);
    for (const char* name : {"StartTR0", "StartTR1", "StartTR2"}) EXPECT_TRUE(S(name)->isVisible()) << name;
    EXPECT_FALSE(S("NowButton")->isVisible());
}

TEST_F(TrainingStage, PurchaseArrivedNoticeOnThePageLeadsToTheShop) {
    CTraining* page = EnterTraining();
    // The notice is raised by calling the page's receive handler directly with one entry in the
    // list, so no request or reply is scripted here.
    net->pay_info_list.push_back(tabPayInfo{});
    page->OnNetReceive(API_JQ_SC_BUY_ITEM_RESULT);
    d->frames(1);
    CPopupNoticeUI* notice = CPopupNoticeUI::m_Inst;
    ASSERT_TRUE(notice && notice->parent() == page);
    Touch(notice->GetLHSprite("OK"));
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_SHOP);
    EXPECT_EQ(CGameData::sharedGameData()->scene_arg, 4);
}

// A two-digit finish-now price (15 minutes left: 80 diamonds in the sample price table) stands wholly on the
// finish-now button with the diamond beside it, clear of the button's caption, and the picture reads the caption.
TEST_F(TrainingStage, ATwoDigitPriceStandsOnTheFinishNowButtonBesideItsCaption) {
    // 900 s fall in row (900 - 1) / 60 = 14, which gives 10 + 5 x 14 = 80.
    Club().SetTeamworkInfo(1, 900);
    CTraining* page = EnterTraining();
    d->seconds(0.5);
    ASSERT_EQ(page->TrainingSlot(), 1);
    stage::LevelSprite* button = S("NowButton");
    stage::LevelSprite* caption = S("NowButtonText");
    stage::LevelSprite* diamond = S("Diamond");
    stage::TextLabel* price = page->PriceLabel();
    ASSERT_TRUE(button->isVisible() && caption->isVisible() && diamond->isVisible() && price->isVisible());
    ASSERT_EQ(price->string(), "80");
    const stage::Rect onButton = button->worldBoundingBox();
    const stage::Rect priceBox = price->worldBoundingBox();
    const stage::Rect diamondBox = diamond->worldBoundingBox();
    const stage::Rect captionBox = caption->worldBoundingBox();
    EXPECT_TRUE(onButton.minX() <= priceBox.minX() && priceBox.maxX() <= onButton.maxX() &&
                onButton.minY() <= priceBox.minY() && priceBox.maxY() <= onButton.maxY())
        << "the price on the button";
    EXPECT_TRUE(onButton.minX() <= diamondBox.minX() && diamondBox.maxX() <= onButton.maxX()) << "the diamond too";
    // The caption stands to the right, so comparing right edge with left edge is enough to rule
    // out an overlap.
    EXPECT_LT(priceBox.maxX(), captionBox.minX()) << "the price clear of the caption";
    EXPECT_LT(diamondBox.maxX(), captionBox.minX()) << "the diamond clear of the caption";
    // Under each corner of the price the picture painted last, the price aside, is the button.
    stage::Node* scene = d->runningScene();
    // The price itself would be the node painted last at its own corners, so it is hidden for the
    // probe and shown again before the screenshot.
    price->setVisible(false);
    // The probes lie one unit inside the box, so that they do not fall on its border.
    for (const stage::Point& corner : {stage::Point(priceBox.minX() + 1, priceBox.minY() + 1),
                                       stage::Point(priceBox.minX() + 1, priceBox.maxY() - 1),
                                       stage::Point(priceBox.maxX() - 1, priceBox.minY() + 1),
                                       stage::Point(priceBox.maxX() - 1, priceBox.maxY() - 1)}) {
        stage::Node* under = screenpaint::PaintedAt(scene, corner);
        EXPECT_EQ(under, button) << corner.x << ", " << corner.y << ": " << (under ? under->name() : "nothing");
    }
    price->setVisible(true);
    const std::string png = Screenshot("squad", "training_running_two_digit_price");
    EXPECT_TRUE(screenpaint::ShowsWords(png, caption, "Finish now"));
}
