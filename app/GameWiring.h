#pragma once
// GameWiring: the one place where the areas are joined. InstallAll registers every scene class, installs the
// packet singleton's screen role, points every hook of the seam tables (CUIKitSeams, CModelSeams, CMatchSeams,
// PlatformSeams) at its owner and installs the engine view's keyboard listener. The application's launch
// calls it, and so does every test stage that runs the product; nothing installs a hook anywhere else.
//
// Hooks whose owners are not built yet keep their neutral default; kHooksLeftUnset names each with its owner.
// The area that builds an owner wires it here and takes its row out of the list (and the hook out of its table
// once no caller needs it).

#include <cstddef>

struct tagUnsetHook {
    const char* hook;   // "Table::Hook"
    const char* owner;  // what will own it
};

class GameWiring {
public:
    static void InstallAll();

    static const tagUnsetHook* const kHooksLeftUnset;  // kHooksLeftUnsetCount rows
    static const std::size_t kHooksLeftUnsetCount;
};
