/*
 * Fills the scene before handing it to the engine; RestoreScene later finds the title by its tag
 * and does nothing if no CTitle is there.
 */
#include "CTitleScene.h"

#include "CTitle.h"
#include "XBPushAndPurchaseManager.h"
#include "stage/Engine.h"

void CTitleScene::runScene() {
    LoadResources();
    stage::Engine::shared().replaceScene(this);
}

void CTitleScene::LoadResources() {
    XBPushAndPurchaseManager::getInstance()->RemoveLocalNotification();
    CTitle* title = CTitle::create();
    title->setTag(kLayerTag);
    addChild(title);
}

void CTitleScene::RestoreScene() {
    if (auto* title = dynamic_cast<CTitle*>(childByTag(kLayerTag))) title->SetReloadScene();
}
