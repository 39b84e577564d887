#pragma once
// The scrolling grid of squad cards the card lists share: four card views to a row, rows of 150 points in a view
// of 569 x 494 at (0, 138) of the list's layer, the first entries in the top row. Each view has a dimming cover
// (tag 4000) and a squad-role marker (tag 5000: starter, bench, reserve). Views are built once per slot and
// refilled afterwards; they live until Destroy. A card body's touch-down is recorded here; its touch-up goes to
// the owner's handler, which asks IsCardTap whether it was a tap on the card as drawn.

#include <functional>
#include <vector>

#include "stage/Geometry.h"
#include "stage/TouchObservers.h"

namespace stage {
class Layer;
class LevelLoader;
class Node;
class ScrollPane;
}  // namespace stage

class CPlayerCard;

class CCardGrid {
public:
    static constexpr int kColumns = 4;
    static constexpr float kRowHeight = 150;
    static constexpr float kViewWidth = 569;
    static constexpr float kViewHeight = 494;
    static constexpr float kViewY = 138;
    static constexpr float kTapTop = 220;  // window y (downward) of the tap band
    static constexpr float kTapBottom = 715;
    static constexpr int kBodyTag = 3000;
    static constexpr int kCoverTag = 4000;
    static constexpr int kRoleTag = 5000;
    static constexpr int kRowBackTag = 100;

    CCardGrid() = default;
    ~CCardGrid();
    CCardGrid(const CCardGrid&) = delete;
    CCardGrid& operator=(const CCardGrid&) = delete;

    // Builds the view into the layer at z (the loader gives "ListBack" and the marker sprites); `owner` observes
    // the card bodies and `up` receives their touch-ups.
    void Build(stage::Layer* layer, int z, stage::LevelLoader* loader, stage::Object* owner, stage::TouchObserverFn up);
    // Drops every view (the owner leaves the stage).
    void Destroy();
    bool IsBuilt() const { return m_pScroll != nullptr; }

    // Lists the squad indexes of the own club, in that order; the covers go, the markers show the squad role.
    void SetEntries(const std::vector<int>& squadIndexes);
    const std::vector<int>& Entries() const { return m_vecEntries; }
    int Rows() const;
    void ScrollToTop();
    void SetCovered(int p, bool covered);
    bool IsCovered(int p) const;
    void SetRoleShown(bool shown);

    // The view showing list position p, null when there is none.
    CPlayerCard* ViewAt(int p) const;
    // List position of a card body, -1 for another sprite.
    int PositionOf(const stage::Node* body) const;
    bool IsCardTap(const stage::TouchRecord* record) const;
    void OnBodyDown(stage::TouchRecord* record);

    stage::ScrollPane* ScrollView() const { return m_pScroll; }
    int ViewsBuilt() const { return static_cast<int>(m_vecView.size()); }
    stage::Point m_ptTouchDown;
    int m_nSelectIndex = -1;

private:
    void MakeView(int p);
    stage::Point CardPoint(int p, int rows) const;

    stage::Layer* m_pLayer = nullptr;
    stage::LevelLoader* m_pLoader = nullptr;
    stage::Object* m_pOwner = nullptr;
    stage::TouchObserverFn m_up;
    stage::ScrollPane* m_pScroll = nullptr;
    stage::Node* m_pContent = nullptr;
    std::vector<CPlayerCard*> m_vecView;  // owned, one per list position built so far
    std::vector<stage::Node*> m_vecRowBack;
    std::vector<int> m_vecEntries;
};
