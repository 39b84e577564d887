// The chat wire text: reading the five length-prefixed fields, the whisper body, and the ban-word filter, with
// a bounded random loop that must never throw or reach past the text.
#include <gtest/gtest.h>

#include <random>

#include "r4x/WireText.h"

using namespace r4x::client::ver_01;

TEST(WireText, DeserializeReadsTheFiveFieldsInWireOrder) {
    std::pair<bool, ChatMsg> m = deserialize("4$chat2$173$9005$Lions2$hi");
    ASSERT_TRUE(m.first);
    EXPECT_EQ(m.second.type, "chat");
    EXPECT_EQ(m.second.first, "17");
    EXPECT_EQ(m.second.number, "900");
    EXPECT_EQ(m.second.second, "Lions");
    EXPECT_EQ(m.second.body, "hi");
}

TEST(WireText, ParseSubmsgCases) {
    struct Row {
        const char* text;
        int offset;
        int next;
        const char* field;
    } rows[] = {
        {"0$", 0, 2, ""},                       // an empty field; the next one starts right after the "$"
        {"0$3$abc", 2, 7, "abc"},               // from an offset
        {"3$a$b", 0, 5, "a$b"},                 // "$" and digits inside a field travel as they are
        {"x$ab", 0, 2, ""},                     // no digits: length 0
        {"5$ab", 0, 7, "ab"},                   // cut short at the end; the next offset lies past it
        {"ab", 0, -1, ""},                      // no "$"
        {"-2$ab", 0, -1, ""},                   // a negative length cannot be read
        {"2$ab", 4, -1, ""},                    // the offset is at the end
        {"2$ab", -1, -1, ""},                   // or before the start
        {"99999999999$a", 0, 2147483647, "a"},  // a huge length is held inside int
    };
    for (const Row& r : rows) {
        std::pair<int, std::string> got = parse_submsg(r.text, r.offset);
        EXPECT_EQ(got.first, r.next) << r.text << " @" << r.offset;
        EXPECT_EQ(got.second, r.field) << r.text << " @" << r.offset;
    }
}

TEST(WireText, ContentsThatDoNotHoldFiveFieldsAreRefused) {
    for (const char* text : {"", "4$chat", "4$chat2$17", "4$chat2$173$9005$Lions", "9$chat", "4$chat2$17x"}) {
        EXPECT_FALSE(deserialize(text).first) << text;
    }
    // The last field cut short still reads.
    std::pair<bool, ChatMsg> m = deserialize("4$chat2$173$9005$Lions9$hi");
    ASSERT_TRUE(m.first);
    EXPECT_EQ(m.second.body, "hi");
}

TEST(WireText, WhisperBodyAndOutgoingContents) {
    User target;
    std::string text;
    ASSERT_TRUE(parse_whisper_body("2$126$Tigers3$2Hi", &target, &text));
    EXPECT_EQ(target.first, "12");
    EXPECT_EQ(target.second, "Tigers");
    EXPECT_EQ(text, "2Hi");
    EXPECT_FALSE(parse_whisper_body("2$12", &target, &text));

    EXPECT_EQ(chat_contents(""), "ver_01$chat$");
    EXPECT_EQ(chat_contents("107a$b"), "ver_01$chat$107a$b");
    EXPECT_EQ(whisper_contents(User{"12", "Tigers"}, "2Hi"), "ver_01$chat_to$12$Tigers$2Hi");
}

TEST(BanWords, IgnoredCharactersAreExactlyTheForty) {
    int count = 0;
    for (int c = 0; c < 256; ++c) count += is_ban_ignored(static_cast<unsigned char>(c)) ? 1 : 0;
    EXPECT_EQ(count, 40);
    for (int c : {int(')'), int('*'), int('~'), int('a'), int('Z'), int('\n'), 0xc3})
        EXPECT_FALSE(is_ban_ignored(static_cast<unsigned char>(c))) << c;
    for (int c : {' ', '(', '+', '9', '@', '[', '`', '{', '}'})
        EXPECT_TRUE(is_ban_ignored(static_cast<unsigned char>(c))) << c;
}

TEST(BanWords, FilterCases) {
    struct Row {
        const char* text;
        std::vector<std::string> words;
        const char* result;
    } rows[] = {
        {"a bad day", {"bad"}, "a * day"},
        {"b.a.d", {"bad"}, "*"},
        {"b)a)d", {"bad"}, "b)a)d"},  // the closing parenthesis is not skipped
        {"aaaa", {"aa"}, "*aa"},      // the overlapping match begins on a masked character
        {"bad and bad", {"bad"}, "* and *"},
        {"a bad day", {}, "a bad day"},
        {"a bad day", {"b d"}, "a bad day"},  // a word with a skipped character never matches
        {" .bad. ", {"bad"}, " .*. "},        // skipped characters around a match stay
        {"Bad", {"bad"}, "Bad"},              // case-sensitive
        {"\xea\xb0\x80\xeb\x82\x98", {"\xea\xb0\x80"}, "*\xeb\x82\x98"},  // bytes, whatever the encoding
        {"abc", {"ab", "bc"}, "*c"},  // the second word reaches into the first one's mask: its search ends
        {"abc", {"bc", "ab"}, "a*"},
        {"abcd", {"abc", "cd"}, "*d"},
        {"xab yab", {"", "ab"}, "x* y*"},  // an empty word is skipped
    };
    for (const Row& r : rows) EXPECT_EQ(filter_with_ban_words(r.text, r.words), r.result) << r.text;
}

// Random contents and word lists: the readers and the filter never throw, and what they return is made of the
// text's own bytes and "*" only.
TEST(WireText, RandomInputNeverBreaksTheReaders) {
    std::mt19937 rng(20261228);
    const std::string alphabet = "ab$0123. )*\xc3";
    auto random_text = [&](size_t max) {
        std::string s;
        size_t n = rng() % (max + 1);
        for (size_t i = 0; i < n; ++i) s.push_back(alphabet[rng() % alphabet.size()]);
        return s;
    };
    for (int round = 0; round < 20000; ++round) {
        std::string text = random_text(24);
        std::vector<std::string> words;
        for (size_t w = rng() % 4; w > 0; --w) words.push_back(random_text(3));
        if (round % 7 == 0) words = {"ab", "bc"};
        if (round % 7 == 1) words = {"bc", "ab"};
        if (round % 7 == 2) words = {"abc", "cd"};
        std::string masked;
        ASSERT_NO_THROW(masked = filter_with_ban_words(text, words)) << text;
        EXPECT_LE(masked.size(), text.size() + 0u);
        for (char c : masked) EXPECT_TRUE(c == '*' || text.find(c) != std::string::npos);
        std::pair<bool, ChatMsg> m;
        ASSERT_NO_THROW(m = deserialize(text));
        if (m.first) {
            EXPECT_LE(m.second.body.size() + m.second.type.size(), text.size());
        }
        User target;
        std::string body;
        ASSERT_NO_THROW(parse_whisper_body(text, &target, &body));
    }
}
