#pragma once
// The add-friend page of the friends screen (tab 3): a club-name field with a search button above the scrolling
// list of clubs the game server recommends, one CFriendAddNode row each with its add button. A controller: its
// level layers live in the owner's layer. The page only lays out, keeps the field and its cursor, fills the rows
// and presses the buttons; every release goes to the owner's handler, which checks the name and invites.

#include <string>
#include <vector>

#include "stage/Geometry.h"
#include "stage/Ime.h"
#include "stage/Layer.h"
#include "stage/ScrollPane.h"
#include "stage/TextInput.h"
#include "stage/TouchObservers.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class TextLabel;
}  // namespace stage

class CFriendAddNode;

class CPopupFriendAddUI : public stage::Layer,
                          public stage::ScrollPaneDelegate,
                          public stage::TextInputDelegate,
                          public stage::ImeDelegate {
public:
    static constexpr int kPlaceholderRows = 10;
    static constexpr int kRowsWithoutScroll = 6;
    static constexpr float kViewHeight = 400;
    static constexpr float kListWidth = 569;
    static constexpr float kOffsetBase = 393;  // content offset y of n clubs: 393 - 59 n
    static constexpr float kBandLow = 335;     // view-space y band of the visible list
    static constexpr float kBandHigh = 773;
    static constexpr float kCursorX = 290;
    static constexpr float kHiddenX = 20000;

    static CPopupFriendAddUI* create();
    ~CPopupFriendAddUI() override;

    void onEnter() override { stage::Layer::onEnter(); }
    void onExit() override { stage::Layer::onExit(); }
    void draw() override { stage::Layer::draw(); }

    void scrollViewDidScroll(stage::ScrollPane*) override {}
    void scrollViewDidZoom(stage::ScrollPane*) override {}

    // The field's keyboard attachment and typing (each returns true to refuse; the page refuses nothing).
    bool onTextInputAttach(stage::TextInput* input) override;
    bool onTextInputDetach(stage::TextInput* input) override;
    bool onTextInputInsert(stage::TextInput* input, const char* text, int length) override;
    bool onTextInputDelete(stage::TextInput* input, const char* text, int length) override;
    // Announced to every keyboard delegate: a keyboard raised by any input empties the field.
    void keyboardWillShow(const stage::KeyboardRect& rect) override;
    void keyboardWillHide(const stage::KeyboardRect& rect) override;

    // Builds the page into the owner's layer, hidden; false and nothing changed when built already.
    bool MakePopup(stage::Node* owner, void* world, stage::TouchObserverFn handler);
    void InitFriendList(stage::Node* owner, void* world, stage::TouchObserverFn handler);
    // The header, the friend count and the rows from the packet singleton.
    void RefreshPopup(stage::Node* owner, stage::TouchObserverFn handler);
    void SetVisible(bool visible, bool unused = false);
    // The cursor follows the typed text while the keyboard is attached.
    void Update(float dt);
    void EnableInputText();
    // After an invitation by name: the field emptied and the keyboard closed.
    void SelectSearch();
    void SelectOK() {}
    void SelectCancel() {}
    void callbackRemoveNodeWhenDidAction(stage::Node* node);
    void EventButtonDown(stage::TouchRecord* record);
    void EventListDown(stage::TouchRecord* record);

    stage::LevelLoader* GetLoader() const { return m_pLoader; }
    stage::LevelSprite* GetLHSprite(const std::string& name) const;
    stage::Layer* MainLayer() const { return m_pMainLayer; }
    stage::ScrollPane* GetScroll() const { return m_pScroll; }
    stage::Layer* Container() const { return m_pContainer; }
    stage::TextInput* TextField() const { return m_pTextField; }
    stage::TextLabel* Cursor() const { return m_pCursor; }
    stage::TextLabel* Header() const { return m_pHeader; }
    stage::TextLabel* FriendCount() const { return m_pFriendCount; }
    const std::vector<CFriendAddNode*>& Rows() const { return m_vecRows; }
    int RecommendCount() const { return m_nRecommendCount; }
    bool CursorOn() const { return m_bCursorOn; }
    stage::Point TouchBegan() const { return m_ptTouchBegan; }

private:
    CPopupFriendAddUI() = default;
    void AddRow(int p, int level, int emblem, const std::string& name, void* world, stage::Node* owner,
                const stage::TouchObserverFn& handler);

    stage::LevelLoader* m_pLoader = nullptr;  // owned; null until MakePopup
    stage::Layer* m_pMainLayer = nullptr;
    stage::ScrollPane* m_pScroll = nullptr;
    stage::Layer* m_pContainer = nullptr;
    stage::Point m_ptTouchBegan;
    stage::TextInput* m_pTextField = nullptr;
    stage::TextLabel* m_pMeasure = nullptr;
    stage::TextLabel* m_pCursor = nullptr;
    stage::TextLabel* m_pHeader = nullptr;
    stage::TextLabel* m_pFriendCount = nullptr;
    std::vector<CFriendAddNode*> m_vecRows;  // owned, creation order
    int m_nRecommendCount = 0;
    bool m_bCursorOn = false;
};
