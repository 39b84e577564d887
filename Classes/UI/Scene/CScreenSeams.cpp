/*
 * Announces a refilled mail list through the shared notification center, without knowing its
 * observers.
 */
#include "CScreenSeams.h"

#include <utility>

#include "stage/NotificationCenter.h"

void CScreenSeams::ReloadMailList() {
    stage::NotificationCenter::shared().post(kReloadMailListNotification);
}
