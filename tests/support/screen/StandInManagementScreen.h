#pragma once
// StandInManagementScreen: a plain layer playing the club management screen for the shared widgets' suites. The
// widgets find it through its role as the real hub; it records what they ask and answers with the values a test
// sets. Without a handler, RunUpdatePlayer runs its action at once (nothing to save).

#include <functional>
#include <utility>

#include "CManagementScreenRole.h"
#include "stage/Layer.h"

class StandInManagementScreen : public stage::Layer, public CManagementScreenRole {
public:
    static StandInManagementScreen* create() {
        auto* layer = new StandInManagementScreen();
        layer->autorelease();
        return layer;
    }

    void GoNextScene(int value) override {
        if (onGoNextScene) onGoNextScene(value);
    }
    void keyBackClicked() override {
        ++keyBacks;
        if (onKeyBack) onKeyBack();
    }
    void RunUpdatePlayer(std::function<void()> action) override {
        if (onRunUpdatePlayer)
            onRunUpdatePlayer(std::move(action));
        else if (action)
            action();
    }
    bool IsItemsAttached() const override { return itemsAttached; }
    void RefreshItem() override {
        ++itemRefreshes;
        if (onRefreshItem) onRefreshItem();
    }
    void ReloadOwnPlayers() override {
        if (onReloadOwnPlayers) onReloadOwnPlayers();
    }
    bool IsPresetShown() const override { return presetShown; }
    void SetPresetHideRequest() override { ++presetHideRequests; }

    std::function<void(int)> onGoNextScene;
    std::function<void()> onKeyBack;
    std::function<void(std::function<void()>)> onRunUpdatePlayer;
    std::function<void()> onRefreshItem;
    std::function<void()> onReloadOwnPlayers;
    bool itemsAttached = false;
    bool presetShown = false;
    int keyBacks = 0;
    int itemRefreshes = 0;
    int presetHideRequests = 0;
};
