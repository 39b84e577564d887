/*
 * Forwards mission announcements through one global pointer that is not owned: Install replaces
 * the role without deleting it, and null removes it.
 */
#include "CMissionToastRole.h"

namespace {
CMissionToastRole* g_role = nullptr;
}  // namespace

CMissionToastRole* CMissionToastRole::Installed() {
    return g_role;
}

void CMissionToastRole::Install(CMissionToastRole* role) {
    g_role = role;
}

void CMissionToastRole::MissionToast(bool cleared, int missionId, bool daily) {
    if (g_role) g_role->Announce(cleared, missionId, daily);
}
