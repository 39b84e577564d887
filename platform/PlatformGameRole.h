#pragma once
// PlatformGameRole: what the platform services ask of the game above them: the touch lock while the platform's
// own windows are open, the player's role for the SDK's reports and payments, and the two facts the local
// reminders need. The wiring installs the implementation; with none installed nothing is locked, the role is
// empty, reminders are off and no match-ball reminder is due.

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

    // The role in use, or null; set by the wiring.
    static PlatformGameRole* Installed();
    static void Install(PlatformGameRole* role);

    // The calls the platform services make, each with the neutral answer when no role is installed.
    static void LockTouches(bool locked);
    static tagRoleInfo CurrentRole();
    static bool PushEnabled();
    static bool MatchBallReminderDue();
};
