#pragma once
// Seams to what the shared widgets (top bar, player information popup) call but what is built in areas that sit
// above the UI kit or are not written yet: the packet singleton's connection state, receive target, team-work
// block clock and the player-popup values it carries to its requests; the connecting overlay; the club
// management screen and its pages, the item shop, the match entrance, the chat window, the skill popup of the
// card screens and the push manager's rank-emblem marker. Requests themselves go out through CUISeams::Send.
// Each hook has a neutral default (most keep a value the seam owns, so tests can read what was handed over);
// the owning subsystem installs its own when it is built, and tests script them.

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "stage/TouchObservers.h"

namespace stage {
class Node;
}

class CYkRecvTarget;
struct tagInvenItem;
struct tagPlayerInfo;

// What the player information popup hands the packet singleton before one of its requests.
struct tagPlayerInfoRequest {
    uint32_t target_player_seq = 0;         // card serial the request is about
    tagPlayerInfo* skill_target = nullptr;  // the card the skill replies write into
    uint8_t level_up_kind = 0;              // 0 captain skill, 1 first skill, 2 second skill
    uint8_t skill_slot_flag = 0;            // 1 first skill, 0 second
    uint8_t use_kind = 0;                   // 0 GP, 1 item, 2 diamonds
    tagInvenItem* used_item = nullptr;      // inventory record the reply updates, or none
};

// One row of a skill level-up table, index = the current level.
struct tagSkillUpCost {
    int32_t gp = 0;
    int32_t cards = 0;  // level-up cards (item 310000)
};

class CUIKitSeams {
public:
    struct Hooks {
        // --- packet singleton (CYvNet) ---
        // Connection state; 2 = connected and idle. Default 0.
        std::function<int()> ConnectState;
        // The current receive target. Default: a pointer the seam keeps.
        std::function<void(CYkRecvTarget*)> SetRecvTarget;
        std::function<CYkRecvTarget*()> RecvTarget;
        // CYvNet::GetBlockTimeTeamwork: seconds left of the team-work block, 0 when none. Default 0.
        std::function<int()> GetBlockTimeTeamwork;
        // The player-popup values of the next request. Default: kept by the seam (LastRequest).
        std::function<void(const tagPlayerInfoRequest&)> HandPlayerInfoRequest;
        // Cards of the club by real-player id; -1 when the map has no entry. Default: a map the seam keeps.
        std::function<int(int)> CardCountOf;
        // The skill (captain false) or captain-skill level-up table, index = current level. Default: tables the
        // seam keeps.
        std::function<const std::vector<tagSkillUpCost>&(bool captain)> SkillUpTable;

        // --- connecting overlay (CConnectLoadingUI) ---
        std::function<bool()> ConnectLayerShowing;  // default: the seam's flag
        std::function<void(stage::Node*, bool, int)> EnableConnectLayer;
        std::function<void()> DisableConnectLayer;

        // --- club management (the formation board) ---
        std::function<void()> TeamManagerReloadData;

        // --- other screens ---
        std::function<void(int)> ShopInitFirstTab;   // CShop::InitFirstTab on the open shop
        std::function<void(bool)> EnteranceKeyBack;  // CEnterance::keyBackClicked
        // CClubInfoManager's opened item list and index, read by the pack-opening screen. Default: kept here.
        std::function<void(int, int)> SetOpenedItem;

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
        CYkRecvTarget* recvTarget = nullptr;
        bool connectLayerShowing = false;
        int handedRequests = 0;
        tagPlayerInfoRequest lastRequest;
        std::map<int, int> cardCount;           // real-player id -> cards
        std::vector<tagSkillUpCost> skillUp;    // index = level
        std::vector<tagSkillUpCost> captainUp;  // index = level
        int openedItemList = 0;
        int openedItemIndex = -1;
        int skillSlotFlag = 1;
        bool skillChangeMode = false;
    };
    static Kept& kept();

    static int ConnectState();
    static void SetRecvTarget(CYkRecvTarget* target);
    static CYkRecvTarget* RecvTarget();
    static int GetBlockTimeTeamwork();
    static void HandPlayerInfoRequest(const tagPlayerInfoRequest& request);
    static int CardCountOf(int playerId);
    // False when the table has no row for the level (the costs are then 0).
    static bool SkillUpCost(bool captain, int level, tagSkillUpCost& cost);

    static bool ConnectLayerShowing();
    static void EnableConnectLayer(stage::Node* parent, bool showBackground, int z);
    static void DisableConnectLayer();

    static void TeamManagerReloadData();

    static void ShopInitFirstTab(int tab);
    static void EnteranceKeyBack(bool flag);
    static void SetOpenedItem(int list, int index);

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
