#include "CGamePlayLayer.h"

#include <algorithm>
#include <cstdio>

#include "CAnimationLayer.h"
#include "CGameBoard.h"
#include "CGameData.h"
#include "CJqPlayer.h"
#include "CResultAlarmLayer.h"
#include "CResultLayer.h"
#include "CStrategyLayer.h"
#include "stage/Sprite.h"

namespace {
constexpr int kPossessionSeed = 120;
constexpr int kThirdSeed = 40;
}  // namespace

CGamePlayLayer* CGamePlayLayer::create() {
    auto* layer = new CGamePlayLayer();
    layer->autorelease();
    return layer;
}

CGamePlayLayer::CGamePlayLayer()
    : m_pAniLayer(CAnimationLayer::create()),
      m_pResultLayer(CResultLayer::create()),
      m_pAlarmLayer(CResultAlarmLayer::create()),
      m_pStrategyLayer(CStrategyLayer::create()),
      m_pReplayMarker(stage::Node::create()) {
    addChild(m_pAniLayer, 10);
    addChild(m_pResultLayer, 20);
    addChild(m_pStrategyLayer, 30);
    addChild(m_pAlarmLayer, 40);
    m_pReplayMarker->setVisible(false);
    addChild(m_pReplayMarker, 50);
}

CGameBoard* CGamePlayLayer::CreateBoard() {
    if (CGameData* data = CGameData::sharedGameData()) {
        for (tagRecordTeam& r : data->team_record) {
            r = tagRecordTeam{};
            r.m_nPossession = kPossessionSeed;
            for (int32_t& third : r.m_nThird) third = kThirdSeed;
        }
        data->pending_changes[0].clear();
        data->pending_changes[1].clear();
    }
    stage::Node* holder = stage::Node::create();
    addChild(holder, 0);
    m_pBoard = CGameBoard::create();
    holder->addChild(m_pBoard);
    return m_pBoard;
}

stage::Sprite* CGamePlayLayer::CreatePicture(const char* name) {
    stage::Sprite* sprite = stage::Sprite::create();
    sprite->setName(name ? name : "");
    return sprite;
}

void CGamePlayLayer::SetTimer(int minutes, int seconds, bool endOfPeriod) {
    m_nTimerMin = minutes;
    m_nTimerSec = seconds;
    m_bTimerEnd = endOfPeriod;
}

void CGamePlayLayer::SetScore(int first, int second) {
    m_nScore[0] = first;
    m_nScore[1] = second;
}

void CGamePlayLayer::SetPPLKickOffAni(int side) {
    (void)side;
    ++m_nKickOffAnis;
}

void CGamePlayLayer::SetPlayerCard(int side, CJqPlayer* player, bool force, bool animate) {
    (void)force;
    (void)animate;
    if (side == 0 || side == 1) m_pCard[side] = player;
}

bool CGamePlayLayer::IsNowPlayerCard(int side, const CJqPlayer* player) const {
    return (side == 0 || side == 1) && m_pCard[side] == player;
}

void CGamePlayLayer::SetCommentaryName(int slot, const char* text) {
    if (slot < 0 || slot >= 12) return;
    std::snprintf(m_szName[slot], sizeof(m_szName[slot]), "%s", text ? text : "");
}

void CGamePlayLayer::SetCommentary(int screenSide, int minute, int second, int code, int emblem) {
    (void)screenSide;
    (void)minute;
    (void)second;
    (void)emblem;
    m_nLastCommentary = code;
    ++m_nCommentaries;
}

void CGamePlayLayer::ApplyChangePlayer() {
    CGameData* data = CGameData::sharedGameData();
    if (!data || !m_pBoard) return;
    for (int side = 0; side < 2; ++side) {
        const std::vector<tagPlayerInfo>& squad = m_pBoard->m_GameTeam[side].m_Info.squad;
        const auto indexOf = [&squad](uint32_t serial) {
            for (size_t i = 0; i < squad.size(); ++i)
                if (squad[i].player_seq == serial) return static_cast<int>(i);
            return -1;
        };
        for (const std::pair<uint32_t, uint32_t>& change : data->pending_changes[side]) {
            const int out = indexOf(change.first);
            const int in = indexOf(change.second);
            if (out < 0 || in < 0) continue;
            for (int slot = 0; slot < SQUAD_STARTERS; ++slot) {
                CJqPlayer* p = m_pBoard->GetPlayer(side, slot);
                if (p && p->m_nSquadIdx == out) {
                    p->ReloadPlayerInfo(in);
                    m_pBoard->SetEventMsg(side, slot, MSG_SUBSTITUTION);
                    break;
                }
            }
            data->applied_changes[side].push_back(static_cast<int32_t>(change.first));
        }
        data->pending_changes[side].clear();
    }
}

void CGamePlayLayer::ReloadPlayer() {
    if (!m_pBoard) return;
    for (int slot = 0; slot < SQUAD_STARTERS; ++slot) {
        CJqPlayer* p = m_pBoard->GetPlayer(0, slot);
        if (p) p->SetPlayerInfo(p->m_nSquadIdx);
    }
}
