#pragma once
// A platform role a suite scripts: it installs itself over the role in use when made and puts that role back
// when it goes, so a script never outlives its test. Each call it has no script for goes to the role installed
// before it (the product's, when the wiring ran), or gets the neutral answer when there was none.

#include <functional>

#include "PlatformGameRole.h"

class ScriptedPlatformRole : public PlatformGameRole {
public:
    ScriptedPlatformRole() : m_before(Installed()) { Install(this); }
    ~ScriptedPlatformRole() override { Install(m_before); }
    ScriptedPlatformRole(const ScriptedPlatformRole&) = delete;
    ScriptedPlatformRole& operator=(const ScriptedPlatformRole&) = delete;

    std::function<bool()> hasCurrentScene;
    std::function<void()> prepareBackground;
    std::function<void()> restoreScene;
    std::function<bool()> isSettingScene;
    std::function<int()> netState;
    std::function<void()> showPopupNetError;
    std::function<int()> nextBallSeconds;

    void SetTouchLock(bool locked) override {
        if (m_before) m_before->SetTouchLock(locked);
    }
    tagRoleInfo RoleInfo() const override { return m_before ? m_before->RoleInfo() : tagRoleInfo{}; }
    bool PushOn() const override { return m_before && m_before->PushOn(); }
    bool OutOfMatchBalls() const override { return m_before && m_before->OutOfMatchBalls(); }
    bool SceneIsCurrent() const override {
        if (hasCurrentScene) return hasCurrentScene();
        return m_before && m_before->SceneIsCurrent();
    }
    void SceneToBackground() override {
        if (prepareBackground)
            prepareBackground();
        else if (m_before)
            m_before->SceneToBackground();
    }
    void SceneToForeground() override {
        if (restoreScene)
            restoreScene();
        else if (m_before)
            m_before->SceneToForeground();
    }
    bool SceneIsSettings() const override {
        if (isSettingScene) return isSettingScene();
        return m_before && m_before->SceneIsSettings();
    }
    int ConnectionState() const override {
        if (netState) return netState();
        return m_before ? m_before->ConnectionState() : NET_STATE_CLOSED;
    }
    void ReportNetError() override {
        if (showPopupNetError)
            showPopupNetError();
        else if (m_before)
            m_before->ReportNetError();
    }
    int SecondsToNextBall() const override {
        if (nextBallSeconds) return nextBallSeconds();
        return m_before ? m_before->SecondsToNextBall() : 0;
    }

private:
    PlatformGameRole* m_before;
};
