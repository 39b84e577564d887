#pragma once
// How a scripted role stands over the role in use: it installs itself when made and puts that role back when it
// goes, so a script never outlives its test. Its unscripted calls go to the role it stands over (Forward), or, for
// a suite that stands for an owner that is not built, to none (Alone), whatever ran before.

enum class ScriptBefore { Forward, Alone };

template <class Role>
class ScriptedRoleSlot {
public:
    ScriptedRoleSlot(Role* self, ScriptBefore before)
        : m_restore(Role::Installed()), m_before(before == ScriptBefore::Forward ? m_restore : nullptr) {
        Role::Install(self);
    }
    ~ScriptedRoleSlot() { Role::Install(m_restore); }
    ScriptedRoleSlot(const ScriptedRoleSlot&) = delete;
    ScriptedRoleSlot& operator=(const ScriptedRoleSlot&) = delete;

    // Where the unscripted calls go; null when Alone or when no role was installed.
    Role* before() const { return m_before; }

private:
    Role* m_restore;
    Role* m_before;
};
