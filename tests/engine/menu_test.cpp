// Menus of image items: claims, looks, activation and swallowing at -128.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/Menu.h"
#include "stage/Scene.h"
#include "stage/TestDriver.h"
#include "stage/TextureStore.h"
#include "stage/Touch.h"
#include "stage/TouchRouter.h"

using namespace stage;

namespace {

// Collects the names of the pressed items in order. The cast is unchecked, so whatever is wired to
// onPress has to be a Node.
struct Screen : Object {
    std::vector<std::string> pressed;
    void onPress(Object* sender) { pressed.push_back(static_cast<Node*>(sender)->name()); }
};

// Takes every touch at priority 0, after the menu.
struct Behind : TouchHandler {
    // Counts the touches that got past the menu; a touch the menu claims leaves it unchanged.
    int began = 0;
    bool touchBegan(Touch*) override {
        ++began;
        return true;
    }
};

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        d.runScene(scene);
        screen = new Screen();
        // Images are absent: 64 x 64 placeholders.
        item = ImageItem::create("btn_n.png", "btn_s.png", "btn_d.png", screen, &Screen::onPress);
        ASSERT_NE(item, nullptr);
        item->setName("OK");
        // The 64 x 64 box is centred on the position: 100 - 32 = 68 and 100 + 32 = 132.
        item->setPosition(100, 100);  // world box 68..132
        menu = Menu::create({item});
        scene->addChild(menu);
        TouchRouter::shared().addTargeted(&behind, 0, true);
    }
    void TearDown() override {
        // The router is shared while this handler is a member of the fixture, so it must be taken
        // out before the fixture is destroyed.
        TouchRouter::shared().remove(&behind);
        // Gives back the reference that came from new in SetUp.
        screen->release();
    }
    TestDriver d;
    Scene* scene = nullptr;
    Screen* screen = nullptr;
    ImageItem* item = nullptr;
    Menu* menu = nullptr;
    Behind behind;
};

TEST_F(MenuTest, ClaimsEnabledShownItemsAndActivatesOnReleaseInside) {
    EXPECT_EQ(item->contentSize(), Size(64, 64));
    EXPECT_EQ(TouchRouter::shared().priorityOf(menu), Menu::kPriority);
    struct Case {
        const char* what;
        GlPt at;
        GlPt release;
        bool disable, hide, transparent;
        bool claimed;
        int presses;
    };
    // The far edge belongs to the item, so 132 is claimed and 140 is not. Sliding off shows that
    // claiming and pressing are separate: the touch is taken at 100 but released at 200, so
    // nothing fires.
    const Case cases[] = {
        {"tap", {100, 100}, {100, 100}, false, false, false, true, 1},
        {"edge", {132, 132}, {132, 132}, false, false, false, true, 1},
        {"outside", {140, 100}, {140, 100}, false, false, false, false, 0},
        {"slide off", {100, 100}, {200, 100}, false, false, false, true, 0},
        {"disabled", {100, 100}, {100, 100}, true, false, false, false, 0},
        {"hidden menu", {100, 100}, {100, 100}, false, true, false, false, 0},
        {"opacity 0 still counts", {100, 100}, {100, 100}, false, false, true, true, 1},
    };
    for (const Case& c : cases) {
        // All three switches are set on every pass, so no row inherits the state of the one
        // before.
        item->setEnabled(!c.disable);
        menu->setVisible(!c.hide);
        item->setOpacity(c.transparent ? 0 : 255);
        screen->pressed.clear();
        behind.began = 0;
        // This is true in every row, so it can't tell who took the touch; isSelected and
        // behind.began do.
        EXPECT_TRUE(d.touchBegan(c.at, 0)) << c.what;  // the handler behind takes what the menu leaves
        EXPECT_EQ(item->isSelected(), c.claimed) << c.what;
        // The finger moves to the release point before it lifts, which is what takes it off the
        // item in the slide row.
        d.touchMoved(0, c.release);
        d.touchEnded(0);
        EXPECT_FALSE(item->isSelected()) << c.what;
        EXPECT_EQ(static_cast<int>(screen->pressed.size()), c.presses) << c.what;
        EXPECT_EQ(behind.began, c.claimed ? 0 : 1) << c.what;  // a claim swallows
    }
}

TEST_F(MenuTest, LooksFollowTheFingerAndTheEnabledFlag) {
    // The values seen in this test are 0 for normal, 1 for selected and 2 for disabled.
    EXPECT_EQ(item->look(), 0);
    d.touchBegan(GlPt{100, 100}, 0);
    EXPECT_EQ(item->look(), 1);
    EXPECT_TRUE(item->selectedImage()->isVisible());
    EXPECT_FALSE(item->normalImage()->isVisible());
    // Leaving the item changes its look but doesn't end the touch: coming back selects it again.
    d.touchMoved(0, GlPt{300, 300});
    EXPECT_EQ(item->look(), 0);
    d.touchMoved(0, GlPt{110, 110});
    EXPECT_EQ(item->look(), 1);
    // A second finger is not served while the first is down.
    EXPECT_TRUE(d.touchBegan(GlPt{100, 100}, 1));
    // The second finger went past the busy menu to the handler behind, though it landed on the
    // item.
    EXPECT_EQ(behind.began, 1);
    d.touchEnded(1);
    d.touchEnded(0);
    // One entry, although two fingers were lifted: the end of finger 1 fires nothing.
    EXPECT_EQ(screen->pressed, std::vector<std::string>{"OK"});
    item->setEnabled(false);
    EXPECT_EQ(item->look(), 2);
    EXPECT_TRUE(item->disabledImage()->isVisible());

    // In strict mode a missing normal image gives no item, so the caller's fallback runs.
    TextureStore::shared().setStrict(true);
    // Strict mode comes last because the item built in SetUp relies on placeholders.
    EXPECT_EQ(ImageItem::create("other_n.png", "", "", screen, &Screen::onPress), nullptr);
}

TEST_F(MenuTest, AFingerDownAgainWithoutItsReleaseCancelsItsFirstTouch) {
    // A lost release: the same finger id goes down again. The menu must not keep waiting for the first touch.
    EXPECT_TRUE(d.touchBegan(GlPt{100, 100}, 0));
    // The menu itself claims the repeated touch; had it still been waiting for the first, the
    // handler behind would have counted this one.
    EXPECT_TRUE(d.touchBegan(GlPt{100, 100}, 0));
    EXPECT_EQ(behind.began, 0);
    EXPECT_TRUE(item->isSelected());
    d.touchEnded(0);
    // Two touches began but one press is reported, so the cancelled touch fires nothing.
    EXPECT_EQ(screen->pressed, std::vector<std::string>{"OK"});
    // A full tap afterwards shows that the menu is free to serve new touches.
    EXPECT_TRUE(d.tap(GlPt{100, 100}));
    EXPECT_EQ(screen->pressed, (std::vector<std::string>{"OK", "OK"}));
    EXPECT_EQ(behind.began, 0);
}

}  // namespace
