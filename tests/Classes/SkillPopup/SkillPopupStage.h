#pragma once
// The skill suites' stage: the light stage with the scripted game server (the packet singleton logged in), the own
// club filled with a test squad of 30 where cards 6 to 9 take skill items (card 8 without a second skill, card 9
// Gold), two skill items in the inventory and a host layer standing for the items page, with the skill item list
// opened on it. Screenshots under screenshots/cards/.

#include <gtest/gtest.h>

#include <string>

#include "CClubInfoManager.h"
#include "CPlayerCard.h"
#include "CPopupChangeSkillUI.h"
#include "CPopupNoticeUI.h"
#include "CPopupSkillUI.h"
#include "CYvNet.h"
#include "CardAccount.h"
#include "CardSquad.h"
#include "LightServerStage.h"
#include "ScriptedGameServer.h"
#include "stage/Layer.h"
#include "stage/LevelSprite.h"
#include "stage/Scene.h"
#include "stage/TextLabel.h"

class SkillPopupStage : public LightServerStage, public CardSquad {
public:
    void SetUp() override {
        LightServerStage::SetUp();
        ConnectAndLogin();
        cardaccount::Start(*net);
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        host = stage::Layer::create();
        stage::Scene* scene = stage::Scene::create();
        scene->addChild(host);
        d->runScene(scene);
        d->frames(2);
        // Cards 6 to 9: category 14, levels above 8; card 8 has no second skill; card 9 is Gold.
        for (int i = 6; i <= 9; ++i) Card(i).player_re_level = 10;
        Card(8).player_second_skill = -1;
        Card(9).player_card_class = 2;
        for (int i = 0; i < 30; ++i)
            if (i < 6 || i > 9) Card(i).player_re_level = 3;
        club->inventory[2] = {{1, 306090, 2}, {2, 305090, 1}};
        club->game_point = 3000;
        club->Dia = 20;
    }
    void TearDown() override {
        if (list) {
            list->removeFromParent(true);
            list->release();
            list = nullptr;
        }
        EXPECT_EQ(server->stepsLeft(), 0u);
        LightServerStage::TearDown();
    }
    CPopupChangeSkillUI* OpenList(bool firstSkill, bool change) {
        if (!list) {
            list = new CPopupChangeSkillUI();
            list->MakePopup(host, host, nullptr, firstSkill, change);
        }
        list->SetVisible(true, firstSkill, change);
        return list;
    }
    bool TapCard(int p) {
        CPlayerCard* view = list->Grid().ViewAt(p);
        return view && d->tap(view->GetLHSprite("CardBody"));
    }
    CPopupSkillUI* Popup() { return CPopupSkillUI::m_Inst; }
    std::string Notice() {
        CPopupNoticeUI* n = CPopupNoticeUI::m_Inst;
        return n && n->m_bShow && n->m_pLabel ? n->m_pLabel->string() : "";
    }
    // Reply 1843: skills, GP, item count, diamonds, the two change counts, the success flag.
    std::string Changed(int first, int second, int gp, int items, int dia, int success) {
        return gameserver::Bytes().s32(first).s32(second).s32(gp).s32(items).s32(dia).s32(0).s32(1).s32(success);
    }
    // Writes <build>/screenshots/cards/<name>.png; the path, "" on failure.
    std::string Screenshot(const std::string& name) { return LightServerStage::Screenshot("cards", name); }

    stage::Layer* host = nullptr;
    CPopupChangeSkillUI* list = nullptr;
};
