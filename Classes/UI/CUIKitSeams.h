#pragma once
// Seams to what the shared widgets (top bar, player information popup) call but what is built in areas that sit
// above the UI kit: the connecting overlay; the club management screen's formation board, the item shop, the
// match entrance, the club manager's opened item and the skill popup of the card screens. (The packet singleton
// below the kit is called directly.)
// Each hook has a neutral default (most keep a value the seam owns, so tests can read what was handed over);
// the wiring installs the owners' calls, and tests script them.

#include <functional>

#include "stage/TouchObservers.h"

namespace stage {
class Node;
}

struct tagPlayerInfo;

class CUIKitSeams {
public:
    struct Hooks {
        // --- connecting overlay (CConnectLoadingUI) ---
        std::function<bool()> ConnectLayerShowing;  // default: the seam's flag
        std::function<void(stage::Node*, bool, int)> EnableConnectLayer;
        std::function<void()> DisableConnectLayer;

        // --- club management (the formation board) ---
        std::function<void()> TeamManagerReloadData;

        // --- other screens ---
        std::function<void(int)> ShopInitFirstTab;   // CShop::InitFirstTab on the open shop
        std::function<void(bool)> EnteranceKeyBack;  // CEnterance::keyBackClicked

        // --- notice ticker, mission toast and tutorial overlay of the card screens ---

        // --- skill popup of the card screens (CPopupSkillUI) ---
        std::function<void(stage::Node* parent, bool firstSlot, stage::TouchObserverFn handler, bool touchLock, int z)>
            ShowSkillRepairPopup;
        std::function<void(stage::Node* parent, tagPlayerInfo* player, bool firstSlot, stage::TouchObserverFn handler,
                           bool touchLock, int z)>
            ShowChangeskillPopup;
        std::function<bool(int)> SkillIsAbleButton;  // default false
        std::function<void(stage::TouchRecord*)> SkillEventButtonUp;
        std::function<void(int)> SkillStartChange;
        std::function<void()> SkillStartSkillRepair;
        std::function<void(bool)> SkillDisablePopUp;
        // 1 first slot, 0 second; default: the slot of the last show.
        std::function<int()> SkillSlotFlag;
        // "SkillText0" at frame 2 (the change choice); default: whether the last show was the change choice.
        std::function<bool()> SkillChangeMode;
    };

    static Hooks& hooks();
    // Every hook back to its default and the seam's own values cleared.
    static void Reset();

    // The values the default hooks keep (tests read and write them).
    struct Kept {
        bool connectLayerShowing = false;
        int skillSlotFlag = 1;
        bool skillChangeMode = false;
    };
    static Kept& kept();

    static bool ConnectLayerShowing();
    static void EnableConnectLayer(stage::Node* parent, bool showBackground, int z);
    static void DisableConnectLayer();

    static void TeamManagerReloadData();

    static void ShopInitFirstTab(int tab);
    static void EnteranceKeyBack(bool flag);

    static void ShowSkillRepairPopup(stage::Node* parent, bool firstSlot, stage::TouchObserverFn handler,
                                     bool touchLock, int z);
    static void ShowChangeskillPopup(stage::Node* parent, tagPlayerInfo* player, bool firstSlot,
                                     stage::TouchObserverFn handler, bool touchLock, int z);
    static bool SkillIsAbleButton(int button);
    static void SkillEventButtonUp(stage::TouchRecord* record);
    static void SkillStartChange(int newSkillId);
    static void SkillStartSkillRepair();
    static void SkillDisablePopUp(bool touchLock);
    static int SkillSlotFlag();
    static bool SkillChangeMode();
};
