// The team analysis that runs in every logic step, the nearest-player query, and the player step that lets
// every player decide and move.
#include "CGameBoard.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "CAnimationLayer.h"
#include "CGamePlayLayer.h"
#include "CJqBall.h"
#include "CJqPlayer.h"
#include "JqAngle.h"
#include "JqPitch.h"
#include "MatchSounds.h"
#include "Rand.h"
#include "stage/TextLabel.h"
#include "tagRecordPlayer.h"
#include "tagRecordTeam.h"

namespace {

constexpr unsigned int kFar = 0xFFFFFFFFu;  // no distance yet; distances compare unsigned
constexpr uint32_t kOutfield = 0x7FEu;      // slots 1-10, a bit each

// Most players' tags are hidden already in most steps, and hiding one is a store behind a virtual call; a label
// does not override it, so a hidden tag is left as it is.
void HideTag(stage::TextLabel* tag) {
    if (tag && tag->isVisible()) tag->setVisible(false);
}

// What one side's pass over its players finds. The nearest player starts as the side's last one, so a side with
// no active player keeps it; the second nearest is the one the nearest displaced, slot 0 when none was.
struct tagSideScan {
    int nearIdx;
    unsigned int nearDist = kFar;
    int secondIdx = 0;
    unsigned int secondDist = kFar;
    int lastLineX;   // the offside line: the outfield player furthest back toward his own goal, else the ball
    int beyond = 0;  // players ahead of the ball for the side on it, behind it for the other
};

// One side's players, slot 10 down: the two nearest the point the ball is played at, the offside line and the
// players beyond the ball along +x (kAheadPlus) or -x. Kept in locals while the players are looked at (stores into
// the board would be read back for every player). The side's direction (kDir: it attacks +x) and the way ahead
// are fixed for the scan, so the line is a running minimum or maximum and the count a comparison.
template <bool kDir, bool kAheadPlus>
tagSideScan ScanSide(CJqPlayer* const* players, int lastNear, bool skipKeeper, const JqP3D& target, const JqP3D& bp) {
    tagSideScan scan;
    scan.nearIdx = lastNear;
    scan.lastLineX = bp.x;
    // A player whose square is no smaller than the nearest one's has no smaller range either, so his range is not
    // worked out.
    uint64_t nearSquare = UINT64_MAX;
    const auto consider = [&](int s, const JqP3D& pos) {
        const uint64_t square = pos.SquaredGroundRange(target);
        if (square < nearSquare) {
            const unsigned int d = JqP3D::RangeOfSquare(square);
            if (d < scan.nearDist) {
                scan.secondIdx = scan.nearIdx;
                scan.secondDist = scan.nearDist;
                scan.nearIdx = s;
                scan.nearDist = d;
                nearSquare = square;
            }
        }
    };
    const auto countBeyond = [&](const JqP3D& pos) { scan.beyond += kAheadPlus ? pos.x > bp.x : pos.x < bp.x; };
    for (int s = 10; s >= 1; --s) {
        const CJqPlayer* p = players[s];
        if (!p) continue;
        const JqP3D& pos = *p->m_pPos;
        if (p->IsActive()) {
            consider(s, pos);
            // Toward his own goal: further back along -x for a side attacking +x.
            scan.lastLineX = kDir ? std::min(scan.lastLineX, pos.x) : std::max(scan.lastLineX, pos.x);
        }
        countBeyond(pos);
    }
    // The keeper last; he draws no offside line.
    if (const CJqPlayer* keeper = players[0]) {
        if (keeper->IsActive() && !skipKeeper) consider(0, *keeper->m_pPos);
        countBeyond(*keeper->m_pPos);
    }
    return scan;
}

tagSideScan ScanSide(CJqPlayer* const* players, int lastNear, bool dir, bool skipKeeper, const JqP3D& target,
                     const JqP3D& bp, int H) {
    if (dir) {
        return H > 0 ? ScanSide<true, true>(players, lastNear, skipKeeper, target, bp)
                     : ScanSide<true, false>(players, lastNear, skipKeeper, target, bp);
    }
    return H > 0 ? ScanSide<false, true>(players, lastNear, skipKeeper, target, bp)
                 : ScanSide<false, false>(players, lastNear, skipKeeper, target, bp);
}

}  // namespace

void CGameBoard::InitSetPiece() {
    m_SetPiece.m_nKind = SETPIECE_NONE;
    m_SetPiece.m_nTeam = -1;
    m_SetPiece.m_nTaker = -1;
    m_SetPiece.m_nPlayerA = -1;
    m_SetPiece.m_nPlayerB = -1;
    m_SetPiece.m_nMarkA = -1;
    m_SetPiece.m_nMarkB = -1;
    m_SetPiece.m_nWait = 0;
    m_SetPiece.m_Spot = JqP3D(0, 0, 0);
    m_SetPiece.m_nReceiver = -1;
}

void CGameBoard::InitShootingPosInfo() {
    m_Process.m_nShotNearFrm = 0;
    m_Process.m_ShotNearPos = JqP3D(0, 0, 0);
    m_Process.m_ShotGoalPos = JqP3D(0, 0, 0);
    m_Process.m_nStepOverPhase = 0;
}

void CGameBoard::CheckTeamInfo() {
    tagProcessValue& pv = m_Process;
    const CJqBall& ball = *m_pBall;
    const JqP3D& bp = *ball.m_pPos;

    // 1. Countdowns.
    if (pv.m_nShotNearFrm > 0) pv.m_nShotNearFrm -= 2;
    if (pv.m_nForceFrm > 0) --pv.m_nForceFrm;
    if (m_SetPiece.m_nWait > 0) --m_SetPiece.m_nWait;

    // 2.-4. Where the ball can be played, and the point the nearest players are measured to.
    const JqP3D target = PlaceBallReach();

    // 5.-6. Nearest players, offside lines and the players either side of the ball: the same side of the ball
    // for both sides, ahead of it toward the goal the side on the ball attacks.
    const int g = ball.m_nTouchTeam & 1;
    const int H = m_GameTeam[g].m_bDirection ? 1 : -1;
    int secondIdx[2];
    unsigned int secondDist[2];
    int beyond[2];
    for (int side = 0; side < 2; ++side) {
        tagGameTeamInfo& team = m_GameTeam[side];
        // While a keeper holds the ball, the other side's keeper is not counted.
        const bool skipKeeper = side != ball.m_nTouchTeam && ball.m_bHeld;
        const tagSideScan scan =
            ScanSide(m_pPlayer[side], team.m_nNearIdx, team.m_bDirection, skipKeeper, target, bp, H);
        team.m_nNearIdx = scan.nearIdx;
        team.m_nNearDist = scan.nearDist;
        team.m_nLastLineX = scan.lastLineX;
        secondIdx[side] = scan.secondIdx;
        secondDist[side] = scan.secondDist;
        beyond[side] = scan.beyond;
    }
    pv.m_nAheadCount = beyond[g];
    pv.m_nBehindCount = beyond[g ^ 1];

    // 7. The ball to the goal its side attacks.
    pv.m_nBallGoalDist = static_cast<int>(bp.GetRange(Jq3DPermil(m_GameTeam[g].m_bDirection ? 1000 : -1000, 0)));

    // 8. A keeper stays his side's nearest player only while his side is nearer the ball.
    if (m_GameTeam[0].m_nNearIdx == 0 && m_GameTeam[1].m_nNearDist < m_GameTeam[0].m_nNearDist) {
        m_GameTeam[0].m_nNearIdx = secondIdx[0];
        m_GameTeam[0].m_nNearDist = secondDist[0];
    }
    if (m_GameTeam[1].m_nNearIdx == 0 && m_GameTeam[1].m_nNearDist > m_GameTeam[0].m_nNearDist) {
        m_GameTeam[1].m_nNearIdx = secondIdx[1];
        m_GameTeam[1].m_nNearDist = secondDist[1];
    }

    // 9. The throw-in target and its receiver.
    AimThrowIn();

    // 10. A step-over lasts one more analysis.
    if (pv.m_nStepOverPhase == 1)
        pv.m_nStepOverPhase = 2;
    else if (pv.m_nStepOverPhase == 2)
        pv.m_nStepOverPhase = 0;
}

// The point the ball is predicted at in six steps, and where it can be played: a high ball where it drops, its
// reach point there too while the first side's nearest player is no nearer than the second's and less than 2,560
// further, else where it stops. Answers the point the nearest players are measured to.
JqP3D CGameBoard::PlaceBallReach() {
    tagProcessValue& pv = m_Process;
    CJqBall& ball = *m_pBall;  // the prediction leaves the scratch ball a copy of it
    pv.m_BallPredPos = ball.GetPredictMovePos(6);
    if (ball.m_nPeakZ > 40 && ball.m_pPos->z >= 1312) {
        const JqP3D drop(ball.m_nDropX, ball.m_nDropY, 0);
        const int64_t d = static_cast<int64_t>(m_GameTeam[0].m_nNearDist) - m_GameTeam[1].m_nNearDist;
        pv.m_BallReachPos = (d >= 0 && d < 2560) ? drop : JqP3D(ball.m_nStopX, ball.m_nStopY, 0);
        return drop;
    }
    pv.m_BallReachPos = pv.m_BallPredPos;
    return pv.m_BallPredPos;
}

// During a throw-in: a point 1,600-2,848 from the ball within 15 degrees of the taker's heading, and the team-mate
// nearest it (keeper and taker left out); otherwise no receiver.
void CGameBoard::AimThrowIn() {
    m_SetPiece.m_nReceiver = -1;
    if (m_eState != GAME_THROWIN || m_SetPiece.m_nTeam < 0 || m_SetPiece.m_nTaker < 0) return;
    const CJqPlayer* taker = GetPlayer(m_SetPiece.m_nTeam, m_SetPiece.m_nTaker);
    if (!taker) return;
    const int angle = Mod(taker->m_nAngle + 15 - Rand(31), 360);
    const int dist = (Rand(40) + 50) * 32;
    m_SetPiece.m_Target = m_pBall->m_pPos->GetMovePos(angle, dist);
    int receiver = -1;
    GetPosNearRangePow(m_SetPiece.m_nTeam, m_SetPiece.m_Target,
                       tagNearSearch().SlotInto(&receiver).Excluding(m_SetPiece.m_nTaker).SkipKeeper());
    m_SetPiece.m_nReceiver = receiver;
}

unsigned int CGameBoard::GetPosNearRangePow(int team, const JqP3D& pos, const tagNearSearch& search) {
    const auto [outSlot, excludeSlot, skipKeeper, line, invertLine, aheadOnly] = search;
    unsigned int best = kFar;
    if (team < 0 || team > 1) return best;
    const bool dir = m_GameTeam[team].m_bDirection;
    for (int s = skipKeeper ? 1 : 0; s <= 10; ++s) {
        const CJqPlayer* p = m_pPlayer[team][s];
        if (!p || !p->IsActive() || s == excludeSlot) continue;
        const JqP3D& pp = *p->m_pPos;
        // A player towards the goal his side attacks would count only inside the arc of 45..134 degrees (side
        // attacking +x) or 225..314 (-x) around the point, but the direction to him lies in 180..360 (he stands
        // further along +x) or in 0..180 and 359..360 (not further along +x) whatever its rounding, so he never
        // counts and his direction is not worked out.
        if (aheadOnly && (pos.x - pp.x < 0) == dir) continue;
        if (line != -1 && ((p->m_nLine == line) == invertLine)) continue;
        const unsigned int r = pp.GetRangePow(pos);
        if (r < best) {
            best = r;
            if (outSlot) *outSlot = s;
        }
    }
    return best;
}

// Name tags and player cards follow the ball: the carrier's tag shows and his card comes up, his team-mates' tags
// hide; on the other side only the nearest player's card comes up. Keepers keep theirs.
void CGameBoard::FollowBallLabels(int state, int i, int j, CJqPlayer* p) {
    const CJqBall& ball = *m_pBall;
    const int g = ball.m_nTouchTeam;
    if ((g != 0 && g != 1) || j == 0) return;
    if (i == g) {
        if (j == ball.m_nTouchIdx) {
            if (p->m_pNameTag && !p->m_pNameTag->isVisible()) p->m_pNameTag->setVisible(true);
            if (state == GAME_INPLAY && m_pPlayLayer && !m_pPlayLayer->IsNowPlayerCard(i, p))
                m_pPlayLayer->SetPlayerCard(i, p, false, false);
        } else {
            HideTag(p->m_pNameTag);
        }
    } else if (j != m_GameTeam[i].m_nNearIdx) {
        HideTag(p->m_pNameTag);
    } else if (state == GAME_INPLAY && m_pPlayLayer && !m_pPlayLayer->IsNowPlayerCard(i, p)) {
        m_pPlayLayer->SetPlayerCard(i, p, false, false);
    }
}

// Whether player p may not handle the ball in this step (state as the step began): while the board organises, outside
// open play (but at a kick-off), while the ball is locked to its owner or held, during the first seconds of a throw-in
// and while a set piece waits.
bool CGameBoard::BallLockedFor(int state, bool organize, const CJqPlayer& p) const {
    const CJqBall& ball = *m_pBall;
    bool hold;
    if (organize)
        hold = true;
    else if (state != GAME_INPLAY)
        hold = true;
    else
        hold = (ball.m_nTouchLock > 0 && p.IsBallOwner()) ? true : ball.m_bHeld;
    if (state == GAME_KICKOFF) hold = false;
    if (state != GAME_THROWIN) {
        if (m_SetPiece.m_nKind == SETPIECE_THROWIN) {
            if (m_nStateFrm <= 119) hold = true;
        } else if (m_SetPiece.m_nKind != SETPIECE_NONE && m_SetPiece.m_nWait > 0) {
            hold = true;
        }
    } else if (m_nStateFrm <= 119) {
        hold = true;
    }
    if (organize) hold = true;
    return hold;
}

// Player j of side i played the ball: a pass counts as completed when the next player of the passing side plays
// it, and the assist code ages; the other side's touch ends the pass and the assist.
void CGameBoard::PassCompletion(int i, int j) {
    tagProcessValue& pv = m_Process;
    const bool passer = pv.m_nPassTeam == i && pv.m_nPassIdx == j;
    if (pv.m_nPassTeam == m_pBall->m_nTouchTeam) {
        if (pv.m_nPassIdx != -1 && !passer) {
            if (const CJqPlayer* from = GetPlayer(pv.m_nPassTeam, pv.m_nPassIdx))
                if (from->m_pRecord) ++from->m_pRecord->m_nPassSuccess;
            pv.m_nPassIdx = -1;
        }
        pv.m_nAssistCode = pv.m_nAssistCode > 100 ? pv.m_nAssistCode - 100 : -1;
    } else {
        pv.m_nPassIdx = -1;
        pv.m_nAssistCode = -1;
    }
}

// The shot cut-scene of a followed shot on target: a header always, the other side's shot three times in ten,
// the own side's when level or a goal behind (else half the time). A shot off target, or one not shown, gets the
// plain comment and ends the follow.
void CGameBoard::ShotCutScene() {
    tagProcessValue& pv = m_Process;
    const int side = pv.m_nKeeperAniTeam & 1;
    bool show;
    if (pv.m_bKeeperAniHeader) {
        show = true;
    } else if (side == 1) {
        show = Rand(100) < 30;
    } else {
        const int s0 = m_pRecord[0] ? m_pRecord[0]->m_nGoal : 0;
        const int s1 = m_pRecord[1] ? m_pRecord[1]->m_nGoal : 0;
        show = (s0 == s1 || s0 + 1 == s1) ? true : Rand(100) < 50;
    }
    if (std::abs(pv.m_ShotGoalPos.y) < kJqPostY && std::abs(pv.m_ShotGoalPos.z) < kJqBarZ && show) {
        NowPlaySound(pv.m_bKeeperAniHeader ? MATCH_CLIP_HEADER_ON_TARGET : MATCH_CLIP_SHOT_ON_TARGET + Rand(4), false,
                     SOUND_TYPE_VOICE);
        if (m_pAniLayer)
            m_pAniLayer->StartAnimationShoot(m_GameTeam[side].m_bDirection, side == 1, pv.m_bKeeperAniHeader, -1);
        if (m_pPlayLayer) {
            m_pPlayLayer->SetPlayerCard(side, GetPlayer(side, pv.m_nKeeperAniIdx), true, false);
            m_pPlayLayer->SetPlayerCard(side ^ 1, GetPlayer(side ^ 1, 0), true, false);
        }
        pv.m_bKeeperAni = 1;
    } else {
        NowPlaySound(MATCH_CLIP_SHOT_OFF_TARGET, false, SOUND_TYPE_VOICE);
        pv.m_bKeeperAni = 0;
        pv.m_nKeeperAniTeam = -1;
        pv.m_nKeeperAniIdx = -1;
    }
}

void CGameBoard::UpdatePlayer(bool organize) {
    tagProcessValue& pv = m_Process;
    CJqBall& ball = *m_pBall;
    const int state = m_eState;
    const bool openPlay = state == GAME_INPLAY && !organize;
    bool played = false;
    // What the last touch and the ball's place decide for a side is worked out again only when they changed since
    // the side's last player (a player's step may touch or move the ball); the place along and across is compared
    // as one word.
    static_assert(offsetof(JqP3D, y) == offsetof(JqP3D, x) + sizeof(int32_t), "x and y stand side by side");
    const JqP3D& bp = *ball.m_pPos;
    const auto placeWord = [&bp] {
        uint64_t w;
        std::memcpy(&w, &bp.x, sizeof w);
        return w;
    };

    for (int i = 0; i < 2; ++i) {
        // Neither changes during the pass: the direction is set where a period starts, the nearest player by the
        // team analysis between passes.
        const bool dir = m_GameTeam[i].m_bDirection;
        const int nearIdx = m_GameTeam[i].m_nNearIdx;
        // Unlike the values as they stand, so that the side's first player works both out.
        int touchTeamAt = ball.m_nTouchTeam ^ 1;
        int touchIdxAt = ball.m_nTouchIdx;
        uint64_t zoneAt = placeWord() ^ 1;
        // By slot, a bit each: the one player whose tag or card the ball decides (the carrier on the side on the
        // ball, the nearest on the other) and the outfield players whose tags hide, every other one; none at all
        // while no side is on the ball.
        uint32_t labelled = 0;
        uint32_t hidden = 0;
        for (int j = 0; j <= 10; ++j) {
            CJqPlayer* p = m_pPlayer[i][j];
            if (!p) continue;
            // The deciding player reads the ball from his own side's view.
            const int g = ball.m_nTouchTeam;
            if (g != touchTeamAt || ball.m_nTouchIdx != touchIdxAt) {
                touchTeamAt = g;
                touchIdxAt = ball.m_nTouchIdx;
                pv.m_bOwnBall = g == i;
                labelled = 0;
                hidden = 0;
                if (g == 0 || g == 1) {
                    const int slot = g == i ? ball.m_nTouchIdx : nearIdx;
                    labelled = slot >= 1 && slot <= 10 ? 1u << slot : 0u;
                    hidden = kOutfield & ~labelled;
                }
            }
            const uint64_t at = placeWord();
            if (at != zoneAt) {
                zoneAt = at;
                pv.m_nBallArea = GetPosArea(bp, dir);
            }
            if (!p->IsActive()) continue;

            // The opacity is asked first: it is one read, the running actions a look-up.
            if (state == GAME_INPLAY && m_nStateFrm >= 41 && !p->IsOpaque() && !p->IsAction()) p->setFadeIn();

            // Name tags and player cards follow the ball; keepers keep theirs.
            if ((hidden >> j) & 1u)
                HideTag(p->m_pNameTag);
            else if ((labelled >> j) & 1u)
                FollowBallLabels(state, i, j, p);

            p->DoLogic(organize || state == GAME_INPLAY);

            // Whether this player may handle the ball in this step; the corner taker may stand outside the pitch.
            // In open play with no set piece pending only the ball's own lock and the keeper's hands hold it.
            const bool hold = openPlay && m_SetPiece.m_nKind == SETPIECE_NONE
                                  ? (ball.m_nTouchLock > 0 && p->IsBallOwner()) || ball.m_bHeld
                                  : BallLockedFor(state, organize, *p);
            const bool cornerTaker =
                m_SetPiece.m_nKind == SETPIECE_CORNER && m_SetPiece.m_nTeam == i && m_SetPiece.m_nTaker == j;
            const bool clamp = state != GAME_PERIODEND && !cornerTaker;

            const int result = p->Update(tagMoveStep().Control(!hold).Clamp(clamp).Place(m_bFirstStep));
            if (result > 0) {
                PassCompletion(i, j);
                if (state == GAME_INPLAY && m_nStateFrm >= 61) played = true;
            }
            if (!m_bTouchSkillOn && p->m_bTouchSkill) p->m_bTouchSkill = false;
        }
    }

    // The free-kick control skill for the defending side.
    if (m_bTouchSkillOn) {
        const int defending = (ball.m_nTouchTeam & 1) ^ 1;
        for (int j = 1; j <= 10; ++j) {
            CJqPlayer* p = m_pPlayer[defending][j];
            if (p && p->IsActive() && !p->IsAbleSkill(SKILL_LOFTED_CHASE_DASH) && !p->m_bTouchSkill &&
                p->IsAbleSkill(SKILL_WIDE_CONTROL))
                p->m_bTouchSkill = true;
        }
    }

    // A pass into the box freezes the other side's defenders for a while.
    for (int t = 0; t < 2; ++t) {
        if (m_nBoxFreeze[t] <= 0) continue;
        for (int j = 0; j <= 10; ++j) {
            CJqPlayer* p = m_pPlayer[t][j];
            if (p && p->IsActive() && GetPosArea(*p->m_pPos, m_GameTeam[t].m_bDirection) == ZONE_OWN_BOX &&
                !p->IsAbleSkill(SKILL_LOFTED_CHASE_DASH))
                p->m_nBoxHold = m_nBoxFreeze[t];
        }
        m_nBoxFreeze[t] = 0;
    }

    if (state != GAME_FOUL && state != GAME_OFFSIDE && played) InitReplayFrms();

    // The shot cut-scene of a followed shot on target.
    if (pv.m_bKeeperAni == 2 && pv.m_nKeeperAniTeam == ball.m_nTouchTeam && pv.m_nKeeperAniIdx == ball.m_nTouchIdx &&
        pv.m_ShotGoalPos.x != 0)
        ShotCutScene();
}
