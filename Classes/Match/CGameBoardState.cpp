// Game states of the board: entering each state, the step each one runs, the in-play step that finds goals and
// balls out of play, the kick-off, the clock with its added time, half time and the hand-over at full time.
#include "CGameBoard.h"

#include <cstdlib>

#include "CAnimationLayer.h"
#include "CGameData.h"
#include "CGamePlayLayer.h"
#include "CJqBall.h"
#include "CJqPlayer.h"
#include "CReconnectLayer.h"
#include "CYvNet.h"
#include "JQScene.h"
#include "MatchSounds.h"
#include "CResultAlarmLayer.h"
#include "CResultLayer.h"
#include "CStrategyLayer.h"
#include "JqPitch.h"
#include "Rand.h"
#include "tagRecordTeam.h"

namespace {

constexpr int kSceneLoading = 5;  // JQSCENE_LOADING
constexpr int kSceneResult = 12;  // JQSCENE_RESULT
// Match seconds at which each period starts, so period 1 begins at 2700, minute 45. The last entry
// also serves any period outside 0 to 4.
constexpr int kPeriodBase[5] = {0, 2700, 5400, 6300, 7200};

// Gives 0 for 0, so a spot built from it falls on the middle line when the ball lies exactly
// there.
int SignOf(int v) {
    return (v > 0) - (v < 0);
}

// A side without a record counts as goalless, so callers need no null check.
int Goals(tagRecordTeam* r) {
    return r ? r->m_nGoal : 0;
}

// A ball past a goal line between the posts and under the bar is in the goal.
bool InGoalMouth(const JqP3D& p) {
    // All comparisons are strict: a ball exactly on the goal line, level with a post or at bar
    // height is not in.
    return std::abs(p.x) > kJqGoalLineX && p.y > -kJqPostY && p.y < kJqPostY && p.z < kJqBarZ;
}

}  // namespace

// ---- clock -----------------------------------------------------------------------------------------------

float CGameBoard::GetPeriodSeconds() const {
    // The factor 25 cancels out, leaving frames divided by m_fClockRate: at a rate of 2, 5400
    // frames are 2700 seconds. The count starts again with each half.
    return static_cast<float>(static_cast<float>(m_nPeriodFrm * 25) / m_fClockRate / 25.0);
}

// The clock of the whole match, cut to full seconds: 600 seconds into period 1 give 2700 + 600 =
// 3300.
int CGameBoard::GetClockSeconds() const {
    const int base = kPeriodBase[m_nPeriod >= 0 && m_nPeriod < 5 ? m_nPeriod : 4];
    return static_cast<int>(base + static_cast<float>(m_nPeriodFrm * 25) / m_fClockRate / 25.0);
}

// ---- entering a state ------------------------------------------------------------------------------------

// The player card of a player on the pitch, when the play layer shows cards.
void CGameBoard::ShowPlayerCard(int side, int slot, bool force, bool animate) {
    if (m_pPlayLayer && GetPlayer(side, slot)) m_pPlayLayer->SetPlayerCard(side, GetPlayer(side, slot), force, animate);
}

// A kick-off: the side that conceded last (the away side at the start) kicks off; the period's players are set,
// the cards of the kicker and the other side's nearest player come up, and the replay starts afresh.
void CGameBoard::EnterKickOff() {
    const CJqBall& ball = *m_pBall;
    // StepPeriodEnd sets m_nGoalTeam to 0 before the second half, so side 1 takes that kick-off
    // whoever scored last.
    const int kicker = 1 - m_nGoalTeam;
    if (m_pPlayLayer) m_pPlayLayer->SetPPLKickOffAni(kicker);
    // SetState stores the new state at its very end; it is set early here because CheckTeamInfo
    // below reaches AimThrowIn, which reads m_eState.
    m_eState = GAME_KICKOFF;
    InitPeriod(kicker);
    // Must follow InitPeriod, which moves the players: the nearest player found here decides the
    // other side's card below.
    CheckTeamInfo();
    ShowPlayerCard(ball.m_nTouchTeam, ball.m_nTouchIdx, false, false);
    const int other = (ball.m_nTouchTeam & 1) ^ 1;
    ShowPlayerCard(other, m_GameTeam[other].m_nNearIdx, false, false);
    InitReplayFrms();
}

// A goal kick: the keeper of the side that did not touch the ball last takes it from the corner of the goal area
// on the ball's side; a shot that went wide gets its comment, the cut-scene follow ends.
void CGameBoard::AwardGoalKick() {
    CJqBall& ball = *m_pBall;
    // Read the last toucher before the next line overwrites him; with the two lines swapped the
    // wrong side would get the kick.
    m_SetPiece.m_nTeam = 1 - ball.m_nTouchTeam;
    ball.m_nTouchTeam = m_SetPiece.m_nTeam;
    m_SetPiece.m_nTaker = 0;
    // Spots are in thousandths of the half pitch from the centre: a ball out at negative x and
    // positive y gives (-895, 272).
    m_SetPiece.m_Spot = Jq3DPermil(SignOf(ball.m_pPos->x) * 895, SignOf(ball.m_pPos->y) * 272);
    // A non-zero x marks a shot being followed. It can still be read here because SetState clears
    // it after the entry work. Without a shot, two goal kicks in three ask for a comment.
    if (m_Process.m_ShotNearPos.x != 0)
        NowPlaySound(MATCH_CLIP_GOAL_KICK_AFTER_SHOT + Rand(2), false, SOUND_TYPE_VOICE);
    else if (Rand(3) != 0)
        NowPlaySound(MATCH_CLIP_GOAL_KICK + Rand(2), false, SOUND_TYPE_VOICE);
    NowPlaySound(MATCH_SOUND_WHISTLE, false, SOUND_TYPE_EFFECT);
    SetEventMsg(ball.m_nTouchTeam, ball.m_nTouchIdx, MSG_GOALKICK_OUT);
    m_Process.m_nKeeperAniTeam = m_Process.m_nKeeperAniIdx = -1;
    m_Process.m_bKeeperAni = 0;
}

// A throw-in: to the side that did not touch the ball last, taken where it left the pitch by the nearest player
// of that side short of the forwards.
void CGameBoard::AwardThrowIn() {
    CJqBall& ball = *m_pBall;
    m_SetPiece.m_nTeam = 1 - ball.m_nTouchTeam;
    ball.m_nTouchTeam = m_SetPiece.m_nTeam;
    // Stays -1 when the search finds no active player who fits, since the slot is written on a hit
    // alone; AimThrowIn then names no receiver.
    int taker = -1;
    GetPosNearRangePow(m_SetPiece.m_nTeam, *ball.m_pPos,
                       tagNearSearch().SlotInto(&taker).SkipKeeper().NotOnLine(LINE_FORWARD));
    m_SetPiece.m_nTaker = taker;
    m_SetPiece.m_Spot = JqP3D(ball.m_pPos->x, ball.m_pPos->y, 0);
}

// A foul: every player's AI wait ends, the foul notice names the fouling player and the whistle blows.
void CGameBoard::EnterFoul() {
    for (auto& side : m_pPlayer)
        for (int s = 0; s < SQUAD_STARTERS; ++s)
            if (side[s] && side[s]->IsActive()) side[s]->m_nAIWait = 0;
    // m_nTeam holds the side that gets the restart, so the offender is on the other one. The mask
    // below keeps the team index within 0 and 1 even for an unset side.
    const int fouling = 1 - m_SetPiece.m_nTeam;
    if (m_pResultLayer)
        m_pResultLayer->ShowNoticePanel(m_GameTeam[fouling & 1].m_bDirection, NOTICE_FOUL,
                                        GetPlayerName(fouling, m_SetPiece.m_nPlayerA));
    SetEventMsg(fouling, m_SetPiece.m_nPlayerA, MSG_FOUL);
    NowPlaySound(MATCH_CLIP_FOUL + Rand(3), false, SOUND_TYPE_VOICE);
    NowPlaySound(MATCH_SOUND_WHISTLE, false, SOUND_TYPE_VOICE);
}

// An offside: the offside notice names the player who stood offside and his card comes up; no card for a foul.
void CGameBoard::EnterOffside() {
    m_nFoulCard = 0;
    NowPlaySound(MATCH_CLIP_OFFSIDE + Rand(2), false, SOUND_TYPE_VOICE);
    const int offside = 1 - m_SetPiece.m_nTeam;
    if (m_pResultLayer)
        m_pResultLayer->ShowNoticePanel(m_GameTeam[offside & 1].m_bDirection, NOTICE_OFFSIDE,
                                        GetPlayerName(offside, m_SetPiece.m_nPlayerA));
    ShowPlayerCard(offside, m_SetPiece.m_nPlayerA, true, false);
    NowPlaySound(MATCH_SOUND_WHISTLE, false, SOUND_TYPE_VOICE);
}

// Enters a state in a fixed order: frame counter to 0, entry work, shot data cleared,
// substitutions, and last the new m_eState. Entry code therefore still sees the old state, except
// in a kick-off, which sets it itself.
void CGameBoard::SetState(int state) {
    const int previous = m_eState;
    // The step methods time their events by this counter, so entering the same state again also
    // restarts its timeline.
    m_nStateFrm = 0;
    CJqBall& ball = *m_pBall;
    switch (state) {
        case GAME_KICKOFF:
            EnterKickOff();
            break;
        case GAME_GOAL:
            EnterGoal();
            break;
        case GAME_GOALKICK:
            AwardGoalKick();
            break;
        case GAME_CORNERKICK:
            // As for the goal kick, the side is taken from the last toucher before the ball is
            // handed over, and the taker is then chosen from the new side.
            m_SetPiece.m_nTeam = 1 - ball.m_nTouchTeam;
            ball.m_nTouchTeam = m_SetPiece.m_nTeam;
            m_SetPiece.m_nTaker = GetconnerKicker(m_SetPiece.m_nTeam);
            m_SetPiece.m_Spot = Jq3DPermil(SignOf(ball.m_pPos->x) * 995, SignOf(ball.m_pPos->y) * 995);
            ShowPlayerCard(ball.m_nTouchTeam, ball.m_nTouchIdx, true, false);
            break;
        case GAME_THROWIN:
            AwardThrowIn();
            break;
        case GAME_FREEKICK:
            SetEventMsg(ball.m_nTouchTeam, ball.m_nTouchIdx, MSG_FREEKICK);
            ShowPlayerCard(ball.m_nTouchTeam, ball.m_nTouchIdx, true, false);
            NowPlaySound(MATCH_CLIP_FREE_KICK, false, SOUND_TYPE_VOICE);
            break;
        case GAME_FOUL:
            EnterFoul();
            break;
        case GAME_OFFSIDE:
            EnterOffside();
            break;
        case GAME_PENALTYKICK:
            NowPlaySound(MATCH_CLIP_PENALTY + Rand(2), false, SOUND_TYPE_VOICE);
            SetEventMsg(ball.m_nTouchTeam, ball.m_nTouchIdx, MSG_PENALTY);
            break;
        case GAME_PERIODEND:
            EnterPeriodEnd();
            break;
        default:
            break;
    }
    // Open play resuming after a restart brings on the substitutions made while the ball was dead.
    InitShootingPosInfo();
    // Foul and goal are not listed because they do not lead straight to open play: StepFoul goes
    // on to a free kick or penalty, StepGoal to a kick-off.
    if (state == GAME_INPLAY &&
        (previous == GAME_KICKOFF || previous == GAME_GOALKICK || previous == GAME_CORNERKICK ||
         previous == GAME_THROWIN || previous == GAME_FREEKICK || previous == GAME_PENALTYKICK)) {
        CGameData* data = CGameData::sharedGameData();
        if (data && m_pPlayLayer && (!data->pending_changes[0].empty() || !data->pending_changes[1].empty()))
            m_pPlayLayer->ApplyChangePlayer();
    }
    // Stored last, so ApplyChangePlayer above still runs under the restart's state.
    m_eState = state;
}

// Decides who scored, records the goal, sets up the celebration and shows the panels. The follow
// of the shooter is read for the panels and must be cleared after them.
void CGameBoard::EnterGoal() {
    CJqBall& ball = *m_pBall;
    tagProcessValue& pv = m_Process;
    const int parity = m_nPeriod & 1;
    // Side 0 attacks +x in even periods and side 1 in odd ones. A ball in the +x goal thus counts
    // for side 0 in period 0 and for side 1 in period 1.
    m_nGoalTeam = ball.m_pPos->x >= kJqGoalLineX ? parity : 1 - parity;
    const int scoring = m_nGoalTeam;
    const int conceding = scoring ^ 1;
    // When the conceding side touched the ball last, the goal goes to the scoring side's player
    // nearest the ball at the last team analysis.
    m_nGoalScorer = ball.m_nTouchTeam == scoring ? ball.m_nTouchIdx : m_GameTeam[scoring].m_nNearIdx;
    RecordGoal(scoring, m_nGoalScorer);
    NowPlaySound(MATCH_SOUND_GOAL_CHEER, false, SOUND_TYPE_EFFECT);
    NowPlaySound(MATCH_SOUND_WHISTLE, false, SOUND_TYPE_EFFECT);

    const CJqPlayer* scorer = GetPlayer(scoring, m_nGoalScorer);
    const JqP3D from = scorer ? *scorer->m_pPos : *ball.m_pPos;
    // Both offsets run from -700 to 700 thousandths of the half pitch, so the spot lies anywhere
    // in a wide square around the scorer, or around the ball if he is not found.
    const int dx = Rand(1401) - 700;
    const int dy = Rand(1401) - 700;
    m_SetPiece.m_Spot = from + Jq3DPermil(dx, dy);

    // The scorers celebrate, the other side stands or hangs its heads.
    const int d = Rand(5);
    // d was drawn once before the loop, so all who celebrate get the same value.
    for (int i = 0; i < SQUAD_STARTERS; ++i) {
        if (CJqPlayer* p = m_pPlayer[scoring][i]; p && p->IsActive()) {
            // The scorer is sure to celebrate; each team-mate does so with an even chance.
            if (i == m_nGoalScorer || Rand(2) == 1)
                p->PushFSM(PLAYER_CELEBRATE, nullptr, d, 0, 0, 0, 0);
            else
                p->PushFSM(PLAYER_BOARD_MOTION, nullptr, MOTION_BOARD_FIRST + Rand(2), 0, 0, 0, 0);
            p->NextSpotFSM();
        }
        if (CJqPlayer* p = m_pPlayer[conceding][i]; p && p->IsActive()) {
            // Three in ten get a board motion, numbered 44, 46 or 48; the rest just stand.
            if (Rand(1000) < 300)
                p->PushFSM(PLAYER_BOARD_MOTION, nullptr, (22 + Rand(3)) * 2, 0, 0, 0, 0);
            else
                p->PushFSM(PLAYER_STAND, nullptr, 0, 0, 0, 0, 0);
            p->NextSpotFSM();
        }
    }

    // The goal as the panels show it: the followed shooter, else the last toucher.
    int side = ball.m_nTouchTeam;
    int slot = ball.m_nTouchIdx;
    // The player shown can differ from m_nGoalScorer, who went into the record above.
    if (pv.m_nKeeperAniTeam >= 0 && pv.m_nKeeperAniIdx >= 0) {
        side = pv.m_nKeeperAniTeam;
        slot = pv.m_nKeeperAniIdx;
    }
    // The last two digits of the code are the passer's slot and the hundreds are its remaining
    // life, which PassCompletion lowers by 100: 107 names slot 7. -1 means no assist.
    if (pv.m_nAssistCode != -1) SetEventMsg(side, pv.m_nAssistCode % 100, MSG_ASSIST);
    SetEventMsg(side, slot, MSG_GOAL);
    CJqPlayer* shown = GetPlayer(side, slot);
    if (m_pPlayLayer && shown) m_pPlayLayer->SetPlayerCard(side, shown, true, false);
    if (m_pResultLayer && shown) {
        tagPlayerInfo* info = const_cast<tagPlayerInfo*>(shown->GetCard());
        m_pResultLayer->ShowGoalPanel(&m_GameTeam[side & 1].m_Info, info, shown->m_nLine, shown->m_pRecord);
    }
    pv.m_nKeeperAniTeam = pv.m_nKeeperAniIdx = -1;
    pv.m_bKeeperAni = 0;
}

// Sends both sides off the pitch and picks the closing whistle and comment from the score.
// StepPeriodEnd does the rest once the players have had time to walk.
void CGameBoard::EnterPeriodEnd() {
    const int pace = GetMatchSpeed() == 0 ? 200 : 1200;
    // One and a half half-widths from the centre, so beyond the touch line. Players can get there
    // because UpdatePlayer does not clamp them to the pitch in this state.
    const JqP3D off = Jq3DPermil(0, 1500);
    for (int i = 0; i < SQUAD_STARTERS; ++i) {
        for (int t = 0; t < 2; ++t) {
            CJqPlayer* p = m_pPlayer[t][i];
            if (!p) continue;
            // Drops whatever the player was doing before he is given the walk off.
            p->InitFSM();
            p->TraceTarget(off, tagTrace().Wait(pace).Snap());
            p->SetSpeedSlow();
        }
    }
    const int s0 = Goals(m_pRecord[0]);
    const int s1 = Goals(m_pRecord[1]);
    const int d = std::abs(s0 - s1);
    if (m_nPeriod >= 1) {
        NowPlaySound(MATCH_SOUND_WHISTLE_FULL_TIME, false, SOUND_TYPE_EFFECT);
        // Three goals or more between the sides are a wide result: 3-0 is wide, 2-0 and 2-1 are
        // close.
        NowPlaySound(
            d > 2 ? MATCH_CLIP_FULL_TIME_WIDE : (d == 0 ? MATCH_CLIP_FULL_TIME_DRAW : MATCH_CLIP_FULL_TIME_CLOSE),
            false, SOUND_TYPE_VOICE);
    } else {
        NowPlaySound(MATCH_SOUND_WHISTLE_HALF_TIME, false, SOUND_TYPE_EFFECT);
        int clip;
        // The order of the tests matters, as a goalless score is also a level one. 0-0 and 2-1
        // share the close clip, 2-2 is level and 3-1 a clear lead.
        if ((s0 == 1 && s1 == 0) || (s0 == 0 && s1 == 1))
            clip = MATCH_CLIP_HALF_TIME_ONE_NIL;
        else if (s0 == 0 && s1 == 0)
            clip = MATCH_CLIP_HALF_TIME_CLOSE;
        else if (s0 == s1)
            clip = MATCH_CLIP_HALF_TIME_LEVEL;
        else if (d >= 2)
            clip = MATCH_CLIP_HALF_TIME_CLEAR_LEAD;
        else
            clip = MATCH_CLIP_HALF_TIME_CLOSE;
        NowPlaySound(clip, false, SOUND_TYPE_VOICE);
    }
}

// ---- the step of each state ------------------------------------------------------------------------------

void CGameBoard::StepKickOff() {
    m_pBall->Update(false, m_bFirstStep);
    // Marks the opening of the match alone: after a goal the period frames are past 0, and in the
    // second half the period is 1.
    if (m_nPeriod == 0 && m_nPeriodFrm == 0 && m_nStateFrm == 10)
        NowPlaySound(MATCH_SOUND_WHISTLE_KICKOFF, false, SOUND_TYPE_EFFECT);
    if (m_nStateFrm >= 41) {
        const int side = m_pBall->m_nTouchTeam & 1;
        CJqPlayer* kicker = GetPlayer(side, m_GameTeam[side].m_nNearIdx);
        // This runs in each step from frame 41 on, so the motion check keeps the pass from being
        // pushed again while the kicker is already playing it.
        if (kicker && kicker->m_nMotion != MOTION_PASS) {
            kicker->PushFSM(PLAYER_PASS, nullptr, 0, 0, 0, 0, 0);
            kicker->NextSpotFSM();
        }
    }
}

// The ball keeps moving in the net, and the target follows the scorer step by step, while StepGoal
// moves the spot once every 60 frames.
void CGameBoard::DoLogicGoal() {
    m_pBall->Update(false, m_bFirstStep);
    m_pBall->CheckGoalArea();
    if (const CJqPlayer* scorer = GetPlayer(m_nGoalTeam, m_nGoalScorer)) m_SetPiece.m_Target = *scorer->m_pPos;
}

void CGameBoard::StepGoal() {
    DoLogicGoal();
    const CJqPlayer* scorer = GetPlayer(m_nGoalTeam, m_nGoalScorer);
    // Falls on frames 59 and 119 before the state ends, each giving a new random spot around where
    // the scorer stands by then.
    if (m_nStateFrm % 60 == 59 && scorer) {
        const int dx = Rand(1401) - 700;
        const int dy = Rand(1401) - 700;
        m_SetPiece.m_Spot = *scorer->m_pPos + Jq3DPermil(dx, dy);
    }
    const CJqBall& ball = *m_pBall;
    // After an own goal the last touch belongs to the other side, so neither a message nor a clip
    // comes.
    if (m_nStateFrm == 20 && ball.m_nTouchTeam == m_nGoalTeam) {
        const int team = ball.m_nTouchTeam;
        const int slot = ball.m_nTouchIdx;
        // Goals of side 1 get a message but no clip; the comments below speak from side 0's view.
        if (m_nGoalTeam == 1) {
            SetEventMsg(team, slot, MSG_SCORE_OTHER);
        } else {
            const int s0 = Goals(m_pRecord[0]);
            const int s1 = Goals(m_pRecord[1]);
            // 1-0 is tested first because it would also match the one-goal lead below. After that
            // 3-1 is a clear lead, 2-2 an equaliser, 2-1 going ahead, and 1-2 still behind.
            if (s0 == 1 && s1 == 0) {
                NowPlaySound(MATCH_CLIP_GOAL_OPENER + Rand(3), false, SOUND_TYPE_VOICE);
                SetEventMsg(team, slot, MSG_SCORE_FIRST);
            } else if (s0 >= s1 + 2) {
                NowPlaySound(MATCH_CLIP_GOAL_CLEAR_LEAD + Rand(2), false, SOUND_TYPE_VOICE);
                SetEventMsg(team, slot, MSG_SCORE_OTHER);
            } else if (s0 == s1) {
                NowPlaySound(MATCH_CLIP_GOAL_EQUALISER, false, SOUND_TYPE_VOICE);
                SetEventMsg(team, slot, MSG_SCORE_EQUAL);
            } else if (s0 == s1 + 1) {
                NowPlaySound(MATCH_CLIP_GOAL_AHEAD, false, SOUND_TYPE_VOICE);
                SetEventMsg(team, slot, MSG_SCORE_OTHER);
            } else {
                NowPlaySound(MATCH_CLIP_GOAL_STILL_BEHIND + Rand(2), false, SOUND_TYPE_VOICE);
                SetEventMsg(team, slot, MSG_SCORE_OTHER);
            }
        }
    }
    if (m_nStateFrm > 120) SetState(GAME_KICKOFF);
}

// Runs a foul on a timeline of the frame counter: a remark from frame 13, the card decision from
// 23, and the restart after 60.
void CGameBoard::StepFoul() {
    DoLogicSetPieceEtc();
    const int fouling = 1 - m_SetPiece.m_nTeam;
    const int fouler = m_SetPiece.m_nPlayerA;
    const bool dir = m_GameTeam[fouling & 1].m_bDirection;
    // Jumping the counter to 20 at the end makes this branch run once. The range, unlike a single
    // frame number, is still met if the counter moves by more than one.
    if (m_nStateFrm >= 13 && m_nStateFrm <= 19) {
        // A foul that brings a card gets the serious remark for certain, one without a card three
        // times in ten.
        if (m_nFoulCard != 0 || Rand(100) < 30) {
            SetEventMsg(fouling, fouler, MSG_FOUL_NOCARD_B);
            NowPlaySound(MATCH_CLIP_FOUL_SERIOUS + Rand(2), false, SOUND_TYPE_VOICE);
        } else {
            SetEventMsg(fouling, fouler, MSG_FOUL_NOCARD_A);
        }
        m_nStateFrm = 20;
    } else if (m_nStateFrm >= 23 && m_nStateFrm <= 29) {
        const auto notice = [&](int kind) {
            if (m_pResultLayer) m_pResultLayer->ShowNoticePanel(dir, kind, GetPlayerName(fouling, fouler));
        };
        const auto card = [&](bool animate) {
            if (m_pPlayLayer && GetPlayer(fouling, fouler))
                m_pPlayLayer->SetPlayerCard(fouling, GetPlayer(fouling, fouler), true, animate);
        };
        // 0 is no card, 1 a yellow and 3 a second yellow, which shows the red notice and message
        // but has its own clip. Any other value is a straight red.
        if (m_nFoulCard == 0) {
            SetEventMsg(fouling, fouler, MSG_FOUL_NOCARD_C);
            card(false);
            NowPlaySound(MATCH_CLIP_NO_CARD, false, SOUND_TYPE_VOICE);
        } else {
            if (m_nFoulCard == 1) {
                notice(NOTICE_YELLOW);
                SetEventMsg(fouling, fouler, MSG_YELLOW);
                NowPlaySound(MATCH_CLIP_YELLOW_CARD + Rand(2), false, SOUND_TYPE_VOICE);
            } else if (m_nFoulCard == 3) {
                notice(NOTICE_RED);
                SetEventMsg(fouling, fouler, MSG_RED);
                NowPlaySound(MATCH_CLIP_SECOND_YELLOW, false, SOUND_TYPE_VOICE);
            } else {
                notice(NOTICE_RED);
                SetEventMsg(fouling, fouler, MSG_RED);
                NowPlaySound(MATCH_CLIP_RED_CARD + Rand(2), false, SOUND_TYPE_VOICE);
            }
            card(true);
        }
        // Leaves the range just handled, so the card is not shown again in the next step.
        m_nStateFrm = 30;
    } else if (m_nStateFrm > 60) {
        // The spot is judged from the side that was fouled: in the box it attacks, the restart is
        // a penalty.
        const bool penalty =
            GetPosArea(m_SetPiece.m_Spot, m_GameTeam[m_SetPiece.m_nTeam & 1].m_bDirection) == ZONE_ATTACK_BOX;
        SetState(penalty ? GAME_PENALTYKICK : GAME_FREEKICK);
    }
}

void CGameBoard::StepSetPiece() {
    DoLogicSetPieceEtc();
    // The starters fade out ahead of the regrouping from frame 41. UpdatePlayer fades them in
    // again during open play, and InitPeriod does so at a kick-off.
    if (m_nStateFrm == 31 && m_eState != GAME_OFFSIDE) {
        for (auto& side : m_pPlayer)
            for (int s = 0; s < SQUAD_STARTERS; ++s)
                if (side[s]) side[s]->setFadeOut();
    }
    // Called in each step from here on until the state changes.
    if (m_nStateFrm >= 41) OrganizeSetPiece();
}

// Opens the period panel at frame 62, then waits for it to close before starting the second half
// or finishing the match. The strategy controls are usable just for that wait.
void CGameBoard::StepPeriodEnd() {
    m_pBall->Update(false, m_bFirstStep);
    if (m_nStateFrm == 62) {
        if (m_pAlarmLayer)
            m_pAlarmLayer->ShowPeriodPanel(m_nPeriod, &m_GameTeam[0].m_Info, &m_GameTeam[1].m_Info, m_pRecord[0],
                                           m_pRecord[1]);
        if (m_pPlayLayer && m_pPlayLayer->m_pStrategyLayer) {
            m_pPlayLayer->m_pStrategyLayer->SetDisable(false);
            m_pPlayLayer->m_pStrategyLayer->SetDisableHideBtn(false);
        }
        return;
    }
    // Once the match is over, nothing below may run again.
    if (m_nStateFrm < 63 || m_bMatchOver) return;
    // Without an alarm layer there is no panel to wait for, and play goes on at frame 63.
    if (m_pAlarmLayer && m_pAlarmLayer->IsPeriodPanelVisible()) return;
    if (m_pPlayLayer && m_pPlayLayer->m_pStrategyLayer) {
        m_pPlayLayer->m_pStrategyLayer->SetDisable(true);
        m_pPlayLayer->m_pStrategyLayer->SetDisableHideBtn(true);
    }
    if (m_nPeriod == 0) {
        // Period, clock and goal side must be set before SetState: InitPeriod takes the directions
        // from the period, and EnterKickOff the kicking side from m_nGoalTeam.
        m_nPeriod = 1;
        m_nPeriodFrm = 0;
        m_nAddedMin = 1;
        m_nEndGrace = 0;
        m_bAddedSound = false;
        m_nGoalTeam = 0;
        SetState(GAME_KICKOFF);
    } else {
        FinishMatch();
    }
}

// ---- open play -------------------------------------------------------------------------------------------

void CGameBoard::DoLogicInGame() {
    CJqBall& ball = *m_pBall;
    // While a cut-scene runs, the ball stands still and quiet-moment comments and the team
    // analysis pause.
    const auto idle = [this]() { return !m_pAniLayer || m_pAniLayer->IsIdle(); };
    if (idle()) {
        ProcessCommonMentSound();
        CheckTeamInfo();
    }
    // The ball moves twice per logic step and the lines are checked after each move, so a fast
    // ball is caught nearer to where it crossed.
    for (int sub = 0; sub < 2; ++sub) {
        if (idle()) {
            // The one-step forecast is where the ball stands (no step is run for it), so it is read as it is;
            // the copy the forecast would leave in the scratch ball is never read, as every use of the scratch ball
            // assigns it first.
            const JqP3D next = *ball.m_pPos;
            if (std::abs(next.x) > kJqGoalLineX) {
                // A ball past a goal line is put one unit beyond it on the side it crossed before
                // the post is tested. As x is outside the lines here, x <= kJqGoalLineX means the
                // -x end.
                ball.StickMove(next.x <= kJqGoalLineX ? -(kJqGoalLineX + 1) : kJqGoalLineX + 1);
                if (ball.CheckGoalpost()) {
                    InitShootingPosInfo();
                    NowPlaySound(MATCH_SOUND_GOALPOST, false, SOUND_TYPE_EFFECT);
                } else if (ball.m_nSpeed != 0 && ball.Update(false, m_bFirstStep)) {
                    InitShootingPosInfo();
                }
            } else if (ball.Update(false, m_bFirstStep)) {
                InitShootingPosInfo();
            }
        }
        // While a set piece is pending the ball still moves, but it cannot go out or score.
        if (m_SetPiece.m_nKind != SETPIECE_NONE || m_SetPiece.m_nWait > 0) continue;
        const JqP3D& p = *ball.m_pPos;
        // A restart may begin on or outside the lines, so the checks stay off until the ball is
        // back inside or at rest. Clearing team and taker then turns them on, in this same pass.
        if (m_SetPiece.m_nTeam >= 0 && m_SetPiece.m_nTaker >= 0) {
            if ((std::abs(p.x) > kJqGoalLineX - 1 || std::abs(p.y) >= kJqTouchLineY) && ball.m_nSpeed != 0) continue;
            m_SetPiece.m_nTeam = -1;
            m_SetPiece.m_nTaker = -1;
        }
        // Tested before the goal line below, which a goal crosses as well; the other way round
        // each goal would become a corner or a goal kick.
        if (InGoalMouth(p)) {
            DoAniPlayer();
            SetState(GAME_GOAL);
            return;
        }
        // Comes before the goal line test, so a ball past both lines at a corner is a throw-in.
        if (std::abs(p.y) > kJqTouchLineY) {
            SetState(GAME_THROWIN);
            return;
        }
        if (std::abs(p.x) > kJqGoalLineX) {
            // At the -x end the defender is side 0 in period 0 and side 1 in period 1. His own
            // last touch gives a corner, an attacker's a goal kick.
            const int defending = p.x < -kJqGoalLineX ? (m_nPeriod & 1) : 1 - (m_nPeriod & 1);
            SetState(ball.m_nTouchTeam == defending ? GAME_CORNERKICK : GAME_GOALKICK);
            return;
        }
    }
}

// ---- periods ---------------------------------------------------------------------------------------------

void CGameBoard::InitPeriod(int kickTeam) {
    m_nFoulCard = 0;
    // The sides swap ends with each period. This must come before InitPosition, which places the
    // players by direction.
    m_GameTeam[0].m_bDirection = (m_nPeriod & 1) == 0;
    m_GameTeam[1].m_bDirection = (m_nPeriod & 1) != 0;
    m_pBall->Init();
    m_pBall->Force(kickTeam, 10, 0, 0, 0, 0, false);
    InitPosition(kickTeam);
    for (auto& side : m_pPlayer) {
        for (int s = 0; s < SQUAD_STARTERS; ++s) {
            CJqPlayer* p = side[s];
            if (!p) continue;
            p->m_nBurst = kFullBurst;
            // Brings back players faded out for a set piece, but leaves alone one whose fade or
            // other action is still running.
            if (!p->IsAction() && !p->IsOpaque()) p->setFadeIn();
        }
    }
    InitSetPiece();
    InitShootingPosInfo();
    m_GameTeam[0].m_nReceiverIdx = m_GameTeam[1].m_nReceiverIdx = -1;
    m_Process.m_bKeeperAni = 0;
    m_Process.m_nKeeperAniTeam = m_Process.m_nKeeperAniIdx = -1;
    // From the second half on, the side attacking +x is passed first: in period 1 that is side 1,
    // so the score reads side 1, then side 0.
    if (m_nPeriod >= 1 && m_pPlayLayer) {
        const int plus = m_GameTeam[0].m_bDirection ? 0 : 1;
        m_pPlayLayer->SetScore(Goals(m_pRecord[plus]), Goals(m_pRecord[plus ^ 1]));
        m_pPlayLayer->ChangeEmblem(m_nPeriod);
    }
}

// Lines both sides up for a kick-off, then resets each active player and lets him stand.
void CGameBoard::InitPosition(int kickTeam) {
    for (int side = 0; side < 2; ++side) {
        const bool dir = m_GameTeam[side].m_bDirection;
        int j = 0;
        // Counts down from slot 10, with j numbering the active players already placed. If slot 10
        // is inactive, slot 9 takes the centre spot and the next one stands beside him.
        for (int s = 10; s >= 0; --s) {
            CJqPlayer* p = m_pPlayer[side][s];
            if (!p || !p->IsActive()) continue;
            if (s == 0 || p->m_nLine == LINE_GOALKEEPER)
                *p->m_pPos = Jq3DPermil(dir ? -950 : 950, 0);
            else if (side == kickTeam && j == 0)
                *p->m_pPos = Jq3DPermil(0, 0);
            else if (side == kickTeam && j == 1)
                *p->m_pPos = Jq3DPermil(dir ? -10 : 10, -100);
            else
                *p->m_pPos = p->GetDefaultPos();
            ++j;
        }
        // A second pass, so a player's Update runs when his whole side is in place.
        for (int s = 0; s < SQUAD_STARTERS; ++s) {
            CJqPlayer* p = m_pPlayer[side][s];
            if (!p || !p->IsActive()) continue;
            p->InitFSM();
            p->m_nHoldMode = HOLD_FREE;
            p->PushFSM(PLAYER_STAND, nullptr, 1, 0, 0, 0, 0);
            p->NextSpotFSM();
            p->Update(tagMoveStep().Clamp().Place());
        }
    }
}

// Ends a half at a fitting moment after 45 minutes: a condition below starts a short countdown,
// and the whistle comes if it holds throughout.
void CGameBoard::ProcessPeriodEnd() {
    const float t = GetPeriodSeconds();
    // The count starts at 1 and must pass 15, so the condition has to hold for 15 more calls; one
    // call without it sets the count back to 0.
    if (m_nEndGrace > 0) ++m_nEndGrace;
    if (m_eState == GAME_PERIODEND || t <= 2700.0f) return;
    if (!m_bAddedSound) {
        m_bAddedSound = true;
        NowPlaySound(MATCH_CLIP_ADDED_TIME + Rand(2), false, SOUND_TYPE_VOICE);
    }
    const int side = m_pBall->m_nTouchTeam & 1;
    const int area = GetPosArea(*m_pBall->m_pPos, m_GameTeam[side].m_bDirection);
    // Side 0 may finish an attack: with the ball in its front zones the half goes on, up to 5
    // minutes past time. Lower zone numbers are nearer the goal being attacked.
    if (m_pBall->m_nTouchTeam == 0 && area <= ZONE_ATTACK_FRONT && t < 3000.0f) {
        m_nEndGrace = 0;
    } else {
        const int over = static_cast<int>(t - 2700.0f);
        const int added = m_nAddedMin * 60;
        // The longer the overrun, the less it takes. With one added minute, past 60 seconds the
        // ball must be in the side's own half, past 120 out of the front zones, past 180 no shot
        // may be followed, and past 240 time is up regardless.
        if ((over > added && area >= ZONE_OWN_MIDDLE) || (over > added + 60 && area >= ZONE_ATTACK_MIDDLE) ||
            (over > added + 120 && m_Process.m_ShotNearPos.x == 0) || over > added + 180) {
            if (m_nEndGrace == 0) m_nEndGrace = 1;
        } else {
            m_nEndGrace = 0;
        }
    }
    // A followed shot still holds back the whistle here, while the count goes on.
    if (m_nEndGrace > 15 && (m_Process.m_bKeeperAni == 0 || m_Process.m_ShotNearPos.x == 0)) SetState(GAME_PERIODEND);
}

// ---- full time -------------------------------------------------------------------------------------------

void CGameBoard::FinishMatch() {
    // OnNetReceive sets the flag, so a match already handed over is not finished twice.
    if (m_bMatchOver) return;
    // Without the packet singleton no connection was ever made, so there is none to restore.
    CYvNet* net = CYvNet::Peek();
    if (net && net->m_nState != NET_STATE_IDLE) {
        // The result screen needs the session: the reconnect overlay restores it and sends the session check once
        // more for the board; its reply finishes the match (never the last request sent, which may have been a
        // purchase).
        SetState(GAME_STOPPED);
        // The board becomes the receiver before the overlay is added, so the reply to the session
        // check reaches OnNetReceive.
        net->Disconnect(false);
        net->recv_target = this;
        CReconnectLayer::GetInstance()->AddLayer(API_JQ_CS_GET_USER_UIN, false, false);
        return;
    }
    // With no connection to restore, the match is handed over at once through the same path; the
    // reply id is not used.
    OnNetReceive(0);
}

// Hands records and teams to the game data and changes the scene. The flag is set first, so a
// second reply does nothing.
void CGameBoard::OnNetReceive(int replyId) {
    (void)replyId;
    if (m_bMatchOver) return;
    m_bMatchOver = true;
    if (CGameData* data = CGameData::sharedGameData()) {
        // The records go over as a pair or not at all; the team details go over either way.
        if (m_pRecord[0] && m_pRecord[1]) data->SetMatchRecord(m_pRecord[0], m_pRecord[1]);
        data->SetMatchTeamInfo(&m_GameTeam[0].m_Info, &m_GameTeam[1].m_Info);
        // Save the old next scene before it is replaced by the result scene.
        data->prev_scene = data->next_scene;
        data->next_scene = kSceneResult;
    }
    JQScene* owner = findParent<JQScene>(parent());
    // Used when the board has no JQScene among its parents. With neither, the data is stored but
    // the scene does not change.
    if (!owner) owner = g_pJqScene;
    if (owner) owner->SetState(kSceneLoading);
}
