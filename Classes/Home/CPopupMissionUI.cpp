// The mission popup's object, its two lists with their marks, the tabs, the local mission markers, the refresh
// with its reward announcements, and the opening and closing of the popup. The detail is in
// CPopupMissionUIDetail.cpp.
#include "CPopupMissionUI.h"
#include "UiConventions.h"
#include "MissionTableRows.h"

#include <cmath>
#include <vector>

#include "UIKitHelpers.h"
#include "CGameData.h"
#include "CPlayerCard.h"
#include "CPopupGetItemUI.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "JqStaticInstance.h"
#include "PacketsMission.h"
#include "stage/Actions.h"
#include "stage/Dict.h"
#include "stage/Ease.h"
#include "stage/FileUtils.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Settings.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"
#include "stage/TouchObservers.h"

CPopupMissionUI* CPopupMissionUI::m_Inst = nullptr;

using missionrows::FirstRow;
using missionrows::IntOf;

namespace {

constexpr const char* kLevel = "Levels/Popup_Mission.plhs";
constexpr const char* kSubLevel = "Levels/Popup_Mission_Sub.plhs";
constexpr const char* kSheet = "Mission.pshs";
constexpr const char* kImage = "MS_Image0";
constexpr const char* kManagerPath = "Images/Manager";
constexpr const char* kTitleFont = "fonts/DFYuanW7-GBK.ttf";
constexpr int kCardMessage = 4;  // the received-item popup's kind of a player card
constexpr int kItemMessage = 3;  // and of an item
constexpr int kPackageSlots = 5;
constexpr stage::Point kListPosition = {52, 142};

// What a normal row's mark shows for its local marker: hidden, the new mark (frame 0) or the cleared mark (1).
struct tagMarkRule {
    int marker;
    bool shown;
    int frame;
};
// Marker 2 is the one value that hides the mark, and AnyNormalMark tests for it directly, so a
// change here must be carried over there. A mission with no stored marker reads as 0 and shows as
// new.
constexpr tagMarkRule kMarkRules[] = {{0, true, 0}, {1, true, 0}, {2, false, 0}, {3, true, 1}, {4, true, 1}};

// The line streaks: where each starts and how far it moves.
struct tagEffectLine {
    stage::Point start;
    stage::Point distance;
};
// In the order of m_pEffectLine: two lines of the main layout, then two of the detail. The first
// runs from x 700 to 700 - 850 = -150, the second the opposite way.
constexpr tagEffectLine kEffectLines[4] = {
    {{700, 749}, {-850, 0}}, {{-150, 107}, {850, 0}}, {{700, 622}, {-850, 0}}, {{-150, 220}, {850, 0}}};

// Hands out the live list held by the net object, not a copy, so its size can differ from the row
// counts stored here until RefreshList brings them together.
std::vector<tabMissionInfo>& Missions(bool daily) {
    CYvNet* net = CYvNet::getInstance();
    return daily ? net->daily_mission_list : net->mission_list;
}

int Marker(int missionId) {
    return stage::Settings::shared().getInt(CPacketsMission::MarkerKey(missionId), 0);
}

const tagMarkRule* MarkRule(int marker) {
    for (const tagMarkRule& rule : kMarkRules)
        if (rule.marker == marker) return &rule;
    return &kMarkRules[0];  // any other value shows the new mark
}

}  // namespace

CPopupMissionUI* CPopupMissionUI::GetInstance() {
    return JqStaticInstance(m_Inst);
}

CPopupMissionUI::CPopupMissionUI() = default;

CPopupMissionUI::~CPopupMissionUI() {
    for (CPlayerCard*& card : m_pRewardCard) {
        if (card) card->Destroy();
        card = nullptr;
    }
    if (m_pLoader) m_pLoader->release();
    if (m_pSubLoader) m_pSubLoader->release();
}

void CPopupMissionUI::onEnter() {
    stage::Layer::onEnter();
    // Rewards left over from an earlier detail must not be announced by a refresh after the popup
    // is put on screen again; AnnounceRewards skips a slot whose type is 0.
    for (tagRewardSlot& slot : m_reward) slot.type = slot.id = 0;
}

void CPopupMissionUI::onExit() {
    for (stage::LevelSprite* line : m_pEffectLine)
        if (line) line->stopAllActions();
    stage::FileUtils::shared().removeSearchPath(kManagerPath);
    stage::Layer::onExit();
}

void CPopupMissionUI::draw() {
    stage::Layer::draw();
}

void CPopupMissionUI::scrollViewDidScroll(stage::ScrollPane*) {}

void CPopupMissionUI::scrollViewDidZoom(stage::ScrollPane*) {}

stage::LevelSprite* CPopupMissionUI::GetLHSprite(const std::string& name) const {
    return m_pLoader ? m_pLoader->findSprite(name) : nullptr;
}

stage::LevelSprite* CPopupMissionUI::GetSubLHSprite(const std::string& name) const {
    return m_pSubLoader ? m_pSubLoader->findSprite(name) : nullptr;
}

stage::Node* CPopupMissionUI::RowAt(int tab, int index) const {
    // Tab 0 means the normal list and any other value the daily one. The lookup works because
    // AddRow tags each row with its index.
    stage::Layer* container = tab == 0 ? m_pMissionContainer : m_pDailyContainer;
    return container ? container->childByTag(index) : nullptr;
}

// ---- opening and closing ------------------------------------------------------------------------------------

void CPopupMissionUI::ShowPopup(stage::Node* host, const CPopupHandler& handler, bool busy, int z) {
    m_bShowItemPopup = false;
    m_nSelectIndex = -1;
    m_bShowSubPopup = false;
    stage::FileUtils::shared().addSearchPath(kManagerPath);
    CGameData::sharedGameData()->SetTouchLock(busy);
    // InitPopUp sets m_pMainLayer, so a non-null value means that the tree and both lists exist
    // and need only a refresh.
    const bool builtBefore = m_pMainLayer != nullptr;
    if (!builtBefore) {
        // The order matters: the list rows take their sprites from the loader and the views hang
        // on the main layer, both of which InitPopUp sets.
        InitPopUp(host, z);
        InitMissionList();
        InitDailyMissionList();
        InitSubPopup();
    } else {
        DisablePopUp(false);
        if (host) host->addChild(this, z);
        RefreshMissionList();
        RefreshDailyMissionList();
    }
    // WireButtons reads m_handler, so the new handler must be stored first. It also runs after the
    // lists are built or refreshed, because rows get their touch handlers there.
    m_handler = handler;
    WireButtons();
    RunEffectLines();
    if (builtBefore && m_pMissionView)
        m_pMissionView->setContentOffset({0, kViewHeight - kRowHeight * m_nMissionCount});
    using namespace stage::act;
    for (stage::Node* node : {static_cast<stage::Node*>(m_pMainPanel), static_cast<stage::Node*>(m_pMissionView),
                              static_cast<stage::Node*>(m_pDailyView)}) {
        if (!node) continue;
        node->stopAllActions();
        node->setScale(0.5f);
        node->runAction(sequence({scaleTo(0.1, 1.05f), scaleTo(0.1, 1.0f)}));
    }
    CheckFirstTab();
}

void CPopupMissionUI::DisablePopUp(bool busy) {
    if (!parent()) return;
    removeFromParent(true);
    // The next show must begin with the list on screen and the detail moved out of it, whichever
    // of the two was showing at the close.
    if (m_pMainPanel) m_pMainPanel->setPositionX(0);
    if (m_pSubPanel) m_pSubPanel->setPositionX(kOffX);
    m_bShowSubPopup = false;
    CGameData::sharedGameData()->SetTouchLock(busy);
}

void CPopupMissionUI::InitPopUp(stage::Node* host, int z) {
    if (host) host->addChild(this, z);
    m_pMainPanel = stage::Layer::create();
    addChild(m_pMainPanel);
    m_pLoader = stage::LevelLoader::create(kLevel);
    m_pLoader->addObjects(m_pMainPanel);
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");
    m_pClose = m_pLoader->sprite("Close");
    m_pEffectLine[0] = m_pLoader->sprite("ELine0");
    m_pEffectLine[1] = m_pLoader->sprite("ELine1");

    m_pSubPanel = stage::Layer::create();
    m_pSubPanel->setPositionX(kOffX);
    addChild(m_pSubPanel, 10);
    m_pSubLoader = stage::LevelLoader::create(kSubLevel);
    m_pSubLoader->addObjects(m_pSubPanel);
    m_pSubLayer = m_pSubLoader->layer("MAIN_LAYER");
    m_pSubClose = m_pSubLoader->sprite("Close");
    m_pEffectLine[2] = m_pSubLoader->sprite("ELine0");
    m_pEffectLine[3] = m_pSubLoader->sprite("ELine1");

    for (int i = 0; i < 2; ++i) {
        // EventTabButtonUp reads the tab number from the fourth character of these names, so the
        // sprites must keep the form Tab0 and Tab1.
        m_pTab[i] = m_pLoader->sprite("Tab" + std::to_string(i));
        m_pTabNew[i] = m_pLoader->sprite("TabNew" + std::to_string(i));
    }
}

void CPopupMissionUI::WireButtons() {
    for (stage::LevelSprite* tab : m_pTab) {
        if (!tab) continue;
        tab->onTouchBegan(this, &CPopupMissionUI::EventTabButtonDown);
        tab->onTouchEnded(this, &CPopupMissionUI::EventTabButtonUp);
    }
    auto wire = [this](stage::LevelSprite* button) {
        if (!button) return;
        button->onTouchBegan(this, &CPopupMissionUI::EventButtonDown);
        // The press is handled here for the frame change, the release by the caller. Without a
        // callable handler a button still shows the press but gets no release handler here.
        if (m_handler.callable()) button->onTouchEnded(m_handler.target, m_handler.fn);
    };
    for (stage::LevelLoader* loader : {m_pLoader, m_pSubLoader}) {
        if (!loader) continue;
        for (const char* name : {"Close", "OKButton", "GetButton", "Item0", "Item1"}) wire(loader->findSprite(name));
    }
    for (const char* name : {"GetButton", "Item0", "Item1"})
        if (stage::LevelSprite* s = GetSubLHSprite(name)) s->setTouchDisabled(true);
    for (int tab = 0; tab < 2; ++tab)
        for (int i = 0; i < GetRowCount(tab); ++i)
            if (stage::Node* row = RowAt(tab, i)) wire(row->childByTag<stage::LevelSprite>(kPanelTag));
}

void CPopupMissionUI::RunEffectLines() {
    using namespace stage::act;
    for (int i = 0; i < 4; ++i) {
        uikit::RunStreak(m_pEffectLine[i], kEffectLines[i].start, kEffectLines[i].distance);
    }
}

// ---- the lists --------------------------------------------------------------------------------------------------

void CPopupMissionUI::InitMissionList() {
    BuildList(false);
}

void CPopupMissionUI::InitDailyMissionList() {
    BuildList(true);
}

void CPopupMissionUI::BuildList(bool daily) {
    // Runs once per list, after InitPopUp. The container is stored in its member before FillRows,
    // which finds the rows through RowAt, and the view before PlaceList, which returns early
    // without it.
    const int n = static_cast<int>(Missions(daily).size());
    (daily ? m_nDailyCount : m_nMissionCount) = n;
    stage::Layer* container = stage::Layer::create();
    container->setContentSize({kListWidth, kRowHeight * n});
    (daily ? m_pDailyContainer : m_pMissionContainer) = container;
    for (int i = 0; i < n; ++i) AddRow(container, i, daily);
    FillRows(daily);

    stage::ScrollPane* view = stage::ScrollPane::create({kListWidth, kViewHeight}, container);
    view->setDirection(stage::ScrollDirection::Vertical);
    view->setDelegate(this);
    view->setPosition(kListPosition);
    if (m_pMainLayer) m_pMainLayer->addChild(view, 1);
    (daily ? m_pDailyView : m_pMissionView) = view;
    PlaceList(daily);
}

// Makes the row's parts at fixed places; FillRows later finds them by tag and sets icon, title and
// mark, so a row can serve another mission when the list changes.
void CPopupMissionUI::AddRow(stage::Layer* container, int index, bool daily) {
    stage::Layer* row = stage::Layer::create();
    row->setPosition(0, kRowHeight * index);
    container->addChild(row, 0, index);
    auto sprite = [&](const char* name, float x, float y, int tag) {
        stage::LevelSprite* s = m_pLoader->newSprite(name, kImage, kSheet, nullptr);
        s->setPosition(x, y);
        row->addChild(s, 0, tag);
        return s;
    };
    sprite("ms_panel", 233, 42, kPanelTag)->prepareAnimation("MS_Node", kSheet);
    sprite("ms_panel_iconback", 70, 42, -1);
    sprite("ms_panel_icon_match", 70, 42, kIconTag)->prepareAnimation("MS_Icon", kSheet);
    stage::TextLabel* title =
        stage::TextLabel::create("", kTitleFont, 20, {200, 40}, stage::HAlign::Left, stage::VAlign::Center);
    title->setAnchorPoint({0, 0.5f});
    title->setPosition(120, 42);
    row->addChild(title, 0, kTitleTag);
    sprite("ms_panel_new", 376, 42, kMarkTag)->prepareAnimation("MS_State", kSheet);
    if (daily) sprite("ms_daily_icon", 162, 66, kDailyIconTag);
}

void CPopupMissionUI::FillRows(bool daily) {
    const std::vector<tabMissionInfo>& missions = Missions(daily);
    stage::LevelSprite* badge = m_pTabNew[daily ? 1 : 0];
    // The badge starts hidden and any row with a visible mark turns it on, so an emptied list also
    // clears it.
    if (badge) badge->setVisible(false);
    for (int i = 0; i < static_cast<int>(missions.size()); ++i) {
        stage::Node* row = RowAt(daily ? 1 : 0, i);
        if (!row) continue;
        const tabMissionInfo& m = missions[static_cast<std::size_t>(i)];
        const stage::Dict* data = FirstRow("MissionData", "MissionID", m.mission_id);
        const stage::Dict* condition = FirstRow("MissionCondition", "ConditionID", IntOf(data, "ConditionID"));
        if (auto* icon = row->childByTag<stage::LevelSprite>(kIconTag)) icon->setFrame(IntOf(condition, "IconID"));
        if (auto* title = row->childByTag<stage::TextLabel>(kTitleTag))
            title->setString(data ? GetStringData(IntOf(data, "TitleStringID")) : std::string());
        auto* mark = row->childByTag<stage::LevelSprite>(kMarkTag);
        if (!mark) continue;
        bool shown = false;
        int frame = 0;
        // Normal missions follow the marker in the local settings, daily ones the clear status in
        // the list. Marker 3 gives frame 1 and marker 2 no mark; a daily row has a mark only at
        // status 1.
        if (!daily) {
            const tagMarkRule* rule = MarkRule(Marker(m.mission_id));
            shown = rule->shown;
            frame = rule->frame;
        } else if (m.mission_clear_status == 1) {
            shown = true;
            frame = 1;
        }
        mark->setVisible(shown);
        if (shown) {
            mark->setFrame(frame);
            if (badge) badge->setVisible(true);
        }
    }
}

void CPopupMissionUI::PlaceList(bool daily) {
    const int n = daily ? m_nDailyCount : m_nMissionCount;
    stage::Layer* container = daily ? m_pDailyContainer : m_pMissionContainer;
    stage::ScrollPane* view = daily ? m_pDailyView : m_pMissionView;
    if (!container || !view) return;
    container->setContentSize({kListWidth, kRowHeight * n});
    view->setContentSize(container->contentSize());
    // Shows the end of the container with the highest y. For 10 rows the offset is 540 - 880 =
    // -340, so rows 4 to 9 are fully in view; for 3 rows it is 540 - 264 = 276, which puts them
    // against the same edge.
    view->setContentOffset({0, kViewHeight - kRowHeight * n});
    // Six rows take 528 of the 540 and need no scrolling; a seventh makes 616.
    view->setTouchEnabled(n > kViewRows);
}

void CPopupMissionUI::RefreshMissionList() {
    RefreshList(false);
}

void CPopupMissionUI::RefreshDailyMissionList() {
    RefreshList(true);
}

void CPopupMissionUI::RefreshList(bool daily) {
    stage::Layer* container = daily ? m_pDailyContainer : m_pMissionContainer;
    if (container) {
        const int n = static_cast<int>(Missions(daily).size());
        int& count = daily ? m_nDailyCount : m_nMissionCount;
        // Rows that stay are reused and only the difference is made or removed: going from 5 to 7
        // adds rows 5 and 6, going from 5 to 3 removes 4 and 3.
        for (int i = count; i < n; ++i) AddRow(container, i, daily);
        for (int i = count - 1; i >= n; --i) container->removeChildByTag(i, true);
        FillRows(daily);
        // PlaceList reads the count member that this reference stands for, so the update comes
        // first.
        count = n;
        PlaceList(daily);
    }
    // Runs for both lists, even before a list is built. It clears the slots as it goes, so a
    // second refresh right after the first does not announce the same rewards again.
    AnnounceRewards();
    // DeleteMission does nothing once the selection is -1, so it has to run before a refresh.
    m_nSelectIndex = -1;
    m_bShowItemPopup = false;
}

void CPopupMissionUI::AnnounceRewards() {
    CPopupGetItemUI* announce = CPopupGetItemUI::GetInstance();
    CYvNet* net = CYvNet::getInstance();
    // The claim reply queued every card it gave: the squad takes exactly that many, the card slot's own included.
    int cardsLeft = net->mission_reward_cards;
    for (tagRewardSlot& slot : m_reward) {
        if (slot.type <= 0) continue;
        if (slot.type == REWARD_CARD) {
            announce->AddMessage(CPopupGetItemUI::KIND_RECEIVED, kCardMessage, slot.id, slot.count);
            if (cardsLeft > 0) {
                net->GetCardOpenPlayer();
                --cardsLeft;
            }
        } else if (slot.type == REWARD_ITEM) {
            announce->AddMessage(CPopupGetItemUI::KIND_RECEIVED, kItemMessage, slot.id, slot.count);
        } else if (slot.type == REWARD_PACKAGE) {
            const stage::Dict* package = FirstRow("PackageData", "PackageID", slot.id);
            // The entries sit in numbered columns, ItemID1 to ItemID5 with their counts and types.
            // One without an item or a positive count is skipped, and a package with no table row
            // announces nothing.
            for (int k = 1; k <= kPackageSlots && package; ++k) {
                const int item = IntOf(package, "ItemID" + std::to_string(k));
                const int count = IntOf(package, "Count" + std::to_string(k));
                const int type = IntOf(package, "Type" + std::to_string(k));
                if (item == 0 || count <= 0) continue;
                announce->AddMessage(CPopupGetItemUI::KIND_RECEIVED, type == REWARD_CARD ? kCardMessage : type, item,
                                     count);
            }
        }
        slot = tagRewardSlot{};
    }
    // Takes the cards no card slot accounted for, such as those from a package. With 3 cards
    // queued and one card slot, the loop above takes 1 and this one 2.
    for (; cardsLeft > 0; --cardsLeft) net->GetCardOpenPlayer();
    // Zeroed so that the next refresh does not take cards for this claim a second time.
    net->mission_reward_cards = 0;
}

// ---- tabs -------------------------------------------------------------------------------------------------------

void CPopupMissionUI::SelectTab(int tab) {
    m_nCurrentTab = tab;
    for (int i = 0; i < 2; ++i)
        if (m_pTab[i]) m_pTab[i]->setFrame(i == tab ? 1 : 0);
    // Both views stay in the tree and only change place, so switching tabs keeps each list's rows
    // and scroll offset.
    if (m_pMissionView) m_pMissionView->setPosition(tab == 0 ? kListPosition : kListPosition + stage::Point(kOffX, 0));
    if (m_pDailyView) m_pDailyView->setPosition(tab == 1 ? kListPosition : kListPosition + stage::Point(kOffX, 0));
}

void CPopupMissionUI::CheckFirstTab() {
    int tab = 0;
    for (const tabMissionInfo& m : Missions(true))
        if (m.mission_clear_status == 1) tab = 1;
    SelectTab(tab);
}

void CPopupMissionUI::EventTabButtonDown(stage::TouchRecord* record) {
    if (m_bShowItemPopup || !record) return;
    if (stage::LevelSprite* tab = record->levelSprite()) tab->setFrame(1);
}

void CPopupMissionUI::EventTabButtonUp(stage::TouchRecord* record) {
    if (m_bShowItemPopup || !record) return;
    stage::LevelSprite* sprite = record->levelSprite();
    if (!sprite) return;
    const std::string& name = sprite->uniqueName();
    // Turns the digit after the prefix into a number: Tab1 gives 1. A name of three characters or
    // fewer counts as tab 0.
    const int tab = name.size() > 3 ? name[3] - '0' : 0;
    if (!IsTouchInside(record)) {
        // EventTabButtonDown has already set the pressed frame, so a release outside must put back
        // the frame that fits the tab's state.
        sprite->setFrame(tab == m_nCurrentTab ? 1 : 0);
        return;
    }
    if (tab == m_nCurrentTab) return;
    SelectTab(tab);
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

// ---- touches and markers ----------------------------------------------------------------------------------------

void CPopupMissionUI::EventButtonDown(stage::TouchRecord* record) {
    if (m_bShowItemPopup || !record) return;
    stage::LevelSprite* sprite = record->levelSprite();
    if (!sprite) return;
    const std::string& name = sprite->uniqueName();
    // Close is exempt from the band; the other buttons react only between y 170 and 713. A press
    // outside it, say at 165, changes no frame and does not move m_ptTouchDown.
    if (name != "Close") {
        const float y = record->touch->locationInView().y;
        if (y < kBandTop || y > kBandBottom) return;
    }
    if (name == "Item0" || name == "Item1") return;
    sprite->setFrame(1);
    // IsRowTap measures the drag from this point when the touch ends.
    m_ptTouchDown = record->touch->locationInView();
    if (name == "OKButton") {
        // The caption is a sprite of its own and has to follow the button's pressed frame; scene
        // id -1 selects OKText, any other id GOText.
        if (stage::LevelSprite* text = GetSubLHSprite(m_nSceneID == -1 ? "OKText" : "GOText")) text->setFrame(1);
    } else if (name == "GetButton") {
        if (stage::LevelSprite* text = GetSubLHSprite("GetText")) text->setFrame(1);
    }
}

bool CPopupMissionUI::IsRowTap(const stage::TouchRecord* record) const {
    if (!record || !record->touch) return false;
    const stage::Point at = record->touch->locationInView();
    if (at.y < kBandTop || at.y > kBandBottom) return false;
    // Only the vertical distance counts here, cut to a whole number: 9.9 becomes 9 and is still a
    // tap, 10.0 is a drag.
    if (static_cast<int>(std::fabs(at.y - m_ptTouchDown.y)) > kTapLimit) return false;
    return IsTouchInside(record);
}

void CPopupMissionUI::DeleteMission() {
    if (m_nSelectIndex < 0) return;
    stage::Settings& settings = stage::Settings::shared();
    // The id comes from the net object's claimed mission, not from the selected row; the selection
    // only serves as the condition. With the key gone, Marker returns 0 for that mission.
    settings.remove(CPacketsMission::MarkerKey(CYvNet::getInstance()->success_mission_id));
    settings.flush();
}

void CPopupMissionUI::ResetRewardInfo() {
    for (tagRewardSlot& slot : m_reward) slot.type = slot.id = 0;
}

bool CPopupMissionUI::AnyNormalMark() const {
    // Agrees with FillRows, where marker 2 alone hides the mark: true means that at least one
    // normal mission has a mark to show. An empty list gives false.
    for (const tabMissionInfo& m : Missions(false))
        if (Marker(m.mission_id) != 2) return true;
    return false;
}
