/*
 * Plays a match on the real play layer and board with nobody at the controls. SetUp must come
 * first: it prepares the clubs and enters the layer; Run then ticks until the match ends or the
 * tick cap is reached, and Snapshot gathers the figures. Sound settings, match records and the
 * timeline override live in shared objects, so the destructor restores the sound and resets the
 * override.
 */
#include "CMatchDriver.h"
#include "SampleSquad.h"

#include "CClubInfoManager.h"
#include "CGameBoard.h"
#include "GameBoardTestView.h"
#include "CGameData.h"
#include "CGamePlayLayer.h"
#include "CJqPlayer.h"
#include "CResultAlarmLayer.h"
#include "GVXLLoader.h"
#include "Rand.h"
#include "CAnimationLayer.h"
#include "stage/Object.h"
#include "stage/Scheduler.h"
#include "stage/TimelineReader.h"

namespace {

constexpr std::int64_t kTickMicros = 20000;  // the board's tick

}  // namespace

CMatchDriver::CMatchDriver(const Options& options) : m_Options(options) {}

CMatchDriver::~CMatchDriver() {
    if (m_pPlayLayer) {
        if (m_pPlayLayer->isRunning()) m_pPlayLayer->onExit();
        m_pPlayLayer->removeAllChildren(true);
        m_pPlayLayer->release();
    }
    if (m_bSoundSet) {
        CGameData* data = CGameData::sharedGameData();
        data->fx_on = m_SavedSound[0];
        data->voice_on = m_SavedSound[1];
        data->bgm_on = m_SavedSound[2];
    }
    stage::TimelineLibrary::shared().setDurationOverride(-1);
    stage::AutoreleasePool::drain();
}

bool CMatchDriver::SetUp() {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    CGameData* data = CGameData::sharedGameData();
    if (!club || !data) return false;
    if (!data->LoadXlsData() && m_Options.requireTables) return false;

    // Saved before being overwritten. The flag tells the destructor there is something to restore,
    // so the early returns above leave the settings alone.
    m_SavedSound[0] = data->fx_on;
    m_SavedSound[1] = data->voice_on;
    m_SavedSound[2] = data->bgm_on;
    m_bSoundSet = true;
    data->fx_on = data->voice_on = data->bgm_on = m_Options.soundOn ? 1 : 0;
    // Seeded before the clubs are made, so draws from that generator during their setup follow the
    // seed too.
    SeedRand(m_Options.seed);
    club->InitMyClubInfo();
    if (m_Options.ownFromCatalogue) {
        samplesquad::AddTheOwnCards(club);
    } else {
        // The own club is built in the opponent's slot and copied out, so this must precede the
        // opponent's own call, which fills that slot again.
        club->MakeOppClubInfo(m_Options.ownClub.c_str(), false);
        club->my_team = club->opp_team;
    }
    club->MakeOppClubInfo(m_Options.opponent.c_str(), false);
    club->match_mode = m_Options.mode;
    data->MatchTeamInfo();

    m_pPlayLayer = CGamePlayLayer::create();
    // Keeps the layer through the pool drain below; the destructor's release balances it.
    m_pPlayLayer->retain();
    m_pPlayLayer->m_nSpeed = m_Options.speed;
    stage::TimelineLibrary::shared().setDurationOverride(m_Options.timelineSeconds);
    m_pBoard = m_pPlayLayer->CreateBoard();
    if (m_Options.beforeEnter) m_Options.beforeEnter();
    m_pPlayLayer->onEnter();
    stage::AutoreleasePool::drain();
    return m_pBoard->GetState() == GAME_KICKOFF;
}

bool CMatchDriver::IsOver() const {
    return !m_pBoard || GameBoardTestView(m_pBoard).MatchOver() || m_pBoard->GetState() == GAME_STOPPED;
}

void CMatchDriver::Tick() {
    if (!m_pBoard) return;
    // Looked at before the step, and a tick during a replay is never counted as a cut scene as
    // well.
    if (m_pBoard->IsReplayRunning())
        ++m_nReplayTicks;
    else if (m_pPlayLayer->m_pAniLayer && !m_pPlayLayer->m_pAniLayer->IsIdle())
        ++m_nCutSceneTicks;
    if (m_Options.engineFrames)
        stage::Scheduler::shared().tick(kTickMicros);
    else
        m_pBoard->Update(static_cast<float>(kTickMicros) / 1e6f);
    ++m_nTicks;
    // Closed at once, as no player is there to dismiss it.
    if (m_pPlayLayer->m_pAlarmLayer->IsPeriodPanelVisible()) {
        m_pPlayLayer->m_pAlarmLayer->ClosePeriodPanel();
        ++m_nPanels;
    }
}

CMatchDriver::Result CMatchDriver::Snapshot() const {
    Result r;
    r.finished = m_pBoard && GameBoardTestView(m_pBoard).MatchOver();
    r.ticks = m_nTicks;
    r.steps = m_pBoard ? GameBoardTestView(m_pBoard).LogicSteps() : 0;
    r.panels = m_nPanels;
    r.replayTicks = m_nReplayTicks;
    r.cutSceneTicks = m_nCutSceneTicks;
    if (m_pPlayLayer && m_pPlayLayer->m_pAniLayer) {
        r.shotCutScenes = m_pPlayLayer->m_pAniLayer->m_nShootRequests;
        r.keeperCutScenes = m_pPlayLayer->m_pAniLayer->m_nKeeperRequests;
    }
    const CGameData* data = CGameData::sharedGameData();
    for (int t = 0; t < 2; ++t) {
        r.team[t] = data->team_record[t];
        r.goals[t] = r.team[t].m_nGoal;
        r.shots[t] = r.team[t].m_nShoot;
        r.shotsOnTarget[t] = r.team[t].m_nShootOnTarget;
        // Passes are summed over the players' records, while goals and shots come from the team's.
        for (const tagRecordPlayer& p : data->player_record[t]) {
            r.passes[t] += p.m_nPass;
            r.passesCompleted[t] += p.m_nPassSuccess;
        }
    }
    return r;
}

// Ticks made by hand before this count towards maxTicks as well. A match cut off by the cap comes
// back with finished false.
CMatchDriver::Result CMatchDriver::Run() {
    while (!IsOver() && m_nTicks < m_Options.maxTicks) Tick();
    return Snapshot();
}
