#pragma once
// Registers the scene class of every scene id with the scene base's table, so JQScene::SetState can build any
// scene. Lives apart from the scene base because it needs every screen area. Install is idempotent; it also runs
// when the library is loaded.

class CSceneFactory {
public:
    static void Install();
};
