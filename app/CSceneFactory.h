#pragma once
// Registers the scene class of every scene id with the scene base's table, so JQScene::SetState can build any
// scene. Lives in the application root because it needs every screen area. Install is idempotent; the wiring
// (GameWiring::InstallAll) calls it.

#include <typeinfo>

class CSceneFactory {
public:
    static void Install();
    // The class of an id's scene, null outside the table (the host's wait tells a scene it can name).
    static const std::type_info* TypeOf(int id);
};
