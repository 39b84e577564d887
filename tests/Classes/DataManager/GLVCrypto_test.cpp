/*
 * Checks GLVCrypto's digests, Base64, keys and ciphers against fixed vectors and by round trips. A
 * text given to encrypt becomes Base64 with line feeds, is padded with zeros to whole 16-byte
 * blocks, goes through AES-128-CBC and comes out as lower-case hex; decrypt walks the same path
 * back, and the expected lengths follow from those steps. The short forms of the calls take their
 * key from stage::Settings, and dated values take their time from stage::Clock. Both are shared
 * state, so the tests that rely on stored keys open an AssetSandbox first, and the clock test puts
 * the real clock back.
 */
#include <gtest/gtest.h>

#include "AssetSandbox.h"
#include "GLVCrypto.h"
#include "stage/Clock.h"
#include "stage/Settings.h"

namespace {

// An empty string passes too, so callers check the length or the round trip as well.
bool lowerHex(const std::string& s) {
    return s.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST(GLVCrypto, DigestsOfKnownVectors) {
    const struct {
        const char* text;
        const char* md5;
        const char* sha1;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6",
         "2fd4e1c67a2d28fced849ee1bb76e7391b93eb12"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GLVCrypto::getMD5(c.text), c.md5);
        EXPECT_EQ(GLVCrypto::getSHA1(c.text), c.sha1);
    }
}

TEST(GLVCrypto, Base64LinesAndPrefixes) {
    // The 60 bytes make 80 Base64 characters; one line feed after the 72nd and one at the end give
    // 82. Multiplying by 7 also brings in bytes above 127: 59 * 7 = 413 is stored as 0x9D.
    std::string sixty(60, '\0');
    for (int i = 0; i < 60; ++i) sixty[i] = static_cast<char>(i * 7);
    std::string b64 = GLVCrypto::base64encode(sixty, 0);
    ASSERT_EQ(b64.size(), 82u);
    EXPECT_EQ(b64[72], '\n');
    EXPECT_EQ(b64.back(), '\n');
    EXPECT_EQ(b64.find('\n'), 72u);
    EXPECT_EQ(GLVCrypto::base64decode(b64, 0), sixty);

    // When encoding, n counts input bytes. Zero, a negative count or one past the end takes the
    // whole text.
    const struct {
        const char* text;
        int n;
        const char* want;
    } cases[] = {
        {"hello world", 5, "aGVsbG8=\n"},
        {"hello", 0, "aGVsbG8=\n"},
        {"hello", -3, "aGVsbG8=\n"},
        {"hello", 99, "aGVsbG8=\n"},
        {"", 0, "\n"},  // Crypto++ ends even an empty text with its line feed
    };
    for (const auto& c : cases) EXPECT_EQ(GLVCrypto::base64encode(c.text, c.n), c.want) << c.text << " " << c.n;

    // When decoding, n counts Base64 characters, not result bytes: 4 takes "aGVs", which holds the
    // three bytes "hel".
    const struct {
        std::string text;
        int n;
        std::string want;
    } decodes[] = {
        {"aGVs\nbG8=\n", 0, "hello"},
        {std::string("aG\0VsbG8", 8), 0, "hello"},  // zero bytes and padding are skipped
        {"aGVsbG8=", 4, "hel"},
        {"aGVsbG", 0, "hell"},  // leftover bits are dropped
        {"*&^%", 0, ""},
    };
    for (const auto& d : decodes) EXPECT_EQ(GLVCrypto::base64decode(d.text, d.n), d.want) << d.text;
}

TEST(GLVCrypto, KeysAndIvs) {
    // Keys and IVs are cut to their first 16 characters, the AES-128 block and key size. A shorter
    // key comes back as it is, without padding.
    EXPECT_EQ(GLVCrypto::getKey("0123456789abcdefXYZ", true), "0123456789abcdef");
    EXPECT_EQ(GLVCrypto::getKey("short", false), "short");
    EXPECT_EQ(GLVCrypto::subKey("0123456789abcdefXYZ"), "0123456789abcdef");
    EXPECT_EQ(GLVCrypto::subIV("fedcba9876543210!"), "fedcba9876543210");
    EXPECT_EQ(GLVCrypto::getIV("Qv7rZm2Lx9TfB4nW", false), "41f56607b2287e84");
    EXPECT_EQ(GLVCrypto::getIV("", false), "f8566c3e8b19b8d9");
    // An empty seed must give the same IV as the default seed.
    EXPECT_EQ(GLVCrypto::getIV("", false), GLVCrypto::getIV(GLVCrypto::kDefaultIvSeed, false));
}

TEST(GLVCrypto, DatesFollowTheEngineClockInUtc) {
    // The clock is held still, so two dated calls in a row must agree; moving it by one second
    // crosses midnight and has to change the IV.
    stage::Clock::useTestClock(0);
    stage::Clock::setWallClock(1709251199);  // 2024-02-29 23:59:59 UTC
    std::string day = "seed", stamp = "x";
    GLVCrypto::addCurrentTime(day);
    GLVCrypto::addCurrentTimeMinSec(stamp);
    EXPECT_EQ(day, "seed20240229");
    EXPECT_EQ(stamp, "x20240229235959");
    std::string leap = GLVCrypto::getIV("seed", true);
    EXPECT_EQ(leap, "5f46d85195710cc0");
    EXPECT_EQ(GLVCrypto::getIV("seed", true), leap);
    stage::Clock::setWallClock(1709251200);  // one second later: 2024-03-01
    EXPECT_NE(GLVCrypto::getIV("seed", true), leap);
    EXPECT_EQ(GLVCrypto::getIV("seed", false), GLVCrypto::getIV("seed", false));
    // The checks above are EXPECTs, which do not leave the test on failure, so this line is
    // reached and later tests get the real time.
    stage::Clock::useRealClock();
}

// The text is 13 bytes: 20 Base64 characters and a line feed, 21 bytes, padded to 32, so 64 hex
// digits. Of the 19-character key the first 16 count.
TEST(GLVCrypto, CipherMatchesAnIndependentImplementation) {
    // Expected texts computed with OpenSSL's AES-128-CBC over the Base64 text, zero-padded.
    EXPECT_EQ(GLVCrypto::encrypt("fedcba9876543210", "0123456789abcdefXYZ", "Hello, \xE4\xB8\x96\xE7\x95\x8C"),
              "a9cdc92c9951c92bc618c78a486dd7f1b7d815df62bc02d0c4ecc83647807584");
    // Hex digits are accepted in upper case although encrypt writes lower case.
    EXPECT_EQ(GLVCrypto::decrypt("fedcba9876543210", "0123456789abcdefXYZ",
                                 "A9CDC92C9951C92BC618C78A486DD7F1B7D815DF62BC02D0C4ECC83647807584"),
              "Hello, \xE4\xB8\x96\xE7\x95\x8C");
}

TEST(GLVCrypto, RoundTripsAndLengthsTable) {
    AssetSandbox box;
    const std::string cases[] = {
        "", "a", "[0-0]QuivaZermo", std::string("zero\0inside\0", 12), std::string(165, 'q'), std::string(300, '\xff'),
    };
    // Zero bytes inside or at the end of a text survive because Base64 encodes them before the
    // zero padding is added.
    for (const std::string& plain : cases) {
        std::string hex = GLVCrypto::encrypt(plain);
        EXPECT_TRUE(lowerHex(hex)) << plain.size();
        EXPECT_EQ(hex.size() % 32, 0u) << plain.size();
        EXPECT_EQ(GLVCrypto::decrypt(hex), plain) << plain.size();
        EXPECT_EQ(GLVCrypto::decrypt("iv", "key", GLVCrypto::encrypt("iv", "key", plain)), plain) << plain.size();
    }
    // 165 bytes make 220 Base64 characters in four lines: exactly 224 bytes, so no padding block.
    EXPECT_EQ(GLVCrypto::encrypt(std::string(165, 'q')).size(), 448u);
    // Pins the built-in key and IV. A change to either would still pass the round trips above but
    // would make texts encrypted earlier unreadable.
    EXPECT_EQ(GLVCrypto::encrypt("[0-0]QuivaZermo"),
              "2c0f73afa2ee0defd68e5d44e896d60aadd3f90f46d500fc744f1fdddde6f17b");
}

TEST(GLVCrypto, BrokenCipherTextGivesWhatTheWholeBlocksHold) {
    AssetSandbox box;
    // 100 bytes: 138 Base64 bytes in nine blocks. Without the last three bytes, eight whole blocks remain: 127
    // Base64 characters, which decode to the first 95 bytes.
    std::string hex = GLVCrypto::encrypt(std::string(100, 'z'));
    ASSERT_EQ(hex.size(), 288u);
    EXPECT_EQ(GLVCrypto::decrypt(hex.substr(0, hex.size() - 6)), std::string(95, 'z'));
    // Twenty hex digits are 10 bytes, less than one block, so nothing can be decrypted.
    EXPECT_EQ(GLVCrypto::decrypt(hex.substr(0, 20)), "");
    EXPECT_EQ(GLVCrypto::decrypt("not hex at all!"), "");
    // Blanks between the hex digits are skipped.
    std::string spaced;
    for (char c : hex) (spaced += c) += ' ';
    EXPECT_EQ(GLVCrypto::decrypt(spaced), std::string(100, 'z'));
}

TEST(GLVCrypto, CouponCodes) {
    AssetSandbox box;
    // Unlike encrypt, the coupon form gives a 12-character code exactly one block, 32 hex digits.
    EXPECT_EQ(GLVCrypto::encryptCoupon("ABCD-EFGH-JK"), "aa2a8ec8ee1be8677beaff684896cff6");
    const char* codes[] = {"ABCD-EFGH-JK", "000000000000", "zzzzzzzzzzzz", "a1b2c3d4e5f6"};
    for (const char* code : codes) {
        std::string hex = GLVCrypto::encryptCoupon(code);
        EXPECT_EQ(hex.size(), 32u) << code;
        EXPECT_TRUE(lowerHex(hex)) << code;
        EXPECT_EQ(GLVCrypto::decryptCoupon(hex), code);
    }
    // A five-character code is refused: the message goes to standard output and the result is
    // empty. Twice twelve characters are fine and fill two blocks.
    testing::internal::CaptureStdout();
    EXPECT_EQ(GLVCrypto::encryptCoupon("SHORT"), "");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "cipher error\n");
    EXPECT_EQ(GLVCrypto::encryptCoupon("ABCD-EFGH-JKABCD-EFGH-JK").size(), 64u);
}

TEST(GLVCrypto, KeysComeFromTheSettingsWithTheBuiltInDefaults) {
    AssetSandbox box;
    EXPECT_EQ(GLVCrypto::stringKey(), GLVCrypto::kStringKeyDefault);
    EXPECT_EQ(GLVCrypto::couponKey(), GLVCrypto::kCouponKeyDefault);
    std::string before = GLVCrypto::encrypt("score");
    std::string coupon = GLVCrypto::encryptCoupon("ABCD-EFGH-JK");
    // The new keys take effect on the next call, with no reload in between. Both are 16 characters
    // long.
    stage::Settings::shared().setString(GLVCrypto::kStringKeySetting, "AnotherKey123456");
    stage::Settings::shared().setString(GLVCrypto::kCouponKeySetting, "AnotherCoupon#16");
    EXPECT_NE(GLVCrypto::encrypt("score"), before);
    EXPECT_EQ(GLVCrypto::decrypt(GLVCrypto::encrypt("score")), "score");
    // Shows how the short form is built: the IV is derived from the key itself, without the date,
    // so decrypt can work it out again from the settings alone.
    EXPECT_EQ(GLVCrypto::encrypt("score"),
              GLVCrypto::encrypt(GLVCrypto::getIV("AnotherKey123456", false), "AnotherKey123456", "score"));
    EXPECT_NE(GLVCrypto::encryptCoupon("ABCD-EFGH-JK"), coupon);
    EXPECT_EQ(GLVCrypto::decryptCoupon(GLVCrypto::encryptCoupon("ABCD-EFGH-JK")), "ABCD-EFGH-JK");
}

}  // namespace
