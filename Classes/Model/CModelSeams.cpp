/*
 * Routes the model's calls through a replaceable set of function objects. Each wrapper tests its
 * hook before calling it, because calling an empty std::function throws; a hook set to null
 * therefore gives the neutral answer.
 */
#include "CModelSeams.h"

#include <cstring>

namespace {

tagFormationSlot g_OwnSlots[FORMATION_SLOT_COUNT];

// getCurrentServer stays empty here, and CurrentServer then answers false without touching id or
// name.
CModelSeams::Hooks MakeDefaults() {
    CModelSeams::Hooks h;
    h.formation_slots = [] { return g_OwnSlots; };
    h.first_new_player_cnt = [] { return 0; };
    h.GetCurrentTimeServerTimeBase = [] { return int64_t{0}; };
    h.ShowTopNotice = [](stage::Node*, int, float) {};
    return h;
}

}  // namespace

CModelSeams::Hooks& CModelSeams::hooks() {
    // Built on the first call, so hooks can be installed even during static initialisation.
    static Hooks h = MakeDefaults();
    return h;
}

void CModelSeams::Reset() {
    // Slot pointers handed out earlier stay valid but now read zeros.
    std::memset(g_OwnSlots, 0, sizeof(g_OwnSlots));
    hooks() = MakeDefaults();
}

tagFormationSlot* CModelSeams::FormationSlots() {
    tagFormationSlot* slots = hooks().formation_slots ? hooks().formation_slots() : nullptr;
    return slots ? slots : g_OwnSlots;
}

int CModelSeams::FirstNewPlayerCount() {
    return hooks().first_new_player_cnt ? hooks().first_new_player_cnt() : 0;
}

int64_t CModelSeams::ServerTimeMs() {
    return hooks().GetCurrentTimeServerTimeBase ? hooks().GetCurrentTimeServerTimeBase() : 0;
}

void CModelSeams::ShowTopNotice(stage::Node* layer, int stringId, float seconds) {
    if (hooks().ShowTopNotice) hooks().ShowTopNotice(layer, stringId, seconds);
}

bool CModelSeams::CurrentServer(int& id, std::string& name) {
    return hooks().getCurrentServer ? hooks().getCurrentServer(id, name) : false;
}
