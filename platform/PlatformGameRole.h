#pragma once
// PlatformGameRole: what the platform services and the application object ask of the game above them: the touch
// lock while the platform's own windows are open, the player's role for the SDK's reports and payments, the two
// facts the local reminders need, the current scene (its background and foreground steps and whether it is the
// settings screen), the packet singleton's connection state and network-error popup, and the top bar's match-ball
// countdown. The wiring installs the implementation; with none installed nothing is locked, the role is empty,
// reminders are off, no match-ball reminder is due, there is no scene, the connection is closed and a network
// error is only logged.

#include "tagRoleInfo.h"

class PlatformGameRole {
public:
    virtual ~PlatformGameRole() = default;

    // CGameData::SetTouchLock.
    virtual void SetTouchLock(bool locked) = 0;
    // CClubInfoManager::getRoleInfo.
    virtual tagRoleInfo RoleInfo() const = 0;
    // The player's push option is on.
    virtual bool PushOn() const = 0;
    // A logged-in user who has no match balls left.
    virtual bool OutOfMatchBalls() const = 0;
    // g_pJqScene is set (a scene switch has happened).
    virtual bool SceneIsCurrent() const = 0;
    // g_pJqScene->PrepareBackground() and ->RestoreScene().
    virtual void SceneToBackground() = 0;
    virtual void SceneToForeground() = 0;
    // g_pJqScene is a CSettingScene.
    virtual bool SceneIsSettings() const = 0;
    // CYvNet's m_nState (NET_STATE_*).
    virtual int ConnectionState() const = 0;
    // CYvNet::ShowPopupNetError().
    virtual void ReportNetError() = 0;
    // CTopUI's seconds until the next match ball, 0..900.
    virtual int SecondsToNextBall() const = 0;

    // Connection states of the packet singleton.
    static constexpr int NET_STATE_CLOSED = 0;
    static constexpr int NET_STATE_NETWORK = 1;
    static constexpr int NET_STATE_IDLE = 2;
    static constexpr int NET_STATE_WAITING = 3;

    // The role in use, or null; set by the wiring.
    static PlatformGameRole* Installed();
    static void Install(PlatformGameRole* role);

    // The calls the platform services make, each with the neutral answer when no role is installed.
    static void LockTouches(bool locked);
    static tagRoleInfo CurrentRole();
    static bool PushEnabled();
    static bool MatchBallReminderDue();
    static bool HasCurrentScene();
    static void PrepareBackground();
    static void RestoreScene();
    static bool IsSettingScene();
    static int NetState();
    static void ShowPopupNetError();
    static int NextBallSeconds();
};
