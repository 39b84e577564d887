/*
 * Forwards three navigation steps to the installed role, a borrowed pointer that Install replaces;
 * installing null turns the steps back into calls that do nothing.
 */
#include "CScreenNavigationRole.h"

namespace {
CScreenNavigationRole* g_role = nullptr;
}  // namespace

CScreenNavigationRole* CScreenNavigationRole::Installed() {
    return g_role;
}

void CScreenNavigationRole::Install(CScreenNavigationRole* role) {
    g_role = role;
}

void CScreenNavigationRole::TeamManagerReloadData() {
    if (g_role) g_role->ReloadTeamBoard();
}

void CScreenNavigationRole::ShopInitFirstTab(int tab) {
    if (g_role) g_role->OpenShopTab(tab);
}

void CScreenNavigationRole::EnteranceKeyBack(bool toHome) {
    if (g_role) g_role->EntranceBack(toHome);
}
