#pragma once
// The rank league screen (CRankingScene's layer): the season, the user's grade bar and record, the three best
// clubs, today's match count and three animated rank rows; the hall-of-fame window with its season paging, the
// reward result of a finished season with its grade effect, and the road from "Match" to the match entrance.
// The scene class makes it the packet singleton's receive target and sends the main data before it enters the
// stage; the reply handlers only record data and state words (replies may come inside Send, before the layout
// exists) and the per-frame hook applies them. Split over CRanking.cpp (layout, buttons, back key),
// CRankingNet.cpp (request chain and state machine) and CRankingMatch.cpp (match start). Engine thread only.

#include <array>
#include <cstdint>
#include <string>

#include "CYkRecvTarget.h"
#include "stage/Layer.h"
#include "stage/TimelineReader.h"
#include "stage/TouchObservers.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class Node;
class TextLabel;
}  // namespace stage

class CPopupRankingGiftUI;
class CRankFriendTableView;
class CRankTopInfoPopup;
class CRankHonorTableView;
class CRankingListNode;

// The season's record and the three best clubs, kept across visits of the screen.
struct tagRankTop3 {
    int win = 0;
    int draw = 0;
    int lose = 0;
    struct Entry {
        char teamname[65] = {};
        int point = 0;
        int emblem = 0;
    };
    std::array<Entry, 3> top;
};

class CRanking : public stage::Layer, public CYkRecvTarget, public stage::TimelineDelegate {
public:
    // The per-frame state words.
    enum LegendState {
        LEGEND_RELOADED = -1,  // the refresh after a season change has ended
        LEGEND_IDLE = 0,
        LEGEND_FIRST_PAGE = 1,
        LEGEND_NEXT_PAGE = 2,
        LEGEND_FIRST_PAGE_REWARD = 3,
        LEGEND_NEXT_PAGE_REWARD = 4,
    };
    enum MatchState { MATCH_IDLE = 0, MATCH_TIME_CHECKED = 1, MATCH_RELOAD = 2 };

    static constexpr int kDailyLimit = 30;
    static constexpr int kOlderArrowTag = 100000;
    static constexpr int kNewerArrowTag = 100001;
    static constexpr int kRowZ = 101;
    static constexpr int kLabelZ = 5;
    static constexpr float kWindowHiddenX = 2000;
    static constexpr int kMusic = 1000;
    static constexpr const char* kEmblemMarker = "RankEmblem";

    static CRanking* create();
    ~CRanking() override;

    void onEnter() override;
    void onExit() override;
    void draw() override;
    void backPressed() override;
    void OnNetConnect() override {}
    void OnNetConnectError(int) override {}
    void OnNetReceive(int replyId) override;
    void OnNetError(int cmd, int code) override;
    void sequenceCompleted(const std::string& name) override;

    void CallNetProcessLayerData();
    void InitGUI();
    void InitLabel();
    void UpdateLabel();
    void ShowTopRankInfo();
    void finishFirstRankLegend();
    void finishRankLegend();
    void ClosePopupUI(float dt);

    void EventBottomButtonDown(stage::TouchRecord* record);
    void EventBottomButtonUp(stage::TouchRecord* record);
    void EventRankDown(stage::TouchRecord* record);
    void EventRankUp(stage::TouchRecord* record);
    void EventPopupButtonDown(stage::TouchRecord* record);
    void EventPopupButtonUp(stage::TouchRecord* record);
    void EventPopupArrowDown(stage::TouchRecord* record);
    void EventPopupArrowUp(stage::TouchRecord* record);
    void EventGiftPopupButtonUp(stage::TouchRecord* record);
    void EventOpenOKPopup(float dt);
    void EventExistPuchaseNoticePopup(stage::TouchRecord* record);

    void StartRankingMatch();
    void StartMatch(float dt);
    void EventGoShopPopupButtonUp(stage::TouchRecord* record);
    void EventNoticeCloseUp(stage::TouchRecord* record);

    // Read by tests.
    int LegendState() const { return m_nLegendState; }
    int MatchState() const { return m_nMatchState; }
    int LegendPage() const { return m_nLegendPage; }
    int LegendLastPage() const { return m_nLegendLastPage; }
    bool PopupOpen() const { return m_bPopupOpen; }
    CRankingListNode* OwnRow() const { return m_pMyNode; }
    CRankingListNode* RowAbove() const { return m_pUpNode; }
    CRankingListNode* RowBelow() const { return m_pDownNode; }
    CRankHonorTableView* HonorTable() const { return m_pHonorTable; }
    CRankFriendTableView* FriendTable() const { return m_pFriendTable; }
    CPopupRankingGiftUI* GiftPopup() const { return m_pGiftPopup; }
    CRankTopInfoPopup* TopInfo() const { return m_pTopInfo; }
    stage::Node* GradeEffect() const { return m_pGradeEffect; }
    stage::LevelLoader* Loader() const { return m_pLoader; }
    stage::LevelLoader* HonorLoader() const { return m_pHonorLoader; }
    stage::LevelLoader* WindowLoader() const { return m_pWindowLoader; }
    stage::TextLabel* SeasonTitle() const { return m_pSeasonTitle; }
    stage::TextLabel* SeasonPeriod() const { return m_pSeasonPeriod; }
    stage::TextLabel* RecordLabel(int i) const { return m_pRecord[i]; }
    stage::TextLabel* MatchCountLabel() const { return m_pMatchCount; }
    stage::TextLabel* TopName(int i) const { return m_pTopName[i]; }
    stage::TextLabel* TopPoint(int i) const { return m_pTopPoint[i]; }

    static bool& RankReload();
    static tagRankTop3& RankTop3();

private:
    bool Busy() const;
    void RefillFriendTable();
    bool WindowOpen(stage::LevelLoader* loader) const;
    void OpenWindow(stage::LevelLoader* loader);
    void CloseWindow(stage::LevelLoader* loader);
    void SetLegendRequest(int page);
    void SendLegendRequest();
    void SendRewardRequest();
    bool RewardPending() const;
    void OnRanking();
    void RunLegendState();
    void ShowGradeEffect();
    void ShowToast(int textId);
    void GoScene(int scene);
    void RemoveRows();
    static void Streak(stage::LevelSprite* line, float x, float y, float dx, float wait);

    stage::LevelLoader* m_pLoader = nullptr;
    stage::LevelLoader* m_pHonorLoader = nullptr;
    stage::LevelLoader* m_pWindowLoader = nullptr;
    CRankHonorTableView* m_pHonorTable = nullptr;
    CRankFriendTableView* m_pFriendTable = nullptr;
    CPopupRankingGiftUI* m_pGiftPopup = nullptr;  // owned
    CRankTopInfoPopup* m_pTopInfo = nullptr;
    CRankingListNode* m_pMyNode = nullptr;
    CRankingListNode* m_pDownNode = nullptr;
    CRankingListNode* m_pUpNode = nullptr;
    stage::LevelSprite* m_pUnderShadow = nullptr;
    stage::LevelSprite* m_pRankBar = nullptr;
    stage::LevelSprite* m_pRankArrow = nullptr;
    stage::LevelSprite* m_pLines[4] = {};
    stage::TextLabel* m_pSeasonTitle = nullptr;
    stage::TextLabel* m_pSeasonPeriod = nullptr;
    stage::TextLabel* m_pTopName[3] = {};
    stage::TextLabel* m_pTopPoint[3] = {};
    stage::TextLabel* m_pRecord[3] = {};
    stage::TextLabel* m_pMatchCount = nullptr;
    stage::Node* m_pGradeEffect = nullptr;
    stage::TimelineReader* m_pGradeReader = nullptr;
    stage::Node* m_pLightEffect = nullptr;
    stage::TimelineReader* m_pLightReader = nullptr;
    bool m_bPopupOpen = false;
    bool m_bMatchClosed = false;    // today's matches are used up
    bool m_bFriendRowsDue = false;  // a new friend list waits for the friends' table
    int m_nLegendPage = 0;
    int m_nLegendLastPage = -1;
    int m_nLegendState = LEGEND_IDLE;
    int m_nMatchState = MATCH_IDLE;
    int m_nToastTextId = 0;
};
