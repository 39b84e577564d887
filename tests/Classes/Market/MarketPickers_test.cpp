// The pickers: list building from the real catalogue tables (TradeFlag 0 skipped, ids keeping their positions,
// the all row on top, a club whose league does not exist), the press and choice bands, a tap that always closes
// and reports only a change, the touch block released 0.1 s later; the drop-down's rows, its panel and dimmed
// screen, and the touch lock.
#include <algorithm>

#include "MarketStage.h"

#include "CGameData.h"
#include "CMarketSelectPopup.h"
#include "CMarketTapdownPopup.h"
#include "CTopUI.h"
#include "ZKSQLiteHelper.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/ListView.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"

namespace {

// A picker waits off screen at x 2000 while it is hidden.
constexpr float kPickerHiddenX = 2000;

// The shown row sprite (tag `tag` in its cell's layer) of the picker row with value `value`; null when not shown.
stage::LevelSprite* RowSprite(stage::ListView* table, int value, int tag) {
    for (stage::ListCell* cell : table->shownCells()) {
        auto* sprite = static_cast<stage::LevelSprite*>(cell->childByTag(0)->childByTag(tag));
        if (sprite->uniqueName() == std::to_string(value)) return sprite;
    }
    return nullptr;
}

class MarketPickers : public MarketSearchTabStage {
public:
    // A touch on the sprite's centre, started at view y `startY` (x of the centre).
    void TouchAt(stage::LevelSprite* sprite, float startY, void (CMarketSelectPopup::*down)(stage::TouchRecord*),
                 void (CMarketSelectPopup::*up)(stage::TouchRecord*), CMarketSelectPopup* picker) {
        const stage::Point centre = d->pointOf(sprite);
        stage::Ref<stage::Touch> touch(new stage::Touch(7, stage::Point(centre.x, startY), 853));
        touch->release();
        stage::TouchRecord record{sprite, touch.get()};
        (picker->*down)(&record);
        touch->moveTo(stage::Point(centre.x, startY + 5));
        (picker->*up)(&record);
    }
};

TEST_F(MarketPickers, ListsFromTheCatalogueTables) {
    CMarketSelectPopup* clubs = market()->GetSelectPopup(0);
    ASSERT_EQ(clubs->GetRowCount(), 6);
    const char* labels[] = {"All",
                            "Coastal League Harbour City",
                            "Coastal League Northgate United",
                            "Highland League Riverside Rovers",
                            "Highland League Valley Athletic",
                            " Lost Wanderers"};
    const int ids[] = {-1, 0, 1, 2, 3, 5};
    for (int v = 0; v < 6; ++v) {
        EXPECT_EQ(clubs->LabelOf(v), labels[v]) << v;
        EXPECT_EQ(clubs->IdOf(v), ids[v]) << v;
    }
    EXPECT_FALSE(clubs->GetTable()->isTouchEnabled()) << "six rows do not scroll";

    CMarketSelectPopup* seasons = market()->GetSelectPopup(1);
    ASSERT_EQ(seasons->GetRowCount(), 3);
    EXPECT_EQ(seasons->LabelOf(1), "2013");
    EXPECT_EQ(seasons->IdOf(1), 14);
    EXPECT_EQ(seasons->LabelOf(2), "2014");
    EXPECT_EQ(seasons->IdOf(2), 15);
    EXPECT_EQ(seasons->IdOf(0), -1);

    CMarketSelectPopup* countries = market()->GetSelectPopup(2);
    ASSERT_EQ(countries->GetRowCount(), 6);
    EXPECT_EQ(countries->LabelOf(5), "Farlund");
    EXPECT_EQ(countries->IdOf(5), 5) << "the row after an untradeable one keeps its position";
    EXPECT_EQ(countries->IdOf(4), 3);

    CMarketTapdownPopup* skills = market()->GetTapdownPopup(1);
    // The sample table holds 27 skills (1101 to 1103, 1001 to 1020, then the set-piece skills 10, 20, 30 and 100):
    // the last two are not offered.
    ASSERT_EQ(skills->GetRowCount(), 26) << "ALL and 25 of the 27 skills";
    EXPECT_EQ(skills->LabelOf(0), "ALL");
    EXPECT_EQ(skills->LabelOf(4), "Power Shot");
    EXPECT_EQ(skills->LabelOf(21), "Leader");
    EXPECT_EQ(skills->SkillIdOf(1), 1101);
    EXPECT_EQ(skills->SkillIdOf(4), 1001);
    EXPECT_EQ(skills->SkillIdOf(8), 1005);
    EXPECT_EQ(skills->SkillIdOf(25), 20);
    EXPECT_EQ(skills->SkillIdOf(26), -1);
    CMarketTapdownPopup* bands = market()->GetTapdownPopup(0);
    ASSERT_EQ(bands->GetRowCount(), 6);
    EXPECT_EQ(bands->LabelOf(3), "7~9");
    EXPECT_EQ(bands->LabelOf(0), "ALL");
}

TEST_F(MarketPickers, ATapClosesAndReportsOnlyAChange) {
    CMarketSelectPopup* seasons = market()->GetSelectPopup(1);
    Tap(market()->GetFilterForm()->childByTag(41));
    EXPECT_FLOAT_EQ(seasons->position().x, 0);
    EXPECT_TRUE(market()->IsTouchBlocked());
    // The frame is one panel of the popup's width from y 134 to 684: its five pieces, top to bottom, meet
    // without a gap, and nothing of it runs off the screen.
    float above = 853;
    for (int tag = 1; tag <= 5; ++tag) {
        SCOPED_TRACE(tag);
        const stage::Rect piece = seasons->GetMainLayer()->childByTag(tag)->boundingBox();
        EXPECT_FLOAT_EQ(piece.size.width, 500);
        if (tag > 1) {
            EXPECT_GE(piece.maxY(), above);
        }
        above = piece.minY();
    }
    EXPECT_FLOAT_EQ(seasons->GetMainLayer()->childByTag(1)->boundingBox().maxY(), 684);
    EXPECT_FLOAT_EQ(above, 134);
    Screenshot("picker_season_open");
    stage::LevelSprite* all = RowSprite(seasons->GetTable(), 0, 0);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->frame(), 1) << "the all row is drawn selected at first";
    Tap(RowSprite(seasons->GetTable(), 1, 0));
    EXPECT_FLOAT_EQ(seasons->position().x, kPickerHiddenX);
    EXPECT_EQ(market()->GetYearPick(), 1);
    EXPECT_EQ(d->text(market()->GetPickLabel(1)), "2013");
    EXPECT_FALSE(market()->GetFilterForm()->childByTag(42)->isVisible());
    EXPECT_TRUE(market()->IsTouchBlocked());
    d->seconds(0.1);
    d->frames(1);
    EXPECT_FALSE(market()->IsTouchBlocked()) << "released 0.1 s after closing";

    // The selected row again: it closes and reports nothing.
    market()->SetSelectYear(7, "marker");
    Tap(market()->GetFilterForm()->childByTag(41));
    Tap(RowSprite(seasons->GetTable(), 1, 0));
    EXPECT_FLOAT_EQ(seasons->position().x, kPickerHiddenX);
    EXPECT_EQ(market()->GetYearPick(), 7);
}

// The season picker opens over the search form and lays nothing on it that swallows touches: a touch on its
// window still reaches the form's step button, name box and country box under it, and the market's touch block,
// set while the picker is open, makes them ignore it (no keyboard, no other picker, the step kept). The picker's
// rows stand on its own frame, which takes no touch: a tap on a row where it lies over a frame piece is the row's,
// also where the name box lies under both.
TEST_F(MarketPickers, TheSeasonPickersRowsTakeTouchesOverItsFrameAndTheFormUnderItIgnoresThem) {
    CMarketSelectPopup* seasons = market()->GetSelectPopup(1);
    CMarketSelectPopup* countries = market()->GetSelectPopup(2);
    const auto open = [&] {
        Tap(market()->GetFilterForm()->childByTag(41));
        ASSERT_FLOAT_EQ(seasons->position().x, 0);
        ASSERT_TRUE(market()->IsTouchBlocked());
    };
    const auto box = [](stage::Node* n) { return n->worldBoundingBox(); };
    // The middle of where two boxes meet.
    const auto meeting = [](const stage::Rect& a, const stage::Rect& b) {
        const float x0 = std::max(a.minX(), b.minX()), x1 = std::min(a.maxX(), b.maxX());
        const float y0 = std::max(a.minY(), b.minY()), y1 = std::min(a.maxY(), b.maxY());
        EXPECT_LT(x0, x1);
        EXPECT_LT(y0, y1);
        return stage::GlPt{(x0 + x1) / 2, (y0 + y1) / 2};
    };
    // Whether a row of the picker lies over the point.
    const auto onRow = [&](stage::GlPt p) {
        for (int v = 0; v < seasons->GetRowCount(); ++v)
            if (stage::LevelSprite* row = RowSprite(seasons->GetTable(), v, 0);
                row && box(row).containsPoint({p.x, p.y}))
                return true;
        return false;
    };
    const auto onFrame = [&](stage::GlPt p) {
        for (int tag = 1; tag <= 5; ++tag)
            if (box(seasons->GetMainLayer()->childByTag(tag)).containsPoint({p.x, p.y})) return true;
        return false;
    };

    open();
    // The form's pieces under the window, each where no row lies over it.
    stage::LevelSprite* step0 = market()->GetLoader()->sprite("Step0");
    stage::Node* nation = market()->GetFilterForm()->childByTag(45);
    ASSERT_NE(step0, nullptr);
    ASSERT_NE(nation, nullptr);
    const int stepFrame = step0->frame();
    for (stage::Node* piece : {static_cast<stage::Node*>(step0), nation}) {
        SCOPED_TRACE(piece->name());
        const stage::Rect b = box(piece);
        stage::GlPt at{b.midX(), b.midY()};
        if (onRow(at)) at = stage::GlPt{b.minX() + 2, b.midY()};
        ASSERT_FALSE(onRow(at));
        ASSERT_TRUE(onFrame(at)) << "the picker's window lies over it";
        d->tap(at);
        d->frames(2);
        EXPECT_FLOAT_EQ(seasons->position().x, 0) << "the picker stays open";
        EXPECT_FLOAT_EQ(countries->position().x, kPickerHiddenX) << "no other picker opens";
        EXPECT_EQ(market()->GetSearchStep(), 0);
        EXPECT_EQ(step0->frame(), stepFrame);
        EXPECT_FALSE(d->keyboardShown());
        EXPECT_TRUE(market()->IsTouchBlocked());
    }
    // Row 1 where it lies over the frame's upper middle piece, and over the name box under both: the row is chosen,
    // the name field does not open.
    stage::LevelSprite* row1 = RowSprite(seasons->GetTable(), 1, 0);
    ASSERT_NE(row1, nullptr);
    const stage::Rect upper = box(seasons->GetMainLayer()->childByTag(2));
    const stage::GlPt at = meeting(box(row1), upper);
    ASSERT_TRUE(box(market()->GetLoader()->sprite("NameBox")).containsPoint({at.x, at.y}))
        << "the name box lies under the row there";
    d->tap(at);
    d->frames(2);
    EXPECT_FLOAT_EQ(seasons->position().x, kPickerHiddenX) << "the row takes the touch";
    EXPECT_EQ(market()->GetYearPick(), 1);
    EXPECT_FALSE(d->keyboardShown()) << "the name box under it ignores the touch";
    EXPECT_FALSE(market()->IsTextAttached());
    d->seconds(0.2);
    // Row 0 over the frame as well.
    open();
    stage::LevelSprite* row0 = RowSprite(seasons->GetTable(), 0, 0);
    ASSERT_NE(row0, nullptr);
    const stage::GlPt top = meeting(box(row0), upper);
    ASSERT_TRUE(onFrame(top));
    d->tap(top);
    d->frames(2);
    EXPECT_FLOAT_EQ(seasons->position().x, kPickerHiddenX);
    EXPECT_EQ(market()->GetYearPick(), 0);
    EXPECT_FALSE(d->keyboardShown());
}

TEST_F(MarketPickers, PressAndChoiceBands) {
    CMarketSelectPopup* seasons = market()->GetSelectPopup(1);
    Tap(market()->GetFilterForm()->childByTag(41));
    Tap(RowSprite(seasons->GetTable(), 1, 0));
    d->seconds(0.2);
    ASSERT_EQ(seasons->GetSelectedValue(), 1);
    seasons->EnablePopup();
    d->frames(1);
    stage::LevelSprite* all = RowSprite(seasons->GetTable(), 0, 0);
    ASSERT_NE(all, nullptr);
    // From y 192 neither the look nor the choice.
    TouchAt(all, 192, &CMarketSelectPopup::EventListButtonDown, &CMarketSelectPopup::EventListButtonUp, seasons);
    EXPECT_EQ(seasons->GetSelectedValue(), 1);
    EXPECT_FLOAT_EQ(seasons->position().x, 0);
    // From y 200 no pressed look, but the choice.
    TouchAt(all, 200, &CMarketSelectPopup::EventListButtonDown, &CMarketSelectPopup::EventListButtonUp, seasons);
    EXPECT_EQ(seasons->GetSelectedValue(), 0);
    EXPECT_EQ(market()->GetYearPick(), 0);
    EXPECT_TRUE(market()->GetFilterForm()->childByTag(42)->isVisible());
    EXPECT_FLOAT_EQ(seasons->position().x, kPickerHiddenX);
}

TEST_F(MarketPickers, TheDropDownsPanelAndDimmedScreen) {
    CMarketTapdownPopup* bands = market()->GetTapdownPopup(0);
    bands->EnablePopup();
    d->frames(2);
    Screenshot("picker_upgrade_open");
    // A touch on the panel's frame neither chooses nor closes.
    stage::LevelSprite* side = nullptr;
    for (stage::Node* n : d->findAll(101)) {
        if (n->parent() && n->parent()->parent() == bands) side = static_cast<stage::LevelSprite*>(n);
    }
    ASSERT_NE(side, nullptr);
    Tap(side);
    EXPECT_FLOAT_EQ(bands->position().x, 0);
    EXPECT_EQ(bands->GetSelectedValue(), 0);
    // The touch lock blocks rows and the dimmed screen.
    CGameData::sharedGameData()->touch_lock = 1;
    Tap(RowSprite(bands->GetTable(), 3, 1));
    EXPECT_EQ(bands->GetSelectedValue(), 0);
    EXPECT_FLOAT_EQ(bands->position().x, 0);
    CGameData::sharedGameData()->touch_lock = 0;
    // The dimmed screen closes without a choice.
    d->tap(stage::TouchTarget(stage::ViewPt{500, 820}));
    d->frames(1);
    EXPECT_FLOAT_EQ(bands->position().x, kPickerHiddenX);
    EXPECT_EQ(market()->GetUpgradeFilter(), 0);

    // After a reset the next showing draws "ALL" selected.
    bands->SetSelectedValue(2);
    bands->EnablePopup();
    d->frames(2);
    EXPECT_EQ(RowSprite(bands->GetTable(), 2, 1)->frame(), 1);
    bands->SetSelectedValue(0);
    bands->EnablePopup();
    d->frames(2);
    EXPECT_EQ(RowSprite(bands->GetTable(), 0, 1)->frame(), 1);
    EXPECT_EQ(RowSprite(bands->GetTable(), 2, 1)->frame(), 0);
}

// The pickers hide as the screen enters and hand its touch block back 0.1 s later. The season picker opened before
// then keeps the block it set past that step: the club and country boxes under its window still ignore touches (no
// other picker opens) and the top bar stays blocked. Choosing a row closes it and frees the form 0.1 s later.
using MarketPickersAtEntry = MarketStage;

TEST_F(MarketPickersAtEntry, ASeasonPickerOpenedAsTheScreenEntersKeepsTheFormBlockedPastTheEntryStep) {
    Enter({});
    ASSERT_FALSE(HasFatalFailure());
    ShowTab(1);
    ASSERT_EQ(market()->GetTab(), 1);
    CMarketSelectPopup* clubs = market()->GetSelectPopup(0);
    CMarketSelectPopup* seasons = market()->GetSelectPopup(1);
    CMarketSelectPopup* countries = market()->GetSelectPopup(2);
    stage::Node* form = market()->GetFilterForm();
    ASSERT_TRUE(PickerReleasePending()) << "the picker opens before the entry step";
    Tap(form->childByTag(41));
    ASSERT_FLOAT_EQ(seasons->position().x, 0);
    d->seconds(0.2);
    ASSERT_FALSE(PickerReleasePending()) << "the entry step has run";
    ASSERT_FLOAT_EQ(seasons->position().x, 0);

    EXPECT_TRUE(market()->IsTouchBlocked());
    EXPECT_EQ(CTopUI::GetInstance()->m_bTouchBlock, 1);
    const auto onRow = [&](stage::GlPt p) {
        for (int v = 0; v < seasons->GetRowCount(); ++v)
            if (stage::LevelSprite* row = RowSprite(seasons->GetTable(), v, 0);
                row && row->worldBoundingBox().containsPoint({p.x, p.y}))
                return true;
        return false;
    };
    for (int tag : {37, 45}) {
        SCOPED_TRACE(tag);
        stage::Node* box = form->childByTag(tag);
        ASSERT_NE(box, nullptr);
        const stage::Rect b = box->worldBoundingBox();
        stage::GlPt at{b.midX(), b.midY()};
        if (onRow(at)) at = stage::GlPt{b.minX() + 2, b.midY()};
        ASSERT_FALSE(onRow(at));
        d->tap(at);
        d->frames(2);
        EXPECT_FLOAT_EQ(seasons->position().x, 0) << "the picker stays open";
        EXPECT_FLOAT_EQ(clubs->position().x, kPickerHiddenX) << "no other picker opens";
        EXPECT_FLOAT_EQ(countries->position().x, kPickerHiddenX) << "no other picker opens";
        EXPECT_TRUE(market()->IsTouchBlocked());
    }

    Tap(RowSprite(seasons->GetTable(), 1, 0));
    EXPECT_FLOAT_EQ(seasons->position().x, kPickerHiddenX);
    EXPECT_EQ(market()->GetYearPick(), 1);
    d->seconds(0.2);
    EXPECT_FALSE(market()->IsTouchBlocked()) << "released after the picker closed";
    EXPECT_EQ(CTopUI::GetInstance()->m_bTouchBlock, 0);
    Tap(form->childByTag(45));
    EXPECT_FLOAT_EQ(countries->position().x, 0) << "the form takes touches again";
}

// The skill table short of rows, empty or missing: the drop-down still lists "ALL".
class MarketShortSkillTable : public MarketStage {};

TEST_F(MarketShortSkillTable, TheSkillDropDownKeepsItsAllRow) {
    const char* statements[] = {"DELETE FROM DataSet_Skill WHERE rowid > 2", "DELETE FROM DataSet_Skill",
                                "DROP TABLE DataSet_Skill"};
    for (const char* sql : statements) {
        SCOPED_TRACE(sql);
        ZKSQLiteHelper::excute(sql, {}, "GameData.sqlite");
        Enter({});
        ASSERT_FALSE(HasFatalFailure());
        CMarketTapdownPopup* skills = market()->GetTapdownPopup(1);
        EXPECT_EQ(skills->GetRowCount(), 1);
        EXPECT_EQ(skills->LabelOf(0), "ALL");
        EXPECT_EQ(skills->SkillIdOf(1), -1);
    }
}

}  // namespace
