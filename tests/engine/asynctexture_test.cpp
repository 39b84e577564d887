// Asynchronous texture loads: real PNG files decoded on the stage-tex thread, completions one per frame in
// request order, cached textures at once, failures as null, the pixel format in force at load.
#include <gtest/gtest.h>

#include <dirent.h>

#include <fstream>
#include <string>
#include <vector>

#include "stage/FileUtils.h"
#include "stage/Fixture.h"
#include "stage/Image.h"
#include "stage/Scene.h"
#include "stage/TestDriver.h"
#include "stage/TextureLoader.h"
#include "stage/TextureStore.h"

using namespace stage;

namespace {

// Names of this process's threads.
std::vector<std::string> threadNames() {
    std::vector<std::string> names;
    DIR* dir = opendir("/proc/self/task");
    // Without /proc the list is empty, so a check for a thread name fails instead of being
    // skipped.
    if (!dir) return names;
    while (dirent* e = readdir(dir)) {
        if (e->d_name[0] == '.') continue;
        std::ifstream comm(std::string("/proc/self/task/") + e->d_name + "/comm");
        std::string n;
        // The comm file ends in a newline, which getline strips, so names compare exactly. A
        // thread that exits before its file is read adds an empty name, which matches nothing.
        std::getline(comm, n);
        names.push_back(n);
    }
    closedir(dir);
    return names;
}

struct Seen : Object {
    std::vector<std::string> loaded;  // "key WxH" or "null"
    void done(Texture* t) {
        if (!t) {
            loaded.push_back("null");
            return;
        }
        // Keeps what follows the last slash: "Images/rank.png" becomes "rank.png". With no slash,
        // npos + 1 wraps to 0 and the whole key stays.
        const std::string key = t->key().substr(t->key().find_last_of('/') + 1);
        loaded.push_back(key + " " + std::to_string(t->pixelWidth()) + "x" + std::to_string(t->pixelHeight()) +
                         (t->exists() ? "" : " placeholder"));
    }
};

class AsyncTextureTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        d.runScene(scene);
        seen = new Seen();
        // The three sizes differ, so a completion carrying the wrong picture shows up in the
        // recorded text.
        writePng("a.png", 8, 4);
        writePng("b.png", 2, 6);
        writePng("c.png", 5, 5);
        // This file exists but cannot be decoded, a different failure from a path with no file.
        std::ofstream(FileUtils::shared().resourceRoot() + "broken.png") << "not a picture";
    }
    void TearDown() override { seen->release(); }
    // A failed ASSERT returns from this helper only; SetUp goes on to its next line.
    void writePng(const std::string& name, int w, int h) {
        Image img;
        ASSERT_TRUE(img.initWithPixels(w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4, 200)));
        ASSERT_TRUE(img.save(FileUtils::shared().resourceRoot() + name, true));
    }
    void load(const std::string& path) { TextureLoader::shared().addAsync(path, seen, &Seen::done); }

    TestDriver d;
    Scene* scene = nullptr;
    Seen* seen = nullptr;
};

TEST_F(AsyncTextureTest, OneCompletionPerFrameInRequestOrder) {
    // This order is neither alphabetical nor the order the files were written in, so only request
    // order can produce the expected list.
    for (const char* f : {"c.png", "a.png", "b.png"}) load(f);
    EXPECT_TRUE(seen->loaded.empty());
    ASSERT_TRUE(d.waitWorkers());
    bool named = false;  // the worker has run, so it carries its name
    for (const std::string& n : threadNames()) named = named || n == "stage-tex";
    EXPECT_TRUE(named);
    EXPECT_EQ(TextureLoader::shared().decodedCount(), 3);
    EXPECT_TRUE(seen->loaded.empty());  // decoded, but delivered only by frames
    const std::vector<std::string> order = {"c.png 5x5", "a.png 8x4", "b.png 2x6"};
    for (std::size_t f = 1; f <= 3; ++f) {
        d.frames(1);
        // After frame f exactly the first f entries are there: f = 2 gives c.png and a.png.
        EXPECT_EQ(seen->loaded, std::vector<std::string>(order.begin(), order.begin() + f));
    }
    // A frame with nothing left to deliver must not repeat a completion.
    d.frames(1);
    EXPECT_EQ(seen->loaded.size(), 3u);
    ASSERT_NE(TextureStore::shared().find("a.png"), nullptr);

    // Already cached: the completion comes during the call.
    load("a.png");
    EXPECT_EQ(seen->loaded.back(), "a.png 8x4");
    EXPECT_EQ(seen->loaded.size(), 4u);
}

TEST_F(AsyncTextureTest, FailuresArriveAsNullAndPlaceholdersAsPlaceholders) {
    ASSERT_TRUE(
        Fixture::loadText(R"({ "missing": ["CardFace/12345.png"], "images": { "Images/rank.png": [128, 64] } })"));
    for (const char* f : {"absent.png", "CardFace/12345.png", "broken.png", "Images/rank.png"}) load(f);
    EXPECT_EQ(d.settle(), 4);
    // In order: no file gives a 64x64 placeholder, a path the fixture lists as missing gives null,
    // an undecodable file gives null, and a fixture image has its declared size and counts as
    // existing.
    EXPECT_EQ(seen->loaded,
              (std::vector<std::string>{"absent.png 64x64 placeholder", "null", "null", "rank.png 128x64"}));
    EXPECT_EQ(TextureLoader::shared().decodedCount(), 0);  // only real pictures are decoded

    TextureStore::shared().setStrict(true);
    seen->loaded.clear();
    // Strict mode turns the placeholder result into null. A name not requested before keeps the
    // earlier absent.png result out of it.
    load("also-absent.png");
    d.settle();
    EXPECT_EQ(seen->loaded, std::vector<std::string>{"null"});
}

TEST_F(AsyncTextureTest, TheTargetLivesUntilDeliveryAndTheFormatIsTakenAtLoad) {
    bool gone = false;
    struct Target : Object {
        bool* gone;
        explicit Target(bool* g) : gone(g) {}
        ~Target() override { *gone = true; }
    };
    auto* t = new Target(&gone);
    PixelFormat format = PixelFormat::RGBA8888;
    TextureLoader::shared().addAsync("b.png", t, [&](Texture* tex) { format = tex->pixelFormat(); });
    // This drops the test's only reference, so from here the pending request alone keeps the
    // target alive, and t must not be used again.
    t->release();
    ASSERT_TRUE(d.waitWorkers());
    EXPECT_FALSE(gone);
    // The switch falls between decoding and delivery, so seeing RGBA4444 in the callback proves
    // the format is not fixed at request or decode time.
    Texture::setDefaultPixelFormat(PixelFormat::RGBA4444);  // low-memory mode switched on meanwhile
    d.frames(1);
    EXPECT_TRUE(gone);
    EXPECT_EQ(format, PixelFormat::RGBA4444);

    // A reset drops what was not delivered.
    load("c.png");
    // Waiting without running a frame leaves a decoded completion undelivered, which is the state
    // the reset has to drop.
    ASSERT_TRUE(d.waitWorkers());
    d.reset();
    EXPECT_EQ(TextureLoader::shared().pendingCompletions(), 0u);
    EXPECT_TRUE(seen->loaded.empty());
}

}  // namespace
