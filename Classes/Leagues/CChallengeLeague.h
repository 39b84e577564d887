#pragma once
// The challenge league: the screen of one stage of the ladder. It shows the stage's emblem, number, name and
// trophy progress, arrows to the neighbouring open stages, the stage's computer clubs as a scrolling list of club
// rows with each match's last score, result and trophies, the gift button and the balloon that signs a claimable
// reward. A club row builds the computer opponent and hands over to the match entrance. The screen is the packet
// singleton's receive target for the reward claim (1282 -> 1283, and 534 -> 535 when the claim touched a mission)
// and answers delivered purchases with the purchase-arrived notice.
//
// The stage shown is always clamped to 1..max(open count, 1) and written back as the current stage before any of
// its data is read, so the entrance and the result report name the stage on screen; a stage or match the
// progress does not hold reads as not played.

#include <string>
#include <vector>

#include "CTutorialRoles.h"
#include "CYkRecvTarget.h"
#include "stage/Layer.h"
#include "stage/ScrollPane.h"

class CLeagueNode;
class CPopupChallengeRewardUI;
struct tagCEpisodeInfo;

namespace stage {
class GlyphLabel;
class LevelLoader;
class LevelSprite;
class Sprite;
class TextLabel;
struct TouchRecord;
}  // namespace stage

class CChallengeLeague : public stage::Layer,
                         public stage::ScrollPaneDelegate,
                         public CYkRecvTarget,
                         public CTutorialChallengeRole {
public:
    enum eClaimState {
        CLAIM_IDLE = 0,
        CLAIM_ERROR = 1,
        CLAIM_WAITING = 2,
        CLAIM_DONE = 3,
    };

    static constexpr float kRowHeight = 106;
    static constexpr float kListWidth = 569;
    static constexpr float kListHeight = 520;
    static constexpr int kFixedRows = 4;    // a list of this many rows or fewer does not scroll
    static constexpr float kBandTop = 256;  // the list's visible band, view y
    static constexpr float kBandBottom = 775;
    static constexpr int kDragLimit = 9;    // points of vertical movement a tap may have
    static constexpr int kLastEmblem = 47;  // stages above it show this emblem

    // The list's vertical content offset when the screen last left.
    static float m_sScrollPosY;

    // Autoreleased.
    static CChallengeLeague* create();
    ~CChallengeLeague() override;

    void onEnter() override;
    void onExit() override;
    void draw() override;
    void scrollViewDidScroll(stage::ScrollPane* view) override;
    void scrollViewDidZoom(stage::ScrollPane* view) override;
    void OnNetReceive(int replyId) override;
    void OnNetError(int cmd, int code) override;
    void backPressed() override { keyBackClicked(); }
    void keyBackClicked();

    void InitGUI();
    void ResetEpisodeInfo();
    void CheckRewardItem();
    void InitLeagueList();
    void ResetLeagueList();
    // The tutorial's first challenge match: club 0 of the stage.
    void TutorialFunc0() override;

    void EventBottomButtonDown(stage::TouchRecord* record);
    void EventBottomButtonUp(stage::TouchRecord* record);
    void EventArrowDown(stage::TouchRecord* record);
    void EventArrowUp(stage::TouchRecord* record);
    void EventListButtonDown(stage::TouchRecord* record);
    void EventListButtonUp(stage::TouchRecord* record);
    void EventRewardPopupButtonUp(stage::TouchRecord* record);
    void EventNoticeCloseUp(stage::TouchRecord* record);
    void EventOpenOKPopup(float delay);
    void EventExistPuchaseNoticePopup(stage::TouchRecord* record);
    void CheckState(float dt);

    // For the suites.
    int GetStage() const { return m_nStage; }
    int GetState() const { return m_nState; }
    bool IsLeaving() const { return m_bLeaving; }
    int GetClubCount() const { return m_nClubCount; }
    stage::ScrollPane* GetScrollView() const { return m_pScrollView; }
    const std::vector<CLeagueNode*>& GetClubRows() const { return m_vClubRows; }
    stage::LevelSprite* GetBalloon() const { return m_pBalloon; }
    stage::LevelSprite* GetPrevArrow() const { return m_pPrevArrow; }
    stage::LevelSprite* GetNextArrow() const { return m_pNextArrow; }
    stage::TextLabel* GetTrophyLabel() const { return m_pTrophyLabel; }
    stage::GlyphLabel* GetNumberLabel() const { return m_pNumberLabel; }
    stage::TextLabel* GetNameLabel() const { return m_pNameLabel; }
    CPopupChallengeRewardUI* GetRewardPopup() const { return m_pRewardPopup; }

private:
    CChallengeLeague() = default;

    // Clamps the stage to the open stages and makes it the current stage.
    void ClampStage();
    // "NextTrophy1" and the match seqs of the stage into its record; the club-id list and count.
    void ReadStageClubs();
    void FillRow(CLeagueNode* row, int club, const tagCEpisodeInfo* record);
    std::string EmblemPath() const;
    bool Blocked() const;
    void GoThroughLoading(int sceneId);
    void CloseRewardPopup();
    void RefreshScrolling();

    stage::ScrollPane* m_pScrollView = nullptr;
    stage::Layer* m_pContainer = nullptr;
    stage::LevelLoader* m_pLoader = nullptr;
    stage::TextLabel* m_pTrophyLabel = nullptr;
    stage::TextLabel* m_pNameLabel = nullptr;
    stage::GlyphLabel* m_pNumberLabel = nullptr;
    stage::Sprite* m_pPanel = nullptr;
    stage::Sprite* m_pEmblem = nullptr;
    stage::LevelSprite* m_pPrevArrow = nullptr;
    stage::LevelSprite* m_pNextArrow = nullptr;
    stage::LevelSprite* m_pBalloon = nullptr;
    stage::Sprite* m_pContractIcon = nullptr;
    stage::Point m_ptTouchDown;
    std::vector<CLeagueNode*> m_vClubRows;
    int m_nStage = 1;
    int m_nClubCount = 0;
    int m_nOpenCount = 1;
    int m_nMessageId = 0;
    bool m_bLeaving = false;
    int m_nState = CLAIM_IDLE;
    std::vector<std::string> m_vClubIds;
    CPopupChallengeRewardUI* m_pRewardPopup = nullptr;
};
