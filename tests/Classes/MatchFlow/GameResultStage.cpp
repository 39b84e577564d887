/*
 * Drives the result screen for the result suites: the free functions write the server's reply
 * bodies field by field, and the fixture's methods walk the screen from the hand-over to the OK
 * button. SetUp builds two fixed clubs and logs in; a test then calls HandOver, queues the
 * replies, calls Open and goes on with DealAndOpen and TakePrizeAndCount. Tests that play a whole
 * match use SeededClub, PlayToFullTime and RunResultToOk instead. Open and HoldTheChanceTable set
 * the shared screen pointer and the reference that keeps it alive, which the later steps rely on.
 */
#include "GameResultStage.h"
#include "SampleSquad.h"

#include <cstdio>
#include <string>

#include "CClubInfoManager.h"
#include "CGameBoard.h"
#include "GameBoardTestView.h"
#include "CGameData.h"
#include "CGameMainLayer.h"
#include "CGamePlayLayer.h"
#include "CResultAlarmLayer.h"
#include "CTeamManager.h"
#include "CYvNet.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "ModelTypes.h"
#include "NetPacketIds.h"
#include "NetTypes.h"
#include "PacketsIds.h"
#include "PacketsRank.h"
#include "Rand.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Sound.h"
#include "MatchTeams.h"

namespace resultstage {

namespace {

// The result suites' clubs: condition 3 cards, teamwork 95, no rank-league emblem.
void FillTeam(tagTeamInfo& team, const char* name, int stat, uint32_t firstSerial, int emblem) {
    matchteams::FillTeam(team, {name, stat, firstSerial, emblem, 95, CONDITION_3, true});
}

}  // namespace

// The fields are known by position and width alone, so a missing or resized one shifts all that
// follow. GP and experience are new totals, not gains. Experience has 32 bits here but 64 in the
// rank and challenge replies.
Bytes FriendEnd(const tagEndReply& r) {
    return Bytes()
        .s32(0)
        .s32(r.gp)
        .s32(r.exp)
        .s8(0)
        .s32(1)
        .s32(r.teamwork)
        .s32(r.balls)
        .u8(r.mission ? 1 : 0)
        .text("", 32)
        .s32(0)
        .s8(0)
        .u16(static_cast<uint64_t>(r.levelGp))
        .u8(r.daily ? 1 : 0);
}

// The grade is sent one higher than the club stores it: 3 goes out as 4. Grade and points are each
// written twice with the same value.
Bytes RankEnd(const tagEndReply& r) {
    return Bytes()
        .s32(r.gp)
        .s64(r.exp)
        .s8(0)
        .s32(1)
        .s32(r.teamwork)
        .s32(r.balls)
        .u8(static_cast<uint64_t>(r.grade + 1))
        .u8(static_cast<uint64_t>(r.grade + 1))
        .s32(r.point)
        .s32(r.point)
        .s32(0)
        .s32(5)
        .s32(2)
        .s32(70)
        .s32(1)
        .u8(r.mission ? 1 : 0)
        .s32(10)
        .s32(1)
        .u16(static_cast<uint64_t>(r.levelGp))
        .u8(r.daily ? 1 : 0);
}

// The trophies are the stage's total after the match, not the number newly won.
Bytes ChallengeEnd(const tagEndReply& r) {
    return Bytes()
        .u8(1)
        .u8(static_cast<uint64_t>(r.trophies))
        .s32(r.gp)
        .s64(r.exp)
        .u8(0)
        .s32(1)
        .s32(r.teamwork)
        .s32(r.balls)
        .u8(r.mission ? 1 : 0)
        .u16(static_cast<uint64_t>(r.levelGp))
        .u8(r.daily ? 1 : 0);
}

Bytes LegendEnd(int teamwork) {
    return Bytes().s32(teamwork);
}

Bytes EmptyMissions() {
    return Bytes().s32(0);
}

Bytes ChallengeLeague(int stageSeq, int ownScore, int aiScore, int trophies) {
    return Bytes()
        .u16(1)
        .u16(static_cast<uint64_t>(stageSeq))
        .u8(0)
        .u8(0)
        .u8(0)
        .u8(0)
        .u16(1)
        .s16(ownScore)
        .s16(aiScore)
        .u8(static_cast<uint64_t>(trophies))
        .s8(0);
}

// The winning value is the id of an entry, not its index. The row count is taken from the list, so
// an empty list gives a count of 0 and no rows.
Bytes ChanceTable(int dia, int price, int winning, bool daily, const std::vector<tagCard>& cards) {
    Bytes b;
    b.s32(dia).s32(price).s32(winning).u8(daily ? 1 : 0).s32(static_cast<int64_t>(cards.size()));
    for (const tagCard& c : cards) b.s32(c.type).s32(c.id).s32(c.count);
    return b;
}

namespace {
// The prize leaves the GP total as the end reply set it.
Bytes Totals() {
    // The GP is read while the body is being built, so a prize must be made after the end reply
    // has been handled. Made earlier, it would carry the GP from before the match.
    return Bytes()
        .s32(40)
        .s32(CClubInfoManager::sharedClubInfoManager()->game_point)
        .s32(4)
        .s32(0)
        .s32(0)
        .s32(0)
        .s32(0)
        .s32(0);
}
}  // namespace

// The byte after the totals tells the kind, 1 for a card and 2 for an item, the same numbers as
// the type in the table rows. Each kind has its own fields after it.
Bytes PrizeCard(int serial, int cardId, int playerId) {
    return Totals()
        .u8(1)
        .s32(serial)
        .s32(cardId)
        .s32(playerId)
        .u8(1)
        .u8(2)
        .u8(0)
        .u8(0)
        .u8(2)
        .s32(0)
        .s32(0)
        .s32(0)
        .u8(1)
        .u8(0);
}

Bytes PrizeItem(int itemSeq, int count) {
    return Totals().u8(2).s32(77).u8(1).u8(0).u8(2).s32(itemSeq).s32(count);
}

void ResultStage::SetUp() {
    ScreenStage::SetUp();
    CGameData* data = CGameData::sharedGameData();
    data->touch_lock = 0;
    data->tutorial_finished = 1;
    data->bgm_on = 1;
    data->fx_on = 1;
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    club->AddStat.assign(16, 0);
    club->StatEff = {80, 90, 100, 110, 120};
    // The serials start at 1000 and 2000 to keep the two clubs' cards apart.
    FillTeam(club->my_team, "Harbour City", 60, 1000, 7);
    FillTeam(club->opp_team, "Riverside", 70, 2000, 12);
    // The baseline that tests reckon from: a reply total of 16345 GP is a gain of 12345 over the
    // 4000 here.
    club->Level = 5;
    club->Exp = 1000;
    club->game_point = 4000;
    club->Dia = 30;
    club->ball_all = 3;
    club->player_capacity = 40;
    net->friend_list.clear();
    net->match_friend_index = 0;
    net->other_seq = 77;
    net->match_status = CPacketsRank::MATCH_COMPUTER_CLUB;
    net->other_rank_point = 1500;
    stage::Sound::shared().setMusicVolume(1.0f);
    // Pings are answered whenever they come, so they use up no scripted step. The answer is in
    // place before the connection opens.
    server->standing(API_JQ_CS_PING, API_JQ_SC_PING, 0);
    ConnectAndLogin();
}

void ResultStage::TearDown() {
    // The reference is dropped before the base class tears the stage down, so the screen is not
    // held beyond it.
    keep = nullptr;
    screen = nullptr;
    ScreenStage::TearDown();
}

void ResultStage::HandOver(int ownGoals, int oppGoals) {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    CGameData* data = CGameData::sharedGameData();
    data->SetMatchTeamInfo(&club->my_team, &club->opp_team);
    // A full reset, so that a second round in the same test starts from zero. Possession and pass
    // counters have to be set after this call.
    data->team_record[0] = tagRecordTeam{};
    data->team_record[1] = tagRecordTeam{};
    data->team_record[0].m_nGoal = ownGoals;
    data->team_record[1].m_nGoal = oppGoals;
    for (auto& side : data->player_record)
        for (tagRecordPlayer& p : side) p = tagRecordPlayer{};
    data->applied_changes[0].clear();
    data->applied_changes[1].clear();
}

CGameResult* ResultStage::Open(int mode) {
    // The screen acts by itself once entered, so the mode and the scene it comes from must be in
    // place first.
    CClubInfoManager::sharedClubInfoManager()->match_mode = mode;
    CGameData::sharedGameData()->prev_scene = JQSCENE_SIMUL;
    JQScene* scene = Enter(JQSCENE_RESULT);
    // Null when the scene did not open or shows another layer; callers assert on the returned
    // pointer.
    screen = scene ? dynamic_cast<CGameResult*>(scene->GetScreenLayer()) : nullptr;
    // Keeps the layer valid after the game has moved on to another scene.
    keep = stage::Ref<CGameResult>(screen);
    return screen;
}

std::vector<uint16_t> ResultStage::Requests() const {
    std::vector<uint16_t> ids;
    // Login and ping belong to the connection, not to the result screen, so they are left out.
    for (const gameserver::Frame& f : server->frames())
        if (f.id != API_JQ_CS_LOGIN_V2 && f.id != API_JQ_CS_PING) ids.push_back(f.id);
    return ids;
}

bool ResultStage::RunToState(int state, int frames) {
    // The state is reached, and the per-frame check has handled it.
    return RunUntil(
        [&] {
            return screen && view().State() == state && net->m_nState == NET_STATE_IDLE &&
                   !screen->isScheduled(stage::TimerKey(&CGameResult::CheckState));
        },
        frames);
}

bool ResultStage::TapSprite(stage::Node* node) {
    // A missing sprite is reported as a test failure instead of being passed on to the tap.
    if (!node) {
        ADD_FAILURE() << "no node";
        return false;
    }
    return d->tap(stage::TouchTarget(node));
}

// A position from 0 to 2 taps that card. A negative one presses Next a second time, which opens a
// card without a choice.
void ResultStage::DealAndOpen(int position) {
    ASSERT_TRUE(TapSprite(screen->Sprite("Next")));
    ASSERT_EQ(view().PickStep(), PICK_STEP_DEALING);
    ASSERT_TRUE(RunUntil([&] { return view().PickStep() == PICK_STEP_CHOOSE; }));
    if (position < 0) {
        ASSERT_TRUE(TapSprite(screen->Sprite("Next")));
    } else {
        ASSERT_TRUE(TapSprite(view().CardSprites()[position]));
    }
    ASSERT_TRUE(RunUntil([&] { return view().PickStep() == PICK_STEP_OPENED; }));
    d->seconds(0.6);  // the retry panel has risen
}

void ResultStage::TakePrizeAndCount(const Bytes& prize) {
    server->expect(API_JQ_CS_GET_CHANCE_CARD_ITEM).body("").reply(API_JQ_SC_GET_CHANCE_CARD_ITEM, 0, prize);
    ASSERT_TRUE(TapSprite(screen->Sprite("Next")));
    ASSERT_TRUE(RunUntil([&] { return view().PickPhase() == PICK_DONE; }));
    // The long limit leaves room for a level-up popup, which holds OK back until it is done.
    ASSERT_TRUE(RunUntil([&] { return OkEnabled(); }, 2400));
}

// False without a screen, so it can be polled at any time. Being visible is not enough: the
// sprite's touch and the screen's own button lock must both allow the press.
bool ResultStage::OkEnabled() const {
    stage::LevelSprite* ok = screen ? screen->Sprite("OK") : nullptr;
    return ok && ok->isVisible() && !ok->isTouchDisabled() && view().ButtonsAllowed();
}

void ResultStage::SeededClub(int seed) {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    // The tables are loaded first, then the seed is set, then the club is built, so a seed gives
    // the same squad each time. The plain values come last so that building the club cannot
    // overwrite them.
    CGameData::sharedGameData()->LoadXlsData();
    SeedRand(seed);
    club->InitMyClubInfo();
    samplesquad::AddTheOwnCards(club);
    club->Level = 5;
    club->Exp = 1000;
    club->game_point = 4000;
    club->player_capacity = 40;
}

void ResultStage::PlayToFullTime(int mode) {
    ASSERT_NE(g_pJqScene, nullptr);
    CGameMainLayer* hud = nullptr;
    for (stage::Node* child : g_pJqScene->children())
        if (auto* h = dynamic_cast<CGameMainLayer*>(child)) hud = h;
    ASSERT_NE(hud, nullptr);
    // The loop may run on into the change of scene; the references keep both layers readable until
    // this method ends.
    stage::Ref<CGameMainLayer> keepHud(hud);
    stage::Ref<CGamePlayLayer> keepPlay(hud->GetPlayLayer());
    // A rank league match is not skipped here but played through frame by frame.
    if (mode != MATCH_RANK_LEAGUE) {
        ASSERT_TRUE(Tap("gp_skip"));
    }
    CGameBoard* board = hud->GetPlayLayer()->GetBoard();
    // The limit turns a match that never ends into a failed assertion instead of an endless loop.
    for (int frames = 0; !GameBoardTestView(board).MatchOver() && frames < 200000; ++frames) {
        d->frames(1);
        // The match waits at the period panel for its OK, so the panel is answered as soon as it
        // shows.
        if (hud->GetPeriodPanel()->IsPeriodPanelVisible()) hud->GetPeriodPanel()->OnOkTouchEnded();
    }
    ASSERT_TRUE(GameBoardTestView(board).MatchOver());
    ASSERT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_RESULT);
}

// Takes over a result screen that the match itself has opened, where Open was not called. The
// result scene must already be the current one.
void ResultStage::HoldTheChanceTable() {
    screen = dynamic_cast<CGameResult*>(g_pJqScene->GetScreenLayer());
    keep = stage::Ref<CGameResult>(screen);
    ASSERT_TRUE(RunToState(RESULT_CHANCE_READY));
    // The score comes from a played match, so the help character may or may not be there.
    if (view().HelpActive()) {
        ASSERT_TRUE(RunUntil([&] { return !view().HelpLoader()->findSprite("Touch")->isTouchDisabled(); }));
        ASSERT_TRUE(TapSprite(view().HelpLoader()->findSprite("Touch")));
        d->seconds(0.4);
    }
}

void ResultStage::RunResultToOk() {
    // Only the chance table is queued here. The reply to the end request is the caller's, since it
    // depends on the mode and the score.
    server->expect(API_JQ_CS_INFO_CHANCE_CARD_ITEM)
        .reply(API_JQ_SC_INFO_CHANCE_CARD_ITEM, 0,
               ChanceTable(30, 20, 101000, false, {{1, 100101, 1}, {2, 101000, 250}, {2, 140042, 1}}));
    ASSERT_TRUE(RunUntil(
        [&] {
            return g_pJqScene && g_pJqScene->GetSceneState() == JQSCENE_RESULT && g_pJqScene->GetScreenLayer() &&
                   dynamic_cast<CGameResult*>(g_pJqScene->GetScreenLayer());
        },
        3000));
    // A fatal failure inside the helper ends only the helper, so it is checked here before the
    // screen is used.
    ASSERT_NO_FATAL_FAILURE(HoldTheChanceTable());
    DealAndOpen(1);
    TakePrizeAndCount(PrizeItem(140042, 1));
    ASSERT_TRUE(TapSprite(screen->Sprite("OK")));
}

}  // namespace resultstage
