#pragma once
// The mailbox's notifications that screens post and the home area observes.

#include <functional>
#include <string>

#include "stage/TouchObservers.h"

namespace stage {
class Node;
}

class CScreenSeams {
public:
    // The mailbox's notifications, which the home area observes: the club's post list was refilled (an open or
    // built mailbox rebuilds its list now), and the list must be rebuilt at the next home entry.
    static constexpr const char* kReloadMailListNotification = "ReloadMailList";
    static constexpr const char* kMailReloadNeededNotification = "MailReloadNeeded";

public:
    // Posts kReloadMailListNotification.
    static void ReloadMailList();
};
