#pragma once
// The mission banner: a short animation on whatever screen holds it, telling that a mission has appeared, a normal
// mission has been cleared, or a daily one has. The mission replies queue messages into it (AddMessage, at most 30
// waiting); each screen that may show it takes it with AttachMissionPopup when it enters. Messages wait while no
// screen holds the banner and are shown one after another, 0.5 s after the previous animation ended. Showing a
// normal mission's message records its announcement in the mission's marker "MS_%d". One instance (GetInstance;
// m_Inst is null until the first use) whose constructor does not touch the engine; it survives every parent.

#include <deque>
#include <string>

#include "stage/Layer.h"
#include "stage/TimelineReader.h"

namespace stage {
class Node;
class TextLabel;
}  // namespace stage

// One message.
struct stMissionNoti {
    bool bComplete = false;  // false: the mission is new; true: it has been cleared
    int nMissionID = 0;      // "MissionID" of "MissionData"
    bool bDaily = false;
};

class CPopupMissionNoticeUI : public stage::Layer, public stage::TimelineDelegate {
public:
    enum eAnimation { ANI_NEW = 0, ANI_COMPLETE = 1, ANI_COMPLETE_DAILY = 2, ANI_COUNT = 3 };
    static constexpr std::size_t kMaxQueued = 30;
    static constexpr float kDelay = 0.5f;  // seconds before a display, after an attach or an animation's end
    static constexpr int kBannerZ = 500;   // the screens attach it here
    static constexpr int kSound = 2005;

    static CPopupMissionNoticeUI* m_Inst;
    static CPopupMissionNoticeUI* GetInstance();

    CPopupMissionNoticeUI() = default;
    ~CPopupMissionNoticeUI() override;

    void onEnter() override;
    void onExit() override;
    void draw() override;
    // The end of an animation's timeline: the next message 0.5 s later, or idle.
    void sequenceCompleted(const std::string& name) override;

    // Queues a message (dropped when 30 wait) and schedules a display unless one is pending.
    void AddMessage(bool complete, int missionId, bool daily);
    // Moves the banner onto `layer` at `z`; waiting messages start 0.5 s later.
    void AttachMissionPopup(stage::Node* layer, int z);
    // Leaves the current screen (a scheduled display is cancelled with it).
    void DisablePopUp();
    // Shows the oldest waiting message (a scheduler step).
    void ShowPopup(float dt);

    // Whether a mission condition's text takes the mission's target value in its first "#[]" mark.
    static bool ConditionTakesTarget(int conditionId);
    // The condition text of a mission with the target filled in where the condition takes it, and its title.
    struct MissionTexts {
        std::string title;
        std::string condition;
    };
    static MissionTexts TextsOf(int missionId);

    // For tests.
    std::size_t QueuedCount() const { return m_dequeMessage.size(); }
    bool IsShowPending() const { return m_bShowPending; }
    stage::Node* AnimationNode(int index) const { return m_pAniNode[index]; }
    stage::TextLabel* TitleLabel(int index) const { return m_pTitleLabel[index]; }
    stage::TextLabel* ContentLabel(int index) const { return m_pContentLabel[index]; }

private:
    void ScheduleShow();
    void DestroyAnimations();

    stage::Node* m_pAniNode[ANI_COUNT] = {};
    stage::TimelineReader* m_pAniReader[ANI_COUNT] = {};  // owned while the banner is in a running scene
    stage::TextLabel* m_pTitleLabel[ANI_COUNT] = {};
    stage::TextLabel* m_pContentLabel[ANI_COUNT] = {};
    std::deque<stMissionNoti> m_dequeMessage;
    bool m_bShowPending = false;
};
