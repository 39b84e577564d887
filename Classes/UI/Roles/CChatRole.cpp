/*
 * Keeps one replaceable pointer to the chat bridge, never deleting it.
 */
#include "CChatRole.h"

namespace {
CChatRole* g_role = nullptr;
}

CChatRole* CChatRole::Installed() {
    return g_role;
}

void CChatRole::Install(CChatRole* role) {
    g_role = role;
}
