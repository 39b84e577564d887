#pragma once
// Observes the push manager's marker notification for its scope: the suites count or check what a stored marker
// set off.

#include <functional>

#include "XBPushAndPurchaseManager.h"
#include "stage/Dict.h"
#include "stage/NotificationCenter.h"

struct MarkerWatch {
    stage::Dict id;
    explicit MarkerWatch(std::function<void()> fn) {
        stage::NotificationCenter::shared().addObserver(
            &id, [fn](stage::Object*) { fn(); }, XBPushAndPurchaseManager::kAlarmMarkerStored);
    }
    ~MarkerWatch() { stage::NotificationCenter::shared().removeAllObservers(&id); }
    MarkerWatch(const MarkerWatch&) = delete;
    MarkerWatch& operator=(const MarkerWatch&) = delete;
};
