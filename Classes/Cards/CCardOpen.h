#pragma once
// The card pack screen (scene JQSCENE_CARDOPEN): one instance for the whole run (GetInstance), re-parented into
// the layer of every new scene, so the nodes it built survive between visits. The card pack kind of CGameData
// chooses the sub-scene on entry:
//   - below 100: a pack of that kind is opened card after card (request 1834, or 3330 for the home screen's free
//     draw); every card of a reply joins the squad, is revealed with the animation of its tier and is listed,
//     newest on top; after a shop purchase the screen can buy the product again (1794);
//   - 100: condition items are used on one squad card (1046), the arrows walk through the squad;
//   - 101: a position item gives one squad card one of the three other positions (1798);
//   - above 101: only the common layout.
// The inventory record in use is the club manager's selection (list, index), looked up at each use. A run is a
// state machine (m_nState, handled each frame by CheckState while a state is pending); replies that raise the
// mission flags first refresh those lists (534, 562). The code is split by concern: entry, buttons, replies and
// states (CCardOpen.cpp), the reveal and the opened-card list (CCardOpenReveal.cpp), and the condition and
// position sub-scenes (CCardOpenItems.cpp).

#include <string>
#include <vector>

#include "CTutorialRoles.h"
#include "CYkRecvTarget.h"
#include "stage/Geometry.h"
#include "stage/Layer.h"
#include "stage/TimelineReader.h"
#include "stage/TouchObservers.h"
#include "tagShopItem.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class Node;
class ScrollPane;
class Sprite;
class TextLabel;
}  // namespace stage

class CPlayerCard;
struct tagInvenItem;
struct tagPlayerInfo;

class CCardOpen : public stage::Layer, public stage::TimelineDelegate, public CYkRecvTarget, public CTutorialPackRole {
public:
    enum eState {
        STATE_IDLE = 0,
        STATE_OPENING = 1,         // an open request is out
        STATE_OPEN_ERROR = 2,      // code -16 of an open request: the notice follows
        STATE_REVEAL = 3,          // the next received card is revealed
        STATE_CONDITION_SENT = 4,  // 1046 is out
        STATE_CONDITION = 6,       // 1047 arrived: the animation plays
        STATE_POSITION_SENT = 7,   // 1798 is out
        STATE_POSITION = 9,        // 1799 arrived
        STATE_BUYING = 10,         // 1794 is out
        STATE_BOUGHT = 12,         // 1795 arrived: the bought packs open
        STATE_MISSION = 100,       // added while the mission lists are refreshed
    };
    static constexpr int kLayerTag = 15;
    static constexpr int kSceneLoading = 5;
    static constexpr int kSceneHome = 6;
    static constexpr int kSceneManagement = 11;
    static constexpr int kSceneShop = 13;
    static constexpr int kSpecialProduct0 = 1252030;  // found in shop tab 0: sent as card_kind 1
    static constexpr int kSpecialProduct1 = 252030;   // found in shop tab 1
    static constexpr float kRowWidth = 360;
    static constexpr float kRowHeight = 55;
    static constexpr int kRowsShown = 4;
    // Texts.
    static constexpr int kTextNoRoom = 1230007;
    static constexpr int kTextShortGp = 1230009;
    static constexpr int kTextOpenFailed = 1230013;
    static constexpr int kTextOpened = 5040009;
    static constexpr int kTextShortDia = 7010035;
    static constexpr int kTextShortItems = 4030003;
    static constexpr int kTextConditionFull = 4050001;

    static CCardOpen* m_Inst;
    static CCardOpen* GetInstance();

    CCardOpen();
    ~CCardOpen() override;

    // Reads the card pack kind, attaches the screen to the scene's layer and builds the sub-scene.
    bool InitCardOpen(stage::Layer* layer);
    void InitScene();
    void InitGUI();
    void InitCardScene();
    void InitConditionScene();
    void InitPositionScene();

    void onEnter() override;
    void onExit() override;
    void backPressed() override;
    void sequenceCompleted(const std::string& name) override;

    // CYkRecvTarget
    void OnNetConnect() override {}
    void OnNetConnectError(int) override {}
    void OnNetReceive(int replyId) override;
    void OnNetError(int cmd, int code) override;

    void CheckState(float dt);
    void OneCardOpen(float dt);
    void SendCardOpen(float dt);
    void ShowPlayerCard(float dt);
    void ContinueOpenCard(float dt);
    void ShowOpenButton();
    void GetCardOpenFileName(std::string& first, std::string& second) const;
    void ChangePosition(float dt);
    // The tutorial's step of the condition sub-scene: a use without the touch lock test and without sounds.
    void TutorialFunc0() override;

    // Handlers.
    void EventBottomButtonDown(stage::TouchRecord* record);
    void EventBottomButtonUp(stage::TouchRecord* record);
    void EventNodeDown(stage::TouchRecord* record);
    void EventNodeUp(stage::TouchRecord* record);
    void EventNodeInfoButtonDown(stage::TouchRecord* record);
    void EventNodeInfoButtonUp(stage::TouchRecord* record);
    void EventArrowButtonDown(stage::TouchRecord* record);
    void EventArrowButtonUp(stage::TouchRecord* record);
    void EventSelectPositionDown(stage::TouchRecord* record);
    void EventSelectPositionUp(stage::TouchRecord* record);
    void EventPopupButtonUp(stage::TouchRecord* record);

    // Read by tests.
    stage::LevelLoader* GetLoader() const { return m_pLoader; }
    stage::LevelSprite* GetLHSprite(const std::string& name) const;
    CPlayerCard* CardView() const { return m_pCardView; }
    stage::Node* CardHolder() const { return m_pCardHolder; }
    stage::Node* Group(const std::string& name) const;  // "Stop", "Skip" or "Buy"
    stage::TextLabel* CountLabel() const { return m_pCountLabel; }
    stage::TextLabel* OpenedLabel() const { return m_pOpenedLabel; }
    stage::TextLabel* NeedLabel() const { return m_pNeedLabel; }
    stage::TextLabel* OwnedLabel() const { return m_pOwnedLabel; }
    stage::TextLabel* ItemCountLabel() const { return m_pItemCountLabel; }
    stage::ScrollPane* OpenedList() const { return m_pOpenedList; }
    stage::Node* PackNode() const { return m_pack.root; }
    stage::Node* RevealNode(int tier, bool front) const;
    stage::Node* ConditionNode(int n) const;  // 1..4
    stage::Node* PositionNode() const { return m_position.root; }
    // Row n of the opened-card list, null when it does not exist.
    stage::Node* Row(int n) const;
    // Nodes of the common layout built so far (a second visit builds none).
    int CommonNodesBuilt() const { return m_nCommonBuilt; }
    // The inventory record in use, looked up now; null when none is selected.
    tagInvenItem* InvenItem() const;
    int InvenCount() const;

    int m_nState = STATE_IDLE;
    int m_nMode = 0;
    tagPlayerInfo* m_pPlayer = nullptr;
    int m_nRevealTier = 0;
    int m_nSquadSizeAtStart = 0;
    int m_nOpenedCount = 0;
    int m_nSelectedRow = -1;
    int m_nPacksToOpen = 0;
    int m_nCardsLeft = 0;
    bool m_bAutoOpen = false;
    bool m_bSkip = false;
    bool m_bSpecialPack = false;
    tagShopItem m_Product;
    stage::Point m_ptTouchDown;
    bool m_bCardSceneBuilt = false;
    bool m_bConditionSceneBuilt = false;
    bool m_bPositionSceneBuilt = false;
    // Condition and position sub-scenes.
    int m_nSquadIndex = -1;
    int m_nSquadSize = 0;
    int m_nNeedItems = 0;
    int m_nOwnedItems = 0;
    int m_nPositionItems = 0;
    int m_nSelectedPosition = 0;
    int m_nPower = 0;

private:
    struct Reader {
        stage::TimelineReader* reader = nullptr;
        stage::TimelineNode* root = nullptr;
    };
    // Layout.
    void BuildCommonLayout();
    void BuildCardSceneNodes();
    void BuildConditionNodes();
    void BuildPositionNodes();
    stage::LevelSprite* MakeSprite(const char* name, const char* image, const char* sheet, const char* anim,
                                   stage::Node* parent, stage::Point at, int z, const char* uniqueName = nullptr);
    Reader ReadTimeline(const std::string& folder, const std::string& file, int z, bool delegate);
    void ReleaseReader(Reader& r);
    void RunReader(const Reader& r);
    void LoadRevealAnimations();
    void LoadItemAnimations();
    // Movements.
    void SlideIn(stage::Node* node, float restY, double delay, bool group, bool callMoveEnd = false);
    void SlideOut(stage::Node* node, float restY, bool group);
    void SlideBuyGroupOut();
    void Park(stage::Node* node);
    void CallButtonMoveEnd(stage::Node* node);
    // Buttons.
    void SetTouchOn(stage::LevelSprite* sprite, bool on);
    void SetExitButtons(bool on);
    stage::LevelSprite* StartText() const;
    stage::LevelSprite* TextOfButton(stage::LevelSprite* button) const;
    void StartRun();
    void StopRun();
    void BuyCard();
    void GoBack();
    void GoScene(int scene, int subTab);
    void NoRoomStop();
    bool NoRoom(int more) const;
    // Requests and replies.
    void SendOpenRequest();
    void AfterMissionLists();
    void FinishMissionRoad(int replyId);
    // Pack sub-scene.
    void RevealNextCard();
    void PlayTier(int tier);
    void AnnounceTier3();
    bool Skipping() const;
    void AddRow();
    void SelectRow(int n);
    void FillRow(int n);
    void ShowCardInView(const tagPlayerInfo& card, int squadIndex, float holderScale, int power, int position);
    void RefreshOpenedLabel();
    void EndRun();
    void LeavePackScene();
    // Condition and position sub-scenes.
    void UseConditionItems(bool fromTutorial);
    void ConditionReplied();
    void ConditionAnimationEnded();
    void ShowConditionCard();
    void SetArrows();
    void SetEntryFrame();
    void ChangePositionStart();
    void PositionReplied();
    void PositionAnimationEnded();
    void SetPositionButtons();
    void LeaveItemScenes();
    int NeedItemsFor(const tagPlayerInfo& card) const;
    tagPlayerInfo* SquadCard(int index) const;
    stage::Point ViewPoint(const stage::TouchRecord* record) const;
    bool IsRowTap(const stage::TouchRecord* record) const;

    stage::LevelLoader* m_pLoader = nullptr;
    stage::Layer* m_pMainLayer = nullptr;
    CPlayerCard* m_pCardView = nullptr;
    stage::Node* m_pCardHolder = nullptr;
    stage::Sprite* m_pBackground = nullptr;
    stage::LevelSprite* m_pCardShadow = nullptr;
    stage::LevelSprite* m_pStartButton = nullptr;
    stage::LevelSprite* m_pOpenText = nullptr;
    stage::LevelSprite* m_pConditionText = nullptr;
    stage::LevelSprite* m_pPositionText = nullptr;
    stage::Node* m_pStopGroup = nullptr;
    stage::Node* m_pSkipGroup = nullptr;
    stage::Node* m_pBuyGroup = nullptr;
    stage::LevelSprite* m_pStopButton = nullptr;
    stage::LevelSprite* m_pSkipButton = nullptr;
    stage::LevelSprite* m_pBuyButton = nullptr;
    stage::LevelSprite* m_pStopText = nullptr;
    stage::LevelSprite* m_pSkipText = nullptr;
    stage::LevelSprite* m_pBuyText = nullptr;
    stage::LevelSprite* m_pPayIcon = nullptr;
    stage::TextLabel* m_pPriceLabel = nullptr;
    stage::TextLabel* m_pCountLabel = nullptr;
    stage::TextLabel* m_pOpenedLabel = nullptr;
    stage::LevelSprite* m_pListShadow = nullptr;
    stage::ScrollPane* m_pOpenedList = nullptr;
    stage::Node* m_pListContent = nullptr;
    std::vector<stage::LevelLoader*> m_vecRowLoader;
    std::vector<stage::Node*> m_vecRow;
    // Condition sub-scene.
    stage::TextLabel* m_pNeedLabel = nullptr;
    stage::TextLabel* m_pOwnedLabel = nullptr;
    stage::LevelSprite* m_pArrow[2] = {nullptr, nullptr};
    stage::LevelSprite* m_pBuyRecovery = nullptr;
    // Position sub-scene.
    stage::LevelSprite* m_pPosButton[3] = {nullptr, nullptr, nullptr};
    stage::LevelSprite* m_pPosText[3] = {nullptr, nullptr, nullptr};
    stage::LevelSprite* m_pItemIcon = nullptr;
    stage::TextLabel* m_pItemCountLabel = nullptr;
    // Animations of the visit.
    Reader m_search;
    Reader m_pack;
    Reader m_revealBack[3];
    Reader m_revealFront[3];
    Reader m_condition[4];
    Reader m_position;
    int m_nCommonBuilt = 0;
    bool m_bItemAnimRunning = false;  // a condition or position animation plays
};
