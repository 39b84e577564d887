#pragma once
// The friend-match results page of the friends screen (tab 1): at most seven results between the user's club and
// friends' clubs with the score (the friend's first), the outcome, the date and the GP reward still to collect,
// and a get button. A controller: its level layers live in the owner's layer; the button's release goes to the
// owner's handler, which sends the collection and calls SelectGet on its reply.

#include "CFriendResultPage.h"

class CPopupQMatchResultUI : public CFriendResultPage {
public:
    static CPopupQMatchResultUI* create();

    // false: hidden off-screen; true: the rows from the packet singleton's friend-match list, shown.
    void SetVisible(bool show) override;
    // After the collection reply: the shown rows collected, the button disabled.
    void SelectGet();

    stage::TextLabel* ScoreLabel(int row) const { return m_pScore[row]; }
    stage::TextLabel* AmountLabel(int row) const { return m_pAmount[row]; }

private:
    CPopupQMatchResultUI();
    void MakeRowSprites(int row, char* name, std::size_t size) override;
    void MakeRowLabels(int row, float dy) override;

    stage::LevelSprite* m_pResult[kRows] = {};
    stage::LevelSprite* m_pComplete[kRows] = {};
    stage::LevelSprite* m_pShadow[kRows] = {};
    stage::LevelSprite* m_pGP[kRows] = {};
    stage::TextLabel* m_pScore[kRows] = {};
    stage::TextLabel* m_pAmount[kRows] = {};
};
