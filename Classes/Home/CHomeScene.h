#pragma once
// The scene of JQSCENE_HOME: holds CHome, the home hub, as its layer tagged 100 and enters through a 0.5 s fade.
// It also carries the home area's handlers of the account reset and mailbox notifications, which the application
// root registers once.

#include "JQScene.h"

namespace stage {
class Object;
}

class CHomeScene : public JQScene {
public:
    static constexpr int kScreenTag = 100;

    void runScene() override;
    // After the return from the background: the home layer runs its recovery pass again.
    void RestoreScene() override;
    // Creates the screen layer and adds it with tag 100.
    void LoadResources();

    // Observes the account reset and the mailbox notifications (once; a second call changes nothing).
    static void ObserveNotifications();
    // The notification's handler: the reset with the payload's disconnect flag.
    static void OnUserReset(stage::Object* payload);
    // The home screen showing in the running scene, or null.
    static class CHome* RunningHome();
};
