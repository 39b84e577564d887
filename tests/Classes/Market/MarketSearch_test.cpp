// The catalogue search against the real sample database: the conditions of the form, names with "'", "%" and
// "_", nothing found, the card list's offsets, choosing a card (2562 with the card id, 0, -1), the result filters
// with their band and the skill id of the chosen row, and the step bar.
#include <cmath>
#include <vector>

#include "MarketStage.h"

#include "CMarketNet.h"
#include "CaptionInk.h"
#include "CMarketSelectPopup.h"
#include "CMarketTableViewCell.h"
#include "CMarketTapdownPopup.h"
#include "PacketsIds.h"
#include "ShownWords.h"
#include "stage/FileUtils.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/ListView.h"
#include "stage/TextLabel.h"

namespace {

class MarketSearch : public MarketSearchTabStage {
public:
    stage::LevelSprite* Form(int tag) {
        return static_cast<stage::LevelSprite*>(market()->GetFilterForm()->childByTag(tag));
    }
    void Search() {
        Tap(market()->GetLoader()->sprite("SearchButton"));
        Settle();
    }
    // Opens the picker of a box and taps the row of the value.
    void Pick(int kind, int value) {
        Tap(Form(37 + 4 * kind));
        CMarketSelectPopup* picker = market()->GetSelectPopup(kind);
        ASSERT_FLOAT_EQ(picker->position().x, 0);
        for (stage::ListCell* cell : picker->GetTable()->shownCells()) {
            auto* sprite = static_cast<stage::LevelSprite*>(cell->childByTag(0)->childByTag(0));
            if (sprite->uniqueName() == std::to_string(value)) {
                Tap(sprite);
                Settle(8);
                return;
            }
        }
        FAIL() << "no row of value " << value;
    }
    void TapDrop(int kind, int value) {
        Tap(static_cast<stage::LevelSprite*>(market()->GetResultHeader()->childByTag(kind == 0 ? 2 : 4)));
        Settle(2);
        CMarketTapdownPopup* picker = market()->GetTapdownPopup(kind);
        ASSERT_FLOAT_EQ(picker->position().x, 0);
        for (stage::ListCell* cell : picker->GetTable()->shownCells()) {
            auto* sprite = static_cast<stage::LevelSprite*>(cell->childByTag(0)->childByTag(1));
            if (sprite->uniqueName() == std::to_string(value)) {
                Tap(sprite);
                Settle(8);
                return;
            }
        }
        FAIL() << "no drop-down row of value " << value;
    }
    // The form's words in its picture: each grade and position toggle's label, each picker box's caption and the
    // first step's button read their words, the labels a little clear of the toggles beside them; each row of the form
    // (grade, position, club, season, country) has its caption at its left, before the row's first toggle or box.
    void ExpectFormWords(const std::string& shot) {
        const std::string captions = stage::FileUtils::shared().resourceRoot() + "Captions/";
        auto words = [&](stage::LevelSprite* sprite) {
            return screenpaint::FindCaption(shot, sprite, captions + sprite->sheetSprite() + ".png");
        };
        // Each label with the toggles on its two sides (a row's last label has one).
        const std::vector<std::vector<int>> labels = {{20, 19, 21}, {22, 21, 23}, {24, 23, 25}, {26, 25},
                                                      {30, 29, 31}, {32, 31, 33}, {34, 33, 35}, {36, 35}};
        for (const std::vector<int>& label : labels) {
            const stage::Rect at = words(Form(label[0]));
            EXPECT_GT(at.size.width, 0) << "the label of tag " << label[0];
            // The words with a margin of 2 points: not against a toggle's edge.
            const stage::Rect clear(at.minX() - 2, at.minY(), at.size.width + 4, at.size.height);
            for (std::size_t k = 1; k < label.size(); ++k)
                EXPECT_FALSE(clear.intersects(Form(label[k])->worldBoundingBox()))
                    << "the label of tag " << label[0] << " over the toggle of tag " << label[k];
        }
        for (int tag : {38, 42, 46}) EXPECT_GT(words(Form(tag)).size.width, 0) << "the caption of box tag " << tag;
        auto* step = static_cast<stage::LevelSprite*>(market()->GetStepBar()->childByTag(2));
        EXPECT_GT(words(step).size.width, 0) << "the first step's button";
        const struct {
            const char* sprite;
            int first;  // the row's first toggle or box
        } rows[] = {{"ts_grade_txt", 19},
                    {"ts_position_txt", 29},
                    {"ts_league_txt", 37},
                    {"ts_year_txt", 41},
                    {"ts_nation_txt", 45}};
        for (const auto& row : rows) {
            stage::LevelSprite* caption = nullptr;
            for (stage::Node* child : market()->GetFilterForm()->children())
                if (auto* sprite = dynamic_cast<stage::LevelSprite*>(child);
                    sprite && sprite->sheetSprite() == row.sprite)
                    caption = sprite;
            ASSERT_NE(caption, nullptr) << row.sprite;
            const stage::Rect at = words(caption);
            EXPECT_GT(at.size.width, 0) << row.sprite;
            const stage::Rect first = Form(row.first)->worldBoundingBox();
            EXPECT_LE(at.maxX(), first.minX()) << row.sprite;
            EXPECT_LT(std::fabs(at.midY() - first.midY()), 2.0f) << row.sprite << " stands on its row";
        }
    }
};

TEST_F(MarketSearch, TheFormsConditionsFindTheirCardsInAbilityOrder) {
    struct Case {
        const char* what;
        std::vector<int> grades, positions;  // toggle indexes to switch on
        int pickKind, pickValue;             // -1: none
        const char* name;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {"all off: categories 14 and 15", {}, {}, -1, 0, "", {510104, 510109, 510110, 510101, 510103, 510102, 510107}},
        {"FW and GK", {}, {0, 3}, -1, 0, "", {510101, 510102, 510107}},
        {"normal and legend", {0, 3}, {}, -1, 0, "", {510101, 510102, 510107}},
        {"club at position 2", {}, {}, 0, 3, "", {510109, 510101, 510102}},
        {"season 2013", {}, {}, 1, 1, "", {510110, 510101, 510102, 510107}},
        {"country at position 1", {}, {}, 2, 2, "", {510101, 510103}},
        {"an apostrophe matches itself", {}, {}, -1, 0, "O'Brien", {510101}},
        {"a percent sign matches itself", {}, {}, -1, 0, "100%", {510102}},
        {"an underscore matches itself", {}, {}, -1, 0, "Tom_", {510103}},
        {"a plain part of two names", {}, {}, -1, 0, "Tom", {510109, 510103}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (market()->GetSearchStep() != 0) {
            Tap(market()->GetStepBar()->childByTag(2));
            Settle();
        }
        for (int k : c.grades) Tap(Form(19 + 2 * k));
        for (int k : c.positions) Tap(Form(29 + 2 * k));
        if (c.pickKind >= 0) Pick(c.pickKind, c.pickValue);
        market()->GetNameField()->setText(c.name);
        Search();
        EXPECT_EQ(market()->GetCatalogueIds(), c.ids);
        EXPECT_EQ(market()->GetSearchStep(), 1);
        EXPECT_EQ(market()->GetRowCount(), static_cast<int>(c.ids.size()));
        EXPECT_FALSE(market()->IsTouchBlocked());
        // Back to a clear form.
        Tap(market()->GetStepBar()->childByTag(2));
        Settle();
        for (int k : c.grades) Tap(Form(19 + 2 * k));
        for (int k : c.positions) Tap(Form(29 + 2 * k));
        if (c.pickKind >= 0) Pick(c.pickKind, 0);
        for (int k = 0; k < 4; ++k) {
            EXPECT_FALSE(market()->GetGradeToggle(k));
            EXPECT_FALSE(market()->GetPositionToggle(k));
        }
    }
}

TEST_F(MarketSearch, NothingFoundLeavesTheForm) {
    // The name typed as a player types it: the caption inside the empty box goes when typing starts and stays
    // away while the box holds a name.
    const std::string caption = stage::FileUtils::shared().resourceRoot() + "Captions/ts_playername_txt.png";
    Settle();
    EXPECT_TRUE(screenpaint::ShowsCaption(Screenshot("tab1_name_caption"), Form(11), caption))
        << "the empty box reads its caption";
    Tap(Form(11));
    ASSERT_TRUE(market()->IsTextAttached());
    EXPECT_FALSE(Form(12)->isVisible());
    d->imeInsert("zzz");
    d->imeEnter();
    ASSERT_FALSE(market()->IsTextAttached());
    EXPECT_FALSE(Form(12)->isVisible()) << "no caption over the typed name";
    ClearToast();
    Search();
    EXPECT_EQ(ToastText(), Text(1270005));
    EXPECT_EQ(market()->GetSearchStep(), 0);
    EXPECT_TRUE(market()->GetCatalogueIds().empty());
    EXPECT_FLOAT_EQ(market()->GetFilterForm()->position().x, 0);
    EXPECT_EQ(market()->GetNameField()->text(), "zzz");
    // The toast's three drop steps: it then stands over the form for its time; the form under it as it was.
    d->seconds(0.3);
    EXPECT_EQ(ToastText(), Text(1270005));
    EXPECT_EQ(market()->GetNameField()->text(), "zzz");
    const std::string shot = Screenshot("tab1_form");
    ExpectFormWords(shot);
    EXPECT_FALSE(screenpaint::ShowsCaption(shot, Form(11), caption)) << "the typed name alone in its box";
    EXPECT_TRUE(market()->GetNameField()->isVisible());
}

TEST_F(MarketSearch, TheCardListOpensAtItsTop) {
    market()->GetNameField()->setText("O'Brien");
    Search();
    EXPECT_FLOAT_EQ(market()->GetTable()->contentOffset().y, 372);
    Tap(market()->GetStepBar()->childByTag(2));
    Settle();
    market()->GetNameField()->setText("");
    Search();
    EXPECT_FLOAT_EQ(market()->GetTable()->contentOffset().y, 532 - 160 * 7);
    EXPECT_TRUE(market()->GetStepBar()->childByTag(3)->isVisible());
    EXPECT_FALSE(market()->GetStepBar()->childByTag(4)->isVisible());
    EXPECT_TRUE(market()->GetStepBar()->childByTag(6)->isVisible());
    EXPECT_TRUE(market()->GetStepBar()->childByTag(8)->isVisible());
    EXPECT_FALSE(market()->GetStepBar()->childByTag(7)->isVisible());
    // A card's button asks who sells it: the top row's reads so.
    auto* top = static_cast<CMarketTableViewCell*>(market()->GetTable()->cellAtIndex(6));
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(
        screenpaint::ShowsWords(Screenshot("tab1_cards"), top->Element(CMarketTableViewCell::ROW_CAPTION), "Offers"));
}

TEST_F(MarketSearch, ChoosingACardAsksForItsOffersAndTheFiltersNarrowThem) {
    Search();
    ASSERT_EQ(market()->GetCatalogueIds().size(), 7u);
    // The top row is the last id: the card of the highest ability.
    server->expect(API_JQ_CS_SEARCH_TRANSFER_LIST)
        .body(Bytes().s32(510107).s32(0).s32(-1))
        .reply(API_JQ_SC_SEARCH_TRANSFER_LIST, 0,
               OfferList({{51, 5000, 510107}, {52, 6000, 510107, 9, 1004, 1005}, {53, 7000, 510107}}));
    TapRow(6);
    Settle();
    EXPECT_EQ(market()->GetSearchStep(), 2);
    EXPECT_EQ(market()->GetRowCount(), 3);
    EXPECT_EQ(market()->GetSavedOffset(MARKET_OFFSET_SEARCH2), 457 - 480);
    EXPECT_FLOAT_EQ(market()->GetResultHeader()->position().x, 0);
    EXPECT_TRUE(market()->GetStepBar()->childByTag(4)->isVisible());
    EXPECT_TRUE(market()->GetStepBar()->childByTag(7)->isVisible());
    // The two result filters' captions name them: the strengthen level and the skill.
    const std::string offers = Screenshot("tab1_offers");
    EXPECT_TRUE(screenpaint::ShowsWords(offers, market()->GetResultHeader()->childByTag(0), "Level"));
    EXPECT_TRUE(screenpaint::ShowsWords(offers, market()->GetResultHeader()->childByTag(1), "Skill"));

    // The upgrade band goes out as its value.
    server->expect(API_JQ_CS_SEARCH_TRANSFER_LIST)
        .body(Bytes().s32(510107).s32(3).s32(-1))
        .reply(API_JQ_SC_SEARCH_TRANSFER_LIST, 0, OfferList({{52, 6000, 510107, 9}}));
    TapDrop(0, 3);
    EXPECT_EQ(market()->GetUpgradeFilter(), 3);
    EXPECT_EQ(d->text(market()->GetUpgradeLabel()), "7~9");
    EXPECT_EQ(market()->GetRowCount(), 1);
    // The skill of the row at that position (1005, whose image id is 3), not the first row of image id 7.
    server->expect(API_JQ_CS_SEARCH_TRANSFER_LIST)
        .body(Bytes().s32(510107).s32(3).s32(1005))
        .reply(API_JQ_SC_SEARCH_TRANSFER_LIST, 0, OfferList({}));
    TapDrop(1, 8);
    EXPECT_EQ(market()->GetSkillFilter(), 8);
    EXPECT_EQ(d->text(market()->GetSkillLabel()), "Tackle");
    EXPECT_EQ(market()->GetRowCount(), 0);
    EXPECT_TRUE(market()->GetEmptyText()->isVisible());
    EXPECT_EQ(market()->GetEmptyText()->frame(), 1);
    ExpectEmptyTextWords(Screenshot("tab1_no_offers"));
    // The same row again sends nothing.
    const std::size_t before = server->frames().size();
    TapDrop(1, 8);
    EXPECT_EQ(server->frames().size(), before);
    ExpectServerDone();

    // A new search hides step 2 again and resets both filters.
    Tap(market()->GetStepBar()->childByTag(2));
    Settle();
    Search();
    EXPECT_FALSE(market()->GetStepBar()->childByTag(4)->isVisible());
    EXPECT_EQ(market()->GetUpgradeFilter(), 0);
    EXPECT_EQ(market()->GetSkillFilter(), 0);
    EXPECT_EQ(d->text(market()->GetSkillLabel()), "ALL");
    EXPECT_EQ(market()->GetTapdownPopup(1)->GetSelectedValue(), 0);
}

TEST_F(MarketSearch, BackWalksTheStepsAndKeepsTheCardListOffset) {
    Search();
    server->expect(API_JQ_CS_SEARCH_TRANSFER_LIST)
        .body(Bytes().s32(510107).s32(0).s32(-1))
        .reply(API_JQ_SC_SEARCH_TRANSFER_LIST, 0, OfferList({{51, 5000, 510107}}));
    TapRow(6);
    Settle();
    ASSERT_EQ(market()->GetSearchStep(), 2);
    const int saved = market()->GetSavedOffset(MARKET_OFFSET_SEARCH1);
    EXPECT_TRUE(d->back());
    Settle();
    EXPECT_EQ(market()->GetSearchStep(), 1);
    EXPECT_FLOAT_EQ(market()->GetTable()->contentOffset().y, static_cast<float>(saved));
    EXPECT_EQ(market()->GetRowCount(), 7);
    EXPECT_TRUE(d->back());
    Settle();
    EXPECT_EQ(market()->GetSearchStep(), 0);
    EXPECT_FLOAT_EQ(market()->GetTable()->position().x, CMarket::kOffX);
    EXPECT_TRUE(market()->GetLoader()->sprite("SearchButton")->isVisible());
    ExpectServerDone();
}

}  // namespace
