/*
 * Keeps the installed overlay role and forwards the widgets' static calls to it, testing for null
 * on each call so that callers need no check.
 */
#include "CConnectingRole.h"

namespace {
CConnectingRole* g_role = nullptr;
}  // namespace

CConnectingRole* CConnectingRole::Installed() {
    return g_role;
}

void CConnectingRole::Install(CConnectingRole* role) {
    g_role = role;
}

bool CConnectingRole::ConnectLayerShowing() {
    return g_role && g_role->Showing();
}

void CConnectingRole::EnableConnectLayer(stage::Node* parent, bool showBackground, int z) {
    if (g_role) g_role->Show(parent, showBackground, z);
}

void CConnectingRole::DisableConnectLayer() {
    if (g_role) g_role->Hide();
}
