#pragma once
// Seams to the widgets screens reach but whose owners are not built yet: the tutorial's next step. Each hook is empty
// until its owner installs it in GameWiring; an empty hook does nothing.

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
    struct Hooks {
        // CTutorialManagerUI::SetNextStep (delay in seconds): the tutorial's next highlight.
        std::function<void(float)> TutorialSetNextStep;
    };
    static Hooks& hooks();
    static void Reset();

    // Posts kReloadMailListNotification.
    static void ReloadMailList();
    static void TutorialSetNextStep(float delay);
};
