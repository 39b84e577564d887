/*
 * Finds the management screen by run-time type, first up the parent chain and then from the
 * current scene's screen layer.
 */
#include "CManagementScreenRole.h"

#include "JQScene.h"
#include "stage/Layer.h"
#include "stage/Node.h"

CManagementScreenRole* CManagementScreenRole::FindFrom(stage::Node* node) {
    // The search includes the node itself; a null node skips the loop and gives null.
    for (stage::Node* at = node; at; at = at->parent()) {
        if (auto* role = dynamic_cast<CManagementScreenRole*>(at)) return role;
    }
    return nullptr;
}

CManagementScreenRole* CManagementScreenRole::FindFromOrScreen(stage::Node* node) {
    if (CManagementScreenRole* role = FindFrom(node)) return role;
    stage::Layer* screen = g_pJqScene ? g_pJqScene->GetScreenLayer() : nullptr;
    if (!screen) return nullptr;
    if (auto* role = dynamic_cast<CManagementScreenRole*>(screen)) return role;
    // The management scene's screen layer holds the hub.
    for (std::size_t i = 0; i < screen->childCount(); ++i) {
        // Only direct children are tested, and the first match wins.
        if (auto* role = dynamic_cast<CManagementScreenRole*>(screen->childAt(i))) return role;
    }
    return nullptr;
}
