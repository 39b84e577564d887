// The pickers: list building from the real catalogue tables (TradeFlag 0 skipped, ids keeping their positions,
// the all row on top, a club whose league does not exist), the press and choice bands, a tap that always closes
// and reports only a change, the touch block released 0.1 s later; the drop-down's rows, its panel and dimmed
// screen, and the touch lock.
#include "MarketStage.h"

#include "CGameData.h"
#include "CMarketSelectPopup.h"
#include "CMarketTapdownPopup.h"
#include "ZKSQLiteHelper.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/ListView.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"

namespace {

class MarketPickers : public MarketSearchTabStage {
public:
    stage::LevelSprite* RowSprite(stage::ListView* table, int value, int tag) {
        for (stage::ListCell* cell : table->shownCells()) {
            auto* sprite = static_cast<stage::LevelSprite*>(cell->childByTag(0)->childByTag(tag));
            if (sprite->uniqueName() == std::to_string(value)) return sprite;
        }
        return nullptr;
    }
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
    EXPECT_FLOAT_EQ(seasons->position().x, CMarketSelectPopup::kOffX);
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
    EXPECT_FLOAT_EQ(seasons->position().x, CMarketSelectPopup::kOffX);
    EXPECT_EQ(market()->GetYearPick(), 7);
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
    EXPECT_FLOAT_EQ(seasons->position().x, CMarketSelectPopup::kOffX);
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
    EXPECT_FLOAT_EQ(bands->position().x, CMarketTapdownPopup::kOffX);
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
