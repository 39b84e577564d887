#pragma once
// A platform role a suite scripts: it installs itself over the role in use when made and puts that role back
// when it goes, so a script never outlives its test. Each call it has no script for goes to the role installed
// before it (the product's, when the wiring ran), or gets the neutral answer when there was none.

#include <functional>

#include "PlatformGameRole.h"
#include "ScriptedRoleSlot.h"

class ScriptedPlatformRole : public PlatformGameRole {
public:
    ScriptedPlatformRole() : m_slot(this, ScriptBefore::Forward) {}

    std::function<bool()> hasCurrentScene;
    std::function<void()> prepareBackground;
    std::function<void()> restoreScene;
    std::function<bool()> isSettingScene;
    std::function<int()> netState;
    std::function<void()> showPopupNetError;
    std::function<int()> nextBallSeconds;

    void SetTouchLock(bool locked) override {
        if (m_slot.before()) m_slot.before()->SetTouchLock(locked);
    }
    tagRoleInfo RoleInfo() const override { return m_slot.before() ? m_slot.before()->RoleInfo() : tagRoleInfo{}; }
    bool PushOn() const override { return m_slot.before() && m_slot.before()->PushOn(); }
    bool OutOfMatchBalls() const override { return m_slot.before() && m_slot.before()->OutOfMatchBalls(); }
    bool SceneIsCurrent() const override {
        if (hasCurrentScene) return hasCurrentScene();
        return m_slot.before() && m_slot.before()->SceneIsCurrent();
    }
    void SceneToBackground() override {
        if (prepareBackground)
            prepareBackground();
        else if (m_slot.before())
            m_slot.before()->SceneToBackground();
    }
    void SceneToForeground() override {
        if (restoreScene)
            restoreScene();
        else if (m_slot.before())
            m_slot.before()->SceneToForeground();
    }
    bool SceneIsSettings() const override {
        if (isSettingScene) return isSettingScene();
        return m_slot.before() && m_slot.before()->SceneIsSettings();
    }
    int ConnectionState() const override {
        if (netState) return netState();
        return m_slot.before() ? m_slot.before()->ConnectionState() : NET_STATE_CLOSED;
    }
    void ReportNetError() override {
        if (showPopupNetError)
            showPopupNetError();
        else if (m_slot.before())
            m_slot.before()->ReportNetError();
    }
    int SecondsToNextBall() const override {
        if (nextBallSeconds) return nextBallSeconds();
        return m_slot.before() ? m_slot.before()->SecondsToNextBall() : 0;
    }

private:
    ScriptedRoleSlot<PlatformGameRole> m_slot;
};
