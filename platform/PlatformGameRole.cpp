/*
 * Keeps one process-wide pointer to the installed role and forwards each static call to the
 * matching virtual method. The pointer is tested on every call, so callers may run before Install
 * or after the role was taken away again. Queries then return a fixed neutral value, and commands
 * do nothing, apart from the log line for a network error.
 */
#include "PlatformGameRole.h"

#include "stage/Log.h"

namespace {
PlatformGameRole* g_role = nullptr;
}  // namespace

PlatformGameRole* PlatformGameRole::Installed() {
    return g_role;
}

void PlatformGameRole::Install(PlatformGameRole* role) {
    // The earlier role is not deleted: ownership stays with the installer, which must install null
    // before destroying a role in use.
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

bool PlatformGameRole::HasCurrentScene() {
    return g_role && g_role->SceneIsCurrent();
}

void PlatformGameRole::PrepareBackground() {
    if (g_role) g_role->SceneToBackground();
}

void PlatformGameRole::RestoreScene() {
    if (g_role) g_role->SceneToForeground();
}

bool PlatformGameRole::IsSettingScene() {
    return g_role && g_role->SceneIsSettings();
}

int PlatformGameRole::NetState() {
    return g_role ? g_role->ConnectionState() : NET_STATE_CLOSED;
}

void PlatformGameRole::ShowPopupNetError() {
    if (g_role)
        g_role->ReportNetError();
    else
        stage::log("platform: network error reported by the platform SDK (no popup yet)");
}

int PlatformGameRole::NextBallSeconds() {
    return g_role ? g_role->SecondsToNextBall() : 0;
}
