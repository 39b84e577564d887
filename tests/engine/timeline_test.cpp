// The node-graph animation reader: fixture timelines, the defaults of a missing file, end-of-sequence calls,
// chaining, replacement, keyframes and the driver's duration override.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/FileUtils.h"
#include "stage/Fixture.h"
#include "stage/Scene.h"
#include "stage/Scheduler.h"
#include "stage/TestDriver.h"
#include "stage/TimelineReader.h"

using namespace stage;

namespace {

const char* const kFixture = R"({ "timelines": { "ccb/GetItem/compensation_ani.ccbi": {
    "pos": [285, 426], "size": [10, 20], "autoplay": "Default Timeline",
    "sequences": { "Default Timeline": 1.5, "reverse": 0.8, "test": { "duration": 0.5, "next": "reverse" } },
    "children": [ { "tag": 0, "size": [100, 100], "pos": [5, 6], "children": [ { "tag": 4 } ],
                    "keys": { "x": [[0.0, 0], [1.5, 40]], "opacity": [[0.0, 0], [0.5, 255]],
                              "visible": [[0.0, 0], [0.25, 1]] } } ] } } })";

// Records completions with the frame they came in and whether the scheduler phase was running.
struct Ends : TimelineDelegate {
    std::vector<std::string> names;
    std::vector<int> frames;
    bool inPhase = true;
    int* clock = nullptr;
    void sequenceCompleted(const std::string& name) override {
        names.push_back(name);
        frames.push_back(*clock);
        inPhase = inPhase && Scheduler::shared().inPhase();
    }
};

class TimelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Fixture::loadText(kFixture));
        scene = Scene::create();
        d.runScene(scene);
        ends.clock = &frame;
    }
    Node* read(const std::string& file) {
        TimelineReader* r = TimelineReader::create();
        Node* root = r->read(file);
        manager = r->animationManager();
        manager->setDelegate(&ends);
        scene->addChild(root);
        return root;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            ++frame;
            d.frames(1);
        }
    }
    TestDriver d;
    Scene* scene = nullptr;
    TimelineManager* manager = nullptr;
    Ends ends;
    int frame = 0;
};

TEST_F(TimelineTest, MissingFileBuildsPlaysAndCallsBack) {
    Node* root = read("ccb/Nothing/here.ccbi");
    EXPECT_EQ(root->position(), Point(0, 0));
    EXPECT_EQ(root->contentSize(), Size(0, 0));
    EXPECT_EQ(manager->runningSequence(), "Default Timeline");
    EXPECT_DOUBLE_EQ(manager->duration("anything at all"), 1.0);
    frames(59);
    EXPECT_TRUE(ends.names.empty());
    frames(1);  // 60 frames of 16 667 µs reach 1.0 s
    EXPECT_EQ(ends.names, std::vector<std::string>{"Default Timeline"});
    EXPECT_TRUE(ends.inPhase);
    EXPECT_EQ(manager->runningSequence(), "");

    manager->run("an unknown name");
    frames(60);
    EXPECT_EQ(ends.names.back(), "an unknown name");
    EXPECT_EQ(ends.frames.back(), 120);

    // Children looked up by tag exist on demand, nested too, also when asked through the plain node interface
    // (game code holds the reader's nodes as Node*).
    Node* child = root->childByTag(3);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->tag(), 3);
    EXPECT_NE(dynamic_cast<Sprite*>(child), nullptr);
    Node* inner = child->childByTag(0);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->parent(), child);
    EXPECT_EQ(root->childByTag(3), child);
}

TEST_F(TimelineTest, FixtureSequencesEndOnTimeInEveryForm) {
    struct Case {
        const char* run;   // "" = the autoplay
        int replaceAfter;  // frames before "reverse" replaces it (0 = never)
        std::vector<std::string> names;
        std::vector<int> frames;  // frame of each completion
    };
    const Case cases[] = {
        {"", 0, {"Default Timeline"}, {90}},         // 1.5 s
        {"reverse", 0, {"reverse"}, {48}},           // 0.8 s
        {"test", 0, {"test", "reverse"}, {30, 78}},  // chained: 0.5 s then 0.8 s
        {"", 30, {"reverse"}, {78}},                 // the replaced sequence never calls back
    };
    for (const Case& c : cases) {
        ends = Ends();
        ends.clock = &frame;
        frame = 0;
        read("ccb/GetItem/compensation_ani.ccbi");
        if (*c.run) manager->run(c.run);
        if (c.replaceAfter) {
            frames(c.replaceAfter);
            manager->run("reverse");
        }
        frames(200);
        EXPECT_EQ(ends.names, c.names) << c.run;
        EXPECT_EQ(ends.frames, c.frames) << c.run;
        scene->removeAllChildren();
    }
}

TEST_F(TimelineTest, TreeAndKeyframesFollowTheFixture) {
    // The game reads through a temporary search path.
    FileUtils::shared().addSearchPath("ccb/GetItem");
    Node* root = read("compensation_ani.ccbi");
    FileUtils::shared().removeSearchPath("ccb/GetItem");
    EXPECT_EQ(TimelineLibrary::shared().readLog().back(), "ccb/GetItem/compensation_ani.ccbi");
    EXPECT_EQ(root->position(), Point(285, 426));
    EXPECT_EQ(root->contentSize(), Size(10, 20));
    auto* child = dynamic_cast<TimelineNode*>(root->childByTag(0));
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->contentSize(), Size(100, 100));
    ASSERT_NE(child->childByTag(4), nullptr);
    EXPECT_EQ(child->childCount(), 1u);

    // At the start: x 0, transparent, hidden.
    EXPECT_EQ(child->positionX(), 0.0f);
    EXPECT_EQ(child->opacity(), 0);
    EXPECT_FALSE(child->isVisible());
    frames(15);  // 0.25 s
    EXPECT_NEAR(child->positionX(), 6.67f, 0.01f);
    EXPECT_EQ(child->opacity(), 128);
    EXPECT_TRUE(child->isVisible());
    frames(30);  // 0.75 s
    EXPECT_NEAR(child->positionX(), 20.0f, 0.01f);
    EXPECT_EQ(child->opacity(), 255);
    frames(45);  // the end lands exactly on the last key
    EXPECT_EQ(child->positionX(), 40.0f);
    EXPECT_EQ(child->positionY(), 6.0f);
    EXPECT_EQ(ends.names, std::vector<std::string>{"Default Timeline"});

    TimelineLibrary::shared().purge();
    EXPECT_EQ(TimelineLibrary::shared().purgeCount(), 1);
}

TEST_F(TimelineTest, DriverOverrideSetsEveryDuration) {
    TimelineLibrary::shared().setDurationOverride(0);
    read("ccb/GetItem/compensation_ani.ccbi");
    EXPECT_DOUBLE_EQ(manager->duration("Default Timeline"), 0.0);
    frames(1);  // a zero-length sequence ends in the next frame
    EXPECT_EQ(ends.names, std::vector<std::string>{"Default Timeline"});
    TimelineLibrary::shared().setDurationOverride(0.1);
    manager->run("test");
    frames(12);
    EXPECT_EQ(ends.names, (std::vector<std::string>{"Default Timeline", "test", "reverse"}));
    EXPECT_EQ(ends.frames, (std::vector<int>{1, 7, 13}));
    d.reset();
    EXPECT_LT(TimelineLibrary::shared().durationOverride(), 0);
}

TEST_F(TimelineTest, NothingRunsBeforeTheRootIsOnStage) {
    TimelineReader* r = TimelineReader::create();
    Node* root = r->read("ccb/Nothing/here.ccbi");
    root->retain();
    r->animationManager()->setDelegate(&ends);
    frames(120);
    EXPECT_TRUE(ends.names.empty());
    scene->addChild(root);
    root->release();
    frames(60);
    EXPECT_EQ(ends.names, std::vector<std::string>{"Default Timeline"});
}

}  // namespace
