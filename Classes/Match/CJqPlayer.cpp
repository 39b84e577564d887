// Binding to the line-up, motions, speeds, stamina and the node of a match player.
#include "CJqPlayer.h"

#include <algorithm>
#include <cstdlib>

#include "CAnimationLayer.h"
#include "CClubInfoManager.h"
#include "CGameBoard.h"
#include "CGameData.h"
#include "CJqBall.h"
#include "GVXLLoader.h"
#include "JqAngle.h"
#include "JqPitch.h"
#include "Rand.h"
#include "stage/Actions.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"
#include "tagRecordPlayer.h"

namespace {

constexpr int kDefaultSpeed = 230;
constexpr int kAccel = 128;

}  // namespace

CJqPlayer::CJqPlayer(CGameBoard* board, int team, int slot, int squadIdx)
    : m_pBoard(board),
      m_pMyTeam(&board->m_GameTeam[team & 1]),
      m_pOppTeam(&board->m_GameTeam[(team & 1) ^ 1]),
      m_pSetPiece(&board->m_SetPiece),
      m_pAniTable(nullptr),
      m_pRecord(nullptr),
      m_nMotion(MOTION_NONE),
      m_nHoldMode(HOLD_FREE),
      m_nAIWait(0),
      m_bPushRefused(false),
      m_bMoveLock(false),
      m_nMotionFrm(0),
      m_nMotionLen(0),
      m_bMotionLoop(false),
      m_nAIDelay(0),
      m_nGKReach(0),
      m_nRunRate(200),
      m_nShotAlert(0),
      m_pBall(board->GetBall()),
      m_pAniLayer(board->m_pAniLayer),
      m_pProcess(&board->m_Process),
      m_bBooked(false),
      m_nCardState(0),
      m_nLine(LINE_NONE),
      m_nRole(ROLE_NONE),
      m_nTeam(team),
      m_nSlot(slot),
      m_nFirstSquadIdx(squadIdx),
      m_nSquadIdx(squadIdx),
      m_nInitSpeed(kDefaultSpeed),
      m_nTopSpeed(kDefaultSpeed * 16 / 20),
      m_nAccel(kAccel),
      m_nDiveRate(0),
      m_nGravity(0),
      m_nBoxHold(0),
      m_nDashRate(0),
      m_bTouchSkill(false),
      m_nStamina(kFullStamina),
      m_nBurst(kFullBurst),
      m_nMain(0),
      m_nPass(0),
      m_nPhysical(0),
      m_nSpeedAbility(0),
      m_nDribbleAngle(0),
      m_pNameTag(nullptr),
      m_pSprite(nullptr),
      m_pAniCells(board->AniCells()) {
    m_nObjType = 1;
    if (m_nSlot > 11) m_nOutOfPlay |= kOutOfSlot;  // the slot never changes
    if (CGameData* data = CGameData::sharedGameData()) m_pAniTable = data->ani_table.get();
    InitPlayerInfo();
}

namespace {
constexpr double kFadeSeconds = 0.5;
constexpr std::size_t kFadedNodes = 5;  // the node, its body, shadow, marker and name tag
}  // namespace

CJqPlayer::~CJqPlayer() {
    if (m_pNode) m_pNode->release();
    for (stage::Action* a : m_FadeIns) a->release();
    for (stage::Action* a : m_FadeOuts) a->release();
}

void CJqPlayer::AttachNode(stage::Node* node, stage::Sprite* body) {
    if (node) node->retain();
    if (m_pNode) m_pNode->release();
    m_pNode = node;
    m_pSprite = body;
    m_bFadeSeen = true;
    if (m_pNode) m_pNode->setVisible(IsVisible());
    // The fades are made with the node, so the first restart makes none either; the name tag comes later.
    if (m_pNode) KeepFades(kFadedNodes);
}

// ---- binding ---------------------------------------------------------------------------------------------

void CJqPlayer::ResetMotionState() {
    m_bMoveLock = false;
    m_nAIDelay = 0;
    m_nDribbleAngle = 0;
    m_nGKReach = 0;
    m_nSpeed = kDefaultSpeed;
    m_nAccel = kAccel;
    m_nRunRate = 200;
    m_nGravity = 0;
    m_nDiveRate = 0;
    m_nBurst = kFullBurst;
}

void CJqPlayer::InitPlayerInfo() {
    ResetMotionState();
    m_nStamina = kFullStamina;
    SetSentOff(false);
    m_bBooked = false;
    m_nCardState = 0;
    SetMotion(MOTION_NONE);
    m_nHoldMode = HOLD_FREE;
    m_nAIWait = 0;
    m_nMotionFrm = 0;
    m_nMotionLen = 0;
    m_bMotionLoop = false;
    m_nBoxHold = 0;
    m_nDashRate = 0;
    m_bTouchSkill = false;
    // The abilities of the slot's own squad entry (the squad index a slot starts with).
    ReadAbilities(m_nSlot);
    ReadSpeeds();
    GetPosByFormation(m_nTeam, m_nSlot);
}

void CJqPlayer::SetPlayerInfo(int squadIdx) {
    m_nSquadIdx = squadIdx;
    if (m_pRecord && m_pRecord->m_nRed > 0) {
        SetSentOff(true);
        SetVisible(false);
    } else {
        SetSentOff(false);
        m_bBooked = m_pRecord && m_pRecord->m_nYellow > 0;
        SetVisible(true);
    }
    m_nCardState = (IsSentOff() ? 2 : 0) + (m_bBooked ? 1 : 0);
    ResetMotionState();
    ReadAbilities(m_nSquadIdx);
    ReadSpeeds();
    GetPosByFormation(m_nTeam, m_nSlot);
    if (m_nSlot != 0 && m_pNameTag) {
        if (const tagPlayerInfo* card = GetCard()) m_pNameTag->setString(card->Tran_CN);
    }
}

void CJqPlayer::ReloadPlayerInfo(int squadIdx) {
    if (squadIdx != -1) {
        SetSentOff(false);
        m_bBooked = false;
        m_nCardState = 0;
        ResetMotionState();
        m_nSquadIdx = squadIdx;
        m_nStamina = kFullStamina;
        m_nBurst = kFullBurst;
    }
    ReadAbilities(m_nSquadIdx);
    ReadSpeeds();
    GetPosByFormation(m_nTeam, m_nSlot);
    if (m_nSlot != 0 && m_pNameTag) {
        if (const tagPlayerInfo* card = GetCard()) m_pNameTag->setString(card->Tran_CN);
    }
}

const tagPlayerInfo* CJqPlayer::GetCard() const {
    const std::vector<tagPlayerInfo>& squad = m_pMyTeam->m_Info.squad;
    if (m_nSquadIdx < 0 || m_nSquadIdx >= static_cast<int>(squad.size())) return nullptr;
    return &squad[m_nSquadIdx];
}

void CJqPlayer::ReadAbilities(int squadIdx) {
    const tagTeamInfo& club = m_pMyTeam->m_Info;
    m_nMain = club.GetPlayerStat(squadIdx, STAT_MAIN, STAT_TYPE_TEAMWORK, -1) * 10;
    m_nPass = club.GetPlayerStat(squadIdx, STAT_PASS, STAT_TYPE_TEAMWORK, -1) * 10;
    m_nPhysical = club.GetPlayerStat(squadIdx, STAT_PHYSICAL, STAT_TYPE_TEAMWORK, -1) * 10;
    m_nSpeedAbility = BandSpeed(club.GetPlayerStat(squadIdx, STAT_SPEED, STAT_TYPE_TEAMWORK, -1));
    // A substitution swaps the cards of the squad in place, so the card at the same entry may be another one.
    m_bSprintCostKnown = false;
}

int CJqPlayer::BandSpeed(int s) const {
    const CGameBoard& b = *m_pBoard;
    const int avg = b.m_nSpeedAvg;
    if (avg == 0) return s * 10;
    const int mid = static_cast<int>(b.m_fSpeedMid);
    int v;
    if (s > avg) {
        if (b.m_bSpeedWideHigh)
            v = (s - avg) * static_cast<int>(b.m_fSpeedHigh - b.m_fSpeedMid) / (b.m_nSpeedMax - avg) + mid;
        else
            v = s - avg + mid;
    } else {
        if (b.m_bSpeedWideLow)
            v = (s - b.m_nSpeedMin) * static_cast<int>(b.m_fSpeedMid - b.m_fSpeedLow) / (avg - b.m_nSpeedMin) +
                static_cast<int>(b.m_fSpeedLow);
        else
            v = s - avg + mid;
    }
    return v * 10;
}

void CJqPlayer::ReadSpeeds() {
    // An ability of 700 gives the default start speed 230; acceleration is capped at four fifths of it.
    m_nInitSpeed = (m_nSpeedAbility * 100 / 700 + 60) * 2100 / 1458;
    m_nTopSpeed = m_nInitSpeed * 16 / 20;
}

void CJqPlayer::GetPosByFormation(int team, int slot) {
    const tagTeamInfo& club = m_pBoard->m_GameTeam[team & 1].m_Info;
    const int d = club.line_count[0];
    const int m = club.line_count[1];
    const int n = club.line_count[2];
    const int f = club.line_count[3];
    m_nLine = LINE_NONE;
    m_nRole = ROLE_NONE;
    if (slot == 0) {
        m_nLine = LINE_GOALKEEPER;
    } else if (slot <= d) {
        m_nLine = LINE_DEFENDER;
        m_nRole = (slot == 1 || slot == d) ? ROLE_WIDE_DEFENDER : ROLE_CENTRAL_DEFENDER;
    } else if (slot <= d + m) {
        m_nLine = LINE_MIDFIELDER;
        m_nRole = ROLE_DEFENSIVE_MIDFIELDER;
    } else if (slot <= d + m + n) {
        m_nLine = LINE_MIDFIELDER;
        m_nRole = (slot == d + m + 1 || slot == d + m + n) ? ROLE_WIDE_MIDFIELDER : ROLE_CENTRAL_MIDFIELDER;
    } else if (slot <= d + m + n + f) {
        m_nLine = LINE_FORWARD;
        m_nRole = ROLE_FORWARD;
    }
}

// ---- motions ---------------------------------------------------------------------------------------------

void CJqPlayer::InitMotion(int motion, bool loop) {
    m_nCardState = motion == MOTION_SLIDING ? 100 : 0;
    SetMotion(motion);
    m_bMotionLoop = loop;
    m_nMotionFrm = 0;
    m_nMotionLen = GetAniVal(motion, ANI_LENGTH) * g_nFrmRate;
}

void CJqPlayer::ChangeMotion(int motion, bool loop) {
    if (motion == m_nMotion) return;
    if (m_pSprite) m_pSprite->setRotation(0);
    InitMotion(motion, loop);
}

void CJqPlayer::DoAnimate() {
    if (m_nMotionFrm < m_nMotionLen)
        ++m_nMotionFrm;
    else if (m_bMotionLoop)
        m_nMotionFrm = 0;
}

// ---- speeds and stamina ----------------------------------------------------------------------------------

void CJqPlayer::SetSpeedStart() {
    if (m_nSpeed < m_nInitSpeed) m_nSpeed = m_nInitSpeed;
}

void CJqPlayer::SetSpeedSlow() {
    if (m_nSlot != 0) m_nSpeed = m_nInitSpeed / (Rand(6) + 1);
}

void CJqPlayer::SetSpeedAcc() {
    SetSpeedStart();
    m_nSpeed = std::min(m_nSpeed + m_nAccel, m_nTopSpeed);
}

void CJqPlayer::SetSpeedTouch() {
    m_nSpeed = std::max(m_nSpeed * 7 >> 3, m_nInitSpeed);
}

int CJqPlayer::RunRateFloor() const {
    if (m_nShotAlert > 0) return 100;
    const CGameBoard& b = *m_pBoard;
    if (!b.m_bAssist) return 40;
    const int own = b.m_pRecord[m_nTeam & 1] ? b.m_pRecord[m_nTeam & 1]->m_nGoal : 0;
    const int opp = b.m_pRecord[(m_nTeam & 1) ^ 1] ? b.m_pRecord[(m_nTeam & 1) ^ 1]->m_nGoal : 0;
    if (m_nTeam == 0) return own - opp <= 4 ? 80 : 40;
    if (b.m_nPeriod == 0) return 30;
    return own - opp <= 2 ? 20 : 40;
}

void CJqPlayer::UpdateRunRate() {
    // The stored facing is the one of the player moved last, whoever he was.
    int& stored = m_pBoard->m_nRunFacing;
    // A turn from one half of the circle (0..179, 180..359) into the other; a facing outside the circle's degrees
    // is in neither. Most steps stay in the same half, so that is asked first.
    const auto inCircle = [](int a) { return static_cast<unsigned>(a) < 360u; };
    // Within the circle, a facing less the half turn (unsigned, so that it wraps) has its top bit set exactly in
    // the first half: the two lie in different halves when those bits differ, which one exclusive or shows.
    const auto lessHalf = [](int a) { return static_cast<uint32_t>(a) - 180u; };
    if (((lessHalf(m_nAngle) ^ lessHalf(stored)) >> 31) != 0 && inCircle(m_nAngle) && inCircle(stored))
        m_nRunRate = 2 * RunRateFloor();
    stored = m_nAngle;
    if (m_nRunRate < 200) m_nRunRate = std::min(m_nRunRate + (m_nLine == LINE_MIDFIELDER ? 2 : 4), 200);
}

// ---- situation tests -------------------------------------------------------------------------------------

bool CJqPlayer::IsOffsidePlayer() const {
    const bool attacksPlus = m_pMyTeam->m_bDirection;
    const int x = m_pPos->x;
    if ((x > 0) != attacksPlus) return false;
    const int line = m_pOppTeam->m_nLastLineX;
    return attacksPlus ? x > line : x <= line;
}

bool CJqPlayer::IsGKCatchable() const {
    return m_nLine == LINE_GOALKEEPER && GetPosArea(*m_pPos, m_pMyTeam->m_bDirection) == ZONE_OWN_BOX &&
           m_pBall->m_nTouchTeam != m_nTeam;
}

void CJqPlayer::SetVisible(bool visible) {
    m_nOutOfPlay = static_cast<uint8_t>(visible ? m_nOutOfPlay & ~kOutHidden : m_nOutOfPlay | kOutHidden);
    if (m_pNode) m_pNode->setVisible(visible);
}

bool CJqPlayer::IsBallOwner() const {
    return m_pBall->m_nTouchTeam == m_nTeam && m_pBall->m_nTouchIdx == m_nSlot;
}

bool CJqPlayer::HasBallInHands() const {
    return m_pBall->m_bHeld && IsBallOwner();
}

// ---- node actions ----------------------------------------------------------------------------------------

// The node and each child fade by themselves (opacity does not cascade). The fades are kept actions, made
// once per player and run again at every restart, so organising a set piece makes no new objects. A kept fade
// still running on its node starts over from the node's opacity at that moment, last in the run order: the same
// as adding a new fade after it, since the newest fade steps last in a frame (so it sets the opacity) and ends
// last.

void CJqPlayer::KeepFades(std::size_t atLeast) {
    const std::size_t nodes = std::max(atLeast, 1 + m_pNode->children().size());
    m_FadeIns.reserve(nodes);
    m_FadeOuts.reserve(nodes);
    while (m_FadeIns.size() < nodes) {
        m_FadeIns.push_back(stage::act::fadeIn(kFadeSeconds));
        m_FadeIns.back()->retain();
    }
    while (m_FadeOuts.size() < nodes) {
        m_FadeOuts.push_back(stage::act::fadeOut(kFadeSeconds));
        m_FadeOuts.back()->retain();
    }
}

void CJqPlayer::RunKeptFade(std::vector<stage::Action*>& kept, stage::Node* node, bool fadeIn) {
    stage::Action* idle = nullptr;
    for (stage::Action* a : kept) {
        if (a->target() == node) {
            node->rerunAction(a);
            return;
        }
        if (!idle && !a->target()) idle = a;
    }
    if (!idle) {  // the node's children changed since the fades were kept
        idle = fadeIn ? static_cast<stage::Action*>(stage::act::fadeIn(kFadeSeconds))
                      : static_cast<stage::Action*>(stage::act::fadeOut(kFadeSeconds));
        idle->retain();
        kept.push_back(idle);
    }
    node->runAction(idle);
}

void CJqPlayer::setFadeIn() {
    if (!m_pNode || !IsActive()) return;
    m_bFadeSeen = true;
    KeepFades(0);
    RunKeptFade(m_FadeIns, m_pNode, true);
    for (stage::Node* child : m_pNode->children()) RunKeptFade(m_FadeIns, child, true);
}

void CJqPlayer::setFadeOut() {
    if (!m_pNode || !IsActive()) return;
    m_bFadeSeen = true;
    KeepFades(0);
    RunKeptFade(m_FadeOuts, m_pNode, false);
    for (stage::Node* child : m_pNode->children()) RunKeptFade(m_FadeOuts, child, false);
}

void CJqPlayer::stopAction() {
    if (!m_pNode) return;
    m_pNode->stopAllActions();
    for (stage::Node* child : m_pNode->children()) {
        child->stopAllActions();
        if (auto* tint = dynamic_cast<stage::Tintable*>(child)) tint->setOpacity(255);
    }
}

bool CJqPlayer::IsAction() const {
    if (!m_pNode) return false;
    // A kept fade that stands on the node runs there (an action has its target from its start until the action
    // manager stops it), so while a fade plays, as it does in most of the steps asked, the manager is not asked.
    const auto onNode = [this](const stage::Action* a) { return a->target() == m_pNode; };
    if (std::any_of(m_FadeIns.begin(), m_FadeIns.end(), onNode) ||
        std::any_of(m_FadeOuts.begin(), m_FadeOuts.end(), onNode))
        return true;
    return m_pNode->numberOfRunningActions() > 0;
}

bool CJqPlayer::BodyOpaque() const {
    if (m_pSprite && m_pSprite->opacity() != 255) return false;
    // A kept fade still on the body may change it yet, even from opaque (a fade out before its first step).
    const auto onBody = [this](const stage::Action* a) { return a->target() == m_pSprite; };
    if (!m_pSprite || (std::none_of(m_FadeIns.begin(), m_FadeIns.end(), onBody) &&
                       std::none_of(m_FadeOuts.begin(), m_FadeOuts.end(), onBody)))
        m_bFadeSeen = false;
    return true;
}

// ---- goals -----------------------------------------------------------------------------------------------

int CJqPlayer::AttackAngle() const {
    return m_pMyTeam->m_bDirection ? 270 : 90;
}

JqP3D CJqPlayer::AttackedGoal() const {
    return Jq3DPermil(m_pMyTeam->m_bDirection ? 1000 : -1000, 0);
}

JqP3D CJqPlayer::OwnGoal() const {
    return Jq3DPermil(m_pMyTeam->m_bDirection ? -1000 : 1000, 0);
}
