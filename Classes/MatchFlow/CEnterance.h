#pragma once
// ---------------------------------------------------------------------------------------------------------------
// CEnterance: the match entrance, the screen layer of CEnteranceScene. Every match passes through it: it shows
// both clubs face to face with their line power, and starts the match with the item purchase (2308), the mission
// lists when the reply flags them (534, 562) and the mode's start request (1554, 1284, 2824; none in the rank
// league), then switches through the loading scene to the match scene. Leaving without playing saves changed
// item choices (1030) first. Errors of the chains are shown as a 2-second top toast once the entrance's scene runs.
// ---------------------------------------------------------------------------------------------------------------

#include <cstdint>
#include <string>

#include "CYkRecvTarget.h"
#include "stage/Layer.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class Sprite;
class TextLabel;
struct TouchRecord;
}  // namespace stage
struct tagTeamInfo;
struct tagUserInfo;

// Where the entrance's flow stands.
enum eEnteranceFlow {
    ENTERANCE_IDLE = 0,     // input open
    ENTERANCE_WAITING = 1,  // a request chain runs
    ENTERANCE_DONE = 2,     // the chain ended; the switch follows
    ENTERANCE_FAILED = 3,   // an error waits to be reported
};

class CEnterance : public stage::Layer, public CYkRecvTarget {
public:
    static constexpr int kClickSound = 2000;
    static constexpr int kEntranceMusic = 1001;
    static constexpr int kHomeMusic = 1000;
    static constexpr int kNoBallsText = 4030002;
    static constexpr int kDefaultErrorText = 993004;
    static constexpr int kShopTabItems = 4;
    static constexpr int kBallRefillSeconds = 900;
    static constexpr int kBallsBeforeRefill = 19;
    static constexpr float kGaugeWidth = 112;
    static constexpr float kGaugeMargin = 30;

    // Autoreleased.
    static CEnterance* create();
    CEnterance();
    ~CEnterance() override;

    void onEnter() override;
    void onExit() override;

    // CYkRecvTarget
    void OnNetReceive(int replyId) override;
    void OnNetError(int replyId, int code) override;

    // The leave operation: the top bar's home button calls it with true. The device's back key has no action here.
    virtual void keyBackClicked(bool toHome);

    // Asks for the other user's club (1550) behind the waiting layer.
    void CallNetProcessLayerInfoOther();
    void EventBottomButtonDown(stage::TouchRecord* record);
    void EventBottomButtonUp(stage::TouchRecord* record);
    void EventFadeScreenDown(stage::TouchRecord* record);
    void EventFadeScreenUp(stage::TouchRecord* record);
    void CheckState(float dt);
    void StartGame(float dt);
    void BGMSoundFadeOut(float dt);
    void EventOpenOKPopup(float dt);
    void EventExistPuchaseNoticePopup(stage::TouchRecord* record);
    void EventPopupButtonUp(stage::TouchRecord* record);
    // Called by the tutorial overlay: the same start chain as the Start button.
    void TutorialFunc0();
    // Leaves for the rank league's screen without a notice.
    void CancelRankLeagueMatch();
    // The application goes to the background (forwarded by the scene).
    void CompletedCancelRankLeagueMatch();

    // Rank-league opponent search and start countdown.
    void InitSearching();
    void SendSearchingPacket();
    void UpdateSearching(float dt);
    void MakeOppPlayer();
    void FindTeam1();
    void FindTeam2();
    void FindTeam3(float dt);
    void FindTeam4();
    void UpdateEnterGame(float dt);
    void EventCancelButtonDown(stage::TouchRecord* record);
    void EventCancelButtonUp(stage::TouchRecord* record);
    // The seconds value the countdown label last showed, shared by every entrance (-1: none yet).
    static int s_nLastStartCount;
    static constexpr int kSearchTicks = 30;
    static constexpr int kMaxCancelRetries = 6;
    static constexpr int64_t kStartDelayMs = 50000;

    // The notice string id of a failed reply.
    static int ErrorStringFor(int replyId, int code);
    // The mode's own screen (where Back leads).
    static int ModeScreen(int matchMode);
    // The start request of a mode, 0 in the rank league.
    static int StartRequestFor(int matchMode);
    // The rating the top bar shows for a team.
    static int TeamRating(const tagTeamInfo& team);
    // Scale of the line-power gauges for both teams, and one gauge's width under it.
    static float GaugeScale(const tagTeamInfo& own, const tagTeamInfo& opponent);
    static float GaugeWidth(int power, float scale);

    eEnteranceFlow Flow() const;

    stage::LevelLoader* m_pLoader = nullptr;
    stage::Layer* m_pMainLayer = nullptr;
    bool m_bSearching = false;
    bool m_bReplyDone = false;
    bool m_bLockInput = false;
    bool m_bItemPanelOpen = false;
    bool m_bPanelTouched = false;
    bool m_bErrorPending = false;
    bool m_bBGMFadeOut = true;
    bool m_bItemChanged = false;
    bool m_bGameStarted = false;  // StartGame ran on this visit
    int m_nSearchState = -1;
    int m_nSearchRetry = 0;
    int m_nSearchTick = 0;
    int m_nStartCount = 50;
    int m_nOpenSlot = -1;
    int m_nErrorStringID = 0;
    int m_nErrorCode = 0;
    int m_nErrorReply = 0;
    std::string m_strCountUnit;
    std::string m_strPointUnit;
    int m_nNextScene = -1;
    int64_t m_tStartReply = 0;  // 0: no start reply on this visit
    float m_fGaugeMax = kGaugeMargin;
    stage::Sprite* m_pStartBall = nullptr;
    stage::LevelSprite* m_pCancelButton = nullptr;
    stage::LevelSprite* m_pLeftEmblem = nullptr;
    stage::LevelSprite* m_pRightEmblem = nullptr;
    stage::TextLabel* m_pSearchCountLabel = nullptr;
    stage::TextLabel* m_pStartCountLabel = nullptr;
    stage::TextLabel* m_pNameLabel[2] = {nullptr, nullptr};
    stage::TextLabel* m_pRankPointLabel[2] = {nullptr, nullptr};
    tagUserInfo* m_pUserInfo = nullptr;
    tagTeamInfo* m_pBuyItem = nullptr;
    tagTeamInfo* m_pMyEquip = nullptr;
    tagTeamInfo* m_pMatchEquip = nullptr;

private:
    void InitGUI();
    void FillGauges();
    void StartChain(bool heldFlag);
    void SendStartRequest();
    void SwitchTo(int scene);
    void ReplyDone();
    void LeaveWithoutPlaying();
    void CloseItemPanel();
    bool InputClosed() const;
    void ScheduleCheckState();
    void InitInfoLabel();
    void HandleSearchReply();
    void SlideCancelAway();
    void LeaveAfterCancel();
};
