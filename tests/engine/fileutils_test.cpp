/*
 * Checks how file names turn into full paths, bytes and parsed documents, using real files in a
 * temporary folder. SetUp builds an assets tree and a writable tree holding a patched copy of one
 * image, then points the shared FileUtils at them. That object keeps its paths and caches between
 * tests, so it is reset before and after each one. The files' contents name their origin, so a
 * test can tell which copy was read.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "TempFolder.h"
#include "stage/FileUtils.h"
#include "stage/Fixture.h"

using namespace stage;
namespace fs = std::filesystem;

namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With an empty path the trees below would be created directly under the root folder. A
        // fatal failure here also keeps the test body from running.
        ASSERT_FALSE(tmp.path().empty());
        base = tmp.path();
        root = base + "/assets/";
        writable = base + "/data/";
        fs::create_directories(root + "sub");
        fs::create_directories(writable + "Resources");
        put(root + "a.png", "root-a");
        put(root + "b.txt", "root-b");
        put(root + "sub/c.txt", "sub-c");
        // Has the same name as an asset but other contents, so the order of the search paths
        // decides which one is found.
        put(writable + "Resources/a.png", "patched-a");
        put(root + "empty.bin", "");
        f.reset();
        f.setResourceRoot(base + "/assets");  // the trailing "/" is added
        f.setWritablePath(writable);
    }
    void TearDown() override {
        f.reset();
        Fixture::clear();
    }
    static void put(const std::string& path, const std::string& text) {
        std::ofstream out(path, std::ios::binary);
        out << text;
    }
    // A missing file and an empty one both read as "", so only exists() can tell them apart.
    std::string text(const std::string& name) {
        auto bytes = f.readAll(name);
        return std::string(bytes.begin(), bytes.end());
    }

    TempFolder tmp{"fileutils_test"};  // removed after TearDown
    FileUtils& f = FileUtils::shared();
    std::string base, root, writable;
};

TEST_F(FileUtilsTest, PathsEndWithASlash) {
    EXPECT_EQ(f.resourceRoot(), root);
    EXPECT_EQ(f.writablePath(), writable);
    // Each entry is made absolute and given a trailing slash: "" stands for the resource root,
    // "sub" is put below it, and absolute entries stay where they are.
    f.setSearchPaths({writable + "Resources", "", "sub", "/abs/dir/"});
    EXPECT_EQ(f.searchPaths(), (std::vector<std::string>{writable + "Resources/", root, root + "sub/", "/abs/dir/"}));
}

TEST_F(FileUtilsTest, ResolvesThroughTheSearchPathsInOrder) {
    f.setSearchPaths({writable + "Resources", ""});
    struct Case {
        const char* name;
        std::string expect;
    };
    const Case cases[] = {
        {"a.png", writable + "Resources/a.png"},  // the patched copy comes first
        {"b.txt", root + "b.txt"},
        {"sub/c.txt", root + "sub/c.txt"},
        {"c.txt", "c.txt"},                  // nowhere: unchanged
        {"/etc/hostname", "/etc/hostname"},  // absolute: as is
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(f.fullPath(c.name), c.expect) << c.name;

    f.addSearchPath("sub/");
    f.addSearchPath("sub");         // already present (same folder)
    f.addSearchPath(root + "sub");  // same folder, absolute form
    // The three spellings of the sub folder count as one, because entries are compared in their
    // full form: the two set above plus this one make 3.
    EXPECT_EQ(f.searchPaths().size(), 3u);
    // The same name resolved to nothing in the table above, and that miss does not stick.
    EXPECT_EQ(f.fullPath("c.txt"), root + "sub/c.txt");
}

TEST_F(FileUtilsTest, CacheIsClearedWhenTheSearchPathsChange) {
    f.setSearchPaths({writable + "Resources", ""});
    ASSERT_EQ(f.fullPath("a.png"), writable + "Resources/a.png");
    // A hit is cached: deleting the file alone does not change the answer...
    fs::remove(writable + "Resources/a.png");
    EXPECT_EQ(f.fullPath("a.png"), writable + "Resources/a.png");
    // ...changing the paths does.
    f.removeSearchPath(writable + "Resources/");
    EXPECT_EQ(f.fullPath("a.png"), root + "a.png");
    // A miss is not cached: a file saved later is found.
    EXPECT_EQ(f.fullPath("late.png"), "late.png");
    put(root + "late.png", "x");
    EXPECT_EQ(f.fullPath("late.png"), root + "late.png");
    // The resource root moving clears it too.
    put(base + "/a.png", "other-root");
    f.setResourceRoot(base);
    // The old root still holds an a.png, so a stale cache or an entry fixed to the old folder
    // would give that one. The "" entry has to follow the root.
    EXPECT_EQ(f.fullPath("a.png"), base + "/a.png");
    f.setSearchPaths({});
    // With no search paths not even the resource root is searched, although the file is there.
    EXPECT_EQ(f.fullPath("a.png"), "a.png");
}

TEST_F(FileUtilsTest, ExistsAndReadAll) {
    ASSERT_TRUE(Fixture::loadText(R"({"images": {"Images/rank.png": [128, 64], "CardFace/1.png": [10, 10]},
                                      "missing": ["CardFace/1.png"]})"));
    struct Case {
        const char* name;
        bool exists;
        const char* content;
    };
    // A fixture image exists without a file behind it. CardFace/1.png has a size and is also
    // listed as missing, and the missing list wins.
    const Case cases[] = {
        {"b.txt", true, "root-b"},     {"sub/c.txt", true, "sub-c"},
        {"empty.bin", true, ""},       {"nothing.txt", false, ""},
        {"Images/rank.png", true, ""},                      // a fixture image: no bytes
        {"CardFace/1.png", false, ""}, {"sub", false, ""},  // a folder is no file
    };
    for (const auto& c : cases) {
        EXPECT_EQ(f.exists(c.name), c.exists) << c.name;
        EXPECT_EQ(text(c.name), c.content) << c.name;
    }
    EXPECT_EQ(f.readAll(root + "b.txt").size(), 6u);
}

TEST_F(FileUtilsTest, ParsedDocumentsAreCachedPerFullPath) {
    int parses = 0;
    auto parser = [&](const std::string& path, Json::Value& out) {
        ++parses;
        if (path.find("bad") != std::string::npos) return false;
        out["path"] = path;
        return true;
    };
    auto one = f.cachedDocument(root + "x.plhs", parser);
    auto two = f.cachedDocument(root + "x.plhs", parser);
    ASSERT_TRUE(one);
    EXPECT_EQ(one.get(), two.get());
    EXPECT_EQ((*one)["path"].asString(), root + "x.plhs");
    EXPECT_TRUE(f.cachedDocument(root + "y.plhs", parser));
    // Three requests, two parses: the second request for x was served from the cache.
    EXPECT_EQ(f.documentParseCount(), 2);
    // A failed parse is not kept: the next request tries again.
    EXPECT_FALSE(f.cachedDocument(root + "bad.plhs", parser));
    EXPECT_FALSE(f.cachedDocument(root + "bad.plhs", parser));
    // Failed attempts count too, so the two tries for the bad file raise 2 to 4.
    EXPECT_EQ(f.documentParseCount(), 4);
    f.clearLevelCache();
    auto three = f.cachedDocument(root + "x.plhs", parser);
    // The first document is still held, so its address cannot be reused and different pointers do
    // mean a new parse.
    EXPECT_NE(three.get(), one.get());
    EXPECT_EQ((*one)["path"].asString(), root + "x.plhs");  // holders keep their document
    // The five are x, y, the bad file twice, and x again after the cache was cleared.
    EXPECT_EQ(parses, 5);
    f.reset();
    EXPECT_EQ(f.documentParseCount(), 0);
}

TEST_F(FileUtilsTest, LookupsFromWorkersWhileThePathsChange) {
    std::atomic<bool> stop{false};
    std::atomic<int> bad{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < 3; ++t)
        workers.emplace_back([&] {
            while (!stop) {
                std::string p = f.fullPath("a.png");
                // Both sets of paths include the root, so each lookup must give one of these two
                // files. The bare name would mean that a worker saw the paths half changed.
                if (p != root + "a.png" && p != writable + "Resources/a.png") ++bad;
            }
        });
    for (int i = 0; i < 2000; ++i) {
        if (i % 2)
            f.setSearchPaths({writable + "Resources", ""});
        else
            f.setSearchPaths({""});
    }
    // Must be set before the joins, since the workers loop until they see it.
    stop = true;
    for (auto& w : workers) w.join();
    EXPECT_EQ(bad, 0);
}

}  // namespace
