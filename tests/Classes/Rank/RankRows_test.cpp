// The rank rows on the test clock and the hall-of-fame table: the count from 0 with rolling digits, the badge and
// its flash, fade or slide of a neighbour, the placeholder panel, rows without a grade; the hall of fame's
// placeholders, missing places and emblem-less places; every emblem of the sheet on a rank row and a friend row.
#include <string>

#include "CClubInfoManager.h"
#include "CRankFriendTableView.h"
#include "CRankHonorTableView.h"
#include "CRankingListNode.h"
#include "CYvNet.h"
#include "RankStage.h"
#include "stage/GlyphLabel.h"
#include "stage/Layer.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/ScrollPane.h"
#include "stage/Scene.h"
#include "stage/ListView.h"
#include "stage/TextLabel.h"

namespace {

// The sprite of that name under a node (depth first), or null.
stage::LevelSprite* SpriteUnder(stage::Node* node, const std::string& name) {
    // A null node gives null, so a row that was not found reaches the caller's ASSERT_NE instead
    // of being dereferenced here.
    if (!node) return nullptr;
    for (stage::Node* c : node->children()) {
        // Both the type and the name must match. A node with the right name but another type is
        // not returned, though its children are still searched.
        if (auto* s = dynamic_cast<stage::LevelSprite*>(c); s && c->name() == name) return s;
        if (stage::LevelSprite* s = SpriteUnder(c, name)) return s;
    }
    return nullptr;
}

class RankRows : public ScreenStage {
protected:
    void SetUp() override {
        ScreenStage::SetUp();
        root = stage::Scene::create();
        d->runScene(root);
        d->frames(2);
    }
    // The point is fixed, so the tests can expect the text "1,234,567 pts". The row joins the
    // scene at once; a test that makes several rows in a loop removes each one itself.
    CRankingListNode* Row(int rank, int grade, int8_t kind, bool changed = false, int emblem = 5) {
        CRankingListNode* row = CRankingListNode::create(rank, 1234567, grade, "Club", emblem, kind, changed);
        root->addChild(row);
        return row;
    }
    // Counts just the digit cells: other children of the clip have tags below kCellTag and are
    // passed over.
    static int Cells(CRankingListNode* row) {
        int n = 0;
        for (stage::Node* c : row->DigitClip()->container()->children())
            if (c->tag() >= CRankingListNode::kCellTag) ++n;
        return n;
    }
    stage::Scene* root = nullptr;
};

TEST_F(RankRows, TheOwnRankCountsFromZeroInAboutOneSecond) {
    struct Case {
        int rank;
        int minTicks, maxTicks;
        int maxCells;
    };
    // The length of the count does not depend on the rank: 7 and 1234 both take about 20 ticks.
    // Rank 0 has nothing to count and ends on the first tick with no cell made. The cell limit is
    // the number of digits in the rank.
    for (const Case& c : {Case{0, 1, 1, 0}, Case{7, 19, 21, 1}, Case{1234, 19, 21, 4}}) {
        SCOPED_TRACE(c.rank);
        CRankingListNode* row = Row(c.rank, 2, CRankingListNode::KIND_OWN);
        row->animationRanking();
        EXPECT_FALSE(row->RankLabel()->isVisible());
        int ticks = 0;
        int maxCells = 0;
        int lastCells = 0;
        // The limit of 100 ticks lets a count that never ends fail on maxTicks instead of hanging
        // the run.
        while (row->Counting() && ticks < 100) {
            d->step(CRankingListNode::kTick);
            ++ticks;
            const int cells = Cells(row);
            // Asked again after the step, because the step that ends the count also removes the
            // cells, and that drop to 0 is allowed.
            if (row->Counting()) {
                EXPECT_GE(cells, lastCells) << "cells only grow while counting";
            }
            lastCells = cells;
            maxCells = std::max(maxCells, cells);
        }
        EXPECT_GE(ticks, c.minTicks);
        EXPECT_LE(ticks, c.maxTicks);
        EXPECT_LE(maxCells, c.maxCells);
        EXPECT_EQ(Cells(row), 0) << "the cells go when the count ends";
        EXPECT_TRUE(row->RankLabel()->isVisible());
        EXPECT_EQ(row->RankLabel()->string(), std::to_string(c.rank));
        EXPECT_EQ(row->PointLabel()->string(), "1,234,567 pts");
        // Badge pop (0.7 s), then the flash, removed after 3.0 s.
        d->seconds(0.75);
        // 0.75 s is just past the pop of 0.7 s. The next wait brings the total to 3.85 s, past 0.7
        // + 3.0 = 3.7 s, when the flash must be gone.
        EXPECT_NE(row->MainLayer()->childByTag(CRankingListNode::kFlashTag), nullptr);
        d->seconds(3.1);
        EXPECT_EQ(row->MainLayer()->childByTag(CRankingListNode::kFlashTag), nullptr);
        row->removeFromParent(true);
    }
}

// The emblem sheet holds the 64 club emblems: the last one shows as itself, not as the first.
TEST_F(RankRows, EveryEmblemOfTheSheetShowsItsOwnFrame) {
    for (int emblem : {0, 5, 62, 63}) {
        SCOPED_TRACE(emblem);
        CRankingListNode* row = Row(3, 2, CRankingListNode::KIND_ABOVE, false, emblem);
        stage::LevelSprite* shown = SpriteUnder(row, "Emblem");
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->frame(), emblem);
        row->removeFromParent(true);
    }
}

TEST_F(RankRows, OnlyChangedDigitsRoll) {
    CRankingListNode* row = Row(1234, 2, CRankingListNode::KIND_OWN);
    row->animationRanking();
    // 1234 per second: after a few ticks the count has three digits; the hundreds cell exists, thousands not yet.
    for (int i = 0; i < 3; ++i) d->step(CRankingListNode::kTick);
    // A count takes about 20 ticks, so three ticks reach about 1234 * 3 / 20 = 185, which has
    // three digits.
    EXPECT_EQ(row->RankLabel()->string().size(), 3u);
    EXPECT_EQ(Cells(row), 3);
    stage::Node* units = row->DigitClip()->container()->childByTag(CRankingListNode::kCellTag + 2);
    ASSERT_NE(units, nullptr);
    // The new digit uses the same offset as its cell. Finding it there means that a digit is still
    // rolling in at this moment.
    EXPECT_NE(units->childByTag(CRankingListNode::kNewDigitTag + 2), nullptr);
}

TEST_F(RankRows, NeighboursFadeSlideOrShowThePlaceholder) {
    CRankingListNode* fade = Row(10, 2, CRankingListNode::KIND_ABOVE);
    fade->animationFadeIn();
    // Checked before a frame has run: the call itself must hide the texts, or the row would show
    // at full strength before it fades in.
    EXPECT_EQ(fade->NameLabel()->opacity(), 0);
    d->seconds(1.1);
    EXPECT_EQ(fade->NameLabel()->opacity(), 255);

    CRankingListNode* slide = Row(10, 2, CRankingListNode::KIND_BELOW, true);
    slide->setPosition(0, 97);
    slide->animationMoveRight();
    // The positions below are therefore those of the first call alone: near 569 after 0.5 s and
    // back at 0 after 0.65 s, with the height of 97 untouched.
    slide->animationMoveLeft();  // ignored while the slide runs
    d->seconds(0.5);
    EXPECT_NEAR(slide->positionX(), 569, 1);
    d->seconds(0.15);
    EXPECT_FLOAT_EQ(slide->positionX(), 0);
    EXPECT_FLOAT_EQ(slide->positionY(), 97);

    for (int8_t kind : {int8_t(CRankingListNode::KIND_ABOVE), int8_t(CRankingListNode::KIND_BELOW)}) {
        CRankingListNode* empty = Row(0, 0, kind);
        empty->ShowOnlyPanel();
        stage::LevelSprite* placeholder = nullptr;
        for (stage::Node* c : empty->MainLayer()->children())
            if (c->name() == "RmEmpty") placeholder = dynamic_cast<stage::LevelSprite*>(c);
        ASSERT_NE(placeholder, nullptr);
        EXPECT_TRUE(placeholder->isVisible());
        // The frame follows the kind, so the empty place above and the empty place below show
        // different pictures.
        EXPECT_EQ(placeholder->frame(), kind - 1);
        EXPECT_EQ(empty->NameLabel()->opacity(), 0);
        EXPECT_EQ(empty->PointLabel()->opacity(), 0);
    }

    // Grade -1 wins over the rank: 9 is not shown, and animationRanking starts no count that could
    // replace the dashes.
    CRankingListNode* none = Row(9, -1, CRankingListNode::KIND_BELOW);
    EXPECT_EQ(none->RankLabel()->string(), "--");
    EXPECT_EQ(none->PointLabel()->string(), "No grade yet");
    none->animationRanking();
    EXPECT_FALSE(none->Counting());
}

class HonorTable : public ScreenStage {
protected:
    void SetUp() override {
        ScreenStage::SetUp();
        // The pages and season numbers are set before the table is built, because the test reads
        // its first texts without a refresh in between.
        net->m_vRankLeagueLegend.clear();
        net->rank_main.season_year = 2026;
        net->rank_main.season_count = 3;
        net->rank_main.last_season_count = 12;
        root = stage::Scene::create();
        d->runScene(root);
        d->frames(2);
        table = new CRankHonorTableView(1, {50, 252}, {569, 270});
        root->addChild(table);
    }
    stage::TextLabel* Label(int tag) { return table->Row()->childByTag<stage::TextLabel>(tag); }
    stage::Scene* root = nullptr;
    CRankHonorTableView* table = nullptr;
};

TEST_F(HonorTable, PlaceholdersPagesAndGrades) {
    // Page 0 is the season before the running one, 3 - 1 = 2. These are the texts of a table on
    // which SetTitle has not been called yet; after SetTitle(0) with no page the point reads "0"
    // instead of dashes.
    EXPECT_EQ(table->Title()->string(), "Hall of fame 2026 season 2");
    EXPECT_EQ(Label(CRankHonorTableView::kNameTag)->string(), "----");
    EXPECT_EQ(Label(CRankHonorTableView::kNameTag + 1)->string(), "-----");
    EXPECT_EQ(Label(CRankHonorTableView::kPointTag)->string(), "-----");
    EXPECT_EQ(Label(CRankHonorTableView::kGradeTag + 2)->string(), "Rookie");

    table->SetTitle(0);  // no page at all: three placeholder records
    EXPECT_EQ(Label(CRankHonorTableView::kNameTag + 2)->string(), "----");
    EXPECT_EQ(Label(CRankHonorTableView::kPointTag)->string(), "0");
    EXPECT_FALSE(table->RowLoader()->sprite("Emblem0")->isVisible());

    tagRankLeagueLegend a;
    a.seq = 9;
    std::snprintf(a.teamname, sizeof a.teamname, "Kings");
    a.point = 1234567;
    a.grade = 6;  // past the six grades
    tagRankLeagueLegend b = a;
    b.seq = 0;  // an empty place keeps its texts, shows no emblem
    b.grade = 255;
    // A page of two records for three places leaves the third place missing, which differs from b,
    // a record that exists but has number 0.
    net->m_vRankLeagueLegend.push_back({a, b});
    table->SetTitle(0);
    EXPECT_EQ(Label(CRankHonorTableView::kNameTag)->string(), "Kings");
    EXPECT_EQ(Label(CRankHonorTableView::kPointTag)->string(), "1,234,567");
    EXPECT_TRUE(table->RowLoader()->sprite("Emblem0")->isVisible());
    EXPECT_FALSE(table->RowLoader()->sprite("Emblem1")->isVisible());
    EXPECT_TRUE(Label(CRankHonorTableView::kNameTag + 1)->isVisible());
    // Grades 6 and 255 both lie past the last grade and fall back to the name and the colour of
    // the lowest one.
    for (int p : {0, 1}) {
        EXPECT_EQ(Label(CRankHonorTableView::kGradeTag + p)->string(), "Rookie");
        const stage::Color3 c = Label(CRankHonorTableView::kGradeTag + p)->color();
        EXPECT_EQ(c.r, 170);
        EXPECT_EQ(c.g, 98);
        EXPECT_EQ(c.b, 252);
    }
    EXPECT_FALSE(Label(CRankHonorTableView::kNameTag + 2)->isVisible()) << "a missing place hides all its nodes";
    EXPECT_FALSE(Label(CRankHonorTableView::kGradeTag + 2)->isVisible());
    EXPECT_FALSE(table->RowLoader()->sprite("Emblem2")->isVisible());

    // The shown page is an index: dropping the pages (season change) leaves no stale record behind.
    table->SetTitle(1);
    EXPECT_EQ(table->Title()->string(), "Hall of fame 2026 season 1");
    EXPECT_EQ(Label(CRankHonorTableView::kNameTag)->string(), "----") << "an index past the list: placeholders";
    net->m_vRankLeagueLegend.clear();
    table->RefreshNode();
    EXPECT_EQ(Label(CRankHonorTableView::kNameTag)->string(), "----");
    // Going back 3 from season 2 gives -1; adding the 12 seasons of the year before makes it
    // season 11 of 2025.
    table->SetTitle(3);
    EXPECT_EQ(table->Title()->string(), "Hall of fame 2025 season 11");
}

}  // namespace

namespace {

class FriendTable : public ScreenStage {
protected:
    void SetUp() override {
        ScreenStage::SetUp();
        // The records below differ only in name and point, so the own club can be recognised only
        // by this name, which must equal the second record's.
        std::snprintf(CClubInfoManager::sharedClubInfoManager()->my_team.team_name, 64, "My Club");
        net->m_vRankLeagueFriend.clear();
        const std::pair<const char*, int> rows[] = {
            {"Top", 1234567}, {"My Club", 900}, {"Third", 500}, {"Fourth", 10}, {"Fifth", 0}};
        for (const auto& [name, point] : rows) {
            tagRankLeagueFriend f;
            std::snprintf(f.teamname, sizeof f.teamname, "%s", name);
            f.point = point;
            f.grade = 2;
            net->m_vRankLeagueFriend.push_back(f);
        }
        root = stage::Scene::create();
        d->runScene(root);
        d->frames(2);
        table = new CRankFriendTableView(5, {50, 119}, {569, 612});
        root->addChild(table);
        d->frames(1);
    }
    // The shown row of record r (view index count - 1 - r).
    stage::Node* RowOf(int r) {
        // With 5 rows, record 0 sits at view index 4 and record 4 at index 0. A cell may be
        // absent, in which case the result is null.
        stage::ListCell* cell = table->Table()->cellAtIndex(static_cast<unsigned>(table->Rows() - 1 - r));
        return cell ? cell->childByTag(0) : nullptr;
    }
    // A missing label and an invisible one both read as "<hidden>". The row itself must exist, so
    // a test checks RowOf first when that is in doubt.
    std::string Text(int r, int tag) {
        auto* l = RowOf(r)->childByTag<stage::TextLabel>(tag);
        return l && l->isVisible() ? l->string() : "<hidden>";
    }
    stage::Scene* root = nullptr;
    CRankFriendTableView* table = nullptr;
};

TEST_F(FriendTable, MedalsPlacesPointsAndTheOwnClub) {
    struct Case {
        int record;
        std::string place;
        std::string point;
        bool own;
    };
    // The first three places show no number; from record 3 on the number is the record index plus
    // one. A point of 0 is shown as "-".
    const Case cases[] = {{0, "<hidden>", "1,234,567", false},
                          {1, "<hidden>", "900", true},
                          {2, "<hidden>", "500", false},
                          {3, "4", "10", false},
                          {4, "5", "-", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        ASSERT_NE(RowOf(c.record), nullptr);
        EXPECT_EQ(Text(c.record, CRankFriendTableView::kPlaceTag), c.place);
        EXPECT_EQ(Text(c.record, CRankFriendTableView::kPointTag), c.point);
        const stage::Color3 colour =
            RowOf(c.record)->childByTag<stage::TextLabel>(CRankFriendTableView::kNameTag)->color();
        // Comparing the whole colour test with own also fails when another club gets the own
        // club's colour.
        EXPECT_EQ(colour.r == 0 && colour.g == 174 && colour.b == 255, c.own);
    }
    // The friend list shrinks after the build: rows never read past it, the lost record's row is empty.
    net->m_vRankLeagueFriend.resize(3);
    table->Table()->reloadData();
    EXPECT_EQ(table->Rows(), 5);
    // The table keeps the 5 rows it was built with, so records 3 and 4 have rows but no data. Such
    // a row must hide its children, or the old texts would stay on screen.
    for (stage::Node* child : RowOf(4)->children()) EXPECT_FALSE(child->isVisible());
    EXPECT_EQ(Text(0, CRankFriendTableView::kPointTag), "1,234,567") << "a reused row shows the same record";
}

TEST_F(FriendTable, EveryEmblemOfTheSheetShowsItsOwnFrame) {
    // The order is not the same backwards: if view index and record were mixed up, record 1 would
    // show 1 instead of 0.
    const int emblems[] = {63, 0, 62, 1, 63};
    for (std::size_t r = 0; r < 5; ++r) net->m_vRankLeagueFriend[r].emblem = static_cast<int16_t>(emblems[r]);
    // The rows were filled in SetUp, before these emblems were set, so they must be filled again.
    table->Table()->reloadData();
    for (int r = 0; r < 5; ++r) {
        SCOPED_TRACE(r);
        stage::LevelSprite* shown = SpriteUnder(RowOf(r), "Emblem");
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->frame(), emblems[r]);
    }
}

}  // namespace
