#pragma once
// GameWiring: the one place where the areas are joined. InstallAll registers every scene class, installs every
// role the lower areas declare (the packet singleton's screen role, the platform's and the model's host roles,
// the UI kit's connecting overlay, skill popup and screen steps, the chat, the squad rows and the hub's prebuild),
// the match board's sound hooks (CMatchSeams, the one hook table left) and the engine view's keyboard listener.
// The application's launch calls it, and so does every test stage that runs the product; nothing installs a role
// or a hook anywhere else.
//
// kHooksLeftUnset names each hook of CMatchSeams that keeps its neutral default, with its owner; it is empty.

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
