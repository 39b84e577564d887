#pragma once
// The shared screen stage with a bare running scene whose host layer shows one home popup by itself, the own
// squad empty with room for forty cards.

#include "CClubInfoManager.h"
#include "ScreenStage.h"
#include "stage/Engine.h"
#include "stage/Layer.h"
#include "stage/Scene.h"

class PopupHostStage : public ScreenStage {
protected:
    void SetUp() override {
        ScreenStage::SetUp();
        stage::Scene* scene = stage::Scene::create();
        d->runScene(scene);
        d->frames(1);
        host = stage::Layer::create();
        scene->addChild(host);
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        club->my_team.squad.clear();
        club->player_capacity = 40;
    }

    stage::Layer* host = nullptr;  // the popup's parent
};
