/*
 * Turns byte strings into Base64, digests and AES-CBC hex text through Crypto++ pipelines. encrypt
 * chains Base64, CBC and hex, and decrypt undoes them in reverse; the one-argument forms supply
 * the configured key and an IV derived from it. The coupon pair goes through the same CBC helpers,
 * but without padding and with one text as both key and IV.
 */
#include "GLVCrypto.h"

// Must stand before the md5.h include: only with it defined does that header provide the namespace
// through which getMD5 names the MD5 class.
#define CRYPTOPP_ENABLE_NAMESPACE_WEAK 1
#include <cryptopp/aes.h>
#include <cryptopp/base64.h>
#include <cryptopp/filters.h>
#include <cryptopp/hex.h>
#include <cryptopp/md5.h>
#include <cryptopp/modes.h>
#include <cryptopp/sha.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "stage/Clock.h"
#include "stage/Settings.h"

namespace {

using CryptoPP::StreamTransformationFilter;

constexpr std::size_t kBlock = 16;

// The first 16 bytes of a key or IV text, zero-filled when it is shorter.
CryptoPP::SecByteBlock block16(const std::string& text) {
    // AES-128 key and CBC IV are both 16 bytes. The block is zeroed first because the copy may be
    // shorter: a 5-byte text gives its 5 bytes and 11 zeros.
    CryptoPP::SecByteBlock b(kBlock);
    std::memset(b.data(), 0, kBlock);
    std::memcpy(b.data(), text.data(), std::min(text.size(), kBlock));
    return b;
}

std::string hexLower(const std::string& bytes) {
    std::string out;
    // The true pumps the whole input at once, so out is complete when the constructor returns.
    // Each filter owns and deletes the one handed to it with new; the last false selects lowercase
    // digits.
    CryptoPP::StringSource(bytes, true, new CryptoPP::HexEncoder(new CryptoPP::StringSink(out), false));
    return out;
}

std::string hexDecode(const std::string& hex) {
    std::string out;
    CryptoPP::StringSource(hex, true, new CryptoPP::HexDecoder(new CryptoPP::StringSink(out)));
    return out;
}

template <class Hash>
std::string digestHex(const std::string& text) {
    Hash hash;
    std::string out;
    // The filter works on hash by reference, so hash has to outlive the pipeline.
    CryptoPP::StringSource(
        text, true, new CryptoPP::HashFilter(hash, new CryptoPP::HexEncoder(new CryptoPP::StringSink(out), false)));
    return out;
}

// CBC encryption of `data`; on a cipher error "cipher error" goes to the standard output and `out` keeps what was
// produced before it. False on error.
bool cbcEncrypt(const std::string& key, const std::string& iv, const std::string& data,
                StreamTransformationFilter::BlockPaddingScheme padding, std::string& out) {
    CryptoPP::SecByteBlock k = block16(key), v = block16(iv);
    CryptoPP::CBC_Mode<CryptoPP::AES>::Encryption enc(k, k.size(), v);
    std::string cipher;
    bool ok = true;
    try {
        // With NO_PADDING, input that is not a multiple of 16 bytes makes the filter throw at its
        // end; with ZEROS_PADDING the last block is filled up instead.
        CryptoPP::StringSource(data, true,
                               new StreamTransformationFilter(enc, new CryptoPP::StringSink(cipher), padding));
    } catch (const CryptoPP::Exception&) {
        std::printf("cipher error\n");
        ok = false;
    }
    out = hexLower(cipher);
    return ok;
}

// CBC decryption without removing anything; a broken length keeps the blocks completed before it, silently.
std::string cbcDecrypt(const std::string& key, const std::string& iv, const std::string& cipher) {
    CryptoPP::SecByteBlock k = block16(key), v = block16(iv);
    CryptoPP::CBC_Mode<CryptoPP::AES>::Decryption dec(k, k.size(), v);
    std::string plain;
    try {
        // Any zero fill stays in the result. The callers pass it to base64decode, which skips
        // those bytes.
        CryptoPP::StringSource(cipher, true,
                               new StreamTransformationFilter(dec, new CryptoPP::StringSink(plain),
                                                              StreamTransformationFilter::NO_PADDING));
    } catch (const CryptoPP::Exception&) {
    }
    return plain;
}

std::string prefix(const std::string& text, int n) {
    // For "abcd", n = 2 gives "ab", while 0, -1, 4 or 9 give the whole text.
    return n < 1 || static_cast<std::size_t>(n) >= text.size() ? text : text.substr(0, static_cast<std::size_t>(n));
}

void appendUtc(std::string& text, const char* format, bool withTime) {
    std::time_t now = static_cast<std::time_t>(stage::Clock::nowSeconds());
    std::tm t{};
    // gmtime_r fills the local t instead of a shared static buffer, so concurrent callers do not
    // disturb each other. tm counts years from 1900 and months from 0, hence the additions below:
    // year 100 and month 0 print as 2000 and 01.
    gmtime_r(&now, &t);
    char buf[32];
    if (withTime)
        std::snprintf(buf, sizeof buf, format, t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min,
                      t.tm_sec);
    else
        std::snprintf(buf, sizeof buf, format, t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
    text += buf;
}

}  // namespace

std::string GLVCrypto::base64encode(const std::string& text, int n) {
    std::string out;
    CryptoPP::StringSource(prefix(text, n), true, new CryptoPP::Base64Encoder(new CryptoPP::StringSink(out), true, 72));
    return out;
}

std::string GLVCrypto::base64decode(const std::string& text, int n) {
    std::string out;
    CryptoPP::StringSource(prefix(text, n), true, new CryptoPP::Base64Decoder(new CryptoPP::StringSink(out)));
    return out;
}

std::string GLVCrypto::getMD5(const std::string& text) {
    return digestHex<CryptoPP::Weak::MD5>(text);
}

std::string GLVCrypto::getSHA1(const std::string& text) {
    return digestHex<CryptoPP::SHA1>(text);
}

std::string GLVCrypto::getKey(const std::string& text, bool /*flag*/) {
    return text.substr(0, kBlock);
}

std::string GLVCrypto::subKey(const std::string& text) {
    return text.substr(0, kBlock);
}

std::string GLVCrypto::subIV(const std::string& text) {
    return text.substr(0, kBlock);
}

std::string GLVCrypto::getIV(const std::string& seed, bool withDate) {
    std::string text = seed.empty() ? std::string(kDefaultIvSeed) : seed;
    if (withDate) addCurrentTime(text);
    // SHA-1 runs over the hex text of the MD5, not its raw bytes. Of the 40 digits 16 are kept and
    // later used as characters, which fills exactly one block.
    return getSHA1(getMD5(text)).substr(0, kBlock);
}

void GLVCrypto::addCurrentTime(std::string& text) {
    appendUtc(text, "%04d%02d%02d", false);
}

void GLVCrypto::addCurrentTimeMinSec(std::string& text) {
    appendUtc(text, "%04d%02d%02d%02d%02d%02d", true);
}

std::string GLVCrypto::encrypt(const std::string& iv, const std::string& key, const std::string& plain) {
    std::string out;
    // The helper takes the key before the IV, the reverse of this method's parameters; both are
    // strings, so a swap would compile unnoticed. For "abc" the Base64 text with its line feed is
    // 5 bytes, padded to 16 and written as 32 hex digits.
    cbcEncrypt(key, iv, base64encode(plain, 0), StreamTransformationFilter::ZEROS_PADDING, out);
    return out;
}

std::string GLVCrypto::decrypt(const std::string& iv, const std::string& key, const std::string& hex) {
    return base64decode(cbcDecrypt(key, iv, hexDecode(hex)), 0);
}

std::string GLVCrypto::stringKey() {
    return stage::Settings::shared().getString(kStringKeySetting, kStringKeyDefault);
}

std::string GLVCrypto::couponKey() {
    return stage::Settings::shared().getString(kCouponKeySetting, kCouponKeyDefault);
}

std::string GLVCrypto::encrypt(const std::string& plain) {
    std::string key = stringKey();
    // The IV is made without the date, so that text encrypted on one day can be decrypted on
    // another.
    return encrypt(getIV(key, false), key, plain);
}

std::string GLVCrypto::decrypt(const std::string& hex) {
    std::string key = stringKey();
    return decrypt(getIV(key, false), key, hex);
}

std::string GLVCrypto::encryptCoupon(const std::string& code) {
    std::string b64 = base64encode(code, 0);
    std::string line;
    // The encoder's line feeds would spoil the block count: a 12-character code gives 16 Base64
    // characters and a feed, 17 bytes. Without the feed it is one block, hence 32 hex digits. A
    // 13-character code gives 20 characters and ends in the empty result below.
    for (char c : b64)
        if (c != '\n') line += c;
    std::string key = couponKey();
    std::string out;
    // Without padding only whole blocks can go; a partial answer would be a wrong coupon, so none is given.
    if (!cbcEncrypt(key, key, line, StreamTransformationFilter::NO_PADDING, out)) return std::string();
    return out;
}

std::string GLVCrypto::decryptCoupon(const std::string& hex) {
    std::string key = couponKey();
    // The line feeds dropped by encryptCoupon are not missed, as the decoder needs no line ends.
    return base64decode(cbcDecrypt(key, key, hexDecode(hex)), 0);
}
