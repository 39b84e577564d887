/*
 * Forwards the model's questions to the installed role and answers neutrally without one. The role
 * pointer is read on every call, so an Install takes effect from the next call on.
 */
#include "CModelHostRole.h"

namespace {
CModelHostRole* g_role = nullptr;
tagFormationSlot g_OwnSlots[FORMATION_SLOT_COUNT];
}  // namespace

CModelHostRole* CModelHostRole::Installed() {
    return g_role;
}

void CModelHostRole::Install(CModelHostRole* role) {
    // Only the pointer is stored: the role must outlive its use here, and null uninstalls it.
    g_role = role;
}

tagFormationSlot* CModelHostRole::FormationSlots() {
    tagFormationSlot* slots = g_role ? g_role->FormationSlotTable() : nullptr;
    return slots ? slots : g_OwnSlots;
}

int CModelHostRole::FirstNewPlayerCount() {
    return g_role ? g_role->NewPlayerCount() : 0;
}

int64_t CModelHostRole::ServerTimeMs() {
    return g_role ? g_role->ServerClockMs() : 0;
}

void CModelHostRole::ShowTopNotice(stage::Node* layer, int stringId, float seconds) {
    if (g_role) g_role->ShowNotice(layer, stringId, seconds);
}

bool CModelHostRole::CurrentServer(int& id, std::string& name) {
    return g_role && g_role->ChosenServer(id, name);
}
