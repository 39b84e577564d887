// The match scene on the shared screen stage: a seeded match shown to full time and handed over to the result
// scene, the speed buttons (absent in the rank league, ignored while the formation board is open), the formation
// board pausing the match, and the period panels.
#include <gtest/gtest.h>

#include <algorithm>

#include "CAnimationLayer.h"
#include "CClubInfoManager.h"
#include "CGameBoard.h"
#include "GameBoardTestView.h"
#include "CGameData.h"
#include "CGameMainLayer.h"
#include "CGamePlayLayer.h"
#include "CJqPlayer.h"
#include "CPlayerCard.h"
#include "CReconnectLayer.h"
#include "CYvNet.h"
#include "CaptionInk.h"
#include "CResultAlarmLayer.h"
#include "CResultLayer.h"
#include "CStrategyLayer.h"
#include "CTeamManager.h"
#include "JQScene.h"
#include "JQSceneTable.h"
#include "Rand.h"
#include "RestClock.h"
#include "SampleSquad.h"
#include "ScreenStage.h"
#include "stage/Engine.h"
#include "stage/FileUtils.h"
#include "stage/LevelSprite.h"
#include "stage/Sound.h"
#include "stage/TextLabel.h"
#include "stage/TimelineReader.h"
#include "XBPushAndPurchaseManager.h"

namespace {

class MatchSceneTest : public ScreenStage {
protected:
    void SetUp() override {
        ScreenStage::SetUp();
        // Every sound channel on, so that a match that plays no sound is seen.
        CGameData* data = CGameData::sharedGameData();
        data->fx_on = data->bgm_on = data->voice_on = 1;
        // The balance tables the game loads at start-up, before any match: without them every card's stats read
        // zero and the match would play on whatever tables an earlier case left.
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        club->AddStat.assign(16, 0);
        club->StatEff = {80, 90, 100, 110, 120};
        // Every sound the match plays, the reserved ones when their delay is over, as the engine's sound
        // stand-in hears it.
        stage::Sound::shared().setListener([this](const stage::SoundRecord& r) {
            if (r.op == "playEffect" || r.op == "playMusic") {
                ++soundsHeard;
                heardFiles += r.file + " ";
            }
        });
    }
    void TearDown() override {
        keepPlay.reset();
        keepHud.reset();
        stage::Sound::shared().setListener(nullptr);  // the counter is this test's
        ScreenStage::TearDown();
    }
    int soundsHeard = 0;
    std::string heardFiles;  // what was heard, for the failure message
    // Both clubs' match copies in the match data, as the entrance leaves them for the match.
    void MakeMatchClubs(int mode, long seed) {
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        CGameData* data = CGameData::sharedGameData();
        data->LoadXlsData();
        SeedRand(seed);
        club->InitMyClubInfo();
        samplesquad::AddTheOwnCards(club);
        club->MakeOppClubInfo("9002", false);
        club->match_mode = mode;
        data->MatchTeamInfo();
        samplesquad::NumberTheMatchCards(data);
    }
    // The entrance's hand-over: the match clubs, then the match scene, held (see Hold).
    CGameMainLayer* EnterMatch(int mode = MATCH_FRIEND, long seed = 7) {
        MakeMatchClubs(mode, seed);
        JQScene* scene = Enter(JQSCENE_SIMUL);
        if (!scene) return nullptr;
        for (stage::Node* child : scene->children())
            if (auto* hud = dynamic_cast<CGameMainLayer*>(child)) {
                Hold(hud);
                return hud;
            }
        return nullptr;
    }
    // Held to the test's end: at full time the scene switch lets the match scene go while the test still reads it.
    void Hold(CGameMainLayer* hud) {
        keepHud = hud;
        keepPlay = hud->GetPlayLayer();
        play = hud->GetPlayLayer();
        board = play->GetBoard();
    }
    stage::Ref<CGameMainLayer> keepHud;
    stage::Ref<CGamePlayLayer> keepPlay;
    CGamePlayLayer* play = nullptr;  // the held scene's play layer and board
    CGameBoard* board = nullptr;
    // The scene after full time: the loading scene on its way to the result scene, or the result scene.
    void ExpectTheResultSceneNext() {
        d->settle(200);
        ASSERT_NE(g_pJqScene, nullptr);
        EXPECT_TRUE(g_pJqScene->GetSceneState() == JQSCENE_LOADING || g_pJqScene->GetSceneState() == JQSCENE_RESULT);
    }
    // Frames until the board hands the match over (or the guard runs out); period panels are closed by their OK
    // button's touch end. Returns the frames run.
    int PlayToFullTime(CGameMainLayer* hud, int guard = 200000) {
        int frames = 0;
        while (!GameBoardTestView(board).MatchOver() && frames < guard) {
            d->frames(1);
            ++frames;
            if (hud->GetPeriodPanel()->IsPeriodPanelVisible()) {
                ++panels;
                hud->GetPeriodPanel()->OnOkTouchEnded();
            }
        }
        return frames;
    }
    int panels = 0;
};

TEST_F(MatchSceneTest, SkipSpeedMatchReachesTheResultScene) {
    ConnectAndLogin();
    CGameMainLayer* hud = EnterMatch();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(play->GetBoard(), nullptr);
    EXPECT_EQ(play->m_pAlarmLayer, hud->GetPeriodPanel()) << "the board waits on the HUD's panel";
    EXPECT_TRUE(Tap("gp_skip"));
    EXPECT_EQ(play->m_nSpeed, 2);
    EXPECT_EQ(hud->Sprite("gp_skip")->frame(), 1);
    EXPECT_EQ(hud->Sprite("gp_normal")->frame(), 0);
    // The kick-off at rest: the board held while its banner plays in, so that no event of the skipped match
    // starts a notice meanwhile.
    board->pauseSchedulerAndActions();
    shots::RunToRest(*d);
    EXPECT_EQ(hud->Sprite("gp_skip")->frame(), 1);
    Screenshot("match", "kickoff");
    board->resumeSchedulerAndActions();

    const int frames = PlayToFullTime(hud);
    ASSERT_TRUE(GameBoardTestView(board).MatchOver()) << "state " << board->GetState() << " frames " << frames;
    EXPECT_EQ(panels, 2);
    CGameData* data = CGameData::sharedGameData();
    EXPECT_EQ(data->next_scene, JQSCENE_RESULT);
    EXPECT_EQ(data->team_record[0].m_nGoal, board->m_pRecord[0]->m_nGoal);
    EXPECT_EQ(data->my_match_team.squad.size(), board->m_GameTeam[0].m_Info.squad.size());
    EXPECT_LE(play->CommentaryCount(), CGamePlayLayer::kCommentaryLines);
    ExpectTheResultSceneNext();
}

// The period panel's OK touched through the engine's touch routing, as a player touches it: at half time the
// second half kicks off and its clock runs, at full time the result follows. The touch comes well before the
// panel's own ten-second close.
TEST_F(MatchSceneTest, TouchingThePeriodPanelsOkKicksOffTheSecondHalfAndThenLeadsToTheResult) {
    ConnectAndLogin();
    CGameMainLayer* hud = EnterMatch();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(Tap("gp_skip"));
    CResultAlarmLayer* panel = hud->GetPeriodPanel();
    auto untilThePanel = [&] {
        for (int f = 0; f < 200000 && !panel->IsPeriodPanelVisible() && !GameBoardTestView(board).MatchOver(); ++f)
            d->frames(1);
        return panel->IsPeriodPanelVisible();
    };
    auto touchOk = [&] {
        d->seconds(0.5);  // the panel has come in; the board waits for it
        EXPECT_TRUE(panel->IsPeriodPanelVisible());
        EXPECT_EQ(board->GetState(), GAME_PERIODEND);
        const int clicks = panel->m_nClicks;
        EXPECT_TRUE(d->tap(stage::TouchTarget(panel->OkButton())));
        EXPECT_EQ(panel->m_nClicks, clicks + 1) << "the touch began on the button";
        EXPECT_FALSE(panel->IsPeriodPanelVisible()) << "closed by its end";
    };

    ASSERT_TRUE(untilThePanel()) << "half time";
    EXPECT_EQ(board->m_nPeriod, 0);
    touchOk();
    for (int f = 0; f < 10 && board->m_nPeriod == 0; ++f) d->frames(1);
    EXPECT_EQ(board->m_nPeriod, 1);
    EXPECT_EQ(board->GetState(), GAME_KICKOFF) << "the second half kicks off";
    const int frame = GameBoardTestView(board).PeriodFrm();
    for (int f = 0; f < 2000 && GameBoardTestView(board).PeriodFrm() == frame; ++f) d->frames(1);
    EXPECT_GT(GameBoardTestView(board).PeriodFrm(), frame) << "and its clock runs";

    ASSERT_TRUE(untilThePanel()) << "full time";
    EXPECT_EQ(board->m_nPeriod, 1);
    EXPECT_FALSE(GameBoardTestView(board).MatchOver());
    touchOk();
    for (int f = 0; f < 600 && !GameBoardTestView(board).MatchOver(); ++f) d->frames(1);
    ASSERT_TRUE(GameBoardTestView(board).MatchOver());
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_RESULT);
    ExpectTheResultSceneNext();
}

TEST_F(MatchSceneTest, RankLeagueHasNoSpeedButtons) {
    CGameMainLayer* hud = EnterMatch(MATCH_RANK_LEAGUE);
    ASSERT_NE(hud, nullptr);
    for (const char* name : {"gp_normal", "gp_fast", "gp_skip", "gp_btnpanel"})
        EXPECT_FALSE(hud->Sprite(name)->isVisible()) << name;
    EXPECT_TRUE(hud->Sprite("gp_change_btn")->isVisible());
}

// Slid away (244 points down), the strategy panel leaves its title in sight above the foot of the screen and takes
// its twelve buttons wholly off it, in every mode: under the speed bar they would show between its buttons, and the
// rank league has no bar at all.
TEST_F(MatchSceneTest, TheSlidAwayStrategyPanelShowsItsTitleAndNoneOfItsButtons) {
    for (int mode : {MATCH_FRIEND, MATCH_RANK_LEAGUE}) {
        SCOPED_TRACE(mode);
        CGameMainLayer* hud = EnterMatch(mode);
        ASSERT_NE(hud, nullptr);
        CStrategyLayer* panel = play->m_pStrategyLayer;
        ASSERT_NE(panel, nullptr);
        board->pauseSchedulerAndActions();
        panel->MoveLayer();
        d->seconds(0.6);
        ASSERT_TRUE(panel->IsHidden());
        for (int kind = 0; kind < 4; ++kind)
            for (int choice = 0; choice < 3; ++choice)
                EXPECT_LE(panel->Button(kind, choice)->worldBoundingBox().maxY(), 0)
                    << "kind " << kind << " choice " << choice;
        const stage::Rect title = panel->Title()->worldBoundingBox();
        EXPECT_GE(title.minY(), hud->Sprite("gp_btnpanel")->worldBoundingBox().maxY());
        if (mode == MATCH_FRIEND) Screenshot("match", "strategy_slid_away");
        board->resumeSchedulerAndActions();
    }
}

TEST_F(MatchSceneTest, FormationBoardPausesTheMatchAndBlocksTheSpeedButtons) {
    CGameMainLayer* hud = EnterMatch();
    ASSERT_NE(hud, nullptr);
    d->seconds(3);
    ASSERT_TRUE(Tap("gp_change_btn"));
    EXPECT_FALSE(hud->IsBoardHidden());
    EXPECT_FALSE(play->isVisible());
    EXPECT_EQ(hud->Sprite("gp_change_btn")->frame(), 2);
    const int frame = GameBoardTestView(board).PeriodFrm();
    const int minutes = play->m_nTimerMin, seconds = play->m_nTimerSec;
    Screenshot("match", "formation_board_open");
    d->seconds(2);
    EXPECT_EQ(GameBoardTestView(board).PeriodFrm(), frame) << "the clock and the players stand still";
    EXPECT_EQ(play->m_nTimerMin, minutes);
    EXPECT_EQ(play->m_nTimerSec, seconds);
    hud->EventUnderMenuButtonTouchUp(nullptr);
    stage::TouchRecord touch;
    touch.sprite = hud->Sprite("gp_fast");
    hud->EventUnderMenuButtonTouchUp(&touch);
    EXPECT_EQ(play->m_nSpeed, 0) << "a speed button does nothing while the board is open";

    ASSERT_TRUE(Tap("gp_change_btn"));
    EXPECT_TRUE(hud->IsBoardHidden());
    EXPECT_TRUE(play->isVisible());
    EXPECT_FALSE(play->m_pResultLayer->IsReservePanelShown()) << "no pending pair: no reserve notice";
    d->seconds(1);
    EXPECT_GT(GameBoardTestView(board).PeriodFrm(), frame);

    // A pending pair shows the reserve notice when the board closes.
    CGameData* data = CGameData::sharedGameData();
    std::vector<tagPlayerInfo>& squad = board->m_GameTeam[0].m_Info.squad;
    ASSERT_TRUE(Tap("gp_change_btn"));
    data->SetChangePlayer(0, squad[9].player_seq, squad[14].player_seq);
    std::swap(squad[9], squad[14]);
    ASSERT_TRUE(Tap("gp_change_btn"));
    EXPECT_TRUE(play->m_pResultLayer->IsReservePanelShown());
    EXPECT_EQ(board->GetPlayer(0, 9)->m_nSquadIdx, 14) << "the outgoing player plays on until the restart";
}

TEST_F(MatchSceneTest, SecondHalfPutsTheUsersClubOnTheRight) {
    CGameMainLayer* hud = EnterMatch();
    ASSERT_NE(hud, nullptr);
    const std::string own = board->m_GameTeam[0].m_Info.team_name;
    const std::string other = board->m_GameTeam[1].m_Info.team_name;
    hud->ChangeEmblem(1);
    EXPECT_EQ(hud->LeftName(), other);
    EXPECT_EQ(hud->RightName(), own);
    EXPECT_GT(hud->Sprite("teamemblem_001")->positionX(), hud->Sprite("teamemblem_002")->positionX());
    hud->ChangeEmblem(2);
    EXPECT_EQ(hud->LeftName(), own);
}

TEST_F(MatchSceneTest, PeriodPanelClosesByItselfAfterTenSeconds) {
    CGameMainLayer* hud = EnterMatch();
    ASSERT_NE(hud, nullptr);
    CResultAlarmLayer* panel = hud->GetPeriodPanel();
    panel->ShowPeriodPanel(0, &board->m_GameTeam[0].m_Info, &board->m_GameTeam[1].m_Info, board->m_pRecord[0],
                           board->m_pRecord[1]);
    // The picture once the panel's entrance has run: the frame unfolds, then the lines slide in one after another
    // (the last starts 0.85 s in and takes 0.5 s); the layout check fails a picture taken while it still runs.
    d->seconds(1.5);
    EXPECT_FALSE(Screenshot("match", "half_time_panel").empty());
    d->seconds(8.4);
    EXPECT_TRUE(panel->IsPeriodPanelVisible());
    EXPECT_EQ(panel->m_nClicks, 0);
    d->seconds(0.15);
    EXPECT_EQ(panel->m_nClicks, 1);
    EXPECT_EQ(panel->m_nButtonFrame, 1);
    EXPECT_TRUE(panel->IsPeriodPanelVisible());
    d->seconds(0.2);
    EXPECT_FALSE(panel->IsPeriodPanelVisible());
}

TEST_F(MatchSceneTest, FullTimeWithoutAnIdleConnectionHandsOverOnTheSessionChecksReply) {
    ConnectAndLogin();
    CGameMainLayer* hud = EnterMatch();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(Tap("gp_skip"));
    CResultAlarmLayer* panel = hud->GetPeriodPanel();
    int shown = 0;
    for (int frames = 0; frames < 200000 && shown < 2; ++frames) {
        d->frames(1);
        if (!panel->IsPeriodPanelVisible()) continue;
        if (++shown == 2) break;
        panel->OnOkTouchEnded();
    }
    ASSERT_EQ(shown, 2);
    // Shot once the entrance has run; the title reads full time (its frame 1), not the half-time word of frame 0.
    shots::RunToRest(*d);  // the panel's lines have slid in; it stays until OK or its own close
    ASSERT_TRUE(panel->IsPeriodPanelVisible());
    ASSERT_EQ(panel->Title()->frame(), 1);
    const std::string shot = Screenshot("match", "full_time_panel");
    ASSERT_FALSE(shot.empty());
    const std::string title = stage::FileUtils::shared().resourceRoot() + "Captions/game_infopanel_title01#";
    EXPECT_TRUE(screenpaint::ShowsCaption(shot, panel->Title(), title + "1.png"));
    EXPECT_FALSE(screenpaint::ShowsCaption(shot, panel->Title(), title + "0.png"));
    // The connection is lost while the full-time panel shows.
    net->Disconnect(false);
    ASSERT_NE(net->m_nState, NET_STATE_IDLE);
    const size_t before = server->ids().size();
    server->expect(API_JQ_CS_GET_USER_UIN).reply(API_JQ_SC_GET_USER_UIN, 0);
    server->expect(API_JQ_CS_GET_USER_UIN).reply(API_JQ_SC_GET_USER_UIN, 0);
    panel->OnOkTouchEnded();
    for (int i = 0; i < 10 && panel->IsPeriodPanelVisible(); ++i) d->frames(1);
    for (int i = 0; i < 2000 && board->GetState() != GAME_STOPPED && !GameBoardTestView(board).MatchOver(); ++i)
        d->frames(1);
    EXPECT_EQ(board->GetState(), GAME_STOPPED);
    EXPECT_FALSE(GameBoardTestView(board).MatchOver()) << "the hand-over waits for the session";
    // Waiting, the board neither counts on nor shows the full-time panel again.
    const tagRecordTeam waiting = *board->m_pRecord[0];
    d->seconds(0.3);
    EXPECT_FALSE(panel->IsPeriodPanelVisible());
    EXPECT_EQ(board->m_pRecord[0]->m_nPossession, waiting.m_nPossession);
    EXPECT_EQ(CReconnectLayer::GetInstance()->m_pPrevTarget, board) << "the overlay hands its reply to the board";
    CGameData* data = CGameData::sharedGameData();
    for (int i = 0; i < 600 && !GameBoardTestView(board).MatchOver(); ++i) d->frames(1);
    ASSERT_TRUE(GameBoardTestView(board).MatchOver());
    const std::vector<uint16_t> ids = server->ids();
    ASSERT_EQ(ids.size(), before + 2);
    EXPECT_EQ(ids[before], API_JQ_CS_GET_USER_UIN) << "the session is proved";
    EXPECT_EQ(ids[before + 1], API_JQ_CS_GET_USER_UIN) << "and checked once more for the board, nothing else replayed";
    EXPECT_EQ(data->next_scene, JQSCENE_RESULT);
    EXPECT_EQ(data->team_record[0].m_nGoal, board->m_pRecord[0]->m_nGoal);
    EXPECT_EQ(net->m_nState, NET_STATE_IDLE);
    ExpectTheResultSceneNext();
}

TEST_F(MatchSceneTest, ResultOnlyModeReachesTheResultSceneWithoutSoundCutSceneOrReplay) {
    ConnectAndLogin();
    CGameMainLayer* hud = EnterMatch(MATCH_FRIEND, 11);
    ASSERT_NE(hud, nullptr);
    play->SetSimulResultMode(true);
    EXPECT_EQ(play->m_bResultOnly, 1);
    EXPECT_FALSE(board->parent()->isVisible()) << "the pitch is hidden";
    EXPECT_GT(board->m_pRecord[0]->m_nPossession + board->m_pRecord[1]->m_nPossession, 240)
        << "the simulated figures are made at once";
    ASSERT_TRUE(Tap("gp_skip"));
    // A sound reserved before the mode was set (the kick-off banner's) still plays when its delay is over: the
    // scene's delayed plays run out first, then nothing more may be heard.
    for (int frames = 0; frames < 120 && g_pJqScene->numberOfRunningActions() > 0; ++frames) d->frames(1);
    ASSERT_EQ(g_pJqScene->numberOfRunningActions(), 0u);
    ASSERT_FALSE(GameBoardTestView(board).MatchOver()) << "the rest of the match is still to come";
    soundsHeard = 0;
    heardFiles.clear();
    bool cutScene = false, replay = false;
    CGameData* data = CGameData::sharedGameData();
    for (int frames = 0; frames < 200000 && !GameBoardTestView(board).MatchOver(); ++frames) {
        d->frames(1);
        cutScene = cutScene || !play->m_pAniLayer->IsIdle();
        replay = replay || play->m_pReplayMarker->isVisible();
        if (hud->GetPeriodPanel()->IsPeriodPanelVisible()) hud->GetPeriodPanel()->OnOkTouchEnded();
    }
    ASSERT_TRUE(GameBoardTestView(board).MatchOver());
    EXPECT_EQ(soundsHeard, 0) << heardFiles;
    EXPECT_FALSE(cutScene);
    EXPECT_FALSE(replay);
    EXPECT_EQ(data->next_scene, JQSCENE_RESULT);
    ExpectTheResultSceneNext();
}

TEST_F(MatchSceneTest, HudCardsShowTheBallPlayersWithTheirStamina) {
    CGameMainLayer* hud = EnterMatch();
    ASSERT_NE(hud, nullptr);
    d->seconds(1);
    // The board stands still (its own tick would show the next ball player); the cards and gauges go on.
    board->pauseSchedulerAndActions();
    CJqPlayer* own = board->GetPlayer(0, 7);
    CJqPlayer* other = board->GetPlayer(1, 3);
    play->SetPlayerCard(0, own, true, false);
    play->SetPlayerCard(1, other, true, true);
    const int ownSlot = board->m_GameTeam[0].m_bDirection ? 0 : 1;
    CPlayerCard* ownCard = play->HudCard(ownSlot);
    CPlayerCard* otherCard = play->HudCard(1 - ownSlot);
    EXPECT_EQ(ownCard->GetLabel(CPlayerCard::TAG_NAME)->string(),
              board->m_GameTeam[0].m_Info.squad[static_cast<size_t>(own->m_nSquadIdx)].Tran_CN);
    EXPECT_EQ(otherCard->GetLabel(CPlayerCard::TAG_NAME)->string(),
              board->m_GameTeam[1].m_Info.squad[static_cast<size_t>(other->m_nSquadIdx)].Tran_CN);
    // The card slides in from its own edge.
    EXPECT_LT(ownCard->GetMainLayer()->positionX(), play->m_pCardNode[ownSlot]->positionX() + 1);
    d->seconds(0.6);
    EXPECT_TRUE(otherCard->GetLHSprite("NotiCard")->isVisible()) << "a highlighted slide ends on the mark";

    // Gauge: stamina / 32 of 10000, the low look at 30 % and below.
    struct Case {
        int stamina;
        float fill;
        int frame;
    };
    const Case cases[] = {{320000, 1.0f, 0}, {160000, 0.5f, 0}, {96000, 0.3f, 1}, {-500, 0.0f, 1}};
    stage::LevelSprite* gauge = ownCard->GetLHSprite("Gauge");
    own->m_nStamina = 320000;
    d->frames(1);
    const float full = gauge->textureRect().size.width;
    ASSERT_GT(full, 0);
    for (const Case& c : cases) {
        own->m_nStamina = c.stamina;
        d->frames(1);
        EXPECT_EQ(gauge->frame(), c.frame) << c.stamina;
        if (c.frame == 0) {
            EXPECT_NEAR(gauge->textureRect().size.width, full * c.fill, 0.5f) << c.stamina;
        } else if (c.stamina <= 0) {
            EXPECT_NEAR(gauge->textureRect().size.width, 0.0f, 0.01f);
        }
    }
    // The mark: booked frame 0, sent off frame 1, neither hidden.
    own->m_nStamina = 320000;
    own->m_bBooked = true;
    play->SetPlayerCard(0, own, true, false);
    EXPECT_TRUE(ownCard->GetLHSprite("NotiCard")->isVisible());
    EXPECT_EQ(ownCard->GetLHSprite("NotiCard")->frame(), 0);
    own->SetSentOff(true);
    play->SetPlayerCard(0, own, true, false);
    EXPECT_EQ(ownCard->GetLHSprite("NotiCard")->frame(), 1);
    own->SetSentOff(false);
    own->m_bBooked = false;
    play->SetPlayerCard(0, own, true, false);
    EXPECT_FALSE(ownCard->GetLHSprite("NotiCard")->isVisible());
    shots::RunToRest(*d);
    Screenshot("match", "hud_cards");
    board->resumeSchedulerAndActions();
}

TEST_F(MatchSceneTest, PossessionGaugeFollowsTheCountersAndTheSides) {
    CGameMainLayer* hud = EnterMatch();
    ASSERT_NE(hud, nullptr);
    CGameData* data = CGameData::sharedGameData();
    const float width = play->ShareBlue()->contentSize().width;
    struct Case {
        int32_t own[3], other[3];
        bool ownLeft;
        const char* left;
        const char* right;
        float part;  // red part, in per cent of the gauge
    };
    const Case cases[] = {
        {{40, 40, 40}, {40, 40, 40}, true, "49%", "51%", 49},  // the kick-off's counters
        {{40, 40, 40}, {40, 40, 40}, false, "51%", "49%", 49},
        {{0, 0, 0}, {0, 0, 0}, true, "00%", "100%", 0},       // nobody held the ball: no division by zero
        {{0, 0, 0}, {900, 50, 50}, false, "100%", "00%", 0},  // a club that never holds the ball
        {{300, 200, 100}, {100, 100, 0}, true, "74%", "26%", 74},
    };
    const uint8_t saved = board->m_GameTeam[0].m_bDirection;
    for (const Case& c : cases) {
        for (int i = 0; i < 3; ++i) {
            data->team_record[0].m_nThird[i] = c.own[i];
            data->team_record[1].m_nThird[i] = c.other[i];
        }
        board->m_GameTeam[0].m_bDirection = c.ownLeft ? 1 : 0;
        play->draw();
        EXPECT_EQ(play->ShareLabel(0)->string(), c.left) << c.left << c.right;
        EXPECT_EQ(play->ShareLabel(1)->string(), c.right) << c.left << c.right;
        EXPECT_EQ(play->ShareRed()->isFlipX(), !c.ownLeft);
        EXPECT_EQ(play->ShareRed()->anchorPoint(), c.ownLeft ? stage::Point(0, 0.5f) : stage::Point(1, 0.5f));
        EXPECT_NEAR(play->ShareRed()->textureRect().size.width, c.part * width / 100, 0.5f);
    }
    board->m_GameTeam[0].m_bDirection = saved;
    // Kit colours: the user's part by its kit, the opponent's bar by its own.
    EXPECT_EQ(CGamePlayLayer::KitFrameOf("game/player_red.png"), 6);
    EXPECT_EQ(CGamePlayLayer::KitFrameOf("game/player_violet.png"), 8);
    EXPECT_EQ(CGamePlayLayer::KitFrameOf("game/player_yellow.png"), -1);
    EXPECT_EQ(play->ShareRed()->frame(), CGamePlayLayer::KitFrameOf(play->m_szShirt[0]));
    EXPECT_EQ(play->ShareBlue()->frame(), CGamePlayLayer::KitFrameOf(play->m_szShirt[1]));
}

TEST_F(MatchSceneTest, RankAndVipEmblemsMoveTheNames) {
    CGameMainLayer* hud = EnterMatch();
    ASSERT_NE(hud, nullptr);
    struct Case {
        int8_t rank;
        int32_t vip;
        bool user, marker;
        bool rankShown, vipShown;
        float rankX, vipX, nameShift;  // rankX and vipX relative to R - w / 2
    };
    const Case cases[] = {
        {-1, 0, false, false, false, false, 0, 0, 0},  // an opponent without either
        {3, 0, false, false, true, false, -3, 0, 9},
        {3, 2, false, false, true, true, -11, 9, 21},
        {-1, 4, false, false, false, true, 0, -3, 9},
        {3, 0, true, true, false, false, 0, 0, 0},   // the user's new-emblem marker -1 hides the user's emblem
        {3, 0, false, true, true, false, -3, 0, 9},  // ... and only the user's
    };
    XBPushAndPurchaseManager* markers = XBPushAndPurchaseManager::getInstance();
    const float R = 100;
    stage::TextLabel* name = hud->NameLabel(0);
    for (const Case& c : cases) {
        if (c.marker) markers->AddDBAlarmSetData(XBPushAndPurchaseManager::kRankEmblem, -1);
        tagTeamInfo club = CClubInfoManager::sharedClubInfoManager()->my_team;
        club.rank_league_emblem = c.rank;
        club.vip_grade = c.vip;
        name->setPositionX(R);
        const float w = name->contentSize().width;
        hud->LayOutEmblems(0, club, c.user, R);
        EXPECT_EQ(hud->RankEmblem(0)->isVisible(), c.rankShown) << int(c.rank) << " " << c.vip;
        EXPECT_EQ(hud->VipEmblem(0)->isVisible(), c.vipShown) << int(c.rank) << " " << c.vip;
        if (c.rankShown) {
            EXPECT_FLOAT_EQ(hud->RankEmblem(0)->positionX(), R - w / 2 + c.rankX);
            EXPECT_EQ(hud->RankEmblem(0)->frame(), c.rank);
        }
        if (c.vipShown) {
            EXPECT_FLOAT_EQ(hud->VipEmblem(0)->positionX(), R - w / 2 + c.vipX);
            EXPECT_EQ(hud->VipEmblem(0)->frame(), c.vip - 1);
        }
        EXPECT_FLOAT_EQ(name->positionX(), R + c.nameShift);
        if (c.marker) markers->RemoveDBAlarmSetData(XBPushAndPurchaseManager::kRankEmblem);
    }
}

TEST_F(MatchSceneTest, NormalSpeedFromTheLoadingSceneWithCutScenesToTheResultHandOver) {
    ConnectAndLogin();
    MakeMatchClubs(MATCH_FRIEND, 5);
    CGameData* data = CGameData::sharedGameData();
    // The cut-scene files play a tenth of a second each, so the road stays short.
    stage::TimelineLibrary::shared().setDurationOverride(0.1);
    // The entrance's hand-over: the loading scene opens the match scene.
    data->prev_scene = JQSCENE_ENTERANCE;
    data->next_scene = JQSCENE_SIMUL;
    JQScene* loading = JQSceneTable::Create(JQSCENE_LOADING);
    ASSERT_NE(loading, nullptr);
    g_pJqScene = loading;
    // The loading scene seeds the match from the clock's second: this one plays a match with shots on target.
    d->setWallClock(1700000007);
    loading->runScene();
    loading->autorelease();
    CGameMainLayer* hud = nullptr;
    for (int i = 0; i < 3000 && !hud; ++i) {
        d->frames(1);
        if (g_pJqScene && g_pJqScene->GetSceneState() == JQSCENE_SIMUL && d->runningScene() == g_pJqScene)
            for (stage::Node* child : g_pJqScene->children())
                if (auto* layer = dynamic_cast<CGameMainLayer*>(child)) hud = layer;
    }
    ASSERT_NE(hud, nullptr);
    Hold(hud);
    EXPECT_EQ(play->m_nSpeed, 0);
    soundsHeard = 0;
    bool cutScene = false;
    int worstCommentary = 0;
    int frames = 0;
    for (; frames < 400000 && !GameBoardTestView(board).MatchOver(); ++frames) {
        d->frames(1);
        cutScene = cutScene || !play->m_pAniLayer->IsIdle();
        worstCommentary = std::max(worstCommentary, play->CommentaryCount());
        if (hud->GetPeriodPanel()->IsPeriodPanelVisible()) hud->GetPeriodPanel()->OnOkTouchEnded();
    }
    stage::TimelineLibrary::shared().setDurationOverride(-1);
    ASSERT_TRUE(GameBoardTestView(board).MatchOver()) << frames << " frames";
    EXPECT_TRUE(cutScene) << "shots at normal speed play their cut-scenes";
    EXPECT_GT(play->m_pAniLayer->m_nShootRequests, 0);
    EXPECT_GT(soundsHeard, 0);
    EXPECT_LE(worstCommentary, CGamePlayLayer::kCommentaryLines);
    EXPECT_EQ(data->next_scene, JQSCENE_RESULT);
    EXPECT_EQ(data->prev_scene, JQSCENE_SIMUL);
    EXPECT_EQ(data->team_record[0].m_nGoal, board->m_pRecord[0]->m_nGoal);
    EXPECT_EQ(data->team_record[1].m_nGoal, board->m_pRecord[1]->m_nGoal);
    EXPECT_STREQ(data->my_match_team.team_name, board->m_GameTeam[0].m_Info.team_name);
    ExpectTheResultSceneNext();
}

TEST_F(MatchSceneTest, BannersPlayOneAtATimeWithTheClubsEmblem) {
    CGameMainLayer* hud = EnterMatch();
    ASSERT_NE(hud, nullptr);
    board->pauseSchedulerAndActions();  // no event of the match starts a banner meanwhile
    // The kick-off's banner plays in the strip with the kicking club's emblem.
    ASSERT_TRUE(play->IsBannerPlaying());
    stage::Node* kickoff = play->BannerRoot(CGamePlayLayer::BANNER_KICKOFF);
    ASSERT_NE(kickoff, nullptr);
    EXPECT_TRUE(kickoff->isVisible());
    EXPECT_EQ(kickoff->parent(), play->BannerStrip());
    shots::RunToRest(*d);  // the banner has come in and stands in the strip
    EXPECT_TRUE(play->IsBannerPlaying());
    EXPECT_TRUE(kickoff->isVisible());
    Screenshot("match", "kickoff_banner");
    EXPECT_FALSE(play->PlayBanner(CGamePlayLayer::BANNER_GOAL, 5)) << "dropped while one plays";
    EXPECT_FALSE(play->BannerRoot(CGamePlayLayer::BANNER_GOAL)->isVisible());
    d->seconds(CGamePlayLayer::kBannerSeconds + 0.1);
    EXPECT_FALSE(play->IsBannerPlaying());
    EXPECT_FALSE(kickoff->isVisible());
    EXPECT_EQ(play->BannerStrip()->childCount(), 0u);

    struct Case {
        int kind, emblem;
    };
    const Case cases[] = {{CGamePlayLayer::BANNER_GOAL, 12},
                          {CGamePlayLayer::BANNER_YELLOW, 3},
                          {CGamePlayLayer::BANNER_RED, 300}};  // the low byte of the emblem number
    for (const Case& c : cases) {
        const int before = play->m_nBanners;
        ASSERT_TRUE(play->PlayBanner(c.kind, c.emblem)) << c.kind;
        EXPECT_EQ(play->m_nBanners, before + 1);
        EXPECT_TRUE(play->BannerRoot(c.kind)->isVisible());
        EXPECT_EQ(play->BannerEmblem(c.kind)->frame(), c.emblem & 0xFF) << c.kind;
        d->seconds(CGamePlayLayer::kBannerSeconds + 0.1);
        EXPECT_FALSE(play->IsBannerPlaying()) << c.kind;
    }
    board->resumeSchedulerAndActions();
}

// The first goal of a seeded match puts its panel over the pitch: the scoring club, the scorer's name and number
// and his "1 Goal", as the match records have them, while the streak crosses the panel.
TEST_F(MatchSceneTest, TheFirstGoalOfTheMatchShowsItsScorersPanel) {
    CGameMainLayer* hud = EnterMatch();
    ASSERT_NE(hud, nullptr);
    CResultLayer* overlay = play->m_pResultLayer;
    int frames = 0;
    while (overlay->m_nGoalPanels == 0 && !GameBoardTestView(board).MatchOver() && frames < 200000) {
        d->frames(1);
        ++frames;
        if (hud->GetPeriodPanel()->IsPeriodPanelVisible()) hud->GetPeriodPanel()->OnOkTouchEnded();
    }
    ASSERT_EQ(overlay->m_nGoalPanels, 1) << "no goal in " << frames << " frames";
    const int side = board->m_pRecord[0]->m_nGoal == 1 ? 0 : 1;
    ASSERT_EQ(board->m_pRecord[side]->m_nGoal, 1);
    ASSERT_EQ(board->m_pRecord[1 - side]->m_nGoal, 0);
    const tagTeamInfo& club = board->m_GameTeam[side].m_Info;
    int scorer = -1;
    for (int i = 0; i < static_cast<int>(club.squad.size()); ++i)
        if (CGameData::sharedGameData()->player_record[side][i].m_nGoal == 1) scorer = i;
    ASSERT_GE(scorer, 0) << "the goal is on a player's record";
    const tagPlayerInfo& card = club.squad[static_cast<std::size_t>(scorer)];

    d->seconds(0.5);  // the streak half faded in
    ASSERT_TRUE(overlay->IsGoalPanelShown());
    EXPECT_TRUE(overlay->GoalPanel()->isVisible());
    EXPECT_EQ(overlay->GoalText(CResultLayer::GOAL_COUNT)->string(), "1 Goal");
    EXPECT_EQ(overlay->GoalText(CResultLayer::GOAL_CLUB)->string(), club.team_name);
    EXPECT_EQ(overlay->GoalText(CResultLayer::GOAL_PLAYER)->string(), card.Tran_CN);
    EXPECT_EQ(overlay->GoalText(CResultLayer::GOAL_NUMBER)->string(), std::to_string(card.UniformNum));
    EXPECT_EQ(overlay->GoalEmblem()->frame(), club.team_emblem & 0xFF);
    EXPECT_TRUE(overlay->Streak()->isVisible());
    EXPECT_GT(overlay->Streak()->opacity(), 0);
    Screenshot("match", "goal_panel");
}

TEST_F(MatchSceneTest, TheFormationBoardsGaugesShowWhoIsOnThePitch) {
    CGameMainLayer* hud = EnterMatch();
    ASSERT_NE(hud, nullptr);
    CGameData* data = CGameData::sharedGameData();
    d->seconds(1);
    // A pair queued on an earlier opening (starter 9 out, bench 14 in; the cards already swapped), a player
    // already substituted out (bench 16), a tired starter.
    std::vector<tagPlayerInfo>& squad = board->m_GameTeam[0].m_Info.squad;
    data->SetChangePlayer(0, squad[9].player_seq, squad[14].player_seq);
    std::swap(squad[9], squad[14]);
    data->applied_changes[0].push_back(static_cast<int32_t>(squad[16].player_seq));
    board->GetPlayer(0, 9)->m_nStamina = 160000;
    board->GetPlayer(0, 3)->m_nStamina = 64000;
    ASSERT_TRUE(Tap("gp_change_btn"));
    CTeamManager* teamBoard = CTeamManager::GetInstance();
    const auto gauge = [&](int slot) { return teamBoard->m_pPlayerCard[slot]->GetLHSprite("Gauge"); };
    const float full = gauge(15)->textureRect().size.width;
    ASSERT_GT(full, 0);
    struct Case {
        int slot;
        bool shown;
        float fill;
        int frame;
    };
    const Case cases[] = {
        {9, true, 1.0f, 0},   // the incoming card, already in the starter's slot: full
        {14, true, 0.5f, 0},  // the outgoing player's card shows the stamina of the one still on the pitch
        {3, true, 0.2f, 1},   // a tired starter, in the low look
        {16, false, 0, 0},    // substituted out: no gauge
        {15, true, 1.0f, 0},  // an unused substitute
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gauge(c.slot)->isVisible(), c.shown) << c.slot;
        if (!c.shown) continue;
        EXPECT_EQ(gauge(c.slot)->frame(), c.frame) << c.slot;
        if (c.frame == 0) {
            EXPECT_NEAR(gauge(c.slot)->textureRect().size.width, full * c.fill, 0.5f) << c.slot;
        }
    }
    Screenshot("match", "formation_board_gauges");
    ASSERT_TRUE(Tap("gp_change_btn"));
    EXPECT_TRUE(play->m_pResultLayer->IsReservePanelShown());
    data->applied_changes[0].clear();
}

}  // namespace
