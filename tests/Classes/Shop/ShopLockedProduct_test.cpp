// A product above the user's level in the item shop's grid, once the tab's fade-in has settled: its lock cover
// lies over the card's count and price and dims them without hiding them (the cover's picture is see-through
// whatever the fade leaves its node's opacity), with the level it needs and the lock mark above the cover.

#include <algorithm>
#include <vector>

#include "RestClock.h"
#include "ShopScreenStage.h"

#include "ShopItemCard.h"
#include "stage/Canvas.h"
#include "stage/Engine.h"
#include "stage/GlyphLabel.h"
#include "stage/Scene.h"

using namespace shoptest;

namespace {

class ShopLockedProduct : public ShopScreenStage {
protected:
    // The pixels of a label's box, drawn as the screen stands (names off), that differ from the box's corner: the
    // glyphs over their ground.
    static std::vector<bool> GlyphPixels(stage::Node* label) {
        constexpr int kWidth = 569, kHeight = 853;
        stage::Canvas* canvas = stage::Canvas::create(kWidth, kHeight);
        const bool names = stage::Canvas::placeholderNames();
        stage::Canvas::setPlaceholderNames(false);
        canvas->beginWithClear(0, 0, 0, 1);
        canvas->drawNode(stage::Engine::shared().runningScene());
        canvas->end();
        stage::Canvas::setPlaceholderNames(names);
        const stage::Rect box = label->nodeToWorldTransform().apply(
            stage::Rect(0, 0, label->contentSize().width, label->contentSize().height));
        const int x0 = static_cast<int>(box.origin.x) + 1, y0 = static_cast<int>(box.origin.y) + 1;
        const int x1 = static_cast<int>(box.origin.x + box.size.width) - 1,
                  y1 = static_cast<int>(box.origin.y + box.size.height) - 1;
        const std::uint32_t ground = canvas->pixel(x0, y0);
        std::vector<bool> glyphs;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) glyphs.push_back(canvas->pixel(x, y) != ground);
        return glyphs;
    }
};

TEST_F(ShopLockedProduct, TheLockCoverDimsTheCountAndPriceWithoutHidingThemOnceTheFadeHasSettled) {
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

    // What the player sees: the count's and the price's glyphs stand out inside their boxes with the cover shown
    // as with it hidden (the same pixels differ from the box's ground), only dimmer.
    EXPECT_LT(block->pictureAlpha(), 255);
    for (stage::Node* text : {static_cast<stage::Node*>(count), static_cast<stage::Node*>(price)}) {
        SCOPED_TRACE(text == count ? "count" : "price");
        const std::vector<bool> covered = GlyphPixels(text);
        block->setVisible(false);
        const std::vector<bool> bare = GlyphPixels(text);
        block->setVisible(true);
        ASSERT_GT(std::count(bare.begin(), bare.end(), true), 10);
        EXPECT_EQ(covered, bare);
    }
    shots::RunToRest(*d);
    Screenshot("shop", "tab1_locked_product");
}

}  // namespace
