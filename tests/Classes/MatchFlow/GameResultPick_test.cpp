// The chance-card pick on the result screen: the deal, whichever card is touched taking the winning entry with the
// two other prizes spread by the drawn order, the card faces (GP picture by amount, pack-class marks in the
// preview and at the choice), "Next" during the deal and for a random card, touches after opening, and a card
// whose sprite lies away from its parent's origin opening under the finger.
#include <gtest/gtest.h>

#include "JQSceneState.h"
#include "CGameData.h"
#include "CPlayerCard.h"
#include "CPopupPlayerInfo.h"
#include "GameResultStage.h"
#include "JQSceneState.h"
#include "ModelTypes.h"
#include "PacketsChance.h"
#include "PacketsIds.h"
#include "Rand.h"
#include "ScriptedRand.h"
#include "stage/GlyphLabel.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"

namespace {

using namespace resultstage;

class ResultPick : public ResultStage {
public:
    void TearDown() override {
        SetRandSource(nullptr);
        ResultStage::TearDown();
    }
    void OpenTable(int winning, const std::vector<tagCard>& cards) {
        HandOver(2, 0);
        server->expect(API_JQ_CS_END_MATCH_FRIEND).reply(API_JQ_CS_END_MATCH_FRIEND + 1, 0, FriendEnd({}));
        server->expect(API_JQ_CS_INFO_CHANCE_CARD_ITEM)
            .reply(API_JQ_SC_INFO_CHANCE_CARD_ITEM, 0, ChanceTable(30, 20, winning, false, cards));
        ASSERT_NE(Open(MATCH_FRIEND), nullptr);
        ASSERT_TRUE(RunToState(RESULT_CHANCE_READY));
    }
    stage::LevelSprite* Face(int p, const char* name) const { return view().CardLoaders()[p]->findSprite(name); }
    ScriptedRand draws{{0}};
};

const std::vector<tagCard> kTable = {{1, 100101, 1}, {2, 101000, 250}, {2, 140042, 1}};

TEST_F(ResultPick, TheTouchedCardWinsAndTheOtherPrizesFollowTheDrawnOrder) {
    struct Row {
        long draw;  // r = draw mod 2
        int touched;
        std::array<int, 3> map;
    };
    const Row rows[] = {{0, 1, {0, 2, 1}}, {1, 1, {1, 2, 0}}, {0, 0, {2, 0, 1}}, {1, 2, {1, 0, 2}}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.touched * 10 + r.draw);
        draws.Set(r.draw);
        SetRandSource(&draws);
        OpenTable(140042, kTable);
        EXPECT_EQ(CPacketsChance::table().chosen_index, 2);
        DealAndOpen(r.touched);
        EXPECT_EQ(view().SelectedCard(), r.touched);
        EXPECT_EQ(view().PositionMap(), r.map);
        // The winning item at the choice: class 42 has grade frame 3 and scout frame 34; sprite frames from its row.
        EXPECT_TRUE(Face(r.touched, "Grade")->isVisible());
        EXPECT_EQ(Face(r.touched, "Grade")->frame(), 3);
        EXPECT_EQ(Face(r.touched, "Scout")->frame(), 34);
        EXPECT_EQ(Face(r.touched, "Item")->frame(), 11);
        EXPECT_TRUE(Face(r.touched, "Select")->isVisible());
        EXPECT_TRUE(Face(r.touched, "SelectFX")->isVisible());
        // The GP card: picture 38 for 250, its amount as plain digits.
        int gp = -1;
        for (int p = 0; p < 3; ++p)
            if (r.map[static_cast<std::size_t>(p)] == 1) gp = p;
        ASSERT_GE(gp, 0);
        EXPECT_EQ(Face(gp, "Item")->frame(), 38);
        EXPECT_EQ(view().CountLabels()[gp]->string(), "250");
        // Item cards ignore touches after opening, the chosen one included; the player card does not.
        for (int p = 0; p < 3; ++p)
            EXPECT_EQ(view().CardSprites()[p]->isTouchDisabled(), r.map[static_cast<std::size_t>(p)] != 0) << p;
        // The player card lies on its back star's place, wholly on the screen.
        for (int p = 0; p < 3; ++p) {
            if (r.map[static_cast<std::size_t>(p)] != 0) continue;
            const stage::LevelSprite* body = view().PickCards()[static_cast<std::size_t>(p)]->GetLHSprite("CardBody");
            const stage::Rect box = body->nodeToWorldTransform().apply(
                stage::Rect(0, 0, body->contentSize().width, body->contentSize().height));
            EXPECT_TRUE(box.containsPoint(view().BackStars()[p]->position())) << p;
            EXPECT_GE(box.origin.x, 0) << p;
            EXPECT_LE(box.origin.x + box.size.width, 569) << p;
        }
        if (r.draw == 0 && r.touched == 1) Screenshot("result", "card_opened");
        Enter(JQSCENE_ITEMEQUIP);
    }
}

TEST_F(ResultPick, TheDealIgnoresNextThenNextOpensARandomCard) {
    draws.Set(4);  // the random position: 4 mod 3 = 1
    SetRandSource(&draws);
    OpenTable(140042, kTable);
    ASSERT_TRUE(TapSprite(screen->Sprite("Next")));
    EXPECT_EQ(view().PickPhase(), PICK_FIRST);
    EXPECT_EQ(view().PickStep(), PICK_STEP_DEALING);
    EXPECT_FALSE(screen->Sprite("Tab0")->isVisible());
    EXPECT_TRUE(screen->Sprite("CardOpenTitle")->isVisible());
    for (int p = 0; p < 3; ++p) EXPECT_TRUE(view().CardSprites()[p]->isTouchDisabled()) << "dealing";
    d->seconds(0.95);
    Screenshot("result", "cards_dealt_preview");
    ASSERT_TRUE(TapSprite(screen->Sprite("Next")));
    EXPECT_EQ(view().SelectedCard(), -1) << "Next does nothing while the cards are dealt";
    ASSERT_TRUE(RunUntil([&] { return view().PickStep() == PICK_STEP_CHOOSE; }));
    for (int p = 0; p < 3; ++p) EXPECT_FALSE(view().CardSprites()[p]->isTouchDisabled());
    Screenshot("result", "cards_dealt");
    ASSERT_TRUE(TapSprite(screen->Sprite("Next")));
    EXPECT_EQ(view().SelectedCard(), 1);
    EXPECT_EQ(view().PositionMap()[1], 2);
    d->seconds(1.2);
    EXPECT_EQ(view().PickStep(), PICK_STEP_CHOOSE) << "the retry panel rises 1.3 s after opening";
    d->seconds(0.15);
    EXPECT_EQ(view().PickStep(), PICK_STEP_OPENED);
}

TEST_F(ResultPick, PackClassTwentyInThePreviewAndAtTheChoice) {
    SetRandSource(&draws);  // the preview keeps the table order
    OpenTable(140020, {{2, 140020, 1}, {2, 160010, 5}, {3, 1, 1}});
    ASSERT_TRUE(TapSprite(screen->Sprite("Next")));
    // Preview: entry 0 at position 0 (class 20: no grade mark, scout frame 16), entry 1 with its sub-pictures,
    // entry 2 of an unknown type shows nothing.
    EXPECT_FALSE(Face(0, "Grade")->isVisible());
    EXPECT_TRUE(Face(0, "Scout")->isVisible());
    EXPECT_EQ(Face(0, "Scout")->frame(), 16);
    EXPECT_TRUE(Face(0, "Title")->isVisible());
    EXPECT_EQ(Face(0, "Title")->frame(), 5);
    EXPECT_TRUE(Face(1, "Position")->isVisible());
    EXPECT_EQ(Face(1, "Position")->frame(), 3);
    EXPECT_EQ(Face(1, "Add")->frame(), 4);
    EXPECT_FALSE(Face(2, "CostBack")->isVisible());
    ASSERT_TRUE(RunUntil([&] { return view().PickStep() == PICK_STEP_CHOOSE; }));
    ASSERT_TRUE(TapSprite(view().CardSprites()[2]));
    EXPECT_EQ(view().PositionMap()[2], 0);
    EXPECT_FALSE(Face(2, "Grade")->isVisible());
    EXPECT_EQ(Face(2, "Scout")->frame(), 16);
}

TEST_F(ResultPick, AfterOpeningAnotherPlayerCardShowsItsDetails) {
    SetRandSource(&draws);
    OpenTable(140042, {{1, 100101, 1}, {1, 100102, 1}, {2, 140042, 1}});
    DealAndOpen(2);
    EXPECT_EQ(view().PositionMap(), (std::array<int, 3>{0, 1, 2}));
    CPopupPlayerInfo* info = CPopupPlayerInfo::m_Inst;
    EXPECT_TRUE(info == nullptr || info->parent() == nullptr);
    ASSERT_TRUE(TapSprite(view().CardSprites()[0]));
    ASSERT_NE(CPopupPlayerInfo::m_Inst, nullptr);
    EXPECT_EQ(CPopupPlayerInfo::m_Inst->parent(), screen);
    EXPECT_EQ(view().SelectedCard(), 2) << "the choice stays";
}

}  // namespace
