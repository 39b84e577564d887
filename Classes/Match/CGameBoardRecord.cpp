// Match statistics on the board: shots, goals, passes, fouls, cards, corners and offsides in the two team records
// and the players' records, the running score of a rank-league match, the commentary events and the weaker-side
// test of the shot code.
#include "CGameBoard.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "CClubInfoManager.h"
#include "CGamePlayLayer.h"
#include "CJqBall.h"
#include "CJqPlayer.h"
#include "GLVCrypto.h"
#include "stage/Settings.h"
#include "tagRecordPlayer.h"
#include "tagRecordTeam.h"
#include "Rand.h"

namespace {

// Indexed by the size of the power difference, so 4 gives 25 per cent; index 0 is not reached
// because a difference of 0 returns before the lookup.
constexpr int kPowerfulChance[11] = {0, 10, 15, 20, 25, 30, 35, 40, 45, 50, 100};  // per cent by min(|d|, 10)
constexpr int kPeriodGoals = 5;                                                    // entries of m_nPeriodGoal
constexpr int kGoalEntries = 32;  // goals per team with a time and a scorer

}  // namespace

void CGameBoard::RecordShoot(int team, int slot) {
    const JqP3D& g = m_Process.m_ShotGoalPos;
    // A goal position with x at 0 counts as no shot, so neither the team nor the player record
    // changes.
    if (g.x == 0 || team < 0 || team > 1) return;
    tagRecordTeam* T = m_pRecord[team];
    const CJqPlayer* p = GetPlayer(team, slot);
    tagRecordPlayer* P = p ? p->m_pRecord : nullptr;
    // Both limits are strict and in sub-units of 1/32 pitch unit: 3456 is 108 units to either side
    // of the middle, 3360 is 105 units up.
    const bool onTarget = std::abs(g.y) < 3456 && g.z < 3360;
    if (T) {
        ++T->m_nShoot;
        if (onTarget) ++T->m_nShootOnTarget;
    }
    if (P) {
        ++P->m_nShoot;
        if (onTarget) ++P->m_nShootOnTarget;
    }
}

void CGameBoard::RecordGoal(int team, int slot) {
    if (team < 0 || team > 1) return;
    if (tagRecordTeam* T = m_pRecord[team]) {
        // The old count is the index of the new goal. From the 33rd goal on, time and scorer are
        // dropped to stay inside the arrays, but the total still rises.
        const int n = T->m_nGoal;
        if (n < kGoalEntries) {
            T->m_nGoalTime[n] = static_cast<int16_t>(GetClockSeconds());
            T->m_nGoalScorer[n] = static_cast<int16_t>(slot);
        }
        T->m_nGoal = n + 1;
        if (m_nPeriod >= 0 && m_nPeriod < kPeriodGoals) ++T->m_nPeriodGoal[m_nPeriod];
    }
    if (m_pPlayLayer) {
        // Index of the team attacking +x, whose goals go first to the display. The count above
        // must already be raised, or the old score would be shown.
        const int plus = m_GameTeam[0].m_bDirection ? 0 : 1;
        m_pPlayLayer->SetScore(m_pRecord[plus] ? m_pRecord[plus]->m_nGoal : 0,
                               m_pRecord[plus ^ 1] ? m_pRecord[plus ^ 1]->m_nGoal : 0);
    }
    const CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    if (club && club->match_mode == MATCH_RANK_LEAGUE) SaveRunningScore();
    if (const CJqPlayer* p = GetPlayer(team, slot))
        if (p->m_pRecord) ++p->m_pRecord->m_nGoal;
}

void CGameBoard::SaveRunningScore() {
    char text[64];
    // Team 0 always comes first here, whatever side it attacks, unlike the order given to
    // SetScore.
    std::snprintf(text, sizeof(text), kRunningScoreFormat, m_pRecord[0] ? m_pRecord[0]->m_nGoal : 0,
                  m_pRecord[1] ? m_pRecord[1]->m_nGoal : 0);
    stage::Settings& settings = stage::Settings::shared();
    settings.setString(kRunningScoreKey, GLVCrypto::encrypt(text));
    settings.flush();
}

void CGameBoard::RecordPass(int team, int slot) {
    if (const CJqPlayer* p = GetPlayer(team, slot))
        if (p->m_pRecord) ++p->m_pRecord->m_nPass;
    // The first passer is kept: while m_nPassIdx holds a slot, later passes raise only the
    // player's own count. Slot 7 is stored as code 207, and SetEventMsg gets the 7 back with %
    // 100.
    if (m_Process.m_nPassTeam != team && m_Process.m_nPassIdx == -1) {
        m_Process.m_nPassTeam = team;
        m_Process.m_nPassIdx = slot;
        m_Process.m_nAssistCode = slot + 200;
    }
}

void CGameBoard::RecordFoul(int team, int slot) {
    if (team >= 0 && team <= 1 && m_pRecord[team]) ++m_pRecord[team]->m_nFoul;
    if (const CJqPlayer* p = GetPlayer(team, slot))
        if (p->m_pRecord) ++p->m_pRecord->m_nFoul;
}

void CGameBoard::RecordYellow(int team, int slot) {
    // Bit 1 marks a yellow and bit 2 a red, so a second yellow leaves both set, value 3.
    m_nFoulCard |= 1;
    if (team >= 0 && team <= 1 && m_pRecord[team]) ++m_pRecord[team]->m_nYellow;
    CJqPlayer* p = GetPlayer(team, slot);
    if (p && p->m_pRecord) ++p->m_pRecord->m_nYellow;
    if (!p) return;
    // A second yellow is counted as a yellow above and then also as a red by RecordRed.
    if (p->m_bBooked)
        RecordRed(team, slot);
    else
        p->m_bBooked = true;
}

void CGameBoard::RecordRed(int team, int slot) {
    m_nFoulCard |= 2;
    if (team >= 0 && team <= 1 && m_pRecord[team]) ++m_pRecord[team]->m_nRed;
    CJqPlayer* p = GetPlayer(team, slot);
    // The team's red stays counted even if the slot has no player to send off.
    if (!p) return;
    if (p->m_pRecord) ++p->m_pRecord->m_nRed;
    p->SetSentOff(true);
    p->SetVisible(false);
}

void CGameBoard::RecordCorner(int team, int slot) {
    (void)slot;
    if (team >= 0 && team <= 1 && m_pRecord[team]) ++m_pRecord[team]->m_nCorner;
}

void CGameBoard::RecordOffside(int team, int slot) {
    (void)slot;
    if (team >= 0 && team <= 1 && m_pRecord[team]) ++m_pRecord[team]->m_nOffside;
}

void CGameBoard::SetEventMsg(int team, int slot, int code) {
    if (team < 0 || team > 1 || !m_pPlayLayer) return;
    const int seconds = GetClockSeconds();
    const tagGameTeamInfo& side = m_GameTeam[team];
    const char* club = side.m_Info.team_name;
    m_pPlayLayer->SetCommentaryName(NAME_CLUB, club);
    m_pPlayLayer->SetCommentaryName(NAME_CLUB_C, club);
    m_pPlayLayer->SetCommentaryName(NAME_CLUB_B, club);
    // A negative slot is an event without a player: the player and assist names set earlier stay
    // as they are. Names are set before SetCommentary is called.
    if (slot >= 0) {
        const char* name = GetPlayerName(team, slot);
        m_pPlayLayer->SetCommentaryName(NAME_PLAYER, name);
        if (m_Process.m_nAssistCode != -1)
            m_pPlayLayer->SetCommentaryName(NAME_ASSIST, GetPlayerName(team, m_Process.m_nAssistCode % 100));
        m_pPlayLayer->SetCommentaryName(NAME_PLAYER_B, name);
        m_pPlayLayer->SetCommentaryName(NAME_PLAYER_E, name);
        m_pPlayLayer->SetCommentaryName(NAME_PLAYER_C, name);
        m_pPlayLayer->SetCommentaryName(NAME_PLAYER_D, name);
    }
    if (side.m_nReceiverIdx != -1)
        m_pPlayLayer->SetCommentaryName(NAME_RECEIVER, GetPlayerName(team, side.m_nReceiverIdx));
    // The clock is split into minutes and seconds: 125 becomes 2 and 5.
    m_pPlayLayer->SetCommentary(side.m_bDirection ? 0 : 1, seconds / 60, seconds % 60, code, side.m_Info.team_emblem);
}

// A negative difference can only give true for team 0, a positive one only for team 1. With -4,
// team 0 gets true on a roll below 25 and team 1 gets false on any roll; from -10 down team 0 gets
// true without a roll.
bool CGameBoard::IsMatchPowerfulTeam(int team) {
    const int d = m_nPowerDiff;
    if (d == 0) return false;
    if ((team == 0 && d <= -10) || (team == 1 && d >= 10)) return true;
    const int r = Rand(100);
    if (r >= kPowerfulChance[std::min(std::abs(d), 10)]) return false;
    if (team == 0) return d < 0;
    if (team == 1) return d > 0;
    return false;
}
