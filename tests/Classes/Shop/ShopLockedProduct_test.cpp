// A product above the user's level in the item shop's grid, once the tab's fade-in has settled: its lock cover
// lies over the card's count and price, with the level it needs and the lock mark above the cover.

#include "ShopScreenStage.h"

#include "LayoutCheck.h"
#include "ShopItemCard.h"
#include "stage/Engine.h"
#include "stage/GlyphLabel.h"
#include "stage/Scene.h"

using namespace shoptest;

namespace {

class ShopLockedProduct : public ShopScreenStage {};

TEST_F(ShopLockedProduct, TheLockCoverLiesOverTheCountAndPriceOnceTheFadeHasSettled) {
    EnterShop(1);
    ASSERT_EQ(shop->m_nCurrentTab, 1);
    // Product 170020 needs level 20; the sample user is below it.
    const auto& list = net->shop_item_list[1];
    std::size_t locked = list.size();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].item_seq == 170020) locked = i;
    ASSERT_LT(locked, list.size());
    d->seconds(1.0);  // the cards' fade-in (0.3 s) is over: every sprite of the card is opaque, the cover too

    stage::LevelLoader* card = shop->m_vCardList[1][locked];
    stage::Layer* layer = card->layer("MAIN_LAYER");
    stage::LevelSprite* block = card->sprite("Block");
    stage::LevelSprite* lock = card->sprite("Lock");
    ASSERT_TRUE(block->isVisible());
    ASSERT_TRUE(lock->isVisible());
    EXPECT_EQ(block->opacity(), 255);
    auto* count = dynamic_cast<stage::GlyphLabel*>(layer->childByTag(shopcard::GRID_COUNT));
    auto* price = dynamic_cast<stage::TextLabel*>(layer->childByTag(shopcard::GRID_PRICE));
    auto* level = dynamic_cast<stage::TextLabel*>(layer->childByTag(shopcard::GRID_LEVEL));
    ASSERT_NE(count, nullptr);
    ASSERT_NE(price, nullptr);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(count->string(), "X1");
    EXPECT_EQ(price->string(), "800");
    EXPECT_EQ(level->string(), "Lv.20");
    // The cover between the product's own labels and what the lock says.
    EXPECT_LT(count->zOrder(), block->zOrder());
    EXPECT_LT(price->zOrder(), block->zOrder());
    EXPECT_LT(block->zOrder(), lock->zOrder());
    EXPECT_LT(block->zOrder(), level->zOrder());

    // The layout check finds the count and price under the cover, and only those of the locked card, and its table
    // accepts them; the level label over the cover is free.
    std::vector<std::string> covered;
    for (const shots::LayoutFault& fault : shots::CheckLayout(stage::Engine::shared().runningScene(), 569, 853)) {
        if (fault.other != "Block") continue;
        covered.push_back(fault.label);
        EXPECT_EQ(fault.kind, "covered");
        EXPECT_TRUE(shots::IsAccepted("shop", "tab1_locked_product", fault)) << shots::Describe(fault);
    }
    std::sort(covered.begin(), covered.end());
    EXPECT_EQ(covered, (std::vector<std::string>{"800", "X1"}));
    Screenshot("shop", "tab1_locked_product");
}

}  // namespace
