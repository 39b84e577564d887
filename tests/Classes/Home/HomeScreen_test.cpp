// The home screen on the engine's test driver against the scripted game server: what entering builds and
// attaches, the club summary, the badges and alarm marks, the reply states with their exact requests, the minute
// refresh on the engine clock, the two overlapping roads, the navigation tables, the fade screen and the back key,
// the first-squad message and the exit question.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CHome.h"
#include "CHomeNavigationTable.h"
#include "CHomeStateTable.h"
#include "CManagement.h"
#include "CPopupGetItemUI.h"
#include "CPopupMailUI.h"
#include "CPopupMissionUI.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupNoticeUI.h"
#include "CScreenSeams.h"
#include "CTopUI.h"
#include "CTutorialManagerUI.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "PacketsIds.h"
#include "LoginWire.h"
#include "HomeTestStage.h"
#include "RestClock.h"
#include "ScreenReads.h"
#include "ScreenStage.h"
#include "XBPushAndPurchaseManager.h"
#include "tabPayInfo.h"
#include "stage/Clock.h"
#include "stage/Engine.h"
#include "stage/Scene.h"
#include "stage/JavaBridge.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Settings.h"
#include "stage/TestDriver.h"
#include "stage/TextLabel.h"

namespace {

using gameserver::Bytes;

// Fixture of the home screen tests. The base class brings the driver, the scripted server, the
// login and the entered screen; this one sets a quiet starting state and adds reads of the screen.
// The managers it writes to are singletons shared by the tests, so a test must not rely on values
// it has not set itself or got from SetUp.
class HomeStage : public HomeTestStage {
public:
    void SetUp() override {
        HomeTestStage::SetUp();
        // A fatal failure in the base only returns from the base's SetUp, so without this check
        // the lines below would go on with a stage that is not fully built.
        if (HasFatalFailure()) return;
        // Checked in today: with the tutorial done, entering then takes the event check and not
        // the first attendance popup, which would lie over the controls the tests tap.
        net->today_attend_status = 1;
        net->elite_notice = 0;
        // The flag is static, not a member of one screen, so a showing in an earlier test would
        // still count here.
        HomeTestView::FirstAttendanceShown() = false;
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        std::snprintf(club->opp_team.team_name, sizeof club->opp_team.team_name, "%s", "Rival Town");
        CGameData* data = CGameData::sharedGameData();
        // -1 stands for no sub tab and no help topic. The navigation rows expect it wherever a
        // control leaves these two alone.
        data->scene_arg = -1;
        data->help_topic = -1;
    }

    // Gives null before a screen is entered or its level is loaded, so callers can test the result
    // instead of the steps that lead to it.
    stage::LevelSprite* Sprite(const std::string& name) const {
        return home && view().HomeLoader() ? view().HomeLoader()->findSprite(name) : nullptr;
    }
    // The home level's sprite of that name (the top bar and the hub carry names of their own).
    bool TapSprite(const std::string& name) {
        // The Mode button is read from the screen, other names are looked up in the home level
        // first and then in the whole tree under the home. The order matters because the wider
        // search could meet a control of the same name elsewhere. The result is false when nothing
        // is found or when the tap is not taken.
        stage::Node* node = name == "Mode" ? view().ModeButton() : Sprite(name);
        if (!node) node = d->find(name, home);
        return node && d->tap(stage::TouchTarget(node));
    }
    // -1 means that no toast shows, whether it was never built or is only hidden, so a table can
    // hold the depth and the absence in one column.
    static int ToastZ() {
        CPopupNoticeTopUI* toast = CPopupNoticeTopUI::m_Inst;
        return toast && toast->m_bShow ? toast->zOrder() : -1;
    }
    // The popup object can exist while it is closed, so the pointer alone does not tell whether
    // the box is up.
    bool NoticeUp() const { return CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->m_bShow; }
    // Counts the node itself and its whole subtree, hidden nodes included; a leaf gives 1.
    static int CountNodes(stage::Node* n) {
        int c = 1;
        for (stage::Node* child : n->children()) c += CountNodes(child);
        return c;
    }

    // The tutorial's next step is pending (SetNextStep was called).
    static bool NextStepPending() {
        return CTutorialManagerUI::m_Inst &&
               CTutorialManagerUI::m_Inst->isScheduled(&CTutorialManagerUI::NextStepReady);
    }
};

// ---- entering and leaving -----------------------------------------------------------------------------------

TEST_F(HomeStage, EnteringAttachesTheOverlaysAndTakesTheReceiveTargetAfterTheHubsBuild) {
    Login();
    // The hub must not exist yet, or finding it after the entry would not prove that the entry
    // built it.
    ASSERT_EQ(CManagement::m_Inst, nullptr);
    ASSERT_NE(EnterHome(), nullptr);
    // The connection holds a pointer to the receiving base, so the screen is cast to that base
    // before the two are compared.
    EXPECT_EQ(net->recv_target, static_cast<CYkRecvTarget*>(home)) << "the home takes the target back from the hub";
    ASSERT_NE(CManagement::m_Inst, nullptr) << "the hub is built in advance";
    // Built but attached to nothing: the hub costs its build time on entry and is not drawn.
    EXPECT_EQ(CManagement::m_Inst->parent(), nullptr);
    ASSERT_NE(CTopUI::m_Inst, nullptr);
    EXPECT_TRUE(CPopupMailUI::m_Inst && !CPopupMailUI::m_Inst->IsShow()) << "the mailbox is built hidden";
    EXPECT_TRUE(CPopupMissionUI::m_Inst && !CPopupMissionUI::m_Inst->parent());
    ASSERT_NE(CPopupGetItemUI::m_Inst, nullptr);
    EXPECT_EQ(CPopupGetItemUI::m_Inst->parent(), home);
    EXPECT_EQ(CPopupGetItemUI::m_Inst->zOrder(), 200);
    EXPECT_EQ(view().FadeScreen()->parent(), home);
    EXPECT_EQ(view().FadeScreen()->zOrder(), 90);
    EXPECT_FALSE(view().FadeScreen()->isVisible());
    EXPECT_EQ(view().ModeButton()->tag(), 99);
    EXPECT_EQ(view().ModeButton()->zOrder(), 10);
    // A closed panel is hidden and also parked at x 2000. Both are checked, since the panel tests
    // further down expect a closed panel back at the same place.
    for (stage::Layer* menu :
         {view().ModeMenuLayer(), view().ManageMenuLayer(), view().FriendMenuLayer(), view().ShopMenuLayer()}) {
        EXPECT_FALSE(menu->isVisible());
        EXPECT_EQ(menu->positionX(), 2000);
        EXPECT_EQ(menu->zOrder(), 101);
    }
    EXPECT_EQ(view().PanelLayer()->zOrder(), 100);
    EXPECT_EQ(CGameData::sharedGameData()->home_entered, 1);
    EXPECT_TRUE(view().ModeInfo()->isTouchDisabled());
    // Sent() leaves out the free-draw request, which the loop below finds in the server's raw
    // frames; the two checks together say that it was the entry's one extra request.
    EXPECT_EQ(Sent(), std::vector<uint16_t>{}) << "entering sends nothing else of its own";
    int freeDraws = 0;
    for (const gameserver::Frame& f : server->frames())
        if (f.id == API_JQ_CS_INFO_USER_FREE_LOT) {
            ++freeDraws;
            EXPECT_EQ(f.body, "");
        }
    EXPECT_EQ(freeDraws, 1) << "the free-draw record is asked for once on entry";
}

TEST_F(HomeStage, TwoEntriesLeaveTheSameNodesAndTheInputFreeAfterLeaving) {
    Login();
    ASSERT_NE(EnterHome(), nullptr);
    const void* mail = CPopupMailUI::m_Inst;
    const void* mission = CPopupMissionUI::m_Inst;
    const void* hub = CManagement::m_Inst;
    // The count is taken after the first entry, which builds the shared popups and the hub. A
    // second entry that attached something twice, or left something behind, would change it.
    const int nodes = CountNodes(home);
    // Set by hand to stand for a control that still holds the input when the screen is left.
    CGameData::sharedGameData()->touch_lock = 1;
    Enter(JQSCENE_SETTING);
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0) << "leaving clears the input-busy flag";
    ASSERT_NE(EnterHome(), nullptr);
    EXPECT_EQ(CountNodes(home), nodes);
    EXPECT_EQ(CPopupMailUI::m_Inst, mail);
    EXPECT_EQ(CPopupMissionUI::m_Inst, mission);
    EXPECT_EQ(CManagement::m_Inst, hub);
}

TEST_F(HomeStage, TheClubSummaryLabels) {
    struct Case {
        int grade;  // the grade byte read signed
        int point;
        const char* rankText;
        bool gradeShown;
    };
    // The grade and the points are independent: grade -1 hides the emblem and shows dashes
    // although there are 1800 points, while a ranked club with 0 or fewer points shows the
    // starting 1500. Only a positive value such as 1720 is shown as it is.
    const Case cases[] = {
        {-1, 1800, "----", false},
        {3, 0, "1500 pts", true},
        {2, -40, "1500 pts", true},
        {5, 1720, "1720 pts", true},
    };
    Login();
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    // A 4-4-2 worked by hand: every stat of a card the same, each card in its own line, normal condition, no
    // strengthen level, boost, item or captain. Goalkeeper 50; defenders 60, 61, 62, 64 -> 247 / 4 = 61;
    // midfielders 70, 71, 73, 75 -> 289 / 4 = 72; forwards 80, 95 -> 175 / 2 = 87.
    const int stats[11] = {50, 60, 61, 62, 64, 70, 71, 73, 75, 80, 95};
    // The positions run parallel to the stats above, one per card: the keeper, four defenders,
    // four midfielders and two forwards.
    const int positions[11] = {POS_GK, POS_DF, POS_DF, POS_DF, POS_DF, POS_MF, POS_MF, POS_MF, POS_MF, POS_FW, POS_FW};
    tagTeamInfo& team = club->my_team;
    team.squad.clear();
    for (int i = 0; i < 11; ++i) {
        tagPlayerInfo card = tagPlayerInfo::MakeBlank();
        card.player_seq = static_cast<uint32_t>(100 + i);
        card.player_position = positions[i];
        card.player_condition = CONDITION_NORMAL;
        // With the same value in each stat, the card's power is that value however a position
        // weighs its stats, so the averages can be worked out by hand.
        for (uint16_t& v : card.base_stat) v = static_cast<uint16_t>(stats[i]);
        team.squad.push_back(card);
    }
    // The lines add up to 10; the keeper is the eleventh card and is not counted in them. The
    // expected powers below run the other way, from the forwards to the keeper, each with its
    // fraction dropped, as 175 / 2 = 87.
    const uint8_t lines[4] = {4, 0, 4, 2};
    std::copy(lines, lines + 4, team.line_count);
    const char* linePowers[4] = {"87", "72", "61", "50"};  // forwards first
    for (const Case& c : cases) {
        // The field is an unsigned byte: -1 is stored as 255, and the screen has to read it back
        // signed to see an unranked club.
        club->my_team.now_grade = static_cast<uint8_t>(static_cast<int8_t>(c.grade));
        club->my_team.now_point = c.point;
        club->episode_level = 2;
        ASSERT_NE(EnterHome(), nullptr);
        EXPECT_EQ(view().RankPointLabel()->string(), c.rankText) << c.grade;
        EXPECT_EQ(Sprite("Grade")->isVisible(), c.gradeShown) << c.grade;
        if (c.gradeShown) {
            EXPECT_EQ(Sprite("Grade")->frame(), c.grade);
        }
        EXPECT_EQ(view().StageNumberLabel()->string(), "2");
        for (int i = 0; i < 4; ++i) EXPECT_EQ(view().LinePowerLabels()[i]->string(), linePowers[i]) << i;
        // Leaving makes the next pass a new entry, which is when the labels take the new club
        // values.
        Enter(JQSCENE_SETTING);
    }
}

TEST_F(HomeStage, TheAttendanceAndGiftBallBadges) {
    // The attendance count adds two things: one for today's open check-in, and one for a running
    // month item whose share was not taken today. Open check-in with an untaken share gives 2, and
    // the same with the share taken gives 1.
    struct Case {
        int8_t checkedToday;
        int8_t monthCheck;
        int8_t monthTaken;
        int balls;  // untaken gift balls
        int count;
    };
    const Case cases[] = {
        {1, 0, 0, 0, 0}, {0, 0, 0, 2, 1}, {1, 1, 0, 1, 1}, {0, 1, 0, 0, 2}, {0, 1, 1, 0, 1},
    };
    Login();
    HomeTestView::FirstAttendanceShown() = true;  // no first-attendance popup in the way
    for (const Case& c : cases) {
        net->today_attend_status = c.checkedToday;
        net->month_item_check = c.monthCheck;
        net->month_item_ev_check = c.monthTaken;
        net->gift_ball_list.assign(static_cast<std::size_t>(c.balls), tagFriendBallInfo{});
        // One ball that was already taken is added in each case. With no untaken balls the list
        // therefore still has an entry, and a badge that went by the list's size would wrongly
        // show.
        tagFriendBallInfo taken;
        taken.ball_status = 1;
        net->gift_ball_list.push_back(taken);
        ASSERT_NE(EnterHome(), nullptr);
        EXPECT_EQ(home->AttendanceCount(), c.count);
        EXPECT_EQ(view().AttendanceCountLabel()->isVisible(), c.count != 0);
        EXPECT_EQ(view().AttendanceNew()->isVisible(), c.count != 0);
        if (c.count) {
            EXPECT_EQ(view().AttendanceCountLabel()->string(), std::to_string(c.count));
        }
        EXPECT_EQ(view().GiftBallCountLabel()->isVisible(), c.balls != 0);
        EXPECT_EQ(view().GiftBoxNew()->isVisible(), c.balls != 0);
        EXPECT_FALSE(view().MailNew()->isVisible()) << "no new mail";
        Enter(JQSCENE_SETTING);
    }
}

TEST_F(HomeStage, AlarmMarksFollowTheMarkerTableEvenWhileTheScreenShows) {
    Login();
    XBPushAndPurchaseManager* push = XBPushAndPurchaseManager::getInstance();
    // The markers are stored in a database and outlast a test, so the four kinds are cleared
    // before the entry; a leftover would light the badge from the start.
    for (const char* kind : {"Player", "Item", "Training", "RankEmblem"}) push->RemoveDBAlarmSetData(kind);
    ASSERT_NE(EnterHome(), nullptr);
    EXPECT_FALSE(view().AlarmBadge()->isVisible());
    EXPECT_FALSE(view().AlarmCountLabel()->isVisible());
    EXPECT_FALSE(view().NewPlayerMark()->isVisible());
    // No refresh is called here: storing the marker alone must reach the running screen. The count
    // then rises by one with each of the two kinds, while each kind lights only its own mark.
    push->AddDBAlarmSetData(XBPushAndPurchaseManager::kPlayer, 31);
    EXPECT_TRUE(view().AlarmBadge()->isVisible()) << "a marker stored while the home runs updates the marks";
    EXPECT_TRUE(view().NewPlayerMark()->isVisible());
    EXPECT_FALSE(view().NewItemMark()->isVisible());
    EXPECT_EQ(view().AlarmCountLabel()->string(), "1");
    push->AddDBAlarmSetData(XBPushAndPurchaseManager::kItem, 7);
    EXPECT_EQ(view().AlarmCountLabel()->string(), "2");
    EXPECT_TRUE(view().NewItemMark()->isVisible());
    // Before the menu list has built the badge nothing is touched.
    CHome* bare = CHome::create();
    // This screen is created but not entered, so it has no menu list and no badge. A marker can be
    // stored at such a moment, and the refresh has to return without touching the null badge.
    bare->RefreshAlarmObject();
    EXPECT_EQ(HomeTestView(bare).AlarmBadge(), nullptr);
    for (const char* kind : {"Player", "Item"}) push->RemoveDBAlarmSetData(kind);
}

TEST_F(HomeStage, AChatLineIsCutAt260PixelsAndAnEmptyLineOnlySetsTheVisibility) {
    Login();
    ASSERT_NE(EnterHome(), nullptr);
    // 40 glyphs make 320 pixels, which is over the limit of 260. The label keeps the whole text
    // and only its drawn rectangle is cut.
    const std::string wide(40, 'w');  // 40 glyphs of 8 px at size 15
    home->SetChatLabel(wide);
    EXPECT_EQ(view().MiniChatLabel()->string(), wide);
    EXPECT_EQ(view().MiniChatLabel()->textureRect().size.width, 260);
    const std::string narrow = "hi there";
    home->SetChatLabel(narrow);
    // The short line follows the wide one on purpose: the rectangle must be set again for each
    // line, or the cut of the previous text would stay.
    EXPECT_EQ(view().MiniChatLabel()->textureRect().size.width, view().MiniChatLabel()->contentSize().width);
    EXPECT_LT(view().MiniChatLabel()->contentSize().width, 260);
    // Hidden by hand first, so that the visibility set by the empty line can be seen at all.
    view().MiniChatLabel()->setVisible(false);
    home->SetChatLabel("");
    EXPECT_EQ(view().MiniChatLabel()->string(), narrow) << "an empty line keeps the text";
    EXPECT_TRUE(view().MiniChatLabel()->isVisible()) << "no chat window: the line shows";
}

TEST_F(HomeStage, AnEmptySquadShowsTheFirstSquadMessageAndTheBackKeyWaitsForItsOK) {
    Login();
    // The flag asks for the message on the next entry and is used up by it: it reads 0 right
    // after, so another entry does not repeat the message.
    net->player_reset_flag = 1;
    ASSERT_NE(EnterHome(), nullptr);
    EXPECT_EQ(net->player_reset_flag, 0);
    ASSERT_TRUE(NoticeUp());
    EXPECT_EQ(CPopupNoticeUI::m_Inst->parent(), home);
    EXPECT_EQ(CPopupNoticeUI::m_Inst->zOrder(), 900);
    // This flag, not the popup, is what tells the home that a box of its own waits. It has to go
    // back to 0 with the OK, or the back key would stay inert.
    EXPECT_EQ(view().MessageBoxUp(), 1);
    home->keyBackClicked();
    EXPECT_TRUE(NoticeUp()) << "the back key is inert while the message waits";
    shots::RunToRest(*d);
    Screenshot("home", "first_squad_message");
    ASSERT_TRUE(d->tap(stage::TouchTarget(CPopupNoticeUI::m_Inst->m_pLoader->findSprite("OK"))));
    EXPECT_FALSE(NoticeUp());
    EXPECT_EQ(view().MessageBoxUp(), 0);
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
}

TEST_F(HomeStage, TheOpeningPopupByTutorialMonthTabCheckInAndFirstShowing) {
    using P = CHome::eOpeningPopup;
    struct Case {
        bool tutorialFinished, monthTab, checkedToday, firstShown;
        P popup;
    };
    // The rules apply in order: an unfinished tutorial wins even over the month tab, the month tab
    // wins over the check-in, a done check-in leads to the event check whether or not the
    // attendance was shown, and an open one leads to the attendance once and to nothing after
    // that.
    const Case cases[] = {
        {false, true, false, false, P::OPENING_TUTORIAL},         {true, true, true, true, P::OPENING_MONTH_TAB},
        {true, false, false, false, P::OPENING_FIRST_ATTENDANCE}, {true, false, false, true, P::OPENING_NOTHING},
        {true, false, true, false, P::OPENING_EVENT_CHECK},       {true, false, true, true, P::OPENING_EVENT_CHECK},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CHome::OpeningPopupFor(c.tutorialFinished, c.monthTab, c.checkedToday, c.firstShown), c.popup);

    // On the screen: the open check-in schedules the first attendance 0.5 s later; the month tab clears its flag.
    Login();
    // With the check-in open the popup comes from a timer of 0.5 s, so right after the entry only
    // the schedule can be seen; the 0.6 s that follow let it fire.
    net->today_attend_status = 0;
    ASSERT_NE(EnterHome(), nullptr);
    EXPECT_TRUE(home->isScheduled(&CHome::ShowFirstAttendance));
    d->seconds(0.6);
    EXPECT_TRUE(HomeTestView::FirstAttendanceShown());
    Enter(JQSCENE_SETTING);
    // The request for the month tab is handed over through the shared data and cleared when the
    // entry takes it, so that a later entry opens normally.
    CGameData::sharedGameData()->home_attendance = 1;
    ASSERT_NE(EnterHome(), nullptr);
    EXPECT_EQ(view().MonthTab(), 1);
    EXPECT_EQ(CGameData::sharedGameData()->home_attendance, 0);
    Enter(JQSCENE_SETTING);
    CGameData::sharedGameData()->tutorial_finished = 0;
    ASSERT_NE(EnterHome(), nullptr);
    ASSERT_NE(CTutorialManagerUI::m_Inst, nullptr);
    EXPECT_EQ(CTutorialManagerUI::m_Inst->parent(), home);
    EXPECT_EQ(CTutorialManagerUI::m_Inst->zOrder(), 510);
    EXPECT_FALSE(home->isScheduled(&CHome::ShowFirstAttendance));
}

// ---- reply states -------------------------------------------------------------------------------------------

// One road through the real packet singleton: the waiting state and its request, the scripted replies (the
// mission list re-read when the reply carries the flag), the final check.
TEST_F(HomeStage, TheReplyStatesOfTheMonthItemAndTheDailyReward) {
    struct Case {
        const char* what;
        int waiting;
        uint16_t request;
        int8_t result;
        std::string body;
        bool missionReread;  // 534 goes out with an empty body before the road ends
        bool dailyReread;    // 562 likewise
        const char* toast;
        int toastZ;
    };
    // A refusal is not always shown: -64 and -65 end the diamonds road without a toast, while -5
    // shows the general text with its code. The daily reward differs again: the expired reward,
    // -73, tells the user and still reads the daily list anew, but -9 only tells the user.
    const Case cases[] = {
        {"diamonds taken", 20, API_JQ_CS_GET_MONTH_ITEM, 0, Bytes().s32(80).u8(0), false, false, "", -1},
        {"diamonds taken, mission flag", 20, API_JQ_CS_GET_MONTH_ITEM, 0, Bytes().s32(80).u8(1), true, false, "", -1},
        {"diamonds refused -64", 20, API_JQ_CS_GET_MONTH_ITEM, -64, "", false, false, "", -1},
        {"diamonds refused -65", 20, API_JQ_CS_GET_MONTH_ITEM, -65, "", false, false, "", -1},
        {"diamonds refused -5", 20, API_JQ_CS_GET_MONTH_ITEM, -5, "", false, false, "Request failed (-5).", 50000},
        {"cancelled", 25, API_JQ_CS_BUY_ITEM_CANCEL, 0, "", false, false, "", -1},
        {"daily reward", 32, API_JQ_CS_END_DAILY_MISSION_INDEMN_ITEM, 0, Bytes().u8(0), false, true, "", -1},
        {"daily reward expired", 32, API_JQ_CS_END_DAILY_MISSION_INDEMN_ITEM, -73, "", false, true,
         "This daily reward has expired.", 50000},
        {"daily reward refused", 32, API_JQ_CS_END_DAILY_MISSION_INDEMN_ITEM, -9, "", false, false,
         "Request failed (-9).", 50000},
    };
    Login();
    ASSERT_NE(EnterHome(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearToast();
        // Set again for each case, because the cancel case leaves it at 0.
        net->month_item_check = 1;
        server->expect(c.request).reply(c.request + 1, c.result, c.body);
        // The script is played in order, so the second read is expected only after the first
        // reply. Its request must carry an empty body.
        if (c.missionReread)
            server->expect(API_JQ_CS_INFO_MISSION).body("").reply(API_JQ_SC_INFO_MISSION, 0, Bytes().s32(0));
        if (c.dailyReread)
            server->expect(API_JQ_CS_INFO_DAILY_MISSION)
                .body("")
                .reply(API_JQ_CS_INFO_DAILY_MISSION + 1, 0, Bytes().s32(0));
        const std::size_t before = CPopupGetItemUI::GetInstance()->QueuedCount();
        // Sets the waiting state and sends in one call; the overlay is up as soon as it returns,
        // before any reply has come.
        home->SendWaiting(eHomeReplyState(c.waiting), c.request, true, true);
        EXPECT_TRUE(OverlayUp());
        // The road may take two replies. The checks below hold only when the last one was handled,
        // so they must not run before the screen is idle.
        ASSERT_TRUE(UntilIdle());
        EXPECT_FALSE(OverlayUp());
        // No step left over means that the list was really asked for again in the cases that need
        // it; the end state alone would not show this.
        EXPECT_EQ(server->stepsLeft(), 0u);
        EXPECT_EQ(ToastText(), c.toast);
        EXPECT_EQ(ToastZ(), c.toastZ);
        if (c.request == API_JQ_CS_GET_MONTH_ITEM && c.result == 0) {
            EXPECT_EQ(view().MonthItemView(), 2);
            EXPECT_GE(CPopupGetItemUI::GetInstance()->QueuedCount() + 1, before + 1);
        }
        if (c.request == API_JQ_CS_BUY_ITEM_CANCEL) {
            EXPECT_EQ(net->month_item_check, 0);
        }
    }
}

TEST_F(HomeStage, TheFriendInvitationAnswersAndTheirToasts) {
    struct Case {
        int8_t result;
        const char* toast;
    };
    // Each code with a text of its own is listed once; -40 has none and falls back to the general
    // text with the code in it.
    const Case cases[] = {
        {0, "The invitation was sent."},
        {-3, "No club has that name."},
        {-25, "That club is already your friend."},
        {-17, "Your friend list is full."},
        {-35, "A computer club cannot be invited."},
        {-40, "Request failed (-40)."},  // no text of its own: the code
    };
    Login();
    ASSERT_NE(EnterHome(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        ClearToast();
        // The request has no argument for the name: it is stored first and written into the body
        // when the request is built, as a text field of 64.
        net->SetAddFriendName("Rival Town");
        server->expect(API_JQ_CS_INVITE_FRIEND)
            .body(Bytes().text("Rival Town", 64))
            .reply(API_JQ_CS_INVITE_FRIEND + 1, c.result, c.result == 0 ? std::string(Bytes().u8(0)) : "");
        // Sent on the connection directly, without a waiting state of the home. The reply still
        // arrives at the home, since it is the receive target.
        net->Send(API_JQ_CS_INVITE_FRIEND, false);
        ASSERT_TRUE(UntilIdle());
        EXPECT_EQ(ToastText(), c.toast);
        // Lower than the 50000 of the month item's toasts: the depth belongs to the road that
        // shows the toast.
        EXPECT_EQ(ToastZ(), 10000);
    }
}

TEST_F(HomeStage, AFailedFreeDrawDisablesTheTimerButtonAndConfirmsAPendingMonthPurchase) {
    Login();
    ASSERT_NE(EnterHome(), nullptr);
    // A month purchase counts as pending when the number remembered by the club is the one the
    // connection holds, here 4411 on both sides. The failed free draw then leads on to its
    // confirmation, which sends that number.
    CClubInfoManager::sharedClubInfoManager()->MonthSeq = 4411;
    net->month_item_seq = 4411;
    server->expect(API_JQ_CS_INFO_USER_FREE_LOT).body("").reply(API_JQ_CS_INFO_USER_FREE_LOT + 1, -4);
    server->expect(API_JQ_CS_BUY_MONTH_ITEM_RESULT)
        .body(Bytes().s32(4411))
        .reply(API_JQ_CS_BUY_MONTH_ITEM_RESULT + 1, -12);
    home->SendWaiting(eHomeReplyState(0), API_JQ_CS_INFO_USER_FREE_LOT, false, false);
    ASSERT_TRUE(UntilIdle());
    // After the failure the button takes no more touches and is darkened to 50, so it also looks
    // disabled.
    EXPECT_TRUE(Sprite("FreeTimer")->isTouchDisabled());
    EXPECT_EQ(Sprite("FreeTimer")->color().r, 50);
    EXPECT_EQ(server->stepsLeft(), 0u);
    EXPECT_EQ(net->pay_retry_time, static_cast<int32_t>(stage::Clock::nowSeconds()))
        << "the failed confirmation stamps the retry clock";
    // The number lives in the club singleton; left at 4411 it would look like a pending purchase
    // to a later test.
    CClubInfoManager::sharedClubInfoManager()->MonthSeq = 0;
}

TEST_F(HomeStage, DeliveredPurchasesAskToOpenTheShopOnItsPurchaseTab) {
    Login();
    ASSERT_NE(EnterHome(), nullptr);
    net->pay_info_list.clear();
    // The reply is handed to the screen without a server frame, so the pay list holds exactly what
    // the test put there: first nothing, then one entry.
    home->OnNetReceive(API_JQ_SC_BUY_ITEM_RESULT);
    d->frames(2);
    EXPECT_FALSE(NoticeUp()) << "an empty pay list opens nothing";
    net->pay_info_list.push_back(tabPayInfo{});
    home->OnNetReceive(API_JQ_SC_BUY_ITEM_RESULT);
    d->frames(2);
    ASSERT_TRUE(NoticeUp());
    EXPECT_EQ(CPopupNoticeUI::m_Inst->zOrder(), 900);
    ASSERT_TRUE(d->tap(stage::TouchTarget(CPopupNoticeUI::m_Inst->m_pLoader->findSprite("OK"))));
    // The box itself changes no scene; its OK does, with sub tab 4 handed to the shop.
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_SHOP);
    EXPECT_EQ(CGameData::sharedGameData()->scene_arg, 4);
    net->pay_info_list.clear();
}

TEST_F(HomeStage, ADailyListOutsideItsRoadChangesNothing) {
    Login();
    ASSERT_NE(EnterHome(), nullptr);
    // None of these states waits for the daily list: the idle state, the minute refresh's first
    // state and the diamonds road are among them. Taking the reply anyway would end another
    // request's road too early.
    for (int state : {0, 4, 13, 20}) {
        view().ReplyState() = eHomeReplyState(state);
        home->OnNetReceive(API_JQ_CS_INFO_DAILY_MISSION + 1);
        EXPECT_EQ(view().ReplyState(), state);
    }
    // The last value tried is a waiting state with no reply to come, so the screen is put back to
    // idle by hand.
    view().ReplyState() = eHomeReplyState(0);
}

// A failed mission list re-read ends the road as its reply would: the state the detour waited in becomes the
// acting state, the tutorial goes on, and the screen is usable again.
TEST_F(HomeStage, AFailedMissionListReReadEndsItsRoad) {
    Login();
    ASSERT_NE(EnterHome(), nullptr);
    net->month_item_check = 1;
    // Only a running tutorial has a next step, and the mission list's end schedules it; the check
    // below reads that schedule.
    CGameData::sharedGameData()->tutorial_finished = 0;
    // The last byte of the reply, 1, asks for the mission list to be read again. That second
    // request is the one that fails with -11.
    server->expect(API_JQ_CS_GET_MONTH_ITEM).reply(API_JQ_CS_GET_MONTH_ITEM + 1, 0, Bytes().s32(80).u8(1));
    server->expect(API_JQ_CS_INFO_MISSION).body("").reply(API_JQ_SC_INFO_MISSION, -11);
    home->SendWaiting(eHomeReplyState(20), API_JQ_CS_GET_MONTH_ITEM, true, true);
    ASSERT_TRUE(UntilIdle()) << "state " << view().ReplyState();
    EXPECT_FALSE(OverlayUp());
    EXPECT_EQ(view().MonthItemView(), 2) << "the diamonds road completed";
    EXPECT_TRUE(NextStepPending()) << "the tutorial's next step after the mission list";
    home->keyBackClicked();  // the tutorial runs: the back key stays inert, but nothing hangs
    CGameData::sharedGameData()->tutorial_finished = 1;
    // The daily road likewise.
    server->expect(API_JQ_CS_END_DAILY_MISSION_INDEMN_ITEM)
        .reply(API_JQ_CS_END_DAILY_MISSION_INDEMN_ITEM + 1, 0, Bytes().u8(0));
    server->expect(API_JQ_CS_INFO_DAILY_MISSION).body("").reply(API_JQ_CS_INFO_DAILY_MISSION + 1, -11);
    home->SendWaiting(eHomeReplyState(32), API_JQ_CS_END_DAILY_MISSION_INDEMN_ITEM, true, true);
    ASSERT_TRUE(UntilIdle()) << "state " << view().ReplyState();
    EXPECT_EQ(server->stepsLeft(), 0u);
}

// The scene base's monthly confirmation is in flight (the server holds its reply) when the user takes the day's
// diamonds: both roads end, each handled once, and the minute refresh starts again.
TEST_F(HomeStage, TwoOverlappingRoadsBothEnd) {
    Login();
    ASSERT_NE(EnterHome(), nullptr);
    net->month_item_check = 1;
    net->month_item_seq = 9;
    // The server holds this reply for 60 ms, so the diamonds request goes out while the
    // confirmation is still open. Without the pause the two roads could simply run one after the
    // other.
    server->expect(API_JQ_CS_BUY_MONTH_ITEM_RESULT)
        .body(Bytes().s32(9))
        .pause(std::chrono::milliseconds(60))
        .reply(API_JQ_CS_BUY_MONTH_ITEM_RESULT + 1, 0, Bytes().s32(500).s32(30).u8(1).s32(0).s32(2));
    server->expect(API_JQ_CS_GET_MONTH_ITEM).reply(API_JQ_CS_GET_MONTH_ITEM + 1, 0, Bytes().s32(580).u8(0));
    server->expect(API_JQ_CS_INFO_MISSION).body("").reply(API_JQ_SC_INFO_MISSION, 0, Bytes().s32(0));
    net->Send(API_JQ_CS_BUY_MONTH_ITEM_RESULT, false);  // as the scene base re-sends it
    home->SendWaiting(eHomeReplyState(20), API_JQ_CS_GET_MONTH_ITEM, true, true);
    ASSERT_TRUE(UntilIdle()) << "state " << view().ReplyState();
    EXPECT_EQ(server->stepsLeft(), 0u) << "the confirmation's mission re-read went out";
    // The mission read comes last although it belongs to the first request: it is sent only when
    // the held confirmation arrives, after both requests are out.
    EXPECT_EQ(Sent(), (std::vector<uint16_t>{API_JQ_CS_BUY_MONTH_ITEM_RESULT, API_JQ_CS_GET_MONTH_ITEM,
                                             API_JQ_CS_INFO_MISSION}));
    // Both roads were handled: today's diamonds (view 2), then the confirmation after its mission re-read, which
    // announces the payment and shows the month item bought (view 1).
    EXPECT_EQ(net->month_item_ev_check, 1);
    EXPECT_EQ(view().MonthItemView(), 1);
    EXPECT_TRUE(CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->m_bShow) << "the confirmation's box";
    // The states waiting for a mission list are kept aside while the list is read again; one left
    // over would be acted on by a later list that has nothing to do with it.
    EXPECT_TRUE(view().MissionRereads().empty());
}

TEST_F(HomeStage, StateTablesMapTheReReadsAndTheErrorToasts) {
    using namespace home;
    // Each detour state maps to the state whose work was put off by the second read, such as 10 to
    // 6. A state that is no detour, like 4 or 13, maps to itself, so the mapping can be applied to
    // any of them.
    const std::pair<int, int> mission[] = {{10, 6}, {11, 9}, {12, 3}, {23, 19}, {24, 21}, {4, 4}, {13, 13}};
    for (auto [from, to] : mission) EXPECT_EQ(MapMissionReread(eHomeReplyState(from)), to) << from;
    const std::pair<int, int> daily[] = {{35, 34}, {36, 37}, {0, 0}, {33, 33}};
    for (auto [from, to] : daily) EXPECT_EQ(MapDailyReread(eHomeReplyState(from)), to) << from;
    // Two codes have a text of their own; the others tried share the general one, 993004.
    const std::pair<int, int> codes[] = {{-16, 1090005}, {-30, 4050000}, {-1, 993004}, {-73, 993004}};
    for (auto [code, text] : codes) EXPECT_EQ(ToastForErrorCode(code), text) << code;
    for (const tagHomeWaitingState& row : kHomeWaitingStates) EXPECT_TRUE(IsWaitingState(row.state));
    // Acting states are worked through at once and expect no reply. If one counted as waiting, the
    // screen would stay busy for a reply that does not come.
    for (int acting : {0, 2, 3, 5, 6, 14, 15, 17, 19, 21, 22, 26, 27, 28, 30, 31, 33, 34, 37, 38, 39, 40, 41})
        EXPECT_FALSE(IsWaitingState(eHomeReplyState(acting))) << acting;
}

// ---- the minute refresh -------------------------------------------------------------------------------------

void ScriptMinuteChain(gameserver::ScriptedGameServer& server) {
    // Scripts one minute's worth: four requests with empty bodies, each answered with success and
    // a short body, in the order the home sends them. One call covers one run, so a test calls it
    // before moving the clock over each minute it expects.
    server.expect(API_JQ_CS_INFO_REFRESH_COUPON_POST)
        .body("")
        .reply(API_JQ_SC_INFO_REFRESH_COUPON_POST, 0, Bytes().s32(0));
    server.expect(API_JQ_CS_REFRESH_INFO_GIFT_BALL)
        .body("")
        .reply(API_JQ_CS_REFRESH_INFO_GIFT_BALL + 1, 0, Bytes().s32(0).s32(7));
    server.expect(API_JQ_CS_REFRESH_INFO_MATCH_FRIEND_LIST)
        .body("")
        .reply(API_JQ_CS_REFRESH_INFO_MATCH_FRIEND_LIST + 1, 0, Bytes().u8(0));
    server.expect(API_JQ_CS_INFO_MY_HISTORY_ELITE_CUP)
        .body("")
        .reply(API_JQ_CS_INFO_MY_HISTORY_ELITE_CUP + 1, 0, Bytes().s32(0).s32(-1));
}

TEST_F(HomeStage, TheMinuteRefreshRunsItsChainOnTheEngineClock) {
    Login();
    ASSERT_NE(EnterHome(), nullptr);
    const int64_t entered = view().EntryTime();
    ScriptMinuteChain(*server);
    // Two waits come one after the other: the refresh does not look at the time until more than 10
    // s after the entry, and the first look only stores the time, from which the minute is
    // counted.
    d->seconds(10);
    EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->home_refresh_time, 0) << "nothing before entry + 10 s";
    d->seconds(1.2);
    const int32_t first = CClubInfoManager::sharedClubInfoManager()->home_refresh_time;
    EXPECT_GT(first, entered + 10) << "the first tick only stores the time";
    EXPECT_EQ(Sent(), std::vector<uint16_t>{});
    d->seconds(59.5);
    EXPECT_EQ(Sent(), std::vector<uint16_t>{});
    // Goes on frame by frame to stop right at the first request. State 13, in which the chain
    // waits for that reply, would be gone if the clock ran on in larger steps.
    for (int i = 0; i < 120 && Sent().empty(); ++i) d->frames(1);
    ASSERT_EQ(Sent().size(), 1u);
    // The stored time is in whole seconds and must be more than 60 behind, so the chain starts at
    // first + 61 and stores that time for the next minute.
    EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->home_refresh_time, first + 61);
    EXPECT_EQ(view().ReplyState(), 13);
    ASSERT_TRUE(UntilIdle());
    EXPECT_EQ(Sent(),
              (std::vector<uint16_t>{API_JQ_CS_INFO_REFRESH_COUPON_POST, API_JQ_CS_REFRESH_INFO_GIFT_BALL,
                                     API_JQ_CS_REFRESH_INFO_MATCH_FRIEND_LIST, API_JQ_CS_INFO_MY_HISTORY_ELITE_CUP}));
    // The chain's last reply leaves a short timer that brings the labels up to date; it runs once
    // and is gone 0.2 s later.
    EXPECT_TRUE(home->isScheduled(&CHome::RefreshInfo));
    d->seconds(0.2);
    EXPECT_FALSE(home->isScheduled(&CHome::RefreshInfo));
    // Again a minute later.
    ScriptMinuteChain(*server);
    // 62 s cover the 61 from the stored time. Sent() keeps adding up over the test, so two chains
    // make 8.
    d->seconds(62);
    ASSERT_TRUE(UntilIdle());
    EXPECT_EQ(Sent().size(), 8u);
    EXPECT_EQ(server->stepsLeft(), 0u);
}

TEST_F(HomeStage, TheMinuteRefreshWaitsForTheTutorialABusyConnectionAndAReEntryWithinTheMinute) {
    Login();
    ASSERT_NE(EnterHome(), nullptr);
    CGameData::sharedGameData()->tutorial_finished = 0;
    d->seconds(80);
    EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->home_refresh_time, 0) << "not during the tutorial";
    CGameData::sharedGameData()->tutorial_finished = 1;
    // Written by hand: state 1 waits for a reply, and no server step is needed to make the screen
    // look busy.
    view().ReplyState() = eHomeReplyState(1);  // a request of the screen waits
    d->seconds(2);
    EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->home_refresh_time, 0);
    view().ReplyState() = eHomeReplyState(0);
    // A single frame is enough now, since the 10 s after the entry passed long ago and only the
    // waiting state held the refresh back.
    d->frames(1);
    const int32_t stored = CClubInfoManager::sharedClubInfoManager()->home_refresh_time;
    EXPECT_NE(stored, 0);
    // Leave and come back 30 s later: the rest of the minute (and 10 s after entry) is waited out.
    Enter(JQSCENE_SETTING);
    // The stored time outlives the screen. 30 s away and 25 s back make 55, so nothing is sent
    // yet; the 7 s that follow reach 62, and by then the 10 s after the new entry are over as
    // well.
    d->seconds(30);
    ASSERT_NE(EnterHome(), nullptr);
    d->seconds(25);
    EXPECT_EQ(Sent(), std::vector<uint16_t>{});
    ScriptMinuteChain(*server);
    d->seconds(7);
    ASSERT_TRUE(UntilIdle());
    EXPECT_EQ(Sent().size(), 4u);
}

TEST_F(HomeStage, TheMonthItemIsReReadOncePerLoginAfterTheServerDayChanged) {
    Login(1700006370);  // 23:59:30 on the server clock
    net->month_item_check = 1;
    net->month_info_refreshed = 0;
    // Storing the time beforehand skips the first tick, so the chain runs 61 s after this point.
    // That is 00:00:31 on the server's clock, the next day.
    CClubInfoManager::sharedClubInfoManager()->home_refresh_time = static_cast<int32_t>(stage::Clock::nowSeconds());
    ASSERT_NE(EnterHome(), nullptr);
    ScriptMinuteChain(*server);
    server->expect(API_JQ_CS_INFO_MONTH_ITEM)
        .body("")
        .reply(API_JQ_SC_INFO_MONTH_ITEM, 0, Bytes().u8(1).u8(0).s32(30).s32(10).u16(20).s32(77));
    d->seconds(62);
    ASSERT_TRUE(UntilIdle());
    // The month item is read after the four usual links, as the fifth request of this minute.
    EXPECT_EQ(Sent().back(), API_JQ_CS_INFO_MONTH_ITEM);
    EXPECT_EQ(net->month_info_refreshed, 1);
    ScriptMinuteChain(*server);
    d->seconds(62);
    ASSERT_TRUE(UntilIdle());
    // 5 requests in the first minute and 4 in the second. The flag set by the first read holds the
    // month item back, although the day is still another one than at the login.
    EXPECT_EQ(Sent().size(), 9u) << "no second month read in this login";
    EXPECT_EQ(server->stepsLeft(), 0u);
}

TEST_F(HomeStage, TheMonthItemIsNotReReadOnTheSameServerDayAndAFailedLinkEndsSilently) {
    Login(1700000000);  // 22:13:20
    net->month_item_check = 1;
    CClubInfoManager::sharedClubInfoManager()->home_refresh_time = static_cast<int32_t>(stage::Clock::nowSeconds());
    ASSERT_NE(EnterHome(), nullptr);
    ScriptMinuteChain(*server);
    // A minute after 22:13:20 is still the same day, so the chain has its four links and no month
    // read.
    d->seconds(62);
    ASSERT_TRUE(UntilIdle());
    EXPECT_EQ(Sent().size(), 4u);
    server->expect(API_JQ_CS_INFO_REFRESH_COUPON_POST)
        .body("")
        .reply(API_JQ_SC_INFO_REFRESH_COUPON_POST, 0, Bytes().s32(0));
    // The second link fails, so the two links behind it are not scripted: a request for either
    // would show in the count of 4 + 2 below.
    server->expect(API_JQ_CS_REFRESH_INFO_GIFT_BALL).body("").reply(API_JQ_CS_REFRESH_INFO_GIFT_BALL + 1, -8);
    d->seconds(62);
    ASSERT_TRUE(UntilIdle());
    EXPECT_EQ(Sent().size(), 6u) << "the chain stops at the failed link";
    EXPECT_EQ(ToastText(), "");
    EXPECT_FALSE(NoticeUp());
    EXPECT_FALSE(home->isScheduled(&CHome::RefreshInfo));
}

// A failed link of the minute refresh ends the chain silently wherever it fails, the last one (the elite-cup news)
// included: the overlay goes, the buttons answer again and the next minute runs the chain anew.
TEST_F(HomeStage, AFailedLinkOfTheMinuteRefreshLeavesTheHomeUsable) {
    const uint16_t chain[] = {API_JQ_CS_INFO_REFRESH_COUPON_POST, API_JQ_CS_REFRESH_INFO_GIFT_BALL,
                              API_JQ_CS_REFRESH_INFO_MATCH_FRIEND_LIST, API_JQ_CS_INFO_MY_HISTORY_ELITE_CUP};
    // Reply bodies in the order of the chain above; the loop uses one index for both arrays, so
    // they must be changed together.
    const std::string good[] = {Bytes().s32(0), Bytes().s32(0).s32(7), Bytes().u8(0), Bytes().s32(0).s32(-1)};
    Login();
    for (std::size_t failing = 0; failing < 4; ++failing) {
        SCOPED_TRACE(chain[failing]);
        // Counts the minute from this entry. The value left by the previous pass would put the
        // next chain at another moment.
        CClubInfoManager::sharedClubInfoManager()->home_refresh_time = static_cast<int32_t>(stage::Clock::nowSeconds());
        ASSERT_NE(EnterHome(), nullptr);
        // Sent() is not cleared between the passes, so each pass counts from here.
        const std::size_t before = Sent().size();
        // The links before the failing one succeed, the failing one answers -5, and nothing is
        // scripted behind it. With the third link failing that makes three requests, which is
        // failing + 1.
        for (std::size_t link = 0; link <= failing; ++link) {
            if (link < failing)
                server->expect(chain[link]).body("").reply(chain[link] + 1, 0, good[link]);
            else
                server->expect(chain[link]).body("").reply(chain[link] + 1, -5);
        }
        d->seconds(62);
        ASSERT_TRUE(UntilIdle()) << "state " << view().ReplyState();
        EXPECT_EQ(Sent().size(), before + failing + 1);
        EXPECT_EQ(server->stepsLeft(), 0u);
        EXPECT_FALSE(OverlayUp());
        EXPECT_EQ(ToastText(), "");
        EXPECT_FALSE(NoticeUp());
        // The next minute sends the whole chain again.
        ScriptMinuteChain(*server);
        d->seconds(62);
        ASSERT_TRUE(UntilIdle()) << "state " << view().ReplyState();
        // The stopped chain sent failing + 1 requests and the whole one adds 4. The new run starts
        // at the first link and does not resume at the failed one.
        EXPECT_EQ(Sent().size(), before + failing + 5);
        EXPECT_EQ(server->stepsLeft(), 0u);
        // And the buttons lead on.
        ASSERT_TRUE(TapSprite("Button1"));
        EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_RANKING);
        // The tap has set the ranking as the next scene. The pair is put back to that of an entry
        // into the home, so the next pass does not follow the tap.
        CGameData::sharedGameData()->next_scene = JQSCENE_HOME;
        CGameData::sharedGameData()->prev_scene = JQSCENE_LOADING;
    }
}

// The account the local game peer serves (the login road's replies, the minute refresh among them): after the
// login the home refreshes every minute against it, and the navigation still leads on.
TEST_F(HomeStage, TheServedAccountKeepsTheHomeLiveEveryMinute) {
    tagLoginAccount account;
    loginwire::ServeAccount(*server, account);
    // The clock is set from the account's own server time, so the replies and the engine agree on
    // the day.
    ConnectAndLogin(account.server_seconds);
    ASSERT_NE(EnterHome(), nullptr);
    // Covers the 10 s after the entry and the first tick, which only stores the time; from here
    // each 61 s bring one chain.
    d->seconds(11.5);
    for (int minute = 1; minute <= 2; ++minute) {
        d->seconds(61);
        ASSERT_TRUE(UntilIdle()) << "minute " << minute;
    }
    // This account may be asked for other things too, so only the four ids of the refresh are
    // kept, in the order they were sent. Two minutes must give the chain twice, with no link lost
    // or swapped.
    std::vector<uint16_t> chain;
    for (uint16_t id : Sent())
        if (id == API_JQ_CS_INFO_REFRESH_COUPON_POST || id == API_JQ_CS_REFRESH_INFO_GIFT_BALL ||
            id == API_JQ_CS_REFRESH_INFO_MATCH_FRIEND_LIST || id == API_JQ_CS_INFO_MY_HISTORY_ELITE_CUP)
            chain.push_back(id);
    const std::vector<uint16_t> once = {API_JQ_CS_INFO_REFRESH_COUPON_POST, API_JQ_CS_REFRESH_INFO_GIFT_BALL,
                                        API_JQ_CS_REFRESH_INFO_MATCH_FRIEND_LIST, API_JQ_CS_INFO_MY_HISTORY_ELITE_CUP};
    std::vector<uint16_t> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(chain, twice);
    EXPECT_EQ(view().ReplyState(), 0);
    ASSERT_TRUE(TapSprite("Button1"));
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_RANKING);
}

// ---- navigation ---------------------------------------------------------------------------------------------

TEST_F(HomeStage, EveryControlLeadsToItsSceneThroughTheLoadingScene) {
    struct Row {
        const char* open;  // the control that opens its panel first, or ""
        const char* control;
        int scene;
        int subTab;
        int matchMode;
        int helpTopic;
    };
    // -1 in the sub tab and help columns means that the control leaves the value at -1; in the
    // match mode column it means that the mode set before the entry stays. Several rows share a
    // scene and differ only in what they hand to it, as the five entries of the team panel do with
    // their tabs 0 to 4.
    const Row rows[] = {
        {"", "Button0", JQSCENE_MANAGEMENT, 0, -1, -1},
        {"", "Button1", JQSCENE_RANKING, -1, 1, -1},
        {"", "Button2", JQSCENE_CHALLENGE, -1, 2, -1},
        {"", "Menu", JQSCENE_SETTING, 1, -1, -1},
        {"", "VIP_Menu", JQSCENE_SHOP, 3, -1, -1},
        {"Mode", "League0", JQSCENE_EPISODE, -1, 2, -1},
        {"Mode", "League1", JQSCENE_RANKING, -1, 1, -1},
        {"Mode", "League2", JQSCENE_SLM, -1, 3, -1},
        {"Mode", "League3", JQSCENE_ELITE_WORLDCUP, -1, 0, -1},
        {"Mode", "ModeInfo", JQSCENE_SETTING, -1, -1, 2},
        {"Team", "Squard", JQSCENE_MANAGEMENT, 0, -1, -1},
        {"Team", "Player", JQSCENE_MANAGEMENT, 1, -1, -1},
        {"Team", "Item", JQSCENE_MANAGEMENT, 2, -1, -1},
        {"Team", "Training", JQSCENE_MANAGEMENT, 3, -1, -1},
        {"Team", "Strategy", JQSCENE_MANAGEMENT, 4, -1, -1},
        {"Friend", "FRanking", JQSCENE_FRIEND, 0, -1, -1},
        {"Friend", "FMatch", JQSCENE_FRIEND, 1, -1, -1},
        {"Friend", "FPresent", JQSCENE_FRIEND, 2, -1, -1},
        {"Friend", "FFind", JQSCENE_FRIEND, 3, -1, -1},
        {"Friend", "SettingBtn0", JQSCENE_SETTING, 0, -1, -1},
        {"Friend", "SettingBtn2", JQSCENE_SETTING, 2, -1, -1},
        {"", "Enhance", JQSCENE_STRENGTHEN, -1, -1, -1},
        {"", "Shop", JQSCENE_SHOP, 0, -1, -1},
        {"", "GiftBox", JQSCENE_FRIEND, 2, -1, -1},
    };
    Login();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.control);
        // Put back for each row, since these values are shared data and a control that writes
        // nothing would otherwise seem to pass with the previous row's value.
        CClubInfoManager::sharedClubInfoManager()->match_mode = 0;
        CGameData* data = CGameData::sharedGameData();
        data->scene_arg = -1;
        data->help_topic = -1;
        data->touch_lock = 0;
        ASSERT_NE(EnterHome(), nullptr);
        // The controls of a panel can be tapped only after it has slid in from its parked place,
        // which the 0.3 s allow for.
        if (*r.open) {
            ASSERT_TRUE(TapSprite(r.open));
            d->seconds(0.3);
        }
        ASSERT_TRUE(TapSprite(r.control));
        EXPECT_EQ(data->prev_scene, JQSCENE_HOME) << r.control;
        EXPECT_EQ(data->next_scene, r.scene) << r.control;
        // The target is only noted in the shared data; the scene that runs right after the tap is
        // the loading scene, which goes on to it.
        EXPECT_EQ(g_pJqScene->GetSceneState(), JQSCENE_LOADING);
        EXPECT_EQ(data->scene_arg, r.subTab);
        EXPECT_EQ(data->help_topic, r.helpTopic);
        EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->match_mode, r.matchMode < 0 ? 0 : r.matchMode)
            << r.control;
        data->next_scene = JQSCENE_HOME;
        data->prev_scene = JQSCENE_LOADING;
    }
}

TEST_F(HomeStage, OnlyTheControlNamedOpenReactsAndTheFadeScreenClosesByItsButtonDownProtocol) {
    Login();
    ASSERT_NE(EnterHome(), nullptr);
    ASSERT_TRUE(TapSprite("Team"));
    d->seconds(0.3);
    EXPECT_EQ(home->m_strOpenPopup, "Team");
    EXPECT_TRUE(view().ManageMenuLayer()->isVisible());
    EXPECT_TRUE(view().FadeScreen()->isVisible());
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 1);
    Screenshot("home", "manage_panel");
    // The other controls ignore their touches while a panel is open (on screen the fade screen lies over them).
    for (const char* other : {"Enhance", "Mission", "GiftBox"}) {
        stage::TouchRecord record{Sprite(other), nullptr};
        home->EventMenuListDown(&record);
        // The flag would be set by an accepted touch; 0 says that the handler turned the touch
        // away and not merely that nothing was opened.
        EXPECT_EQ(view().ButtonDown(), 0) << other;
    }
    stage::TouchRecord button{Sprite("Button1"), nullptr};
    home->EventButtonDown(&button);
    EXPECT_EQ(Sprite("Button1")->frame(), 0);
    EXPECT_EQ(g_pJqScene->GetSceneState(), JQSCENE_HOME);
    // A touch that a button took first: the next fade-screen tap only clears the flag.
    view().ButtonDown() = 1;
    // The point lies on the fade screen beside the panel. The flag tells the fade screen that this
    // touch already belonged to a button, so the panel must survive one tap and close on the next.
    d->tap(stage::GlPt{284, 600});
    EXPECT_EQ(home->m_strOpenPopup, "Team");
    EXPECT_EQ(view().ButtonDown(), 0);
    d->tap(stage::GlPt{284, 600});
    EXPECT_EQ(home->m_strOpenPopup, "");
    EXPECT_FALSE(view().FadeScreen()->isVisible());
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
    // Closing frees the input at once, but the layer still slides out; only when that ends is it
    // hidden and parked at x 2000.
    d->seconds(0.2);
    EXPECT_FALSE(view().ManageMenuLayer()->isVisible());
    EXPECT_EQ(view().ManageMenuLayer()->positionX(), 2000);
    // The second tap on the same entry closes its panel.
    ASSERT_TRUE(TapSprite("Friend"));
    d->seconds(0.3);
    Screenshot("home", "friend_panel");
    ASSERT_TRUE(TapSprite("Friend"));
    EXPECT_EQ(home->m_strOpenPopup, "");
    d->seconds(0.2);
    EXPECT_EQ(view().FriendMenuLayer()->positionX(), 2000);
    // The mode panel keeps Mode inert (the input-busy flag); the fade screen closes it.
    ASSERT_TRUE(TapSprite("Mode"));
    d->seconds(3.5);  // the background animations end meanwhile; they do not touch the input-busy flag
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 1);
    EXPECT_EQ(home->m_strOpenPopup, "Mode");
    // The info button answers only while its panel is open; after closing it is disabled again, as
    // it is after an entry.
    EXPECT_FALSE(view().ModeInfo()->isTouchDisabled());
    Screenshot("home", "mode_panel");
    // Both halves of a tap are given to the handlers directly, so it is their own check of the
    // input-busy flag that is tested, not the fade screen lying above the button.
    stage::TouchRecord mode{view().ModeButton(), nullptr};
    home->EventButtonDown(&mode);
    home->EventButtonUp(&mode);
    EXPECT_EQ(home->m_strOpenPopup, "Mode") << "Mode is inert while its panel holds the input";
    view().ButtonDown() = 1;
    d->tap(stage::GlPt{284, 600});
    EXPECT_EQ(home->m_strOpenPopup, "Mode") << "the first tap after a button's only clears its flag";
    d->tap(stage::GlPt{284, 600});
    EXPECT_EQ(home->m_strOpenPopup, "");
    EXPECT_TRUE(view().ModeInfo()->isTouchDisabled());
}

TEST_F(HomeStage, TheMissionPopupsDetailClosesFirstOnTheFadeScreenButWholeOnTheBackKey) {
    Login();
    ASSERT_NE(EnterHome(), nullptr);
    // One mission, so that the detail popup of row 0 has an entry to show.
    net->mission_list = {tabMissionInfo{0, 3001, 0}};
    ASSERT_TRUE(TapSprite("Mission"));
    EXPECT_EQ(home->m_strOpenPopup, "Mission");
    CPopupMissionUI* mission = CPopupMissionUI::m_Inst;
    ASSERT_EQ(mission->parent(), home);
    mission->ShowSubPopup(0);
    // A tap beside the popup takes away one layer at a time: the detail goes, the list stays and
    // keeps its name as the open popup. The back key below goes through both at once.
    d->tap(stage::GlPt{284, 800});
    EXPECT_FALSE(mission->m_bShowSubPopup) << "only the detail closed";
    EXPECT_EQ(mission->parent(), home);
    EXPECT_EQ(home->m_strOpenPopup, "Mission");
    mission->ShowSubPopup(0);
    home->keyBackClicked();
    EXPECT_EQ(mission->parent(), nullptr) << "the back key closes the whole popup";
    EXPECT_EQ(home->m_strOpenPopup, "");
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
}

TEST_F(HomeStage, TheBackKeyClosesInItsOrderAndEndsInTheExitQuestion) {
    Login();
    ASSERT_NE(EnterHome(), nullptr);
    // Inert during the tutorial and under the overlay.
    CGameData::sharedGameData()->tutorial_finished = 0;
    home->keyBackClicked();
    EXPECT_FALSE(NoticeUp());
    CGameData::sharedGameData()->tutorial_finished = 1;
    // The overlay stands for a request in flight; the back key must not open a box over it.
    CConnectLoadingUI::GetInstance()->EnableConnectLayer(home, false, 500);
    home->keyBackClicked();
    EXPECT_FALSE(NoticeUp());
    CConnectLoadingUI::GetInstance()->DisableConnectLayer();
    // An open panel closes first.
    ASSERT_TRUE(TapSprite("Team"));
    home->keyBackClicked();
    EXPECT_EQ(home->m_strOpenPopup, "");
    EXPECT_FALSE(NoticeUp());
    // Then the exit question; a second back key opens no second one.
    home->keyBackClicked();
    ASSERT_TRUE(NoticeUp());
    // Above the 900 of the home's other boxes. The open box also sets the flag that makes a
    // further back key do nothing.
    EXPECT_EQ(CPopupNoticeUI::m_Inst->zOrder(), 1000);
    EXPECT_EQ(view().MessageBoxUp(), 1);
    shots::RunToRest(*d);
    Screenshot("home", "exit_question");
    home->keyBackClicked();
    EXPECT_TRUE(NoticeUp());
    // Its buttons are ignored under the overlay; Close only closes.
    stage::LevelSprite* close = CPopupNoticeUI::m_Inst->m_pLoader->findSprite("Close");
    ASSERT_NE(close, nullptr);
    CConnectLoadingUI::GetInstance()->EnableConnectLayer(home, false, 500);
    stage::TouchRecord record{close, nullptr};
    // Called directly, because the overlay would keep a real tap from the button; the handler has
    // to refuse by itself, and the box stays open.
    home->EventEndNoticePopup(&record);
    EXPECT_TRUE(NoticeUp());
    CConnectLoadingUI::GetInstance()->DisableConnectLayer();
    ASSERT_TRUE(d->tap(stage::TouchTarget(close)));
    EXPECT_FALSE(NoticeUp());
    EXPECT_EQ(view().MessageBoxUp(), 0);
    // The test's Java side only records the calls, so the exit can be checked without ending the
    // process: none after Close, exactly one after OK.
    EXPECT_TRUE(d->java().callsTo("appDestroy").empty());
    home->keyBackClicked();
    ASSERT_TRUE(NoticeUp());
    ASSERT_TRUE(d->tap(stage::TouchTarget(CPopupNoticeUI::m_Inst->m_pLoader->findSprite("OK"))));
    EXPECT_EQ(d->java().callsTo("appDestroy").size(), 1u);
}

TEST_F(HomeStage, TheLegendLeagueOpeningCheck) {
    using namespace home;
    const int64_t now = 1700000000;
    struct Case {
        int status;
        int64_t check;
        bool open;
        int text;
        int64_t days, hours, minutes;
    };
    // Only status 2 looks at the time: 0, 1 and 3 are open although the time lies ahead, and 255
    // is closed. With status 2 the league opens once the time is past, so at the very second it is
    // still closed with a countdown of zeros. The last row is 93780 s ahead, which splits into 1
    // day, 2 hours and 3 minutes.
    const Case cases[] = {
        {255, -1, false, kTextLegendClosed, 0, 0, 0},
        {0, now + 99999, true, 0, 0, 0, 0},
        {1, now + 99999, true, 0, 0, 0, 0},
        {3, now + 99999, true, 0, 0, 0, 0},
        {2, -1, true, 0, 0, 0, 0},
        {2, now - 1, true, 0, 0, 0, 0},
        {2, now, false, kTextLegendOpensIn, 0, 0, 0},
        {2, now + 86400 + 2 * 3600 + 3 * 60, false, kTextLegendOpensIn, 1, 2, 3},
    };
    for (const Case& c : cases) {
        const tagLegendCheck r = LegendLeagueCheck(c.status, c.check, now);
        EXPECT_EQ(r.open, c.open) << c.status << " " << c.check - now;
        EXPECT_EQ(r.textId, c.text);
        EXPECT_EQ(r.days, c.days);
        EXPECT_EQ(r.hours, c.hours);
        EXPECT_EQ(r.minutes, c.minutes);
    }
    // On the screen: the countdown toast with its three marks filled, no switch.
    Login();
    ASSERT_NE(EnterHome(), nullptr);
    net->slm_league_status = 2;
    // Set right before the taps, with no seconds run in between: a rest only one second shorter
    // would already read 2 min.
    net->first_slm_league_chk_time = stage::Clock::nowSeconds() + 86400 + 2 * 3600 + 3 * 60;
    ASSERT_TRUE(TapSprite("Mode"));
    ASSERT_TRUE(TapSprite("League2"));
    EXPECT_EQ(ToastText(), "The legend league opens in 1 d 2 h 3 min.");
    EXPECT_EQ(g_pJqScene->GetSceneState(), JQSCENE_HOME);
    // In the signed field this is -1; the screen must take it as the 255 of the table above to
    // find the league closed.
    net->slm_league_status = static_cast<int8_t>(255);
    ClearToast();
    Enter(JQSCENE_SETTING);
    ASSERT_NE(EnterHome(), nullptr);
    ASSERT_TRUE(TapSprite("Mode"));
    ASSERT_TRUE(TapSprite("League2"));
    EXPECT_EQ(ToastText(), "The legend league is closed.");
    // The status belongs to the shared connection object, so the open state is put back for the
    // tests that follow.
    net->slm_league_status = 1;
}

TEST_F(HomeStage, TheMarketOpensAboveLevelNine) {
    Login();
    // The two sides of the border: 9 is still refused, 10 is let in.
    for (int level : {9, 10}) {
        SCOPED_TRACE(level);
        CClubInfoManager::sharedClubInfoManager()->Level = level;
        ClearToast();
        ASSERT_NE(EnterHome(), nullptr);
        stage::LevelSprite* market = Sprite("Market");  // wired by the screen itself
        // The touch is split in two so that the frame can be read while the finger is down: 2 is
        // the locked picture, which stays after the release, and 1 the pressed one.
        ASSERT_TRUE(d->touchBegan(stage::TouchTarget(market)));
        EXPECT_EQ(market->frame(), level <= 9 ? 2 : 1);
        d->touchEnded(0, stage::TouchTarget(market));
        if (level <= 9) {
            EXPECT_EQ(ToastText(), "The market opens at level 10.");
            EXPECT_EQ(market->frame(), 2);
            EXPECT_EQ(g_pJqScene->GetSceneState(), JQSCENE_HOME);
        } else {
            EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_MARKET);
            d->seconds(0.2);
        }
    }
}

TEST_F(HomeStage, TheMissionMarkRule) {
    struct Case {
        std::vector<int> markers;
        std::vector<int> daily;
        int frame;
    };
    // A marker 1 among 2s gives frame 0, and a list of 2s alone gives 1, the same as no mission at
    // all. A daily entry of 1 gives 2 even beside a marker 1, while daily entries of 0 change
    // nothing.
    const Case cases[] = {
        {{}, {}, 1},        {{2, 2}, {}, 1},     {{2, 1}, {}, 0}, {{0, 3}, {}, 2},
        {{2, 4, 0}, {}, 2}, {{2, 2}, {0, 1}, 2}, {{1}, {1}, 2},   {{2}, {0, 0}, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(home::MissionMarkFrame(c.markers, c.daily), c.frame);
}

TEST_F(HomeStage, IdleHomeScreenshot) {
    Login();
    net->gift_ball_list.assign(2, tagFriendBallInfo{});
    ASSERT_NE(EnterHome(), nullptr);
    d->seconds(1);
    // What the picture shows: the idle home with its controls, the two waiting gift balls on the gift box, the
    // unranked club's 1500 points, and nothing over it (no overlay, box, panel or toast: the chat room opened, its
    // window hidden until the chat button).
    const auto onScreen = [](stage::Node* node) {
        // A node's own flag does not say whether a parent is hidden, so the whole way up is
        // checked. A null start would count as shown, which is why the callers assert the node
        // first.
        for (; node; node = node->parent())
            if (!node->isVisible()) return false;
        return true;
    };
    for (const char* control : {"Button0", "Button1", "Button2", "Team", "Enhance", "Friend", "Shop", "Mission", "Mail",
                                "GiftBox", "Attendance", "Mode"}) {
        stage::Node* node = std::string(control) == "Mode" ? view().ModeButton() : Sprite(control);
        if (!node) node = d->find(control, home);
        ASSERT_NE(node, nullptr) << control;
        EXPECT_TRUE(onScreen(node)) << control;
    }
    ASSERT_NE(view().GiftBallCountLabel(), nullptr);
    EXPECT_TRUE(onScreen(view().GiftBallCountLabel()));
    EXPECT_EQ(view().GiftBallCountLabel()->string(), "2");
    ASSERT_NE(view().RankPointLabel(), nullptr);
    EXPECT_TRUE(onScreen(view().RankPointLabel()));
    // A search that may only match at position 0, so this asks whether the text begins with 1500
    // and leaves the unit behind it open.
    EXPECT_EQ(view().RankPointLabel()->string().rfind("1500", 0), 0u) << view().RankPointLabel()->string();
    // The points stand at their own place beside the grade, clear of the three buttons above them.
    const stage::Node* belowButtons[] = {view().RankPointLabel(), Sprite("Grade")};
    for (const char* button : {"Button0", "Button1", "Button2"})
        for (const stage::Node* below : belowButtons)
            EXPECT_FALSE(below->worldBoundingBox().intersects(Sprite(button)->worldBoundingBox())) << button;
    EXPECT_FALSE(view().FadeScreen()->isVisible());
    EXPECT_FALSE(OverlayUp());
    EXPECT_FALSE(NoticeUp());
    EXPECT_EQ(ToastText(), "");
    // The chat room is attached to the home while its window stays hidden; the two are separate,
    // and both belong to the idle screen.
    EXPECT_EQ(R2X::m_Inst.GetChattingLayer(), home) << "the chat window waits on the screen";
    EXPECT_FALSE(R2X::m_Inst.IsChatWindowVisible());
    EXPECT_EQ(home->m_strOpenPopup, "");
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
    // Running to rest first lets moving parts finish, so the picture does not depend on the moment
    // it is taken.
    shots::RunToRest(*d);
    EXPECT_NE(Screenshot("home", "home_idle"), "");
}

// Without a chat server (the zone named none, or it is down) the home screen's chat room cannot open: the toast
// over the top bar says so, and the rest of the screen stays usable.
TEST_F(HomeStage, WithoutAChatServerTheToastSaysTheChatIsNotAvailable) {
    // Stopped before the login, so that the home finds no chat server when it tries to open its
    // room on entry.
    StopChat();
    Login();
    ASSERT_NE(EnterHome(), nullptr);
    d->seconds(0.5);
    EXPECT_EQ(ToastText(), "The chat is not available.\nTry again later.");
    // A room that could not be opened must not stay attached to the screen, and neither the
    // overlay nor the input-busy flag may be left behind by the attempt.
    EXPECT_EQ(R2X::m_Inst.GetChattingLayer(), nullptr);
    EXPECT_FALSE(OverlayUp());
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
    // Shot while the toast waits in view, its drop ended: running on to rest would take it away with its rise.
    EXPECT_NE(Screenshot("home", "chat_not_available"), "");
}

}  // namespace
