/*
 * Runs a pick list over the player's squad and turns the pick into indexes the owner reads.
 * MakePopup loads the layout and binds the owner's handler; SetVisible(true) rebuilds the order
 * from the squad and the server's check list, then refills and dims the grid. A pick travels from
 * a grid place through m_vecCardList to a squad index, so that vector and the grid must be
 * refilled together. Hiding only parks the layer far to the right; onExit frees what was loaded.
 */
#include "CPopupChangeCardUI.h"

#include <algorithm>

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CPlayerCard.h"
#include "CYvNet.h"
#include "UIKitHelpers.h"
#include "stage/Actions.h"
#include "stage/Ease.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"

namespace {

constexpr const char* kLevelFile = "Levels/Popup_CardUpgrade.plhs";
constexpr int kListZ = 10;
constexpr stage::Point kLineStart[2] = {{700, 743}, {-150, 94}};
constexpr stage::Point kLineMove[2] = {{-850, 0}, {850, 0}};

struct tagLatentCard {
    int grade;  // this grade and above
    int cardId;
};
// Rows must stay in falling order of grade, because LatentCardId takes the first row the grade
// reaches: 5 or 2 gives 20103141, 1 gives 20103142, and 0 or less ends at 20103143.
constexpr tagLatentCard kLatentCards[] = {{2, 20103141}, {1, 20103142}, {0, 20103143}};

bool Checked(uint32_t serial) {
    for (const auto& entry : CYvNet::getInstance()->latent_check_list)
        if (static_cast<uint32_t>(entry.first) == serial) return true;
    return false;
}

}  // namespace

int CPopupChangeCardUI::LatentCardId(int grade) {
    for (const tagLatentCard& row : kLatentCards)
        if (grade >= row.grade) return row.cardId;
    return kLatentCards[2].cardId;
}

// onExit sets the loader to null after releasing it, so this releases only a loader that did not
// go through onExit.
CPopupChangeCardUI::~CPopupChangeCardUI() {
    m_Grid.Destroy();
    if (m_pLoader) m_pLoader->release();
}

bool CPopupChangeCardUI::MakePopup(stage::Layer* owner, stage::TouchObserverFn handler) {
    m_handler = handler;
    // A loader already there means the layout is built: the Close handler, the parent and the
    // chosen indexes are renewed, and the grid keeps its entries until the next SetVisible(true).
    if (m_pLoader) {
        stage::LevelSprite* close = m_pLoader->sprite("Close");
        close->onTouchBegan(this, &CPopupChangeCardUI::EventButtonDown);
        close->onTouchEnded(this, m_handler);
        if (!parent()) owner->addChild(this, kZOrder);
        m_nRightIndex = -1;
        m_nLeftIndex = -1;
        return true;
    }
    owner->addChild(this, kZOrder);
    m_pLoader = stage::LevelLoader::create(kLevelFile);
    m_pLoader->addObjects(this);
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");
    stage::LevelSprite* close = m_pLoader->sprite("Close");
    close->onTouchBegan(this, &CPopupChangeCardUI::EventButtonDown);
    close->onTouchEnded(this, m_handler);
    m_pLoader->sprite("Select");
    for (int i = 0; i < 4; ++i) {
        stage::LevelSprite* tab = m_pLoader->sprite("Sort" + std::to_string(i));
        tab->onTouchBegan(this, &CPopupChangeCardUI::EventTabDown);
    }
    uikit::SetFrameIfValid(m_pLoader->sprite("Sort0"), 1);
    m_pLoader->sprite("pop_cardcount")->setVisible(false);
    StartLines();
    SetVisible(false, false);
    InitCardList(owner, handler);
    return true;
}

void CPopupChangeCardUI::StartLines() {
    using namespace stage::act;
    for (int i = 0; i < 2; ++i) {
        uikit::RunStreak(m_pLoader->sprite("ELine" + std::to_string(i)), kLineStart[i], kLineMove[i]);
    }
}

void CPopupChangeCardUI::InitCardList(stage::Layer*, stage::TouchObserverFn handler) {
    m_handler = handler;
    m_nCardCount = GetCardList(false);
    m_Grid.Build(m_pMainLayer, kListZ, m_pLoader, this, m_handler);
    m_Grid.SetEntries(m_vecCardList);
    MarkChecked();
}

void CPopupChangeCardUI::MarkChecked() {
    const std::vector<tagPlayerInfo>& squad = CClubInfoManager::sharedClubInfoManager()->my_team.squad;
    for (int p = 0; p < static_cast<int>(m_vecCardList.size()); ++p) {
        const int s = m_vecCardList[static_cast<std::size_t>(p)];
        m_Grid.SetCovered(p, !Checked(squad[static_cast<std::size_t>(s)].player_seq));
    }
}

void CPopupChangeCardUI::SetVisible(bool show, bool ownList) {
    CGameData* data = CGameData::sharedGameData();
    if (!show) {
        setPositionX(kHiddenX);
        if (m_pMainLayer) m_pMainLayer->setVisible(false);
        data->touch_lock = 0;
        return;
    }
    setPositionX(0);
    m_bOwnList = ownList;
    m_pMainLayer->setVisible(true);
    data->touch_lock = 1;
    // The list is read anew at each showing, since the squad and the check list may have changed.
    // SetEntries comes before MarkChecked, which covers cards by their new places.
    m_nCardCount = GetCardList(!ownList);
    if (m_Grid.IsBuilt()) {
        m_Grid.SetEntries(m_vecCardList);
        MarkChecked();
        m_Grid.ScrollToTop();
    }
    uikit::SetFrameIfValid(m_pLoader->sprite("InfoText"), 2);
    stage::LevelSprite* first = m_pLoader->sprite("Sort0");
    first->setPosition(135, 659);
    first->setVisible(true);
    uikit::SetFrameIfValid(first, 1);
    for (int i = 0; i < 4; ++i) {
        stage::LevelSprite* tab = m_pLoader->sprite("Sort" + std::to_string(i));
        if (i > 0) tab->setVisible(false);
        tab->setTouchDisabled(true);
    }
}

int CPopupChangeCardUI::GetCardList(bool) {
    m_vecCardList.clear();
    const std::vector<tagPlayerInfo>& squad = CClubInfoManager::sharedClubInfoManager()->my_team.squad;
    // Guards against a serial the check names twice. With squad serials 11, 12, 13 and a check of
    // 13, 99, 13 the list becomes 2, 0, 1: 99 matches nothing, the second 13 is passed over, and
    // the rest follow.
    std::vector<bool> listed(squad.size(), false);
    for (const auto& entry : CYvNet::getInstance()->latent_check_list) {
        for (std::size_t i = 0; i < squad.size(); ++i) {
            if (listed[i] || squad[i].player_seq != static_cast<uint32_t>(entry.first)) continue;
            m_vecCardList.push_back(static_cast<int>(i));
            listed[i] = true;
            break;
        }
    }
    for (std::size_t i = 0; i < squad.size(); ++i)
        if (!listed[i]) m_vecCardList.push_back(static_cast<int>(i));
    return static_cast<int>(m_vecCardList.size());
}

// Turns the picked grid place into a squad index: with the list 2, 0, 1, place 0 picks squad card
// 2. The 0 in m_nRightIndex only says that the right side is filled, as GetRightPlayerInfo works
// from the left index. A place outside the list leaves the earlier choice standing.
void CPopupChangeCardUI::SelectCard() {
    const int p = m_Grid.m_nSelectIndex;
    if (p < 0 || p >= static_cast<int>(m_vecCardList.size())) return;
    m_nLeftIndex = m_vecCardList[static_cast<std::size_t>(p)];
    m_nRightIndex = 0;
}

void CPopupChangeCardUI::ResetIndex(bool keepLeft) {
    m_nRightIndex = -1;
    if (!keepLeft) m_nLeftIndex = -1;
    m_Grid.m_nSelectIndex = -1;
}

// Without a valid left card the grade counts as 0, so the lookup then uses 20103143.
tagPlayerInfo CPopupChangeCardUI::GetRightPlayerInfo() const {
    const CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    const std::vector<tagPlayerInfo>& squad = club->my_team.squad;
    const int grade = m_nLeftIndex >= 0 && static_cast<std::size_t>(m_nLeftIndex) < squad.size()
                          ? squad[static_cast<std::size_t>(m_nLeftIndex)].player_card_class
                          : 0;
    return club->MakePlayerInfo(std::to_string(LatentCardId(grade)).c_str(), 0);
}

stage::LevelSprite* CPopupChangeCardUI::GetLHSprite(const std::string& name) const {
    return m_pLoader ? m_pLoader->findSprite(name) : nullptr;
}

bool CPopupChangeCardUI::IsShown() const {
    return m_pMainLayer && m_pMainLayer->isVisible() && positionX() < kHiddenX;
}

void CPopupChangeCardUI::EventButtonDown(stage::TouchRecord* record) {
    uikit::SetFrameIfValid(record ? record->levelSprite() : nullptr, 1);
}

void CPopupChangeCardUI::EventTabDown(stage::TouchRecord* record) {
    uikit::SetFrameIfValid(record ? record->levelSprite() : nullptr, 1);
}

// Stops the streaks while the loader can still find their sprites, then destroys the grid ahead of
// the loader it was built with. Clearing m_pLoader keeps the destructor from releasing it twice
// and sends a later MakePopup down the full loading path.
void CPopupChangeCardUI::onExit() {
    if (m_pLoader) {
        for (const char* name : {"ELine0", "ELine1"})
            if (stage::LevelSprite* line = m_pLoader->findSprite(name)) line->stopAllActions();
    }
    m_Grid.Destroy();
    if (m_pLoader) {
        m_pLoader->release();
        m_pLoader = nullptr;
    }
    m_pMainLayer = nullptr;
    stage::Layer::onExit();
}
