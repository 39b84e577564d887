/*
 * Saves generated pictures as PNG and JPEG and loads them again, decodes ready-made JPEG files,
 * feeds damaged data to the decoder and finds saved pictures through the search paths. pattern()
 * makes the RGBA bytes that initWithPixels() takes and save() writes; a test then reads the file
 * back as raw bytes with readFile() or as a picture with initWithFile(). crc32() gives an altered
 * PNG header a matching checksum. Tests write into a temporary folder, and the shared texture
 * store and file utilities are reset after each one.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "stage/FileUtils.h"
#include "stage/Image.h"
#include "stage/TextureStore.h"

using namespace stage;
namespace fs = std::filesystem;

namespace {

// Binary mode and stream-buffer iterators keep every byte, white space included. A file that
// cannot be opened gives an empty vector, so callers check the size.
std::vector<std::uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A picture whose every pixel differs from its neighbours, alpha included.
std::vector<std::uint8_t> pattern(int w, int h) {
    // Four bytes per pixel in the order red, green, blue, alpha, each cut to its low eight bits.
    // Pixel (2, 1) gives 15, 19, 15 and 255 - 33 = 222.
    std::vector<std::uint8_t> px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int v : {x * 7 + y, y * 13 + x * 3, (x ^ y) * 5, 255 - ((x + y) * 11) % 256})
                px.push_back(std::uint8_t(v));
    return px;
}

// The CRC-32 that PNG chunks carry, worked out bit by bit with the reflected polynomial.
std::uint32_t crc32(const std::uint8_t* p, std::size_t n) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= p[i];
        // 0 - (c & 1) is all ones when the lowest bit is set and zero otherwise, so the polynomial
        // is mixed in only for a set bit, without a branch.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

class ImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(tmp.path().empty());
        // Ends in a slash, so tests append file names directly.
        dir = tmp.path() + "/";
        FileUtils::shared().reset();
    }
    void TearDown() override {
        TextureStore::shared().reset();
        FileUtils::shared().reset();
    }
    TempFolder tmp{"image_test"};  // removed after TearDown
    std::string dir;
};

TEST_F(ImageTest, PngRoundTrips) {
    struct Case {
        int w, h;
        bool alpha, keepAlpha;
        int colourType;  // byte 25 of the file: 2 RGB, 6 RGBA
    };
    // The 1 x 1 pattern is the single pixel (0, 0, 0, 255). It is opaque and must still come back
    // with alpha, so the flag decides and not the pixel values.
    const Case cases[] = {
        {1, 1, true, true, 6},   {17, 9, true, true, 6},   {17, 9, true, false, 2},
        {64, 3, false, true, 2}, {3, 64, false, false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " alpha " << c.alpha << " keep " << c.keepAlpha);
        Image src;
        ASSERT_TRUE(src.initWithPixels(c.w, c.h, pattern(c.w, c.h), c.alpha));
        const std::string path = dir + "out.png";
        ASSERT_TRUE(src.save(path, c.keepAlpha));
        // No temporary file may stay beside the picture after a successful save.
        EXPECT_FALSE(fs::exists(path + ".tmp"));
        auto bytes = readFile(path);
        // Byte 25 is the colour type: 8 bytes of signature, 8 of chunk length and type, 4 each of
        // width and height, and 1 of bit depth come before it.
        ASSERT_GT(bytes.size(), 26u);
        EXPECT_EQ(bytes[25], c.colourType);

        Image back;
        ASSERT_TRUE(back.initWithFile(path));
        EXPECT_EQ(back.format(), Image::Format::Png);
        EXPECT_EQ(back.width(), c.w);
        EXPECT_EQ(back.height(), c.h);
        const bool alphaKept = c.alpha && c.keepAlpha;
        EXPECT_EQ(back.hasAlpha(), alphaKept);
        auto expect = pattern(c.w, c.h);
        // Pixels are held as four bytes even without alpha, and the loader fills the fourth with
        // 255.
        if (!alphaKept)
            for (std::size_t i = 3; i < expect.size(); i += 4) expect[i] = 255;
        EXPECT_EQ(back.pixels(), expect);

        Image::Format f;
        int w = 0, h = 0;
        ASSERT_TRUE(Image::probeFile(path, f, w, h));
        EXPECT_EQ(f, Image::Format::Png);
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
    }
}

TEST_F(ImageTest, JpegDecodes) {
    // Four flat quadrants: a lossy coder keeps flat areas close to their colour.
    const int w = 32, h = 16;
    const std::uint32_t colours[4] = {0xC03020FF, 0x20C040FF, 0x3040C0FF, 0xF0F0F0FF};
    std::vector<std::uint8_t> px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The lower half adds 2 and the right half adds 1: pixel (20, 3) takes colour 1.
            // Colours are packed with red in the top byte and alpha in the lowest, so the shifts
            // below write them out in RGBA order.
            std::uint32_t c = colours[(y >= h / 2) * 2 + (x >= w / 2)];
            for (int s = 24; s >= 0; s -= 8) px.push_back(std::uint8_t(c >> s));
        }
    Image src;
    ASSERT_TRUE(src.initWithPixels(w, h, px, false));
    ASSERT_TRUE(src.save(dir + "shot.jpg", true, Image::Format::Jpeg));

    Image back;
    ASSERT_TRUE(back.initWithFile(dir + "shot.jpg"));
    EXPECT_EQ(back.format(), Image::Format::Jpeg);
    EXPECT_EQ(back.width(), w);
    EXPECT_EQ(back.height(), h);
    EXPECT_FALSE(back.hasAlpha());
    for (int q = 0; q < 4; ++q) {
        // Samples four pixels in from each quadrant's corner, away from the edges where JPEG mixes
        // neighbouring colours. Quadrant 3 is read at (20, 12).
        std::uint32_t got = back.pixel((q % 2) * w / 2 + 4, (q / 2) * h / 2 + 4);
        // Stops at shift 8, so only the colours get the tolerance; alpha has to be exactly 255.
        for (int s = 24; s >= 8; s -= 8)
            EXPECT_NEAR(int((got >> s) & 255), int((colours[q] >> s) & 255), 8) << "quadrant " << q;
        EXPECT_EQ(got & 255, 255u);
    }
    Image::Format f;
    int pw = 0, ph = 0;
    ASSERT_TRUE(Image::probeFile(dir + "shot.jpg", f, pw, ph));
    EXPECT_EQ(f, Image::Format::Jpeg);
    EXPECT_EQ(pw, w);
}

// Pictures the encoder above cannot write, the fuzz seeds: a greyscale, a progressive greyscale and a colour JPEG
// of 8 x 6 come out as RGBA, every row in its place: grey stays grey (red, green and blue alike), colour keeps its
// colours, and every pixel is opaque.
TEST_F(ImageTest, GreyscaleAndProgressiveJpegsComeOutAsOpaqueRgba) {
    struct Case {
        const char* file;
        bool grey;
    };
    const Case cases[] = {{"gray.jpg", true}, {"prog.jpg", true}, {"rgb.jpg", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto bytes = readFile(std::string(GAME_SOURCE_DIR) + "/fuzz/seeds/image_decode_fuzz/" + c.file);
        // Catches a wrong path here, before it could pass for a decoding failure.
        ASSERT_FALSE(bytes.empty());
        Image img;
        ASSERT_TRUE(img.initWithData(bytes));
        EXPECT_EQ(img.width(), 8);
        EXPECT_EQ(img.height(), 6);
        EXPECT_FALSE(img.hasAlpha());
        ASSERT_EQ(img.pixels().size(), std::size_t(img.width()) * std::size_t(img.height()) * 4);
        // Counting first gives one result per picture instead of a failure for each bad pixel.
        int notOpaque = 0, notGrey = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const std::uint32_t p = img.pixel(x, y);
                notOpaque += (p & 255) != 255;
                notGrey += ((p >> 24) & 255) != ((p >> 16) & 255) || ((p >> 16) & 255) != ((p >> 8) & 255);
            }
        EXPECT_EQ(notOpaque, 0);
        if (c.grey) {
            EXPECT_EQ(notGrey, 0);
        } else {
            EXPECT_GT(notGrey, 0);  // a colour picture keeps its colours
        }
    }
}

TEST_F(ImageTest, BrokenInputIsRefused) {
    Image good;
    ASSERT_TRUE(good.initWithPixels(20, 20, pattern(20, 20)));
    ASSERT_TRUE(good.save(dir + "good.png", true));
    ASSERT_TRUE(good.save(dir + "good.jpg", false, Image::Format::Jpeg));
    const auto png = readFile(dir + "good.png");
    const auto jpg = readFile(dir + "good.jpg");

    // A PNG whose header (with a valid checksum) claims a picture wider than the limit.
    std::vector<std::uint8_t> huge(png.begin(), png.begin() + 33);
    // The first 33 bytes are the signature and the whole header chunk. The width sits big-endian
    // at bytes 16 to 19, and the checksum at 29 covers the 4 type and 13 data bytes from byte 12.
    // It is recomputed so that the picture cannot be refused merely for a bad checksum.
    const std::uint32_t side = Image::kMaxSide + 1;
    for (int i = 0; i < 4; ++i) huge[16 + i] = std::uint8_t(side >> (24 - 8 * i));
    const std::uint32_t crc = crc32(&huge[12], 17);
    for (int i = 0; i < 4; ++i) huge[29 + i] = std::uint8_t(crc >> (24 - 8 * i));
    huge.insert(huge.end(), png.begin() + 33, png.end());

    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    const std::vector<Case> cases = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}},
        {"png signature only", {png.begin(), png.begin() + 8}},
        {"png cut in half", {png.begin(), png.begin() + std::ptrdiff_t(png.size() / 2)}},
        {"jpeg cut after the header", {jpg.begin(), jpg.begin() + std::ptrdiff_t(jpg.size() / 3)}},
        {"png wider than the limit", huge},
    };
    for (const auto& c : cases) {
        Image img;
        EXPECT_FALSE(img.initWithData(c.bytes)) << c.what;
        // A refused picture must leave the object empty, with no partly decoded pixels.
        EXPECT_TRUE(img.isEmpty()) << c.what;
        EXPECT_TRUE(img.pixels().empty()) << c.what;
    }
    Image img;
    // 2 x 2 pixels need 16 bytes, so 15 is one short.
    EXPECT_FALSE(img.initWithPixels(2, 2, std::vector<std::uint8_t>(15)));  // wrong byte count
    EXPECT_FALSE(img.initWithFile(dir + "absent.png"));
    EXPECT_FALSE(img.save(dir + "empty.png", true));  // nothing to save
    // The picture itself is good, so the missing folder is what makes this fail. save() must not
    // create folders on the way.
    EXPECT_FALSE(good.save(dir + "no/such/folder/x.png", true));
    EXPECT_FALSE(fs::exists(dir + "no"));
}

TEST_F(ImageTest, SavedPicturesAreFoundThroughTheSearchPaths) {
    fs::create_directories(dir + "Resources/pics");
    Image src;
    ASSERT_TRUE(src.initWithPixels(40, 30, pattern(40, 30), true));
    ASSERT_TRUE(src.save(dir + "Resources/pics/notice.png", false));  // downloaded pictures lose their alpha
    // With this root and the path "Resources", the name "pics/notice.png" leads to the file saved
    // above.
    FileUtils::shared().setResourceRoot(dir);
    FileUtils::shared().setSearchPaths({"Resources", ""});

    Image back;
    ASSERT_TRUE(back.initWithFile("pics/notice.png"));
    EXPECT_FALSE(back.hasAlpha());
    // Setting the low byte on both sides leaves alpha out of the comparison: the source pixel has
    // alpha 255 - 748 % 256 = 19, the loaded one 255. The colours must match exactly, so dropping
    // alpha does not alter them.
    EXPECT_EQ(back.pixel(39, 29) | 0xFF, src.pixel(39, 29) | 0xFF);
    Texture* t = TextureStore::shared().add("pics/notice.png");
    ASSERT_NE(t, nullptr);
    // The store can also hand out textures for missing pictures, so a non-null pointer alone would
    // not prove that the file was found.
    EXPECT_TRUE(t->exists());
    EXPECT_EQ(t->pixelWidth(), 40);
    EXPECT_EQ(t->pixelHeight(), 30);
}

}  // namespace
