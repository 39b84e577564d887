#pragma once
// The frame the two result pages of the friends screen share (the friend-match results of tab 1, the received
// gift balls of tab 2): the page's level loaded into the owner's layer behind the list, its one button (pressed
// look here, release to the owner's handler), seven rows of emblem, date and club name, the page hidden off-screen
// or shown. Each page adds its own row parts and fills the rows.

#include <string>

#include "FriendPageRows.h"
#include "stage/Layer.h"
#include "stage/TouchObservers.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class TextLabel;
}  // namespace stage

class CFriendResultPage : public stage::Layer {
public:
    static constexpr int kRows = friendpage::kRows;

    struct tagPageLook {
        const char* level;          // the page's level file
        const char* caption;        // the button's caption sprite
        float dateY, nameY;         // the first row's date and name labels
        bool quietWhileConnecting;  // the button shows no pressed look under the connecting overlay
    };

    ~CFriendResultPage() override;

    // Builds the page into the owner's layer, hidden; false and nothing changed when built already.
    bool MakePopup(stage::Node* owner, void* world, stage::TouchObserverFn handler);
    // false: hidden off-screen; true: the rows filled from the packet singleton's list, shown.
    virtual void SetVisible(bool show) = 0;
    void EventButtonDown(stage::TouchRecord* record);

    stage::LevelLoader* GetLoader() const { return m_pLoader; }
    stage::LevelSprite* GetLHSprite(const std::string& name) const;
    stage::Layer* MainLayer() const { return m_pMainLayer; }
    stage::TextLabel* DateLabel(int row) const { return m_pDate[row]; }
    stage::TextLabel* NameLabel(int row) const { return m_pName[row]; }

protected:
    explicit CFriendResultPage(const tagPageLook& look) : m_Look(look) {}

    // The page's own sprites of row i (made after its emblem) and its own labels (after the date and name).
    virtual void MakeRowSprites(int row, char* name, std::size_t size) = 0;
    virtual void MakeRowLabels(int row, float dy) = 0;

    void SetButton(bool enabled);
    // Off-screen and hidden, or back in place and shown.
    void ShowPage(bool show);
    stage::LevelSprite* Caption() const;

    const tagPageLook& m_Look;
    stage::LevelLoader* m_pLoader = nullptr;  // owned; null until MakePopup
    stage::Layer* m_pMainLayer = nullptr;
    stage::LevelSprite* m_pButton = nullptr;
    stage::LevelSprite* m_pEmblem[kRows] = {};
    stage::TextLabel* m_pDate[kRows] = {};
    stage::TextLabel* m_pName[kRows] = {};
};
