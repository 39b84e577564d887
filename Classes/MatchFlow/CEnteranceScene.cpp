/*
 * Builds the entrance screen, copies the clubs where needed and fades to the scene. Later calls
 * look the screen up again through GetScreenLayer and hand it a cancelled search or a back press;
 * if the cast yields null they do nothing.
 */
#include "CEnteranceScene.h"

#include "CClubInfoManager.h"
#include "CEnterance.h"
#include "CGameData.h"
#include "JQSceneState.h"
#include "ModelTypes.h"
#include "stage/Engine.h"
#include "stage/Transition.h"

namespace {

CEnterance* Screen(const JQScene* scene) {
    return dynamic_cast<CEnterance*>(scene->GetScreenLayer());
}

}  // namespace

void CEnteranceScene::runScene() {
    LoadResources();
    CGameData* data = CGameData::sharedGameData();
    if (data->prev_scene != JQSCENE_ENTERANCE_SQUARD) data->MatchTeamInfo();
    stage::Engine::shared().replaceScene(stage::Transition::fade(0.5, this));
}

void CEnteranceScene::LoadResources() {
    CEnterance* screen = CEnterance::create();
    addChild(screen);
    const int mode = CClubInfoManager::sharedClubInfoManager()->match_mode;
    const int prev = CGameData::sharedGameData()->prev_scene;
    // Mode and previous scene must both match, so a friend match reached from
    // JQSCENE_ENTERANCE_SQUARD sends no request.
    if ((mode == MATCH_FRIEND && prev == JQSCENE_FRIEND) || (mode == MATCH_LEGEND_LEAGUE && prev == JQSCENE_SLM))
        screen->CallNetProcessLayerInfoOther();
}

void CEnteranceScene::PrepareBackground() {
    if (CEnterance* screen = Screen(this)) screen->CompletedCancelRankLeagueMatch();
}

void CEnteranceScene::KeyBack(bool toHome) {
    if (CEnterance* screen = Screen(this)) screen->keyBackClicked(toHome);
}
