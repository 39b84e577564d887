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
#include <vector>

#include "CTutorialRoles.h"
#include "CYkRecvTarget.h"
#include "stage/Layer.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class ScrollPane;
class Sprite;
class TextLabel;
class TimelineReader;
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

class CEnterance : public stage::Layer, public CYkRecvTarget, public CTutorialEntranceRole {
public:
    // Values of m_nSearchState, the rank-league opponent search; 0 to 2 are also the server's match status.
    enum eSearchState {
        SEARCH_CANCELLING = -2,      // given up; the cancel request is (to be) sent
        SEARCH_NOT_SENT = -1,        // no request sent yet
        SEARCH_SEARCHING = 0,        // no opponent yet; the search is retried
        SEARCH_FOUND_USER = 1,       // another user was found; his club is being fetched
        SEARCH_FOUND_COMPUTER = 2,   // a computer club was found
        SEARCH_USER_CLUB_READY = 3,  // the user opponent's club has arrived
    };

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
    void TutorialFunc0() override;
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
    // Pre-match items: the item code and the shop product of card k (0..3) of slot s (a line of ePosition).
    static int SlotItemCode(int slot, int card);
    static int SlotProductID(int slot, int card);
    static constexpr int kBoostItem = 304000;
    static constexpr int kNoDiamondsText = 7010035;
    static constexpr int kNoGPText = 1230009;
    static constexpr int kCountSuffixText = 1170016;
    // The title string of a match mode.
    static int TitleStringFor(int matchMode);

    // Item slots, the item panel and the boost box.
    void InitItemCard();
    void ResetItemCard(int slot);
    void EventItemSlotDown(stage::TouchRecord* record);
    void EventItemSlotUp(stage::TouchRecord* record);
    void EventEquipDown(stage::TouchRecord* record);
    void EventEquipUp(stage::TouchRecord* record);
    void EventBoostBoxDown(stage::TouchRecord* record);
    void EventBoostBoxUp(stage::TouchRecord* record);
    // The arrows to the squad view (own squad on the left, the opponent's on the right).
    void EventArrowButtonDown(stage::TouchRecord* record);
    void EventArrowButtonUp(stage::TouchRecord* record);
    // The opponent side and every gauge, once the opponent is known.
    void UpdateGUInInfoLabel();

    // Where the mark rule puts a club's name and marks beside the name's base x (an emblem the rule leaves alone
    // keeps its x); whether each mark shows.
    struct tagMarkPlaces {
        bool rankShown = false;
        bool vipShown = false;
        float nameX = 0;
        float rankX = 0;
        float vipX = 0;
    };
    tagMarkPlaces MarkPlacesFor(int side, float base) const;
    // The greyed colour of the arrows close to the rank-league start.
    static constexpr int kArrowGrey = 100;

    // Scale of the line-power gauges for both teams, and one gauge's width under it.
    static float GaugeScale(const tagTeamInfo& own, const tagTeamInfo& opponent);
    static float GaugeWidth(int power, float scale);

    eEnteranceFlow Flow() const;

private:
    // The suites observe the screen's nodes, its request flow and the item slots through their test view.
    friend struct EnteranceTestView;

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
    int m_nSearchState = SEARCH_NOT_SENT;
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
    // The search screen: its three animations and their readers (owned from the search's start until the found
    // club's final places, or until the screen leaves), its panel, the two shadows and the background picture.
    stage::Node* m_pSearchAni = nullptr;
    stage::Node* m_pSearchBackAni = nullptr;
    stage::Node* m_pMainBackAni = nullptr;
    stage::TimelineReader* m_pSearchAniReader = nullptr;
    stage::TimelineReader* m_pSearchBackAniReader = nullptr;
    stage::TimelineReader* m_pMainBackAniReader = nullptr;
    stage::LevelSprite* m_pSearchBack = nullptr;
    stage::LevelSprite* m_pSearchShadow[2] = {nullptr, nullptr};
    stage::Sprite* m_pBackgroundImage = nullptr;
    stage::LevelSprite* m_pLeftEmblem = nullptr;
    stage::LevelSprite* m_pRightEmblem = nullptr;
    stage::TextLabel* m_pSearchCountLabel = nullptr;
    stage::TextLabel* m_pStartCountLabel = nullptr;
    stage::TextLabel* m_pNameLabel[2] = {nullptr, nullptr};
    stage::TextLabel* m_pRankPointLabel[2] = {nullptr, nullptr};
    // Item slots and boost box.
    int m_nItemCode[4][4] = {};
    int m_nProductID[4][4] = {};
    int m_nItemPrice[4][4] = {};
    int m_nItemMoney[4][4] = {};  // currency of each card as its shop row gives it (0 diamonds, 1 GP)
    std::vector<int> m_vSlotInvenIdx[4];
    int m_nChosenCard[4] = {-1, -1, -1, -1};
    int m_nSlotMoney[4] = {-1, -1, -1, -1};  // currency of the slot's item to buy, -1 when nothing is to be bought
    bool m_bOwnBoostItem = false;
    int m_nBoostInvenIdx = -1;
    int m_nBoostPrice = 0;
    int m_nBoostMoney = 0;
    int m_nSpendDia = 0;
    int m_nSpendGP = 0;
    std::vector<stage::LevelLoader*> m_vItemCardLoader;
    stage::ScrollPane* m_pItemScroll = nullptr;
    stage::LevelSprite* m_pItemPanel = nullptr;
    stage::LevelSprite* m_pPanelArrow = nullptr;
    stage::LevelSprite* m_pFadeScreen = nullptr;
    stage::LevelSprite* m_pSlotBox[4] = {};
    stage::LevelSprite* m_pSlotCircle[4] = {};
    stage::LevelSprite* m_pSlotArrow[4] = {};
    stage::LevelSprite* m_pSlotText[4] = {};
    stage::LevelSprite* m_pPosiText[4] = {};
    stage::LevelSprite* m_pSlotItemIcon[4] = {};
    stage::LevelSprite* m_pSlotCardBack[4] = {};
    stage::LevelSprite* m_pSlotCurrency[4] = {};
    stage::LevelSprite* m_pBoostBox = nullptr;
    stage::LevelSprite* m_pBooster = nullptr;
    stage::LevelSprite* m_pBoostMsg = nullptr;
    stage::LevelSprite* m_pBoostCardBack = nullptr;
    stage::LevelSprite* m_pBoostCurrency = nullptr;
    stage::LevelSprite* m_pVS = nullptr;
    stage::LevelSprite* m_pLeftArrow = nullptr;
    stage::LevelSprite* m_pRightArrow = nullptr;
    stage::LevelSprite* m_pRankEmblem[2] = {nullptr, nullptr};
    stage::LevelSprite* m_pVipEmblem[2] = {nullptr, nullptr};
    stage::LevelSprite* m_pGauge[2][4] = {};
    stage::TextLabel* m_pTitleLabel = nullptr;
    stage::TextLabel* m_pLinePowerLabel[4] = {};
    stage::TextLabel* m_pSlotPriceLabel[4] = {};
    stage::TextLabel* m_pBoostPriceLabel = nullptr;
    stage::TextLabel* m_pGaugeLabel[2][4] = {};
    tagUserInfo* m_pUserInfo = nullptr;
    tagTeamInfo* m_pBuyItem = nullptr;
    tagTeamInfo* m_pMyEquip = nullptr;
    tagTeamInfo* m_pMatchEquip = nullptr;

    void InitGUI();
    void InitItemGUI();
    void ReleaseItemCards();
    void InitBoostBox();
    void RestoreSlots();
    void ShowChosenOnSlot(int slot, int card, bool held);
    void ClearSlot(int slot);
    void RemoveChosenCard(int slot);
    void ChooseCard(int slot, int card);
    void AfterItemChange(int slot);
    void OpenItemPanel(int slot);
    void RefuseForMoney(int money);
    void StopSlotArrow(int slot);
    void BobSlotArrow(int slot);
    int HeldCount(int list, int index) const;
    int& Spend(int money);
    int Holds(int money) const;
    void PlaceMarks(int side, float y);
    void PlaceMarksAt(int side, float base, float y);
    void FillGauges();
    void FillGauge(int side, int row, int power);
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
    stage::Node* ReadSearchAnimation(const char* file, stage::TimelineReader*& reader);
    void ReleaseSearchAnimations();
};
