// The product popup on the real sample database: the four shows with their buttons, places and reports to the
// opener, the close and re-show rules, the flip-in and the glow, the player card's tap, the item card's fill for
// single products and rewards, the window for one card or a package and the package's content cards.

#include <string>

#include "CClubInfoManager.h"
#include "CardOnScreen.h"
#include "CGameData.h"
#include "CPlayerCard.h"
#include "CPopupBuyItem.h"
#include "CPopupPlayerInfo.h"
#include "CYvNet.h"
#include "RestClock.h"
#include "ShopTestStage.h"
#include "stage/GlyphLabel.h"
#include "stage/Layer.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"

namespace {

using P = CPopupBuyItem;

// Wraps the popup's shows with fixed arguments: the opener is both the parent and the receiver of
// button reports, and the z order is 100. The popup is reached through GetInstance for every call,
// so one show can leave state behind for the next, and several tests depend on that.
class ProductPopupTest : public ShopTestStage {
public:
    P* popup() { return P::GetInstance(); }
    // The text holds a backslash and an "n" as two separate characters, not a line break; the
    // popup has to turn them into one. A badge of -1 means no badge.
    void Single(int productId, int price, int count, int badge, bool gift = true) {
        popup()->ShowSinglePopup(opener, productId, price, count, badge, "Product", "Line one\\nLine two", opener,
                                 &ShopOpener::OnButton, gift, true, 100);
    }
    void Package(int packageId, int price, bool gift = true, const char* text = "Bundle text") {
        popup()->ShowPackagePopup(opener, packageId, price, opener, &ShopOpener::OnButton, gift, text, true, 100);
    }
    // Takes no price, gift flag or text, because a reward is not bought; the title of a rewarded
    // package has to come from the package itself.
    void Reward(int id, int kind, int count) {
        popup()->ShowItemPopup(opener, id, kind, count, opener, &ShopOpener::OnButton, true, 100);
    }
    // Card, Window and Slot search different loaders. Names such as "Body" and "Title" can occur
    // in more than one card, so the helper chosen decides which sprite is checked.
    stage::LevelSprite* Card(const char* name) { return popup()->m_pCardLoader->findSprite(name); }
    stage::LevelSprite* Window(const char* name) { return popup()->m_pLoader->findSprite(name); }
    stage::LevelSprite* Slot(int slot, const char* name) { return popup()->m_pPackageLoader[slot]->findSprite(name); }
    stage::Layer* SlotLayer(int slot) { return popup()->m_pPackageLoader[slot]->layer("MAIN_LAYER"); }
    std::string CardText(int tag) {
        stage::Node* label = popup()->m_pCardLayer->childByTag(tag);
        return label ? d->text(label) : std::string("<none>");
    }
    // A label that is missing and one that is hidden both count as not shown.
    bool CardLabelShown(int tag) {
        stage::Node* label = popup()->m_pCardLayer->childByTag(tag);
        return label && label->isVisible();
    }
    std::string SlotText(int slot) { return d->text(SlotLayer(slot)->childByTag(P::kSlotLabelTag)); }
    static bool Lock() { return CGameData::sharedGameData()->touch_lock != 0; }
};

TEST_F(ProductPopupTest, ShowsPlaceBuyGiftAndCloseByGiftAndWindow) {
    // Without the gift button, buy moves from x 391 to 285. The package window puts buy 99 lower
    // (261 to 162) and close 90 higher (617 to 707), and the gift flag has no effect on close.
    const struct {
        bool package;
        bool gift;
        stage::Point buy;
        stage::Point close;
    } cases[] = {
        {false, true, {391, 261}, {480, 617}},
        {false, false, {285, 261}, {480, 617}},
        {true, true, {391, 162}, {480, 707}},
        {true, false, {285, 162}, {480, 707}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.package ? "package" : "single") + (c.gift ? " with gift" : " without gift"));
        if (c.package)
            Package(190003, 12000, c.gift);
        else
            Single(150000, 500, 10, -1, c.gift);
        EXPECT_EQ(popup()->parent(), opener);
        EXPECT_EQ(popup()->zOrder(), 100);
        EXPECT_TRUE(Lock());
        EXPECT_EQ(popup()->m_pBuy->position(), c.buy);
        EXPECT_EQ(popup()->m_pBuyText->position(), c.buy);
        EXPECT_TRUE(popup()->m_pBuy->isVisible());
        EXPECT_EQ(popup()->m_pGift->isVisible(), c.gift);
        EXPECT_EQ(popup()->m_pGiftText->isVisible(), c.gift);
        EXPECT_EQ(popup()->m_pClose->position(), c.close);
        popup()->DisablePopUp(false);
    }
}

TEST_F(ProductPopupTest, EveryButtonReportsItsTouchEndedToTheOpenerInsideOrOut) {
    Single(150000, 500, 10, -1, true);
    d->frames(1);
    const stage::Point buy = CentreOf(popup()->m_pBuy);

    // Asserted rather than expected, because the frames and reports below mean nothing unless the
    // touch was taken. The press changes the button and its own caption, and the gift caption must
    // stay at frame 0.
    ASSERT_TRUE(d->touchBegan(stage::GlPt{buy.x, buy.y}, 1));
    EXPECT_EQ(popup()->m_pBuy->frame(), 1);
    EXPECT_EQ(popup()->m_pBuyText->frame(), 1);
    EXPECT_EQ(popup()->m_pGiftText->frame(), 0);
    d->touchEnded(1, stage::GlPt{buy.x, buy.y});
    ASSERT_EQ(opener->reports.size(), 1u);
    EXPECT_EQ(opener->reports[0].name, "Buy");
    EXPECT_TRUE(opener->reports[0].inside);

    // Ended far outside: still reported; the opener tells inside from outside.
    ASSERT_TRUE(d->touchBegan(stage::GlPt{buy.x, buy.y}, 2));
    d->touchEnded(2, stage::GlPt{buy.x, buy.y + 300});
    ASSERT_EQ(opener->reports.size(), 2u);
    EXPECT_FALSE(opener->reports[1].inside);

    // The two touches on buy already fill reports 0 and 1, so gift and close must arrive as 2 and
    // 3.
    TapNode(popup()->m_pGift);
    EXPECT_EQ(popup()->m_pGiftText->frame(), 1);
    TapNode(popup()->m_pClose);
    ASSERT_EQ(opener->reports.size(), 4u);
    EXPECT_EQ(opener->reports[2].name, "Gift");
    EXPECT_EQ(opener->reports[3].name, "Close");
    EXPECT_EQ(popup()->m_pClose->frame(), 1);  // the opener resets the frames, not the popup
    EXPECT_EQ(popup()->m_pBuyText->frame(), 1);

    // Closing resets the captions even though this opener did not.
    popup()->DisablePopUp(false);
    for (stage::LevelSprite* s : {popup()->m_pGift, popup()->m_pGiftText, popup()->m_pBuy, popup()->m_pBuyText})
        EXPECT_EQ(s->frame(), 0) << s->name();

    // A show without gift: nothing reports where "Gift" sits.
    Single(150000, 500, 10, -1, false);
    // Cleared after the show, so that an empty list proves this one tap sent nothing.
    opener->reports.clear();
    TapNode(popup()->m_pGift);
    EXPECT_TRUE(opener->reports.empty());
}

TEST_F(ProductPopupTest, InputBlockStopsOnlyThePressedLookUntilTheNextEntry) {
    Single(150000, 500, 10, -1, true);
    // The flag must be set on a popup that is already showing, because closing it and showing it
    // again clears the flag, as the end of this test checks.
    popup()->m_bDoubleChance = true;
    TapNode(popup()->m_pBuy);
    EXPECT_EQ(popup()->m_pBuy->frame(), 0);
    EXPECT_EQ(popup()->m_pBuyText->frame(), 0);
    ASSERT_EQ(opener->reports.size(), 1u);  // the opener still hears it
    EXPECT_EQ(opener->reports[0].name, "Buy");

    popup()->DisablePopUp(false);
    Single(150000, 500, 10, -1, true);
    EXPECT_FALSE(popup()->m_bDoubleChance);
    TapNode(popup()->m_pBuy);
    EXPECT_EQ(popup()->m_pBuy->frame(), 1);
}

TEST_F(ProductPopupTest, DisablePopUpOnADetachedPopupChangesNothingAndAShowDetachesFirst) {
    Single(150000, 500, 10, -1, true);
    popup()->DisablePopUp(true);
    EXPECT_EQ(popup()->parent(), nullptr);
    EXPECT_TRUE(Lock());
    for (bool flag : {false, true}) {
        // The argument is the state the lock gets when an attached popup closes. Each round starts
        // the lock at the opposite value: for false it is on and must stay on, for true it is off
        // and must stay off. If a detached popup wrote to the lock, either round would show it.
        CGameData::sharedGameData()->touch_lock = flag ? 0 : 1;
        popup()->DisablePopUp(flag);
        EXPECT_EQ(Lock(), !flag) << flag;
    }

    Single(150000, 500, 10, -1, true);
    Single(150001, 700, 3, -1, false);
    // Counts how often the popup occurs among the opener's children; a second show that did not
    // detach first could leave it there twice.
    int attached = 0;
    for (stage::Node* child : opener->children()) attached += child == popup() ? 1 : 0;
    EXPECT_EQ(attached, 1);
    // The second show keeps the lock it asked for although detaching cleared it.
    EXPECT_TRUE(Lock());
    EXPECT_EQ(CardText(P::TAG_PRICE), "700");
}

TEST_F(ProductPopupTest, FlipInOnceShownAndTheGlowAfterAThirdOfASecond) {
    Single(150000, 500, 10, -1, true);
    // The values are read before time advances, so they are the starting point of the flip: no
    // width and half size. Both reach 1 within 0.25 seconds, while the glow is still hidden.
    EXPECT_EQ(popup()->m_pSingleContainer->scaleX(), 0.0f);
    EXPECT_EQ(popup()->m_pRootLayer->scale(), 0.5f);
    EXPECT_FALSE(popup()->m_pSelectFX->isVisible());
    d->seconds(0.25);
    EXPECT_FLOAT_EQ(popup()->m_pSingleContainer->scaleX(), 1.0f);
    EXPECT_FLOAT_EQ(popup()->m_pRootLayer->scale(), 1.0f);
    EXPECT_EQ(popup()->m_pLine[0]->position(), stage::Point(270, 513));
    EXPECT_EQ(popup()->m_pLine[1]->position(), stage::Point(370, 451));
    EXPECT_FALSE(popup()->m_pSelectFX->isVisible());
    // Brings the total to 0.35 seconds, just past a third of a second. Together with the hidden
    // glow at 0.25, this pins its start between the two times.
    d->seconds(0.1);
    EXPECT_TRUE(popup()->m_pSelectFX->isVisible());
    EXPECT_TRUE(popup()->m_pSelectFX->isAnimationPlaying());
    EXPECT_TRUE(popup()->m_pSelectFX->isAnimationLooping());
    shots::RunToRest(*d);
    Screenshot("product_popup_single");

    // A reward shows its card at once, lower and without the bob.
    popup()->DisablePopUp(false);
    Reward(305001, 3, 7);
    EXPECT_EQ(popup()->m_pSingleContainer->scaleX(), 1.0f);
    EXPECT_EQ(popup()->m_pCardLayer->position(), stage::Point(222, 355));
    // A full second is enough for a bob to show, so the unchanged place proves the card stands
    // still. The reward's shadow is at 341, which is 50 below the 391 of a single product.
    d->seconds(1.0);
    EXPECT_EQ(popup()->m_pCardLayer->position(), stage::Point(222, 355));
    EXPECT_EQ(Window("Shadow")->positionY(), 341);
}

TEST_F(ProductPopupTest, RewardShowsCloseAloneAndReadsPackagesOnlyForOtherKinds) {
    // Kind 1: a player card even for an id that is a package.
    Reward(190001, 1, 1);
    EXPECT_TRUE(popup()->m_pSingleContainer->isVisible());
    EXPECT_FALSE(popup()->m_pPackageContainer->isVisible());
    EXPECT_EQ(popup()->m_nCardId, 190001);
    EXPECT_TRUE(popup()->m_pPlayerCardLayer->isVisible());
    for (stage::LevelSprite* s : {popup()->m_pGift, popup()->m_pGiftText, popup()->m_pBuy, popup()->m_pBuyText})
        EXPECT_FALSE(s->isVisible());
    // Being hidden and being closed to touch are separate states, so the touch state gets its own
    // check.
    EXPECT_TRUE(popup()->m_pBuy->isTouchDisabled());
    EXPECT_EQ(d->text(popup()->m_pTitleLabel), "");
    EXPECT_EQ(d->text(popup()->m_pTextLabel), "");
    EXPECT_EQ(popup()->m_pClose->position(), stage::Point(480, 617));

    // An id that is both a package and an item: the package.
    Reward(190003, 3, 1);
    EXPECT_FALSE(popup()->m_pSingleContainer->isVisible());
    EXPECT_TRUE(popup()->m_pPackageContainer->isVisible());
    EXPECT_EQ(popup()->m_nContentCount, 3);
    EXPECT_EQ(d->text(popup()->m_pTitleLabel), "Starter Bundle");
    // A rewarded package keeps the title and the window of a bought one, but there is nothing to
    // pay, so the price and its currency icon must both be hidden.
    EXPECT_FALSE(popup()->m_pPackagePriceLabel->isVisible());
    EXPECT_FALSE(Window("CostType")->isVisible());
    EXPECT_EQ(popup()->m_pClose->position(), stage::Point(480, 707));
    shots::RunToRest(*d);
    Screenshot("product_popup_reward_package");

    // An item: its count with the unit in the price label, nothing to buy.
    Reward(305001, 3, 1500);
    EXPECT_TRUE(popup()->m_pSingleContainer->isVisible());
    EXPECT_FALSE(Card("Cost")->isVisible());
    EXPECT_EQ(CardText(P::TAG_PRICE), "1,500pcs");
    EXPECT_FALSE(CardLabelShown(P::TAG_COUNT));
    EXPECT_FALSE(Card("Lock")->isVisible());
    EXPECT_FALSE(Card("Double")->isVisible());
    shots::RunToRest(*d);
    Screenshot("product_popup_reward_item");
}

TEST_F(ProductPopupTest, ARewardAfterASingleShowHasNoBadge) {
    // Leaves a badge and a bonus on the card on purpose. The reward below uses the same id and
    // count, so the marks can vanish only if the reward show resets the badge to -1.
    Single(160008, 500, 110, 4, true);
    EXPECT_TRUE(Card("Icon")->isVisible());
    EXPECT_EQ(Card("Icon")->frame(), 4);
    EXPECT_TRUE(Card("BonusDia")->isVisible());
    popup()->DisablePopUp(false);
    Reward(160008, 3, 110);
    EXPECT_EQ(popup()->m_nBadge, -1);
    EXPECT_FALSE(Card("Icon")->isVisible());
    EXPECT_FALSE(Card("BonusDia")->isVisible());
    EXPECT_FALSE(CardLabelShown(P::TAG_BONUS));
}

TEST_F(ProductPopupTest, SingleCardFillFromTheProductRow) {
    CYvNet::getInstance()->cash_item_seq_map[160010] = 0;
    CYvNet::getInstance()->cash_item_seq_map[120120] = 1;
    // The count passed in already includes the bonus: 130 is split into X100 and +30, 33 into X30
    // and +3, and 7 into X6 and +1. A count of 5 with badge 4 is too small to yield a whole bonus
    // unit, so the card shows X5 and no bonus label.
    const struct {
        int product, price, count, badge;
        const char* price_text;
        float price_x;
        int cost_frame;
        const char* count_text;
        const char* bonus;  // nullptr: no bonus label
        bool dbl;
    } cases[] = {
        {150003, 1999, 10, -1, "19.99", 65, 3, "X10", nullptr, true},
        {150005, 600, 10, -1, "6.00", 65, 5, "X10", nullptr, true},
        {150001, 999999, 10, -1, "999,999", 65, 1, "X10", nullptr, true},
        {150000, 1234567, 10, -1, "1,234,567", 72, 0, "X10", nullptr, true},
        {160008, 500, 130, 8, "500", 65, 0, "X100", "+30", false},
        {160008, 500, 33, 4, "500", 65, 0, "X30", "+3", false},
        {160008, 500, 5, 4, "500", 65, 0, "X5", nullptr, false},
        {160010, 500, 7, 8, "500", 65, 1, "X6", "+1", false},
        // A real-money diamond pack with a shop bonus of 30 and no badge.
        {120120, 600, 130, -1, "6.00", 65, 3, "X100", "+30", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.product) + " count " + std::to_string(c.count));
        Single(c.product, c.price, c.count, c.badge, true);
        // The same kind of number is written in two ways, depending on the product: 1999 becomes
        // "19.99", with the last two digits as decimals, while 999999 becomes "999,999". The
        // longer "1,234,567" also moves the label from x 65 to 72.
        EXPECT_EQ(CardText(P::TAG_PRICE), c.price_text);
        EXPECT_EQ(popup()->m_pCardLayer->childByTag(P::TAG_PRICE)->positionX(), c.price_x);
        EXPECT_TRUE(Card("Cost")->isVisible());
        EXPECT_EQ(Card("Cost")->frame(), c.cost_frame);
        EXPECT_EQ(CardText(P::TAG_COUNT), c.count_text);
        // When no bonus is expected, only the visibility is checked, because the text of a hidden
        // label does not matter and may come from an earlier case.
        EXPECT_EQ(CardLabelShown(P::TAG_BONUS), c.bonus != nullptr);
        if (c.bonus) {
            EXPECT_EQ(CardText(P::TAG_BONUS), c.bonus);
        }
        EXPECT_EQ(Card("Double")->isVisible(), c.dbl);
        if (c.dbl) {
            EXPECT_FALSE(Card("Icon")->isVisible());
        }
        popup()->DisablePopUp(false);
    }
    // The cost tint follows Money: 2 and 3 orange and lower.
    Single(150002, 1200, 1, -1);
    EXPECT_EQ(Card("Cost")->color(), (stage::Color3{255, 180, 0}));
    EXPECT_EQ(Card("Cost")->positionY(), 24);
    Single(150004, 12500, 1, -1);
    EXPECT_EQ(Card("Cost")->color(), (stage::Color3{255, 255, 255}));
    EXPECT_EQ(Card("Cost")->positionY(), 27);
}

TEST_F(ProductPopupTest, GameMoneyProductPictureFollowsTheCount) {
    // The pairs 99 and 100, and 299 and 300, stand on both sides of a limit and show that the
    // limit itself belongs to the higher picture. For 500 and 1000 only the limit is tested.
    const struct { int count, frame; } cases[] = {{99, 37}, {100, 38}, {299, 38}, {300, 39}, {500, 40}, {1000, 41}};
    for (const auto& c : cases) {
        Single(101000, 20, c.count, -1);
        EXPECT_EQ(Card("Item")->frame(), c.frame) << c.count;
        EXPECT_EQ(Card("Body")->frame(), 0) << c.count;
    }
}

TEST_F(ProductPopupTest, GradeAndCountModesByShowCountAndClass) {
    // Count 110 with badge 4 tells the modes apart. Grade mode prints it in full as X110, while
    // count mode takes out the bonus of 10 and prints X100. Grade and scout numbers are compared
    // only in rows that show those sprites.
    const struct {
        int product;
        bool grade_shown;
        int grade, scout;
        bool scout_shown;
        const char* count;
        bool subs;
    } cases[] = {
        {140002, true, 2, 2, true, "X110", false},   // ShowCount 0, Class 2: grade mode, full count
        {140102, false, 0, 0, false, "X100", true},  // ShowCount 1: count mode, sub-pictures 3 and 4
        {140020, true, 0, 16, true, "X110", false},  {140025, false, 0, 21, true, "X110", false},
        {140042, true, 3, 34, true, "X110", false},  {140045, false, 0, 45, true, "X110", false},
        {140000, false, 0, 0, false, "X100", false},  // Class -1: count mode, no sub-picture (-1)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.product);
        Single(c.product, 100, 110, 4);
        EXPECT_EQ(Card("Grade")->isVisible(), c.grade_shown);
        if (c.grade_shown) {
            EXPECT_EQ(Card("Grade")->frame(), c.grade);
        }
        EXPECT_EQ(Card("Scout")->isVisible(), c.scout_shown);
        if (c.scout_shown) {
            EXPECT_EQ(Card("Scout")->frame(), c.scout);
        }
        EXPECT_EQ(CardText(P::TAG_COUNT), c.count);
        EXPECT_EQ(Card("Position")->isVisible(), c.subs);
        EXPECT_EQ(Card("Add")->isVisible(), c.subs);
        // Just one row shows the sub-pictures, so their frames are written here and not in the
        // table.
        if (c.subs) {
            EXPECT_EQ(Card("Position")->frame(), 3);
            EXPECT_EQ(Card("Add")->frame(), 4);
        }
    }
}

TEST_F(ProductPopupTest, LevelLockAtTheLimitAndBelowAndTheNoteOfTheContracts) {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    // Product 170020 is locked at level 19 and open at exactly 20, so the limit itself is enough.
    // Product 170099 stays locked at level 50 although its text says -1, so the lock cannot be
    // derived from comparing the level with the printed number.
    const struct {
        int product, level;
        bool locked;
        const char* text;
    } cases[] = {
        {170020, 19, true, "Lv.20"}, {170020, 20, false, ""}, {150000, 1, false, ""}, {170099, 50, true, "Lv.-1"}};
    for (const auto& c : cases) {
        club->Level = c.level;
        Single(c.product, 800, 1, -1);
        EXPECT_EQ(Card("Lock")->isVisible(), c.locked) << c.product << "@" << c.level;
        EXPECT_EQ(Card("Block")->isVisible(), c.locked) << c.product << "@" << c.level;
        EXPECT_EQ(CardLabelShown(P::TAG_LEVEL), c.locked);
        if (c.locked) {
            EXPECT_EQ(CardText(P::TAG_LEVEL), c.text);
        }
    }
    // The loop changed the level on the shared club object, so it goes back to the usual value
    // before the shows that are not about levels.
    club->Level = kUserLevel;
    // Two ids exactly 1,000,000 apart must get the same note. The note also lifts the title by 15,
    // from y 360 to 375, and the product after the loop checks that both effects are undone.
    for (int product : {252030, 1252030}) {
        Single(product, 250, 1, -1);
        EXPECT_TRUE(popup()->m_pNoteLabel->isVisible());
        EXPECT_EQ(d->text(popup()->m_pNoteLabel), "Only one per club.");
        EXPECT_EQ(popup()->m_pTitleLabel->position(), stage::Point(285, 375));
    }
    Single(150000, 250, 1, -1);
    EXPECT_FALSE(popup()->m_pNoteLabel->isVisible());
    EXPECT_EQ(popup()->m_pTitleLabel->position(), stage::Point(285, 360));
    EXPECT_EQ(d->text(popup()->m_pTextLabel), "Line one\nLine two");
}

TEST_F(ProductPopupTest, PlayerProductOpensThePlayerInformationAboveAndClosesWithThePopup) {
    popup()->ShowPlayerPopup(opener, 180001, 500103, 900, 1, -1, "Enzo", "A legend", &ShopOpener::OnButton, false, true,
                             100);
    // The flip ends within 0.25 seconds and the glow starts before 0.35, so after 0.4 the card has
    // its full width and its position can be measured.
    d->seconds(0.4);
    EXPECT_TRUE(popup()->m_pPlayerCardLayer->isVisible());
    for (const char* hidden : {"Item", "BonusDia", "Grade", "Scout", "Position", "Add", "Double"})
        EXPECT_FALSE(Card(hidden)->isVisible()) << hidden;
    EXPECT_FALSE(CardLabelShown(P::TAG_COUNT));
    EXPECT_LT(cardscreen::CardOff(popup()->m_pPlayerCard, Card("Body")), 6)
        << "the 0.9-scaled card lies on the item card";
    shots::RunToRest(*d);
    Screenshot("product_popup_player");

    TapNode(Card("Body"));
    // Asserted because the next lines dereference the pointer. The popup handles a tap on the
    // player card itself, which is why the opener's list must stay empty.
    ASSERT_NE(CPopupPlayerInfo::m_Inst, nullptr);
    EXPECT_EQ(CPopupPlayerInfo::m_Inst->parent(), popup());
    EXPECT_EQ(CPopupPlayerInfo::m_Inst->zOrder(), P::kPlayerInfoZ);
    EXPECT_TRUE(opener->reports.empty());

    popup()->DisablePopUp(false);
    // The information popup is a child of this one. If closing left it attached, it would come
    // back on screen together with the next product.
    EXPECT_EQ(CPopupPlayerInfo::m_Inst->parent(), nullptr);
    EXPECT_FALSE(popup()->m_pPlayerCardLayer->isVisible());
}

TEST_F(ProductPopupTest, WindowPiecesForOneCardAndForAPackage) {
    const struct {
        const char* name;
        float singleY, singleScale, packageY, packageScale;
    } pieces[] = {{"Body0", 640, 1, 728, 1},
                  {"Body1", 565, 15, 653, 15},
                  {"Body2", 417, 30, 420, 45},
                  {"Body3", 289, 15, 194, 15},
                  {"Body4", 213, 1, 118, 1}};
    // The package comes first, so the single show afterwards has to restore every piece the taller
    // window moved. For a package the top piece rises by 88 (640 to 728), the bottom one sinks by
    // 95 (213 to 118), and the middle is stretched to 45 instead of 30.
    Package(190001, 100);
    for (const auto& p : pieces) {
        EXPECT_EQ(Window(p.name)->positionY(), p.packageY) << p.name;
        EXPECT_EQ(Window(p.name)->scaleY(), p.packageScale) << p.name;
    }
    EXPECT_FALSE(popup()->m_pLine[0]->isVisible());
    EXPECT_EQ(popup()->m_pTitleLabel->position(), stage::Point(285, 290));
    EXPECT_EQ(popup()->m_pTextLabel->position(), stage::Point(285, 255));
    Single(150000, 100, 1, -1);
    for (const auto& p : pieces) {
        EXPECT_EQ(Window(p.name)->positionY(), p.singleY) << p.name;
        EXPECT_EQ(Window(p.name)->scaleY(), p.singleScale) << p.name;
    }
    EXPECT_TRUE(popup()->m_pSingleContainer->isVisible());
    EXPECT_FALSE(popup()->m_pPackageContainer->isVisible());
    EXPECT_EQ(Window("Shadow")->positionY(), 391);
    EXPECT_FALSE(Window("CostType")->isVisible());
    EXPECT_FALSE(popup()->m_pPackagePriceLabel->isVisible());
    EXPECT_TRUE(popup()->m_pLine[0]->isVisible());
}

TEST_F(ProductPopupTest, PackageContentsArePlacedByTheirNumber) {
    // Up to three contents stand in one row at y 405, 130 apart and centred on x 222: two at 157
    // and 287, three at 92, 222 and 352. From four on there are two rows, with the first two
    // contents at y 525 and the rest at 340, and the shadow drops from 391 to 330.
    const struct {
        int package, contents;
        stage::Point places[5];
        float shadow;
    } cases[] = {
        {190001, 1, {{222, 405}}, 391},
        {190002, 2, {{157, 405}, {287, 405}}, 391},
        {190003, 3, {{92, 405}, {222, 405}, {352, 405}}, 391},
        {190004, 4, {{157, 525}, {287, 525}, {157, 340}, {287, 340}}, 330},
        {190005, 5, {{157, 525}, {287, 525}, {92, 340}, {222, 340}, {352, 340}}, 330},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.package);
        Package(c.package, 12000);
        EXPECT_EQ(popup()->m_nContentCount, c.contents);
        for (int slot = 0; slot < P::kContents; ++slot) {
            EXPECT_EQ(SlotLayer(slot)->isVisible(), slot < c.contents) << slot;
            // The table fills in only as many places as the package has contents, so the position
            // of a hidden slot is not compared.
            if (slot < c.contents) {
                EXPECT_EQ(SlotLayer(slot)->position(), c.places[slot]) << slot;
            }
        }
        EXPECT_EQ(Window("Shadow")->positionY(), c.shadow);
        EXPECT_EQ(Window("Shadow0")->positionY(), c.shadow);
        d->seconds(0.35);
        if (c.contents == 1 || c.contents == 3 || c.contents == 5)
            Screenshot("product_popup_package_" + std::to_string(c.contents));
    }
}

TEST_F(ProductPopupTest, PlayerCardContentsCarryTheirRealPlayersTitle) {
    Package(190005, 30000);
    const struct { int slot, title, body; } players[] = {{0, 2, 5}, {1, 3, 4}, {2, 12, 5}};
    for (const auto& p : players) {
        // Type 4 goes with a player: these slots must have a player layer, and their item picture
        // must be hidden.
        EXPECT_EQ(popup()->m_nContentType[p.slot], 4) << p.slot;
        ASSERT_NE(popup()->m_pContentPlayerLayer[p.slot], nullptr) << p.slot;
        EXPECT_TRUE(popup()->m_pContentPlayerLayer[p.slot]->isVisible());
        EXPECT_EQ(Slot(p.slot, "Title")->frame(), p.title) << p.slot;
        EXPECT_TRUE(Slot(p.slot, "Title")->isVisible());
        EXPECT_EQ(Slot(p.slot, "Body")->frame(), p.body) << p.slot;  // grade + 2
        EXPECT_FALSE(Slot(p.slot, "Item")->isVisible());
        EXPECT_LT(cardscreen::CardOff(popup()->m_pContentPlayerCard[p.slot], Slot(p.slot, "Body")), 6)
            << "slot " << p.slot << ": the 0.9-scaled card lies on its content card";
    }
    EXPECT_EQ(SlotText(4), "25,000pcs");
    // A slot has no player layer until a player is first placed in it. Slot 3 holds an item here,
    // so its pointer is still null; the next package puts a player there and the layer must then
    // exist.
    EXPECT_EQ(popup()->m_pContentPlayerLayer[3], nullptr);

    // Another package hides the player layers its items do not use; a player of another footballer: frame 11.
    Package(190004, 30000);
    // Layers made for the previous package are kept and hidden, not removed, so the pointers stay
    // valid and only the visibility changes.
    for (int slot : {0, 1, 2}) EXPECT_FALSE(popup()->m_pContentPlayerLayer[slot]->isVisible()) << slot;
    ASSERT_NE(popup()->m_pContentPlayerLayer[3], nullptr);
    EXPECT_TRUE(popup()->m_pContentPlayerLayer[3]->isVisible());
    EXPECT_EQ(Slot(3, "Title")->frame(), 11);
    // Item contents: Category 2 shows the sub-pictures, a pack shows its grade marks.
    EXPECT_TRUE(Slot(0, "Position")->isVisible());
    EXPECT_EQ(Slot(0, "Position")->frame(), 5);
    EXPECT_EQ(Slot(0, "Title")->positionY(), 152);
    EXPECT_FALSE(Slot(1, "Position")->isVisible());
    EXPECT_TRUE(Slot(2, "Grade")->isVisible());
    EXPECT_EQ(Slot(2, "Grade")->frame(), 1);
    EXPECT_EQ(Slot(2, "Scout")->frame(), 1);
}

TEST_F(ProductPopupTest, AGapInThePackageRowIsDrawnWithoutCompaction) {
    Package(190007, 100);
    // The count is 3 although the second place is empty. An empty place still takes up a slot, so
    // 306001 stays in slot 2 instead of moving forward, and the content at number 4 is not drawn.
    EXPECT_EQ(popup()->m_nContentCount, 3);
    EXPECT_EQ(popup()->m_nContentItem[0], 305001);
    EXPECT_EQ(popup()->m_nContentItem[1], 0);
    EXPECT_EQ(popup()->m_nContentItem[2], 306001);
    EXPECT_FALSE(SlotLayer(3)->isVisible());  // number 4 is beyond the count
    EXPECT_EQ(Slot(1, "Body")->frame(), 0);   // drawn from the all-zero row
    EXPECT_EQ(Slot(2, "Body")->frame(), 7);
}

TEST_F(ProductPopupTest, PackagePriceWithItsCurrencyIconToTheLeft) {
    // A null text is allowed and leaves the text label empty, while the title still comes from the
    // package.
    Package(190003, 12000, true, nullptr);
    EXPECT_EQ(d->text(popup()->m_pPackagePriceLabel), "12,000");
    EXPECT_TRUE(popup()->m_pPackagePriceLabel->isVisible());
    const float width = popup()->m_pPackagePriceLabel->contentSize().width;
    // The icon moves left as the price gets wider, by half the label's width plus 5 from x 284.5.
    // A width of 40 would put it at 284.5 - 25 = 259.5.
    EXPECT_FLOAT_EQ(Window("CostType")->positionX(), 284.5f - (width * 0.5f + 5));
    EXPECT_TRUE(Window("CostType")->isVisible());
    EXPECT_EQ(d->text(popup()->m_pTitleLabel), "Starter Bundle");
    EXPECT_EQ(d->text(popup()->m_pTextLabel), "");
    Package(190003, 12000, true, "Three things\\nat once");
    EXPECT_EQ(d->text(popup()->m_pTextLabel), "Three things\nat once");
}

TEST_F(ProductPopupTest, TheSixCardsComeFromOneParseOfTheCardLevel) {
    // Parses is a running total, so it is read before the first show and only the difference is
    // compared.
    const int before = Parses();
    Single(150000, 100, 1, -1);
    EXPECT_EQ(Parses() - before, 1);
    // This package fills all five slots, which with the single card makes six cards. Neither it
    // nor the reward may add a parse, so the difference must still be 1 at the end.
    Package(190005, 100);
    Reward(190001, 3, 1);
    EXPECT_EQ(Parses() - before, 1);
}

}  // namespace
