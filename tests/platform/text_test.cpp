// Text that crosses into Java (UTF-8 to UTF-16 and back, characters beyond the basic plane included) and the
// masking of secrets before platform texts are logged.

#include <gtest/gtest.h>

#include "SecretRedactor.h"
#include "stage/JniHelper.h"

using stage::JniHelper;

TEST(JavaText, Utf8AndUtf16RoundTrip) {
    struct Row {
        const char* name;
        std::string utf8;
        std::u16string utf16;
    };
    // The emoji U+1F600 takes four bytes in UTF-8 and two units in UTF-16, so with the exclamation
    // mark five bytes become three units. The row with a NUL passes its length, because a plain
    // literal would end at the NUL.
    const Row rows[] = {
        {"ASCII", "Harbour FC", u"Harbour FC"},
        {"Hangul", "\xEA\xB0\x80\xEB\x82\x98", u"\uAC00\uB098"},
        {"an emoji needs a surrogate pair", "\xF0\x9F\x98\x80!", u"\U0001F600!"},
        {"two-byte", "\xC3\xA9t\xC3\xA9", u"\u00E9t\u00E9"},
        {"NUL inside", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"empty", "", u""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(JniHelper::utf8ToUtf16(r.utf8), r.utf16);
        EXPECT_EQ(JniHelper::utf16ToUtf8(r.utf16), r.utf8);
    }
}

TEST(JavaText, BrokenInputBecomesReplacementCharacters) {
    struct Row {
        const char* name;
        std::string utf8;
        std::u16string utf16;
    };
    // Each byte that cannot be used gives its own U+FFFD, so the cut sequence E2 82 gives two and
    // the four bytes beyond the range give four. The first literal is split because the "b" would
    // otherwise be read as part of the hex escape.
    const Row rows[] = {
        {"a stray continuation byte",
         "a\x80"
         "b",
         u"a\uFFFDb"},
        {"a cut sequence at the end", "a\xE2\x82", u"a\uFFFD\uFFFD"},
        {"an overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"an encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Only this direction is checked, since the replacement character no longer tells which
        // bytes it stood for.
        EXPECT_EQ(JniHelper::utf8ToUtf16(r.utf8), r.utf16);
    }
    EXPECT_EQ(JniHelper::utf16ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");  // a lone surrogate
}

TEST(SecretRedactor, MasksSecretValuesAndHidesTextsThatAreNotJson) {
    struct Row {
        const char* in;
        const char* out;
    };
    // Keys match at any depth and, as "Password" shows, with a capital letter; a null value stays
    // as it is. The number 42 is valid JSON but neither an object nor an array, so only its length
    // is shown.
    const Row rows[] = {
        {R"({"reason":"x","token":"abc"})", R"({"reason":"x","token":"***"})"},
        {R"({"data":{"access_token":"a","sessionId":"s","uid":"u"}})",
         R"({"data":{"access_token":"***","sessionId":"***","uid":"u"}})"},
        {R"([{"Password":"p"},{"n":1}])", R"([{"Password":"***"},{"n":1}])"},
        {R"({"token":null})", R"({"token":null})"},
        {"plain words with a secret", "(25 bytes)"},
        {"42", "(2 bytes)"},
    };
    for (const Row& r : rows) EXPECT_EQ(SecretRedactor::Redact(r.in), r.out) << r.in;
    // Nested past the JSON reader's stack limit (where it throws): hidden like any text that is not JSON.
    EXPECT_EQ(SecretRedactor::Redact(std::string(3000, '[')), "(3000 bytes)");
}
