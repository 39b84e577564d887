#pragma once
// Seams to the subsystems the data model calls but that are built elsewhere: the packet singleton's members
// (formation slots, the player list's new-card count, the server clock), the top toast and the server-list
// manager's current zone.
// Each hook has a neutral default; the owning subsystem installs its own when it is built, and tests script them.

#include <cstdint>
#include <functional>
#include <string>

#include "tagFormationSlot.h"

namespace stage {
class Node;
}

class CModelSeams {
public:
    struct Hooks {
        // CYvNet::formation_slots: the eleven line-up slots. Default: a table owned by the seam.
        std::function<tagFormationSlot*()> formation_slots;
        // CYvNet::first_new_player_cnt of the last player page. Default 0.
        std::function<int()> first_new_player_cnt;
        // CYvNet::GetCurrentTimeServerTimeBase: server clock in ms, 0 before the first login. Default 0.
        std::function<int64_t()> GetCurrentTimeServerTimeBase;
        // CPopupNoticeTopUI::ShowPopup on a layer: string id, seconds shown. Default: nothing.
        std::function<void(stage::Node*, int, float)> ShowTopNotice;
        // ChannelManager::getCurrentServer: fills the zone's id and name; false when no zone is chosen.
        std::function<bool(int&, std::string&)> getCurrentServer;
    };

    static Hooks& hooks();
    // Every hook back to its default (the seam's own slot table is zeroed).
    static void Reset();

    static tagFormationSlot* FormationSlots();
    static int FirstNewPlayerCount();
    static int64_t ServerTimeMs();
    static void ShowTopNotice(stage::Node* layer, int stringId, float seconds);
    static bool CurrentServer(int& id, std::string& name);
};
