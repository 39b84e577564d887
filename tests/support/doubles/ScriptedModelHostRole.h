#pragma once
// A model host role a suite scripts: it installs itself over the role in use when made and puts that role back
// when it goes, so a script never outlives its test. Each call it has no script for goes to the role installed
// before it; a suite that stands for "no host built" makes it Alone, and it then gives the neutral answers (a
// zeroed slot table of its own) whatever ran before.

#include <cstdint>
#include <functional>
#include <string>

#include "CModelHostRole.h"

class ScriptedModelHostRole : public CModelHostRole {
public:
    enum class Before { Forward, Alone };
    explicit ScriptedModelHostRole(Before before = Before::Forward)
        : m_before(before == Before::Forward ? Installed() : nullptr), m_restore(Installed()) {
        Install(this);
    }
    ~ScriptedModelHostRole() override { Install(m_restore); }
    ScriptedModelHostRole(const ScriptedModelHostRole&) = delete;
    ScriptedModelHostRole& operator=(const ScriptedModelHostRole&) = delete;

    std::function<tagFormationSlot*()> formationSlots;
    std::function<int()> firstNewPlayerCount;
    std::function<int64_t()> serverTimeMs;
    std::function<void(stage::Node*, int, float)> showTopNotice;
    std::function<bool(int&, std::string&)> currentServer;

    tagFormationSlot* FormationSlotTable() override {
        if (formationSlots) return formationSlots();
        return m_before ? m_before->FormationSlotTable() : m_slots;
    }
    int NewPlayerCount() const override {
        if (firstNewPlayerCount) return firstNewPlayerCount();
        return m_before ? m_before->NewPlayerCount() : 0;
    }
    int64_t ServerClockMs() const override {
        if (serverTimeMs) return serverTimeMs();
        return m_before ? m_before->ServerClockMs() : 0;
    }
    void ShowNotice(stage::Node* layer, int stringId, float seconds) override {
        if (showTopNotice)
            showTopNotice(layer, stringId, seconds);
        else if (m_before)
            m_before->ShowNotice(layer, stringId, seconds);
    }
    bool ChosenServer(int& id, std::string& name) const override {
        if (currentServer) return currentServer(id, name);
        return m_before && m_before->ChosenServer(id, name);
    }

private:
    CModelHostRole* m_before;   // where unscripted calls go
    CModelHostRole* m_restore;  // what is installed again when the script goes
    tagFormationSlot m_slots[FORMATION_SLOT_COUNT] = {};
};
