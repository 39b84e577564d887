// The elite world cup screen against the scripted game server on loopback: the entry chain for a registered and an
// unregistered club, the countdown on the test clock, the history request of the results status by the local
// hour, the notice of the own club's progress with its stored keys, registration with the exact 3586 bytes and the
// payment of position items, the Back, team-setting and back-key roads, errors, and the page switch by status.

#include <gtest/gtest.h>

#include <algorithm>

#include "WindowBackground.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CEliteWorldcup.h"
#include "CGameData.h"
#include "CManagement.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupNoticeUI.h"
#include "CYvNet.h"
#include "EliteCupStage.h"
#include "EliteReplies.h"
#include "GameStrings.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "PacketsIds.h"
#include "PurchaseReplies.h"
#include "RestClock.h"
#include "ScreenReads.h"
#include "ScreenStage.h"
#include "stage/Engine.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Settings.h"
#include "stage/TextLabel.h"
#include "stage/View.h"

using gameserver::Bytes;
using gameserver::EliteDay;
using gameserver::EliteMain;
using gameserver::EliteMainSpec;
using gameserver::MyEliteHistory;
using gameserver::MyEliteTeam;

namespace {

constexpr int64_t kMorning = 1798000000;            // 04:26 UTC
constexpr int64_t kEvening = kMorning + 14 * 3600;  // 18:26 UTC

class EliteWorldcupScreen : public EliteCupStage {
public:
    void SetUp() override {
        ScreenStage::SetUp();
        if (HasFatalFailure()) return;
        PrepareCupClub();
        // Nothing bought or held either.
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        club->buy_seq_list.clear();
        for (auto& inventory : club->inventory) inventory.clear();
        stage::Settings::shared().setInt("E_MSG_RANK", -1);
        stage::Settings::shared().setInt("E_MSG_STATUS", -1);
        LoginWithKeepAlive();
    }
    void TearDown() override {
        EliteCupStage::TearDown();
        CGameData::sharedGameData()->touch_lock = 0;
    }

    void ScriptTeam() {
        std::vector<int32_t> ids = {8901, 5002, 5003, 5004, 5005, 5006, 5007, 5008, 5009, 5010, 5011};
        std::vector<int32_t> xy = {0, 0, 2620, 510, 1010, 1510, 2010, 508, 1008, 1504, 2004};
        server->expect(API_JQ_CS_INFO_MY_ELITE_TEAM)
            .body("")
            .reply(API_JQ_CS_INFO_MY_ELITE_TEAM + 1, 0, MyEliteTeam(4321, ids, xy));
    }
    std::vector<uint16_t> Sent() const {
        std::vector<uint16_t> sent;
        for (const auto& f : server->frames())
            if (f.id != API_JQ_CS_PING && f.id >= API_JQ_CS_INFO_ELITE_MAIN &&
                f.id <= API_JQ_CS_INFO_MY_HISTORY_ELITE_CUP)
                sent.push_back(f.id);
        return sent;
    }
    stage::LevelSprite* S(const char* name) { return cup->GetLoader()->sprite(name); }
    void Tap(stage::Node* node) {
        ASSERT_NE(node, nullptr);
        d->tap(stage::TouchTarget(node));
        d->frames(2);
    }
    static bool NoticeOpen() { return CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->parent(); }
    static std::string NoticeText() { return CPopupNoticeUI::GetInstance()->m_pLabel->string(); }
};

int32_t S32(const std::string& b, std::size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[at + static_cast<std::size_t>(i)]);
    return static_cast<int32_t>(v);
}

// The registration body read back against the elite-cup team copy: line counts and strategies, six team values,
// eleven (player id, spot) pairs (the goalkeeper without spot) and the four equipped items.
std::string CopyBody(const gameserver::Frame& f) {
    const tagTeamInfo& t = CGameData::sharedGameData()->elite_cup_team;
    if (f.body.size() != 156) return "size " + std::to_string(f.body.size());
    const int32_t head[7] = {
        t.line_count[3],        t.line_count[1] + t.line_count[2], t.line_count[0],     t.team_strategy_match,
        t.team_strategy_attack, t.team_strategy_defense,           t.team_strategy_pass};
    for (int i = 0; i < 7; ++i)
        if (S32(f.body, 4 * static_cast<std::size_t>(i)) != head[i]) return "field " + std::to_string(i);
    for (int i = 0; i < 11; ++i) {
        const std::size_t at = 52 + 8 * static_cast<std::size_t>(i);
        if (S32(f.body, at) != t.squad[static_cast<std::size_t>(i)].player_id) return "player " + std::to_string(i);
        const int32_t xy = i == 0 ? 0 : static_cast<int32_t>(t.spot[i - 1].x * 100 + t.spot[i - 1].y);
        if (S32(f.body, at + 4) != xy) return "spot " + std::to_string(i);
    }
    const int32_t items[4] = {t.gk_item_seq, t.df_item_seq, t.mf_item_seq, t.fw_item_seq};
    for (int i = 0; i < 4; ++i)
        if (S32(f.body, 140 + 4 * static_cast<std::size_t>(i)) != items[i]) return "item " + std::to_string(i);
    return "";
}

EliteMainSpec Main(int8_t status, uint8_t joined = 0, int64_t limit = 598, int64_t serverTime = kMorning) {
    EliteMainSpec m;
    m.status = status;
    m.joined = joined;
    m.limitTime = limit;
    m.serverTime = serverTime;
    return m;
}

}  // namespace

TEST_F(EliteWorldcupScreen, ARegisteredClubAsksForItsTeamBeforeAnyPageAndShowsTheRegisteredSquad) {
    ScriptMain(Main(0, 1));
    ScriptTeam();
    EnterCup();
    ExpectServerDone();
    EXPECT_EQ(Sent(), (std::vector<uint16_t>{API_JQ_CS_INFO_ELITE_MAIN, API_JQ_CS_INFO_MY_HISTORY_ELITE_CUP,
                                             API_JQ_CS_INFO_MY_ELITE_TEAM}));
    EXPECT_EQ(cup->CurrentPage(), 0);
    EXPECT_EQ(cup->State(), CEliteWorldcup::STATE_IDLE);
    EXPECT_EQ(S("Join")->frame(), 2);
    EXPECT_EQ(S("JoinTxt")->frame(), 3);
    EXPECT_TRUE(S("Join")->isTouchDisabled());
    EXPECT_FALSE(S("TeamSetting")->isVisible());
    EXPECT_FALSE(S("TeamSettingTxt")->isVisible());
    // The registered names at the registered spots: entry 1 at (0, 0), entry 2 at (26, 20).
    ASSERT_NE(cup->PlayerSprite(0), nullptr);
    EXPECT_EQ(cup->NameLabel(0)->string(), "Registered Keeper");
    EXPECT_EQ(cup->NameLabel(1)->string(), "Bram Kessel");
    EXPECT_EQ(cup->PlayerSprite(0)->position(), (stage::Point{285, 208}));
    EXPECT_EQ(cup->PlayerSprite(1)->position(), (stage::Point{106, 620}));
    EXPECT_EQ(cup->PlayerSprite(2)->position(), (stage::Point{470, 260}));
    EXPECT_EQ(CGameData::sharedGameData()->elite_cup_team.squad.size(), 11u);
    d->seconds(1.5);
    Screenshot("leagues", "elite_page0_registered");
}

// The background stands at the centre of the window (the 569 x 853 design), also on a tall screen, whose visible
// part is narrower.
TEST_F(EliteWorldcupScreen, TheBackgroundStandsAtTheWindowsCentreOnATallScreen) {
    ASSERT_NO_FATAL_FAILURE(screenback::UseATallScreen(*d));
    ScriptMain(Main(0, 1));
    ScriptTeam();
    EnterCup();
    screenback::ExpectBackgroundAtTheWindowsCentre(cup, "ToTo_background.png");
}

TEST_F(EliteWorldcupScreen, AnUnregisteredClubGetsItsCopyJoinAndTeamSetting) {
    ScriptMain(Main(0, 0));
    EnterCup();
    ExpectServerDone();
    EXPECT_EQ(Sent(), (std::vector<uint16_t>{API_JQ_CS_INFO_ELITE_MAIN, API_JQ_CS_INFO_MY_HISTORY_ELITE_CUP}));
    EXPECT_EQ(cup->CurrentPage(), 0);
    // The first visit copies the whole squad of 18, without position items.
    const tagTeamInfo& copy = CGameData::sharedGameData()->elite_cup_team;
    EXPECT_EQ(copy.squad.size(), 18u);
    EXPECT_EQ(copy.gk_item_seq, -1);
    EXPECT_EQ(S("Join")->frame(), 0);
    EXPECT_FALSE(S("Join")->isTouchDisabled());
    EXPECT_TRUE(S("TeamSetting")->isVisible());
    EXPECT_FALSE(S("TeamSetting")->isTouchDisabled());
    EXPECT_EQ(cup->TimerLabel()->string(), "10:00");
    d->seconds(1.5);
    Screenshot("leagues", "elite_page0_open");

    // Team setting: sub-tab 0, the management screen next, this screen before it.
    CGameData::sharedGameData()->scene_arg = 3;
    Tap(S("TeamSetting"));
    EXPECT_EQ(CGameData::sharedGameData()->scene_arg, 0);
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_MANAGEMENT);
    EXPECT_EQ(CGameData::sharedGameData()->prev_scene, JQSCENE_ELITE_WORLDCUP);
}

TEST_F(EliteWorldcupScreen, TheResultsStatusAsksForTheNewestDayByTheLocalHour) {
    const struct {
        int64_t serverTime;
        int32_t recvDay;
    } cases[] = {{kMorning, 1}, {kEvening, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recvDay);
        ScriptMain(Main(9, 0, 598, c.serverTime));
        server->expect(API_JQ_CS_INFO_HISTORY_ELITE_CUP)
            .body(Bytes().s32(c.recvDay).str())
            .reply(API_JQ_CS_INFO_HISTORY_ELITE_CUP + 1, 0, EliteDay());
        EnterCup();
        ExpectServerDone();
        EXPECT_EQ(cup->CurrentPage(), 9);
        EXPECT_EQ(cup->TitleIndex(), 7);
        EXPECT_FALSE(cup->TimerLabel()->isVisible());
        EXPECT_TRUE(cup->ResultLabel()->isVisible());
        EXPECT_EQ(net->elite_history.size(), 1u);
    }
    shots::RunToRest(*d);
    Screenshot("leagues", "elite_page9");
}

TEST_F(EliteWorldcupScreen, ADayWithoutResultsGetsAnEmptyRecord) {
    ScriptMain(Main(9));
    server->expect(API_JQ_CS_INFO_HISTORY_ELITE_CUP)
        .body(Bytes().s32(1).str())
        .reply(API_JQ_CS_INFO_HISTORY_ELITE_CUP + 1, -3, "");
    EnterCup();
    ExpectServerDone();
    ASSERT_EQ(net->elite_history.size(), 1u);
    EXPECT_EQ(net->elite_history[0].empty, 1);
    EXPECT_EQ(cup->CurrentPage(), 9);
    EXPECT_EQ(ToastText(), "");
}

TEST_F(EliteWorldcupScreen, TheCountdownShowsMinutesBeyondAnHourAndAsksAgainAtZero) {
    ScriptMain(Main(3, 0, 5998));
    EnterCup();
    EXPECT_EQ(cup->SecondsLeft(), 6000);
    EXPECT_EQ(cup->TimerLabel()->string(), "100:00");
    EXPECT_EQ(cup->CurrentPage(), 3);
    EXPECT_EQ(cup->TitleIndex(), 1);
    shots::RunToRest(*d);
    Screenshot("leagues", "elite_page3");

    // A short countdown on the test clock: at 0 the main data is asked again; the same status leaves the page as
    // it is, a new one switches it.
    ScriptMain(Main(3, 0, 1));
    ScriptMain(Main(3, 0, 1));
    ScriptMain(Main(4, 0, 598));
    EnterCup();
    EXPECT_EQ(cup->TimerLabel()->string(), "00:03");
    d->seconds(2.0);
    EXPECT_EQ(cup->TimerLabel()->string(), "00:01");
    d->seconds(1.0);
    EXPECT_EQ(cup->TimerLabel()->string(), "00:00");
    EXPECT_GE(cup->SecondsLeft(), 0) << "never negative";
    for (int i = 0; i < 120 && cup->State() != CEliteWorldcup::STATE_IDLE; ++i) d->frames(1);
    EXPECT_EQ(cup->CurrentPage(), 3);
    EXPECT_EQ(cup->SecondsLeft(), 3);
    d->seconds(3.3);
    ExpectServerDone();
    EXPECT_EQ(cup->CurrentPage(), 4);
    EXPECT_EQ(cup->TitleIndex(), 3);
}

TEST_F(EliteWorldcupScreen, ErrorsOfTheScreensRequestsShowTheToastAndThePollsErrorsChangeNothing) {
    // A purchase is waiting for its result: the scene base polls it right after the main request.
    PendingPurchaseWithFailingPolls(*net, *server);
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    ScriptMain(Main(0, 0, 1));
    EnterCup();
    EXPECT_EQ(cup->CurrentPage(), 0) << "the entry chain survived the poll's error";
    club->buy_seq_list.clear();

    // An error on the screen's own request: the toast, the page kept.
    server->expect(API_JQ_CS_INFO_ELITE_MAIN).reply(API_JQ_CS_INFO_ELITE_MAIN + 1, -3, "");
    d->seconds(3.3);
    EXPECT_EQ(ToastText(), GetStringData(993004));
    EXPECT_EQ(cup->CurrentPage(), 0);
    EXPECT_EQ(cup->State(), CEliteWorldcup::STATE_IDLE);
}

TEST_F(EliteWorldcupScreen, NoticeTextsByRankAndStatus) {
    auto M = [](int a, int b) {
        std::string t = GetStringData(a);
        const std::size_t mark = t.find("#[]");
        return mark == std::string::npos ? t : t.replace(mark, 3, GetStringData(b));
    };
    const struct {
        int rank, status;
        std::string text;
    } rows[] = {
        {0, 3, M(2120030, 2120010)},
        {32, 3, M(2120029, 2120011)},
        {32, 4, M(2120030, 2120012)},
        {16, 4, M(2120029, 2120012)},
        {16, 9, M(2120030, 2120013)},
        {8, 5, M(2120029, 2120013)},
        {8, 6, M(2120030, 2120014)},
        {4, 6, M(2120029, 2120014)},
        {4, 9, GetStringData(2120036)},
        {3, 9, GetStringData(2120034)},
        {2, 9, GetStringData(2120035)},
        {1, 9, GetStringData(2120033)},
        {7, 9, ""},
        {-1, 9, ""},
    };
    for (const auto& r : rows) EXPECT_EQ(CEliteWorldcup::MakeNoticeMessage(r.rank, r.status), r.text) << r.rank;
}

TEST_F(EliteWorldcupScreen, TheNoticeShowsOncePerNewRankAndIsStored) {
    ScriptMain(Main(6), 6, 8);
    EnterCup();
    ASSERT_TRUE(NoticeOpen());
    EXPECT_EQ(NoticeText(), CEliteWorldcup::MakeNoticeMessage(8, 6));
    EXPECT_EQ(stage::Settings::shared().getInt("E_MSG_RANK", -1), 8);
    EXPECT_EQ(stage::Settings::shared().getInt("E_MSG_STATUS", -1), 6);
    shots::RunToRest(*d);
    Screenshot("leagues", "elite_notice");
    // The back key closes the notice first, then goes home.
    d->back();
    d->frames(2);
    EXPECT_FALSE(NoticeOpen());
    d->back();
    d->frames(2);
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_HOME);
    d->seconds(1.5);

    // The same result on the next entering shows nothing.
    ScriptMain(Main(6), 6, 8);
    EnterCup();
    EXPECT_FALSE(NoticeOpen());
}

TEST_F(EliteWorldcupScreen, JoiningSendsTheCopyAndPaysFiveOfEachEquippedItem) {
    const struct {
        const char* what;
        int32_t item;  // the copy's defender item, -1 none
        int32_t held;  // its count in the position items, -1 no record
        int32_t after;
        int32_t equipped;  // the own club's defender item afterwards
    } cases[] = {
        {"none equipped", -1, 5, 5, 305001}, {"count 5", 305001, 5, 0, -1},        {"count 3", 305001, 3, 0, -1},
        {"count 9", 305001, 9, 4, 305001},   {"no record", 305001, -1, 0, 305001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        club->inventory[0].clear();
        if (c.held >= 0) club->inventory[0].push_back({77, 305001, c.held});
        club->my_team.df_item_seq = 305001;
        ScriptMain(Main(0));
        EnterCup();
        CGameData::sharedGameData()->elite_cup_team.df_item_seq = c.item;

        // The question's Close sends nothing.
        Tap(S("Join"));
        ASSERT_TRUE(NoticeOpen());
        Tap(CPopupNoticeUI::GetInstance()->GetLHSprite("Close"));
        EXPECT_FALSE(NoticeOpen());

        server->expect(API_JQ_CS_REG_ELITE_CUP).check(CopyBody).reply(API_JQ_CS_REG_ELITE_CUP + 1, 0, "");
        Tap(S("Join"));
        Tap(CPopupNoticeUI::GetInstance()->GetLHSprite("OK"));
        d->seconds(0.3);
        ExpectServerDone();
        EXPECT_EQ(S("Join")->frame(), 2);
        EXPECT_EQ(S("JoinTxt")->frame(), 3);
        EXPECT_FALSE(S("TeamSetting")->isVisible());
        if (c.held >= 0) {
            EXPECT_EQ(club->inventory[0][0].item_count, c.after);
        }
        EXPECT_EQ(club->my_team.df_item_seq, c.equipped);
        Tap(S("Back"));
        EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_HOME);
        d->seconds(1.5);
    }
}

TEST_F(EliteWorldcupScreen, PagesSetTheirTitleRoundTextAndCountdownRow) {
    ScriptMain(Main(1));
    EnterCup();
    ASSERT_EQ(cup->CurrentPage(), 1);
    // Status, title index, round label (the sample texts; nullptr: left as it was), and the x of the round label,
    // the countdown label and "Timer" (-1: left as they were). Each round has a name of its own: the qualifiers
    // (page 2) and the final (page 8) are the names the chat's type-4 notice shows too.
    struct Page {
        int status, title;
        const char* round;
        float roundX, countdownX, timerX;
    };
    const Page pages[] = {
        {-1, 1, "Entries closed. The draw is in", -1, -1, -1},
        {0, 0, "Registration closes in", 320, 350, 337},
        {1, 1, "Entries closed. The draw is in", 320, 350, 337},
        {2, 1, "Next up: the qualifiers, in", 325, 355, 342},
        {3, 1, "Next up: the group stage, in", 320, 350, 337},
        {4, 3, "Next up: the round of 16, in", 320, 350, 337},
        {5, 4, "Next up: the quarter-finals, in", 310, 340, 327},
        {6, 5, "Next up: the semi-finals, in", 310, 340, 327},
        {7, 6, "Next up: the third-place match, in", 342, 370, 357},
        {8, 6, "Next up: the final, in", 322, 350, 337},
        {9, 7, nullptr, -1, -1, -1},
        {10, 7, nullptr, -1, -1, -1},
    };
    for (const Page& look : pages) {
        SCOPED_TRACE(look.status);
        const std::string before = cup->RoundLabel()->string();
        const float xsBefore[3] = {cup->RoundLabel()->positionX(), cup->TimerLabel()->positionX(),
                                   S("Timer")->positionX()};
        cup->ResetEliteWorldcup(look.status);
        EXPECT_EQ(cup->CurrentPage(), look.status);
        EXPECT_EQ(cup->TitleIndex(), look.title);
        EXPECT_EQ(cup->RoundLabel()->string(), look.round ? look.round : before);
        // The text ends at its place and still starts on the screen.
        EXPECT_GE(cup->RoundLabel()->worldBoundingBox().origin.x, 0);
        const bool placed = look.roundX >= 0;
        EXPECT_EQ(cup->RoundLabel()->positionX(), placed ? look.roundX : xsBefore[0]);
        EXPECT_EQ(cup->TimerLabel()->positionX(), placed ? look.countdownX : xsBefore[1]);
        EXPECT_EQ(S("Timer")->positionX(), placed ? look.timerX : xsBefore[2]);
        const bool timerRow = look.status >= 0 && look.status <= 8;
        EXPECT_EQ(cup->TimerLabel()->isVisible(), timerRow);
        EXPECT_EQ(cup->ResultLabel()->isVisible(), !timerRow);
        // The same status twice changes nothing.
        const int title = cup->TitleIndex();
        cup->ResetEliteWorldcup(look.status);
        EXPECT_EQ(cup->TitleIndex(), title);
        if (look.status == -1) {
            ASSERT_NE(cup->FirstMatchLayer(), nullptr);
            EXPECT_TRUE(cup->FirstMatchLayer()->isVisible());
            // The notice's text lies on its two boxes, drawn after them.
            const std::vector<stage::Node*> pieces = cup->FirstMatchLayer()->children();  // in drawing order
            std::vector<std::size_t> boxes;
            std::size_t text = pieces.size();
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                if (pieces[i]->name() == "sg_noticebox") boxes.push_back(i);
                if (auto* label = dynamic_cast<stage::TextLabel*>(pieces[i])) {
                    EXPECT_EQ(label->string(), GetStringData(2120020));
                    text = i;
                }
            }
            ASSERT_LT(text, pieces.size());
            ASSERT_EQ(boxes.size(), 2u);
            for (std::size_t box : boxes) EXPECT_LT(box, text);
            d->seconds(1.0);
            Screenshot("leagues", "elite_page_notice");
        }
    }
    // A status outside -1..10 puts up nothing.
    cup->ResetEliteWorldcup(12);
    EXPECT_EQ(cup->CurrentPage(), 12);
    ASSERT_NE(cup->TitleNode(), nullptr);
}

TEST_F(EliteWorldcupScreen, TeamSettingEditsTheCopyOnTheHubAndJoinSendsTheEditedCopy) {
    ScriptMain(Main(0));
    EnterCup();
    ASSERT_EQ(cup->CurrentPage(), 0);
    d->tap(stage::TouchTarget(S("TeamSetting")));
    cup = nullptr;  // the scene switch takes the screen away
    for (int i = 0; i < 600 && !(CManagement::m_Inst && CManagement::m_Inst->isRunning() &&
                                 g_pJqScene == d->runningScene() && !d->isTransition());
         ++i)
        d->frames(1);
    ASSERT_NE(CManagement::m_Inst, nullptr);
    EXPECT_TRUE(CManagement::IsEliteMode());
    EXPECT_EQ(&CManagement::m_Inst->EditedTeam(), &CGameData::sharedGameData()->elite_cup_team);
    // An edit on the hub: the attack strategy of the copy.
    CGameData::sharedGameData()->elite_cup_team.team_strategy_attack = 3;

    // Back on the hub returns to the cup, which asks for its data again.
    ScriptMain(Main(0));
    d->tap(stage::TouchTarget(CManagement::m_Inst->GetLoader()->findSprite("Back")));
    JQScene* scene = nullptr;
    for (int i = 0; i < 600; ++i) {
        d->frames(1);
        scene = g_pJqScene;
        if (scene && scene->GetSceneState() == JQSCENE_ELITE_WORLDCUP && scene == d->runningScene() &&
            !d->isTransition())
            break;
    }
    ASSERT_NE(scene, nullptr);
    cup = dynamic_cast<CEliteWorldcup*>(scene->childByTag(CEliteWorldcup::kSceneTag));
    ASSERT_NE(cup, nullptr);
    d->seconds(0.3);
    ASSERT_EQ(cup->CurrentPage(), 0);
    EXPECT_EQ(CGameData::sharedGameData()->elite_cup_team.team_strategy_attack, 3) << "the copy is kept";

    server->expect(API_JQ_CS_REG_ELITE_CUP)
        .check([](const gameserver::Frame& f) {
            const std::string why = CopyBody(f);
            if (!why.empty()) return why;
            return S32(f.body, 16) == 3 ? std::string() : std::string("attack strategy");
        })
        .reply(API_JQ_CS_REG_ELITE_CUP + 1, 0, "");
    Tap(S("Join"));
    Tap(CPopupNoticeUI::GetInstance()->GetLHSprite("OK"));
    d->seconds(0.3);
    ExpectServerDone();
    EXPECT_EQ(S("Join")->frame(), 2);
}
