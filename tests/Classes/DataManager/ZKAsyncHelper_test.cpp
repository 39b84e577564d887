// The image preloader with the engine's real loader thread; completions arrive as the driver runs frames.
#include <gtest/gtest.h>

#include <fstream>

#include "GLVCrypto.h"
#include "ZKAsyncHelper.h"
#include "stage/FileUtils.h"
#include "stage/TestDriver.h"
#include "stage/TextureLoader.h"
#include "stage/TextureStore.h"

namespace {

// A 1 x 1 PNG.
const char* const kPng = "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAQAAAC1HAwCAAAAC0lEQVR42mNkYAAAAAYAAjCB0C8AAAAASUVORK5CYII=";

// Gives each test three small image files and a log in which the actions leave their marks, so the
// order of callbacks can be compared as one string. The helper is a shared object that outlives
// the tests, so a test should leave no batch pending.
class ZKAsyncHelperTest : public ::testing::Test {
protected:
    ZKAsyncHelperTest() : helper(ZKAsyncHelper::sharedZKAsyncHelper()) {
        std::string png = GLVCrypto::base64decode(kPng, 0);
        for (const char* name : {"a.png", "b.png", "c.png"}) {
            std::ofstream(stage::FileUtils::shared().resourceRoot() + name, std::ios::binary) << png;
        }
    }
    // Actions that append their mark to the log.
    stage::CallFunc* mark(char c) {
        // The action captures this fixture and must not run after the test has ended.
        return stage::act::callFunc([this, c] { log += c; });
    }

    // Declared first so that it is built before the helper is fetched and before the constructor
    // body writes the image files.
    stage::TestDriver driver;
    ZKAsyncHelper* helper;
    std::string log;
};

TEST_F(ZKAsyncHelperTest, ABatchNotifiesForAllButTheLastThenFinishes) {
    // The counter belongs to the shared loader and may already be above zero, so the test compares
    // the difference.
    int decoded = stage::TextureLoader::shared().decodedCount();
    helper->setAsyncImageCallback(mark('F'), mark('n'));
    helper->runAsyncImage("a.png", "b.png", "c.png", nullptr);
    // Nothing completes inside the call when the images are not cached: all three are pending and
    // the log is empty until frames run.
    EXPECT_EQ(helper->pending(), 3);
    EXPECT_EQ(log, "");
    driver.settle();
    // Three images give two notifications, and the last one runs the finish action instead of a
    // third.
    EXPECT_EQ(log, "nnF");
    EXPECT_EQ(helper->pending(), 0);
    // Both actions are dropped once the batch is done, so the next batch needs them set again.
    EXPECT_EQ(helper->getFinishAction(), nullptr);
    EXPECT_EQ(helper->getNotifiAction(), nullptr);
    EXPECT_EQ(stage::TextureLoader::shared().decodedCount(), decoded + 3);  // decoded on the loader thread
    EXPECT_NE(stage::TextureStore::shared().find("a.png"), nullptr);
}

TEST_F(ZKAsyncHelperTest, BatchesTable) {
    struct Case {
        const char* what;
        std::vector<const char*> paths;  // given to runAsyncImage, ended by null
        bool cachedFirst;
        const char* duringCall;  // log right after runAsyncImage
        const char* after;       // log once loaded
    };
    // Cached images complete during the call itself, so the log is already full before a frame
    // runs. A file that cannot be loaded counts as completed, otherwise the finish action would
    // never come.
    const Case cases[] = {
        {"one image runs only the finish action", {"a.png"}, false, "", "F"},
        {"all cached finishes inside the call", {"a.png", "b.png"}, true, "nF", "nF"},
        {"the list ends at the first empty path", {"a.png", "", "b.png"}, false, "", "F"},
        {"a missing image still counts", {"a.png", "nowhere.png"}, false, "", "nF"},
    };
    for (const Case& c : cases) {
        // The shared state is reset for each case and the files are written again afterwards; an
        // image left in the cache would change when the callbacks run.
        driver.reset();
        log.clear();
        std::string png = GLVCrypto::base64decode(kPng, 0);
        for (const char* name : {"a.png", "b.png"})
            std::ofstream(stage::FileUtils::shared().resourceRoot() + name, std::ios::binary) << png;
        stage::TextureStore::shared().setStrict(true);
        if (c.cachedFirst)
            for (const char* p : c.paths) stage::TextureStore::shared().add(p);
        helper->setAsyncImageCallback(mark('F'), mark('n'));
        // The paths are a null-ended argument list, which cannot be built from a vector, hence one
        // call for each length. A case with four paths would need a branch of its own.
        if (c.paths.size() == 1)
            helper->runAsyncImage(c.paths[0], nullptr);
        else if (c.paths.size() == 2)
            helper->runAsyncImage(c.paths[0], c.paths[1], nullptr);
        else
            helper->runAsyncImage(c.paths[0], c.paths[1], c.paths[2], nullptr);
        EXPECT_EQ(log, c.duringCall) << c.what;
        driver.settle();
        EXPECT_EQ(log, c.after) << c.what;
        EXPECT_EQ(helper->pending(), 0) << c.what;
    }
}

TEST_F(ZKAsyncHelperTest, WithoutActionsABatchLoadsAndRunsNothing) {
    helper->runAsyncImage("a.png", "b.png", nullptr);
    driver.settle();
    EXPECT_EQ(helper->pending(), 0);
    EXPECT_NE(stage::TextureStore::shared().find("b.png"), nullptr);
}

TEST_F(ZKAsyncHelperTest, AFinishActionMayStartTheNextBatch) {
    // The action sets new actions while it is running itself. The helper must let go of the old
    // pair before running it, or it would clear G and m afterwards.
    helper->setAsyncImageCallback(stage::act::callFunc([this] {
                                      log += 'F';
                                      helper->setAsyncImageCallback(mark('G'), mark('m'));
                                      helper->runAsyncImage("b.png", "c.png", nullptr);
                                  }),
                                  mark('n'));
    helper->runAsyncImage("a.png", nullptr);
    driver.settle();
    // The first batch has one image and gives only F; the second has two and gives m, then G.
    EXPECT_EQ(log, "FmG");
}

TEST_F(ZKAsyncHelperTest, SettersKeepTheirActions) {
    stage::Ref<stage::CallFunc> a(mark('a'));
    int before = a->refCount();
    helper->setFinishAction(a.get());
    helper->setFinishAction(a.get());
    // Setting the same action twice adds one reference in total, and setting null gives it back.
    EXPECT_EQ(a->refCount(), before + 1);
    helper->setFinishAction(nullptr);
    EXPECT_EQ(a->refCount(), before);
    EXPECT_EQ(ZKAsyncHelper::sharedZKAsyncHelper(), helper);
}

}  // namespace
