#pragma once
// CHubPrebuildRole: builds the club-management hub ahead of its first visit. The home screen asks for it on entry,
// so that the hub, its pages and its formation board exist before the player opens them; the hub is built once,
// off the stage, and kept. The wiring installs the management hub's own build; with none installed the home
// screen builds nothing in advance.

namespace stage {
class Node;
}

class CHubPrebuildRole {
public:
    virtual ~CHubPrebuildRole() = default;

    // Builds the hub when it does not exist yet, under `host` for the build and detached again afterwards.
    virtual void PrebuildOnce(stage::Node* host) = 0;

    // The role in use, or null; set by the wiring.
    static CHubPrebuildRole* Installed();
    static void Install(CHubPrebuildRole* role);
};
