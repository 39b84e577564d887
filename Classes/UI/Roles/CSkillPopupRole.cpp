/*
 * Passes the skill calls of the player information popup to the installed role and supplies the
 * fallback answers without one. The pointer is read at each call, so installing another role takes
 * effect at once.
 */
#include "CSkillPopupRole.h"

#include <utility>

namespace {
CSkillPopupRole* g_role = nullptr;
}  // namespace

CSkillPopupRole* CSkillPopupRole::Installed() {
    return g_role;
}

void CSkillPopupRole::Install(CSkillPopupRole* role) {
    g_role = role;
}

void CSkillPopupRole::ShowSkillRepairPopup(stage::Node* parent, bool firstSlot, stage::TouchObserverFn handler,
                                           bool touchLock, int z) {
    // The handler arrives by value and is moved on, which spares a second copy of the callable;
    // with no role it is dropped uncalled.
    if (g_role) g_role->ShowRepair(parent, firstSlot, std::move(handler), touchLock, z);
}

void CSkillPopupRole::ShowChangeskillPopup(stage::Node* parent, tagPlayerInfo* player, bool firstSlot,
                                           stage::TouchObserverFn handler, bool touchLock, int z) {
    if (g_role) g_role->ShowChange(parent, player, firstSlot, std::move(handler), touchLock, z);
}

bool CSkillPopupRole::SkillIsAbleButton(int button) {
    return g_role && g_role->Able(button);
}

void CSkillPopupRole::SkillEventButtonUp(stage::TouchRecord* record) {
    if (g_role) g_role->ButtonUp(record);
}

void CSkillPopupRole::SkillStartChange(int newSkillId) {
    if (g_role) g_role->StartChange(newSkillId);
}

void CSkillPopupRole::SkillStartSkillRepair() {
    if (g_role) g_role->StartRepair();
}

void CSkillPopupRole::SkillDisablePopUp(bool touchLock) {
    if (g_role) g_role->Close(touchLock);
}

int CSkillPopupRole::SkillSlotFlag() {
    // The fallback must be 1, since 0 would mean the second slot.
    return g_role ? g_role->Slot() : 1;
}

bool CSkillPopupRole::SkillChangeMode() {
    return g_role && g_role->ChangeChoice();
}
