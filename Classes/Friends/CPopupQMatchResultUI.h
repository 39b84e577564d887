#pragma once
// The friend-match results page of the friends screen (tab 1): at most seven results between the user's club and
// friends' clubs with the score (the friend's first), the outcome, the date and the GP reward still to collect,
// and a get button. A controller: its level layers live in the owner's layer; the button's release goes to the
// owner's handler, which sends the collection and calls SelectGet on its reply.

#include "stage/Layer.h"
#include "stage/TouchObservers.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class TextLabel;
}  // namespace stage

class CPopupQMatchResultUI : public stage::Layer {
public:
    static constexpr int kRows = 7;

    static CPopupQMatchResultUI* create();
    ~CPopupQMatchResultUI() override;

    // Builds the page into the owner's layer, hidden; false and nothing changed when built already.
    bool MakePopup(stage::Node* owner, void* world, stage::TouchObserverFn handler);
    // false: hidden off-screen; true: the rows from the packet singleton's friend-match list, shown.
    void SetVisible(bool show);
    // After the collection reply: the shown rows collected, the button disabled.
    void SelectGet();
    void EventButtonDown(stage::TouchRecord* record);

    stage::LevelLoader* GetLoader() const { return m_pLoader; }
    stage::LevelSprite* GetLHSprite(const std::string& name) const;
    stage::Layer* MainLayer() const { return m_pMainLayer; }
    stage::TextLabel* ScoreLabel(int row) const { return m_pScore[row]; }
    stage::TextLabel* AmountLabel(int row) const { return m_pAmount[row]; }
    stage::TextLabel* DateLabel(int row) const { return m_pDate[row]; }
    stage::TextLabel* NameLabel(int row) const { return m_pName[row]; }

private:
    CPopupQMatchResultUI() = default;
    void SetButton(bool enabled);

    stage::LevelLoader* m_pLoader = nullptr;  // owned; null until MakePopup
    stage::Layer* m_pMainLayer = nullptr;
    stage::LevelSprite* m_pButton = nullptr;
    stage::LevelSprite* m_pEmblem[kRows] = {};
    stage::LevelSprite* m_pResult[kRows] = {};
    stage::LevelSprite* m_pComplete[kRows] = {};
    stage::LevelSprite* m_pShadow[kRows] = {};
    stage::LevelSprite* m_pGP[kRows] = {};
    stage::TextLabel* m_pDate[kRows] = {};
    stage::TextLabel* m_pName[kRows] = {};
    stage::TextLabel* m_pScore[kRows] = {};
    stage::TextLabel* m_pAmount[kRows] = {};
};
