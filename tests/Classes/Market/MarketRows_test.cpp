// The rows of the lists: records by row with 1, 3 and 5 records, the look by list, skill icons by level, flags,
// the tap rule (9 and 10 points, a second finger, a press outside the band) and a recycled row fully refilled.
#include <algorithm>
#include <vector>

#include "MarketStage.h"

#include "CClubInfoManager.h"
#include "CMarketNet.h"
#include "CMarketTableViewCell.h"
#include "CPopupMarket.h"
#include "PacketsIds.h"
#include "ShownWords.h"
#include "stage/Canvas.h"
#include "stage/Engine.h"
#include "stage/Scene.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/ListView.h"
#include "stage/TextLabel.h"

namespace {

using MarketRows = MarketStage;
using Tag = CMarketTableViewCell::eRowTag;

CMarketTableViewCell* Row(CMarket* m, unsigned idx) {
    return static_cast<CMarketTableViewCell*>(m->GetTable()->cellAtIndex(idx));
}

std::string LabelOf(CMarketTableViewCell* cell, int tag) {
    return static_cast<stage::TextLabel*>(cell->Element(tag))->string();
}

int FrameOf(CMarketTableViewCell* cell, int tag) {
    return static_cast<stage::LevelSprite*>(cell->Element(tag))->frame();
}

TEST_F(MarketRows, OffersFillFromTheBottomSoTheFirstIsOnTop) {
    for (int count : {1, 3, 5}) {
        SCOPED_TRACE(count);
        std::vector<tagOfferSpec> offers;
        for (int i = 0; i < count; ++i) offers.push_back({100 + i, 1000 * (i + 1)});
        // Each count enters the market afresh.
        Enter(offers);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(market()->GetRowCount(), count);
        CMarketTableViewCell* top = Row(market(), static_cast<unsigned>(count - 1));
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(LabelOf(top, Tag::ROW_PRICE), "1,000") << "the top row shows the first offer";
        EXPECT_EQ(FrameOf(top, Tag::ROW_BUTTON), 2);
        EXPECT_EQ(FrameOf(top, Tag::ROW_CAPTION), 4);
        EXPECT_EQ(LabelOf(top, Tag::ROW_STAT0), "71") << "offers show the reply's stats";
        EXPECT_TRUE(top->Element(Tag::ROW_GP_ICON)->isVisible());
        EXPECT_FALSE(top->Element(Tag::ROW_SALE_STATUS)->isVisible());
        EXPECT_FALSE(top->Element(Tag::ROW_LOCK)->isVisible());
        EXPECT_EQ(LabelOf(top, Tag::ROW_SALE_COUNT), "3");
    }
    ExpectServerDone();
}

constexpr int kScreenW = 569, kScreenH = 853;  // the design size, in points and pixels

// The columns of the screen where a piece's own pixels show: those that change when it is hidden.
std::vector<bool> InkColumns(stage::Node* piece) {
    auto draw = [] {
        stage::Canvas* c = stage::Canvas::create(kScreenW, kScreenH);
        c->retain();
        c->beginWithClear(0, 0, 0, 1);
        c->drawNode(stage::Engine::shared().runningScene());
        c->end();
        return c;
    };
    stage::Canvas* shown = draw();
    piece->setVisible(false);
    stage::Canvas* hidden = draw();
    piece->setVisible(true);
    const stage::Rect box = piece->worldBoundingBox();
    std::vector<bool> ink(kScreenW, false);
    for (int x = 0; x < kScreenW; ++x)
        for (int y = static_cast<int>(box.minY()); y <= static_cast<int>(box.maxY()); ++y)
            if (shown->pixel(x, y) != hidden->pixel(x, y)) ink[static_cast<std::size_t>(x)] = true;
    shown->release();
    hidden->release();
    return ink;
}

// The sales-left title stands right-aligned just left of the count: a word space between the two, at least as wide
// as the space between the title's own words, so the count does not read as part of the title.
TEST_F(MarketRows, TheSalesLeftTitleAndItsCountStandAWordApart) {
    Enter({{1, 1000}});
    ASSERT_FALSE(HasFatalFailure());
    CMarketTableViewCell* row = Row(market(), 0);
    ASSERT_NE(row, nullptr);
    const std::vector<bool> title = InkColumns(row->Element(Tag::ROW_SALE_TITLE));
    const std::vector<bool> count = InkColumns(row->Element(Tag::ROW_SALE_COUNT));
    const auto first = [](const std::vector<bool>& ink) {
        return static_cast<int>(std::find(ink.begin(), ink.end(), true) - ink.begin());
    };
    const auto last = [](const std::vector<bool>& ink) {
        return static_cast<int>(ink.rend() - std::find(ink.rbegin(), ink.rend(), true)) - 1;
    };
    const int titleLeft = first(title), titleRight = last(title), countLeft = first(count);
    ASSERT_LT(titleLeft, titleRight);
    ASSERT_LT(countLeft, kScreenW);
    // The widest blank run inside the title: the space between its words.
    int wordSpace = 0;
    for (int x = titleLeft, run = 0; x <= titleRight; ++x) {
        run = title[static_cast<std::size_t>(x)] ? 0 : run + 1;
        wordSpace = std::max(wordSpace, run);
    }
    ASSERT_GT(wordSpace, 0) << "the title has two words";
    EXPECT_GE(countLeft - titleRight - 1, wordSpace) << "title ends at x " << titleRight << ", count at " << countLeft;
    ExpectServerDone();
}

// Each row's button reads what a tap on it does in that list, read off the list's picture: an offer is bought, a
// reserve is put up for sale (its price range is asked for), a sold player's GP is collected, and a player still on
// sale or whose sale has ended is taken back; an own sale's tag reads its status.
TEST_F(MarketRows, EachRowButtonReadsWhatATapOnItDoes) {
    Enter({{11, 1000}});
    ASSERT_FALSE(HasFatalFailure());
    server->expect(API_JQ_CS_INFO_USER_ON_SALE_TRANSFER_PLAYER)
        .body("")
        .reply(API_JQ_SC_INFO_USER_ON_SALE_TRANSFER_PLAYER, 0,
               OwnSaleList({{1, {31, 20000}}, {0, {32, 15000}}, {2, {33, 9000}}}));
    const struct {
        const char* what;
        int tab;
        unsigned row;
        const char* words;
        const char* tag;  // the sale-status tag's words, own sales only
    } cases[] = {
        {"an offer", 0, 0, "Buy", nullptr},
        {"a reserve", 2, 1, "Sell", nullptr},
        {"a sold player", 3, 2, "Collect", "Sold"},
        {"a player on sale", 3, 1, "Take back", "On sale"},
        {"an ended sale", 3, 0, "Take back", "Ended"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (market()->GetTab() != c.tab) {
            ShowTab(c.tab);
            Settle();
        }
        CMarketTableViewCell* row = Row(market(), c.row);
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(row->Element(Tag::ROW_CAPTION)->isVisible());
        const std::string shot = Screenshot("row_buttons_tab" + std::to_string(c.tab));
        EXPECT_TRUE(screenpaint::ShowsWords(shot, row->Element(Tag::ROW_CAPTION), c.words));
        EXPECT_EQ(row->Element(Tag::ROW_SALE_STATUS)->isVisible(), c.tag != nullptr);
        if (c.tag) {
            EXPECT_TRUE(screenpaint::ShowsWords(shot, row->Element(Tag::ROW_SALE_STATUS), c.tag));
        }
    }
    ExpectServerDone();
}

TEST_F(MarketRows, SkillIconsFollowTheStrengthenLevel) {
    Enter({{1, 100, 100101, 5, 1002, 1003},
           {2, 100, 100101, 6, 1002, 1003},
           {3, 100, 100101, 8, 1004, 1003},
           {4, 100, 100101, 9, 1004, 1005},
           {5, 100, 100101, 9, -1, -1}});
    ASSERT_FALSE(HasFatalFailure());
    struct Case {
        unsigned row;
        int first, second;
    };
    // Row 4 is offer 1. Skill 1004 has image 4 and 1005 image 3 (their rows carry each other's).
    const Case cases[] = {{4, 19, 19}, {3, 1, 19}, {2, 4, 19}, {1, 4, 3}, {0, 20, 20}};
    for (const Case& c : cases) {
        CMarketTableViewCell* cell = Row(market(), c.row);
        if (!cell) {
            market()->GetTable()->setContentOffset(stage::Point(0, 0));
            cell = Row(market(), c.row);
        }
        ASSERT_NE(cell, nullptr) << c.row;
        EXPECT_EQ(FrameOf(cell, Tag::ROW_SKILL0), c.first) << "row " << c.row;
        EXPECT_EQ(FrameOf(cell, Tag::ROW_SKILL0 + 1), c.second) << "row " << c.row;
    }
}

TEST_F(MarketRows, ACountryWithoutAFlagImageShowsNoFlag) {
    // Card 510107 is of country 4, whose flag image does not exist; 100101 of country 1.
    Enter({{1, 100, 510107}, {2, 100, 100101}});
    ASSERT_FALSE(HasFatalFailure());
    CMarketTableViewCell* noFlag = Row(market(), 1);
    CMarketTableViewCell* flag = Row(market(), 0);
    ASSERT_NE(noFlag, nullptr);
    ASSERT_NE(flag, nullptr);
    EXPECT_TRUE(noFlag->Element(Tag::ROW_FLAG) == nullptr || !noFlag->Element(Tag::ROW_FLAG)->isVisible());
    ASSERT_NE(flag->Element(Tag::ROW_FLAG), nullptr);
    EXPECT_TRUE(flag->Element(Tag::ROW_FLAG)->isVisible());
}

TEST_F(MarketRows, ARowRecycledFromTheReservesIntoTheOffersIsFullyReset) {
    CClubInfoManager::sharedClubInfoManager()->my_team.squad[18].limit_sale_player_cnt = 0;
    CClubInfoManager::sharedClubInfoManager()->my_team.squad[19].limit_sale_player_cnt = 0;
    Enter({{1, 100}, {2, 200}});
    ASSERT_FALSE(HasFatalFailure());
    ShowTab(2);
    Settle();
    CMarketTableViewCell* dimmed = Row(market(), 0);
    ASSERT_NE(dimmed, nullptr);
    EXPECT_EQ(FrameOf(dimmed, Tag::ROW_PANEL), 1);
    EXPECT_TRUE(dimmed->Element(Tag::ROW_LOCK)->isVisible());
    EXPECT_FALSE(dimmed->Element(Tag::ROW_BUTTON)->isVisible());
    const std::size_t cards = market()->GetRowCardCount();
    ShowTab(0);
    Settle();
    EXPECT_EQ(market()->GetRowCardCount(), cards) << "the rows were recycled, not built again";
    for (unsigned i = 0; i < 2; ++i) {
        CMarketTableViewCell* cell = Row(market(), i);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(FrameOf(cell, Tag::ROW_PANEL), 0);
        EXPECT_EQ(cell->Element(Tag::ROW_PANEL)->zOrder(), -1) << "a normal panel lies behind the card";
        EXPECT_FALSE(cell->Element(Tag::ROW_LOCK)->isVisible());
        auto* button = static_cast<stage::LevelSprite*>(cell->Element(Tag::ROW_BUTTON));
        EXPECT_TRUE(button->isVisible());
        EXPECT_FALSE(button->isTouchDisabled());
        EXPECT_EQ(button->frame(), 2);
    }
    TapRow(1);
    EXPECT_NE(market()->GetPopup()->parent(), nullptr) << "the recycled button takes taps";
}

TEST_F(MarketRows, ATapMovesAtMostNinePointsWithOneFingerInsideTheBand) {
    Enter({{1, 100}, {2, 200}});
    ASSERT_FALSE(HasFatalFailure());
    CMarketTableViewCell* cell = Row(market(), 1);
    ASSERT_NE(cell, nullptr);
    auto* button = static_cast<stage::LevelSprite*>(cell->Element(Tag::ROW_BUTTON));
    CPopupMarket* popup = market()->GetPopup();

    // 10 points: no tap, and the look goes back.
    d->touchBegan(button, 0);
    EXPECT_EQ(button->frame(), 3) << "a counted press raises the frame";
    d->touchMoved(0, stage::Delta{0, 10});
    d->touchEnded(0);
    d->frames(1);
    EXPECT_EQ(button->frame(), 2);
    EXPECT_EQ(popup->parent(), nullptr);

    // A second finger is ignored while the first is down.
    d->touchBegan(button, 0);
    d->touchBegan(static_cast<stage::LevelSprite*>(Row(market(), 0)->Element(Tag::ROW_BUTTON)), 1);
    d->touchEnded(1);
    d->frames(1);
    EXPECT_EQ(popup->parent(), nullptr);
    // 9 points: a tap.
    d->touchMoved(0, stage::Delta{0, 9});
    d->touchEnded(0);
    d->frames(1);
    ASSERT_NE(popup->parent(), nullptr);
    EXPECT_EQ(popup->GetRecordIndex(), 0);
}

TEST_F(MarketRows, APressOutsideTheBandNeitherChangesTheLookNorTaps) {
    Enter({{1, 100}, {2, 200}, {3, 300}, {4, 400}, {5, 500}});
    ASSERT_FALSE(HasFatalFailure());
    // Scroll so that row 2's button lies under the tab bar while its row still shows.
    market()->GetTable()->setContentOffset(stage::Point(0, 100));
    d->frames(1);
    CMarketTableViewCell* cell = Row(market(), 2);
    ASSERT_NE(cell, nullptr);
    auto* button = static_cast<stage::LevelSprite*>(cell->Element(Tag::ROW_BUTTON));
    const stage::Point at = d->pointOf(button);
    ASSERT_LT(853 - at.y, 330) << "the button lies above the band";
    d->touchBegan(button, 0);
    EXPECT_EQ(button->frame(), 2);
    d->touchEnded(0);
    d->frames(1);
    EXPECT_EQ(button->frame(), 2);
    EXPECT_EQ(market()->GetPopup()->parent(), nullptr);
}

}  // namespace
