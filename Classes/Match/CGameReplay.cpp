// The board's replay: one frame per tick recorded into 400 frames made once, played back in slow motion after a
// foul or an offside; and the quick statistical result of the result-only mode.
#include "CGameBoard.h"

#include <algorithm>

#include "CAnimationLayer.h"
#include "CGamePlayLayer.h"
#include "CJqBall.h"
#include "CJqPlayer.h"
#include "Rand.h"
#include "stage/Actions.h"
#include "stage/Sprite.h"
#include "tagRecordPlayer.h"
#include "tagRecordTeam.h"

// Slow-motion counter shared by the whole class: DoReplayLogic moves one frame on only when it is
// a multiple of 10. It rises by 2 up to 80, so a frame stays for five calls, then by 5, so a frame
// stays for two.
int CGameBoard::s_nReplayStep = 0;

// The first slot tells whether the pool exists, so repeated calls allocate nothing and only empty
// the queue.
void CGameBoard::InitReplayData() {
    if (!m_pReplayPool[0]) {
        for (auto& frame : m_pReplayPool) frame = new stReplayData();
        m_nPoolFront = 0;
    }
    InitReplayFrms();
}

void CGameBoard::InitReplayFrms() {
    m_nReplayHead = 0;
    m_nReplayCount = 0;
    m_pCurFrame = nullptr;
}

// The queue is emptied first because its slots point into the pool. The null left in slot 0 turns
// recording off and lets InitReplayData allocate again.
void CGameBoard::DeleteReplayData() {
    InitReplayFrms();
    for (auto& frame : m_pReplayPool) {
        delete frame;
        frame = nullptr;
    }
}

// Index 0 is the oldest queued frame. The queue is a ring: with the head at 398, index 5 is slot
// 403 % 400 = 3. The pool keeps ownership of the frame.
const CGameBoard::stReplayData* CGameBoard::GetReplayFrame(int i) const {
    if (i < 0 || i >= m_nReplayCount) return nullptr;
    return m_pReplayQueue[(m_nReplayHead + i) % kReplayFrames];
}

// Picks the frame that WriteReplayFrame then fills, so it must run first in a tick.
void CGameBoard::ProcessReplayData() {
    if (!m_pReplayPool[0]) return;
    if (m_nReplayCount == 0 || m_pCurFrame) {
        // Frames are taken from the pool in turn, so the queued ones are a consecutive run ending
        // just before m_nPoolFront. With 400 queued, the frame cleared here is the oldest one,
        // which the head then drops.
        stReplayData* frame = m_pReplayPool[m_nPoolFront];
        m_nPoolFront = (m_nPoolFront + 1) % kReplayFrames;
        *frame = stReplayData();
        if (m_nReplayCount == kReplayFrames) {
            m_nReplayHead = (m_nReplayHead + 1) % kReplayFrames;
            --m_nReplayCount;
        }
        m_pReplayQueue[(m_nReplayHead + m_nReplayCount) % kReplayFrames] = frame;
        ++m_nReplayCount;
        m_pCurFrame = frame;
    } else {
        // The first recorded tick after a pause overwrites the newest frame.
        m_pCurFrame = m_pReplayQueue[(m_nReplayHead + m_nReplayCount - 1) % kReplayFrames];
    }
}

void CGameBoard::WriteReplayFrame() {
    stReplayData* f = m_pCurFrame;
    if (!f) return;
    // Entries 0-10 are team 0, 11-21 team 1 and 22 the ball; entry 13 is team 1, slot 2.
    for (int i = 0; i < 22; ++i) {
        const CJqPlayer* p = m_pPlayer[i / 11][i % 11];
        if (!p) continue;
        f->m_Pos[i] = *p->m_pPos;
        f->m_nOrder[i] = p->GetNode() ? p->GetNode()->zOrder() : 0;
        f->m_nRotate[i] = p->m_pSprite ? static_cast<int>(p->m_pSprite->rotation()) : 0;
    }
    f->m_Pos[22] = *m_pBall->m_pPos;
    f->m_nOrder[22] = m_pBallNode ? m_pBallNode->zOrder() : 0;
    f->m_nCamX = static_cast<int>(positionX());
    f->m_nCamY = 0;
    f->m_bIncident = (m_eState == GAME_FOUL || m_eState == GAME_OFFSIDE) ? 1 : 0;
}

void CGameBoard::DoReplayLogic() {
    stage::Node* marker = m_pPlayLayer ? m_pPlayLayer->m_pReplayMarker : nullptr;
    if (s_nReplayStep % 10 == 0 && m_nReplayCount > 0) {
        const stReplayData& f = *m_pReplayQueue[m_nReplayHead];
        m_nReplayHead = (m_nReplayHead + 1) % kReplayFrames;
        --m_nReplayCount;
        setPositionX(static_cast<float>(f.m_nCamX));
        if (m_pBallSprite) {
            const tagJqP2D air = f.m_Pos[22].GetDD(true);
            m_pBallSprite->setPosition(static_cast<float>(air.x), static_cast<float>(air.y));
            m_pBallSprite->setZOrder(f.m_nOrder[22]);
        }
        if (m_pBallShadow) {
            const tagJqP2D ground = f.m_Pos[22].GetDD(false);
            m_pBallShadow->setPosition(static_cast<float>(ground.x), static_cast<float>(ground.y));
        }
        for (int i = 0; i < 22; ++i) {
            CJqPlayer* p = m_pPlayer[i / 11][i % 11];
            if (!p || !p->IsActive() || !p->GetNode()) continue;
            stage::Node* node = p->GetNode();
            // A running action would go on moving the node away from its recorded place.
            node->stopAllActions();
            const tagJqP2D at = f.m_Pos[i].GetDD(true);
            node->setPosition(static_cast<float>(at.x), static_cast<float>(at.y));
            if (p->m_pSprite) p->m_pSprite->setRotation(static_cast<float>(f.m_nRotate[i]));
            node->setZOrder(f.m_nOrder[i]);
        }
        // Started only when nothing runs on the marker, otherwise each new frame would restart the
        // blink.
        if (marker && marker->numberOfRunningActions() == 0 && !IsResultOnly()) {
            marker->setVisible(true);
            marker->runAction(stage::act::repeatForever(stage::act::blink(0.8, 1)));
        }
    }
    // Tested after the frame is taken, so the call that shows the last frame also ends the replay.
    // A queue empty from the start ends it at once.
    if (m_nReplayCount == 0) {
        // The replay is over: the foul or offside goes on from its step 120. The counter starts from 0 again.
        m_nStateFrm = 120;
        s_nReplayStep = 0;
        if (marker && (!IsResultOnly() || marker->numberOfRunningActions() > 0)) {
            marker->stopAllActions();
            marker->setVisible(false);
        }
        return;
    }
    s_nReplayStep += s_nReplayStep <= 79 ? 2 : 5;
}

// Cuts the replay short but keeps the newest frame, so DoReplayLogic still shows it and ends in
// its usual way.
void CGameBoard::StopReplayState() {
    while (m_nReplayCount > 1) {
        m_nReplayHead = (m_nReplayHead + 1) % kReplayFrames;
        --m_nReplayCount;
    }
}

void CGameBoard::MakeSimulationData() {
    if (m_pAniLayer) m_pAniLayer->StartAnimationSimulation();
    // Each half adds one rating per player, in per cent of 100 passes.
    for (int t = 0; t < 2; ++t) {
        const tagTeamInfo& info = m_GameTeam[t].m_Info;
        for (int s = 0; s < SQUAD_STARTERS; ++s) {
            CJqPlayer* p = m_pPlayer[t][s];
            if (!p || !p->IsActive() || !p->m_pRecord) continue;
            const int power = info.GetPlayerPower(s, 4, -1);
            // The rating is drawn from lo upwards over a span of hi - lo: power 60 gives lo 10 and
            // hi 40.
            const int lo = power / 2 - 20;
            const int hi = std::min(power / 3 + 20, 50);
            const int r = std::min(lo + Rand(hi - lo), 100);
            tagRecordPlayer& rec = *p->m_pRecord;
            // The first half overwrites old totals with 100 passes at a base rate, so the record
            // stands at 200 passes after it.
            if (m_nPeriod == 0) {
                static constexpr int kPassBase[3] = {50, 40, 30};
                rec.m_nPass = 100;
                rec.m_nPassSuccess = kPassBase[std::min<int>(info.team_strategy_pass, 2)];
            }
            rec.m_nPassSuccess += r;
            rec.m_nPass += 100;
        }
    }
    // The team figures are made once, in the first half, and need both records because the
    // possession is shared out between them.
    if (m_nPeriod != 0 || !m_pRecord[0] || !m_pRecord[1]) return;
    int power[2];
    for (int t = 0; t < 2; ++t) {
        const tagTeamInfo& info = m_GameTeam[t].m_Info;
        int sum = 0;
        for (int s = 0; s < SQUAD_STARTERS; ++s) sum += info.GetPlayerPower(s, 3, -1);
        const int avg = sum / 11;
        // Half of what team_work lacks to 100 is taken off in per cent: average 80 with team_work
        // 60 gives 80 * 80 / 100 = 64.
        power[t] = avg * (100 - (100 - info.team_work) / 2) / 100;
    }
    // Team 0's possession in per cent: 70 against 60 gives 55 plus the draw. The clamp leaves team
    // 1 between 20 and 75.
    const int h = std::clamp(Rand(11) + power[0] - power[1] + 45, 25, 80);
    static constexpr float kThirdF[3] = {0.4f, 0.3f, 0.3f};
    static constexpr float kThirdG[3] = {0.3f, 0.4f, 0.3f};
    static constexpr int kFlankL[3] = {25, 20, 15};
    static constexpr int kFlankR[3] = {45, 55, 65};
    for (int t = 0; t < 2; ++t) {
        tagRecordTeam& rec = *m_pRecord[t];
        const int q = t == 0 ? h : 100 - h;
        const int k = std::min<int>(m_GameTeam[t].m_Info.team_strategy_match, 2);
        // Stored in tenths of a per cent, as are the thirds below.
        rec.m_nPossession = q * 10;
        const float a = static_cast<float>(q) * kThirdF[k] - 3.0f + static_cast<float>(Rand(4));
        const float b = static_cast<float>(q) * kThirdG[k] - 3.0f + static_cast<float>(Rand(4));
        rec.m_nThird[0] = static_cast<int>(a * 10.0f);
        rec.m_nThird[1] = static_cast<int>(b * 10.0f);
        // The last third takes the remainder, so the three add up to the possession apart from
        // truncation. With q 50, k 0 and both draws 1 they are about 180, 130 and 190.
        rec.m_nThird[2] = static_cast<int>((static_cast<float>(q) - a - b) * 10.0f);
        if (t == 0) {
            rec.m_nFlank[0] = kFlankL[k] - 5 + Rand(6);
            rec.m_nFlank[1] = kFlankR[k] - 5 + Rand(6);
        } else {
            rec.m_nFlank[0] = kFlankL[k] + Rand(11);
            rec.m_nFlank[1] = kFlankR[k] + Rand(11);
        }
        // The remainder again, which makes the three shares total 100.
        rec.m_nFlank[2] = 100 - rec.m_nFlank[0] - rec.m_nFlank[1];
    }
}
