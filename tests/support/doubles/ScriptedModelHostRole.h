#pragma once
// A model host role a suite scripts: it installs itself over the role in use when made and puts that role back
// when it goes, so a script never outlives its test. Each call it has no script for goes to the role installed
// before it; a suite that stands for "no host built" makes it Alone, and it then gives the neutral answers (a
// zeroed slot table of its own) whatever ran before.

#include <cstdint>
#include <functional>
#include <string>

#include "CModelHostRole.h"
#include "ScriptedRoleSlot.h"

class ScriptedModelHostRole : public CModelHostRole {
public:
    using Before = ScriptBefore;
    explicit ScriptedModelHostRole(Before before = Before::Forward) : m_slot(this, before) {}

    std::function<tagFormationSlot*()> formationSlots;
    std::function<int()> firstNewPlayerCount;
    std::function<int64_t()> serverTimeMs;
    std::function<void(stage::Node*, int, float)> showTopNotice;
    std::function<bool(int&, std::string&)> currentServer;

    tagFormationSlot* FormationSlotTable() override {
        if (formationSlots) return formationSlots();
        return m_slot.before() ? m_slot.before()->FormationSlotTable() : m_slots;
    }
    int NewPlayerCount() const override {
        if (firstNewPlayerCount) return firstNewPlayerCount();
        return m_slot.before() ? m_slot.before()->NewPlayerCount() : 0;
    }
    int64_t ServerClockMs() const override {
        if (serverTimeMs) return serverTimeMs();
        return m_slot.before() ? m_slot.before()->ServerClockMs() : 0;
    }
    void ShowNotice(stage::Node* layer, int stringId, float seconds) override {
        if (showTopNotice)
            showTopNotice(layer, stringId, seconds);
        else if (m_slot.before())
            m_slot.before()->ShowNotice(layer, stringId, seconds);
    }
    bool ChosenServer(int& id, std::string& name) const override {
        if (currentServer) return currentServer(id, name);
        return m_slot.before() && m_slot.before()->ChosenServer(id, name);
    }

private:
    ScriptedRoleSlot<CModelHostRole> m_slot;
    tagFormationSlot m_slots[FORMATION_SLOT_COUNT] = {};
};
