#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "stage/ActionManager.h"
#include "stage/Actions.h"
#include "stage/ColorLayer.h"
#include "stage/Ease.h"
#include "stage/GlyphLabel.h"
#include "stage/Menu.h"
#include "stage/Scene.h"
#include "stage/Sprite.h"
#include "stage/TestDriver.h"
#include "stage/TextInput.h"
#include "stage/TextLabel.h"
#include "stage/Tintable.h"

using namespace stage;

namespace {

class ActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        d.runScene(scene);
        node = Sprite::create();
        scene->addChild(node);
    }
    std::vector<std::string> log;  // outlives the driver
    TestDriver d;
    Scene* scene = nullptr;
    Sprite* node = nullptr;
};

TEST_F(ActionTest, FirstStepComesNextPhaseAndEndsExactlyOnTheEndValues) {
    node->setPosition(10, 20);
    node->runAction(act::moveTo(0.1, Point(110, 20)));
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    EXPECT_EQ(node->position(), Point(10, 20));  // start captured, nothing moved yet
    d.frames(1);
    EXPECT_NEAR(node->positionX(), 10 + 100 * 0.16667, 1e-3);
    d.frames(4);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);  // 5 × 16 667 µs < 0.1 s
    d.frames(1);
    EXPECT_EQ(node->position(), Point(110, 20));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SequenceGivesLeftoverTimeToTheNextChildAndRunsInstantsAtCrossedBoundaries) {
    node->setPosition(0, 0);
    Sequence* seq = act::sequence({act::moveBy(0.02, Point(100, 0)), act::callFunc([&] { log.push_back("call"); }),
                                   act::moveBy(0.1, Point(0, 100)), act::hide()});
    node->runAction(seq);
    EXPECT_EQ(seq->current(), 0u);
    d.frames(2);  // 33 334 µs: the first move is done, the call ran, the second move has 13 334 µs
    EXPECT_EQ(log, std::vector<std::string>{"call"});
    EXPECT_EQ(seq->current(), 2u);  // the child playing now: the second move
    EXPECT_FLOAT_EQ(node->positionX(), 100);
    EXPECT_NEAR(node->positionY(), 100 * 0.013334 / 0.1, 1e-3);
    d.frames(5);  // 116 669 µs of 120 000
    EXPECT_TRUE(node->isVisible());
    d.frames(1);
    EXPECT_EQ(node->position(), Point(100, 100));
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatCarriesLeftoverAndZeroLengthInnerRunsOncePerStep) {
    int calls = 0;
    node->runAction(act::repeat(act::callFunc([&] { ++calls; }), 3));
    d.frames(1);
    EXPECT_EQ(calls, 1);
    d.frames(5);
    EXPECT_EQ(calls, 3);
    int forever = 0;
    node->runAction(act::repeatForever(act::callFunc([&] { ++forever; })));
    d.frames(4);
    EXPECT_EQ(forever, 4);
    node->stopAllActions();
    // 0.01 s cycles: one frame of 16 667 µs finishes one cycle and carries 6 667 µs into the next.
    node->setPosition(0, 0);
    node->runAction(act::repeat(act::moveBy(0.01, Point(10, 0)), 4));
    d.frames(1);
    EXPECT_NEAR(node->positionX(), 16.667, 1e-2);
    d.frames(2);
    EXPECT_FLOAT_EQ(node->positionX(), 40);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SpawnLastsAsLongAsTheLongestChild) {
    node->runAction(act::spawn({act::fadeOut(0.05), act::scaleTo(0.1, 2)}));
    d.frames(3);
    EXPECT_EQ(node->opacity(), 0);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    d.frames(3);
    EXPECT_FLOAT_EQ(node->scale(), 2);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

// A fade keeps the tint of the node it was last started on; once stopped it touches nothing, and on a node
// without a tint it does nothing at all.
TEST_F(ActionTest, AFadeTintsTheNodeItWasLastStartedOnAndNothingOnceStopped) {
    Sprite* other = Sprite::create();
    scene->addChild(other);
    FadeTo* fade = act::fadeOut(1.0);
    fade->start(node);
    fade->update(0.5);
    EXPECT_EQ(node->opacity(), 127);
    fade->start(other);
    fade->update(0.25);
    EXPECT_EQ(other->opacity(), 191);
    EXPECT_EQ(node->opacity(), 127);
    fade->stop();
    fade->update(1);
    EXPECT_EQ(other->opacity(), 191);
    Node* plain = Node::create();
    scene->addChild(plain);
    fade->start(plain);
    fade->update(1);
    EXPECT_EQ(other->opacity(), 191);
    EXPECT_EQ(node->opacity(), 127);
}

// A node kind of the game's own that takes a colour and an opacity beside the engine's kinds.
class OwnTintNode : public Node, public Tintable {};

// Every kind with an opacity is faded, whether it is one of the engine's kinds, a kind derived from one, or the
// game's own.
TEST_F(ActionTest, AFadeReachesEveryKindWithAnOpacity) {
    struct Case {
        Node* node;
        const char* kind;
    };
    const Case cases[] = {
        {Sprite::create(), "sprite"},
        {static_cast<Node*>((new TextLabel())->autorelease()), "text label"},
        {ColorLayer::create(Color4{0, 0, 0, 255}), "colour layer"},
        {static_cast<Node*>((new GlyphLabel())->autorelease()), "glyph label"},
        {static_cast<Node*>((new ImageItem())->autorelease()), "menu item"},
        {TextInput::create("", "font", 12), "text input"},
        {static_cast<Node*>((new OwnTintNode())->autorelease()), "the game's own kind"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        scene->addChild(c.node);
        auto* tint = dynamic_cast<Tintable*>(c.node);
        ASSERT_NE(tint, nullptr);
        tint->setOpacity(250);
        Ref<FadeTo> fade = act::fadeTo(1.0, 50);
        fade->start(c.node);
        fade->update(0.5);
        EXPECT_EQ(tint->opacity(), 150);  // halfway from 250 to 50
        fade->update(1);
        EXPECT_EQ(tint->opacity(), 50);
    }
}

TEST_F(ActionTest, ActionsOnANodeOffStageWaitAndCleanupStopsThem) {
    Ref<Sprite> loose = Sprite::create();
    loose->runAction(act::moveBy(0.1, Point(50, 0)));
    d.frames(10);
    EXPECT_EQ(loose->positionX(), 0);
    EXPECT_EQ(loose->numberOfRunningActions(), 1u);  // paused ones count
    scene->addChild(loose.get());
    d.frames(6);
    EXPECT_EQ(loose->positionX(), 50);
    loose->runAction(act::moveBy(1, Point(50, 0)));
    loose->removeFromParent(true);
    EXPECT_EQ(loose->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, CallFuncKeepsItsCalleeAliveAndMayRemoveItsNode) {
    struct Callee : Object {
        void hit() { ++*hits; }
        int* hits;
    };
    int hits = 0;
    Ref<Sprite> keep(node);
    auto* callee = new Callee();
    callee->hits = &hits;
    node->runAction(act::sequence({act::delay(0.02), act::callFuncN([](Node* n) { n->removeFromParent(true); }),
                                   act::callFunc(callee, &Callee::hit)}));
    callee->release();  // the action keeps it
    d.frames(2);
    EXPECT_EQ(hits, 0);  // the removal stopped the sequence before the third child
    EXPECT_EQ(node->parent(), nullptr);
    auto* direct = act::callFunc([&] { ++hits; });
    direct->execute();
    EXPECT_EQ(hits, 1);
}

TEST_F(ActionTest, JumpAndBlinkFollowTheirFormulas) {
    node->setPosition(0, 0);
    node->runAction(act::jumpBy(0.5, Point(100, 0), 40, 2));
    d.step(0.125);  // t = 0.25, f = frac(0.5) = 0.5: the top of the first jump
    EXPECT_NEAR(node->positionX(), 25, 1e-3);
    EXPECT_NEAR(node->positionY(), 40, 1e-3);
    d.step(0.375);
    EXPECT_EQ(node->position(), Point(100, 0));

    node->setVisible(true);
    node->runAction(act::blink(1.0, 2));
    d.step(0.2);  // t mod 0.5 = 0.2 ≤ 0.25
    EXPECT_FALSE(node->isVisible());
    d.step(0.1);  // 0.3 > 0.25
    EXPECT_TRUE(node->isVisible());
    node->setVisible(false);
    d.step(1.0);
    EXPECT_TRUE(node->isVisible());  // the visibility at start is back
}

TEST_F(ActionTest, EasesLandOnOneAndReversesMirror) {
    struct Case {
        EaseKind kind;
        double rate;
        double t, value;
    };
    const Case cases[] = {
        {EaseKind::In, 2, 0.5, 0.25},
        {EaseKind::Out, 2, 0.25, 0.5},
        {EaseKind::InOut, 2, 0.25, 0.125},
        {EaseKind::InOut, 2, 0.75, 0.875},
        {EaseKind::ExponentialIn, 0, 0, 0},
        {EaseKind::ExponentialIn, 0, 0.5, std::pow(2.0, -5)},
        {EaseKind::ExponentialOut, 0, 0.5, 1 - std::pow(2.0, -5)},
        {EaseKind::ElasticOut, 1.0, 0.25, std::pow(2.0, -2.5) * std::sin(0.0) + 1},
    };
    for (const Case& c : cases) EXPECT_NEAR(easeValue(c.kind, c.rate, c.t), c.value, 1e-9) << static_cast<int>(c.kind);
    const EaseKind all[] = {
        EaseKind::In,         EaseKind::Out,      EaseKind::InOut, EaseKind::ExponentialIn, EaseKind::ExponentialOut,
        EaseKind::ElasticOut, EaseKind::ElasticIn};
    for (double rate : {2.0, 1.0, 0.8, 0.4})
        for (EaseKind k : all) {
            EXPECT_EQ(easeValue(k, rate, 1.0), 1.0);
            EXPECT_NEAR(easeValue(k, rate, 0.0), 0.0, 1e-3);
        }
    EXPECT_EQ(mirroredEase(EaseKind::In), EaseKind::Out);
    EXPECT_EQ(mirroredEase(EaseKind::ExponentialOut), EaseKind::ExponentialIn);
    EXPECT_EQ(mirroredEase(EaseKind::InOut), EaseKind::InOut);

    auto* eased = act::easeIn(act::moveBy(0.1, Point(10, 0)), 2);
    auto* rev = static_cast<EaseAction*>(eased->reverse());
    EXPECT_EQ(rev->kind(), EaseKind::Out);
    node->setPosition(0, 0);
    node->runAction(act::sequence({eased, rev}));
    d.seconds(0.2);
    EXPECT_FLOAT_EQ(node->positionX(), 0);
}

TEST_F(ActionTest, ReverseAndCopy) {
    node->setScale(1);
    node->setRotation(0);
    node->setPosition(0, 0);
    Ref<Sequence> seq = act::sequence(
        {act::moveBy(0.05, Point(30, 0)), act::scaleBy(0.05, 4), act::rotateBy(0.05, 90), act::fadeOut(0.05)});
    node->runAction(seq->copy());
    d.seconds(0.25);
    EXPECT_EQ(node->position(), Point(30, 0));
    EXPECT_FLOAT_EQ(node->scale(), 4);
    EXPECT_FLOAT_EQ(node->rotation(), 90);
    EXPECT_EQ(node->opacity(), 0);
    node->runAction(seq->reverse());
    d.seconds(0.25);
    EXPECT_EQ(node->position(), Point(0, 0));
    EXPECT_FLOAT_EQ(node->scale(), 1);
    EXPECT_FLOAT_EQ(node->rotation(), 0);
    EXPECT_EQ(node->opacity(), 255);
    // "Scale to 0 at once": a zero duration lands in the next step.
    node->runAction(act::scaleTo(0, 0));
    d.frames(1);
    EXPECT_EQ(node->scale(), 0);
}

TEST_F(ActionTest, CopiesOfCompositesRunApartFromTheirOriginal) {
    // The original and its copy run at once on two nodes started half-way apart; each lands on its own end values.
    struct Case {
        const char* what;
        Ref<FiniteAction> action;  // autoreleased ones would go at the first frame's end
    };
    const Case cases[] = {
        {"sequence", act::sequence({act::moveBy(0.1, Point(40, 0)), act::moveBy(0.1, Point(0, 20))})},
        {"spawn", act::spawn({act::moveBy(0.2, Point(40, 20)), act::scaleBy(0.1, 3)})},
    };
    for (const Case& c : cases) {
        Sprite* other = Sprite::create();
        scene->addChild(other);
        node->setPosition(0, 0);
        node->setScale(1);
        other->setPosition(100, 100);
        node->runAction(c.action.get());
        d.seconds(0.1);
        other->runAction(c.action->copy());
        d.seconds(0.1);
        EXPECT_EQ(node->position(), Point(40, 20)) << c.what;
        d.seconds(0.1);
        EXPECT_EQ(other->position(), Point(140, 120)) << c.what;
        EXPECT_EQ(node->scale(), other->scale()) << c.what;
        other->removeFromParent();
    }
}

// An action kept by its owner and run again with rerunAction must show what a new action added at that moment
// shows, a still running one included: two sprites follow one script, one with new actions every time (the old
// ones left running beside them), the other with kept ones.
TEST_F(ActionTest, AKeptActionRunAgainShowsWhatAFreshActionWould) {
    enum class Op { Out, In, Dim, Stop };
    struct Event {
        int frame;
        Op op;
        const char* what;
    };
    const Event script[] = {
        {0, Op::Out, "fade out from opaque"},
        {5, Op::In, "fade in while the fade out runs"},
        {8, Op::Dim, "another fade after it"},
        {10, Op::In, "the kept fade in again while it runs: it must step after the dimming one"},
        {20, Op::Out, "the kept fade out again after it ended"},
        {26, Op::Out, "and again while it runs"},
        {40, Op::Stop, "stopped"},
        {42, Op::In, "run again after a stop"},
        {80, Op::Stop, "end"},
    };
    Sprite* fresh = node;
    Sprite* kept = Sprite::create();
    scene->addChild(kept);
    Ref<FiniteAction> keptOut = act::fadeOut(0.3);
    Ref<FiniteAction> keptIn = act::fadeIn(0.3);
    std::size_t next = 0;
    for (int frame = 0; frame <= 80; ++frame) {
        for (; next < std::size(script) && script[next].frame == frame; ++next) {
            switch (script[next].op) {
                case Op::Out:
                    fresh->runAction(act::fadeOut(0.3));
                    kept->rerunAction(keptOut.get());
                    break;
                case Op::In:
                    fresh->runAction(act::fadeIn(0.3));
                    kept->rerunAction(keptIn.get());
                    break;
                case Op::Dim:
                    fresh->runAction(act::fadeTo(0.2, 40));
                    kept->runAction(act::fadeTo(0.2, 40));
                    break;
                case Op::Stop:
                    fresh->stopAllActions();
                    kept->stopAllActions();
                    break;
            }
        }
        d.frames(1);
        const char* what = script[next - 1].what;
        ASSERT_EQ(fresh->opacity(), kept->opacity()) << "frame " << frame << ", after: " << what;
        ASSERT_EQ(fresh->numberOfRunningActions() > 0, kept->numberOfRunningActions() > 0)
            << "frame " << frame << ", after: " << what;
    }
    // The script did move the opacity both ways.
    EXPECT_EQ(kept->opacity(), 255);
    EXPECT_EQ(keptIn->target(), nullptr);
    EXPECT_EQ(keptOut->target(), nullptr);
}

// A kept action holds its target only while it runs, on one entry however often it is run again; running it on
// another node leaves the first one; a plain runAction of a running action changes nothing.
TEST_F(ActionTest, AKeptActionHoldsItsTargetOnlyWhileItRuns) {
    Sprite* first = Sprite::create();
    Sprite* second = Sprite::create();
    first->retain();
    second->retain();
    scene->addChild(first);
    scene->addChild(second);
    d.frames(1);  // their autoreleases are over
    const int firstRefs = first->refCount();
    const int secondRefs = second->refCount();
    const std::size_t before = ActionManager::shared().total();
    Ref<FiniteAction> kept = act::moveBy(0.1, Point(50, 0));

    first->rerunAction(kept.get());
    d.frames(2);
    for (int i = 0; i < 3; ++i) first->rerunAction(kept.get());  // starts over from where it stands
    EXPECT_EQ(first->refCount(), firstRefs + 1);
    EXPECT_EQ(first->numberOfRunningActions(), 1u);
    EXPECT_EQ(ActionManager::shared().total(), before + 1);
    const float from = first->positionX();
    EXPECT_GT(from, 0);
    first->runAction(kept.get());  // already running: left as it is
    d.frames(6);
    EXPECT_FLOAT_EQ(first->positionX(), from + 50);
    EXPECT_EQ(first->numberOfRunningActions(), 0u);
    EXPECT_EQ(first->refCount(), firstRefs);
    EXPECT_EQ(kept->target(), nullptr);

    // Stopped part-way, then run on the other node while it still runs on the first.
    first->setPosition(0, 0);
    first->rerunAction(kept.get());
    d.frames(3);
    first->stopAction(kept.get());
    EXPECT_EQ(first->refCount(), firstRefs);
    EXPECT_EQ(kept->target(), nullptr);
    const float stoppedAt = first->positionX();
    first->rerunAction(kept.get());
    d.frames(1);
    second->setPosition(0, 0);
    second->rerunAction(kept.get());
    EXPECT_EQ(kept->target(), second);
    EXPECT_EQ(first->numberOfRunningActions(), 0u);
    EXPECT_EQ(first->refCount(), firstRefs);
    EXPECT_EQ(second->refCount(), secondRefs + 1);
    EXPECT_EQ(ActionManager::shared().total(), before + 1);
    d.frames(6);
    EXPECT_GT(first->positionX(), stoppedAt);  // its one step on the first node stays
    EXPECT_FLOAT_EQ(second->positionX(), 50);
    EXPECT_EQ(second->refCount(), secondRefs);
    EXPECT_EQ(ActionManager::shared().total(), before);

    // Idle, the kept action keeps no node alive: the test holds the last reference once they leave the scene.
    first->removeFromParent();
    second->removeFromParent();
    EXPECT_EQ(first->refCount(), 1);
    EXPECT_EQ(second->refCount(), 1);
    first->release();
    second->release();
}

// Many targets with actions starting, stopping and ending in a mixed order: the count per node and the total
// stay right while the entries are compacted and kept actions are run again around them.
TEST_F(ActionTest, CountsStayRightAcrossManyTargetsAndReruns) {
    std::vector<Sprite*> nodes;
    std::vector<Ref<FiniteAction>> kept;
    for (int i = 0; i < 40; ++i) {
        Sprite* s = Sprite::create();
        scene->addChild(s);
        nodes.push_back(s);
        kept.push_back(act::delay(0.05 * (1 + i % 4)));
    }
    for (int round = 0; round < 5; ++round) {
        for (int i = 0; i < 40; ++i) {
            if ((i + round) % 3 == 0) nodes[i]->runAction(act::delay(0.05));
            nodes[i]->rerunAction(kept[i].get());
            if ((i + round) % 5 == 0) nodes[i]->rerunAction(kept[i].get());
        }
        const auto stopped = [round](int i) { return i % 7 == round; };
        for (int i = 0; i < 40; ++i)
            if (stopped(i)) nodes[i]->stopAllActions();
        std::size_t expected = 0;
        for (int i = 0; i < 40; ++i) {
            const std::size_t n = stopped(i) ? 0 : 1 + ((i + round) % 3 == 0 ? 1 : 0);
            ASSERT_EQ(nodes[i]->numberOfRunningActions(), n) << "round " << round << " node " << i;
            expected += n;
        }
        ASSERT_EQ(ActionManager::shared().total(), expected) << "round " << round;
        d.frames(4);  // 0.067 s: the 0.05 s ones are over
        for (int i = 0; i < 40; ++i)
            ASSERT_EQ(nodes[i]->numberOfRunningActions(), i % 4 == 0 || stopped(i) ? 0u : 1u)
                << "round " << round << " node " << i;
        d.frames(12);
    }
    EXPECT_EQ(ActionManager::shared().total(), 0u);
}

}  // namespace
