#pragma once
// The elite world cup: the screen layer of CEliteWorldcupScene. The game server runs the cup; the screen follows
// its status (-1 to 10) with one page per status, a countdown to the next status on the server's clock, the
// registration of the club's elite-cup team copy, the team setting on the management screen, a notice of the own
// club's progress and the results of past days. Replies only record a state; CheckState acts on it the next frame.
//
// The sources follow the screen's parts: CEliteWorldcup.cpp the core (entering, requests, states, countdown,
// buttons, notices), CEliteWorldcupSquad.cpp the squad view, CEliteWorldcupPages.cpp the page switch by status
// with the title animation and the first-match notice, CEliteWorldcupBrackets.cpp the groups, the bracket of 16 and
// the final four, CEliteWorldcupResults.cpp the results page with the history of past days.

#include <cstdint>
#include <string>
#include <vector>

#include "CYkRecvTarget.h"
#include "stage/Layer.h"
#include "stage/TimelineReader.h"

namespace stage {
class LevelBatch;
class LevelLoader;
class LevelSprite;
class Sprite;
class TextLabel;
struct TouchRecord;
}  // namespace stage

struct tagEliteMain;

class CEliteWorldcup : public stage::Layer, public CYkRecvTarget {
public:
    static constexpr int kSceneTag = 100;  // the screen's tag in its scene
    static constexpr int kNoPage = 11;     // the current page before the first one
    static constexpr int kPlayers = 11;
    static constexpr int kHistoryDays = 30;

    // The cup's statuses, each shown as its page, in the order of the cup's day.
    enum eCupPage : int32_t {
        PAGE_NOTICE = -1,  // the first-match notice, without countdown
        PAGE_REGISTRATION = 0,
        PAGE_ENTRIES_CLOSED = 1,        // registration closed, the draw to come
        PAGE_QUALIFIERS = 2,            // registration closed, the qualifiers to come
        PAGE_GROUPS = 3,                // the 32 drawn clubs in eight groups
        PAGE_ROUND_OF_16 = 4,           // the bracket of 16
        PAGE_AFTER_ROUND_OF_16 = 5,     // the bracket after the round of 16
        PAGE_AFTER_QUARTER_FINALS = 6,  // the bracket after the quarter-finals
        PAGE_FINAL_FOUR = 7,            // the final pair and the third-place pair
        PAGE_AFTER_THIRD_PLACE = 8,     // the same after the third-place match
        PAGE_RESULTS = 9,
        PAGE_RESULTS_NOTICE = 10,  // the results with their notice
    };

    enum State : int32_t {
        STATE_NO_RESULTS = -2,
        STATE_FAILED = -1,
        STATE_IDLE = 0,
        STATE_JOIN_SENT = 1,
        STATE_JOINED = 2,
        STATE_TEAM_SENT = 3,
        STATE_TEAM_IN = 4,
        STATE_MAIN_SENT = 5,
        STATE_HISTORY_IN = 6,
        STATE_DAY_SENT = 7,
        STATE_DAY_IN = 8,
    };

    // One row of the page switch: what a status puts up (title image, round text, the x of the round label,
    // countdown label and "Timer"; a negative x leaves them where they are).
    struct tagPageLook {
        int status;
        int title;
        int roundText;  // text id; 0 leaves the round label as it is
        int roundMark;  // text filling the round text's mark, 0 none
        float roundX, timerLabelX, timerX;
    };
    static constexpr int kPages = 12;  // statuses -1 to 10
    static const tagPageLook kPageLooks[kPages];
    static const tagPageLook* FindPageLook(int status);

    // Autoreleased.
    static CEliteWorldcup* create();
    ~CEliteWorldcup() override;

    void onEnter() override;
    void onExit() override;
    void draw() override;
    void backPressed() override { keyBackClicked(); }
    void keyBackClicked();

    void OnNetReceive(int replyId) override;
    void OnNetError(int cmd, int code) override;

    void InitGUI();
    void CheckState(float dt);
    void UpdateTimer(float dt);
    // The notice of the own club's progress (last_rank) at cup status `status`.
    static std::string MakeNoticeMessage(int lastRank, int status);
    std::string MakeNoticeMessage() const;

    void EventJoinDown(stage::TouchRecord* record);
    void EventJoinUp(stage::TouchRecord* record);
    void EventJoinOKPopupUp(stage::TouchRecord* record);
    void EventBackDown(stage::TouchRecord* record);
    void EventBackUp(stage::TouchRecord* record);
    void EventNoticePopupUp(stage::TouchRecord* record);
    void EventExistPuchaseNoticePopup(stage::TouchRecord* record);
    void EventOpenOKPopup(float dt);

    // ---- the squad view ----
    void InitSquad();
    void FadeInSquad(float dt);
    void FadeOutSquad();

    // ---- the brackets ----
    void Init32Match();
    void FadeIn32Match(float dt);
    void Init16Match();
    void FadeIn16Match(float dt);
    void RefreshMatch();
    void Init2Match();
    void FadeIn2Match(float dt);
    void PutThirdPlaceMark();

    // ---- results and history ----
    void InitResult(bool fade);
    void FadeInResult(float dt);
    void RefreshResult(int day, bool noData);
    void RefreshHistoryMatch();
    void EventMatchInfoDown(stage::TouchRecord* record);
    void EventMatchInfoUp(stage::TouchRecord* record);
    void EventArrowDown(stage::TouchRecord* record);
    void EventArrowUp(stage::TouchRecord* record);

    // ---- pages ----
    void ResetEliteWorldcup(int status);
    void PlayTitleCCB();
    void InitFisrtMatch();

    // For the suites.
    int State() const { return m_nState; }
    int CurrentPage() const { return m_nCurrentPage; }
    int TitleIndex() const { return m_nTitleIndex; }
    int SecondsLeft() const { return m_nSecondsLeft; }
    int HistoryDay() const { return m_nHistoryDay; }
    stage::LevelLoader* GetLoader() const { return m_pLoader; }
    stage::Layer* MainLayer() const { return m_pMainLayer; }
    stage::Layer* SquadLayer() const { return m_pSquadLayer; }
    stage::Layer* FirstMatchLayer() const { return m_pFirstMatchLayer; }
    stage::TextLabel* RoundLabel() const { return m_pRoundLabel; }
    stage::TextLabel* TimerLabel() const { return m_pTimerLabel; }
    stage::TextLabel* ResultLabel() const { return m_pResultLabel; }
    stage::LevelSprite* PlayerSprite(int i) const { return m_pPlayer[i]; }
    stage::TextLabel* NameLabel(int i) const { return m_pPlayerName[i]; }
    stage::Node* TitleNode() const { return m_pTitleNode; }
    const std::vector<std::string>& TitleList() const { return m_vTitleList; }
    stage::LevelBatch* TableBatch() const { return m_pTableBatch; }
    stage::Layer* GroupLayer() const { return m_pGroupLayer; }
    stage::Layer* BracketLayer() const { return m_pBracketLayer; }
    stage::Layer* FinalLayer() const { return m_pFinalLayer; }
    stage::Layer* ResultLayer() const { return m_pResultLayer; }
    stage::Layer* PodiumLayer() const { return m_pPodiumLayer; }
    stage::Layer* ResultNoticeLayer() const { return m_pResultNoticeLayer; }
    stage::LevelSprite* MatchInfoButton() const { return m_pMatchInfo; }
    stage::LevelSprite* MatchInfoText() const { return m_pMatchInfoTxt; }
    stage::LevelSprite* LeftArrow() const { return m_pLeftArrow; }
    stage::LevelSprite* RightArrow() const { return m_pRightArrow; }
    stage::LevelSprite* ThirdPlaceMark() const { return m_pThirdMark; }
    bool BracketView() const { return m_bBracketView; }
    stage::TimelineReader* TitleReader() const { return m_pTitleReader; }

private:
    void BeginRequest(int state, int requestId);
    void StartCountdown();
    void StatusStep();
    void ShowNotice();
    void PayPositionItems();
    void GoHome();
    void SwitchTo(int scene);
    void SetPageRound(const tagPageLook& look);
    // The steps of InitResult.
    void BuildMatchInfoButton();
    void BuildDayPicker();
    void BuildPodium();
    void BuildResultNotice();
    // The steps of ResetEliteWorldcup.
    void TakeDownPage(int page, bool joined);
    void PutUpPage(int status, bool joined);
    void PutUpRegistration(bool joined);
    void PutUpResults(int status);
    void SetArrowsTouchable(bool touchable);
    void RestoreShownDay();
    void ShowArrowsOfDay();
    stage::LevelSprite* Emblem(int frame, stage::Node* parent);
    void ShowTimerRow(bool shown);
    static int OwnClubPower();
    static bool OverlayShown();
    static bool Blocked();
    static bool NoticeOpen();

    stage::LevelLoader* m_pLoader = nullptr;  // owned: "Levels/EliteWorldcup.plhs"
    stage::Layer* m_pMainLayer = nullptr;
    stage::LevelBatch* m_pTableBatch = nullptr;
    stage::Layer* m_pSquadLayer = nullptr;
    stage::Layer* m_pBracketLayer = nullptr;
    stage::Layer* m_pFirstMatchLayer = nullptr;
    stage::Layer* m_pGroupLayer = nullptr;
    stage::Layer* m_pFinalLayer = nullptr;
    stage::Layer* m_pResultLayer = nullptr;
    stage::Layer* m_pPodiumLayer = nullptr;
    stage::Layer* m_pResultNoticeLayer = nullptr;
    stage::LevelSprite* m_pMatchInfo = nullptr;
    stage::LevelSprite* m_pMatchInfoTxt = nullptr;
    stage::LevelSprite* m_pLeftArrow = nullptr;
    stage::LevelSprite* m_pRightArrow = nullptr;
    stage::LevelSprite* m_pThirdMark = nullptr;
    stage::LevelSprite* m_pBack = nullptr;
    stage::LevelSprite* m_pBackTxt = nullptr;
    stage::LevelSprite* m_pTeamSetting = nullptr;
    stage::LevelSprite* m_pTeamSettingTxt = nullptr;
    stage::LevelSprite* m_pJoin = nullptr;
    stage::LevelSprite* m_pJoinTxt = nullptr;
    stage::Sprite* m_pGround = nullptr;
    stage::LevelSprite* m_pPlayer[kPlayers] = {};
    stage::TextLabel* m_pPlayerName[kPlayers] = {};
    stage::TextLabel* m_pRoundLabel = nullptr;
    stage::TextLabel* m_pTimerLabel = nullptr;
    stage::TextLabel* m_pResultLabel = nullptr;
    stage::Node* m_pTitleNode = nullptr;
    stage::TimelineReader* m_pTitleReader = nullptr;  // owned while the title animation exists
    int32_t m_nSecondsLeft = 0;
    int64_t m_nLastTick = 0;
    int32_t m_nHistoryDay = 0;
    int32_t m_nLastHistoryDay = kHistoryDays - 1;
    int32_t m_nTitleIndex = 0;
    bool m_bSquadBuilt = false;
    bool m_bFirstMatchBuilt = false;
    bool m_bGroupsBuilt = false;
    bool m_bBracketBuilt = false;
    bool m_bFinalBuilt = false;
    bool m_bResultsBuilt = false;
    bool m_bBracketView = false;
    int32_t m_nShownDay = 0;  // the day the results page showed before a day request went out
    bool m_bSkipTitle = false;
    bool m_bFirstData = false;  // the first main data has been handled (InitGUI ran or waits for the team)
    std::vector<std::string> m_vTitleList;
    int32_t m_nCurrentPage = kNoPage;
    int32_t m_nState = STATE_IDLE;
    tagEliteMain* m_pCupData = nullptr;
};
