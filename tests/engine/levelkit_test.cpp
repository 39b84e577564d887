// The level-design kit: on-demand objects and their grid, fixture levels and sheets, frames and animation, touch
// observers, copies and the loader's end.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "stage/FileUtils.h"
#include "stage/Fixture.h"
#include "stage/Layer.h"
#include "stage/LevelBatch.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Log.h"
#include "stage/Scene.h"
#include "stage/TestDriver.h"
#include "stage/TimelineReader.h"

using namespace stage;

namespace {

// The order of entries matters to the tests. Close names MAIN_LAYER as its parent before that
// layer's own entry, and TabA comes before TabB although its z is higher. Body carries both a size
// and an animation with another size, to show which one wins.
const char* const kFixture = R"({
  "sheets": { "Popup_Common.pshs": {
      "sprites": { "pop_body_01": { "size": [400, 300] } },
      "anims": { "PU_COM_Button3": { "frames": 3, "size": [120, 48], "delay": 0.1, "loop": false },
                 "Blink": { "frames": 4, "size": [20, 20], "delay": 0.05, "loop": true } } } },
  "levels": { "Levels/Popup_Notice.plhs": { "size": [569, 853], "objects": [
      { "kind": "sprite", "name": "Close", "parent": "MAIN_LAYER", "pos": [500, 700], "z": 2, "tag": 7,
        "sheet": "Popup_Common.pshs", "anim": "PU_COM_Button3" },
      { "kind": "layer", "name": "MAIN_LAYER", "pos": [10, 20] },
      { "kind": "sprite", "name": "Body", "pos": [284, 426], "size": [400, 300], "visible": false, "frame": 1,
        "sheet": "Popup_Common.pshs", "anim": "PU_COM_Button3" },
      { "kind": "batch", "name": "Tab_2", "parent": "MAIN_LAYER", "pos": [0, 0], "visible": false, "objects": [
          { "kind": "sprite", "name": "TabA", "pos": [100, 100], "z": 3 },
          { "kind": "sprite", "name": "TabB", "pos": [200, 100], "z": 1 } ] } ] } }
})";

// Holds a running scene with one empty layer, into which the tests load their levels. A test that
// releases a loader from the list itself must clear the list first, or TearDown releases that
// loader a second time.
class LevelKitTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Fixture::loadText(kFixture));
        scene = Scene::create();
        screen = Layer::create();
        scene->addChild(screen);
        d.runScene(scene);
    }
    // Runs before the members are destroyed, so the loaders end while the driver still exists.
    void TearDown() override {
        for (LevelLoader* l : loaders) l->release();
    }
    // A file that the fixture does not name still gives a usable loader: its layer, sprites and
    // batches are then made on demand when asked for by name.
    LevelLoader* load(const std::string& file) {
        LevelLoader* l = LevelLoader::create(file);
        l->addObjects(screen);
        loaders.push_back(l);
        return l;
    }

    TestDriver d;
    Scene* scene = nullptr;
    Layer* screen = nullptr;
    std::vector<LevelLoader*> loaders;
};

// Observers that write which sprite saw what.
struct Watcher : Object {
    // One entry per event in order of arrival, such as "began Over", so a comparison checks the
    // order between sprites as well as the events.
    std::vector<std::string> seen;
    void began(TouchRecord* r) { seen.push_back("began " + r->levelSprite()->uniqueName()); }
    void moved(TouchRecord* r) { seen.push_back("moved " + r->levelSprite()->uniqueName()); }
    void ended(TouchRecord* r) { seen.push_back("ended " + r->levelSprite()->uniqueName()); }
    // Watching a sprite again replaces its observers and does not double them; the touch tests
    // rely on this to restore a sprite between rows. No cancel observer is set here.
    void watch(LevelSprite* s) {
        s->onTouchBegan(this, &Watcher::began);
        s->onTouchMoved(this, &Watcher::moved);
        s->onTouchEnded(this, &Watcher::ended);
    }
};

TEST_F(LevelKitTest, MalformedFixtureEntriesFallBackToTheDefaults) {
    // Entries of the wrong JSON kind, and numbers out of int range, read as absent fields: nothing throws.
    ASSERT_TRUE(Fixture::loadText(R"({
      "levels": { "Levels/Number.plhs": 3,
                  "Levels/Odd.plhs": { "objects": [ 1, "two", { "name": "Big", "tag": 1e30, "z": -1e30,
                                                                 "frame": 5e9, "opacity": 1e12 } ] } },
      "sheets": { "Odd.pshs": { "sprites": { "s": 4 }, "anims": { "a": "x", "b": { "frames": 1e20 } } } },
      "timelines": { "odd.ccbi": { "children": [ 7, { "tag": 1e40, "keys": 3 } ], "sequences": [1] } } })"));
    struct Case {
        const char* what;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"level that is a number", [&] { EXPECT_NE(load("Levels/Number.plhs")->layer("MAIN_LAYER"), nullptr); }},
        {"objects of the wrong kind and huge numbers",
         [&] {
             // All four numbers lie outside the int range, so the defaults apply: tag -1, z 0,
             // frame 0 and opacity 255. They are not clamped to the nearest int.
             LevelSprite* big = load("Levels/Odd.plhs")->sprite("Big");
             ASSERT_NE(big, nullptr);
             EXPECT_EQ(big->tag(), -1);
             EXPECT_EQ(big->zOrder(), 0);
             EXPECT_EQ(big->frame(), 0);
             EXPECT_EQ(big->opacity(), 255);
         }},
        {"sheet entries of the wrong kind",
         [&] {
             // This level is not in the fixture; the loader only serves to make sprites from the
             // sheet.
             LevelLoader* l = load("Levels/None.plhs");
             EXPECT_EQ(l->newSprite("s", "s", "Odd.pshs", screen)->contentSize(), Size(30, 30));
             EXPECT_EQ(l->newSprite("a", "a", "Odd.pshs", screen)->frameCount(), 128);
             // 1e20 does not fit an int, so it counts as absent and gives the default of 128. A
             // large count that does fit is limited instead, as the damaged sheet test shows.
             EXPECT_EQ(l->newSprite("b", "b", "Odd.pshs", screen)->frameCount(), 128);
         }},
        {"timeline children and keys of the wrong kind",
         [&] {
             TimelineReader* r = TimelineReader::create();
             Node* root = r->read("odd.ccbi");
             ASSERT_NE(root, nullptr);
             // The child that is just the number 7 still becomes a node, so the one with the bad
             // tag stays at index 1.
             EXPECT_EQ(root->childCount(), 2u);
             // A timeline node without a usable tag gets 0, while a level sprite gets -1.
             EXPECT_EQ(root->childAt(1)->tag(), 0);
         }},
    };
    // An ASSERT inside run leaves only that lambda, so the remaining rows still get their turn;
    // the trace names the row that failed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NO_THROW(c.run());
    }
}

TEST_F(LevelKitTest, OnDemandObjectsSitInDistinctGridCells) {
    LevelLoader* l = load("Levels/Absent.plhs");
    // Making the layer uses up no grid cell, which is why the first sprite below lands in cell 0.
    Layer* main = l->layer("MAIN_LAYER");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->parent(), screen);
    EXPECT_EQ(main->position(), Point(0, 0));
    EXPECT_EQ(main->contentSize(), Size(569, 853));
    EXPECT_EQ(l->gameScreenSize(), Size(569, 853));

    // Cells by k: x = 16 + 32·(k mod 17), y = 853 − 16 − 32·((k div 17) mod 26).
    const std::pair<int, Point> cells[] = {
        {0, {16, 837}},  {1, {48, 837}},   {16, {528, 837}}, {17, {16, 805}},
        {35, {48, 773}}, {441, {528, 37}}, {442, {16, 837}},  // after 26 rows the grid starts again
    };
    for (const auto& [k, at] : cells) EXPECT_EQ(LevelLoader::gridPosition(k), at) << k;

    std::set<std::pair<float, float>> places;
    std::vector<LevelSprite*> made;
    // The cell number comes from a count of objects made so far, so k matches it only while
    // nothing else is made on demand in between.
    for (int k = 0; k < 40; ++k) {
        LevelSprite* s = l->sprite("Button" + std::to_string(k));
        made.push_back(s);
        EXPECT_EQ(s->position(), LevelLoader::gridPosition(k)) << k;
        places.insert({s->position().x, s->position().y});
    }
    EXPECT_EQ(places.size(), 40u);
    LevelBatch* b = l->batch("Tab_9");
    // Batches draw from the same count as sprites, so this one follows the forty buttons.
    EXPECT_EQ(b->position(), LevelLoader::gridPosition(40));
    EXPECT_EQ(b->parent(), main);
    EXPECT_EQ(l->sprite("Button3"), made[3]);  // a second lookup finds the same sprite
    EXPECT_EQ(LevelLoader::onDemandCount(), 41);

    LevelSprite* s = made[5];
    EXPECT_EQ(s->parent(), main);
    // Boxes of 30 on a grid of 32 leave a gap between neighbours, which lets a tap at one sprite
    // miss the others.
    EXPECT_EQ(s->contentSize(), Size(30, 30));
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(s->zOrder(), 0);
    EXPECT_EQ(s->tag(), -1);
    // The default is large so that code setting a frame on a sprite without sheet data has its
    // number accepted.
    EXPECT_EQ(s->frameCount(), 128);
    s->setFrame(100);  // frame numbers taken from data are kept
    EXPECT_EQ(s->frame(), 100);

    // A tap at a name hits that sprite only.
    Watcher w;
    // All forty are watched, so a tap that also hit a neighbour would add its name to the list.
    for (LevelSprite* x : made) w.watch(x);
    // One sprite from each of the three rows in use: 18 is the second cell of row 1 and 39 the
    // sixth of row 2, counting rows from 0.
    for (int k : {0, 18, 39}) {
        w.seen.clear();
        const std::string name = "Button" + std::to_string(k);
        EXPECT_TRUE(d.tap(name));
        EXPECT_EQ(w.seen, (std::vector<std::string>{"began " + name, "ended " + name}));
    }

    // The driver's reset starts the count again.
    for (LevelLoader* x : loaders) x->release();
    // Keeps TearDown from releasing the same loaders again.
    loaders.clear();
    d.reset();
    EXPECT_EQ(LevelLoader::onDemandCount(), 0);
}

TEST_F(LevelKitTest, FixtureLevelBuildsItsObjects) {
    LevelLoader* l = load("Levels/Popup_Notice.plhs");
    Layer* main = l->layer("MAIN_LAYER");
    EXPECT_EQ(main->position(), Point(10, 20));  // the level's own layer, though a sprite named it first
    // The early mention by Close did not leave a second layer behind.
    EXPECT_EQ(screen->childCount(), 1u);

    LevelSprite* close = l->sprite("Close");
    EXPECT_EQ(close->parent(), main);
    EXPECT_EQ(close->position(), Point(500, 700));
    EXPECT_EQ(close->contentSize(), Size(120, 48));  // from its animation
    EXPECT_EQ(close->zOrder(), 2);
    EXPECT_EQ(close->tag(), 7);
    EXPECT_EQ(close->frameCount(), 3);
    EXPECT_EQ(close->sheetFile(), "Popup_Common.pshs");

    LevelSprite* body = l->sprite("Body");
    EXPECT_EQ(body->parent(), main);  // no parent named: MAIN_LAYER
    // The object's own size wins over the 120 x 48 of its animation.
    EXPECT_EQ(body->contentSize(), Size(400, 300));
    EXPECT_FALSE(body->isVisible());
    EXPECT_EQ(body->frame(), 1);

    LevelBatch* tab = l->batch("Tab_2");
    ASSERT_EQ(tab->sprites().size(), 2u);
    // Children in (z, arrival) order: TabB (z 1) before TabA (z 3).
    EXPECT_EQ(tab->sprites()[0]->uniqueName(), "TabB");
    // The index follows the drawing order, so TabA is second although the fixture lists it first.
    EXPECT_EQ(tab->indexOf(l->sprite("TabA")), 1);
    // The fixture hides only the batch; the sprites in it take over that state, and showing the
    // batch below shows them again.
    EXPECT_FALSE(l->sprite("TabA")->isVisible());
    tab->setVisible(true);
    EXPECT_TRUE(l->sprite("TabA")->isVisible());
    EXPECT_TRUE(l->sprite("TabB")->isVisible());
    // A misspelt name would not fail a lookup but quietly make a new object, so this count guards
    // the lookups above.
    EXPECT_EQ(LevelLoader::onDemandCount(), 0);  // nothing was made on demand
    // Close, Body and the two tabs: sprites inside a batch count as well.
    EXPECT_EQ(l->allSprites().size(), 4u);

    // Moving a sprite out of the batch into a plain layer keeps its z.
    LevelSprite* a = l->sprite("TabA");
    // Leaving the parent can drop the last reference, so the test holds one until the new parent
    // has taken the sprite.
    a->retain();
    a->removeFromParent(false);
    main->addChild(a);
    a->release();
    EXPECT_EQ(a->zOrder(), 3);
    EXPECT_EQ(tab->sprites().size(), 1u);
}

TEST_F(LevelKitTest, FramesStayInRangeAndAnimateInTheSpritesOwnUpdate) {
    LevelLoader* l = load("Levels/Popup_Notice.plhs");
    LevelSprite* close = l->sprite("Close");  // 3 frames
    struct Step {
        const char* op;
        int arg;
        int frame;
    };
    // The steps build on each other, starting from frame 0. A frame out of range is ignored, not
    // clamped: -1 leaves 2 instead of giving 0, and 128 leaves 0 instead of giving 2. Stepping by
    // hand stops at both ends and does not wrap.
    const Step steps[] = {
        {"set", 2, 2},  {"set", 3, 2},  {"set", -1, 2},  {"next", 0, 2}, {"prev", 0, 1},
        {"prev", 0, 0}, {"prev", 0, 0}, {"set", 128, 0}, {"next", 0, 1},
    };
    // Drops earlier messages so that the count below covers these steps alone.
    LogCapture::shared().clear();
    for (const Step& s : steps) {
        if (std::string(s.op) == "set") close->setFrame(s.arg);
        if (std::string(s.op) == "next") close->nextFrame();
        if (std::string(s.op) == "prev") close->prevFrame();
        EXPECT_EQ(close->frame(), s.frame) << s.op << " " << s.arg;
    }
    // The steps with 3, -1 and 128 are all refused, yet they share a single message.
    EXPECT_EQ(LogCapture::shared().count("Close: frame"), 1u);  // logged once per sprite

    // Animation: 0.1 s per frame, no loop: frames advance only once the game schedules the sprite's update.
    close->setFrame(0);
    close->playAnimation();
    // 12 driver frames are 0.2 s, enough for two steps if the animation were running.
    d.frames(12);
    EXPECT_EQ(close->frame(), 0);
    close->scheduleUpdate();
    // 6 driver frames make up the 0.1 s of one step.
    d.frames(6);
    EXPECT_EQ(close->frame(), 1);
    d.frames(6);
    EXPECT_EQ(close->frame(), 2);
    d.frames(30);
    // Half a second more would be five steps; without a loop the sprite stays on its last frame
    // and playing ends.
    EXPECT_EQ(close->frame(), 2);
    EXPECT_FALSE(close->isAnimationPlaying());

    // A looping animation from the sheet wraps around: 4 frames of 0.05 s.
    LevelSprite* blink = l->newSprite("Blink", "Blink", "Popup_Common.pshs", l->layer("MAIN_LAYER"));
    // The flag comes from the sheet's entry; nothing here sets it.
    EXPECT_TRUE(blink->isAnimationLooping());
    blink->scheduleUpdate();
    blink->restartAnimation();
    d.frames(12);  // 0.2 s: four steps
    // The four steps go 1, 2, 3 and back to 0.
    EXPECT_EQ(blink->frame(), 0);
    d.frames(3);
    EXPECT_EQ(blink->frame(), 1);
}

TEST_F(LevelKitTest, DamagedSheetAnimationsStillEndTheirUpdate) {
    // A near-zero delay or a huge frame count used to spin the sprite's update for ever; the delay is bounded when
    // the sheet is read and the update advances by whole frames at once.
    ASSERT_TRUE(Fixture::loadText(R"({ "sheets": { "Bad.pshs": { "anims": {
        "tiny": { "delay": 1e-10, "loop": true, "frames": 4 },
        "many": { "delay": 1e-10, "loop": false, "frames": 2000000000 },
        "nan": { "delay": -1, "frames": 3 } } } } })"));
    LevelLoader* l = load("Levels/None.plhs");
    struct Case {
        const char* anim;
        // Tiny delays are raised to 0.001 s, while a negative one becomes 0.
        float delay;     // as read
        int frames;      // as read
        int frameAfter;  // after one update of 1000 s; -1: any frame of the animation
        bool playing;
    };
    // For "tiny", 1000 s over 0.001 s is about a million steps, and float rounding makes the exact
    // end frame unreliable, hence -1. "many" has its two billion frames cut to 4096, so the
    // million steps run past the end and it stops on 4095.
    const Case cases[] = {
        {"tiny", 0.001f, 4, -1, true},  // about 10^6 whole frames, still looping
        {"many", 0.001f, 4096, 4095, false},
        {"nan", 0.0f, 3, 1, true},  // no delay: one frame per update
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anim);
        LevelSprite* s = l->newSprite(c.anim, c.anim, "Bad.pshs", screen);
        EXPECT_FLOAT_EQ(s->animationDelay(), c.delay);
        EXPECT_EQ(s->frameCount(), c.frames);
        s->restartAnimation();
        // Called directly, without scheduling, so exactly one update with a known time step runs.
        // If the update walked frame by frame without a bound, the test would hang here instead of
        // failing.
        s->update(1000.0f);
        if (c.frameAfter >= 0) {
            EXPECT_EQ(s->frame(), c.frameAfter);
        }
        EXPECT_GE(s->frame(), 0);
        EXPECT_LT(s->frame(), c.frames);
        EXPECT_EQ(s->isAnimationPlaying(), c.playing);
    }
}

TEST_F(LevelKitTest, TouchObserversClaimByBoxPriorityAndFlags) {
    LevelLoader* l = load("Levels/Absent.plhs");
    Layer* main = l->layer("MAIN_LAYER");
    LevelSprite* under = l->createSprite("Under", main);
    LevelSprite* over = l->createSprite("Over", main);
    for (LevelSprite* s : {under, over}) {
        // Both sprites get the same box, 150 to 250 on either axis, so only priority, order and
        // flags can decide between them.
        s->setTextureRect(Rect(0, 0, 100, 100));
        s->setPosition(200, 200);
    }
    Watcher w;
    w.watch(under);
    w.watch(over);  // registered later: served first at equal priority
    const GlPt centre{200, 200};

    // Neither swallows: both see the touch, the later one first; moved and ended follow the claim outside.
    EXPECT_TRUE(d.touchBegan(centre, 0));
    // This point is far outside both boxes; the sprites still hear of it because they claimed the
    // touch when it began.
    EXPECT_TRUE(d.touchMoved(0, GlPt{500, 500}));
    EXPECT_TRUE(d.touchEnded(0));
    EXPECT_EQ(w.seen, (std::vector<std::string>{"began Over", "began Under", "moved Over", "moved Under", "ended Over",
                                                "ended Under"}));

    struct Case {
        const char* what;
        void (*setup)(LevelSprite* under, LevelSprite* over);
        std::vector<std::string> seen;
    };
    // A row lists what one tap at the shared centre reports. Lower priorities are served first, so
    // -1 puts Under ahead of Over although Over registered later. Hiding a sprite changes nothing,
    // whereas the no-touch flag takes it out altogether.
    const Case cases[] = {
        {"swallowing front sprite",
         [](LevelSprite*, LevelSprite* o) {
             o->setSwallow(true);
             // With its began observer cleared, Over still claims the touch and reports the end.
             // Under hears nothing because Over swallows it.
             o->touchObservers().onTouchBegan(nullptr, nullptr);
         },
         {"ended Over"}},
        {"priority -1 goes first",
         [](LevelSprite* u, LevelSprite*) { u->setTouchPriority(-1); },
         {"began Under", "began Over", "ended Under", "ended Over"}},
        {"no-touch flag",
         [](LevelSprite*, LevelSprite* o) { o->setTouchDisabled(true); },
         {"began Under", "ended Under"}},
        {"hidden still gets touches",
         [](LevelSprite* u, LevelSprite*) { u->setVisible(false); },
         {"began Over", "began Under", "ended Over", "ended Under"}},
        {"stopped observers",
         [](LevelSprite*, LevelSprite* o) { o->stopTouchObservers(); },
         {"began Under", "ended Under"}},
    };
    // The rows share two sprites, so whatever an earlier row set is undone first. Watching Under
    // and then Over also brings back cleared or stopped observers and keeps Over the later one.
    for (const Case& c : cases) {
        under->setTouchPriority(0);
        over->setTouchPriority(0);
        under->setVisible(true);
        over->setTouchDisabled(false);
        over->setSwallow(false);
        w.watch(under);
        w.watch(over);
        c.setup(under, over);
        // Cleared after the setup, so the list holds only what the tap causes.
        w.seen.clear();
        d.tap(centre);
        EXPECT_EQ(w.seen, c.seen) << c.what;
    }

    // Leaving the stage forgets the observers; coming back needs them registered again.
    w.watch(over);
    // Keeps the layer alive between leaving the screen and being added again.
    main->retain();
    main->removeFromParent(false);
    // Taking out the layer is enough: the sprite below it loses its registration too.
    EXPECT_FALSE(over->touchObservers().isRegistered());
    screen->addChild(main);
    main->release();
    w.seen.clear();
    over->stopTouchObservers();
    under->stopTouchObservers();
    // The tap returns false because no sprite claimed it.
    EXPECT_FALSE(d.tap(centre));
    EXPECT_TRUE(w.seen.empty());
    // This is a plain box test that works without observers: 240 lies inside the edge at 250 and
    // 260 lies beyond it.
    EXPECT_TRUE(over->isTouchedAt(Point(240, 240)));
    EXPECT_FALSE(over->isTouchedAt(Point(260, 200)));
}

TEST_F(LevelKitTest, ACancelledTouchReachesTheClaimingSpritesCancelObserver) {
    LevelLoader* l = load("Levels/Absent.plhs");
    LevelSprite* card = l->createSprite("Card", l->layer("MAIN_LAYER"));
    card->setTextureRect(Rect(0, 0, 100, 100));
    card->setPosition(200, 200);
    Watcher w;
    w.watch(card);
    int cancelled = 0;
    // The observer can be a lambda as well as a member function. It counts only records that carry
    // a sprite, so a missing one would leave the count at 0.
    card->onTouchCancelled(&w, [&cancelled](TouchRecord* r) { cancelled += r->levelSprite() ? 1 : 0; });
    EXPECT_TRUE(card->touchObservers().hasObservers());

    EXPECT_TRUE(d.touchBegan(GlPt{200, 200}, 4));
    EXPECT_TRUE(d.touchCancelled(4));
    EXPECT_EQ(cancelled, 1);
    // A cancel takes the place of the end: the watcher gets no "ended" for this touch.
    EXPECT_EQ(w.seen, (std::vector<std::string>{"began Card"}));
    // A touch that never was claimed by the sprite is not reported to it.
    EXPECT_FALSE(d.touchBegan(GlPt{400, 400}, 5));
    d.touchCancelled(5);
    EXPECT_EQ(cancelled, 1);
    // Stopping the observers forgets the cancel observer too.
    card->stopTouchObservers();
    EXPECT_FALSE(card->touchObservers().hasObservers());
}

TEST_F(LevelKitTest, NewSpritesCopiesAndTheLoadersEnd) {
    LevelLoader* l = load("Levels/Popup_Notice.plhs");
    Layer* main = l->layer("MAIN_LAYER");
    struct Case {
        const char* name;
        const char* sheetName;
        Size size;
        int frames;
    };
    // The size is looked up under the sprite's name first and the animation under the sheet name.
    // In the second row "x" matches nothing, so the animation named like the sprite supplies both
    // size and frames.
    const Case cases[] = {
        {"pop_body_01", "PU_COM_Button3", {400, 300}, 3},  // the sheet's sprite size wins
        {"PU_COM_Button3", "x", {120, 48}, 3},             // the animation of the sprite's own name
        {"unknown", "nothing", {30, 30}, 128},             // defaults
    };
    for (const Case& c : cases) {
        LevelSprite* s = l->newSprite(c.name, c.sheetName, "Popup_Common.pshs", main);
        EXPECT_EQ(s->contentSize(), c.size) << c.name;
        EXPECT_EQ(s->frameCount(), c.frames) << c.name;
        // Sprites made this way start at the origin and take no grid cell.
        EXPECT_EQ(s->position(), Point(0, 0)) << c.name;
        EXPECT_EQ(s->parent(), main) << c.name;
    }

    // A sprite made like the level's object, and a duplicate: same properties and name, no observers.
    LevelSprite* again = l->createSprite("Close", main);
    // The new sprite shares the name, but a lookup still returns the one built with the level.
    EXPECT_NE(again, l->sprite("Close"));
    EXPECT_EQ(again->position(), Point(500, 700));
    EXPECT_EQ(again->frameCount(), 3);
    Watcher w;
    w.watch(again);
    // The level leaves Close at frame 0, so finding 2 on the duplicate shows that it copies the
    // sprite's present state and not the fixture entry.
    again->setFrame(2);
    LevelSprite* dup = again->duplicate();
    EXPECT_EQ(dup->uniqueName(), "Close");
    EXPECT_EQ(dup->frame(), 2);
    EXPECT_EQ(dup->contentSize(), Size(120, 48));
    EXPECT_FALSE(dup->touchObservers().isRegistered());

    LevelBatch* copy = l->copyBatch(l->batch("Tab_2"), "Tab_3");
    EXPECT_EQ(copy->uniqueName(), "Tab_3");
    EXPECT_EQ(copy->parent(), main);
    EXPECT_EQ(copy->sprites().size(), 2u);
    // The copy is registered under its new name; otherwise this lookup would make an empty batch
    // on demand.
    EXPECT_EQ(l->batch("Tab_3"), copy);

    // The loader's end removes what it made, wherever it sits now, except what was taken out.
    LevelSprite* kept = l->sprite("Body");
    LevelSprite* moved = l->sprite("TabB");
    moved->retain();
    moved->removeFromParent(false);
    screen->addChild(moved);
    moved->release();
    l->takeOut(kept);
    // These references keep both sprites valid for the checks after the loader has gone.
    Ref<LevelSprite> watchMoved(moved);
    Ref<LevelSprite> watchKept(kept);
    // This test releases the loader itself, so TearDown must not find it in the list.
    loaders.clear();
    l->release();
    // The sprite had moved to the screen, outside the level's layer, and was still removed.
    EXPECT_EQ(watchMoved->parent(), nullptr);
    // takeOut exempted Body, so it stays a child of the level's layer even though that layer has
    // left the screen.
    EXPECT_EQ(watchKept->parent(), main);
    EXPECT_EQ(main->parent(), nullptr);
}

TEST_F(LevelKitTest, CachedLevelsParseOncePerRun) {
    // The counter is shared and may already stand above zero, so the test compares against its
    // present value.
    const int before = FileUtils::shared().documentParseCount();
    LevelLoader* a = LevelLoader::createFromCache("Levels/Popup_Notice.plhs");
    LevelLoader* b = LevelLoader::createFromCache("Levels/Popup_Notice.plhs");
    EXPECT_EQ(FileUtils::shared().documentParseCount(), before + 1);
    a->addObjects(screen);
    b->addObjects(screen);
    EXPECT_EQ(a->sprite("Close")->frameCount(), 3);
    // The two loaders share the parsed document but not the objects built from it.
    EXPECT_NE(a->sprite("Close"), b->sprite("Close"));
    // These loaders never went into the fixture's list, so the test releases them by hand.
    a->release();
    b->release();
    EXPECT_EQ(screen->childCount(), 0u);
}

}  // namespace
