#pragma once
// The received gift balls page of the friends screen (tab 2): at most seven gift balls with the sender, the date
// and whether the ball was taken, and a take-all button. A controller: its level layers live in the owner's
// layer; the button's release goes to the owner's handler, which sends the take-all and calls SelectGetAll on its
// reply.

#include "stage/Layer.h"
#include "stage/TouchObservers.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class TextLabel;
}  // namespace stage

class CPopupGiftUI : public stage::Layer {
public:
    static constexpr int kRows = 7;

    static CPopupGiftUI* create();
    ~CPopupGiftUI() override;

    // Builds the page into the owner's layer, hidden; false and nothing changed when built already.
    bool MakePopup(stage::Node* owner, void* world, stage::TouchObserverFn handler);
    // false: hidden off-screen; true: the rows from the packet singleton's received gift balls, shown.
    void SetVisible(bool show);
    // After the take-all reply: the taken balls marked; the button disabled once every shown ball is taken.
    void SelectGetAll();
    void EventButtonDown(stage::TouchRecord* record);

    stage::LevelLoader* GetLoader() const { return m_pLoader; }
    stage::LevelSprite* GetLHSprite(const std::string& name) const;
    stage::Layer* MainLayer() const { return m_pMainLayer; }
    stage::TextLabel* DateLabel(int row) const { return m_pDate[row]; }
    stage::TextLabel* NameLabel(int row) const { return m_pName[row]; }

private:
    CPopupGiftUI() = default;
    void SetButton(bool enabled);

    stage::LevelLoader* m_pLoader = nullptr;  // owned; null until MakePopup
    stage::Layer* m_pMainLayer = nullptr;
    stage::LevelSprite* m_pButton = nullptr;
    stage::LevelSprite* m_pEmblem[kRows] = {};
    stage::LevelSprite* m_pBall[kRows] = {};
    stage::TextLabel* m_pDate[kRows] = {};
    stage::TextLabel* m_pName[kRows] = {};
};
