// Both strengthen categories end to end against the scripted game server: the request bytes, the mission and
// daily-mission follow-ups, the build and gauge, the result popup, the used cards leaving the squad with their
// real-player counts, OK and the reselected target; failures, errors, the ticker announcement, the return from
// the background, and the mended faults of the error and erase roads.

#include <string>

#include "CaptionInk.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CPlayerCard.h"
#include "CPopupBuildResultUI.h"
#include "CPopupSelectCardUI.h"
#include "CStengthen.h"
#include "CardStage.h"
#include "CYvNet.h"
#include "JQScene.h"
#include "RestClock.h"
#include "stage/Engine.h"
#include "stage/FileUtils.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"
#include "ScreenReads.h"
#include "ShownWords.h"

namespace {

using gameserver::Bytes;

// Reply 1041: re_level, re_point, player_st_level, skills, potential, GP, diamonds, the two flags, captain skill.
std::string Strength(int success, int points, int level, int potential, int mission, int daily, int gp = 900000) {
    return Bytes()
        .s8(success)
        .s32(points)
        .u16(level)
        .s32(1101)
        .s32(1102)
        .u8(potential)
        .s32(gp)
        .s32(40)
        .s8(mission)
        .s8(daily)
        .s32(240);
}

// Reply 1061: latent_status, player_latent, GP, diamonds, daily flag.
std::string Potential(int status, int latent, int daily) {
    return Bytes().s8(status).u8(latent).s32(880000).s32(45).s8(daily);
}

std::string NoMissions() {
    return Bytes().s32(0);
}

class StrengthenChainTest : public CardStage {
public:
    // Strength target 2 (Black, level 2, potential 3) and materials 20 and 25 in that order.
    void PrepareStrength() {
        Card(2).player_re_level = 2;
        Card(25).player_id = 6100;
        Card(5).player_id = 6100;
        Card(6).player_id = 6100;
        CountRealPlayers();
        EnterStrengthen();
        ASSERT_TRUE(Tap("TR_LeftSelect"));
        ASSERT_TRUE(TapPickerCard(2));
        ASSERT_TRUE(Tap("tr_material_small"));
        ASSERT_TRUE(TapPickerCard(2));  // index 20
        ASSERT_TRUE(TapPickerCard(7));  // index 25
        ASSERT_TRUE(Tap("OKButton"));
        d->seconds(0.5);
    }
    std::string StrengthBody(int target, std::vector<int> materials) {
        Bytes b;
        b.s32(SerialOf(target));
        for (int m : materials) b.s32(SerialOf(m));
        for (std::size_t i = materials.size(); i < 6; ++i) b.s32(-1);
        b.s8(0);
        return b;
    }
    // Potential target 4 (grade as given) and material 20 of the same real player.
    void PreparePotential(int grade) {
        Card(4).player_card_class = static_cast<uint8_t>(grade);
        Card(20).player_id = Card(4).player_id;
        CountRealPlayers();
        EnterStrengthen();
        ASSERT_TRUE(Tap("Tab1"));
        ASSERT_TRUE(Tap("LeftSelect"));
        ASSERT_TRUE(TapPickerCard(0));
        ASSERT_EQ(Picker()->m_nTargetIndex, 4);
        ASSERT_TRUE(Tap("RightSelect"));
        ASSERT_TRUE(TapPickerCard(0));
        ASSERT_EQ(Picker()->m_nMaterialIndex, 20);
        d->seconds(0.5);
    }
    std::string PotentialBody() { return Bytes().s32(SerialOf(4)).s32(SerialOf(20)).s8(0); }
    bool HasSerial(uint32_t serial) {
        for (const tagPlayerInfo& c : CClubInfoManager::sharedClubInfoManager()->my_team.squad)
            if (c.player_seq == serial) return true;
        return false;
    }
    bool Overlay() { return LoadingOverlayShown(); }
    CGameData* Data() { return CGameData::sharedGameData(); }
};

TEST_F(StrengthenChainTest, StrengthSuccessThroughBothMissionLists) {
    PrepareStrength();
    server->expect(1040).body(StrengthBody(2, {20, 25})).reply(1041, 0, Strength(1, 0, 3, 3, 1, 1));
    server->expect(534).reply(535, 0, NoMissions());
    server->expect(562).reply(563, 0, NoMissions());
    ASSERT_TRUE(Tap("UpStartButton"));
    EXPECT_TRUE(screen->IsBusy());
    EXPECT_EQ(Data()->touch_lock, 1);
    Exchange(0.3);
    shots::RunToRest(*d);  // the light lines' sweep ended; the build runs on
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{1040, 534, 562}));
    EXPECT_FALSE(Overlay());
    EXPECT_EQ(screen->m_nAniState, CStengthen::ANI_STRENGTH_SUCCESS);
    EXPECT_TRUE(screen->BuildNode(2)->isVisible());
    Screenshot("strength_build_running");
    d->seconds(4);
    EXPECT_EQ(screen->m_nAniState, CStengthen::ANI_SUCCESS_SHOWN);
    EXPECT_TRUE(screen->ResultPopup()->IsVisible());
    EXPECT_EQ(screen->ResultPopup()->LevelLabel()->string(), "Strengthened to +3");
    {
        // The strengthened card stands over the popup; its texts read below it, none under the card.
        CPlayerCard* target = screen->CardView(CStengthen::VIEW_STR_TARGET);
        ASSERT_NE(target, nullptr);
        const stage::Rect card = target->GetLHSprite("CardBody")->worldBoundingBox();
        CPopupBuildResultUI* popup = screen->ResultPopup();
        // The level line always shows; the power lines where the popup shows them.
        ASSERT_TRUE(popup->LevelLabel()->isVisible());
        for (stage::TextLabel* label : {popup->LevelLabel(), popup->OldPowerLabel(), popup->NewPowerLabel()}) {
            if (!label->isVisible()) continue;
            EXPECT_FALSE(label->worldBoundingBox().intersects(card)) << label->string();
            EXPECT_LT(label->worldBoundingBox().maxY(), card.minY()) << label->string();
        }
    }
    EXPECT_FALSE(screen->BuildNode(2)->isVisible());
    EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->game_point, 900000);
    shots::RunToRest(*d);
    EXPECT_TRUE(screen->ResultPopup()->IsVisible()) << "the popup waits for its OK";
    Screenshot("strength_success_popup");
    // The used cards left the squad: 20 first, then the former 25 at 24.
    EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->my_team.squad.size(), 28u);
    EXPECT_FALSE(HasSerial(SerialOf(20)));
    EXPECT_FALSE(HasSerial(SerialOf(25)));
    EXPECT_TRUE(HasSerial(SerialOf(24)));
    EXPECT_EQ(net->player_id_count.count(6020), 0u);
    EXPECT_EQ(net->player_id_count[6100], 2);
    EXPECT_EQ(Data()->touch_lock, 1);
    // OK: the target is chosen again.
    ASSERT_TRUE(d->tap(screen->ResultPopup()->GetLHSprite("OKButton")));
    EXPECT_EQ(screen->m_nAniState, CStengthen::ANI_IDLE);
    EXPECT_FALSE(screen->ResultPopup()->IsVisible());
    EXPECT_EQ(Picker()->m_nTargetIndex, 2);
    EXPECT_TRUE(screen->m_bCardShown[CStengthen::VIEW_STR_TARGET]);
    EXPECT_FALSE(screen->IsBusy());
    EXPECT_EQ(Data()->touch_lock, 0);
}

TEST_F(StrengthenChainTest, StrengthFailureOpensNoPopupAndReselectsTheTarget) {
    PrepareStrength();
    server->expect(1040).body(StrengthBody(2, {20, 25})).reply(1041, 0, Strength(0, 40, 2, 3, 0, 0));
    ASSERT_TRUE(Tap("UpStartButton"));
    Exchange(0.1);
    EXPECT_EQ(screen->m_nAniState, CStengthen::ANI_STRENGTH_FAILURE);
    d->seconds(2.5);
    Screenshot("strength_failure_catch_up");
    d->seconds(2.5);
    EXPECT_EQ(screen->m_nAniState, CStengthen::ANI_IDLE);
    EXPECT_FALSE(screen->ResultPopup()->IsVisible());
    EXPECT_FLOAT_EQ(screen->m_fGaugeBase, 40);  // the reselected target's points from the reply
    EXPECT_FALSE(HasSerial(SerialOf(20)));
    EXPECT_EQ(Picker()->m_nTargetIndex, 2);
    EXPECT_TRUE(screen->m_bCardShown[CStengthen::VIEW_STR_TARGET]);
    EXPECT_FALSE(screen->IsBusy());
    EXPECT_EQ(Data()->touch_lock, 0);
}

// The potential category's rate indicator reads its words: its title, and the rate of the combination, which is its
// frame. Equal grades take the sample table's equal-grade potential rate, 70.
TEST_F(StrengthenChainTest, ThePotentialRateReadsItsTitleAndItsRate) {
    Card(20).player_card_class = 2;
    PreparePotential(2);
    stage::LevelSprite* rate = screen->GetLHSprite("TR_RATE");
    stage::LevelSprite* title = screen->GetLHSprite("TR_RATE_TEXT");
    ASSERT_TRUE(rate && title);
    ASSERT_TRUE(rate->isVisible() && title->isVisible());
    ASSERT_EQ(rate->frame(), 70);
    shots::RunToRest(*d);
    const std::string shot = Screenshot("potential_rate_equal_grades");
    EXPECT_TRUE(screenpaint::ShowsWords(shot, title, "Success rate"));
    EXPECT_TRUE(screenpaint::ShowsWords(shot, rate, "70%"));
    EXPECT_FALSE(screenpaint::ShowsWords(shot, rate, "90%"));
}

TEST_F(StrengthenChainTest, PotentialSuccessOnGoldAnnouncesIt) {
    PreparePotential(2);
    EXPECT_EQ(screen->m_nCost, 8000);  // GPClassA entry 1: a level-0 Gold target, no factor
    shots::RunToRest(*d);
    const std::string ready = Screenshot("potential_rate_and_cost");
    // The start button's word suits a potential training as it suits a strengthening.
    ASSERT_FALSE(screen->GetLHSprite("UpStartButton")->isTouchDisabled());
    EXPECT_TRUE(screenpaint::ShowsCaption(
        ready, screen->GetLHSprite("UpStartButton"),
        stage::FileUtils::shared().resourceRoot() + "Captions/OnPanel/UpStartButton@TS_Start.png"));
    server->expect(1060).body(PotentialBody()).reply(1061, 0, Potential(1, 4, 0));
    const std::string text = "1/Harbour City/300004/4/0/2/1101/1/1102/2/240/1/2";
    server->expect(36870).body(Bytes().text(text, 128)).reply(36871, 0);
    ASSERT_TRUE(Tap("UpStartButton"));
    Exchange(0.1);
    EXPECT_EQ(screen->m_nResult, 1);
    EXPECT_FALSE(Overlay());
    d->seconds(1.6);
    EXPECT_EQ(screen->m_nAniState, CStengthen::ANI_POTENTIAL_BUILD);
    Screenshot("potential_build_running");
    d->seconds(2.5);
    EXPECT_EQ(screen->m_nAniState, CStengthen::ANI_SUCCESS_SHOWN);
    EXPECT_TRUE(screen->ResultPopup()->IsVisible());
    EXPECT_TRUE(screen->ResultPopup()->GetLHSprite("TS_INFO_STAR")->isVisible());
    EXPECT_FALSE(Overlay());
    EXPECT_FALSE(HasSerial(SerialOf(20)));
    EXPECT_EQ(Card(4).player_potenial, 4);
    Exchange();
    shots::RunToRest(*d);
    EXPECT_TRUE(screen->ResultPopup()->IsVisible()) << "the popup waits for its OK";
    EXPECT_TRUE(screen->ResultPopup()->GetLHSprite("TS_INFO_STAR")->isVisible());
    Screenshot("potential_success_popup");
    EXPECT_EQ(SentIds().back(), 36870);
}

TEST_F(StrengthenChainTest, PotentialSuccessOnSilverSendsNoAnnouncement) {
    PreparePotential(1);
    server->expect(1060).body(PotentialBody()).reply(1061, 0, Potential(1, 4, 0));
    ASSERT_TRUE(Tap("UpStartButton"));
    d->seconds(4.5);
    EXPECT_EQ(screen->m_nAniState, CStengthen::ANI_SUCCESS_SHOWN);
    Exchange();
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{1060}));
}

TEST_F(StrengthenChainTest, PotentialFailureShowsTheGrayCardAndRestoreClosesIt) {
    PreparePotential(0);
    Card(27).player_id = Card(4).player_id;  // the target keeps a duplicate after its material is gone
    server->expect(1060).body(PotentialBody()).reply(1061, 0, Potential(0, 3, 1));
    server->expect(562).reply(563, 0, NoMissions());
    ASSERT_TRUE(Tap("UpStartButton"));
    Exchange(0.1);
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{1060, 562}));
    d->seconds(4.5);
    EXPECT_EQ(screen->m_nAniState, CStengthen::ANI_FAILURE_SHOWN);
    EXPECT_TRUE(screen->ResultPopup()->IsVisible());
    EXPECT_EQ(screen->ResultPopup()->GetLHSprite("ResultTXT")->frame(), 1);
    ASSERT_NE(screen->GrayCard(), nullptr);
    EXPECT_TRUE(screen->GrayCard()->GetMainLayer()->isVisible());
    const stage::LevelSprite* gray = screen->GrayCard()->GetLHSprite("CardBody");
    EXPECT_NEAR(gray->convertToWorldSpace(stage::Point(gray->contentSize().width / 2, 0)).x, 284.5f, 3)
        << "the gray card stands on the screen's middle";
    EXPECT_TRUE(screen->ResultNode(2)->isVisible());
    Screenshot("potential_failure_popup");
    // Back from the background: closed like OK, the gray card built again.
    EXPECT_EQ(screen->GrayCard()->m_strName, "Card 4");
    auto* scene = dynamic_cast<JQScene*>(stage::Engine::shared().runningScene());
    ASSERT_NE(scene, nullptr);
    scene->RestoreScene();
    d->frames(2);
    EXPECT_EQ(screen->m_nAniState, CStengthen::ANI_IDLE);
    EXPECT_FALSE(screen->ResultPopup()->IsVisible());
    EXPECT_EQ(screen->GrayCard()->m_strName, "NoName");  // built again from the placeholder values
    EXPECT_FALSE(screen->GrayCard()->GetMainLayer()->isVisible());
    EXPECT_FALSE(screen->IsBusy());
    EXPECT_EQ(Data()->touch_lock, 0);
    EXPECT_EQ(Picker()->m_nTargetIndex, 4);
    EXPECT_TRUE(screen->m_bCardShown[CStengthen::VIEW_POT_TARGET]);
}

TEST_F(StrengthenChainTest, ALevelFifteenTargetIsNotReselected) {
    Card(2).player_re_level = 14;
    Card(2).player_potenial = 5;
    EnterStrengthen();
    ASSERT_TRUE(Tap("TR_LeftSelect"));
    ASSERT_TRUE(TapPickerCard(2));
    ASSERT_TRUE(Tap("tr_material_small"));
    ASSERT_TRUE(TapPickerCard(0));
    ASSERT_TRUE(Tap("OKButton"));
    d->seconds(0.5);
    server->expect(1040).body(StrengthBody(2, {18})).reply(1041, 0, Strength(1, 0, 15, 5, 0, 0));
    ASSERT_TRUE(Tap("UpStartButton"));
    d->seconds(4);
    ASSERT_EQ(screen->m_nAniState, CStengthen::ANI_SUCCESS_SHOWN);
    ASSERT_TRUE(d->tap(screen->ResultPopup()->GetLHSprite("OKButton")));
    EXPECT_EQ(ToastText(), "This card is at its highest level.");
    EXPECT_EQ(Picker()->m_nTargetIndex, -1);
    EXPECT_FALSE(screen->m_bCardShown[CStengthen::VIEW_STR_TARGET]);
}

TEST_F(StrengthenChainTest, ErrorRepliesToastTheirCode) {
    PrepareStrength();
    server->expect(1040).reply(1041, -20);
    ASSERT_TRUE(Tap("UpStartButton"));
    d->frames(1);
    EXPECT_FALSE(Overlay());
    EXPECT_FALSE(screen->IsBusy());
    EXPECT_EQ(screen->m_nResult, -1);
    EXPECT_EQ(ToastText(), "");
    d->seconds(0.15);
    EXPECT_EQ(ToastText(), "Request failed (-20).");
    EXPECT_TRUE(HasSerial(SerialOf(20)));
}

// Mended: an error reply to 1060 used to leave the build running into the connecting overlay and a result
// that never came, with the screen, the back key and the top bar dead.
TEST_F(StrengthenChainTest, PotentialErrorStopsTheBuild) {
    PreparePotential(0);
    server->expect(1060).body(PotentialBody()).reply(1061, -20);
    ASSERT_TRUE(Tap("UpStartButton"));
    d->seconds(5);
    EXPECT_FALSE(Overlay());
    EXPECT_EQ(screen->m_nAniState, CStengthen::ANI_IDLE);
    EXPECT_FALSE(screen->BuildNode(0)->isVisible());
    EXPECT_FALSE(screen->IsBusy());
    EXPECT_EQ(Data()->touch_lock, 0);
    EXPECT_FALSE(screen->ResultPopup()->IsVisible());
    EXPECT_TRUE(HasSerial(SerialOf(20)));
    EXPECT_TRUE(screen->m_bCardShown[CStengthen::VIEW_POT_TARGET]);
    // The back key works again.
    d->back();
    EXPECT_EQ(Data()->next_scene, JQSCENE_HOME);
}

// Mended: an error on a mission list after a confirmed strengthening used to drop the result, leaving the used
// cards in the local squad although the server had consumed them.
TEST_F(StrengthenChainTest, MissionListErrorKeepsTheConfirmedStrengthening) {
    PrepareStrength();
    server->expect(1040).body(StrengthBody(2, {20, 25})).reply(1041, 0, Strength(1, 0, 3, 3, 1, 0));
    server->expect(534).reply(535, -20);
    ASSERT_TRUE(Tap("UpStartButton"));
    Exchange(0.1);
    EXPECT_EQ(Data()->touch_lock, 0);
    EXPECT_FALSE(Overlay());
    d->seconds(4);
    EXPECT_EQ(screen->m_nAniState, CStengthen::ANI_SUCCESS_SHOWN);
    EXPECT_FALSE(HasSerial(SerialOf(20)));
    EXPECT_FALSE(HasSerial(SerialOf(25)));
}

// Mended: closing the result with the back key after materials below the target's index were erased left the
// target index on another card; the next strengthening sent that card.
TEST_F(StrengthenChainTest, BackKeyCloseKeepsTheTargetIndexOnItsCard) {
    EnterStrengthen();
    ASSERT_TRUE(Tap("TR_LeftSelect"));
    ASSERT_TRUE(Tap("Sort0"));  // squad order reversed: 25 at list position 4
    ASSERT_TRUE(TapPickerCard(4));
    ASSERT_EQ(Picker()->m_nTargetIndex, 25);
    ASSERT_TRUE(Tap("tr_material_small"));
    ASSERT_TRUE(TapPickerCard(0));  // 18
    ASSERT_TRUE(TapPickerCard(1));  // 19
    ASSERT_TRUE(Tap("OKButton"));
    d->seconds(0.5);
    server->expect(1040).body(StrengthBody(25, {18, 19})).reply(1041, 0, Strength(1, 0, 1, 3, 0, 0));
    ASSERT_TRUE(Tap("UpStartButton"));
    d->seconds(4);
    ASSERT_EQ(screen->m_nAniState, CStengthen::ANI_SUCCESS_SHOWN);
    d->back();
    EXPECT_FALSE(screen->ResultPopup()->IsVisible());
    ASSERT_EQ(Picker()->m_nTargetIndex, 23);
    EXPECT_EQ(Card(23).player_seq, SerialOf(25));
    EXPECT_TRUE(Picker()->m_vecMaterialList.empty());
    // The next strengthening sends the same card.
    ASSERT_TRUE(Tap("tr_material_small"));
    ASSERT_TRUE(TapPickerCard(0));
    ASSERT_TRUE(Tap("OKButton"));
    d->seconds(0.5);
    server->expect(1040)
        .check([](const gameserver::Frame& f) {
            return f.body.substr(0, 4) == Bytes().s32(SerialOf(25)).str() ? "" : "another card was sent";
        })
        .reply(1041, -20);
    ASSERT_TRUE(Tap("UpStartButton"));
    Exchange();
}

}  // namespace
