#pragma once
// ---------------------------------------------------------------------------------------------------------------
// CGameResult: the screen after every match, the screen layer of CGameResultScene. It reports the result with the
// mode's end request (1556, 2074, 1280, 2826), asks for the missions (534, 562) when the reply flags them, for the
// challenge-league progress (1286) and for the chance-card table (2304); one per-frame check of a display state
// drives what is shown. Beside the score it shows the final line-up on the formation board and five tabs of
// match statistics for either club; then the chance-card pick (three cards, paid re-draws, the prize: 2306), the
// reward count-up (GP reels, experience with levels raised from the "LevelUp" table, trophies, the friend record
// or the rank points), the level-up popup, and OK back to the mode's screen through the loading scene. After a
// lost or drawn match a help character comments on the statistics.
//
// The class spreads over a few files: the requests and display states here (CGameResult.cpp), the reward panel
// (CGameResultReward.cpp), the tabs (CGameResultTabs.cpp) and the chance-card pick (CGameResultPick.cpp).
// ---------------------------------------------------------------------------------------------------------------

#include <array>
#include <string>
#include <vector>

#include "CGameResultRules.h"
#include "CYkRecvTarget.h"
#include "stage/Layer.h"
#include "stage/ListView.h"
#include "stage/TimelineReader.h"

namespace stage {
class GlyphLabel;
class LevelLoader;
class LevelSprite;
class NineSlice;
class Node;
class Sprite;
class TextLabel;
class TimelineNode;
struct TouchRecord;
}  // namespace stage
class CPlayerCard;
class CPopupLevelUpUI;
struct tagUserInfo;
struct tagTeamInfo;

// The display state: which reply is awaited, or what the per-frame check is to show.
enum eResultState {
    RESULT_ERROR = -1,          // a request failed: the "Network Error" box
    RESULT_IDLE = 0,            // nothing awaited
    RESULT_CHANCE_SENT = 3,     // chance-card table asked
    RESULT_CHANCE_READY = 4,    // the first table arrived: fill the score, wait for "Next"
    RESULT_REDRAW_SENT = 5,     // a paid re-draw asked
    RESULT_REDRAW_READY = 6,    // the re-drawn table arrived
    RESULT_PRIZE_SENT = 7,      // the prize asked
    RESULT_PRIZE_READY = 8,     // the prize taken: on to the reward panel
    RESULT_MISSION_SENT = 9,    // missions asked
    RESULT_PROGRESS_SENT = 11,  // challenge-league progress asked
    RESULT_LEGEND_SENT = 13,    // legend-match end request sent
    RESULT_LEGEND_DONE = 14,    // legend result confirmed: show OK
    RESULT_DAILY_SENT = 15,     // daily missions asked
};

// The chance-card pick's phase and animation step.
enum ePickPhase {
    PICK_NONE = 0,     // no pick yet
    PICK_FIRST = 1,    // first draw
    PICK_REDRAWN = 2,  // draw after a re-draw
    PICK_DONE = 3,     // the prize taken; the reward panel runs
};
enum ePickStep {
    PICK_STEP_IDLE = 0,     // before the pick
    PICK_STEP_DEALING = 1,  // first deal running
    PICK_STEP_REDEAL = 2,   // re-deal running
    PICK_STEP_CHOOSE = 3,   // cards ready to be chosen
    PICK_STEP_OPENED = 4,   // a card opened, the retry panel up
};

// The statistics tabs.
enum eResultTab {
    RESULT_TAB_GOALS = 0,
    RESULT_TAB_PASSES = 1,
    RESULT_TAB_THIRDS = 2,
    RESULT_TAB_LANES = 3,
    RESULT_TAB_BOOKINGS = 4,
};

class CGameResult : public stage::Layer,
                    public stage::TimelineDelegate,
                    public stage::ListViewDataSource,
                    public stage::ListViewDelegate,
                    public CYkRecvTarget {
public:
    static constexpr int kResultMusic = 1000;
    static constexpr int kBoosterItem = 304000;
    static constexpr int kNoDiamondsText = 7010035;
    static constexpr int kSquadFullText = 7010046;
    static constexpr int kRedrawConfirmText = 4050002;
    static constexpr int kBonusText = 7010048;
    static constexpr int kPointUnitText = 1070008;
    static constexpr int kGpCardId = 101000;
    static constexpr int kReels = 5;
    static constexpr float kReelWidth = 64;
    static constexpr float kReelHeight = 54;
    static constexpr int kReelCells = 100;
    static constexpr float kExpBarWidth = 304;
    static constexpr int kStarters = 11;
    static constexpr int kTabs = 5;

    // Autoreleased.
    static CGameResult* create();
    CGameResult();
    ~CGameResult() override;

    void onEnter() override;
    void onExit() override;
    void draw() override;

    // CYkRecvTarget
    void OnNetReceive(int replyId) override;
    void OnNetError(int replyId, int code) override;
    // TimelineDelegate: the end of the deal or the re-deal.
    void sequenceCompleted(const std::string& name) override;
    // The GP reels
    void scrollViewDidScroll(stage::ScrollPane*) override {}
    void scrollViewDidZoom(stage::ScrollPane*) override {}
    stage::Size cellSizeForTable(stage::ListView* list) override;
    stage::ListCell* tableCellAtIndex(stage::ListView* list, unsigned idx) override;
    unsigned numberOfCellsInTableView(stage::ListView* list) override;
    void tableCellTouched(stage::ListView*, stage::ListCell*) override {}

    // ---- requests and display states ----------------------------------------------------------------------------
    // The end request of a mode, 0 for an unknown mode.
    static int EndRequestFor(int matchMode);
    // Where OK leads for a mode.
    static int ModeScreen(int matchMode);
    void CheckState(float dt);
    void EventBottomButtonDown(stage::TouchRecord* record);
    void EventBottomButtonUp(stage::TouchRecord* record);
    void EventNoticeDiaUseUp(stage::TouchRecord* record);
    void EventNoticeCloseUp(stage::TouchRecord* record);
    void ShowEnd(float dt);
    void EndLevelUpPopUP(float dt);
    void EnviromentSoundFadeOut(float dt);
    void ShowRetryButton(float dt);
    void ChangeRewardScreen(float dt);

    // ---- reward panel -------------------------------------------------------------------------------------------
    void InitGPScroll();
    void InitReward();
    void ShowReward();
    void ShowGP(float dt);
    void StartGPAni(float dt);
    void ShowNowGP(float dt);
    void ShowShowEXP(float dt);
    void ShowEXP(float dt);
    void ShowTrophy(float dt);
    void ShowRankPoint(float dt);
    void GPSlot0();
    void GPSlot1();
    void GPSlot2();
    void GPSlot3();
    void GPSlot4();
    // Help character
    void InitVantreelHelp();
    void ShowVantreelHelp(float dt);
    void EnableVantreelHelpTouchEnable(float dt);
    void EventVantreelHelpDown(stage::TouchRecord* record);
    void EventVantreelHelpUp(stage::TouchRecord* record);
    void ShowOutVantreelHelp(float dt);
    int GetVantreelHelpString();

    // ---- statistics and squad tabs ------------------------------------------------------------------------------
    void InitGUI();
    void RefreshTeamInfo();
    void SetDisableTab(int tab);
    void EventTabButtonDown(stage::TouchRecord* record);
    void EventTabButtonUp(stage::TouchRecord* record);
    void EventEmblemButtonDown(stage::TouchRecord* record);
    void EventEmblemButtonUp(stage::TouchRecord* record);
    // The statistics shares of both clubs' thirds and the shown club's lanes.
    void MakeShares();

    // ---- chance-card pick ---------------------------------------------------------------------------------------
    void InitPickCard();
    void ShowPickCard();
    void OpenPickCard(int position, bool redraw);
    void RemixPickCard(int position);
    void ShowRemixCard(float dt);
    void EventPickCardDown(stage::TouchRecord* record);
    void EventPickCardUp(stage::TouchRecord* record);
    // Fills position p with table entry j; `atChoice` for the faces refilled when a card is chosen.
    void FillCardFace(int position, int entry, bool atChoice);

    // A kit sprite of the main level by unique name (null when the level has none).
    stage::LevelSprite* Sprite(const std::string& name) const;

private:
    // The suites observe the screen's nodes, its display state and the pick through their test view.
    friend struct GameResultTestView;

    stage::LevelLoader* m_pLoader = nullptr;  // owned: "Levels/Result.plhs"
    stage::Layer* m_pMainLayer = nullptr;
    stage::LevelLoader* m_pHelpLoader = nullptr;  // owned: "Levels/Popup_VantreelHelp.plhs", when used
    stage::Layer* m_pHelpLayer = nullptr;
    stage::TextLabel* m_pHelpLabel = nullptr;
    stage::Sprite* m_pHelpPicture = nullptr;
    stage::Layer* m_pSquadLayer = nullptr;
    int m_nMatchMode = 0;
    bool m_bRank = false;
    int m_nState = RESULT_IDLE;
    bool m_bChanceSeen = false;
    bool m_bButtonsAllowed = true;
    bool m_bBoosterUsed = false;
    bool m_bErrorPopup = false;
    bool m_bHelpActive = false;
    bool m_bMusicFading = true;
    bool m_bLevelUpSeen = false;
    int m_nPickPhase = PICK_NONE;
    int m_nSelectedCard = -1;
    int m_nPickStep = PICK_STEP_IDLE;
    std::vector<CPlayerCard*> m_PickCards;  // owned
    tagUserInfo* m_pUserInfo = nullptr;
    int m_nBallsBefore = 0;
    int m_nOldGrade = 0;
    int m_nOldTrophies = 0;
    int m_nShownTeamwork = 0;
    int m_nChangeCount = 0;
    CPopupLevelUpUI* m_pLevelUpPopup = nullptr;  // retained once made
    int m_nHelpTextId = 0;

    // Reward values
    int m_nExpGained = 0;
    int m_nExpBefore = 0;
    result::tagLevelSpan m_LevelSpan;
    float m_fExpCounted = 0;
    int m_nGpGained = 0;
    int m_nBoosterShare = 0;
    float m_fGpCounter = 0;
    float m_fReelOffset[kReels] = {};
    int m_nTrophySteps = 0;
    float m_fPointCounter = 0;
    float m_fNewPoint = 0;
    int m_nNewGrade = 0;
    int m_nPointChange = 0;
    stage::ListView* m_pReel[kReels] = {};  // ten-thousands first
    stage::TextLabel* m_pLevelGpLabel = nullptr;
    stage::TextLabel* m_pBoosterLabel = nullptr;
    stage::TextLabel* m_pTotalGpLabel = nullptr;
    stage::TextLabel* m_pLevelLabel = nullptr;
    stage::TextLabel* m_pPercentLabel = nullptr;
    stage::TextLabel* m_pExpLabel = nullptr;
    stage::LevelSprite* m_pTrophyFx = nullptr;
    stage::TextLabel* m_pRankPointLabel = nullptr;
    stage::TextLabel* m_pPointChangeLabel = nullptr;
    stage::TextLabel* m_pRecordLabel[3] = {};

    // Tabs
    int m_nTab = RESULT_TAB_GOALS;
    int m_nShownClub = 0;  // 0 the user's club, 1 the opponent
    result::tagThirdShares m_Thirds;
    std::array<float, 3> m_Lanes = {};
    stage::TextLabel* m_pScoreLabel[2] = {};
    stage::TextLabel* m_pSmallScoreLabel = nullptr;
    stage::TextLabel* m_pNameLabel[2] = {};
    stage::GlyphLabel* m_pStarterLabel[kStarters] = {};
    stage::TextLabel* m_pChangeName[3] = {};
    stage::TextLabel* m_pChangeValue[3] = {};
    struct tagArrow {
        stage::Sprite* tail = nullptr;
        stage::NineSlice* body = nullptr;
        stage::Sprite* head = nullptr;
        float head_base = 0;  // x for the possession arrows, y for the lane arrows
        bool mirrored = false;
    };
    tagArrow m_Thirdarrow[6];                  // user's attacking, middle, defending, then the opponent's
    stage::GlyphLabel* m_pThirdLabel[8] = {};  // six thirds, then the two totals
    tagArrow m_LaneArrow[3];
    stage::Sprite* m_pLanePicture[3] = {};
    stage::GlyphLabel* m_pLaneLabel[3] = {};

    // Chance-card pick
    std::array<int, 3> m_PositionMap = {0, 1, 2};
    stage::LevelLoader* m_pCardLoader[3] = {};  // owned
    stage::Layer* m_pItemFace[3] = {};
    stage::LevelSprite* m_pCardSprite[3] = {};
    stage::GlyphLabel* m_pCountLabel[3] = {};
    stage::Sprite* m_pBackStar[3] = {};
    stage::Layer* m_pRetryPanel = nullptr;
    stage::LevelSprite* m_pRetryButton = nullptr;
    stage::LevelSprite* m_pRetryText = nullptr;
    stage::TextLabel* m_pPriceLabel = nullptr;
    stage::TextLabel* m_pDiamondLabel = nullptr;
    stage::LevelSprite* m_pDiamondIcon[2] = {};
    stage::TimelineReader* m_pDealReader = nullptr;    // owned
    stage::TimelineReader* m_pRedealReader = nullptr;  // owned
    stage::TimelineNode* m_pDealNode = nullptr;        // retained
    stage::TimelineNode* m_pRedealNode = nullptr;      // retained

    void SendNext(int request);
    // After a failed request: OK is enabled and leads to the mode's screen.
    void OfferLeave();
    void AskChanceTable();
    // The lists asked for after the end reply, in this order and each only where it applies, then the chance table.
    enum eAfterEnd { AFTER_END_MISSIONS, AFTER_END_DAILY, AFTER_END_PROGRESS };
    void AskAfterEnd(eAfterEnd from);
    void ConsumeMatchItems();
    void FillScore();
    void SwitchToModeScreen();
    bool BottomButtonsClosed() const;
    bool TabTouchesClosed() const;
    stage::TimelineNode* CurrentAnimation() const;
    void AttachBoard(int club);
    void SetExpBar(int experience);
    void LevelStep();
    // What CheckState does on each recorded state.
    void ShowLegendOK();
    void TakeBalanceChange();
    void StartRedeal();
    void LeaveForPrize();
    // The steps of InitGUI.
    void InitScoreBoard();
    void InitClubNames();
    void InitWindow();
    void InitChangeList();
    void InitThirdArrows();
    void InitLaneArrows();
    // The steps of RefreshTeamInfo.
    void RefreshStarterValues(bool cardTab);
    void RefreshChangeRows();
    void ShowThirdShares();
    void ShowLaneShares();
    // The steps of ShowTrophy.
    void EndTrophySteps();
    void ShowNextTrophy();
    void ShowFriendRecord();
    void ShowRankChange();
    void ShowArrow(tagArrow& arrow, float value, bool lane);
    void HideArrow(tagArrow& arrow);
    const tagTeamInfo& ShownTeam() const;
    tagTeamInfo& ShownTeamMutable();
};
