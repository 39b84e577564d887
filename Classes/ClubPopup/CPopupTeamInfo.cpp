/*
 * Builds the popup once into the owner's layer and afterwards only refills, shows or hides it.
 * MakePopup loads the level, hosts the shared formation board on the main layer, starts the
 * streaks and creates the labels; SetVisible then copies the current state into them on each show.
 * The name and power come from the team the board holds, the emblems and club id from the opponent
 * record, so the owner must have set both for the same club before a show. Presses are handled
 * here, while releases go to the owner's handler.
 */
#include "CPopupTeamInfo.h"

#include <cstdio>
#include <cstring>

#include "UIKitHelpers.h"
#include "CClubInfoManager.h"
#include "CTeamManager.h"
#include "CYvNet.h"
#include "stage/Actions.h"
#include "stage/Ease.h"
#include "stage/GlyphLabel.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"

namespace {

constexpr const char* kLevelFile = "Levels/Popup_TeamInfo_Tab1.plhs";
constexpr const char* kNumberFont = "fonts/ChallengeNumber.fnt";
constexpr const char* kNameFont = "fonts/DFYuanW7-GBK.ttf";
constexpr float kNameFontSize = 16;
constexpr float kNumberScale = 0.6f;
constexpr int kLabelZ = 1;
constexpr int kBoardZ = 1;
constexpr int kBoostTop = 2;

// The model holds the wire's "no rank-league emblem" byte 255 as -1.
constexpr int kNoRankEmblem = -1;

// Name label x by which emblems show in front of it.
constexpr float kNameXPlain = 132;
constexpr float kNameXOneEmblem = 156;
constexpr float kNameXTwoEmblems = 178;
constexpr float kVipXBehindRank = 165;
constexpr float kVipXAlone = 143;

struct tagStreak {
    const char* name;
    stage::Point start;
    float offset;
};
// The offset is the horizontal travel from the start: ELine0 goes from 700 to 700 - 850 = -150 and
// ELine1 from -150 to 700, so the two sweep in opposite directions.
constexpr tagStreak kStreaks[2] = {{"ELine0", {700, 795}, -850}, {"ELine1", {-150, 56}, 850}};

// The buffer has room for the widest int, 11 characters and the terminator. The formats differ for
// a single digit: 7 gives "07" with %02d and " 7" with %2d.
std::string Number(const char* format, int value) {
    char text[16];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

const tagTeamInfo& Opponent() {
    return CClubInfoManager::sharedClubInfoManager()->opp_team;
}

bool SameName(const char* a, const char* b) {
    return std::strcmp(a, b) == 0;
}

bool IsFriendName(const char* name) {
    for (const tagFriendListInfo& f : CYvNet::getInstance()->friend_list)
        if (SameName(f.friend_team_name, name)) return true;
    return false;
}

// Reads the board's team, not the opponent record, and gives 0 while the board has none.
int BoardPower() {
    const tagTeamInfo* team = CTeamManager::GetInstance()->m_pTeamInfo;
    return team ? team->GetPower999() : 0;
}

}  // namespace

CPopupTeamInfo* CPopupTeamInfo::create() {
    auto* popup = new CPopupTeamInfo();
    popup->autorelease();
    return popup;
}

CPopupTeamInfo::~CPopupTeamInfo() {
    // The streak actions are stopped and the board is given back before the loader, which supplied
    // the sprites and the layer, is released.
    for (stage::LevelSprite* streak : m_pStreak)
        if (streak) streak->stopAllActions();
    // The board is shared: only a board still hosted here is moved back and detached.
    CTeamManager* board = CTeamManager::m_Inst;
    if (board && m_pMainLayer && board->parent() == m_pMainLayer) {
        // Undoes the kBoardY shift, which could otherwise follow the board to its next screen.
        board->setPositionY(0);
        board->DisableSquadUI();
    }
    if (m_pLoader) m_pLoader->release();
}

void CPopupTeamInfo::onEnter() {
    stage::Layer::onEnter();
}

void CPopupTeamInfo::onExit() {
    stage::Layer::onExit();
}

void CPopupTeamInfo::draw() {
    stage::Layer::draw();
}

bool CPopupTeamInfo::MakePopup(stage::Node* owner, void* world, stage::TouchObserverFn handler) {
    // The loader doubles as the mark that the popup is built; SetVisible, AddFriendSuccs and
    // GetLHSprite test it too.
    if (m_pLoader || !owner) return false;
    m_pLoader = stage::LevelLoader::create(kLevelFile);
    m_pLoader->addObjects(owner, world);
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");
    // Owner and handler must be set before the first ArmButton call below, which registers them
    // for the releases.
    m_pOwner = owner;
    m_handler = std::move(handler);

    CTeamManager* board = CTeamManager::GetInstance();
    board->InitSquadUI(m_pMainLayer, 0, false, TYPE_SQUAD_MANAGEMENT, nullptr, kBoostTop, kBoardZ);
    board->setPositionY(kBoardY);
    board->m_bMoveCard = true;  // blocks card touches and drags: the board is read-only here

    ArmButton(m_pLoader->sprite("Close"), true);
    for (int i = 0; i < 2; ++i) m_pStreak[i] = m_pLoader->sprite(kStreaks[i].name);
    RunStreaks();
    InitLabel();
    SetVisible(false, 0, false);
    return true;
}

void CPopupTeamInfo::InitLabel() {
    m_pLevelLabel = stage::GlyphLabel::create(Number("%02d", 1), kNumberFont);
    m_pLevelLabel->setScale(kNumberScale);
    // Anchored at the left edge, so a longer number grows to the right and its start stays put.
    m_pLevelLabel->setAnchorPoint({0, 0.5f});
    m_pLevelLabel->setPosition(158, 771);
    m_pMainLayer->addChild(m_pLevelLabel, kLabelZ);

    m_pPowerLabel = stage::GlyphLabel::create(Number("%2d", BoardPower()), kNumberFont);
    m_pPowerLabel->setScale(kNumberScale);
    m_pPowerLabel->setAnchorPoint({0, 0.5f});
    m_pPowerLabel->setPosition(255, 771);
    m_pMainLayer->addChild(m_pPowerLabel, kLabelZ);

    m_pNameLabel = stage::TextLabel::create("", kNameFont, kNameFontSize);
    m_pNameLabel->setAnchorPoint({0, 1});
    m_pNameLabel->setPosition(kNameXPlain, kNameY);
    m_pMainLayer->addChild(m_pNameLabel);
}

void CPopupTeamInfo::RunStreaks() {
    using namespace stage::act;
    for (int i = 0; i < 2; ++i) {
        uikit::RunStreak(m_pStreak[i], kStreaks[i].start, {kStreaks[i].offset, 0});
    }
}

void CPopupTeamInfo::ArmButton(stage::LevelSprite* button, bool enabled) {
    // Disabling sets the frame here, enabling does not: SetVisible puts BUTTON_NORMAL back itself
    // where it re-enables a button.
    if (!enabled) {
        button->setFrame(BUTTON_DISABLED);
        button->setTouchDisabled(true);
        return;
    }
    button->onTouchBegan(this, &CPopupTeamInfo::EventButtonDown);
    button->onTouchEnded(m_pOwner, m_handler);
    button->setTouchDisabled(false);
}

void CPopupTeamInfo::SetVisible(bool show, int level, bool withButtons) {
    if (!m_pLoader) return;
    CTeamManager* board = CTeamManager::GetInstance();
    if (!show) {
        m_pMainLayer->setPositionX(kHiddenX);
        m_pMainLayer->setVisible(false);
        // The board is shared, so it is left visible and at x 0; the popup is hidden through its
        // layer alone.
        board->setVisible(true);
        board->setPositionX(0);
        return;
    }
    m_pMainLayer->setPositionX(0);
    m_pMainLayer->setVisible(true);
    const tagTeamInfo* shown = board->m_pTeamInfo;
    m_pNameLabel->setString(shown ? shown->team_name : "");
    ArmButton(m_pLoader->sprite("Close"), true);

    const tagTeamInfo& opp = Opponent();
    stage::LevelSprite* rank = m_pLoader->sprite("RankEmblem");
    const bool hasRank = opp.rank_league_emblem != kNoRankEmblem;
    rank->setVisible(hasRank);
    // Only a real emblem reaches setFrame, since -1 is a marker and not a frame.
    if (hasRank) rank->setFrame(opp.rank_league_emblem);
    // Each emblem in front of the name pushes it right: 132 with none, 156 with one, 178 with
    // both. This sets the position for the rank emblem alone; the VIP branch below overrides it.
    m_pNameLabel->setPositionX(hasRank ? kNameXOneEmblem : kNameXPlain);

    stage::LevelSprite* vip = m_pLoader->sprite("VIPEmblem");
    // Grades start at 1 and frames at 0. With a rank emblem and grade 3 the VIP sprite takes frame
    // 2 at x 165 and the name moves to 178; without the rank emblem they sit at 143 and 156.
    if (opp.vip_grade >= 1) {
        vip->setFrame(opp.vip_grade - 1);
        vip->setVisible(true);
        m_pNameLabel->setPositionX(hasRank ? kNameXTwoEmblems : kNameXOneEmblem);
        vip->setPosition(hasRank ? kVipXBehindRank : kVipXAlone, kVipY);
    } else {
        vip->setVisible(false);
    }
    m_pLoader->sprite("Emblem")->setFrame(opp.team_emblem);

    m_pLevelLabel->setString(Number("%02d", level));
    m_pPowerLabel->setString(Number("%2d", BoardPower()));
    if (!withButtons) return;

    const char* ownName = CClubInfoManager::sharedClubInfoManager()->my_team.team_name;
    const bool ownClub = SameName(opp.team_name, ownName);
    stage::LevelSprite* add = m_pLoader->sprite("pop_btn");
    add->setVisible(true);
    // Names decide both tests: the player's own club and a club already in the friend list get a
    // disabled button.
    const bool canAdd = !ownClub && !IsFriendName(opp.team_name);
    ArmButton(add, canAdd);
    // The sprite may still carry the pressed or disabled frame of an earlier show, which ArmButton
    // does not clear when enabling.
    if (canAdd) add->setFrame(BUTTON_NORMAL);
    m_pLoader->sprite("friend_add_nor")->setVisible(true);

    stage::LevelSprite* whisper = m_pLoader->sprite("pop_btn_1");
    whisper->setVisible(true);
    whisper->setTag(opp.club_id);
    ArmButton(whisper, !ownClub);
    if (!ownClub) whisper->setFrame(BUTTON_NORMAL);
    m_pLoader->sprite("whisper_nor")->setVisible(true);
}

void CPopupTeamInfo::AddFriendSuccs() {
    if (!m_pLoader) return;
    // The next SetVisible with buttons decides afresh from the friend list, so the button is
    // enabled again if the name is not in it by then.
    ArmButton(m_pLoader->sprite("pop_btn"), false);
}

void CPopupTeamInfo::EventButtonDown(stage::TouchRecord* record) {
    // Only swaps the frame; the action follows on the release, in the owner's handler. The record
    // may carry no level sprite, hence the test.
    if (stage::LevelSprite* sprite = record->levelSprite()) sprite->setFrame(BUTTON_PRESSED);
}

void CPopupTeamInfo::EndDisableAni(stage::Node*) {
    // Hides the layer alone and leaves the board's position and visibility untouched, unlike
    // SetVisible with show false. The main layer is null until MakePopup.
    if (!m_pMainLayer) return;
    m_pMainLayer->setPositionX(kHiddenX);
    m_pMainLayer->setVisible(false);
}

stage::LevelSprite* CPopupTeamInfo::GetLHSprite(const std::string& uniqueName) const {
    return m_pLoader ? m_pLoader->findSprite(uniqueName) : nullptr;
}
