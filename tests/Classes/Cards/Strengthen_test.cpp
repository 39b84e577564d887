// The strengthen screen's own rules on the stage: target refusals and the material slots, the gauge, rate and
// cost preview, the GP check at the start button, the hand-over from the player popup, Back and the back key.

#include <string>

#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CPlayerCard.h"
#include "CPopupSelectCardUI.h"
#include "CStengthen.h"
#include "CaptionInk.h"
#include "CardStage.h"
#include "CYvNet.h"
#include "JQSceneState.h"
#include "RestClock.h"
#include "ShownWords.h"
#include "stage/Engine.h"
#include "stage/FileUtils.h"
#include "stage/Scene.h"
#include "stage/Keypad.h"
#include "stage/LevelBatch.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

namespace {

// Drives the screen by control name and its picker by list position. The choosing helpers use
// ASSERT inside void functions, so a failed tap ends the helper but not the calling test, which
// goes on to fail at its own checks.
class StrengthenScreenTest : public CardStage {
public:
    // The position p counts through the picker's target list. The strength category lists the
    // whole squad in squad order, so here p is also the squad index.
    void ChooseStrengthTarget(int p) {
        ASSERT_TRUE(Tap("TR_LeftSelect"));
        ASSERT_TRUE(TapPickerCard(p));
    }
    // Positions count through the material list, which starts at the first reserve: position 0 is
    // squad index 18, position 1 is 19. Choices confirmed with OKButton are kept, so a second call
    // adds to the first one's materials instead of replacing them.
    void ChooseMaterials(std::initializer_list<int> positions) {
        ASSERT_TRUE(Tap("tr_material_small"));
        for (int p : positions) ASSERT_TRUE(TapPickerCard(p));
        ASSERT_TRUE(Tap("OKButton"));
    }
    bool Visible(const char* name) { return screen->GetLHSprite(name)->isVisible(); }
};

TEST_F(StrengthenScreenTest, TargetRefusalsAndAcceptance) {
    // The rows stand on both sides of each limit. At potential 2, level 6 is refused and level 5
    // passes; in the potential category, potential 5 is refused and 4 passes.
    const struct {
        int category, level, potential;
        const char* toast;
        bool accepted;
    } cases[] = {
        {0, 15, 5, "This card is at its highest level.", false},
        {0, 6, 2, "Raise the potential first.", false},
        {0, 5, 2, "", true},
        {1, 3, 5, "The potential is at its highest.", false},
        {1, 3, 4, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.category) + "/" + std::to_string(c.level) + "/" + std::to_string(c.potential));
        // The squad is refilled and the screen entered again for each row, because the row before
        // has changed card 3 and may have left a chosen target behind.
        FillSquad(30);
        Card(20).player_id = Card(3).player_id;  // a duplicate for the potential target list
        Card(3).player_re_level = static_cast<uint8_t>(c.level);
        Card(3).player_potenial = static_cast<uint8_t>(c.potential);
        EnterStrengthen();
        if (c.category == 1) {
            ASSERT_TRUE(Tap("Tab1"));
        }
        ASSERT_TRUE(Tap(c.category == 1 ? "LeftSelect" : "TR_LeftSelect"));
        // Card 3 is tapped in both categories, but at different positions: the strength list holds
        // the whole squad, while the potential list starts with card 3, the first card that has a
        // duplicate.
        ASSERT_TRUE(TapPickerCard(c.category == 1 ? 0 : 3));
        EXPECT_EQ(ToastText(), c.toast);
        // The target index is a squad index, not a list position: the potential rows tap position
        // 0 and still expect 3. A refused tap leaves it at -1.
        EXPECT_EQ(Picker()->m_nTargetIndex, c.accepted ? 3 : -1);
        // A refusal keeps the picker open for another choice; only an accepted card closes it.
        EXPECT_EQ(Picker()->IsShown(), !c.accepted);
        const int view = c.category == 1 ? CStengthen::VIEW_POT_TARGET : CStengthen::VIEW_STR_TARGET;
        EXPECT_EQ(screen->m_bCardShown[view], c.accepted);
        if (c.accepted) {
            // The 1.2-scaled target card stands on its slot.
            const stage::LevelSprite* body = screen->CardView(view)->GetLHSprite("CardBody");
            // The center is converted to world space, so the card's scale and its parents'
            // positions count. Only this center has to lie within the slot, not the whole enlarged
            // card.
            const stage::Point mid =
                body->convertToWorldSpace(stage::Point(body->contentSize().width / 2, body->contentSize().height / 2));
            const char* slot = c.category == 1 ? "LeftSelect" : "TR_LeftSelect";
            EXPECT_TRUE(screen->GetLHSprite(slot)->worldBoundingBox().containsPoint(mid)) << mid.x << ", " << mid.y;
        }
    }
}

TEST_F(StrengthenScreenTest, AMaterialSlotBeforeATargetOnlyToasts) {
    EnterStrengthen();
    ASSERT_TRUE(Tap("tr_material_small3"));
    EXPECT_EQ(ToastText(), "Choose the card to strengthen first.");
    EXPECT_FALSE(Picker()->IsShown());
    // An open picker holds the busy flag until it closes. Here none opens, so a flag taken by this
    // tap would have nothing to release it.
    EXPECT_FALSE(screen->IsBusy());
}

TEST_F(StrengthenScreenTest, MaterialSlotNumbersFromTheSpriteNames) {
    EnterStrengthen();
    // A target has to be chosen first, since a slot tapped without one only shows a toast.
    ChooseStrengthTarget(0);
    // The slot number is one more than the digit that ends the sprite's name, and a name without a
    // digit is slot 1. So tr_material_small5 is slot 6, the last one.
    const struct {
        const char* sprite;
        int slot;
    } cases[] = {{"tr_material_small", 1}, {"tr_material_small1", 2}, {"tr_material_small5", 6}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Tap(c.sprite));
        EXPECT_EQ(screen->m_nMaterialSlot, c.slot) << c.sprite;
        ASSERT_TRUE(Tap("Close"));
    }
}

TEST_F(StrengthenScreenTest, GaugeRateAndCostPreview) {
    // Target: Silver level 3, 100 points; materials Silver level 5 (600) and Black level 0 (100).
    Card(2).player_card_class = 1;
    Card(2).player_re_level = 3;
    Card(2).player_re_point = 100;
    Card(18).player_card_class = 1;
    Card(18).player_re_level = 5;
    Card(19).player_card_class = 0;
    EnterStrengthen();
    ChooseStrengthTarget(2);
    EXPECT_FLOAT_EQ(screen->m_fGaugeNeed, 480);  // LevelUp_Card level 4, Silver
    // The base gauge shows the points already held: 100 of 480 on a 250-point bar is about 52
    // points.
    EXPECT_FLOAT_EQ(screen->BaseGaugeWidth(), 100.0f / 480 * 250);
    EXPECT_TRUE(Visible("TR_MSG_POWER"));
    EXPECT_FALSE(Visible("TR_SKILL_CHANCE"));
    EXPECT_EQ(screen->MessageLabel()->string(), "Next: +4");
    // Passes when the button is hidden or when it is shown with touch disabled; only a visible
    // button that takes touches fails.
    EXPECT_FALSE(Visible("UpStartButton") && !screen->GetLHSprite("UpStartButton")->isTouchDisabled());
    ChooseMaterials({0});
    // Equal grades with the target below the material: frame 4 whatever the table holds.
    EXPECT_TRUE(Visible("TR_PLAYER_RATE"));
    EXPECT_EQ(screen->GetLHSprite("TR_PLAYER_RATE")->frame(), 4);
    EXPECT_FLOAT_EQ(screen->m_fGaugeTarget, 480);  // 100 + 600 capped at the need
    EXPECT_EQ(screen->m_nCost, 10000);             // GPClassB entry 4
    // The light gauge grows to the projection within 1/1.2 s and stops at 250 points.
    d->seconds(1.0);
    EXPECT_FLOAT_EQ(screen->LightGaugeWidth(), 250);
    EXPECT_EQ(screen->CostLabel()->string(), "10,000");
    // Frame 1 goes together with the enabled button; without a material it shows frame 0 and takes
    // no touch.
    EXPECT_EQ(screen->GetLHSprite("UpStartButton")->frame(), 1);
    EXPECT_FALSE(screen->GetLHSprite("UpStartButton")->isTouchDisabled());
    // The picture is taken once the animations have ended, so the word and the cost are compared
    // at their final places.
    shots::RunToRest(*d);
    const std::string shot = Screenshot("strength_gauge_and_cost");
    // The start button's word and its cost both read: the word beside the cost, not under it.
    stage::LevelSprite* start = screen->GetLHSprite("UpStartButton");
    // Looks for the caption's own picture in the screenshot around the button. An empty rectangle
    // means it was not found, hence the width check before any edges are compared.
    const stage::Rect word = screenpaint::FindCaption(
        shot, start, stage::FileUtils::shared().resourceRoot() + "Captions/OnPanel/UpStartButton@TS_Start.png");
    ASSERT_GT(word.size.width, 0) << "the start button shows its word";
    const stage::Rect cost = screen->CostLabel()->worldBoundingBox();
    EXPECT_LE(word.maxX(), cost.minX()) << "the word ends before the cost begins";
    EXPECT_GE(word.minX(), start->worldBoundingBox().minX());
    ChooseMaterials({1});
    // Re-opening the picker with a chosen material: two now (18, 19); the last one decides the rate.
    EXPECT_EQ(Picker()->m_vecMaterialList.size(), 2u);
    // The second material adds half of the single-material cost: 10000 x 1.5.
    EXPECT_EQ(screen->m_nCost, 15000);
    // The target is level 3 of grade 1 and the last material, card 19, is level 0 of grade 0. With
    // unequal grades the frame comes from the rate table, unlike the fixed frame 4 above.
    EXPECT_EQ(screen->GetLHSprite("TR_PLAYER_RATE")->frame(),
              CClubInfoManager::sharedClubInfoManager()->GetStrengthenRate(3, 1, 0, 0));
}

// The strength category's rate indicator reads the rate of the combination, which is its frame: a Silver target at
// level 5 on a Silver material at level 3 takes the sample table's equal-grade rate at level 5, 60.
TEST_F(StrengthenScreenTest, TheStrengthRateReadsTheRate) {
    Card(2).player_card_class = 1;
    Card(2).player_re_level = 5;
    Card(18).player_card_class = 1;
    Card(18).player_re_level = 3;
    EnterStrengthen();
    ChooseStrengthTarget(2);
    ChooseMaterials({0});
    stage::LevelSprite* rate = screen->GetLHSprite("TR_PLAYER_RATE");
    ASSERT_TRUE(rate->isVisible());
    // Fixes the table's value first, so that a failure of the painted words below points to the
    // drawing and not to the rate.
    ASSERT_EQ(rate->frame(), 60);
    shots::RunToRest(*d);
    const std::string shot = Screenshot("strength_rate_equal_grades");
    EXPECT_TRUE(screenpaint::ShowsWords(shot, rate, "Success\n60%"));
}

TEST_F(StrengthenScreenTest, AGradeOutsideTheTablesGivesAnEmptyGaugeAndNoCost) {
    // A grade the server may send but no table column or cost list holds.
    Card(2).player_card_class = 7;
    EnterStrengthen();
    ChooseStrengthTarget(2);
    ChooseMaterials({0});
    // One second is enough for the light gauge to fill in the preview test, so a width of 0 here
    // is the final state and not just the first frame.
    d->seconds(1.0);
    EXPECT_FLOAT_EQ(screen->m_fGaugeNeed, 0);
    EXPECT_FLOAT_EQ(screen->LightGaugeWidth(), 0);
    // The need is the divisor of the gauge width. With a need of 0 the division has to be avoided,
    // as a NaN or infinite width would fail this comparison.
    EXPECT_FLOAT_EQ(screen->BaseGaugeWidth(), 0);
    EXPECT_EQ(screen->m_nCost, 0);
    EXPECT_EQ(screen->CostLabel()->string(), "0");
}

TEST_F(StrengthenScreenTest, CostCountsUpInStepsOf5000) {
    Card(2).player_card_class = 2;
    Card(2).player_re_level = 3;
    EnterStrengthen();
    ChooseStrengthTarget(2);
    ChooseMaterials({0, 1});
    ASSERT_EQ(screen->m_nCost, 30000);  // 20000 x 1.5
    std::vector<std::string> shown;
    // The label is read before each frame runs: one reading of the starting text, then six steps
    // of 5000 up to 30000, one per frame.
    for (int i = 0; i < 7; ++i) {  // the label shows "0" until the first step
        shown.push_back(screen->CostLabel()->string());
        d->frames(1);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "5,000", "10,000", "15,000", "20,000", "25,000", "30,000"}));
}

TEST_F(StrengthenScreenTest, SkillChancePreviewAtLevelsFiveAndEight) {
    for (int level : {5, 7, 8}) {
        Card(2).player_re_level = static_cast<uint8_t>(level);
        // Potential 5 keeps levels 7 and 8 acceptable as targets; with a low potential the picker
        // would refuse them and no preview could appear.
        Card(2).player_potenial = 5;
        EnterStrengthen();
        ChooseStrengthTarget(2);
        // Level 7 is the counterexample between the two levels that show the skill chance.
        EXPECT_EQ(Visible("TR_SKILL_CHANCE"), level != 7) << level;
    }
}

TEST_F(StrengthenScreenTest, GpEqualToTheCostSendsAndOneLessToasts) {
    EnterStrengthen();
    ChooseStrengthTarget(2);
    ChooseMaterials({0});
    d->seconds(0.5);
    const int cost = screen->m_nCost;
    ASSERT_GT(cost, 0);
    CClubInfoManager::sharedClubInfoManager()->game_point = cost - 1;
    ASSERT_TRUE(Tap("UpStartButton"));
    EXPECT_EQ(ToastText(), "Not enough GP.");
    EXPECT_TRUE(SentIds().empty());
    EXPECT_FALSE(screen->IsBusy());

    // The refused tap left the target and the material chosen, so raising the GP by one is enough
    // for the same button to send.
    CClubInfoManager::sharedClubInfoManager()->game_point = cost;
    gameserver::Bytes body;
    // The body is the target's serial, six material serials with -1 for each empty slot, and one
    // closing byte: 7 x 4 + 1 = 29 bytes.
    body.s32(SerialOf(2)).s32(SerialOf(18));
    for (int i = 0; i < 5; ++i) body.s32(-1);
    body.s8(0);
    ASSERT_EQ(body.size(), 29u);
    // The expectation is set before the tap so that the request meets it. The reply carries a
    // failing result, as this test is concerned with the sending and not with a build.
    server->expect(1040).body(body).reply(1041, -20);
    ASSERT_TRUE(Tap("UpStartButton"));
    Exchange();
}

TEST_F(StrengthenScreenTest, HandOverOpensThePotentialTabAndBackReturnsTheSubTab) {
    // The digits below 100000 are the squad index, so 200005 hands over card 5. Back later leaves
    // 1 in scene_arg for the home scene.
    EnterStrengthen(200005);
    EXPECT_EQ(screen->m_nCategory, CStengthen::CATEGORY_POTENTIAL);
    EXPECT_EQ(Picker()->m_nTargetIndex, 5);
    EXPECT_TRUE(screen->m_bCardShown[CStengthen::VIEW_POT_TARGET]);
    EXPECT_TRUE(Visible("LeftInfo"));
    // The categories are switched by moving their batches: the potential one stands at x 0 while
    // the strength one is parked at -1000.
    EXPECT_FLOAT_EQ(screen->GetLoader()->batch("TR_PowerEnchant")->positionX(), 0);
    CGameData* data = CGameData::sharedGameData();
    ASSERT_TRUE(Tap("Back"));
    EXPECT_EQ(data->scene_arg, 1);
    EXPECT_EQ(data->next_scene, JQSCENE_HOME);
    EXPECT_EQ(data->prev_scene, JQSCENE_STRENGTHEN);
}

TEST_F(StrengthenScreenTest, AStaleHandOverIndexShowsNoCard) {
    // Index 77 is past the end of the 30-card squad. The potential category still opens, but no
    // card view is built, so code that uses CardView has to allow for null.
    EnterStrengthen(100000 + 77);
    EXPECT_EQ(screen->m_nCategory, CStengthen::CATEGORY_POTENTIAL);
    EXPECT_FALSE(screen->m_bCardShown[CStengthen::VIEW_POT_TARGET]);
    EXPECT_EQ(screen->CardView(CStengthen::VIEW_POT_TARGET), nullptr);
}

// Each blocking state is undone before the next is set up, so every press meets one condition at a
// time. The last press, with nothing in the way, proves that the key itself works.
TEST_F(StrengthenScreenTest, BackKeyConditions) {
    CGameData* data = CGameData::sharedGameData();
    EnterStrengthen();
    // The tutorial running: nothing.
    data->tutorial_finished = 0;
    d->back();
    EXPECT_EQ(data->next_scene, JQSCENE_STRENGTHEN);
    data->tutorial_finished = 1;
    // The connecting overlay up: nothing.
    CConnectLoadingUI::GetInstance()->EnableConnectLayer(screen, true, 500);
    d->back();
    EXPECT_EQ(data->next_scene, JQSCENE_STRENGTHEN);
    CConnectLoadingUI::GetInstance()->DisableConnectLayer();
    // The picker open: it closes without a choice.
    ASSERT_TRUE(Tap("TR_LeftSelect"));
    d->back();
    EXPECT_FALSE(Picker()->IsShown());
    EXPECT_FALSE(screen->IsBusy());
    // The open picker holds both the busy flag and the touch lock; closing it by the key has to
    // release both, or the screen would stop taking input.
    EXPECT_EQ(data->touch_lock, 0);
    // Nothing open: home.
    d->back();
    EXPECT_EQ(data->next_scene, JQSCENE_HOME);
}

TEST_F(StrengthenScreenTest, LeavingTheStageClearsTheReceiveTarget) {
    EnterStrengthen();
    EXPECT_EQ(net->recv_target, static_cast<CYkRecvTarget*>(screen));
    // Removing the children with cleanup takes the screen off the stage, so afterwards only the
    // net object is read and not the screen.
    stage::Engine::shared().runningScene()->removeAllChildren(true);
    d->frames(1);
    // A receive target left set would let a later reply be delivered to a screen that is gone.
    EXPECT_EQ(net->recv_target, nullptr);
}

}  // namespace
