// The two text fields through the engine's IME: the insert rules by tab (digits only in the price field, a whole
// commit tested), the touch lock, the return key, the name cursor, the keyboard kinds, and a minimum price that
// is not a whole hundred.
#include "MarketStage.h"

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CPopupMarket.h"
#include "PacketsIds.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextInput.h"
#include "stage/TextLabel.h"

namespace {

class MarketTextFields : public MarketStage {
public:
    // Leaves the price field open for typing. It needs the squad of twenty, whose index 18 is the
    // top reserve (row 1), and the price reply has to be scripted before that row is tapped. The
    // arguments start with the minimum, whereas PriceRange takes the maximum first.
    void OpenPriceField(int32_t minPrice, int32_t maxPrice, int32_t marketPrice) {
        ShowTab(2);
        Settle();
        const tagPlayerInfo top = CClubInfoManager::sharedClubInfoManager()->my_team.squad[18];
        server->expect(API_JQ_CS_INFO_SALE_TRANSFER_PLAYER)
            .body(Bytes().s32(top.player_cardId).s32(top.player_re_level))
            .reply(API_JQ_SC_INFO_SALE_TRANSFER_PLAYER, 0, PriceRange(500, maxPrice, minPrice, marketPrice));
        TapRow(1);
        Settle();
        Tap(market()->GetLoader()->sprite("SalePriceBox"));
    }
    // Child 11 of the filter form is the box that opens the name field, and child 12 is the
    // caption shown while the name is empty.
    void OpenNameField() {
        ShowTab(1);
        Settle();
        Tap(market()->GetFilterForm()->childByTag(11));
    }
};

TEST_F(MarketTextFields, InsertRulesByTab) {
    Enter({});
    ASSERT_FALSE(HasFatalFailure());
    OpenNameField();
    ASSERT_TRUE(market()->IsTextAttached());
    EXPECT_EQ(d->keyboardKind(), 0);
    d->imeInsert("O'Brien");
    d->imeInsert(" 名a1");
    EXPECT_EQ(market()->GetNameField()->text(), "O'Brien 名a1") << "any character enters the name";
    // With the lock set, neither the insert nor the delete may change the text. The delete after
    // the lock is lifted then removes exactly one character, the final 1.
    CGameData::sharedGameData()->touch_lock = 1;
    d->imeInsert("x");
    d->imeDelete();
    EXPECT_EQ(market()->GetNameField()->text(), "O'Brien 名a1") << "the touch lock refuses typing and deleting";
    CGameData::sharedGameData()->touch_lock = 0;
    d->imeDelete();
    EXPECT_EQ(market()->GetNameField()->text(), "O'Brien 名a");
    d->imeEnter();
    EXPECT_FALSE(market()->IsTextAttached());
    EXPECT_FALSE(market()->GetFilterForm()->childByTag(12)->isVisible()) << "the caption stays away with a name";
    market()->GetNameField()->setText("");

    OpenPriceField(5000, 1000000, 12345);
    ASSERT_TRUE(market()->IsTextAttached());
    EXPECT_EQ(d->keyboardKind(), 2);
    // The market price 12,345 is prefilled in hundreds, rounded up to 124, so three deletes empty
    // the field.
    for (int i = 0; i < 3; ++i) d->imeDelete();
    d->imeInsert("1a2");
    EXPECT_EQ(market()->GetPriceField()->text(), "") << "a commit with a letter is refused whole";
    d->imeInsert("a");
    d->imeInsert(",");
    EXPECT_EQ(market()->GetPriceField()->text(), "");
    d->imeInsert("12");
    // The digit before the line break is still taken. The field holds 123 when typing ends and is
    // then shown as "12,3", which stands for 12,300.
    d->imeInsert("3\n");
    EXPECT_FALSE(market()->IsTextAttached()) << "a line break ends typing";
    EXPECT_EQ(market()->GetPriceField()->text(), "12,3");
    ExpectServerDone();
}

TEST_F(MarketTextFields, TheNameCursorFollowsTheCentredName) {
    Enter({});
    ASSERT_FALSE(HasFatalFailure());
    OpenNameField();
    stage::TextLabel* cursor = market()->GetNameCursor();
    // A blinking cursor may be in its hidden phase at this frame, so a running action counts as
    // well.
    EXPECT_TRUE(cursor->isVisible() || cursor->numberOfRunningActions() > 0);
    d->imeInsert("Tom");
    d->frames(1);
    // The expected x is 290 plus the offset worked out for the typed text, so the check fails if
    // the cursor stays where it was for an empty name.
    const float half = market()->CalcCursorPosition("Tom", true);
    EXPECT_GT(half, 0);
    EXPECT_FLOAT_EQ(cursor->position().x, 290 + half);
    Screenshot("tab1_name_typing");
    // Tapping the box while typing restarts the cursor and asks for keyboard kind 1.
    Tap(market()->GetFilterForm()->childByTag(11));
    EXPECT_TRUE(market()->IsTextAttached());
    EXPECT_EQ(d->keyboardKind(), 1);
    d->imeEnter();
    EXPECT_FALSE(cursor->isVisible());
    // Emptied and opened again, because the caption's return is decided when typing ends.
    market()->GetNameField()->setText("");
    Tap(market()->GetFilterForm()->childByTag(11));
    d->imeEnter();
    EXPECT_TRUE(market()->GetFilterForm()->childByTag(12)->isVisible()) << "an empty name brings the caption back";
}

// Prices are entered in whole hundreds, so a minimum of 5,050 cannot be typed exactly. Rounding
// down would give 5,000, below the minimum; rounding up gives 5,100, which is valid.
TEST_F(MarketTextFields, AMinimumBetweenTwoHundredsStillRegisters) {
    Enter({});
    ASSERT_FALSE(HasFatalFailure());
    OpenPriceField(5050, 1000000, 5050);
    EXPECT_EQ(market()->GetPriceField()->text(), "51") << "the prefill, commas taken off for typing";
    for (int i = 0; i < 2; ++i) d->imeDelete();
    // 12 stands for 1,200 and lies below the minimum. The return key replaces it with "5,1" and
    // shows the range toast.
    d->imeInsert("12");
    ClearToast();
    d->imeEnter();
    EXPECT_EQ(market()->GetPriceField()->text(), "5,1");
    EXPECT_EQ(ToastText(), Text(1270002));
    // The toast is cleared first, so an empty text after the tap means that the button raised no
    // new range complaint.
    ClearToast();
    Tap(market()->GetLoader()->sprite("SearchButton"));
    EXPECT_EQ(ToastText(), "") << "the normalised price lies in the range";
    ASSERT_NE(market()->GetPopup()->parent(), nullptr);
    EXPECT_EQ(market()->GetPopup()->GetPrice(), 5100);
    ExpectServerDone();
}

// One press undoes one level. The first ends typing and keeps the price step, and the second
// returns to the reserves list with its two rows. back() reports true both times, so the key was
// used up by the screen.
TEST_F(MarketTextFields, TheBackKeyFirstClosesThePriceKeyboard) {
    Enter({});
    ASSERT_FALSE(HasFatalFailure());
    OpenPriceField(5000, 1000000, 12345);
    ASSERT_TRUE(market()->IsTextAttached());
    EXPECT_TRUE(d->back());
    EXPECT_FALSE(market()->IsTextAttached());
    EXPECT_EQ(market()->GetRegiStep(), 1);
    EXPECT_TRUE(d->back());
    Settle();
    EXPECT_EQ(market()->GetRegiStep(), 0);
    EXPECT_EQ(market()->GetRowCount(), 2);
    ExpectServerDone();
}

}  // namespace
