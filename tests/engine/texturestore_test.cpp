/*
 * Checks how the shared texture store turns names into textures, caches them, logs placeholders
 * and lets textures go. The helpers write small image headers into a temporary folder, and the
 * fixture class points the file lookup at that folder and adds a JSON fixture with listed sizes
 * and missing names. Store, log, file lookup and default pixel format are process-wide, so set-up
 * and tear-down reset them around each test; a setting left behind would change what the next test
 * sees.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "stage/FileUtils.h"
#include "stage/Fixture.h"
#include "stage/Log.h"
#include "stage/TextureStore.h"

using namespace stage;
namespace fs = std::filesystem;

namespace {

void put(const std::string& path, const std::vector<unsigned char>& bytes) {
    // An output stream does not create directories, so the parents must exist before it opens the
    // file.
    fs::create_directories(fs::path(path).parent_path());
    // Binary mode keeps the \r\n inside the PNG signature from being translated on platforms that
    // do so. The stream closes on return, so the file is complete before the store reads it.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Appends v with its highest byte first, as PNG stores its sizes: 300 becomes 0, 0, 1, 44.
void be32(std::vector<unsigned char>& b, unsigned v) {
    for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<unsigned char>(v >> s));
}

// The start of a PNG: signature and IHDR (the store reads only the size).
std::vector<unsigned char> pngHead(unsigned w, unsigned h) {
    std::vector<unsigned char> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    be32(b, w);
    be32(b, h);
    for (unsigned char c : {8, 6, 0, 0, 0, 0, 0, 0, 0}) b.push_back(c);  // depth, colour type, ..., CRC
    return b;
}

// A baseline greyscale JPEG header up to the start of scan.
std::vector<unsigned char> jpegHead(unsigned w, unsigned h) {
    std::vector<unsigned char> b = {0xFF, 0xD8, 0xFF, 0xDB, 0x00, 0x43, 0x00};
    // The segment length 0x43 (67) counts its own two bytes, one table byte and these 64 entries,
    // so it has to change along with their number.
    b.insert(b.end(), 64, 1);
    for (unsigned char c : {0xFF, 0xC0, 0x00, 0x0B, 0x08}) b.push_back(c);
    // Height comes before width here, the reverse of the PNG header, and each takes two bytes, so
    // sizes above 65535 would be cut. The 33 x 17 test image is not square, so a swap of the two
    // would show.
    b.push_back(static_cast<unsigned char>(h >> 8));
    b.push_back(static_cast<unsigned char>(h));
    b.push_back(static_cast<unsigned char>(w >> 8));
    b.push_back(static_cast<unsigned char>(w));
    for (unsigned char c : {0x01, 0x01, 0x11, 0x00}) b.push_back(c);
    for (unsigned char cls : {0x00, 0x10}) {  // one-code DC and AC tables
        for (unsigned char c : {0xFF, 0xC4, 0x00, 0x14}) b.push_back(c);
        b.push_back(cls);
        // One code in the first of sixteen counts, fifteen zero counts, then the single symbol.
        // With the class byte and the two length bytes that makes the 0x14 (20) given above.
        b.push_back(1);
        b.insert(b.end(), 15, 0);
        b.push_back(0);
    }
    for (unsigned char c : {0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x3F, 0x00, 0x00, 0xFF, 0xD9})
        b.push_back(c);
    return b;
}

class TextureStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(tmp.path().empty());
        root = tmp.path() + "/";
        put(root + "Images/real.png", pngHead(300, 200));
        put(root + "Images/photo.jpg", jpegHead(33, 17));
        put(root + "Images/corrupt.png", {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'});
        put(root + "CardFace/12345.png", pngHead(10, 10));  // on disk, yet listed as missing
        // The reset comes before the new root is set, so that no root or search path of an earlier
        // test stays in effect.
        FileUtils::shared().reset();
        FileUtils::shared().setResourceRoot(root);
        ASSERT_TRUE(Fixture::loadText(R"({
            "images":  { "Images/rank_ppl_01.png": [128, 64] },
            "missing": [ "CardFace/12345.png", "CardFace/999.png" ] })"));
        store.reset();
        // Cleared last, so the log counts in the tests start from zero whatever the set-up itself
        // has logged.
        LogCapture::shared().clear();
    }
    void TearDown() override {
        store.reset();
        // One test changes this process-wide default, and textures made later would otherwise take
        // the changed format.
        Texture::setDefaultPixelFormat(PixelFormat::RGBA8888);
        Fixture::clear();
        FileUtils::shared().reset();
    }
    TempFolder tmp{"texturestore_test"};  // removed after TearDown
    TextureStore& store = TextureStore::shared();
    std::string root;
};

TEST_F(TextureStoreTest, WhatEachNameLoadsAs) {
    struct Case {
        const char* name;
        bool lenientLoads, strictLoads;
        int w, h;
        bool exists;
    };
    const Case cases[] = {
        {"Images/real.png", true, true, 300, 200, true},
        {"Images/photo.jpg", true, true, 33, 17, true},
        {"Images/rank_ppl_01.png", true, true, 128, 64, true},  // fixture
        {"Images/nowhere.png", true, false, 64, 64, false},     // placeholder, or nothing when strict
        {"Images/corrupt.png", false, false, 0, 0, false},
        {"CardFace/12345.png", false, false, 0, 0, false},  // "missing" wins over the disk
        {"CardFace/999.png", false, false, 0, 0, false},
        {"", false, false, 0, 0, false},
    };
    // The strict pass comes last and leaves strict mode on. Later tests expect placeholders again
    // and rely on the store.reset() calls in tear-down and set-up for that.
    for (bool strict : {false, true}) {
        store.reset();
        store.setStrict(strict);
        for (const auto& c : cases) {
            Texture* t = store.add(c.name);
            bool loads = strict ? c.strictLoads : c.lenientLoads;
            ASSERT_EQ(t != nullptr, loads) << c.name << (strict ? " strict" : "");
            if (!t) continue;
            EXPECT_EQ(t->pixelWidth(), c.w) << c.name;
            EXPECT_EQ(t->pixelHeight(), c.h) << c.name;
            EXPECT_EQ(t->exists(), c.exists) << c.name;
            EXPECT_EQ(store.add(c.name), t) << c.name;  // cached
            EXPECT_EQ(store.find(c.name), t) << c.name;
        }
    }
    // Real files are cached by full path.
    EXPECT_EQ(store.find(root + "Images/real.png"), store.add("Images/real.png"));
    EXPECT_EQ(store.find(root + "Images/real.png")->key(), root + "Images/real.png");
}

TEST_F(TextureStoreTest, PlaceholderIsLoggedOncePerName) {
    store.add("a.png");
    store.add("a.png");
    // Removing the texture forces a real second load, which shows that the record of logged names
    // outlives the cache entry.
    store.remove("a.png");
    store.add("a.png");  // loaded again: not logged again
    store.add("b.png");
    EXPECT_EQ(LogCapture::shared().count("a.png not found"), 1u);
    EXPECT_EQ(LogCapture::shared().count("b.png not found"), 1u);
}

// The host's quiet log: with the lines off the placeholders are still made and their names kept, in name order,
// for the one summary line; a reset turns the lines back on.
TEST_F(TextureStoreTest, PlaceholderLinesOffKeepTheNamesForTheSummary) {
    store.setPlaceholderLines(false);
    // Added as b, a, b, to show that the names come back sorted and without the duplicate.
    store.add("b.png");
    Texture* a = store.add("a.png");
    store.add("b.png");
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->exists());
    EXPECT_EQ(LogCapture::shared().count("not found"), 0u);
    EXPECT_EQ(std::vector<std::string>(store.placeholderNames().begin(), store.placeholderNames().end()),
              (std::vector<std::string>{"a.png", "b.png"}));
    store.reset();
    EXPECT_TRUE(store.placeholderNames().empty());
    store.add("c.png");
    EXPECT_EQ(LogCapture::shared().count("c.png not found"), 1u);
}

TEST_F(TextureStoreTest, FormatSamplingAndNamedCopies) {
    Texture* before = store.add("Images/real.png");
    // The default applies when a texture is made: the one loaded before keeps its format, and only
    // the later one gets RGBA4444.
    Texture::setDefaultPixelFormat(PixelFormat::RGBA4444);
    Texture* after = store.add("Images/photo.jpg");
    EXPECT_EQ(before->pixelFormat(), PixelFormat::RGBA8888);
    EXPECT_EQ(after->pixelFormat(), PixelFormat::RGBA4444);
    EXPECT_TRUE(after->isSmooth());
    after->setAliasTexParameters();
    EXPECT_FALSE(after->isSmooth());

    Texture* shot = store.add("screenshot", 569, 853);
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(shot->exists());
    EXPECT_EQ(store.find("screenshot"), shot);
    // The reference must be taken before the second add, which drops the cache's hold on the old
    // texture. It keeps the object alive for the comparison and the width check below.
    Ref<Texture> held(shot);
    Texture* again = store.add("screenshot", 100, 50);  // a new copy replaces the cached one
    EXPECT_NE(again, shot);
    EXPECT_EQ(store.find("screenshot")->pixelWidth(), 100);
    EXPECT_EQ(held->pixelWidth(), 569);  // holders keep the old one
}

TEST_F(TextureStoreTest, RemovalRules) {
    Ref<Texture> kept(store.add("Images/real.png"));
    Texture* loose = store.add("Images/photo.jpg");
    store.add("x.png");
    store.add("named", 4, 4);
    EXPECT_EQ(store.count(), 4u);
    EXPECT_EQ(store.reloadAll(), 4u);
    EXPECT_EQ(kept->reloadCount(), 1);

    EXPECT_TRUE(store.remove(loose));
    EXPECT_FALSE(store.remove(loose));
    EXPECT_TRUE(store.remove("named"));
    EXPECT_FALSE(store.remove("named"));
    // Of the four entries, photo.jpg and the named copy are already gone. Only x.png has no holder
    // outside the cache.
    EXPECT_EQ(store.removeUnused(), 1u);  // x.png; the held texture stays
    ASSERT_EQ(store.count(), 1u);
    EXPECT_EQ(store.all()[0], kept.get());

    LogCapture::shared().clear();
    store.dump();
    // One line for the remaining texture and one for the total.
    EXPECT_EQ(LogCapture::shared().lines().size(), 2u);
    EXPECT_TRUE(LogCapture::shared().contains("300x200"));
    EXPECT_TRUE(LogCapture::shared().contains("1 textures"));
    store.removeAll();
    EXPECT_EQ(store.count(), 0u);
    // The cache has given up its reference, so the count of 1 is the test's own.
    EXPECT_EQ(kept->refCount(), 1);
}

}  // namespace
