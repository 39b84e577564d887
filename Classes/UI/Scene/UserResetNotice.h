#pragma once
// The account reset as a notification: the screens that forget an account's local state (the scene base's portal
// observers, the title when the zone or the portal account changed) post it synchronously; the home area's
// handler, registered by the application root, does the reset. Its payload is a dictionary whose "disconnect" is
// "true" when the game-server connection is to be closed as well.

constexpr const char* kResetUserSettingNotification = "ResetUserSettingNotification";

void PostResetUserSetting(bool disconnect);
