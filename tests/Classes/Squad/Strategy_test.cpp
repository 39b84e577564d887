// The strategy page on the management hub: a taker chosen on each set-piece slot lands in the team's field and in
// the hub's takers request, the skill icons per slot, the takers list's tap band, the strategy panel's changes in
// both views, the elite-cup copy, the list's offsets, taker indexes from the server outside the rows; screenshots
// under screenshots/squad/.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CPlayerCard.h"
#include "CStrategy.h"
#include "CStrategyLayer.h"
#include "CardOnScreen.h"
#include "PaintedAt.h"
#include "stage/Scene.h"
#include "ShownWords.h"
#include "SquadPagesStage.h"
#include "stage/LevelSprite.h"
#include "stage/ScrollPane.h"

using gameserver::Bytes;
using squadpages::Team;

class StrategyStage : public SquadPagesStage {
public:
    CStrategy* EnterStrategy(int prev = JQSCENE_HOME) {
        EnterHub(4, prev);
        return Page();
    }
    CStrategy* Page() { return CManagement::m_Inst->GetStrategy(); }
    stage::LevelSprite* Takers(const std::string& name) { return Page()->TakersLoader()->findSprite(name); }
    void ShowTakers() {
        HubPress("OwnPlayer");
        ASSERT_FALSE(Page()->IsStrategyView());
    }
    void ChooseSlot(int slot) { Touch(Takers("CardSlot" + std::to_string(slot))); }
    // A tap on row r, which is first brought into the list's window.
    void TapRow(int r) {
        stage::ScrollPane* list = Page()->ScrollView();
        list->setContentOffset({0, std::max(-211.0f, -59.0f * static_cast<float>(r))});
        d->frames(1);
        Touch(Page()->Row(r));
    }
};

TEST_F(StrategyStage, ATakerChosenOnEachSlotLandsInItsFieldAndInTheHubsTakersRequest) {
    CStrategy* page = EnterStrategy();
    ShowTakers();
    struct Row {
        int slot;
        int row;
        int field;  // long free kick, free kick, corner, penalty
    };
    const Row rows[] = {{0, 2, 3}, {1, 4, 1}, {2, 0, 0}, {3, 9, 2}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.slot);
        ChooseSlot(r.slot);
        d->seconds(0.3);
        EXPECT_EQ(page->KickSlot(), r.slot);
        TapRow(r.row);
        EXPECT_EQ(Team().kicker_index[r.field], r.row + 1);
        EXPECT_EQ(page->SelectRow(r.slot), r.row);
        auto* bar = dynamic_cast<stage::LevelSprite*>(page->Row(r.row));
        EXPECT_EQ(bar->frame(), 1);
    }
    const tagTeamInfo& t = Team();
    EXPECT_EQ(t.take_penalty_player_seq, 1003u);
    EXPECT_EQ(t.take_free_player_seq, 1005u);
    EXPECT_EQ(t.take_long_free_player_seq, 1001u);
    EXPECT_EQ(t.take_corner_player_seq, 1010u);
    EXPECT_TRUE(Requests().empty()) << "the page sends nothing itself";
    // Each taker's 1.2-scaled card stands in its slot.
    for (int slot = 0; slot < 4; ++slot) {
        const stage::LevelSprite* body = page->SlotCard(slot)->GetLHSprite("CardBody");
        const stage::Point mid =
            body->convertToWorldSpace(stage::Point(body->contentSize().width / 2, body->contentSize().height / 2));
        EXPECT_TRUE(Takers("CardSlot" + std::to_string(slot))->worldBoundingBox().containsPoint(mid)) << slot;
    }
    Screenshot("squad", "strategy_takers_view");

    // The hub saves them on leaving the tab: penalty, free kick, long free kick, corner.
    server->expect(1042).body(Bytes().s32(1003).s32(1005).s32(1001).s32(1010)).reply(1043, 0);
    HubPress("TabButton0");
    Pump();
    ExpectServerDone();
}

// The takers view as a player reads it: the title above each slot's card and the caption below it name the set
// piece whose taker a row tapped on that slot becomes, and nothing of the hub is drawn across the titles.
TEST_F(StrategyStage, EachSlotsWordsNameTheSetPieceItsTakerTakes) {
    EnterStrategy();
    ShowTakers();
    d->seconds(0.3);
    const std::string shot = Screenshot("squad", "strategy_takers_first_slot");
    ASSERT_FALSE(shot.empty());
    stage::Node* scene = d->runningScene();
    // The team's taker fields, in their order, and the words of each set piece.
    const char* const kSetPieces[] = {"Long free kick", "Free kick", "Corner", "Penalty"};
    for (int slot = 0; slot < 4; ++slot) {
        SCOPED_TRACE(slot);
        stage::LevelSprite* title = Takers("Text" + std::to_string(slot));
        stage::LevelSprite* caption = Takers("SlotText" + std::to_string(slot));
        ASSERT_TRUE(title && caption);
        std::vector<std::string> titleReads, captionReads;
        for (const char* words : kSetPieces) {
            if (screenpaint::ShowsWords(shot, title, words)) titleReads.push_back(words);
            if (screenpaint::ShowsWords(shot, caption, words)) captionReads.push_back(words);
        }
        // Across the title's box, the title is the topmost picture.
        const stage::Rect box = title->worldBoundingBox();
        for (float fy : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f})
            for (float fx : {0.1f, 0.5f, 0.9f}) {
                const stage::Point at(box.minX() + fx * box.size.width, box.minY() + fy * box.size.height);
                stage::Node* top = screenpaint::PaintedAt(scene, at);
                EXPECT_EQ(top, title) << "at " << at.x << ", " << at.y << ": " << (top ? top->name() : "nothing");
            }

        // The slot's taker: a row tapped on the slot writes one field of the team.
        ChooseSlot(slot);
        d->seconds(0.3);
        const tagTeamInfo before = Team();
        TapRow(1);
        std::vector<int> written;
        for (int field = 0; field < 4; ++field)
            if (Team().kicker_index[field] != before.kicker_index[field]) written.push_back(field);
        ASSERT_EQ(written.size(), 1u);
        EXPECT_EQ(Team().kicker_index[written[0]], 2);
        const std::vector<std::string> sets{kSetPieces[written[0]]};
        EXPECT_EQ(titleReads, sets) << "the title above the card";
        EXPECT_EQ(captionReads, sets) << "the caption below the card";
    }
}

TEST_F(StrategyStage, SkillIconsFollowTheChosenSlot) {
    Team().squad[4].player_second_skill = 100;
    Team().squad[5].player_first_skill = 30;
    Team().squad[5].player_second_skill = 100;
    Team().squad[6].player_first_skill = 10;
    CStrategy* page = EnterStrategy();
    ShowTakers();
    auto icon = [&](int r) { return page->Row(r)->childByTag<stage::LevelSprite>(102); };
    EXPECT_TRUE(icon(5)->isVisible()) << "slot 0 marks the penalty skill 10";
    EXPECT_EQ(icon(5)->frame(), 21);
    EXPECT_FALSE(icon(3)->isVisible());
    ChooseSlot(3);
    EXPECT_TRUE(icon(3)->isVisible()) << "skill 100 without skill 30";
    EXPECT_EQ(icon(3)->frame(), 24);
    EXPECT_EQ(icon(4)->frame(), 23) << "skill 30 before 100";
    EXPECT_FALSE(icon(5)->isVisible());
}

TEST_F(StrategyStage, TheTakersListTakesOnlyTapsInsideItsBand) {
    CStrategy* page = EnterStrategy();
    ShowTakers();
    const int before = page->SelectRow(0);
    stage::ScrollPane* list = page->ScrollView();
    list->setContentOffset({0, -59.0f * 4});
    d->frames(1);
    stage::Node* row = page->Row(4);
    const stage::Point centre = row->convertToWorldSpace({row->contentSize().width / 2, row->contentSize().height / 2});
    // A drag of 10 points does not choose.
    d->touchBegan(stage::TouchTarget(stage::GlPt{centre.x, centre.y}), 0);
    d->touchEnded(0, stage::TouchTarget(stage::GlPt{centre.x, centre.y + 10}));
    d->frames(1);
    EXPECT_EQ(page->SelectRow(0), before);
    // A row above the band (its touch-down above view y 395) does not choose.
    list->setContentOffset({0, -59.0f * 4 + 380});
    d->frames(1);
    const stage::Point high = row->convertToWorldSpace({row->contentSize().width / 2, row->contentSize().height / 2});
    ASSERT_GT(high.y, 853.0f - 395.0f);
    Touch(row);
    EXPECT_EQ(page->SelectRow(0), before);
    // A move of 9 inside the band chooses.
    list->setContentOffset({0, -59.0f * 4});
    d->frames(1);
    d->touchBegan(stage::TouchTarget(stage::GlPt{centre.x, centre.y}), 0);
    d->touchEnded(0, stage::TouchTarget(stage::GlPt{centre.x, centre.y + 9}));
    d->frames(1);
    EXPECT_EQ(page->SelectRow(0), 4);
}

// The strategy view a player sees: the panel's twelve choice buttons, each drawn over the grounds and not under
// them, and a tap on a button of the screen (its place, not its node) changes that kind's choice.
TEST_F(StrategyStage, TheStrategyViewShowsThePanelsTwelveButtonsOverTheGrounds) {
    Team().team_strategy_attack = 1;
    CStrategy* page = EnterStrategy();
    ASSERT_TRUE(page->IsStrategyView());
    CStrategyLayer* panel = page->StrategyLayer();
    ASSERT_NE(panel, nullptr);
    stage::LevelSprite* ground0 = page->GroundLoader()->findSprite("Ground0");
    stage::LevelSprite* ground1 = page->GroundLoader()->findSprite("Ground1");
    ASSERT_TRUE(ground0 && ground1);
    stage::Node* scene = d->runningScene();
    for (int kind = 0; kind < 4; ++kind)
        for (int choice = 0; choice < 3; ++choice) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " choice " << choice);
            stage::LevelSprite* button = panel->Button(kind, choice);
            ASSERT_NE(button, nullptr);
            const stage::Point mid = cardscreen::Middle(button);
            EXPECT_TRUE(ground0->worldBoundingBox().containsPoint(mid) ||
                        ground1->worldBoundingBox().containsPoint(mid))
                << "the panel lies on the grounds";
            stage::Node* top = screenpaint::PaintedAt(scene, mid);
            ASSERT_NE(top, nullptr);
            EXPECT_TRUE(screenpaint::Within(top, panel->MainLayer())) << "drawn on top: " << top->name();
        }
    Screenshot("squad", "strategy_panel_on_grounds");

    const stage::Point third = cardscreen::Middle(panel->Button(1, 2));
    d->touchBegan(stage::TouchTarget(stage::GlPt{third.x, third.y}), 0);
    d->touchEnded(0, stage::TouchTarget(stage::GlPt{third.x, third.y}));
    d->seconds(0.6);
    EXPECT_EQ(Team().team_strategy_attack, 2) << "the fixed half-second change of the page";
    EXPECT_EQ(page->ShownKind(), 1);
}

TEST_F(StrategyStage, AStrategyChangeInTheTakersViewWritesTheByteWithoutAnimation) {
    CStrategy* page = EnterStrategy();
    ASSERT_TRUE(page->IsStrategyView());
    EXPECT_EQ(page->ShownKind(), 0);
    ASSERT_NE(page->StrategyLayer(), nullptr);
    page->StrategyLayer()->SetStrategy(2, 0);  // the panel's observer
    EXPECT_EQ(Team().team_strategy_defense, 0);
    ASSERT_NE(page->AnimationNode(2, 0), nullptr);
    EXPECT_EQ(page->AnimationNode(2, 0)->parent(), page);
    EXPECT_TRUE(page->AnimationNode(2, 0)->isVisible());
    Screenshot("squad", "strategy_view");

    ShowTakers();
    page->StrategyLayer()->SetStrategy(1, 2);
    EXPECT_EQ(Team().team_strategy_attack, 2);
    EXPECT_FALSE(page->AnimationNode(1, 2)->isVisible()) << "no animation in the takers view";
    EXPECT_FALSE(page->AnimationNode(2, 0)->parent());
    HubPress("Strategy");
    EXPECT_TRUE(page->IsStrategyView());
    EXPECT_TRUE(page->AnimationNode(1, 2)->isVisible());
    EXPECT_TRUE(CClubInfoManager::sharedClubInfoManager()->IsChangeStrategy()) << "the hub saves it";
}

TEST_F(StrategyStage, FromTheEliteCupTheCopyIsEditedNotTheOwnClub) {
    CGameData* data = CGameData::sharedGameData();
    data->elite_cup_team.CopyClubFrom(Team());
    data->elite_cup_team.kicker_index[3] = 9;
    CStrategy* page = EnterStrategy(JQSCENE_ELITE_WORLDCUP);
    EXPECT_EQ(page->EditedTeam(), &data->elite_cup_team);
    ShowTakers();
    TapRow(1);
    EXPECT_EQ(data->elite_cup_team.kicker_index[3], 2);
    EXPECT_EQ(data->elite_cup_team.take_penalty_player_seq, 1002u);
    EXPECT_EQ(Team().kicker_index[3], 9);
    EXPECT_EQ(Team().take_penalty_player_seq, 1009u);
    page->StrategyLayer()->SetStrategy(3, 2);
    EXPECT_EQ(data->elite_cup_team.team_strategy_pass, 2);
    EXPECT_EQ(Team().team_strategy_pass, 0);
}

TEST_F(StrategyStage, TheListStartsAt211AndScrollsToTheMarkedRow) {
    Team().kicker_index[1] = 1;  // free kick: row 0
    Team().take_free_player_seq = 1001;
    CStrategy* page = EnterStrategy();
    ShowTakers();
    EXPECT_FLOAT_EQ(page->ScrollView()->contentOffset().y, -211);
    ChooseSlot(1);
    d->seconds(0.3);
    EXPECT_FLOAT_EQ(page->ScrollView()->contentOffset().y, 0) << "row 0";
    ChooseSlot(0);  // penalty: squad index 9, row 8
    d->seconds(0.3);
    EXPECT_FLOAT_EQ(page->ScrollView()->contentOffset().y, -211) << "cut to the list's end";
}

TEST_F(StrategyStage, TakerIndexesOutsideTheRowsMarkNoRow) {
    Team().kicker_index[3] = 0;   // penalty: the goalkeeper
    Team().kicker_index[1] = 14;  // free kick: a substitute
    Team().kicker_index[0] = 40;  // long free kick: no such card
    Team().kicker_index[2] = -7;  // corner
    CStrategy* page = EnterStrategy();
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(page->SelectRow(slot), -1) << slot;
    EXPECT_TRUE(page->SlotCard(0)->GetMainLayer()->isVisible()) << "the goalkeeper's card";
    EXPECT_TRUE(page->SlotCard(1)->GetMainLayer()->isVisible()) << "the substitute's card";
    EXPECT_FALSE(page->SlotCard(2)->GetMainLayer()->isVisible()) << "outside the squad: no card";
    EXPECT_FALSE(page->SlotCard(3)->GetMainLayer()->isVisible());
    for (int r = 0; r < 10; ++r) EXPECT_EQ(dynamic_cast<stage::LevelSprite*>(page->Row(r))->frame(), 0) << r;
}
