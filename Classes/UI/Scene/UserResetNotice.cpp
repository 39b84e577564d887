/*
 * Packs the flag as the text "true" or "false" and posts it with the account-reset notification.
 */
#include "UserResetNotice.h"

#include "stage/Dict.h"
#include "stage/NotificationCenter.h"

void PostResetUserSetting(bool disconnect) {
    stage::Dict* payload = stage::Dict::create();
    payload->setString("disconnect", disconnect ? "true" : "false");
    stage::NotificationCenter::shared().post(kResetUserSettingNotification, payload);
}
