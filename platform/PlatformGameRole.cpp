#include "PlatformGameRole.h"

namespace {
PlatformGameRole* g_role = nullptr;
}  // namespace

PlatformGameRole* PlatformGameRole::Installed() {
    return g_role;
}

void PlatformGameRole::Install(PlatformGameRole* role) {
    g_role = role;
}

void PlatformGameRole::LockTouches(bool locked) {
    if (g_role) g_role->SetTouchLock(locked);
}

tagRoleInfo PlatformGameRole::CurrentRole() {
    return g_role ? g_role->RoleInfo() : tagRoleInfo{};
}

bool PlatformGameRole::PushEnabled() {
    return g_role && g_role->PushOn();
}

bool PlatformGameRole::MatchBallReminderDue() {
    return g_role && g_role->OutOfMatchBalls();
}
