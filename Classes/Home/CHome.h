#pragma once
// The home hub, the screen of JQSCENE_HOME and the layer tagged 100 of CHomeScene. It shows the club summary,
// the side menu of popups (mail, missions, attendance, gift box, free-card timers) and the pop-up button panels
// that lead to every other screen, and it hosts the shared overlays. Everything it asks of the game server goes
// through one reply state: a sender shows the connecting overlay, stores a waiting state and sends; the replies
// store the acting state, and CheckState, scheduled every frame, acts on it once. While the screen is idle the
// mail, gift balls, friend matches and elite-cup news are fetched again every minute.
//
// The class spans several sources: layout and life cycle (CHome.cpp), reply states and the minute refresh
// (CHomeStates.cpp), navigation and the back key (CHomeNavigation.cpp), the settings reset (CHomeReset.cpp),
// the message boxes (CHomeNotices.cpp), and the popups of the side menu (CHomeMail.cpp, CHomeMission.cpp,
// CHomeAttendance.cpp, CHomeMonthItem.cpp, CHomeTimers.cpp).

#include <cstdint>
#include <string>
#include <vector>

#include "CHomeReplyState.h"
#include "CTutorialRoles.h"
#include "ChatRoles.h"
#include "CYkRecvTarget.h"
#include "stage/Geometry.h"
#include "stage/Layer.h"
#include "stage/TimelineReader.h"

namespace stage {
class FiniteAction;
class LevelLoader;
class LevelSprite;
class Node;
class Object;
class Sprite;
class TextLabel;
class TimelineReader;
struct TouchRecord;
}  // namespace stage

class CEventUI;
class CPopupTeamInfo;
namespace home {
struct tagHomeTarget;
}
class CPlayerCard;
struct tagAttendItem;

class CHome : public stage::Layer,
              public CYkRecvTarget,
              public stage::TimelineDelegate,
              public CChatHostRole,
              public CTutorialHomeRole {
public:
    static constexpr int kSceneTag = 100;

    // Autoreleased.
    static CHome* create();
    CHome();
    ~CHome() override;

    // Forgets the account's local state; needs no screen (the disconnect closes the game-server connection).
    static void ResetUserSetting(bool disconnect);

    // ---- life cycle and layout ----
    void onEnter() override;
    void onExit() override;
    void draw() override;
    void InitGUI();
    void InitLabel();
    void RefreshAlarmObject();
    // The chat window's line while it is hidden (empty when it closes).
    void SetChatLabel(const std::string& line) override;
    // The chat window left or its room failed: nothing counts as open any more.
    void ClearPressedButton() override;
    void SetReloadScene();
    void RecoveryScreen(float dt);
    static stage::Sprite* MaskedSpriteWithSprite(stage::Sprite* texture, stage::Sprite* mask);
    void sequenceCompleted(const std::string& name) override { completedAnimationSequenceNamed(name); }
    void completedAnimationSequenceNamed(const std::string& name);

    // ---- reply states and refresh ----
    void OnNetReceive(int replyId) override;
    void OnNetError(int replyId, int code) override;
    void CheckState(float dt);
    void RefreshInfo(float dt);
    void EventReconnect(float dt);
    void EventOpenOKPopup(float dt);

    // ---- navigation ----
    void backPressed() override { keyBackClicked(); }
    void keyBackClicked();
    void InitMenuList();
    void EventButtonDown(stage::TouchRecord* record);
    void EventButtonUp(stage::TouchRecord* record);
    void EventPanelButtonDown(stage::TouchRecord* record);
    void EventPanelButtonUp(stage::TouchRecord* record);
    void EventModeHelpDown(stage::TouchRecord* record);
    void EventModeHelpUp(stage::TouchRecord* record);
    void EventMenuListDown(stage::TouchRecord* record);
    void EventMenuListUp(stage::TouchRecord* record);
    void EventFadeScreenDown(stage::TouchRecord* record);
    void EventFadeScreenUp(stage::TouchRecord* record);
    void EventTeamInfoPopupButtonUp(stage::TouchRecord* record);
    void EventExistPuchaseNoticePopup(stage::TouchRecord* record);

    // ---- message boxes ----
    void EventHomeNoticePopup(stage::TouchRecord* record);
    void EventEndNoticePopup(stage::TouchRecord* record);
    void EventMainNoticePopup(stage::TouchRecord* record);

    // ---- mailbox ----
    void EventMailPopupButtonUp(stage::TouchRecord* record);
    void EventCloseMailPopup(float dt);

    // ---- missions and the tutorial's hooks ----
    void EventMissionPopupButtonUp(stage::TouchRecord* record);
    void EventCloseMissionPopup(float dt);
    void EventMissionShowItemPopupUp(stage::TouchRecord* record);
    void EventCloseMissionShowItemPopup(float dt);
    void TutorialFunc0() override;
    void TutorialFunc1() override;
    void TutorialFunc2() override;
    void TutorialFunc3() override;
    void TutorialFunc4() override;
    void TutorialFunc5() override;
    // The mission popup's detail and close, as the tutorial asks for them.
    void TutorialMissionShowSubPopup(int index) override;
    void TutorialMissionDisablePopUp(bool busy) override;

    // ---- attendance board and its gift popup ----
    void InitAttendance();
    // The steps of InitAttendance.
    void AddAttendanceDay(stage::Layer* main, int dayIndex, bool checked);
    void AddAttendanceReward(stage::Layer* main, stage::LevelSprite* item, int dayIndex, const tagAttendItem& reward,
                             stage::Point at, stage::Color3 colour);
    void LoadAttendanceEffect();
    void ShowFirstAttendance(float dt);
    void EventAttendaceDown(stage::TouchRecord* record);
    void EventAttendaceUp(stage::TouchRecord* record);
    // The steps of EventAttendaceUp.
    void CloseAttendanceBoard();
    void AttendanceCheckInUp(stage::LevelSprite* sprite, stage::TouchRecord* record);
    void AttendanceTabUp(stage::LevelSprite* sprite, stage::TouchRecord* record, int tab);
    void OpenNoticePopup(int dayIndex);
    void EventOpenNoticePopup(float dt);
    void EventNoticeCloseUp(stage::TouchRecord* record);
    void EventCloseNoticePopup(float dt);

    // ---- month item ----
    void InitMonthItem();
    void RefreshMonthInfo();
    void CompleteBuyMonthItem();
    void EventCanelMonthItemPopup(stage::TouchRecord* record);
    void EventMonthItemCompletePopup(stage::TouchRecord* record);
    // The month tab's buttons, reached through the attendance board's handlers.
    void MonthItemButtonDown(stage::LevelSprite* sprite);
    void MonthItemButtonUp(stage::TouchRecord* record);

    // ---- free-card timers and review ----
    void InitFreeTimer();
    void UpdateFreeTimer(float dt);
    void EventFreeTimerDown(stage::TouchRecord* record);
    void EventFreeTimerUp(stage::TouchRecord* record);
    void InitReview();
    void EventReviewDown(stage::TouchRecord* record);
    void EventReviewUp(stage::TouchRecord* record);

    // ---- helpers of the layout ----
    enum eOpeningPopup {
        OPENING_TUTORIAL,
        OPENING_MONTH_TAB,
        OPENING_FIRST_ATTENDANCE,
        OPENING_NOTHING,
        OPENING_EVENT_CHECK,
    };
    // What opens when the screen is entered.
    static eOpeningPopup OpeningPopupFor(bool tutorialFinished, bool openMonthTab, bool checkedToday, bool firstShown);
    // "----" for an unranked club, else the point (1500 for a point of 0 or less) with its unit.
    static std::string RankPointText(int rankGrade, int point);
    // Today's check-in still open, plus the month item's daily diamonds still open.
    int AttendanceCount() const;
    // The looping badge pulse, ending with a wait of `wait` seconds.
    static stage::FiniteAction* BadgePulse(float wait);
    static void RunBadgePulse(stage::Node* node, float wait);
    stage::LevelSprite* AttendanceSprite(const std::string& name) const;
    void SetAttendanceDone();
    // The mission mark's frame from the missions' markers.
    void RefreshMissionMark();

    // Sends a request of the screen: overlay, waiting state, CheckState every frame.
    void SendWaiting(eHomeReplyState state, int requestId, bool withBackground, bool flag);
    // Stores the acting state a reply asks for; one of another road than the one in flight waits its turn.
    void StoreState(int replyId, eHomeReplyState state);
    void Toast(int textId, int z);
    void ToastText(const std::string& text, int z);
    // Text 993000 with the code.
    void ToastWithCode(int code, int z);
    void RefreshTopBar();

    // ---- what the event popup clears when it closes ----
    std::string m_strOpenPopup;
    uint8_t m_bPopupOpen = 0;

private:
    // The suites observe the screen's nodes and reply bookkeeping through their test view.
    friend struct HomeTestView;

    // The first-attendance popup was shown in this run.
    static bool m_sIsFirst;

    stage::LevelLoader* m_pHomeLoader = nullptr;        // retained
    stage::LevelLoader* m_pAttendanceLoader = nullptr;  // retained
    stage::LevelLoader* m_pMonthItemLoader = nullptr;   // retained
    stage::LevelLoader* m_pItemCardLoader = nullptr;    // retained
    stage::LevelLoader* m_pFreeTimerLoader = nullptr;   // retained
    stage::LevelLoader* m_pReviewLoader = nullptr;      // retained
    stage::Layer* m_pMainLayer = nullptr;
    CPopupTeamInfo* m_pTeamInfoPopup = nullptr;      // the other-club popup, retained
    stage::Layer* m_pAttendanceGiftPopup = nullptr;  // the open CPopupAttendanceGiftUI, retained; null when closed
    stage::Sprite* m_pBackground = nullptr;
    stage::Sprite* m_pRecoverySprite = nullptr;
    stage::Node* m_pSearchAniNode = nullptr;
    stage::Node* m_pMainBackAniNode = nullptr;
    stage::TimelineReader* m_pSearchAniReader = nullptr;    // retained
    stage::TimelineReader* m_pMainBackAniReader = nullptr;  // retained
    stage::TextLabel* m_pMiniChatLabel = nullptr;
    stage::TextLabel* m_pNewMailCountLabel = nullptr;
    stage::TextLabel* m_pAttendanceCountLabel = nullptr;
    stage::TextLabel* m_pGiftBallCountLabel = nullptr;
    stage::TextLabel* m_pAlarmCountLabel = nullptr;
    stage::Layer* m_pAlarmCountHolder = nullptr;
    stage::TextLabel* m_pLinePowerLabel[4] = {};
    stage::TextLabel* m_pRankPointLabel = nullptr;
    stage::TextLabel* m_pStageCaptionLabel = nullptr;
    stage::TextLabel* m_pStageNumberLabel = nullptr;
    stage::TextLabel* m_pTrophyLabel = nullptr;
    stage::TextLabel* m_pMonthItemLabel[4] = {};
    stage::TextLabel* m_pAttendanceLabel = nullptr;
    stage::TextLabel* m_pFreeTimerLabel[3] = {};  // slot-0 countdown, slot-1 countdown, slot-0 count
    stage::Node* m_pAttendanceEffectNode = nullptr;
    stage::TimelineReader* m_pAttendanceEffectReader = nullptr;  // retained
    stage::Node* m_pVIPEffectNode = nullptr;
    stage::TimelineReader* m_pVIPEffectReader = nullptr;  // retained, null when none
    stage::Layer* m_pPanelLayer = nullptr;
    stage::Layer* m_pModeMenuLayer = nullptr;
    stage::Layer* m_pManageMenuLayer = nullptr;
    stage::Layer* m_pFriendMenuLayer = nullptr;
    stage::Layer* m_pShopMenuLayer = nullptr;
    stage::Layer* m_pPopupParentLayer = nullptr;  // attendance, month-item and gift popups
    stage::Layer* m_pFreeTimerPopupLayer = nullptr;
    stage::Layer* m_pReviewPopupLayer = nullptr;
    stage::Sprite* m_pManagerSprite = nullptr;
    stage::Sprite* m_pVIPIcon = nullptr;
    stage::LevelSprite* m_pModeButton = nullptr;
    stage::LevelSprite* m_pFadeScreen = nullptr;
    stage::LevelSprite* m_pMissionNew = nullptr;
    stage::LevelSprite* m_pMailNew = nullptr;
    stage::LevelSprite* m_pAttendanceNew = nullptr;
    stage::LevelSprite* m_pGiftBoxNew = nullptr;
    stage::LevelSprite* m_pFreeTimerNew = nullptr;
    stage::LevelSprite* m_pPanelArrow = nullptr;
    stage::LevelSprite* m_pModeInfo = nullptr;
    stage::LevelSprite* m_pAlarmBadge = nullptr;
    stage::LevelSprite* m_pNewPlayerMark = nullptr;
    stage::LevelSprite* m_pNewItemMark = nullptr;
    stage::LevelSprite* m_pTrainingMark = nullptr;
    stage::LevelSprite* m_pModeNewMark = nullptr;
    stage::LevelSprite* m_pEliteCupNewMark = nullptr;
    int m_nAttendanceDay = 0;
    int m_nMonthTab = 0;
    int m_nLastErrorCode = 0;
    int m_nRankGrade = 0;
    int m_nGiftBallLeft = 0;
    int m_nToastTextId = 0;
    uint8_t m_bMessageBox = 0;
    uint8_t m_bButtonDown = 0;
    eHomeReplyState m_nReplyState = HOME_STATE_IDLE;
    CEventUI* m_pEventUI = nullptr;              // retained for the visit
    std::vector<CPlayerCard*> m_vecRewardCards;  // owned (Destroy)
    CPlayerCard* m_pReviewRewardCard = nullptr;  // owned (Destroy)
    int m_nMonthItemView = 0;                    // 0 not bought, 1 today's diamonds open, 2 taken, 3 payment started
    int64_t m_nEntryTime = 0;                    // seconds, 0 before the layout is built

    std::vector<eHomeReplyState> m_vecDeferredStates;  // acting states of other roads, handled after the road in flight
    std::vector<eHomeReplyState>
        m_vecMissionRereads;  // the detour state of each mission re-read in flight, oldest first

    void EnsureCheckState();
    void StartMissionReread(int replyId, eHomeReplyState detourState);
    void EndMissionReread();
    bool MonthItemDayChanged() const;
    void EndRefreshChain(int replyId);
    void ConfirmPendingMonthPurchase();
    void ActOnState(eHomeReplyState state);
    void FinishAttendance();
    void CloseMissionReward(bool daily);
    void ShowMonthItemView(int view);
    void StartFreeTimer();
    void LockFreeTimer();
    void ShowAttendanceStamp();
    void ShowOtherClub();
    void CloseReviewForStore();
    void OpenFirstPopup();
    // navigation
    void GoTo(const home::tagHomeTarget& target);
    static void RunPanelOpen(stage::Node* layer, float rise);
    static void RunPanelClose(stage::Node* layer, bool jumpAway);
    void OpenModePanel();
    void CloseModePanel();
    stage::Layer* MenuLayerOf(const std::string& entry) const;
    void OpenMenuPanel(stage::LevelSprite* entry);
    void CloseMenuPanel(stage::LevelSprite* entry);
    bool MainButtonsInert(const std::string& name) const;
    void OpenReviewPopup();
    void OpenAttendanceBoard();
    std::vector<stage::Node*> CompanionsOf(const std::string& entry) const;
    bool MarketLocked() const;
    void ClosePanelOrPopup(bool byBackKey);
    stage::LevelSprite* NewMark(const char* frame, stage::Node* parent, float x, float y);
    stage::Node* ReadAnimation(const char* file, stage::TimelineReader*& reader);
    stage::Layer* MenuLayerFromBatch(const char* batchName, int z, bool tagByIndex);
    void WirePanelButtons(stage::Layer* layer);
    void WireButton(stage::LevelSprite* sprite);
    // entering, in the order it runs
    void InitBackground();
    void PrebuildPopups();
    void WatchAlarmMarks();
    void HideEmptyBadges();
    void PrebuildTeamInfoPopup();
    // The other-club popup is open: it keeps the buttons under it quiet by the touch lock alone, which a message
    // box closed over it leaves set.
    bool TeamInfoShown() const;
    // The z a message box of the home screen takes: its own, or above the other-club popup while that shows,
    // since the box takes every touch and must not sit unseen under the popup's window.
    int MessageBoxZ(int z) const;
    void AttachToasts();
    void ShowFirstSquadNotice();
    // the fixed layout, in the order it is built
    void InitBackAnimations();
    void InitFadeScreen();
    void InitMainButtons();
    void InitModeButton();
    void InitMenuLayers();
    void InitManageMenuMarks();
    void InitRankGrade();
    void RunPanelEffect();
    void InitManagerSprite();
    void InitVipIcon();
    void InitModeInfo();
    static stage::TextLabel* AddLabel(const std::string& text, const char* font, float size, stage::Node* parent, int z,
                                      stage::Point at);
};
