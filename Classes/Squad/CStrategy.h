#pragma once
// The strategy and set-piece page of the management hub (tab 4), also the screen layer of CStrategyScene. Two
// views share the page: the strategy view (the strategy panel in its page form over "Ground0" and "Ground1", and
// the animation of the choice changed last) and the takers view (four set-piece card slots, penalty, free kick,
// long free kick and corner, over the takers list of the ten outfield starters). The hub's OwnPlayer and Strategy
// buttons switch the views. The page only edits the team in memory (the own club, or the elite-cup copy while the
// hub came from the elite world cup); the hub's save chain sends the takers and the strategy. Engine thread only.

#include <vector>

#include "stage/Geometry.h"
#include "stage/Layer.h"
#include "stage/ScrollPane.h"
#include "stage/TimelineReader.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class Node;
struct TouchRecord;
}  // namespace stage

class CPlayerCard;
class CPlayerNode;
class CStrategyLayer;
struct tagTeamInfo;

class CStrategy : public stage::Layer, public stage::ScrollPaneDelegate, public stage::TimelineDelegate {
public:
    static constexpr int kSlots = 4;
    static constexpr int kRows = 10;
    static constexpr float kRowHeight = 59;
    static constexpr float kViewHeight = 374;
    static constexpr float kTopOffset = 379;  // the list starts at content offset 379 - 59 x 10
    static constexpr int kStatHigh = 90;

    // Autoreleased (the stand-alone scene).
    static CStrategy* create();
    // Not autoreleased: the hub owns it.
    CStrategy();
    ~CStrategy() override;

    void onEnter() override;
    void onExit() override;
    void sequenceCompleted(const std::string&) override {}

    void InitGUI();
    void InitPlayerList();
    void SetShowLayer(bool show);
    // Redraws the rows and the four slot cards from the edited team.
    void RefreshKicker();
    // OwnPlayer or Strategy of the hub: switches the view and hides the pressed button.
    void EventBottomButtonUp(stage::TouchRecord* record);
    // The strategy panel's observer: kind 0-3 (match, attack, defense, pass), choice 0-2.
    void ChangeStrategy(int kind, int choice);

    void EventCardSlotDown(stage::TouchRecord* record);
    void EventCardSlotUp(stage::TouchRecord* record);
    void EventListDown(stage::TouchRecord* record);
    void EventListUp(stage::TouchRecord* record);

    // The team's taker index of a page slot (a squad index; -1 none) and its writing.
    static int TakerIndex(const tagTeamInfo& team, int slot);
    static void SetTaker(tagTeamInfo& team, int slot, int squadIndex);
    // The set-piece skill a card shows for a page slot, or -1.
    static int SlotSkill(int slot, int firstSkill, int secondSkill);
    // The squad index a taker index names when it names an outfield row and a card of the squad, else -1.
    static int TakerCard(const tagTeamInfo& team, int slot);

    // The hub shows the OwnPlayer button while this is set (the strategy view), else the Strategy button.
    bool m_bShowOwnPlayer = true;

    // Read access for the hub and the tests.
    bool IsStrategyView() const { return m_bShowStrategy; }
    int KickSlot() const { return m_nKickSlot; }
    int SelectRow(int slot) const { return slot >= 0 && slot < kSlots ? m_nSelectRow[slot] : -1; }
    int ShownKind() const { return m_nShowKind; }
    int ShownChoice() const { return m_nShowChoice; }
    stage::Node* AnimationNode(int kind, int choice) const;
    stage::Node* Row(int r) const;
    stage::ScrollPane* ScrollView() const { return m_pScrollView; }
    CStrategyLayer* StrategyLayer() const { return m_pStrategyLayer; }
    CPlayerCard* SlotCard(int slot) const { return slot >= 0 && slot < kSlots ? m_pSlotCard[slot] : nullptr; }
    stage::LevelLoader* TakersLoader() const { return m_pTab1Loader; }
    stage::LevelLoader* GroundLoader() const { return m_pTab0Loader; }
    tagTeamInfo* EditedTeam() const { return m_pTeamInfo; }

private:
    static tagTeamInfo* ChooseTeam();
    void MakeRecord(CPlayerNode& node, int squadIndex) const;
    void FillSlotCard(int slot, bool make);
    void MarkSlot(int slot);
    void UnmarkSlot(int slot);
    void ShowView();
    void ScrollToRow(int r);
    stage::LevelSprite* Tab1(const char* name, int n) const;
    void SetRowBar(int r, int frame);
    void ShowAnimation(bool replay);
    void HideAnimation();

    tagTeamInfo* m_pTeamInfo = nullptr;
    CStrategyLayer* m_pStrategyLayer = nullptr;  // retained while on the stage
    int m_nKickSlot = 0;
    int m_nSelectRow[kSlots] = {-1, -1, -1, -1};
    CPlayerCard* m_pSlotCard[kSlots] = {};      // owned
    std::vector<CPlayerNode*> m_vecPlayerNode;  // owned, row r = squad index r + 1
    int m_nShowKind = -1;
    int m_nShowChoice = -1;
    bool m_bShowStrategy = true;
    stage::Point m_ptTouchBegin;
    stage::TimelineReader* m_pAniReader[4][3] = {};  // owned while on the stage
    stage::Node* m_pAniNode[4][3] = {};

    stage::LevelLoader* m_pTab0Loader = nullptr;  // owned
    stage::LevelLoader* m_pTab1Loader = nullptr;  // owned
    stage::LevelSprite* m_pGround0 = nullptr;
    stage::LevelSprite* m_pGround1 = nullptr;
    stage::Layer* m_pListLayer = nullptr;
    stage::ScrollPane* m_pScrollView = nullptr;
    stage::Node* m_pRows[kRows] = {};
};
