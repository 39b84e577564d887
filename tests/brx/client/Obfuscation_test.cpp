// Body scrambling: a bijection on body bytes, category and type untouched, three kinds in clear.
#include <gtest/gtest.h>

#include <string>

#include "impl/Obfuscation.h"

namespace {

using namespace qmo::brx::util;

std::string Frame(int16_t category, int16_t type, const std::string& body) {
    std::string f;
    f.push_back(static_cast<char>(category >> 8));
    f.push_back(static_cast<char>(category));
    f.push_back(static_cast<char>(type >> 8));
    f.push_back(static_cast<char>(type));
    return f + body;
}

std::string AllBytes() {
    std::string s;
    for (int b = 0; b < 256; ++b) s.push_back(static_cast<char>(b));
    return s;
}

TEST(Obfuscation, DefaultTableIsTheDocumentedBijection) {
    uint8_t table[256];
    default_scramble_table(table);
    bool seen[256] = {};
    for (int b = 0; b < 256; ++b) {
        EXPECT_EQ(table[b], static_cast<uint8_t>(167 * b + 61));
        EXPECT_FALSE(seen[table[b]]);
        seen[table[b]] = true;
        EXPECT_EQ(scramble_byte(static_cast<uint8_t>(b)), table[b]);
        EXPECT_EQ(unscramble_byte(table[b]), b);
    }
}

TEST(Obfuscation, ScramblesEveryBodyByteAndNeverTheHeader) {
    std::string plain = Frame(2, 14, AllBytes());
    std::string f = plain;
    obfuscation(f);
    EXPECT_EQ(f.substr(0, 4), plain.substr(0, 4));
    for (size_t i = 4; i < f.size(); ++i)
        EXPECT_EQ(static_cast<uint8_t>(f[i]), scramble_byte(static_cast<uint8_t>(plain[i]))) << i;
    deobfuscation(f);
    EXPECT_EQ(f, plain);
}

TEST(Obfuscation, ThreeKindsTravelInClearBothWays) {
    struct Case {
        int16_t category, type;
        bool exempt;
    };
    const Case cases[] = {{1, 1, true},  {2, 1, true},   {2, 15, true}, {1, 10, false}, {1, 5, false},
                          {1, 4, false}, {2, 12, false}, {2, 5, false}, {3, 1, false},  {1, 15, false}};
    for (const Case& c : cases) {
        std::string plain = Frame(c.category, c.type, "body bytes");
        std::string f = plain;
        obfuscation(f);
        EXPECT_EQ(f == plain, c.exempt) << c.category << "," << c.type;
        EXPECT_EQ(is_obfuscation_exempt(c.category, c.type), c.exempt);
        f = plain;
        deobfuscation(f);
        EXPECT_EQ(f == plain, c.exempt) << c.category << "," << c.type;
    }
}

TEST(Obfuscation, OverloadsAgreeAndShortInputIsLeftAlone) {
    std::string plain = Frame(1, 2, "credentials");
    std::string a = plain, b = plain, c = plain;
    obfuscation(a);
    obfuscation(&b[0], static_cast<uint32_t>(b.size()));
    obfuscation(reinterpret_cast<uint8_t*>(&c[0]), static_cast<uint32_t>(c.size()));
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, c);
    std::string tiny = "\x00\x01\x00";
    std::string before = tiny;
    obfuscation(tiny);
    EXPECT_EQ(tiny, before);
    obfuscation(static_cast<void*>(nullptr), 10);
}

TEST(Obfuscation, TableIsConfigurableAndRefusesNonBijections) {
    uint8_t bad[256];
    for (int b = 0; b < 256; ++b) bad[b] = static_cast<uint8_t>(b / 2);
    EXPECT_FALSE(set_scramble_table(bad));
    EXPECT_EQ(scramble_byte(0), 61);  // unchanged

    uint8_t reversed[256];
    for (int b = 0; b < 256; ++b) reversed[b] = static_cast<uint8_t>(255 - b);
    ASSERT_TRUE(set_scramble_table(reversed));
    std::string f = Frame(2, 14, std::string("\x00\x10", 2));
    obfuscation(f);
    EXPECT_EQ(static_cast<uint8_t>(f[4]), 255);
    EXPECT_EQ(static_cast<uint8_t>(f[5]), 0xef);
    deobfuscation(f);
    EXPECT_EQ(f, Frame(2, 14, std::string("\x00\x10", 2)));

    uint8_t table[256];
    default_scramble_table(table);
    ASSERT_TRUE(set_scramble_table(table));  // every other suite uses the default
}

}  // namespace
