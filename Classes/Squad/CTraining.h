#pragma once
// The team-work training page of the management hub (tab 3), also the screen layer of CTrainingScene. Three timed
// trainings (5 minutes, 30 minutes, 2 hours), at most one running: a slot button starts one (1032) or cancels the
// running one (1038, no confirmation), the finish-now button ends it for diamonds (1034, after a confirmation, or
// the go-to-shop popup when the diamonds are short), the collect button takes the finished one (1036) and counts
// the page's team work up. The page counts down once a second on the engine clock; the club data keeps the timer
// on the server clock. A reply's work runs on the next drawn frame, after the mission lists a flagged reply asks
// for. Engine thread only.

#include <string>

#include "CYkRecvTarget.h"
#include "stage/Layer.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class Node;
class ParticleSystem;
class Sprite;
class TextLabel;
struct TouchRecord;
}  // namespace stage

// How a shown training ends.
enum eTraining { TRAINING_FINISHED = 0, TRAINING_CANCELLED = 2 };

class CTraining : public stage::Layer, public CYkRecvTarget {
public:
    static constexpr int kCollectSound = 2034;
    static constexpr int kShortOfDiamondsText = 4030000;
    static constexpr int kFinishNowText = 4050002;
    static constexpr int kPurchaseNoticeText = 991003;
    static constexpr int kMaxTeamwork = 100;

    // Recorded reply actions, run on the next drawn frame.
    enum eAction {
        ACTION_NONE = -1,
        ACTION_STARTED = 0,
        ACTION_COLLECTED = 1,
        ACTION_FINISHED_NOW = 2,
        ACTION_CANCELLED = 3
    };

    // Autoreleased (the stand-alone scene).
    static CTraining* create();
    // Not autoreleased: the hub owns it.
    CTraining();
    ~CTraining() override;

    void onEnter() override;
    void onExit() override;
    void draw() override;

    void OnNetReceive(int replyId) override;
    void OnNetError(int cmd, int code) override;

    void InitGUI();
    void InitReset();
    void SetShowLayer(bool show);
    bool IsShown() const { return isVisible() && positionX() == 0; }
    // Re-reads the club's training state (also on the return from the background).
    void RefreshTraining();
    void UpdateTraningBtn(int slot, int seconds);
    void RefreshTraningBtn(int slot, int seconds);
    void ShowNowCompleteBtn();
    void TrainingUpdate(float dt);
    void CompleteTraining(eTraining how);
    void ShowCompleteButton();
    void ResetTrainingSlot();

    // Buttons and popups.
    void EventTrainingDown(stage::TouchRecord* record);
    void EventTrainingUp(stage::TouchRecord* record);
    void EventNowCompleteDown(stage::TouchRecord* record);
    void EventNowCompleteUp(stage::TouchRecord* record);
    void EventCompleteDown(stage::TouchRecord* record);
    void EventCompleteUp(stage::TouchRecord* record);
    void EventNoticeDiaUseUp(stage::TouchRecord* record);
    void EventNoticeCloseUp(stage::TouchRecord* record);
    void EventOpenOKPopup(float dt);
    void EventExistPuchaseNoticePopup(stage::TouchRecord* record);

    // The recorded actions.
    void startTraing();
    void CompleteTraing();
    void DirectCompleteTraing();
    void CancelTraing();
    void TeamworkUpAni(float dt);
    void TeamworkUpAni2(float dt);

    // The finish-now price of a training with that many seconds left (0 for none).
    static int FinishPrice(int seconds);
    // "%.2d:%.2d:%.2d" of the seconds.
    static std::string TimeText(int seconds);
    // The elapsed share of the slot's length, in gauge points (at most 100).
    static float GaugeWidth(int slot, int left);

    // Read access for the tests.
    int TrainingSlot() const { return m_nTrainingSlot; }
    int LeftTime() const { return m_nLeftTime; }
    int ShownTeamwork() const { return m_nShowTeamwork; }
    stage::LevelLoader* Loader() const { return m_pLoader; }
    stage::TextLabel* TimeLabel(int slot) const;
    stage::TextLabel* PriceLabel() const { return m_pPriceLabel; }
    stage::TextLabel* TeamworkLabel() const { return m_pTeamworkLabel; }

private:
    bool Blocked() const;
    static bool OverlayShown();
    void SendRequest(int request);
    void OpenShop();
    void SetSlotButtons(bool touch);
    stage::LevelSprite* S(const char* name, int slot = -1) const;
    void ResetTimeLabel(int slot);

    stage::LevelLoader* m_pLoader = nullptr;  // owned
    stage::Node* m_pMain = nullptr;
    stage::TextLabel* m_pTeamworkLabel = nullptr;
    stage::TextLabel* m_pTimeLabel[3] = {};
    stage::TextLabel* m_pPriceLabel = nullptr;
    stage::ParticleSystem* m_pParticle = nullptr;
    stage::Sprite* m_pWhite = nullptr;
    stage::Sprite* m_pGain = nullptr;
    int m_nTrainingSlot = -1;
    int m_nSelectSlot = 0;
    int m_nLeftTime = 0;
    int m_nAction = ACTION_NONE;
    int m_nNextNet = -1;
    int m_nShowTeamwork = 0;
    int m_nGoalTeamwork = 0;
    int m_nTeamworkAdd[3] = {5, 15, 30};
    bool m_bTakesTouches = true;
};
