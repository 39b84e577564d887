// The rest clock: it runs the engine's clock just until the last entrance of the drawn tree has ended (a popup's
// slide, a piece that waits for its turn and then fades in), takes a pulse repeated for good, a hidden node and a
// toast that has arrived and waits in view to leave as at rest, and fails the test when a screen keeps moving past its
// limit.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "RestClock.h"
#include "stage/Actions.h"
#include "stage/Layer.h"
#include "stage/LevelSprite.h"
#include "stage/Scene.h"
#include "stage/TestDriver.h"

using namespace stage;

namespace {

LevelSprite* Piece(Node* parent, const std::string& name, float x, float y) {
    LevelSprite* s = LevelSprite::create(name, Size(100, 60));
    s->setPosition(x, y);
    parent->addChild(s);
    return s;
}

Layer* Screen(TestDriver& d) {
    Scene* scene = Scene::create();
    Layer* screen = Layer::create();
    scene->addChild(screen);
    d.runScene(scene);
    return screen;
}

TEST(RestClock, RunsOnUntilTheLastEntranceHasEnded) {
    TestDriver d;
    Layer* screen = Screen(d);
    LevelSprite* body = Piece(screen, "Body", 284, 300);
    body->runAction(act::moveTo(0.5, Point(284, 426)));  // 30 frames
    // Waits a second for its turn, then fades in over half a second: on its way until 90 frames have run.
    LevelSprite* late = Piece(screen, "Late", 284, 600);
    late->setOpacity(0);
    late->runAction(act::sequence({act::delay(1), act::fadeIn(0.5)}));
    Piece(screen, "Start", 284, 100)->runAction(act::repeatForever(act::fadeIn(0.5)));
    LevelSprite* hidden = Piece(screen, "Hidden", 284, 700);
    hidden->setVisible(false);
    hidden->runAction(act::moveTo(30, Point(0, 0)));

    const double before = d.now();
    const int run = shots::RunToRest(d);
    EXPECT_GE(run, 90);
    EXPECT_LE(run, 92);  // the frame that ends the fade, give or take the first step's start
    EXPECT_NEAR(d.now() - before, run / 60.0, 1e-3);  // engine time moved by the frames run, no more
    EXPECT_EQ(body->position().y, 426);
    EXPECT_EQ(late->opacity(), 255);
    EXPECT_EQ(shots::RunToRest(d), 0);  // at rest: runs nothing more
}

TEST(RestClock, StopsOnceAToastHasArrivedAndWaitsInView) {
    TestDriver d;
    Layer* screen = Screen(d);
    // Drops in over 0.3 s (18 frames), waits two seconds in view, rises away.
    LevelSprite* toast = Piece(screen, "Toast", 284, 900);
    toast->runAction(act::sequence(
        {act::moveTo(0.3, Point(284, 817)), act::delay(2), act::moveTo(0.3, Point(284, 900)), act::hide()}));
    const int run = shots::RunToRest(d);
    EXPECT_GE(run, 18);
    EXPECT_LE(run, 20);
    EXPECT_EQ(toast->position().y, 817);  // at its place, as the player reads it
    EXPECT_TRUE(toast->isVisible());
    EXPECT_EQ(toast->numberOfRunningActions(), 1u);  // it leaves later
}

TEST(RestClock, DrawsOnlyTheRootsItIsGiven) {
    TestDriver d;
    Layer* screen = Screen(d);
    Piece(screen, "Sliding", 284, 300)->runAction(act::moveTo(30, Point(284, 426)));
    Layer* panel = Layer::create();
    screen->addChild(panel);
    LevelSprite* bar = Piece(panel, "Bar", 284, 500);
    bar->runAction(act::scaleTo(0.25, 2));
    EXPECT_LE(shots::RunToRest(d, {panel}), 16);
    EXPECT_EQ(bar->scaleX(), 2);
}

TEST(RestClock, FailsTheTestWhenTheScreenKeepsMoving) {
    TestDriver d;
    Layer* screen = Screen(d);
    Piece(screen, "Drifting", 284, 300)->runAction(act::moveTo(30, Point(284, 426)));
    int run = 0;
    EXPECT_NONFATAL_FAILURE(run = shots::RunToRest(d, {}, 1), "entrance: \"Drifting\"");
    EXPECT_EQ(run, 60);
}

}  // namespace
