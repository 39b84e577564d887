#pragma once
// The scene of JQSCENE_RANKING: holds CRanking, the rank league screen, as child 0, sends the screen's first
// request before the screen enters the stage and enters through a 0.5 s fade.

#include "JQScene.h"

class CRanking;

class CRankingScene : public JQScene {
public:
    void runScene() override;
    // Creates the screen layer and adds it as child 0.
    CRanking* LoadResources();
};
