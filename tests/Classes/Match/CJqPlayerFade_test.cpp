// Match player fades: the node and each child fade by themselves around every restart. The player keeps its
// fade actions and runs them again; what the nodes show must be what new actions would show, frame by frame,
// and fading again once the actions exist makes no new objects.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <vector>

#include "AllocationCount.h"
#include "MatchTestSupport.h"
#include "stage/ActionManager.h"
#include "stage/Actions.h"
#include "stage/Engine.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"
#include "stage/Tintable.h"

using matchtest::BoardTest;

namespace {

class PlayerFadeTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        // Actions earlier cases left running (no driver resets the engine here) would move the action manager's
        // growth into the counted stretch.
        stage::ActionManager::shared().clear();
        player = P(0, 7);
        shown = MakeTree();
        player->AttachNode(shown, static_cast<stage::Sprite*>(shown->childAt(0)));
        reference = MakeTree();
        reference->retain();
    }
    void TearDown() override {
        for (stage::Node* tree : {shown, reference}) {
            tree->stopAllActions();
            for (stage::Node* child : tree->children()) child->stopAllActions();
            tree->onExit();
        }
        reference->release();
        BoardTest::TearDown();
    }

    // A player's node as the board builds it: the body, the shadow and the marker below it, the name tag. It
    // enters at once, so its actions run without a scene.
    static stage::Node* MakeTree() {
        stage::Node* node = stage::Node::create();
        node->addChild(stage::Sprite::create());
        node->addChild(stage::Sprite::create(), -1, 1010101);
        node->addChild(stage::Sprite::create(), -1, 1010102);
        node->addChild(stage::TextLabel::create("name", "font", 16));
        node->onEnter();
        return node;
    }
    // What the player's fades were before they were kept: new actions on the node and each child.
    void FreshFade(bool in) {
        reference->runAction(in ? stage::act::fadeIn(0.5) : stage::act::fadeOut(0.5));
        for (stage::Node* child : reference->children())
            child->runAction(in ? stage::act::fadeIn(0.5) : stage::act::fadeOut(0.5));
    }
    void FreshStop() {
        reference->stopAllActions();
        for (stage::Node* child : reference->children()) {
            child->stopAllActions();
            if (auto* tint = dynamic_cast<stage::Tintable*>(child)) tint->setOpacity(255);
        }
    }
    static void Frame() { stage::ActionManager::shared().step(stage::Engine::kFrameMicros); }

    CJqPlayer* player = nullptr;
    stage::Node* shown = nullptr;      // the player's node, held by the player
    stage::Node* reference = nullptr;  // the same tree faded the old way
};

TEST_F(PlayerFadeTest, KeptFadesShowWhatNewFadesWouldFrameByFrame) {
    enum class Op { Out, In, Stop, NewChild };
    struct Event {
        int frame;
        Op op;
        const char* what;
    };
    // The restarts' pattern: a fade out, the fade in ten logic steps (one or two frames) later while it runs.
    const Event script[] = {
        {0, Op::Out, "first fade out"},
        {2, Op::In, "fade in while the fade out runs"},
        {40, Op::Out, "the next restart, the fades over"},
        {41, Op::In, "its fade in"},
        {44, Op::Out, "a fade out while both kept fades run"},
        {46, Op::In, "and the fade in again"},
        {60, Op::Stop, "stopped (a replay)"},
        {61, Op::NewChild, "a child added after the fades were kept"},
        {62, Op::Out, "fade out with the new child"},
        {63, Op::In, "fade in with the new child"},
        {100, Op::Stop, "end"},
    };
    std::size_t next = 0;
    for (int frame = 0; frame <= 100; ++frame) {
        for (; next < std::size(script) && script[next].frame == frame; ++next) {
            switch (script[next].op) {
                case Op::Out:
                    player->setFadeOut();
                    FreshFade(false);
                    break;
                case Op::In:
                    player->setFadeIn();
                    FreshFade(true);
                    break;
                case Op::Stop:
                    player->stopAction();
                    FreshStop();
                    break;
                case Op::NewChild:
                    for (stage::Node* tree : {shown, reference}) tree->addChild(stage::Sprite::create(), 2);
                    break;
            }
        }
        Frame();
        const char* what = script[next - 1].what;
        ASSERT_EQ(shown->childCount(), reference->childCount());
        for (std::size_t c = 0; c < shown->childCount(); ++c) {
            auto* got = dynamic_cast<stage::Tintable*>(shown->childAt(c));
            auto* want = dynamic_cast<stage::Tintable*>(reference->childAt(c));
            ASSERT_TRUE(got && want);
            ASSERT_EQ(got->opacity(), want->opacity()) << "frame " << frame << " child " << c << ", after: " << what;
        }
        ASSERT_EQ(player->IsAction(), reference->numberOfRunningActions() > 0) << "frame " << frame << ", " << what;
        const auto* body = dynamic_cast<stage::Tintable*>(reference->childAt(0));
        ASSERT_EQ(player->IsOpaque(), body->opacity() == 255) << "frame " << frame << ", " << what;
        if (frame == 20) {
            EXPECT_FALSE(player->IsOpaque());  // the fade in is under way
        }
    }
    EXPECT_TRUE(player->IsOpaque());
}

// Whether the body is opaque follows each fade, asked at every frame and as a fade starts, before its first step;
// the fades of earlier restarts were over and seen opaque.
TEST_F(PlayerFadeTest, OpaqueFollowsEveryRestartsFades) {
    const auto* body = dynamic_cast<stage::Tintable*>(shown->childAt(0));
    ASSERT_TRUE(body);
    EXPECT_TRUE(player->IsOpaque());
    for (int restart = 0; restart < 3; ++restart) {
        player->setFadeOut();
        EXPECT_TRUE(player->IsOpaque()) << restart;  // not stepped yet
        for (int i = 0; i < 40; ++i) {
            Frame();
            EXPECT_EQ(player->IsOpaque(), body->opacity() == 255) << restart << " out " << i;
        }
        EXPECT_FALSE(player->IsOpaque()) << restart;
        player->setFadeIn();
        for (int i = 0; i < 40; ++i) {
            Frame();
            EXPECT_EQ(player->IsOpaque(), body->opacity() == 255) << restart << " in " << i;
        }
        EXPECT_TRUE(player->IsOpaque()) << restart;
    }
}

// The tests of who takes part read the player, not his node: hiding him, sending him off, showing him again and
// a substitute in his slot reach both, and a node attached while he is off takes what he is.
TEST_F(PlayerFadeTest, HidingAndSendingOffReachTheNodeAndTheTests) {
    player->SetVisible(false);
    EXPECT_FALSE(shown->isVisible());
    EXPECT_FALSE(player->IsVisible());
    EXPECT_FALSE(player->IsActive());
    player->SetVisible(true);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_TRUE(player->IsActive());
    board->RecordRed(0, 7);
    EXPECT_FALSE(shown->isVisible());
    EXPECT_FALSE(player->IsVisible());
    EXPECT_FALSE(player->IsActive());

    shown->retain();  // the player lets go of it below
    player->AttachNode(reference, static_cast<stage::Sprite*>(reference->childAt(0)));
    EXPECT_FALSE(reference->isVisible());
    EXPECT_FALSE(player->IsActive());
    player->SetVisible(true);
    EXPECT_TRUE(reference->isVisible());
    EXPECT_FALSE(shown->isVisible());  // no longer his
    EXPECT_TRUE(player->IsVisible());
    EXPECT_FALSE(player->IsActive());  // still sent off
    player->AttachNode(shown, static_cast<stage::Sprite*>(shown->childAt(0)));
    shown->release();
    EXPECT_TRUE(shown->isVisible());
    player->ReloadPlayerInfo(12);  // a substitute takes the slot
    EXPECT_FALSE(player->IsSentOff());
    EXPECT_TRUE(player->IsActive());
}

TEST_F(PlayerFadeTest, FadingAgainMakesNoNewObjects) {
    // The first restart makes the kept fades and lets the action manager grow.
    player->setFadeOut();
    player->setFadeIn();
    for (int i = 0; i < 40; ++i) Frame();
    const long before = AllocationCount();
    for (int restart = 0; restart < 5; ++restart) {
        player->setFadeOut();
        Frame();
        player->setFadeIn();  // while the fade out runs
        player->setFadeIn();  // and again while it runs itself
        Frame();
        if (restart == 3) player->stopAction();
        for (int i = 0; i < 35; ++i) Frame();
        player->setFadeOut();  // a fade left running into the next restart
    }
    EXPECT_EQ(AllocationCount(), before);
}

}  // namespace
