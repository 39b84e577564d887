#pragma once
// CConnectingRole: the connecting overlay (CConnectLoadingUI, built above the UI kit) as the shared widgets see
// it: whether it shows, and showing or hiding it. The wiring installs the overlay's own calls; with none installed
// it never shows and the calls do nothing.

namespace stage {
class Node;
}

class CConnectingRole {
public:
    virtual ~CConnectingRole() = default;

    // CConnectLoadingUI::m_bShown of the existing overlay.
    virtual bool Showing() const = 0;
    // CConnectLoadingUI::EnableConnectLayer: under `parent`, with or without its dark background, at `z`.
    virtual void Show(stage::Node* parent, bool showBackground, int z) = 0;
    // CConnectLoadingUI::DisableConnectLayer.
    virtual void Hide() = 0;

    // The role in use, or null; set by the wiring.
    static CConnectingRole* Installed();
    static void Install(CConnectingRole* role);

    // The calls the widgets make, each with the neutral answer when no role is installed.
    static bool ConnectLayerShowing();
    static void EnableConnectLayer(stage::Node* parent, bool showBackground, int z);
    static void DisableConnectLayer();
};
