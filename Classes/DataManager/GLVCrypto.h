#pragma once
// Text encodings, digests and the string cipher shared with the game server: Base64, lowercase hex MD5 and
// SHA-1, and AES-128-CBC over the Base64 text of the plain text, written as lowercase hex. Byte strings in and
// out (UTF-8 stays as its bytes). Nothing is kept between calls; failures show as short or empty results.

#include <string>

// GLVCrypto: static operations only. The fixed-key and coupon forms read their keys from the settings store
// (engine thread); the other operations may run on any thread.
class GLVCrypto {
public:
    // Settings keys of the two cipher keys and their defaults (16 characters each). The coupon key is shared
    // with the game server and must be deployed with the matching value.
    static constexpr const char* kStringKeySetting = "GLV_STRING_KEY";
    static constexpr const char* kStringKeyDefault = "Qv7rZm2Lx9TfB4nW";
    static constexpr const char* kCouponKeySetting = "GLV_COUPON_KEY";
    static constexpr const char* kCouponKeyDefault = "K3pX8sLq2VwN6dRt";
    // Seed of getIV when it is given an empty one (8 characters).
    static constexpr const char* kDefaultIvSeed = "gLvS33d1";

    // Base64 of the first n bytes (all when n < 1), in lines of at most 72 characters, each ended by a line feed.
    static std::string base64encode(const std::string& text, int n);
    // Bytes of the first n characters (all when n < 1); characters outside the alphabet are skipped.
    static std::string base64decode(const std::string& text, int n);
    static std::string getMD5(const std::string& text);   // 32 lowercase hex characters
    static std::string getSHA1(const std::string& text);  // 40 lowercase hex characters

    // First 16 characters (all of a shorter text); `flag` is not used.
    static std::string getKey(const std::string& text, bool flag);
    static std::string subKey(const std::string& text);
    static std::string subIV(const std::string& text);
    // 16 hex characters: SHA-1 of the MD5 of the seed (with today's UTC date appended when withDate).
    static std::string getIV(const std::string& seed, bool withDate);
    // Appends the current UTC date "YYYYMMDD" / date and time "YYYYMMDDhhmmss".
    static void addCurrentTime(std::string& text);
    static void addCurrentTimeMinSec(std::string& text);

    // AES-128-CBC with zero padding over the Base64 text; key and IV are the first 16 bytes of their texts
    // (shorter texts are filled up with zero bytes).
    static std::string encrypt(const std::string& iv, const std::string& key, const std::string& plain);
    static std::string decrypt(const std::string& iv, const std::string& key, const std::string& hex);
    // The same under the configured string key, with getIV(key, false) as IV.
    static std::string encrypt(const std::string& plain);
    static std::string decrypt(const std::string& hex);
    // A 12-character coupon code as 32 hex characters under the configured coupon key (key and IV), no padding.
    // Empty when the code's Base64 text is not a whole number of blocks.
    static std::string encryptCoupon(const std::string& code);
    static std::string decryptCoupon(const std::string& hex);

    // The configured keys (settings value, or the default when unset).
    static std::string stringKey();
    static std::string couponKey();
};
