#pragma once
// Seams to the widgets screens reach but whose owners are not built yet: the mailbox list that the screens
// refilling the post list reload. Each hook is empty until its owner installs it in GameWiring; an empty hook
// does nothing.

#include <functional>

class CScreenSeams {
public:
    struct Hooks {
        // CPopupMailUI::ReloadMailList on the mailbox that exists.
        std::function<void()> ReloadMailList;
    };
    static Hooks& hooks();
    static void Reset();

    static void ReloadMailList();
};
