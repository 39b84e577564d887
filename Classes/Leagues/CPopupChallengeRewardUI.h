#pragma once
// The challenge reward popup: the reward tiers of one stage, each with its one or two reward slots, the trophies
// won against the tier's target and a get button (locked below the target, claimable at it, replaced by the
// taken badge once claimed). The league screen owns it, handles its buttons and sends the claim; the popup marks
// the tier taken and announces the rewards when the claim's answer has arrived (CompeleteReward). The popup is
// modal: a layer under its pieces swallows every touch they do not take.

#include <vector>

#include "ChallengeStageRules.h"
#include "CPopupHandler.h"
#include "stage/Layer.h"

class CPlayerCard;

namespace stage {
class LevelLoader;
class LevelSprite;
class TextLabel;
struct TouchRecord;
}  // namespace stage

class CPopupChallengeRewardUI : public stage::Layer {
public:
    // The frame's sprites and their y by tier count (1 to 3); "Body2" also takes a vertical scale.
    struct tagFrameRow {
        const char* sprite;
        float y[3];
    };
    static const tagFrameRow kFrameLayout[];
    static const std::size_t kFrameLayoutCount;
    static constexpr float kBody2ScaleY[3] = {23, 37, 53};
    static constexpr float kBody2Y = 430;

    // Autoreleased.
    static CPopupChallengeRewardUI* create();
    ~CPopupChallengeRewardUI() override;
    void onExit() override;
    void draw() override;

    template <class P>
    void ShowPopup(P* parent, int stageIndex, typename PopupNonDeduced<PopupHandlerFn<P>>::type handler, bool touchLock,
                   int z) {
        Show(parent, stageIndex, CPopupHandler::Of(parent, handler), touchLock, z);
    }
    void EventButtonDown(stage::TouchRecord* record);
    void CompeleteReward();
    int GetAddPlayerCount(int tier) const;
    void SetRewardButtonText(int tier, int frame);
    void DisablePopUp(bool touchLock);
    void SetBusy(bool busy) { m_bBusy = busy; }
    bool IsBusy() const { return m_bBusy; }

    // The vertical offset of tier i of n.
    static float RowOffset(int n, int i) { return 75.0f * static_cast<float>(n - 1) - 150.0f * static_cast<float>(i); }
    // The frame of the GP icon by count.
    static int GpFrame(int count);

    stage::LevelLoader* GetLoader() const { return m_pLoader; }
    stage::LevelSprite* GetLHSprite(const std::string& name) const;
    int GetTierCount() const { return m_nTiers; }
    stage::LevelSprite* GetTierButton(int tier) const { return m_pButton[tier]; }
    stage::LevelSprite* GetTierText(int tier) const { return m_pButtonText[tier]; }
    stage::TextLabel* GetCountLabel(int tier) const { return m_pCountLabel[tier]; }
    stage::TextLabel* GetTargetLabel(int tier) const { return m_pTargetLabel[tier]; }
    stage::Layer* GetMainLayer() const { return m_pMainLayer; }
    // The card widgets of the player-card slots, in the order the rows were built.
    const std::vector<CPlayerCard*>& GetCards() const { return m_Cards; }

    // Where the two light streaks start by tier count (1 to 3); "ELine0" runs left by 850, "ELine1" right.
    static constexpr float kStreakY[3][2] = {{550, 299}, {623, 225}, {700, 151}};
    static constexpr float kStreakX[2] = {700, -150};
    static constexpr float kStreakMove[2] = {-850, 850};

private:
    CPopupChallengeRewardUI() = default;
    void Show(stage::Node* parent, int stageIndex, const CPopupHandler& handler, bool touchLock, int z);
    void InitPopUp(stage::Node* parent, const CPopupHandler& handler, int z);
    void InitRewardItem(const CPopupHandler& handler);
    void MakeSlot(int tier, int slot, float x, float d);
    void MakeCard(int id, float x, float d);
    void RunStreaks(int n);
    void DestroyCards();

    stage::LevelLoader* m_pLoader = nullptr;
    stage::Layer* m_pRootLayer = nullptr;
    stage::Layer* m_pMainLayer = nullptr;
    int m_nStageIndex = 0;
    int m_nTiers = 0;
    bool m_bBusy = false;
    challenge::StageRow m_Row;
    stage::LevelSprite* m_pButton[challenge::kMaxTiers] = {};
    stage::LevelSprite* m_pButtonText[challenge::kMaxTiers] = {};
    stage::TextLabel* m_pCountLabel[challenge::kMaxTiers] = {};
    stage::TextLabel* m_pTargetLabel[challenge::kMaxTiers] = {};
    stage::LevelSprite* m_pStreak[2] = {};
    std::vector<CPlayerCard*> m_Cards;  // owned
};
