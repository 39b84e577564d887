#pragma once
// CModelHostRole: what the data model asks of the areas above it: the packet singleton's members (formation slots,
// the player list's new-card count, the server clock), the top toast and the server-list manager's current zone.
// The wiring installs the implementation; with none installed the formation slots are a table of the model's own,
// no card is new, the server clock reads 0, no toast shows and no zone is chosen.

#include <cstdint>
#include <string>

#include "tagFormationSlot.h"

namespace stage {
class Node;
}

class CModelHostRole {
public:
    virtual ~CModelHostRole() = default;

    // CYvNet::formation_slots: the eleven line-up slots (null: the model's own table).
    virtual tagFormationSlot* FormationSlotTable() = 0;
    // CYvNet::first_new_player_cnt of the last player page.
    virtual int NewPlayerCount() const = 0;
    // CYvNet::GetCurrentTimeServerTimeBase: server clock in ms, 0 before the first login.
    virtual int64_t ServerClockMs() const = 0;
    // CPopupNoticeTopUI's toast on a layer: string id, seconds shown.
    virtual void ShowNotice(stage::Node* layer, int stringId, float seconds) = 0;
    // ChannelManager::getCurrentServer: fills the zone's id and name; false when no zone is chosen.
    virtual bool ChosenServer(int& id, std::string& name) const = 0;

    // The role in use, or null; set by the wiring.
    static CModelHostRole* Installed();
    static void Install(CModelHostRole* role);

    // The calls the model makes, each with the neutral answer when no role is installed.
    static tagFormationSlot* FormationSlots();
    static int FirstNewPlayerCount();
    static int64_t ServerTimeMs();
    static void ShowTopNotice(stage::Node* layer, int stringId, float seconds);
    static bool CurrentServer(int& id, std::string& name);
};
