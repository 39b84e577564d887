#include "CUIKitSeams.h"

#include <utility>

namespace {

CUIKitSeams::Hooks MakeDefaults() {
    CUIKitSeams::Hooks h;
    h.ConnectState = [] { return 0; };
    h.SetRecvTarget = [](CYkRecvTarget* t) { CUIKitSeams::kept().recvTarget = t; };
    h.RecvTarget = [] { return CUIKitSeams::kept().recvTarget; };
    h.GetBlockTimeTeamwork = [] { return 0; };
    h.HandPlayerInfoRequest = [](const tagPlayerInfoRequest& r) {
        CUIKitSeams::kept().lastRequest = r;
        ++CUIKitSeams::kept().handedRequests;
    };
    h.CardCountOf = [](int playerId) {
        const auto& counts = CUIKitSeams::kept().cardCount;
        const auto it = counts.find(playerId);
        return it == counts.end() ? -1 : it->second;
    };
    h.SkillUpTable = [](bool captain) -> const std::vector<tagSkillUpCost>& {
        return captain ? CUIKitSeams::kept().captainUp : CUIKitSeams::kept().skillUp;
    };
    h.ConnectLayerShowing = [] { return CUIKitSeams::kept().connectLayerShowing; };
    h.EnableConnectLayer = [](stage::Node*, bool, int) { CUIKitSeams::kept().connectLayerShowing = true; };
    h.DisableConnectLayer = [] { CUIKitSeams::kept().connectLayerShowing = false; };
    h.TeamManagerReloadData = [] {};
    h.ShopInitFirstTab = [](int) {};
    h.EnteranceKeyBack = [](bool) {};
    h.SetOpenedItem = [](int list, int index) {
        CUIKitSeams::kept().openedItemList = list;
        CUIKitSeams::kept().openedItemIndex = index;
    };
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
    kept() = Kept();
    hooks() = MakeDefaults();
}

int CUIKitSeams::ConnectState() {
    return hooks().ConnectState ? hooks().ConnectState() : 0;
}

void CUIKitSeams::SetRecvTarget(CYkRecvTarget* target) {
    if (hooks().SetRecvTarget) hooks().SetRecvTarget(target);
}

CYkRecvTarget* CUIKitSeams::RecvTarget() {
    return hooks().RecvTarget ? hooks().RecvTarget() : nullptr;
}

int CUIKitSeams::GetBlockTimeTeamwork() {
    return hooks().GetBlockTimeTeamwork ? hooks().GetBlockTimeTeamwork() : 0;
}

void CUIKitSeams::HandPlayerInfoRequest(const tagPlayerInfoRequest& request) {
    if (hooks().HandPlayerInfoRequest) hooks().HandPlayerInfoRequest(request);
}

int CUIKitSeams::CardCountOf(int playerId) {
    return hooks().CardCountOf ? hooks().CardCountOf(playerId) : -1;
}

bool CUIKitSeams::SkillUpCost(bool captain, int level, tagSkillUpCost& cost) {
    cost = tagSkillUpCost();
    if (!hooks().SkillUpTable || level < 0) return false;
    const std::vector<tagSkillUpCost>& table = hooks().SkillUpTable(captain);
    if (level >= static_cast<int>(table.size())) return false;
    cost = table[static_cast<std::size_t>(level)];
    return true;
}

bool CUIKitSeams::ConnectLayerShowing() {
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

void CUIKitSeams::SetOpenedItem(int list, int index) {
    if (hooks().SetOpenedItem) hooks().SetOpenedItem(list, index);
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
    return hooks().SkillSlotFlag ? hooks().SkillSlotFlag() : 1;
}

bool CUIKitSeams::SkillChangeMode() {
    return hooks().SkillChangeMode ? hooks().SkillChangeMode() : false;
}
