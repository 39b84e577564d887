/*
 * Runs the match screen's HUD: score, clock, club names with their emblems, speed buttons, and the
 * squad board that slides over the play layer. onEnter builds it all from the level file and hands
 * itself to the play layer as its HUD. Touches on the lower buttons either set the game speed or
 * open and close the board, and m_bBoardHidden decides which of these a touch may do. The squad
 * board is a shared instance, borrowed in onEnter and given back in onExit, and it edits the game
 * board's live copy of team 0.
 */
#include "CGameMainLayer.h"

#include <algorithm>

#include "CClubInfoManager.h"
#include "CGameBoard.h"
#include "CGameData.h"
#include "CJqPlayer.h"
#include "CPlayerCard.h"
#include "CResultAlarmLayer.h"
#include "CResultLayer.h"
#include "CTeamManager.h"
#include "R2X.h"
#include "XBPushAndPurchaseManager.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"
#include "stage/TouchObservers.h"

namespace {
constexpr const char* kLevelFile = "Levels/GAMEPLAY/GamePlayUpDownUI.plhs";
constexpr const char* kFont = "fonts/DFYuanW7-GBK.ttf";
// The order matters: a button's index here is the value passed to SetFastGame, so gp_skip sends 2.
constexpr const char* kSpeedButtons[3] = {"gp_normal", "gp_fast", "gp_skip"};
constexpr stage::Color3 kHighlight{222, 200, 0};
constexpr stage::Color3 kWhite{255, 255, 255};
constexpr int kTickerZ = 10;
// The stamina that counts as a full gauge; 160000 gives 160000 * 100 / 320000 = 50.
constexpr int kStaminaFull = 320000;

// The squad index (among the first 18) of the partner of a card in the pending pairs, the last pair holding it
// winning; -1 when the card is in no pair or its partner is not there.
int PartnerOnBoard(const std::vector<std::pair<uint32_t, uint32_t>>& pairs, const std::vector<tagPlayerInfo>& squad,
                   uint32_t serial) {
    // Kept apart from partner so that a partner serial of 0 is not taken for no partner. The loop
    // has no early exit: with pairs (5,9) and (9,12), serial 9 first finds 5 and ends with 12.
    bool found = false;
    uint32_t partner = 0;
    for (const auto& pair : pairs) {
        if (pair.first == serial) {
            partner = pair.second;
            found = true;
        } else if (pair.second == serial) {
            partner = pair.first;
            found = true;
        }
    }
    if (!found) return -1;
    const size_t n = std::min<size_t>(squad.size(), 18);
    for (size_t i = 0; i < n; ++i)
        if (squad[i].player_seq == partner) return static_cast<int>(i);
    return -1;
}

// A negative frame hides the sprite, which is how ClockOf and ScoreOf blank a digit with -1. A
// null sprite is skipped.
void ShowFrame(stage::LevelSprite* s, int frame) {
    if (!s) return;
    s->setVisible(frame >= 0);
    if (frame >= 0) s->setFrame(frame);
}
}  // namespace

// Splits a time into digit frames. 105 minutes and 7 seconds give 1, 0, 5, 0, 7; below 100 minutes
// the hundreds digit is -1 and so hidden. Negative minutes become 0, while seconds wrap into 0 to
// 59 without carrying into the minutes, so -5 reads as 55.
CGameMainLayer::ClockDigits CGameMainLayer::ClockOf(int minutes, int seconds) {
    minutes = std::max(0, minutes);
    seconds = ((seconds % 60) + 60) % 60;
    return {minutes >= 100 ? (minutes / 100) % 10 : -1, (minutes / 10) % 10, minutes % 10, (seconds / 10) % 6,
            seconds % 10};
}

// One-digit scores use a sprite of their own and two-digit scores use the other two, so one of the
// groups is always -1. 7 gives {7, -1, -1}, 12 gives {-1, 1, 2}, and 120 is held at 99.
CGameMainLayer::ScoreDigits CGameMainLayer::ScoreOf(int value) {
    value = std::clamp(value, 0, 99);
    if (value < 10) return {value, -1, -1};
    return {-1, value / 10, value % 10};
}

CGameMainLayer* CGameMainLayer::create() {
    auto* layer = new CGameMainLayer();
    layer->autorelease();
    return layer;
}

CGameMainLayer::~CGameMainLayer() {
    if (m_pLoader) m_pLoader->release();
}

// Gives null until onEnter has created the loader.
stage::LevelSprite* CGameMainLayer::Sprite(const std::string& name) const {
    return m_pLoader ? m_pLoader->sprite(name) : nullptr;
}

void CGameMainLayer::onEnter() {
    stage::Layer::onEnter();
    R2X::m_Inst.EnableDisplayLayer(this, kTickerZ);
    m_bBoardHidden = true;
    m_pLoader = stage::LevelLoader::create(kLevelFile);
    m_pLoader->addObjects(this);
    m_pMain = m_pLoader->layer("MAIN_LAYER");

    m_pAlarmLayer = CResultAlarmLayer::create();
    m_pAlarmLayer->setPosition(0, 0);
    m_pMain->addChild(m_pAlarmLayer, 7);

    m_pPlayLayer = CGamePlayLayer::create();
    m_pPlayLayer->SetHud(this);
    m_pPlayLayer->UsePeriodPanel(m_pAlarmLayer);
    m_pPlayLayer->CreateBoard();
    m_pMain->addChild(m_pPlayLayer, 2);
    CGameBoard* board = m_pPlayLayer->GetBoard();

    CGameData* data = CGameData::sharedGameData();
    CClubInfoManager* clubs = CClubInfoManager::sharedClubInfoManager();
    m_bRankLeague = clubs && clubs->match_mode == MATCH_RANK_LEAGUE;
    // The squad board is set up only when both the game board and the match data exist, so
    // m_pTeamBoard can stay null and later uses test it.
    if (board && data) {
        tagTeamInfo& own = board->m_GameTeam[0].m_Info;
        own.MakeBoost();
        m_pTeamBoard = CTeamManager::GetInstance();
        // Receives the address of the game board's own team info rather than a copy, so
        // SetBoardGauges sees the squad as the formation board has left it.
        m_pTeamBoard->InitSquadUI(m_pMain, data->my_match_team.team_emblem, true, TYPE_SQUAD_MATCH, &own, 2, 2);
        // From here the squad board is parked, locked, hidden and deaf to touches, the same state
        // CloseBoard leaves, matching m_bBoardHidden being true.
        m_pTeamBoard->setPositionX(kBoardParkedX);
        m_pTeamBoard->m_bLockTouch = true;
        m_pTeamBoard->setVisible(false);
        m_pTeamBoard->setTouchEnabled(false);
        m_pTeamBoard->SetShowFormation(false);
    }

    for (int side = 0; side < 2; ++side)
        for (int d = 0; d < 3; ++d)
            m_pScore[side][d] =
                Sprite(std::string(side == 0 ? "game_point_nb_L" : "game_point_nb_R") + std::to_string(d));
    SetGameScore(0, 0);
    m_pClockHundreds = Sprite("game_time_nb_m");
    m_pClockSeparator = Sprite("game_time_nb10");
    m_pClock[0] = Sprite("game_time_nb_m0");
    m_pClock[1] = Sprite("game_time_nb_m1");
    m_pClock[2] = Sprite("game_time_nb_s0");
    m_pClock[3] = Sprite("game_time_nb_s1");

    m_pEmblem[0] = Sprite("teamemblem_001");
    m_pEmblem[1] = Sprite("teamemblem_002");
    if (data) {
        m_pEmblem[0]->setFrame(data->my_match_team.team_emblem);
        m_pEmblem[1]->setFrame(data->opp_match_team.team_emblem);
    }
    for (int side = 0; side < 2; ++side) {
        const char* name = clubs ? (side == 0 ? clubs->my_team.team_name : clubs->opp_team.team_name) : "";
        m_pName[side] = stage::TextLabel::create(name, kFont, 16);
        m_pName[side]->setColor(kWhite);
        m_pName[side]->setPosition(m_pEmblem[side]->positionX(), m_pEmblem[side]->positionY() - 40);
        m_pMain->addChild(m_pName[side], 6);
    }
    for (int side = 0; side < 2; ++side) {
        m_pRank[side] = Sprite(side == 0 ? "RankEmblem0" : "RankEmblem1");
        m_pVip[side] = Sprite(side == 0 ? "VIPEmblem0" : "VIPEmblem1");
    }
    if (clubs) {
        // Must come after the name labels and the emblem sprites are in place, because the layout
        // measures the label's width and returns early if one of the three is null.
        LayOutEmblems(0, clubs->my_team, true, m_pRank[0]->positionX());
        LayOutEmblems(1, clubs->opp_team, false, m_pRank[1]->positionX());
    }

    for (int i = 0; i < 3; ++i) {
        m_pSpeed[i] = Sprite(kSpeedButtons[i]);
        // In the rank league the speed buttons are hidden and get no touch handlers, so the match
        // speed can't be changed from here.
        if (m_bRankLeague) {
            m_pSpeed[i]->setVisible(false);
        } else {
            m_pSpeed[i]->onTouchBegan(this, &CGameMainLayer::EventUnderMenuButtonTouchDown);
            m_pSpeed[i]->onTouchEnded(this, &CGameMainLayer::EventUnderMenuButtonTouchUp);
            // Frame 1 marks the chosen speed; the match starts with the first button chosen.
            m_pSpeed[i]->setFrame(i == 0 ? 1 : 0);
        }
    }
    Sprite("gp_btnpanel")->setVisible(!m_bRankLeague);
    m_pChangeBtn = Sprite("gp_change_btn");
    m_pChangeTxt = Sprite("gp_change_txt");
    m_pChangeBtn->onTouchBegan(this, &CGameMainLayer::EventUnderMenuButtonTouchDown);
    m_pChangeBtn->onTouchEnded(this, &CGameMainLayer::EventUnderMenuButtonTouchUp);
    m_pChangeBtn->setFrame(0);
    m_pChangeTxt->setFrame(0);
}

// The squad board outlives this layer, so its position is moved back from the parked one before it
// is released for its next user. Clearing the pointer stops later calls from reaching it.
void CGameMainLayer::onExit() {
    R2X::m_Inst.DisableDisplayLayer();
    if (m_pTeamBoard) {
        m_pTeamBoard->setPositionX(0);
        m_pTeamBoard->DisableSquadUI();
        m_pTeamBoard = nullptr;
    }
    stage::Layer::onExit();
}

void CGameMainLayer::SetGameTimer(int minutes, int seconds, bool highlight) {
    const ClockDigits c = ClockOf(minutes, seconds);
    ShowFrame(m_pClockHundreds, c.hundreds);
    const int digits[4] = {c.minTens, c.minUnits, c.secTens, c.secUnits};
    for (int i = 0; i < 4; ++i) {
        ShowFrame(m_pClock[i], digits[i]);
        if (m_pClock[i]) m_pClock[i]->setColor(highlight ? kHighlight : kWhite);
    }
    if (m_pClockSeparator) m_pClockSeparator->setColor(highlight ? kHighlight : kWhite);
}

void CGameMainLayer::SetGameScore(int left, int right) {
    const int values[2] = {left, right};
    for (int side = 0; side < 2; ++side) {
        const ScoreDigits s = ScoreOf(values[side]);
        ShowFrame(m_pScore[side][0], s.single);
        ShowFrame(m_pScore[side][1], s.tens);
        ShowFrame(m_pScore[side][2], s.units);
    }
}

// Swaps the sides by period: in even periods team 0 is on the left, in odd ones team 1. In period
// 1, left is 1, so the left label gets team 1's name and the user's emblem moves to x 437.
void CGameMainLayer::ChangeEmblem(int period) {
    CGameBoard* board = m_pPlayLayer ? m_pPlayLayer->GetBoard() : nullptr;
    if (!board) return;
    const int left = period % 2;
    m_pName[0]->setString(board->m_GameTeam[left].m_Info.team_name);
    m_pName[1]->setString(board->m_GameTeam[1 - left].m_Info.team_name);
    constexpr float kSideX[2] = {132, 437};
    for (int side = 0; side < 2; ++side) {
        // Sets the names back to their fixed places first. LayOutEmblems shifts them by relative
        // steps, which would add up from period to period otherwise; the club emblems below also
        // need the unshifted x.
        m_pName[side]->setPositionX(kSideX[side]);
        if (m_pRank[side]) m_pRank[side]->setPositionX(kSideX[side]);
        if (m_pVip[side]) m_pVip[side]->setPositionX(kSideX[side]);
    }
    // The user's emblem follows the user's club: right in odd periods.
    m_pEmblem[0]->setPositionX(m_pName[left == 0 ? 0 : 1]->positionX());
    m_pEmblem[1]->setPositionX(m_pName[left == 0 ? 1 : 0]->positionX());
    if (CClubInfoManager* clubs = CClubInfoManager::sharedClubInfoManager()) {
        LayOutEmblems(0, left == 0 ? clubs->my_team : clubs->opp_team, left == 0, kSideX[0]);
        LayOutEmblems(1, left == 0 ? clubs->opp_team : clubs->my_team, left != 0, kSideX[1]);
    }
}

// Places the rank and VIP emblems to the left of the name and nudges the name right to make room.
// With rankX 132 and a name 80 wide, a lone emblem sits at 132 - 40 - 3 = 89 and the name moves by
// 9. With both, the VIP emblem goes to 101, the rank emblem back to 81, and the name moves by 21
// in all. The name must be at its base position on entry.
void CGameMainLayer::LayOutEmblems(int screenSide, const tagTeamInfo& club, bool userClub, float rankX) {
    stage::LevelSprite* rank = m_pRank[screenSide];
    stage::LevelSprite* vip = m_pVip[screenSide];
    stage::TextLabel* name = m_pName[screenSide];
    if (!rank || !vip || !name) return;
    const float w = name->contentSize().width;
    // -1 (255 read unsigned) is no emblem; the user's own is hidden too while its new-emblem marker waits.
    bool showRank = club.rank_league_emblem != -1;
    if (showRank && userClub) showRank = !XBPushAndPurchaseManager::getInstance()->IsSameAlarmRankEmbleData(-1);
    rank->setVisible(showRank);
    if (showRank) {
        // The field is signed, so the cast turns ids above 127 back into positive frames; -2
        // becomes 254.
        rank->setFrame(static_cast<uint8_t>(club.rank_league_emblem));
        rank->setPositionX(rankX - w / 2 - 3);
        name->setPositionX(name->positionX() + 9);
    }
    vip->setVisible(club.vip_grade >= 1);
    if (club.vip_grade < 1) return;
    // Grades start at 1 and frames at 0.
    vip->setFrame(club.vip_grade - 1);
    if (showRank) {
        vip->setPositionX(rank->positionX() + 12);
        rank->setPositionX(vip->positionX() - 20);
        name->setPositionX(name->positionX() + 12);
    } else {
        vip->setPositionX(rankX - w / 2 - 3);
        name->setPositionX(name->positionX() + 9);
    }
}

std::string CGameMainLayer::LeftName() const {
    return m_pName[0] ? m_pName[0]->string() : "";
}
std::string CGameMainLayer::RightName() const {
    return m_pName[1] ? m_pName[1]->string() : "";
}

// Blocks the lower buttons while the period panel is up or a card is selected or being dragged, so
// the board can't close in the middle of a swap. Both touch handlers ask it, so a press that began
// earlier is dropped if the block starts before release.
bool CGameMainLayer::MenuBlocked() const {
    if (m_pAlarmLayer && m_pAlarmLayer->IsPeriodPanelVisible()) return true;
    return m_pTeamBoard && (m_pTeamBoard->m_nSelectCard != -1 || m_pTeamBoard->m_bDragCard);
}

void CGameMainLayer::EventUnderMenuButtonTouchDown(stage::TouchRecord* touch) {
    if (!touch || MenuBlocked()) return;
    if (touch->sprite == m_pChangeBtn || touch->sprite == m_pChangeTxt) {
        // The change button uses frames 0 and 1 for idle and pressed while the board is hidden, 2
        // and 3 while it is open.
        m_pChangeBtn->setFrame(m_bBoardHidden ? 1 : 3);
        m_pChangeTxt->setFrame(m_bBoardHidden ? 1 : 3);
        return;
    }
    for (stage::LevelSprite* b : m_pSpeed)
        if (touch->sprite == b && m_bBoardHidden) b->setFrame(1);
}

void CGameMainLayer::EventUnderMenuButtonTouchUp(stage::TouchRecord* touch) {
    if (!touch || MenuBlocked()) return;
    if (touch->sprite == m_pChangeBtn || touch->sprite == m_pChangeTxt) {
        if (m_bBoardHidden)
            OpenBoard();
        else
            CloseBoard();
        return;
    }
    if (!m_bBoardHidden) return;  // the speed buttons do nothing while the formation board is open
    for (int i = 0; i < 3; ++i) {
        if (touch->sprite != m_pSpeed[i]) continue;
        for (int j = 0; j < 3; ++j) m_pSpeed[j]->setFrame(j == i ? 1 : 0);
        m_pPlayLayer->SetFastGame(i);
    }
}

// Fills the gauges from the state at the time of the call. A pending change has already moved the
// cards on the board, but the pitch still has the old player, so the two cards of a pair are
// treated apart from the rest.
void CGameMainLayer::SetBoardGauges() {
    CGameData* data = CGameData::sharedGameData();
    CGameBoard* board = m_pPlayLayer->GetBoard();
    if (!data || !board || !m_pTeamBoard) return;
    const std::vector<tagPlayerInfo>& squad = board->m_GameTeam[0].m_Info.squad;
    const auto pending = [data](uint32_t serial) {
        for (const auto& c : data->pending_changes[0])
            if (c.first == serial || c.second == serial) return true;
        return false;
    };
    const int n = std::min<int>(CTeamManager::kCardViews, static_cast<int>(squad.size()));
    for (int i = 0; i < n; ++i) {
        CPlayerCard* card = m_pTeamBoard->m_pPlayerCard[i];
        if (!card) continue;
        const uint32_t serial = squad[static_cast<size_t>(i)].player_seq;
        if (i < SQUAD_STARTERS) {
            CJqPlayer* p = board->GetPlayer(0, i);
            const tagPlayerInfo* bound = p ? p->GetCard() : nullptr;
            // The pitch player in this slot is about to leave, and the card shown here is the one
            // coming on, so it gets a full gauge.
            if (!p || (bound && pending(bound->player_seq)))
                card->SetHPGuage(100, 100);
            else
                card->SetHPGuage(std::max(0, p->m_nStamina) * 100 / kStaminaFull, 100);
            continue;
        }
        // The partner is looked up in the squad the formation board edits (the board's copy), where the pair's cards
        // have already traded places; the match data's copy of the club is written back only at full time.
        const int partner = PartnerOnBoard(data->pending_changes[0], squad, serial);
        // A bench card whose partner sits among the starters is the one still playing, so it shows
        // the stamina of the player on the pitch in that slot.
        CJqPlayer* onPitch = partner >= 0 && partner < SQUAD_STARTERS ? board->GetPlayer(0, partner) : nullptr;
        const auto& out = data->applied_changes[0];
        if (onPitch)
            card->SetHPGuage(std::max(0, onPitch->m_nStamina) * 100 / kStaminaFull, 100);
        else if (std::find(out.begin(), out.end(), static_cast<int32_t>(serial)) != out.end())
            card->NoVisibleHPGuage();
        else
            card->SetHPGuage(100, 100);
    }
}

void CGameMainLayer::OpenBoard() {
    m_bBoardHidden = false;
    m_pChangeBtn->setFrame(2);
    m_pChangeTxt->setFrame(2);
    if (m_pTeamBoard) m_pTeamBoard->ReloadData();
    for (stage::LevelSprite* b : m_pSpeed) b->setOpacity(kDimmedOpacity);
    m_pPlayLayer->SetDisable(false);
    if (m_pTeamBoard) {
        m_pTeamBoard->setVisible(true);
        m_pTeamBoard->setTouchEnabled(true);
        m_pTeamBoard->m_bLockTouch = false;
        m_pTeamBoard->SetSubPlayerPanel(true);
        m_pTeamBoard->setPositionX(0);
    }
    SetBoardGauges();
}

void CGameMainLayer::CloseBoard() {
    m_bBoardHidden = true;
    m_pChangeBtn->setFrame(0);
    m_pChangeTxt->setFrame(0);
    for (stage::LevelSprite* b : m_pSpeed) b->setOpacity(255);
    m_pPlayLayer->ReloadPlayer();
    CGameData* data = CGameData::sharedGameData();
    if (CResultLayer* overlay = m_pPlayLayer->m_pResultLayer) {
        if (data && (!data->pending_changes[0].empty() || !data->pending_changes[1].empty()))
            overlay->ShowReservePanel();
        else
            overlay->closeReservePanel();
    }
    m_pPlayLayer->SetDisable(true);
    if (m_pTeamBoard) {
        m_pTeamBoard->setVisible(false);
        m_pTeamBoard->setTouchEnabled(false);
        m_pTeamBoard->m_bLockTouch = true;
        m_pTeamBoard->SetSubPlayerPanel(true);
        m_pTeamBoard->setPositionX(kBoardParkedX);
    }
}
