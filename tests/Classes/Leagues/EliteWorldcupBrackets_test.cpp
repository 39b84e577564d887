// The elite world cup's brackets and results against the scripted game server on loopback: the groups with the
// own club's highlight, the bracket lines lit per winner list for the played rounds, the final four with the
// third-place mark, the results page with its date by the local hour, the history day switch with the exact 3590
// bytes (clamped arrows, only unloaded days asked, a day without results, a failed day going back), the history
// bracket with its trophies and lines by the clubs' progress, and the view toggle without a title replay.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "CClubInfoManager.h"
#include "CEliteWorldcup.h"
#include "CGameData.h"
#include "CPopupNoticeTopUI.h"
#include "CYvNet.h"
#include "EliteCupStage.h"
#include "EliteReplies.h"
#include "GameStrings.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "PacketsIds.h"
#include "ScreenReads.h"
#include "ScreenStage.h"
#include "stage/Layer.h"
#include "stage/LevelBatch.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"
#include "stage/TimelineReader.h"

using gameserver::Bytes;
using gameserver::EliteDay;
using gameserver::EliteDayReached;
using gameserver::EliteMain;
using gameserver::EliteMainSpec;
using gameserver::MyEliteHistory;

namespace {

// Both instants lie on the same date, one before 18:00 and one after it, read as UTC. The morning
// one makes yesterday the newest day with results (RecvDay 1), the evening one today (RecvDay 0),
// so moving either across 18:00 changes the scripted requests and the dates expected below.
constexpr int64_t kMorning = 1798000000;            // 2026-12-23 04:26 UTC
constexpr int64_t kEvening = kMorning + 14 * 3600;  // 2026-12-23 18:26 UTC
constexpr const char* kOwnName = "Own Club";
const stage::Color3 kWhite{255, 255, 255};
const stage::Color3 kBlue{100, 184, 255};

using Names = std::set<std::string>;

// Fixture for the pages that are read by sprite names, tags and label colours. Its helpers read
// through `cup`, so they are valid only after EnterCup has found the screen, and each new EnterCup
// points them at the newly entered one.
class EliteWorldcupBrackets : public EliteCupStage {
public:
    void SetUp() override {
        ScreenStage::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so without this check the
        // club would be prepared and logged in on a stage that did not start.
        if (HasFatalFailure()) return;
        PrepareCupClub();
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        // The scripted replies put this same name on the own club's entry. It is written after
        // PrepareCupClub, which initialises the club info anew.
        std::snprintf(club->my_team.team_name, sizeof club->my_team.team_name, "%s", kOwnName);
        LoginWithKeepAlive();
    }

    // The entry chain of a club with no history in the cup.
    void ScriptMain(const EliteMainSpec& m) { EliteCupStage::ScriptMain(m, -1, -1); }
    // Queues one day request and its answer. The number is what the client must send, which is not
    // always the day on screen: in the morning day 0 asks RecvDay 1 and day 1 asks RecvDay 2.
    // Error codes are scripted with an empty body.
    void ScriptDay(int32_t recvDay, int code, const std::string& body) {
        server->expect(API_JQ_CS_INFO_HISTORY_ELITE_CUP)
            .body(Bytes().s32(recvDay).str())
            .reply(API_JQ_CS_INFO_HISTORY_ELITE_CUP + 1, code, body);
    }
    // The ASSERT ends only this helper, so a missing node fails the test but the caller runs on.
    // The 0.3 s give a request started by the tap time to be answered and drawn before the caller
    // reads the screen.
    void Tap(stage::Node* node) {
        ASSERT_NE(node, nullptr);
        d->tap(stage::TouchTarget(node));
        d->seconds(0.3);
    }
    // Counts over all frames the server has recorded, not since the last call, so a test compares
    // running totals.
    int DayRequests() const {
        const std::vector<gameserver::Frame> frames = server->frames();
        return static_cast<int>(std::count_if(frames.begin(), frames.end(), [](const gameserver::Frame& f) {
            return f.id == API_JQ_CS_INFO_HISTORY_ELITE_CUP;
        }));
    }
    // The lines, junctions and marks of the bracket that show.
    Names ShownMarks() const {
        Names shown;
        // The table batch holds panels and line work together and the tag tells them apart: 2 for
        // lines, junctions and VS marks, 1 for the team panels read by AdvancedPanels.
        for (stage::LevelSprite* s : cup->TableBatch()->sprites())
            if (s->tag() == 2 && s->isVisible()) shown.insert(s->uniqueName());
        return shown;
    }
    Names AdvancedPanels() const {
        Names panels;
        // Frame 1 is the look of a panel whose club won its round; frame 0 is the resting look.
        // Visibility plays no part here, unlike in ShownMarks.
        for (stage::LevelSprite* s : cup->TableBatch()->sprites())
            if (s->tag() == 1 && s->frame() == 1) panels.insert(s->uniqueName());
        return panels;
    }
    // Returns bracket slots 0 to 15, read from the labels tagged 50 to 65. A slot without a label
    // is left out, so a missing name looks the same as one that is not white.
    std::set<int> WhiteNames() const {
        std::set<int> white;
        for (int i = 0; i < 16; ++i) {
            auto* name = cup->BracketLayer()->childByTag<stage::TextLabel>(50 + i);
            if (name && name->color() == kWhite) white.insert(i);
        }
        return white;
    }
    // Reads the place from the loaded level, so the expected positions of marks, emblems and
    // trophies follow the panels if the layout moves.
    stage::Point Panel(int i) { return cup->GetLoader()->sprite("tm_teampanel_" + std::to_string(i))->position(); }
    std::string Date() const { return cup->ResultLayer()->childByTag<stage::TextLabel>(10)->string(); }
};

// Teams(4, 2) gives "Team 0", "Team 1", "Own Club", "Team 3". An own index of -1 matches no entry,
// which gives a cup without the own club.
std::vector<std::string> Teams(int n, int own) {
    std::vector<std::string> teams;
    for (int i = 0; i < n; ++i) teams.push_back(i == own ? kOwnName : "Team " + std::to_string(i));
    return teams;
}

EliteMainSpec Main(int8_t status, int teams, int own = -1, std::vector<int32_t> advanced = {},
                   int64_t serverTime = kMorning) {
    EliteMainSpec m;
    m.status = status;
    // 598 appears as a countdown of 10:00. The screen asks for its main data again when the
    // countdown reaches zero, so a small value here would bring requests that these tests do not
    // script.
    m.limitTime = 598;
    m.serverTime = serverTime;
    m.teams = Teams(teams, own);
    // Only statuses 5 to 8 carry uins, which the winner list needs to point at a club. Statuses 3,
    // 4, 9 and 10 are built without them.
    m.withUin = status >= 5 && status <= 8;
    m.advanced = std::move(advanced);
    return m;
}

// Numbered("VS_4_", {0, 1}) gives "VS_4_0" and "VS_4_1", the form in which ShownMarks reports
// sprite names.
Names Numbered(const char* prefix, std::initializer_list<int> numbers) {
    Names names;
    for (int n : numbers) names.insert(prefix + std::to_string(n));
    return names;
}

Names Join(std::initializer_list<Names> parts) {
    Names all;
    for (const Names& p : parts) all.insert(p.begin(), p.end());
    return all;
}

}  // namespace

// The 32 teams fill eight groups of four in order, so index 5 is group 5 / 4 = 1 (B), entry 5 % 4
// = 1 (the second). The emblem and the own-club mark are therefore both expected on the row at y
// 471.
TEST_F(EliteWorldcupBrackets, TheGroupPageHighlightsTheOwnClub) {
    const struct {
        int own;
        bool marked;
    } cases[] = {{5, true}, {-1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.own);
        ScriptMain(Main(3, 32, c.own));
        EnterCup();
        ExpectServerDone();
        ASSERT_EQ(cup->CurrentPage(), 3);
        ASSERT_NE(cup->GroupLayer(), nullptr);
        // Declared inside the loop so that a mark found in the first case cannot stand in for one
        // in the second, where the own club is absent and none may be found.
        const stage::Node* mark = nullptr;
        const stage::LevelSprite* emblem = nullptr;
        int white = 0;
        for (stage::Node* child : cup->GroupLayer()->children()) {
            auto* sprite = dynamic_cast<stage::LevelSprite*>(child);
            if (sprite && sprite->uniqueName() == "sg_teampanel_32_myteam") mark = sprite;
            auto* label = dynamic_cast<stage::TextLabel*>(child);
            if (label && label->color() == kWhite) ++white;
            // The emblem beside group B's second entry.
            if (sprite && sprite->uniqueName() == "0011" && sprite->position() == stage::Point{195, 471})
                emblem = sprite;
        }
        ASSERT_NE(emblem, nullptr) << "group B's second entry shows its emblem";
        EXPECT_EQ(emblem->frame(), 5);
        if (c.marked) {
            ASSERT_NE(mark, nullptr);
            EXPECT_EQ(mark->position(), (stage::Point{220, 471}));
        } else {
            EXPECT_EQ(mark, nullptr);
        }
        // The group letters are white by default; only a named club's label is counted beyond the eight groups.
        EXPECT_EQ(white, 8 + (c.marked ? 1 : 0));
    }
    d->seconds(1.2);
    Screenshot("leagues", "elite_groups");
}

TEST_F(EliteWorldcupBrackets, TheBracketLightsThePlayedRoundsByTheWinnerList) {
    const struct {
        int8_t status;
        std::vector<int32_t> winners;  // bracket slots
        Names marks;
    } cases[] = {
        {4, {}, {}},
        {5,
         {0, 3, 4, 6, 9, 10, 12, 15},
         Join({Numbered("tm_backline_white_1st_", {0, 3, 4, 6, 9, 10, 12, 15}),
               Numbered("tm_backline_white_2nd_", {0, 1, 2, 3, 4, 5, 6, 7}),
               Numbered("tm_backline_whitecircle_", {0, 1, 2, 3, 4, 5, 6, 7}), Numbered("VS_8_", {0, 1, 2, 3})})},
        {6,
         {0, 6, 9, 15},
         Join({Numbered("tm_backline_white_1st_", {0, 6, 9, 15}), Numbered("tm_backline_white_2nd_", {0, 3, 4, 7}),
               Numbered("tm_backline_whitecircle_", {0, 3, 4, 7, 8, 9, 10, 11}),
               Numbered("tm_backline_white_3rd_", {0, 1, 2, 3}), Numbered("VS_4_", {0, 1})})},
        // A shorter list draws only its entries.
        {5,
         {0, 3},
         Join({Numbered("tm_backline_white_1st_", {0, 3}), Numbered("tm_backline_white_2nd_", {0, 1}),
               Numbered("tm_backline_whitecircle_", {0, 1}), Numbered("VS_8_", {0, 1, 2, 3})})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.winners));
        std::vector<int32_t> uins;
        // The list names clubs by uin, and the club in slot w has uin 1000 + w.
        for (int32_t w : c.winners) uins.push_back(1000 + w);
        while (c.status >= 5 && uins.size() < (c.status == 5 ? 8u : 4u)) uins.push_back(9999);  // no such club
        // The own club sits in slot 2, which wins in none of the cases. The white names must
        // therefore be the winners alone, and the own club is shown by its mark only.
        ScriptMain(Main(c.status, 16, 2, uins));
        EnterCup();
        ExpectServerDone();
        ASSERT_EQ(cup->CurrentPage(), c.status);
        EXPECT_TRUE(cup->TableBatch()->isVisible());
        EXPECT_TRUE(cup->BracketLayer()->isVisible());
        EXPECT_EQ(ShownMarks(), c.marks);
        Names panels;
        std::set<int> white;
        for (int32_t w : c.winners) {
            panels.insert("tm_teampanel_" + std::to_string(w));
            white.insert(w);
        }
        EXPECT_EQ(AdvancedPanels(), panels);
        EXPECT_EQ(WhiteNames(), white);
        // The own-club mark on panel 2, the emblems and names of the sixteen.
        auto* own = cup->BracketLayer()->childByTag<stage::LevelSprite>(100);
        ASSERT_NE(own, nullptr);
        EXPECT_TRUE(own->isVisible());
        EXPECT_EQ(own->position(), (stage::Point{Panel(2).x - 0.5f, Panel(2).y + 1}));
        EXPECT_EQ(cup->BracketLayer()->childByTag<stage::TextLabel>(50 + 7)->string(), "Team 7");
        EXPECT_EQ(cup->BracketLayer()->childByTag<stage::LevelSprite>(10 + 7)->position(),
                  (stage::Point{66, Panel(7).y}));
        // Two cases have status 5; the size check picks the full list, so the switch to status 7
        // starts from a bracket with all its first-round winners lit.
        if (c.status == 5 && c.winners.size() == 8) {
            d->seconds(1.2);
            Screenshot("leagues", "elite_bracket_status5");
            // Leaving status 5 puts the panels back to frame 0 and hides the lines.
            cup->ResetEliteWorldcup(7);
            EXPECT_EQ(ShownMarks(), Names{});
            EXPECT_EQ(AdvancedPanels(), Names{});
            EXPECT_FALSE(cup->TableBatch()->isVisible());
        }
        if (c.status == 6) {
            d->seconds(1.2);
            Screenshot("leagues", "elite_bracket_status6");
        }
    }
}

TEST_F(EliteWorldcupBrackets, TheFinalFourSwayAndTheThirdPlaceMarkStandsBesideTheWinner) {
    // The server names uin3, uin4 and the two finalists; the list puts the finalists first, so its third entry is
    // the third-place winner.
    const struct {
        std::vector<int32_t> uins;
        stage::Point mark;
    } cases[] = {
        {{1001, 1003, 1000, 1002}, {192, 234}},
        {{1003, 1001, 1000, 1002}, {376, 234}},
        {{9999, 9999, 1000, 1002}, {285, 234}},  // two entries: where the kit puts it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.uins));
        ScriptMain(Main(8, 4, -1, c.uins));
        EnterCup();
        ExpectServerDone();
        ASSERT_EQ(cup->CurrentPage(), 8);
        ASSERT_NE(cup->ThirdPlaceMark(), nullptr);
        EXPECT_EQ(cup->ThirdPlaceMark()->position(), c.mark);
        EXPECT_EQ(cup->ThirdPlaceMark()->parent(), cup->FinalLayer());
    }
    // This is the layer of the last case entered. The two finalists are the same in all three
    // cases, so the names below do not depend on which one ran last.
    stage::Layer* final4 = cup->FinalLayer();
    EXPECT_EQ(final4->childByTag<stage::TextLabel>(11)->string(), "Team 0");
    EXPECT_EQ(final4->childByTag<stage::TextLabel>(13)->string(), "Team 2");
    // The pair sways, 1 s each way, between its two places.
    const struct {
        int tag;
        float lo, hi;
    } sways[] = {{10, 144, 159}, {11, 144, 159}, {12, 408, 423}, {13, 408, 423}};
    // Start values beyond any position on screen, so the first sampled frame replaces both.
    float lo[4] = {1e9f, 1e9f, 1e9f, 1e9f};
    float hi[4] = {-1e9f, -1e9f, -1e9f, -1e9f};
    // The sway may be at any phase when sampling starts, so the frames have to span a whole cycle
    // of two seconds for both ends to be seen.
    for (int frame = 0; frame < 150; ++frame) {
        d->frames(1);
        for (int k = 0; k < 4; ++k) {
            lo[k] = std::min(lo[k], final4->childByTag(sways[k].tag)->position().x);
            hi[k] = std::max(hi[k], final4->childByTag(sways[k].tag)->position().x);
        }
    }
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(sways[k].tag);
        // Half a point is allowed because a turning point can fall between two sampled frames.
        EXPECT_NEAR(lo[k], sways[k].lo, 0.5);
        EXPECT_NEAR(hi[k], sways[k].hi, 0.5);
    }
    Screenshot("leagues", "elite_final_four");
    // Page 8 again makes one new mark; the old one goes.
    cup->ResetEliteWorldcup(7);
    // The detour over status 7 is needed: giving the status already shown changes nothing, so a
    // plain 8 would not build the page again.
    cup->ResetEliteWorldcup(8);
    int marks = 0;
    for (stage::Node* child : final4->children()) {
        auto* sprite = dynamic_cast<stage::LevelSprite*>(child);
        if (sprite && sprite->uniqueName() == "win_small") ++marks;
    }
    EXPECT_EQ(marks, 1);
}

TEST_F(EliteWorldcupBrackets, TheResultsShowTheDateByTheLocalHourAndThePodium) {
    const struct {
        int64_t serverTime;
        int32_t recvDay;
        const char* date;
    } cases[] = {{kMorning, 1, "2026-12-22"}, {kEvening, 0, "2026-12-23"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        ScriptMain(Main(9, 0, -1, {}, c.serverTime));
        // Status 9 adds a third request to the entry chain, for the newest day, so its answer is
        // queued after the main data and the own history.
        ScriptDay(c.recvDay, 0, EliteDay("Champion FC"));
        EnterCup();
        ExpectServerDone();
        ASSERT_EQ(cup->CurrentPage(), 9);
        ASSERT_NE(cup->ResultLayer(), nullptr);
        EXPECT_EQ(Date(), c.date);
        stage::Layer* podium = cup->PodiumLayer();
        EXPECT_TRUE(podium->isVisible());
        EXPECT_FALSE(cup->ResultNoticeLayer()->isVisible());
        EXPECT_EQ(podium->childByTag<stage::TextLabel>(15)->string(), "Champion FC");
        EXPECT_EQ(podium->childByTag<stage::TextLabel>(19)->string(), "Club 1");
        EXPECT_EQ(podium->childByTag<stage::LevelSprite>(22)->frame(), 2);
        EXPECT_TRUE(cup->MatchInfoButton()->isVisible());
        EXPECT_FALSE(cup->MatchInfoButton()->isTouchDisabled());
        // The screen opens on the newest day, so there is nothing to step to on the right, while
        // older days are open on the left.
        EXPECT_FALSE(cup->RightArrow()->isVisible());
        EXPECT_TRUE(cup->LeftArrow()->isVisible());
    }
    d->seconds(1.2);
    Screenshot("leagues", "elite_results_podium");
}

TEST_F(EliteWorldcupBrackets, TheArrowsStepThroughThirtyDaysAskingEachUnloadedDayOnce) {
    // From 18:00 the newest day is today's: day d asks RecvDay d.
    ScriptMain(Main(9, 0, -1, {}, kEvening));
    ScriptDay(0, 0, EliteDay());
    EnterCup();
    ASSERT_EQ(cup->CurrentPage(), 9);
    // All answers are queued before the first press, in the order the days are reached. Only day 1
    // has results; the rest answer -3, which the client stores as an empty record and does not
    // treat as a failure.
    for (int day = 1; day <= 29; ++day) ScriptDay(day, day == 1 ? 0 : -3, day == 1 ? EliteDay("Day One FC") : "");
    for (int press = 1; press <= 29; ++press) {
        SCOPED_TRACE(press);
        Tap(cup->LeftArrow());
        EXPECT_EQ(cup->HistoryDay(), press);
        // Records are stored by day, day 0 first, so each press on an unloaded day adds exactly
        // one, even when that day has no results.
        EXPECT_EQ(static_cast<int>(net->elite_history.size()), press + 1);
        EXPECT_EQ(cup->LeftArrow()->isVisible(), press < 29);
        EXPECT_TRUE(cup->RightArrow()->isVisible());
        if (press == 1) {
            EXPECT_EQ(cup->PodiumLayer()->childByTag<stage::TextLabel>(15)->string(), "Day One FC");
        }
        if (press == 2) {
            // A day without results: its date, the notice and no match-info button.
            EXPECT_EQ(Date(), "2026-12-21");
            EXPECT_FALSE(cup->PodiumLayer()->isVisible());
            EXPECT_TRUE(cup->ResultNoticeLayer()->isVisible());
            EXPECT_FALSE(cup->MatchInfoButton()->isVisible());
            EXPECT_TRUE(cup->MatchInfoButton()->isTouchDisabled());
            d->seconds(1.2);
            Screenshot("leagues", "elite_results_no_day");
        }
    }
    ExpectServerDone();
    // One request on entering plus one for each of the 29 presses.
    EXPECT_EQ(DayRequests(), 30);
    EXPECT_TRUE(cup->LeftArrow()->isTouchDisabled());

    // Back to the newest day: every day is loaded, nothing is asked.
    for (int press = 1; press <= 29; ++press) Tap(cup->RightArrow());
    EXPECT_EQ(cup->HistoryDay(), 0);
    EXPECT_FALSE(cup->RightArrow()->isVisible());
    EXPECT_TRUE(cup->RightArrow()->isTouchDisabled());
    EXPECT_TRUE(cup->LeftArrow()->isVisible());
    EXPECT_EQ(DayRequests(), 30);
    EXPECT_TRUE(cup->PodiumLayer()->isVisible());
    EXPECT_EQ(Date(), "2026-12-23");
    // Day 2 again shows its notice without asking.
    Tap(cup->LeftArrow());
    // The second press lands on day 2, whose empty record counts as loaded. If -3 answers were not
    // stored, this would raise the total to 31.
    Tap(cup->LeftArrow());
    EXPECT_TRUE(cup->ResultNoticeLayer()->isVisible());
    EXPECT_EQ(DayRequests(), 30);
}

TEST_F(EliteWorldcupBrackets, AFailedDayGoesBackToTheDayShownAndIsAskedAgain) {
    ScriptMain(Main(9, 0));
    ScriptDay(1, 0, EliteDay("Newest FC"));
    EnterCup();
    ASSERT_EQ(cup->HistoryDay(), 0);
    // In the morning the second-newest day asks RecvDay 2. Unlike -3, this code leaves no record,
    // so the day stays unloaded and can be asked again.
    ScriptDay(2, -8, "");  // a code the screen is told of
    Tap(cup->LeftArrow());
    EXPECT_EQ(ToastText(), GetStringData(993004));
    // The record's index is its day. A record kept for the failed request would take index 1 and
    // block the later answer from its place.
    EXPECT_EQ(net->elite_history.size(), 1u);
    EXPECT_EQ(cup->HistoryDay(), 0);
    EXPECT_FALSE(cup->RightArrow()->isVisible());
    EXPECT_TRUE(cup->LeftArrow()->isVisible());
    EXPECT_EQ(cup->PodiumLayer()->childByTag<stage::TextLabel>(15)->string(), "Newest FC");
    EXPECT_EQ(Date(), "2026-12-22");
    // The next press asks the same day again, and its record is record 1.
    ScriptDay(2, 0, EliteDay("Older FC"));
    d->seconds(2.5);
    Tap(cup->LeftArrow());
    ExpectServerDone();
    EXPECT_EQ(cup->HistoryDay(), 1);
    ASSERT_EQ(net->elite_history.size(), 2u);
    EXPECT_STREQ(net->elite_history[1].name8[0], "Older FC");
    EXPECT_EQ(cup->PodiumLayer()->childByTag<stage::TextLabel>(15)->string(), "Older FC");
}

TEST_F(EliteWorldcupBrackets, TheHistoryBracketShowsEachClubsProgress) {
    // Each value is how far the club in that slot got: 1 to 4 its final place, 8 out in the second
    // round, 16 out in the first. Slot 0 is the champion, 8 the runner-up, 4 third and 12 fourth.
    const std::vector<int> example = {1, 16, 8, 16, 3, 16, 16, 16, 2, 16, 8, 16, 4, 16, 16, 16};
    // Only slot 9 has got anywhere here, with no runner-up named, which shows that the lines
    // follow each club's own value and need no opponent.
    std::vector<int> champion9(16, 16);
    champion9[9] = 1;
    ScriptMain(Main(9, 0));
    ScriptDay(1, 0, EliteDayReached(example, 3, kOwnName));
    EnterCup();
    ASSERT_EQ(cup->CurrentPage(), 9);
    ASSERT_EQ(net->elite_history.size(), 1u);
    EXPECT_EQ(net->elite_history[0].my_index, 3);
    // The title animation must have ended before the toggle. Otherwise a sequence still running
    // from the entry could not be told from one replayed by the button.
    d->seconds(1.5);
    ASSERT_EQ(cup->TitleReader()->animationManager()->runningSequence(), "");

    Tap(cup->MatchInfoButton());
    EXPECT_TRUE(cup->BracketView());
    // The results page is moved out of view to x 2000 rather than hidden, so its position, not its
    // visibility, tells which view is up.
    EXPECT_EQ(cup->ResultLayer()->positionX(), 2000);
    EXPECT_EQ(cup->MatchInfoText()->frame(), 2);
    EXPECT_EQ(cup->TitleReader()->animationManager()->runningSequence(), "") << "the toggle replays no title";
    EXPECT_TRUE(cup->TableBatch()->isVisible());
    EXPECT_EQ(ShownMarks(),
              Join({Numbered("tm_backline_white_1st_", {0, 2, 4, 8, 10, 12}),
                    Numbered("tm_backline_white_2nd_", {0, 2, 4, 6}),
                    Numbered("tm_backline_whitecircle_", {0, 1, 2, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14}),
                    Numbered("tm_backline_white_3rd_", {0, 2}), Numbered("tm_backline_white_4th_", {0})}));
    // Trophies beside panels 0, 8, 4 and 12: the left half's to the right of its panel, the right half's to the left.
    const int panels[4] = {0, 8, 4, 12};
    // Tags 500 to 503 run by final place, first to fourth, so the panels are listed in that order
    // and not from left to right.
    for (int p = 0; p < 4; ++p) {
        SCOPED_TRACE(p);
        stage::Node* trophy = cup->BracketLayer()->childByTag(500 + p);
        ASSERT_NE(trophy, nullptr);
        EXPECT_TRUE(trophy->isVisible());
        const stage::Point at = Panel(panels[p]);
        EXPECT_EQ(trophy->position(), (stage::Point{panels[p] > 7 ? at.x - 64 : at.x + 64, at.y}));
    }
    // The own club on panel 3, white; the sixteen renamed from the record.
    auto* own = cup->BracketLayer()->childByTag<stage::LevelSprite>(100);
    EXPECT_TRUE(own->isVisible());
    EXPECT_EQ(own->position(), (stage::Point{Panel(3).x - 0.5f, Panel(3).y + 1}));
    // In the history white marks the own club, here one that lost in its first round, whereas the
    // live bracket turns the winners white.
    EXPECT_EQ(WhiteNames(), (std::set<int>{3}));
    EXPECT_EQ(cup->BracketLayer()->childByTag<stage::TextLabel>(50 + 5)->string(), "Club 5");
    EXPECT_EQ(cup->BracketLayer()->childByTag<stage::LevelSprite>(10 + 5)->frame(), 35);
    EXPECT_EQ(AdvancedPanels(), Names{}) << "the panels keep their frames";
    d->seconds(1.2);
    Screenshot("leagues", "elite_history_bracket");

    // Back to the podium, again without the title.
    Tap(cup->MatchInfoButton());
    EXPECT_FALSE(cup->BracketView());
    EXPECT_FALSE(cup->TableBatch()->isVisible());
    EXPECT_FALSE(cup->BracketLayer()->isVisible());
    EXPECT_EQ(cup->ResultLayer()->positionX(), 0);
    EXPECT_EQ(cup->MatchInfoText()->frame(), 0);
    EXPECT_EQ(cup->TitleReader()->animationManager()->runningSequence(), "");

    // The next day: the champion in entry 9.
    ScriptDay(2, 0, EliteDayReached(champion9));
    Tap(cup->LeftArrow());
    ExpectServerDone();
    Tap(cup->MatchInfoButton());
    EXPECT_EQ(ShownMarks(), Join({Numbered("tm_backline_white_1st_", {9}), Numbered("tm_backline_white_2nd_", {4}),
                                  Numbered("tm_backline_whitecircle_", {4, 10, 13, 14}),
                                  Numbered("tm_backline_white_3rd_", {2}), Numbered("tm_backline_white_4th_", {1})}));
    // This day's record names no own club, so the mark and the white name left from the day before
    // must both go.
    EXPECT_FALSE(cup->BracketLayer()->childByTag<stage::LevelSprite>(100)->isVisible());
    EXPECT_EQ(WhiteNames(), std::set<int>{});
}

TEST_F(EliteWorldcupBrackets, TheResultsNoticeOfStatusTenAndTheRegistrationAfterIt) {
    // No day is scripted: at status 10 the entry chain is complete after the main data and the own
    // history.
    ScriptMain(Main(10, 0));
    EnterCup();
    ExpectServerDone();
    ASSERT_EQ(cup->CurrentPage(), 10);
    EXPECT_FALSE(cup->PodiumLayer()->isVisible());
    EXPECT_TRUE(cup->ResultNoticeLayer()->isVisible());
    EXPECT_TRUE(cup->BracketLayer()->isVisible());
    EXPECT_FALSE(cup->TimerLabel()->isVisible());
    EXPECT_TRUE(cup->ResultLabel()->isVisible());
    d->seconds(1.2);
    Screenshot("leagues", "elite_results_status10");

    // Switches the page directly, without a server reply. Besides the page itself, the arrows must
    // stop taking touches, because they belong to the results only.
    cup->ResetEliteWorldcup(0);
    EXPECT_FALSE(cup->ResultLayer()->isVisible());
    EXPECT_FALSE(cup->ResultNoticeLayer()->isVisible());
    EXPECT_TRUE(cup->LeftArrow()->isTouchDisabled());
    EXPECT_TRUE(cup->RightArrow()->isTouchDisabled());
    EXPECT_TRUE(cup->TimerLabel()->isVisible());
    // The results of the next cup day bring the page and the day's arrows back.
    cup->ResetEliteWorldcup(9);
    EXPECT_TRUE(cup->ResultLayer()->isVisible());
    EXPECT_TRUE(cup->PodiumLayer()->isVisible());
    EXPECT_FALSE(cup->LeftArrow()->isTouchDisabled());
    // The page comes back on day 0, the newest, so only the left arrow takes touches again.
    EXPECT_TRUE(cup->RightArrow()->isTouchDisabled());
}
