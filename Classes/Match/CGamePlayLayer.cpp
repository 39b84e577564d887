#include "CGamePlayLayer.h"

#include <algorithm>
#include <cstdio>

#include "CAnimationLayer.h"
#include "CClubInfoManager.h"
#include "CGameBoard.h"
#include "CGameData.h"
#include "CJqPlayer.h"
#include "CResultAlarmLayer.h"
#include "CResultLayer.h"
#include "CStrategyLayer.h"
#include "Rand.h"
#include "stage/Actions.h"
#include "stage/Ease.h"
#include "stage/Engine.h"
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
    // The user's own club's stored strategy; a change in the match writes only the board's copy.
    int stored[4] = {1, 1, 1, 1};
    if (CClubInfoManager* clubs = CClubInfoManager::sharedClubInfoManager()) {
        const tagTeamInfo& own = clubs->my_team;
        stored[0] = own.team_strategy_match;
        stored[1] = own.team_strategy_attack;
        stored[2] = own.team_strategy_defense;
        stored[3] = own.team_strategy_pass;
    }
    m_pStrategyLayer->InitStrategy(stored[0], stored[1], stored[2], stored[3], true, 4);
    m_pStrategyLayer->registerSetStrategyObserver(this, &CGamePlayLayer::changeStrategy);
    addChild(m_pAlarmLayer, 40);
    m_pReplayMarker->setVisible(false);
    addChild(m_pReplayMarker, 50);
    InitCommentary();
    for (stage::Node*& card : m_pCardNode) {
        card = stage::Node::create();
        card->setName("hud_card");
        addChild(card, 3);
    }
    m_pCardNode[0]->setPosition(133, 0);
    m_pCardNode[1]->setPosition(518, 0);
}

void CGamePlayLayer::UsePeriodPanel(CResultAlarmLayer* panel) {
    if (!panel || panel == m_pAlarmLayer) return;
    if (m_pAlarmLayer && m_pAlarmLayer->parent() == this) removeChild(m_pAlarmLayer, true);
    m_pAlarmLayer = panel;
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
    if (m_pHud) m_pHud->SetGameTimer(minutes, seconds, endOfPeriod);
}

void CGamePlayLayer::SetScore(int first, int second) {
    m_nScore[0] = first;
    m_nScore[1] = second;
    if (m_pHud) m_pHud->SetGameScore(first, second);
}

void CGamePlayLayer::ChangeEmblem(int period) {
    m_nEmblemPeriod = period;
    if (m_pHud) m_pHud->ChangeEmblem(period);
}

void CGamePlayLayer::SetPPLKickOffAni(int side) {
    (void)side;
    ++m_nKickOffAnis;
    if (m_bBannerPlaying) return;  // one banner at a time; a request meanwhile is dropped
    StartBanner();
    if (m_pBoard) m_pBoard->ReserveSound(0);
}

void CGamePlayLayer::StartBanner() {
    m_bBannerPlaying = true;
    ++m_nBanners;
    // The banner files' timelines last 1.0 s; their end lets the next banner play.
    runAction(stage::act::sequence(
        {stage::act::delay(kBannerSeconds), stage::act::callFunc(this, &CGamePlayLayer::EndBanner)}));
}

void CGamePlayLayer::EndBanner() {
    m_bBannerPlaying = false;
}

void CGamePlayLayer::SetFastGame(int speed) {
    m_nSpeed = speed < 0 ? 0 : speed > 2 ? 2 : speed;
    if (m_pStrategyLayer) m_pStrategyLayer->SetActTimeRate(m_nSpeed);
    if (m_nSpeed == 0 && m_pAniLayer) m_pAniLayer->m_nAniState = -1;
}

void CGamePlayLayer::SetDisable(bool enable) {
    setVisible(enable);
    setTouchEnabled(enable);
    if (m_pStrategyLayer) m_pStrategyLayer->SetDisable(enable);
}

void CGamePlayLayer::changeStrategy(int kind, int choice) {
    if (!m_pBoard || kind < 0 || kind > 3) return;
    tagTeamInfo& own = m_pBoard->m_GameTeam[0].m_Info;
    uint8_t* bytes[4] = {&own.team_strategy_match, &own.team_strategy_attack, &own.team_strategy_defense,
                         &own.team_strategy_pass};
    *bytes[kind] = static_cast<uint8_t>(choice);
    if (m_pResultLayer)
        m_pResultLayer->ShowNoticePanel(m_pBoard->m_GameTeam[0].m_bDirection, 10 + 3 * kind + choice, nullptr);
}

int CGamePlayLayer::PossessionPercent(const int32_t own[3], const int32_t other[3]) {
    const int64_t s0 = static_cast<int64_t>(own[0]) + own[1] + own[2];
    const int64_t s1 = static_cast<int64_t>(other[0]) + other[1] + other[2];
    return static_cast<int>((200 * s0 / (s0 + s1 + 1)) / 2);
}

int CGamePlayLayer::CardSlotOf(int side, const CJqPlayer* player) const {
    // The club whose side byte is set (shown on the left) uses card slot 0.
    if (m_pBoard) return m_pBoard->m_GameTeam[side].m_bDirection ? 0 : 1;
    return player && player->m_pMyTeam && !player->m_pMyTeam->m_bDirection ? 1 : 0;
}

void CGamePlayLayer::SetPlayerCard(int side, CJqPlayer* player, bool force, bool animate) {
    (void)animate;
    if (side < 0 || side > 1) return;
    const int slot = CardSlotOf(side, player);
    stage::Node* card = m_pCardNode[slot];
    if (!force && card && card->numberOfRunningActions() > 0) return;  // still sliding: keep the shown player
    m_pCard[slot] = player;
    if (card) {
        card->stopAllActions();
        const float d = slot == 0 ? -1.0f : 1.0f;
        const float home = slot == 0 ? 133.0f : 518.0f;
        const float w = stage::Engine::shared().visibleSize().width / 5;
        card->setPositionX(home + d * w);
        card->runAction(stage::act::easeExponentialOut(stage::act::moveBy(0.5, stage::Point(-d * w, 0))));
    }
}

bool CGamePlayLayer::IsNowPlayerCard(int side, const CJqPlayer* player) const {
    if (side < 0 || side > 1) return false;
    return m_pCard[CardSlotOf(side, player)] == player;
}

void CGamePlayLayer::SetCommentaryName(int slot, const char* text) {
    if (slot < 0 || slot >= 12) return;
    std::snprintf(m_szName[slot], sizeof(m_szName[slot]), "%s", text ? text : "");
}

namespace {
int IndexOfSerial(const std::vector<tagPlayerInfo>& squad, uint32_t serial) {
    for (size_t i = 0; i < squad.size(); ++i)
        if (squad[i].player_seq == serial) return static_cast<int>(i);
    return -1;
}
}  // namespace

void CGamePlayLayer::ApplyChangePlayer() {
    CGameData* data = CGameData::sharedGameData();
    if (!data || !m_pBoard) return;
    const std::vector<tagPlayerInfo>& squad = m_pBoard->m_GameTeam[0].m_Info.squad;
    for (const std::pair<uint32_t, uint32_t>& change : data->pending_changes[0]) {
        data->applied_changes[0].push_back(static_cast<int32_t>(change.first));
        const int f = IndexOfSerial(squad, change.first);
        const int g = IndexOfSerial(squad, change.second);
        if (f < 0 || g < 0 || g >= SQUAD_STARTERS) continue;
        CJqPlayer* p = m_pBoard->GetPlayer(0, g);
        if (!p) continue;
        const int bound = p->m_nSquadIdx;
        const std::string outName =
            bound >= 0 && bound < static_cast<int>(squad.size()) ? squad[static_cast<size_t>(bound)].Tran_CN : "";
        p->ReloadPlayerInfo(g);
        if (f < 18 && g < 18) std::swap(data->player_record[0][f], data->player_record[0][g]);
        if (m_pResultLayer) m_pResultLayer->ShowChangePanel(outName.c_str(), squad[static_cast<size_t>(g)].Tran_CN);
    }
    for (int side = 0; side < 2; ++side)
        for (int slot = 0; slot < SQUAD_STARTERS; ++slot)
            if (CJqPlayer* p = m_pBoard->GetPlayer(side, slot)) p->ReloadPlayerInfo(-1);
    data->pending_changes[0].clear();
    data->pending_changes[1].clear();
    m_pBoard->NowPlaySound(10001 + Rand(3), false, 2);
    m_pBoard->SetEventMsg(0, 0, MSG_SUBSTITUTION);
}

void CGamePlayLayer::ReloadPlayer() {
    CGameData* data = CGameData::sharedGameData();
    if (!m_pBoard || !data) return;
    const std::vector<tagPlayerInfo>& squad = m_pBoard->m_GameTeam[0].m_Info.squad;
    int boundTo[SQUAD_STARTERS];
    for (int i = 0; i < SQUAD_STARTERS; ++i) boundTo[i] = i;
    for (const std::pair<uint32_t, uint32_t>& change : data->pending_changes[0]) {
        const int e = IndexOfSerial(squad, change.first);
        const int i = IndexOfSerial(squad, change.second);
        if (e < 0 || i < 0 || i >= SQUAD_STARTERS) continue;
        boundTo[i] = e;  // the incoming card sits in slot i; the outgoing player plays on until the restart
    }
    for (int slot = 0; slot < SQUAD_STARTERS; ++slot)
        if (CJqPlayer* p = m_pBoard->GetPlayer(0, slot)) p->SetPlayerInfo(boundTo[slot]);
}
