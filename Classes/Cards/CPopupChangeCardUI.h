#pragma once
// The card list of the latent card change screen: every card of the own squad, four to a row, the cards the
// server named in its check first (in the check's order) and choosable, every other card dimmed, each with its
// squad role (starter, bench, reserve). It uses the card picker's layout; its one shown sort tab takes no touches.
// The touch-ups of "Close" and of every card body go to the owner, which decides whether a touch was a tap; the
// popup records the touch-down, keeps the chosen indexes and builds the latent card the chosen card would become.
// It sends nothing to the game server.

#include <string>
#include <vector>

#include "CCardGrid.h"
#include "stage/Layer.h"
#include "stage/TouchObservers.h"
#include "tagPlayerInfo.h"

namespace stage {
class LevelLoader;
class LevelSprite;
}  // namespace stage

class CPopupChangeCardUI : public stage::Layer {
public:
    static constexpr int kZOrder = 60;
    static constexpr float kHiddenX = 20000;

    // The catalogue card a card of that grade becomes.
    static int LatentCardId(int grade);

    CPopupChangeCardUI() = default;
    ~CPopupChangeCardUI() override;

    bool MakePopup(stage::Layer* owner, stage::TouchObserverFn handler);
    void InitCardList(stage::Layer* owner, stage::TouchObserverFn handler);
    void SetVisible(bool show, bool ownList);
    // Own cards: the checked serials first, in the check's order, then the rest in squad order.
    int GetCardList(bool catalogue);
    void SelectCard();
    void SelectCancel() { m_Grid.m_nSelectIndex = -1; }
    void ResetIndex(bool keepLeft);
    tagPlayerInfo GetRightPlayerInfo() const;
    stage::LevelLoader* GetLoader() const { return m_pLoader; }
    stage::LevelSprite* GetLHSprite(const std::string& name) const;
    bool IsShown() const;
    CCardGrid& Grid() { return m_Grid; }

    void EventButtonDown(stage::TouchRecord* record);
    void EventTabDown(stage::TouchRecord* record);
    void onExit() override;

    stage::Layer* m_pMainLayer = nullptr;
    std::vector<int> m_vecCardList;
    int m_nCardCount = 0;
    bool m_bOwnList = true;
    int m_nLeftIndex = -1;
    int m_nRightIndex = -1;

private:
    void StartLines();
    void MarkChecked();

    CCardGrid m_Grid;
    stage::LevelLoader* m_pLoader = nullptr;
    stage::TouchObserverFn m_handler;
};
