#pragma once
// The mission popup of the home screen: the normal and the daily missions in two tabs, with a detail sub-popup
// for one mission (its condition, progress, rewards and one action button: GET, GO or OK). One instance for the
// run (m_Inst, null until first use) whose constructor does not touch the engine; the home screen builds it
// hidden on its first entry and shows it from its side menu. Every button-like sprite reports its touch-up to the
// caller's handler; after a claim the home screen's reply states refresh the lists, which announce the rewards.

#include <string>

#include "CPopupHandler.h"
#include "stage/Geometry.h"
#include "stage/Layer.h"
#include "stage/ScrollPane.h"

class CPlayerCard;
struct tabMissionInfo;

namespace stage {
class GlyphLabel;
class LevelLoader;
class LevelSprite;
class Node;
class Sprite;
class TextLabel;
struct TouchRecord;
}  // namespace stage

class CPopupMissionUI : public stage::Layer, public stage::ScrollPaneDelegate {
public:
    // List layout: rows kRowHeight apart, kViewRows rows fit the view of kViewHeight.
    static constexpr float kRowHeight = 88;
    static constexpr float kListWidth = 480;
    static constexpr float kViewHeight = 540;
    static constexpr int kViewRows = 6;
    static constexpr float kOffX = 2000;  // a panel or list view moved out of the screen
    // Tags inside a row.
    static constexpr int kPanelTag = 1;
    static constexpr int kIconTag = 2;
    static constexpr int kTitleTag = 3;
    static constexpr int kMarkTag = 4;
    static constexpr int kDailyIconTag = 5;
    // The band of view y (from the top of the screen) where rows take touches, and a tap's drag limit.
    static constexpr float kBandTop = 170;
    static constexpr float kBandBottom = 713;
    static constexpr int kTapLimit = 9;
    static constexpr float kGaugeWidth = 154;

    // Reward types of a mission.
    enum eRewardType { REWARD_NONE = 0, REWARD_CARD = 1, REWARD_ITEM = 2, REWARD_PACKAGE = 4 };

    static CPopupMissionUI* m_Inst;
    // The instance, made on first use.
    static CPopupMissionUI* GetInstance();

    CPopupMissionUI();
    ~CPopupMissionUI() override;

    void onEnter() override;
    void onExit() override;
    void draw() override;
    void scrollViewDidScroll(stage::ScrollPane* view) override;
    void scrollViewDidZoom(stage::ScrollPane* view) override;

    // Opens the popup on the parent at z; `busy` is written to the input-busy flag.
    void ShowPopup(stage::Node* parent, const CPopupHandler& handler, bool busy, int z);
    // Closes the popup (and its detail) and writes `busy` to the input-busy flag; nothing without a parent.
    void DisablePopUp(bool busy);
    void InitPopUp(stage::Node* parent, int z);
    void InitMissionList();
    void InitDailyMissionList();
    // Rebuild a list in place from the current missions and announce the rewards of the last opened detail.
    void RefreshMissionList();
    void RefreshDailyMissionList();
    // The daily tab when a daily mission waits for its reward, else the normal tab.
    void CheckFirstTab();
    // Forgets the local marker of the claimed mission (only when a row was selected).
    void DeleteMission();
    // Clears the reward types and ids of both reward slots (the counts stay).
    void ResetRewardInfo();

    // The detail sub-popup.
    void InitSubPopup();
    // Opens the detail of a row of the current tab; nothing while a detail is open.
    void ShowSubPopup(int row);
    void DisableSubPopup();
    // Fill the target value into the first "#[]" of a condition text (only for the conditions that take it) or
    // of a description (after turning its "\n" escapes into line breaks).
    void MakeConditionText(int conditionId, std::string& text) const;
    void MakeContentText(std::string& text) const;

    // Sprites of the main and the detail layout, null when none.
    stage::LevelSprite* GetLHSprite(const std::string& name) const;
    stage::LevelSprite* GetSubLHSprite(const std::string& name) const;

    // Touch handlers of the tabs and the touch-began of every button-like sprite.
    void EventTabButtonDown(stage::TouchRecord* record);
    void EventTabButtonUp(stage::TouchRecord* record);
    void EventButtonDown(stage::TouchRecord* record);

    // Whether a touch-up on a row's panel is a tap (in the band, moved less than 10 points, ended on the panel).
    bool IsRowTap(const stage::TouchRecord* record) const;
    // A reward slot (0 or 1) of the last opened detail.
    struct tagRewardSlot {
        int type = 0;
        int id = 0;
        int count = 0;
    };
    const tagRewardSlot& RewardSlot(int slot) const { return m_reward[slot == 0 ? 0 : 1]; }
    // The frame of a rewarded item's icon: the GP pile by amount for 101000, else the item's picture.
    static int ItemFrame(int itemId, int count);

    // For the home screen and the tests.
    int GetCurrentTab() const { return m_nCurrentTab; }
    int GetSceneID() const { return m_nSceneID; }
    int GetSubTabID() const { return m_nSubTabID; }
    int GetTargetValue() const { return m_nTargetValue; }
    int GetCardRewardCount() const { return m_nCardRewardCount; }
    int GetSelectIndex() const { return m_nSelectIndex; }
    int GetRowCount(int tab) const { return tab == 0 ? m_nMissionCount : m_nDailyCount; }
    stage::Node* RowAt(int tab, int index) const;
    stage::ScrollPane* GetScrollView(int tab) const { return tab == 0 ? m_pMissionView : m_pDailyView; }
    stage::Layer* GetMainPanel() const { return m_pMainPanel; }
    stage::Layer* GetSubPanel() const { return m_pSubPanel; }
    stage::TextLabel* GetTitleLabel() const { return m_pTitleLabel; }
    stage::TextLabel* GetConditionLabel() const { return m_pConditionLabel; }
    stage::TextLabel* GetProgressLabel() const { return m_pProgressLabel; }
    stage::TextLabel* GetContentLabel() const { return m_pContentLabel; }
    stage::GlyphLabel* GetCountLabel(int slot) const { return m_pCountLabel[slot == 0 ? 0 : 1]; }
    CPlayerCard* GetRewardCard(int slot) const { return m_pRewardCard[slot == 0 ? 0 : 1]; }

    // A reward's item popup is open over the popup.
    bool m_bShowItemPopup = false;
    // The detail sub-popup is open.
    bool m_bShowSubPopup = false;

private:
    void BuildList(bool daily);
    void AddRow(stage::Layer* container, int index, bool daily);
    void FillRows(bool daily);
    void PlaceList(bool daily);
    void RefreshList(bool daily);
    void AnnounceRewards();
    void SelectTab(int tab);
    void WireButtons();
    void RunEffectLines();
    void FillSlot(int slot, int type, int id, int count);
    void SetGauge(float width);
    bool AnyNormalMark() const;

    stage::LevelLoader* m_pLoader = nullptr;     // owned
    stage::LevelLoader* m_pSubLoader = nullptr;  // owned
    stage::Layer* m_pMainLayer = nullptr;
    stage::Layer* m_pSubLayer = nullptr;
    stage::Layer* m_pMainPanel = nullptr;
    stage::Layer* m_pSubPanel = nullptr;
    stage::LevelSprite* m_pClose = nullptr;
    stage::LevelSprite* m_pSubClose = nullptr;
    stage::LevelSprite* m_pEffectLine[4] = {};  // main ELine0, ELine1, detail ELine0, ELine1
    stage::LevelSprite* m_pTab[2] = {};
    stage::LevelSprite* m_pTabNew[2] = {};
    stage::Layer* m_pMissionContainer = nullptr;
    stage::Layer* m_pDailyContainer = nullptr;
    stage::ScrollPane* m_pMissionView = nullptr;
    stage::ScrollPane* m_pDailyView = nullptr;
    stage::TextLabel* m_pTitleLabel = nullptr;
    stage::TextLabel* m_pConditionLabel = nullptr;
    stage::TextLabel* m_pProgressLabel = nullptr;
    stage::TextLabel* m_pContentLabel = nullptr;
    stage::GlyphLabel* m_pCountLabel[2] = {};
    stage::Sprite* m_pManagerSprite = nullptr;
    CPlayerCard* m_pRewardCard[2] = {};  // owned
    CPopupHandler m_handler;
    stage::Point m_ptTouchDown;
    tagRewardSlot m_reward[2];
    int m_nSceneID = -1;
    int m_nSubTabID = -1;
    int m_nSelectIndex = -1;
    int m_nMissionCount = 0;
    int m_nDailyCount = 0;
    int m_nCardRewardCount = 0;
    int m_nCurrentTab = 0;
    int m_nTargetValue = 0;
};
