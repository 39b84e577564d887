/*
 * Routes the shared widgets' calls through a table of replaceable functions, so a widget need not
 * name the screen that answers. Each static call checks its hook and forwards to it. The default
 * hooks share one kept record: showing or hiding the connecting overlay and opening a skill popup
 * write to it, and the matching queries read it back. The table and the record are built on first
 * use.
 */
#include "CUIKitSeams.h"

#include <utility>

namespace {

// The lambdas capture nothing and look kept() up when they run, so they stay right after the
// record is cleared.
CUIKitSeams::Hooks MakeDefaults() {
    CUIKitSeams::Hooks h;
    h.ConnectLayerShowing = [] { return CUIKitSeams::kept().connectLayerShowing; };
    // A flag, not a count: two enables followed by one disable read as not showing.
    h.EnableConnectLayer = [](stage::Node*, bool, int) { CUIKitSeams::kept().connectLayerShowing = true; };
    h.DisableConnectLayer = [] { CUIKitSeams::kept().connectLayerShowing = false; };
    h.TeamManagerReloadData = [] {};
    h.ShopInitFirstTab = [](int) {};
    h.EnteranceKeyBack = [](bool) {};
    // The stand-in skill popup remembers its slot and mode, as the real one does.
    h.ShowSkillRepairPopup = [](stage::Node*, bool firstSlot, stage::TouchObserverFn, bool, int) {
        CUIKitSeams::kept().skillSlotFlag = firstSlot ? 1 : 0;
        CUIKitSeams::kept().skillChangeMode = false;
    };
    h.ShowChangeskillPopup = [](stage::Node*, tagPlayerInfo*, bool firstSlot, stage::TouchObserverFn, bool, int) {
        CUIKitSeams::kept().skillSlotFlag = firstSlot ? 1 : 0;
        CUIKitSeams::kept().skillChangeMode = true;
    };
    h.SkillIsAbleButton = [](int) { return false; };
    h.SkillEventButtonUp = [](stage::TouchRecord*) {};
    h.SkillStartChange = [](int) {};
    h.SkillStartSkillRepair = [] {};
    // Leaves the kept slot and mode alone, so both queries still describe the last popup after it
    // is dismissed.
    h.SkillDisablePopUp = [](bool) {};
    h.SkillSlotFlag = [] { return CUIKitSeams::kept().skillSlotFlag; };
    h.SkillChangeMode = [] { return CUIKitSeams::kept().skillChangeMode; };
    return h;
}

}  // namespace

CUIKitSeams::Hooks& CUIKitSeams::hooks() {
    static Hooks h = MakeDefaults();
    return h;
}

CUIKitSeams::Kept& CUIKitSeams::kept() {
    static Kept k;
    return k;
}

void CUIKitSeams::Reset() {
    // Both objects are assigned in place, so references from kept() and hooks() stay valid; hooks
    // installed earlier are lost and must be installed again.
    kept() = Kept();
    hooks() = MakeDefaults();
}

bool CUIKitSeams::ConnectLayerShowing() {
    // Calling an empty std::function throws, so a cleared hook has to be caught here and reads as
    // not showing.
    return hooks().ConnectLayerShowing ? hooks().ConnectLayerShowing() : false;
}

void CUIKitSeams::EnableConnectLayer(stage::Node* parent, bool showBackground, int z) {
    if (hooks().EnableConnectLayer) hooks().EnableConnectLayer(parent, showBackground, z);
}

void CUIKitSeams::DisableConnectLayer() {
    if (hooks().DisableConnectLayer) hooks().DisableConnectLayer();
}

void CUIKitSeams::TeamManagerReloadData() {
    if (hooks().TeamManagerReloadData) hooks().TeamManagerReloadData();
}

void CUIKitSeams::ShopInitFirstTab(int tab) {
    if (hooks().ShopInitFirstTab) hooks().ShopInitFirstTab(tab);
}

void CUIKitSeams::EnteranceKeyBack(bool flag) {
    if (hooks().EnteranceKeyBack) hooks().EnteranceKeyBack(flag);
}

void CUIKitSeams::ShowSkillRepairPopup(stage::Node* parent, bool firstSlot, stage::TouchObserverFn handler,
                                       bool touchLock, int z) {
    if (hooks().ShowSkillRepairPopup) hooks().ShowSkillRepairPopup(parent, firstSlot, std::move(handler), touchLock, z);
}

void CUIKitSeams::ShowChangeskillPopup(stage::Node* parent, tagPlayerInfo* player, bool firstSlot,
                                       stage::TouchObserverFn handler, bool touchLock, int z) {
    if (hooks().ShowChangeskillPopup)
        hooks().ShowChangeskillPopup(parent, player, firstSlot, std::move(handler), touchLock, z);
}

bool CUIKitSeams::SkillIsAbleButton(int button) {
    return hooks().SkillIsAbleButton ? hooks().SkillIsAbleButton(button) : false;
}

void CUIKitSeams::SkillEventButtonUp(stage::TouchRecord* record) {
    if (hooks().SkillEventButtonUp) hooks().SkillEventButtonUp(record);
}

void CUIKitSeams::SkillStartChange(int newSkillId) {
    if (hooks().SkillStartChange) hooks().SkillStartChange(newSkillId);
}

void CUIKitSeams::SkillStartSkillRepair() {
    if (hooks().SkillStartSkillRepair) hooks().SkillStartSkillRepair();
}

void CUIKitSeams::SkillDisablePopUp(bool touchLock) {
    if (hooks().SkillDisablePopUp) hooks().SkillDisablePopUp(touchLock);
}

int CUIKitSeams::SkillSlotFlag() {
    // With the hook cleared the answer is 1, the first slot, the same value a fresh Kept starts
    // with.
    return hooks().SkillSlotFlag ? hooks().SkillSlotFlag() : 1;
}

bool CUIKitSeams::SkillChangeMode() {
    return hooks().SkillChangeMode ? hooks().SkillChangeMode() : false;
}
