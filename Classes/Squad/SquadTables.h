#pragma once
// The management hub's fixed tables: its buttons, tab positions, the "new" markers of the visited tabs, the first
// request of a save by tab and on leaving, the order of the save chain, the leave targets and the preset rules.

#include "JQSceneState.h"
#include "PacketsIds.h"

namespace squad {

// Bottom and page-header buttons of "Levels/Management.plhs" sharing one pair of handlers.
constexpr const char* kBottomButtons[] = {"Back",    "Formation",     "CloseFormation1", "CloseFormation2",
                                          "Release", "ReleaseCancel", "ReleasePop",      "OwnPlayer",
                                          "Strategy"};

constexpr float kTabText4X = 477;
constexpr float kEliteTabText4X = 381;
constexpr float kTabButton4X = 490;
constexpr float kEliteTabButton4X = 390;
constexpr float TabBackX(int tab) {
    return 96.0f * static_cast<float>(tab) + 93.0f;
}

// The push manager's "new" marker each visited tab removes when the hub is left.
struct tagVisitedMarker {
    int tab;
    const char* kind;
};
constexpr tagVisitedMarker kVisitedMarkers[] = {{1, "Player"}, {2, "Item"}, {3, "Training"}};

// The save chain's parts in the order they are saved; a chain goes on with the first changed part after the one
// just saved.
constexpr int kChainOrder[] = {API_JQ_CS_UPDATE_POSITION_PLAYER, API_JQ_CS_UPDATE_BOOST_TEAM_PM,
                               API_JQ_CS_UPDATE_PORMATION,       API_JQ_CS_UPDATE_KICK_PLAYER,
                               API_JQ_CS_UPDATE_TEAM_STRATEGY,   API_JQ_CS_UPDATE_POSIT_ITEM};
constexpr int kChainParts = sizeof(kChainOrder) / sizeof(kChainOrder[0]);

// The first request of a save by the tab being left, tested in order (0 ends a row).
struct tagTabSave {
    int tab;
    int requests[3];
};
constexpr tagTabSave kTabSaves[] = {
    {0, {API_JQ_CS_UPDATE_POSITION_PLAYER, 0, 0}},
    {1, {API_JQ_CS_UPDATE_POSITION_PLAYER, API_JQ_CS_UPDATE_KICK_PLAYER, 0}},
    {2, {API_JQ_CS_UPDATE_POSIT_ITEM, 0, 0}},
    {3, {0, 0, 0}},
    {4, {API_JQ_CS_UPDATE_KICK_PLAYER, API_JQ_CS_UPDATE_TEAM_STRATEGY, 0}},
};
// The first request of a save on leaving, tested in order.
constexpr int kLeaveSave[] = {API_JQ_CS_UPDATE_POSITION_PLAYER, API_JQ_CS_UPDATE_KICK_PLAYER,
                              API_JQ_CS_UPDATE_TEAM_STRATEGY, API_JQ_CS_UPDATE_POSIT_ITEM};

// Where a leave goes, by target; any other target goes to the shop on sub-tab 4.
struct tagLeaveTarget {
    int target;
    int scene;
};
constexpr tagLeaveTarget kLeaveTargets[] = {
    {0, JQSCENE_HOME}, {2, JQSCENE_CARDOPEN}, {3, JQSCENE_STRENGTHEN}, {4, JQSCENE_SETTING}};
constexpr int kOtherLeaveScene = JQSCENE_SHOP;
constexpr int kOtherLeaveSubTab = 4;
constexpr int LeaveScene(int target) {
    for (const tagLeaveTarget& row : kLeaveTargets)
        if (row.target == target) return row.scene;
    return kOtherLeaveScene;
}

// A preset slot is usable with enough owned slots and a VIP grade high enough (slot 0 always).
struct tagPresetRule {
    int slot;
    int ownedAtLeast;
    int vipAtLeast;
    int lockedFrame;
};
constexpr tagPresetRule kPresetRules[] = {{0, 0, 0, 2}, {1, 2, 1, 3}, {2, 3, 2, 4}};
constexpr bool IsAblePreset(int slot, int owned, int vip) {
    for (const tagPresetRule& rule : kPresetRules)
        if (rule.slot == slot) return owned >= rule.ownedAtLeast && vip >= rule.vipAtLeast;
    return false;
}

}  // namespace squad
