#pragma once
// Announces what the user has just received: an item with its count, a player card, a new skill or a short text.
// Screens queue messages with AddMessage (at most 30 wait); the popup shows them one after another, each about
// 1.8 s with a bounce and a sparkle, and a tap skips to the next once a message has been up for 1.0 s. One
// instance (GetInstance; m_Inst is null until the first use) that a screen attaches with AttachGetItemPopup;
// while it shows it takes every touch of the screen. Queued messages survive screen changes.

#include <deque>
#include <string>

#include "stage/Layer.h"

namespace stage {
class GlyphLabel;
class LevelLoader;
class LevelSprite;
class Menu;
class Node;
class Object;
class TextLabel;
class TimelineReader;
}  // namespace stage

class CPlayerCard;
struct tagPlayerInfo;

// One queued message.
struct stGetItem {
    int kind;     // 0 received (mail, gift, reward), 1 bought, 2 a text, 3 a skill
    int content;  // kind 2: string id; kinds 0 and 1: 100 the newest squad card, 4 a catalogue card, else an item
    int value;    // item id, catalogue card (content 4) or skill id (kind 3)
    int count;    // shown as "X%d"
};

class CPopupGetItemUI : public stage::Layer {
public:
    enum Kind { KIND_RECEIVED = 0, KIND_BOUGHT = 1, KIND_TEXT = 2, KIND_SKILL = 3 };
    static constexpr int kContentNewCard = 100;
    static constexpr int kContentCatalogueCard = 4;
    static constexpr std::size_t kMaxQueued = 30;
    static constexpr int kCardZ = 100;

    static CPopupGetItemUI* m_Inst;
    // The instance, made on first use (its content waits for the first attach).
    static CPopupGetItemUI* GetInstance();

    CPopupGetItemUI();
    ~CPopupGetItemUI() override;

    void onEnter() override;
    void onExit() override;
    void draw() override;

    // Queues a message (a 31st is dropped); starts showing when nothing shows.
    void AddMessage(int kind, int content, int value, int count);
    // Builds on first use, moves the popup from its last screen to this one and goes on with the queue.
    void AttachGetItemPopup(stage::Node* parent, int z);
    // Stops taking touches, hides the body and leaves the screen.
    void DisablePopUp();

    void InitPopup();
    // Shows the front message (a scheduler step).
    void ShowPopup(float dt);
    void ContinueShowPopup();
    // The full-screen button: skips to the next message once the current one is ready for it.
    void EventBodyUp(stage::Object* sender);
    void EventBodyDown(stage::Object*) {}
    void TouchEnable();

    // Item icon frame of the GP item 101000 by amount.
    static int GpIconFrameOf(int count);
    // Grade frame of a "Class" value of a category-1 shop item, -1 when the class shows no grade.
    static int GradeFrameOf(int shopClass);

    std::size_t QueuedCount() const { return m_Queue.size(); }
    const std::deque<stGetItem>& Queued() const { return m_Queue; }

    stage::LevelLoader* m_pLoader = nullptr;            // owned; "Levels/Popup_AutoGetItem.plhs", null until built
    stage::Layer* m_pMainLayer = nullptr;               // "MAIN_LAYER"
    stage::Layer* m_pBody = nullptr;                    // holds the layout; its scale animates the popup (0 = hidden)
    stage::Menu* m_pTouchMenu = nullptr;                // one full-screen item, enabled only while messages show
    stage::Node* m_pFullButton = nullptr;               // the menu's item
    stage::Node* m_pSparkle = nullptr;                  // "compensation_ani.ccbi", between attach and detach
    stage::TimelineReader* m_pSparkleReader = nullptr;  // owned while the sparkle exists
    stage::LevelSprite* m_pItemIcon = nullptr;
    stage::LevelSprite* m_pSkillIcon = nullptr;
    stage::LevelSprite* m_pEquipInfo[2] = {nullptr, nullptr};
    stage::LevelSprite* m_pGrade = nullptr;
    stage::LevelSprite* m_pTitle = nullptr;
    stage::LevelSprite* m_pTitleSkill = nullptr;
    stage::LevelSprite* m_pRibbon = nullptr;
    stage::GlyphLabel* m_pCountLabel = nullptr;  // "X%d"
    stage::TextLabel* m_pTextLabel = nullptr;
    bool m_bShowing = false;         // messages are being shown
    bool m_bTouchReady = false;      // a tap may skip the current message
    CPlayerCard* m_pCard = nullptr;  // owned; the card of player messages

private:
    std::deque<stGetItem> m_Queue;  // oldest first

    void StartShowing();
    void ShowCard(const tagPlayerInfo* player);
    // The item message: text, icon and grade; "new" markers for categories 1 to 3.
    void ShowItem(const stGetItem& message, std::string& text);
    void ShowTitle(int kind);
};
