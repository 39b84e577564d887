#pragma once
// GameWiring: the one place where the areas are joined. InstallAll registers every scene class, installs every
// role the lower areas declare (the packet singleton's screen role, the platform's and the model's host roles,
// the UI kit's connecting overlay, skill popup and screen steps, the chat, the squad rows, the hub's prebuild and
// the mission banner) and the engine view's keyboard listener. The application's launch calls it, and so does
// every test stage that runs the product; nothing installs a role anywhere else. It installs roles only: every
// call downward (the match board's sounds included) is a direct call, so no hook is left to fill.

class GameWiring {
public:
    static void InstallAll();
};
