#pragma once
// The own-players page of the management hub (tab 1), also the screen layer of CPlayerManagementScene. One row per
// squad card, stored and tagged bottom-up: list index i shows squad index N - 1 - i, so the top row is the
// goalkeeper. A tap on a row's bar selects it; the swap button of another row then exchanges the two cards in the
// edited squad (the hub saves the line-up). Reserves may be released for GP (the hub's Release, ReleaseCancel and
// ReleasePop buttons, the release popup, then 1024 when the line-up changed, the mission list when flagged, and
// 1048); the preset button switches line-ups through the hub and the auto button lines the squad up.
//
// The hub builds it once with its six release sprites and keeps it; the stand-alone scene builds it without them
// (no releasing there). The edited squad is the own club, or the elite-cup copy while the hub came from the elite
// world cup (no releasing and no presets then). Engine thread only.

#include <map>
#include <vector>

#include "CTutorialRoles.h"
#include "CYkRecvTarget.h"
#include "stage/Geometry.h"
#include "stage/Layer.h"
#include "stage/ScrollPane.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class Node;
class Sprite;
class TextLabel;
struct TouchRecord;
}  // namespace stage

class CPlayerNode;
struct tagTeamInfo;

class CPlayerManagement : public stage::Layer,
                          public stage::ScrollPaneDelegate,
                          public CYkRecvTarget,
                          public CTutorialPlayersPageRole {
public:
    static constexpr float kRowHeight = 59;
    static constexpr float kRowWidth = 474;
    static constexpr float kRowLayerHeight = 64;
    static constexpr float kListWidth = 569;
    static constexpr float kViewHeight = 558;
    static constexpr float kShrunkViewHeight = 494;
    static constexpr float kTopOffset = 559;  // content offset y of the top row shown first: 559 - 59 N
    static constexpr int kScrollRows = 8;     // a list of this many rows or fewer does not scroll
    static constexpr int kMatchSquad = 18;    // squad indexes 0..17
    static constexpr int kMaxRelease = 10;
    static constexpr int kSwapSound = 2001;
    static constexpr int kSameplayerText = 1170062;
    static constexpr int kNotEnoughPlayersText = 1170063;
    static constexpr int kPurchaseNoticeText = 991003;
    static constexpr double kSwapSeconds = 0.2;
    static constexpr double kDeleteDelay = 0.4;

    // Block-row states.
    enum eBlockState { BLOCK_NONE = 0, BLOCK_TOP = 1, BLOCK_BOTTOM = 3 };

    // Autoreleased, without the hub's sprites (the stand-alone scene): no releasing.
    static CPlayerManagement* create();
    // Not autoreleased: the hub owns it. The sprites are Release, ReleaseText, ReleaseCancel, ReleaseCancelText,
    // ReleasePop and ReleasePopText of the hub's level (any may be null).
    CPlayerManagement(stage::LevelSprite* release, stage::LevelSprite* releaseText, stage::LevelSprite* cancel,
                      stage::LevelSprite* cancelText, stage::LevelSprite* pop, stage::LevelSprite* popText);
    ~CPlayerManagement() override;

    void onEnter() override;
    void onExit() override;
    void draw() override;
    bool touchBegan(stage::Touch*) override { return true; }

    void OnNetReceive(int replyId) override;
    void OnNetError(int cmd, int code) override;

    // Building and the rows.
    void InitGUI();
    void InitPlayerList();
    void InitReset();
    void RefreshPlayerList(int listIndex);
    // Rebuilds every row from the squad (drops surplus rows, adds missing ones).
    void ReloadDate();
    // A row for the card just appended to the edited squad, as the bottom row.
    void AddPlayerNode();
    void SetShowLayer(bool show);
    // The list's touches (off while the release popup is open or a swap runs).
    void SetListTouchEnabled(bool on);
    bool IsListTouchEnabled() const;

    // Selecting and swapping.
    void EventListButtonDown(stage::TouchRecord* record);
    void EventListButtonUp(stage::TouchRecord* record);
    void EventBlockButtonDown(stage::TouchRecord* record);
    void EventBlockButtonUp(stage::TouchRecord* record);
    void Update(float dt);
    void SetBlockNode(stage::LevelLoader* block);
    // True when swapping squad indexes a and b would put two cards of one real player in the match squad.
    bool CheckChangeSamePlayer(int a, int b) const;
    void ChangePlayer();
    void TutorialFunc0() override;
    void TutorialFunc1() override;

    // Releasing.
    void EventBottomButtonUp(stage::TouchRecord* record);
    void ShowReleaseCheckBox(bool on);
    void EventReleaseNoticePopupUp(stage::TouchRecord* record);
    void TreatNetResult();
    void DeletePlayerNode(float dt);
    void PlayReleaseSound(float dt);
    // Releasing is possible: 19 or more cards and not the elite-cup copy.
    bool IsReleaseAvailable() const;

    // Presets and the auto button.
    void InitGUI_FormationReset();
    void InitReset_FormationReset();
    bool IsAbleFormationPreset(int slot) const;
    void ShowFormationPreset();
    void HideFormationPreset();
    void AnimationFormationPreset(bool show);
    bool IsAnimationFormationPreset() const;
    bool IsPresetShown() const;
    void EventBottomPresetButtonDown(stage::TouchRecord* record);
    void EventBottomPresetButtonUp(stage::TouchRecord* record);
    void EventSelectPresetButtonDown(stage::TouchRecord* record);
    void EventSelectPresetButtonUp(stage::TouchRecord* record);
    void EventBottomAutoButtonDown(stage::TouchRecord* record);
    void EventBottomAutoButtonUp(stage::TouchRecord* record);

    // The purchase-arrived notice.
    void EventOpenOKPopup(float dt);
    void EventExistPuchaseNoticePopup(stage::TouchRecord* record);

    // The node type of squad index s of the team (starter, substitute, reserve by its groups in the other slots).
    static int NodeTypeOf(const tagTeamInfo& team, int squadIndex);
    // "StrengthPanel" frame of a strengthen level.
    static int StrengthPanelFrame(int level);

    // Read access for the hub and the tests.
    int RowCount() const { return m_nPlayerCount; }
    int SelectIndex() const { return m_nSelectIndex; }
    int BlockState() const { return m_nBlockState; }
    bool IsReleaseMode() const { return m_bReleaseMode; }
    bool IsAnimating() const { return m_bAnimating; }
    stage::LevelSprite* PressedButton() const { return m_pPressedButton; }
    stage::ScrollPane* ScrollView() const { return m_pScrollView; }
    stage::LevelLoader* Loader() const { return m_pLoader; }
    stage::LevelLoader* RowLoader(int listIndex) const;
    stage::Node* RowLayer(int listIndex) const;
    const CPlayerNode* RowRecord(int listIndex) const;
    stage::LevelLoader* TopBlockLoader() const { return m_pTopBlockLoader; }
    stage::LevelLoader* BottomBlockLoader() const { return m_pBottomBlockLoader; }
    stage::TextLabel* CountLabel() const { return m_pCountLabel; }
    stage::TextLabel* ReleaseCountLabel() const { return m_pReleaseCountLabel; }
    stage::Layer* PresetPanel() const { return m_pPresetPanel; }
    stage::LevelSprite* AutoButton() const { return m_pAutoButton; }
    tagTeamInfo* EditedTeam() const { return m_pTeamInfo; }
    // World y of a row's origin (the list's window spans 80 to 638).
    float RowY(int listIndex) const;

private:
    static tagTeamInfo* ChooseTeam();
    void MakeRecord(CPlayerNode& node, int squadIndex) const;
    stage::LevelLoader* AddRow(int listIndex);
    void SetContentForRows();
    void ClearSelection();
    void HideBlockRows();
    void ShowBlockRow(bool top);
    void HideBlockRow(bool top);
    void RefreshAll();
    void ApplyReleaseLook();
    void LeaveReleaseMode();
    void StartSwap(int target);
    void SwapDone();
    void SendRelease();
    void ScrollRowIntoWindow(int listIndex);
    bool Blocked() const;
    void SetHubSprite(int which, bool shown, bool touch);
    stage::Node* Hub() const;
    void FillRow(stage::LevelLoader* row, const CPlayerNode& node, bool block);
    void FlashReleaseInfo();

    tagTeamInfo* m_pTeamInfo = nullptr;
    stage::LevelLoader* m_pLoader = nullptr;  // owned
    stage::ScrollPane* m_pScrollView = nullptr;
    stage::Node* m_pContainer = nullptr;
    std::vector<CPlayerNode*> m_vecPlayerNode;        // owned; element 0 is the bottom row
    std::vector<stage::LevelLoader*> m_vecRowLoader;  // owned; same order
    int m_nPlayerCount = 0;
    int m_nPlayerMax = 0;
    stage::TextLabel* m_pCountLabel = nullptr;
    stage::TextLabel* m_pMeasureLabel = nullptr;
    stage::Sprite* m_pTopBlock = nullptr;
    stage::Sprite* m_pBackCover = nullptr;
    stage::LevelLoader* m_pTopBlockLoader = nullptr;     // owned
    stage::LevelLoader* m_pBottomBlockLoader = nullptr;  // owned
    int m_nBlockState = BLOCK_NONE;
    int m_nSelectIndex = -1;
    int m_nChangeIndex = -1;
    stage::LevelSprite* m_pPressedButton = nullptr;
    stage::Point m_ptTouchBegan;
    bool m_bBlockTouch = false;
    bool m_bAnimating = false;
    bool m_bListTouch = true;

    // The hub's release sprites: Release, ReleaseText, ReleaseCancel, ReleaseCancelText, ReleasePop,
    // ReleasePopText.
    stage::LevelSprite* m_pSprites[6] = {};
    bool m_bReleaseMode = false;
    bool m_bReleaseResult = false;
    stage::TextLabel* m_pReleaseCountLabel = nullptr;
    stage::LevelSprite* m_pReleaseInfo = nullptr;
    std::map<int32_t, int32_t>* m_pReleaseMap = nullptr;  // the packet singleton's selection

    stage::LevelSprite* m_pPresetButton = nullptr;
    stage::LevelSprite* m_pPresetText0 = nullptr;
    stage::LevelSprite* m_pPresetText1 = nullptr;
    stage::Layer* m_pPresetPanel = nullptr;
    bool m_bHidePreset = false;
    stage::LevelSprite* m_pAutoButton = nullptr;
    stage::LevelSprite* m_pAutoButtonText = nullptr;
};
