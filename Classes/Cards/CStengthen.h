#pragma once
// The strengthen screen (scene JQSCENE_STRENGTHEN): the user improves one card of the own squad by using up other
// cards of the squad, in two categories on two tabs: strength (one target, one to six materials filling a gauge
// toward the next strengthen level, request 1040) and potential (one target, one material, request 1060). Cards
// are chosen in the card picker; the gauge, the GP cost and the rate indicator preview the step; the build
// animations, the result popup, the removal of the used cards and the reselection of the target follow the
// reply. The screen is the packet singleton's receive target while it is on the stage. Its code is split by
// concern: the screen, its handlers and replies (CStengthen.cpp), the card display with the gauge, cost and rate
// (CStengthenCards.cpp), the result sequence (CStengthenResult.cpp) and the tutorial's steps, which do what the
// user's taps would (CStengthenTutorial.cpp).

#include <string>
#include <vector>

#include "CTutorialRoles.h"
#include "CYkRecvTarget.h"
#include "stage/Geometry.h"
#include "stage/Layer.h"
#include "stage/TimelineReader.h"
#include "stage/TouchObservers.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class Node;
class ParticleSystem;
class Sprite;
class TextLabel;
}  // namespace stage

class CPlayerCard;
class CPopupBuildResultUI;
class CPopupSelectCardUI;
struct tagPlayerInfo;

class CStengthen : public stage::Layer,
                   public stage::TimelineDelegate,
                   public CYkRecvTarget,
                   public CTutorialStrengthenRole {
public:
    enum eCategory { CATEGORY_STRENGTH = 0, CATEGORY_POTENTIAL = 1 };
    // m_nAniState: the result sequence.
    enum eAniState {
        ANI_IDLE = 0,
        ANI_POTENTIAL_BUILD = 1,
        ANI_SUCCESS_SHOWN = 2,
        ANI_FAILURE_SHOWN = 3,
        ANI_STRENGTH_SUCCESS = 4,
        ANI_STRENGTH_FAILURE = 5,
    };
    // Card views: 0 potential target, 1 potential material, 2 strength target, 3..8 strength materials 1..6.
    enum { VIEW_POT_TARGET = 0, VIEW_POT_MATERIAL = 1, VIEW_STR_TARGET = 2, VIEW_STR_MATERIAL = 3, VIEW_COUNT = 9 };
    static constexpr int kLayerTag = 100;
    static constexpr int kHandOverBase = 100000;
    static constexpr int kInitialCost = 510000;
    static constexpr float kGaugeEffectX = 161;
    static constexpr int kTextNoTarget = 1190022;
    static constexpr int kTextShortGp = 1190032;
    static constexpr int kTextNextLevel = 1190005;
    static constexpr int kTextError = 993000;

    static CStengthen* create();
    CStengthen();
    ~CStengthen() override;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void backPressed() override;
    void sequenceCompleted(const std::string& name) override;

    // CYkRecvTarget
    void OnNetConnect() override {}
    void OnNetConnectError(int) override {}
    void OnNetReceive(int replyId) override;
    void OnNetError(int cmd, int code) override;

    // Building.
    void InitGUI();
    void InitReset();

    // Handlers.
    void EventBottomButtonDown(stage::TouchRecord* record);
    void EventBottomButtonUp(stage::TouchRecord* record);
    void EventCategoryDown(stage::TouchRecord* record);
    void EventCategoryUp(stage::TouchRecord* record);
    void EventSelectCardDown(stage::TouchRecord* record);
    void EventSelectCardUp(stage::TouchRecord* record);
    void EventStartButtonDown(stage::TouchRecord* record);
    void EventStartButtonUp(stage::TouchRecord* record);
    void EventInfoButtonDown(stage::TouchRecord* record);
    void EventInfoButtonUp(stage::TouchRecord* record);
    void EventCancelCardDown(stage::TouchRecord* record);
    void EventCancelCardUp(stage::TouchRecord* record);
    void EventPopupButtonUp(stage::TouchRecord* record);
    void EventResultPopupButtonUp(stage::TouchRecord* record);

    // Card display.
    void ShowCard(bool show, int index);
    void Show_E_Card(bool show, int index);
    void ResetCardSlot();
    void StopUpgradeAni();
    void RefreshCategoryUI();
    void ShowEffectLine();
    // 0 when the picked card is accepted as the picker's current mode asks, else the refusal toast shown.
    bool CheckSelectCard();
    // Category change as the tab does it.
    void ChangeCategory(int category);

    // Gauge, cost and rate.
    int GetStengthenGuage(const tagPlayerInfo& target, const tagPlayerInfo* material) const;
    void ShowGuageAni1(float dt);
    void ShowUpgradeCost(float dt);
    void ShowGuageEffect(float dt);
    void ShowGuageAnimation1(float dt);
    void ShowGuageAnimation2(float dt);

    // Result sequence.
    void StartUpgradeAni();
    void StartCCBBuild();
    void StartCardCCBBuild();
    void DisableCard(float dt);
    void ShowNewAnimation(float dt);
    void UpdateUpgradeResultAni(float dt);
    void AutoSelectLeftCard();
    void SetRermakeGrayCard() { m_bRemakeGray = true; }
    void RemakeGrayCard();
    // Takes the shown success or failure animation away (the failure's gray card with it); no animation after it.
    void HideShownResult();
    // Closes a shown result the way the back key does.
    void CloseResultByBackKey();

    // The tutorial's steps (the strength build, then the potential training).
    void TutorialFunc0() override;
    void TutorialFunc1() override;
    void TutorialFunc2() override;
    void TutorialFunc3() override;
    void TutorialFunc4() override;
    void TutorialFunc5() override;
    void TutorialFunc6() override;
    void TutorialFunc7() override;
    void TutorialFunc8() override;
    void TutorialFunc9() override;
    void TutorialFunc10() override;
    void TutorialFunc11() override;
    void TutorialFunc12() override;
    void TutorialFunc13() override;
    int GetTutoLatencyCardIDX() override;

    // Read by tests.
    stage::LevelSprite* GetLHSprite(const std::string& name) const;
    stage::LevelLoader* GetLoader() const { return m_pLoader; }
    CPopupSelectCardUI* Picker() const { return m_pSelectCardUI; }
    CPopupBuildResultUI* ResultPopup() const { return m_pBuildResultUI; }
    CPlayerCard* CardView(int i) const { return i >= 0 && i < VIEW_COUNT ? m_pCardView[i] : nullptr; }
    CPlayerCard* GrayCard() const { return m_pGrayCard; }
    stage::TextLabel* CostLabel() const { return m_pCostLabel; }
    stage::TextLabel* MessageLabel() const { return m_pMsgLabel; }
    stage::TextLabel* PowerLabel(int i) const { return m_pPowerLabel[i == 0 ? 0 : 1]; }
    stage::Sprite* GaugeEffect() const { return m_pGaugeEffect; }
    stage::Node* BuildNode(int materials) const;  // 0: the potential build
    stage::Node* ResultNode(int which) const;     // 0 success down, 1 success, 2 fail
    float LightGaugeWidth() const;
    float BaseGaugeWidth() const;
    bool IsBusy() const { return m_bBusy; }

    int m_nCategory = CATEGORY_STRENGTH;
    CPlayerCard* m_pCardView[VIEW_COUNT] = {};
    stage::Point m_ptCardHome[VIEW_COUNT];
    bool m_bCardShown[VIEW_COUNT] = {};
    bool m_bBusy = false;
    int m_nMaterialSlot = 1;
    int m_nTargetSerial = 0;
    int m_nAniState = ANI_IDLE;
    int m_nResult = -1;
    int m_nErrorCode = 0;
    float m_fGaugeBase = 0;
    float m_fGaugeNow = 0;
    float m_fGaugeNeed = 0;
    float m_fGaugeTarget = 0;
    int m_nCost = kInitialCost;
    int m_nCostShown = 0;
    bool m_bFollowAni = false;
    bool m_bRemakeGray = false;
    CPopupSelectCardUI* m_pSelectCardUI = nullptr;
    CPopupBuildResultUI* m_pBuildResultUI = nullptr;
    CPlayerCard* m_pGrayCard = nullptr;
    bool m_bCancelPressed = false;

private:
    struct Reader {
        stage::TimelineReader* reader = nullptr;
        stage::TimelineNode* root = nullptr;
    };
    void BindHandlers();
    void BuildGrayCard();
    void BuildAnimations();
    void BuildGauge();
    Reader LoadReader(const std::string& file, float dy, int z, bool reportEnd);
    void RunReader(const Reader& r);
    bool InSquad(int index) const;
    tagPlayerInfo* SquadCard(int index) const;
    void FillView(int view, int squadIndex, stage::Point firstAt, float scale);
    void HideView(int view);
    void ShowMaterials();
    void AfterCardsShown();
    void UpdateGauge(bool targetShown);
    void FillPreviewLabels();
    void StartCost(int cost);
    void MakeReady();
    void SetLightGaugeWidth(float width);
    void SetBaseGaugeWidth(float width);
    void HideGauge();
    void SetInfoButton(const char* name, bool on);
    void ClosePicker(bool sound);
    void TutorialOpenPicker(bool targetMode);
    void TutorialPickTarget();
    void SendPotential();
    void OpenPicker(bool targetMode);
    void PickerCancel(bool fromBackKey);
    void EraseUsedMaterials();
    void StrengthFailureDone();
    void FinishMissionChain();
    void AbortPotentialBuild();
    void ShowErrorToast(float dt);
    void SendDisplayText();
    void ReturnTargetHome(bool stopMove);
    void ApplyGrayShader(CPlayerCard* card);
    int TargetView() const { return m_nCategory == CATEGORY_POTENTIAL ? VIEW_POT_TARGET : VIEW_STR_TARGET; }
    int SelectedMaterialCount() const;
    stage::Point CardPoint(stage::Point p) const;
    bool ReleaseInside(stage::TouchRecord* record) const;

    stage::LevelLoader* m_pLoader = nullptr;
    stage::Layer* m_pMainLayer = nullptr;
    stage::TextLabel* m_pCostLabel = nullptr;
    stage::TextLabel* m_pMsgLabel = nullptr;
    stage::TextLabel* m_pPowerLabel[2] = {nullptr, nullptr};
    stage::Sprite* m_pGaugeEffect = nullptr;
    stage::Sprite* m_pCardLight = nullptr;
    stage::ParticleSystem* m_pParticle = nullptr;
    stage::LevelSprite* m_pUpStartImage = nullptr;
    bool m_bGlowRunning = false;
    Reader m_potentialBuild;
    Reader m_strengthBuild[6];
    Reader m_successDown;
    Reader m_success;
    Reader m_fail;
    stage::Node* m_pFollow[6] = {};
    int m_nBuildMaterials = 0;  // materials of the strength build that runs
    std::vector<int> m_vecUsedMaterials;
    int m_nUsedMaterial = -1;
};
