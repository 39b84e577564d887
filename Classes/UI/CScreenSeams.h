#pragma once
// Seams to the widgets screens reach but whose owners are not built yet: the mailbox list that the screens
// refilling the post list reload, and the other-club information popup. Each hook is empty until its owner
// installs it in GameWiring; an empty hook does nothing (the other-club popup then shows nothing).

#include <functional>

#include "stage/TouchObservers.h"

namespace stage {
class Node;
}

class CScreenSeams {
public:
    // Posted when the mail list must be rebuilt from the club's post list (the shop's mailbox refresh); the
    // mailbox observes it.
    static constexpr const char* kReloadMailListNotification = "ReloadMailList";

public:
    struct Hooks {
        // CPopupMailUI::ReloadMailList on the mailbox that exists.
        std::function<void()> ReloadMailList;
        // CPopupTeamInfo::MakePopup (parent, button handler): builds the other-club popup into the parent.
        std::function<void(stage::Node*, stage::TouchObserverFn)> TeamInfoMakePopup;
        // CPopupTeamInfo::SetVisible (show, number, with buttons) on the popup built last; false when none shows.
        std::function<bool(bool, int, bool)> TeamInfoSetVisible;
    };
    static Hooks& hooks();
    static void Reset();

    static void ReloadMailList();
    static void TeamInfoMakePopup(stage::Node* parent, stage::TouchObserverFn handler);
    static bool TeamInfoSetVisible(bool show, int number, bool withButtons);
};
