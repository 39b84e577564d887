#pragma once
// Seams to the widgets screens reach but whose owners are not built yet: the other-club information popup and the
// tutorial's next step. Each hook is empty until its owner installs it in GameWiring; an empty hook does nothing
// (the other-club popup then shows nothing).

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
        // CPopupTeamInfo::MakePopup (parent, button handler): builds the other-club popup into the parent.
        std::function<void(stage::Node*, stage::TouchObserverFn)> TeamInfoMakePopup;
        // CPopupTeamInfo::SetVisible (show, number, with buttons) on the popup built last; false when none shows.
        std::function<bool(bool, int, bool)> TeamInfoSetVisible;
        // CPopupTeamInfo::AddFriendSuccs on the popup built last: its add-friend button is disabled.
        std::function<void()> TeamInfoAddFriendSuccs;
        // CTutorialManagerUI::SetNextStep (delay in seconds): the tutorial's next highlight.
        std::function<void(float)> TutorialSetNextStep;
    };
    static Hooks& hooks();
    static void Reset();

    // Posts kReloadMailListNotification.
    static void ReloadMailList();
    static void TeamInfoMakePopup(stage::Node* parent, stage::TouchObserverFn handler);
    static bool TeamInfoSetVisible(bool show, int number, bool withButtons);
    static void TeamInfoAddFriendSuccs();
    static void TutorialSetNextStep(float delay);
};
