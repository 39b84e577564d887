#pragma once
// The received gift balls page of the friends screen (tab 2): at most seven gift balls with the sender, the date
// and whether the ball was taken, and a take-all button. A controller: its level layers live in the owner's
// layer; the button's release goes to the owner's handler, which sends the take-all and calls SelectGetAll on its
// reply.

#include "CFriendResultPage.h"

class CPopupGiftUI : public CFriendResultPage {
public:
    static CPopupGiftUI* create();

    // false: hidden off-screen; true: the rows from the packet singleton's received gift balls, shown.
    void SetVisible(bool show) override;
    // After the take-all reply: the taken balls marked; the button disabled once every shown ball is taken.
    void SelectGetAll();

private:
    CPopupGiftUI();
    void MakeRowSprites(int row, char* name, std::size_t size) override;
    void MakeRowLabels(int, float) override {}

    stage::LevelSprite* m_pBall[kRows] = {};
};
