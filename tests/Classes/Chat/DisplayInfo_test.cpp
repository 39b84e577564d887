// Display records and chat bodies as tables: the record's pieces by type, the pieces a type needs, the split
// rule, and the bodies the window writes and reads.
#include <gtest/gtest.h>

#include "ChatBody.h"
#include "DisplayInfo.h"
#include "tagPlayerInfo.h"

// Each row lists every field, so the values a record leaves out are checked too: a missing skill
// or captain skill id reads -1, other missing numbers read 0. Empty pieces don't shift the rest,
// so "2/Lions//1234/3" still gives card 1234 and grade 3. Type 4 reuses the skill ids for its two
// numbers: "4/64/2" gives sSkill1 64 and sSkill2 2. Oversized numbers are cut to the field:
// 99999999999 stops at 2147483647, and 300 becomes 300 - 256 = 44 in one byte.
TEST(DisplayInfo, RecordsParseByType) {
    struct Row {
        const char* text;
        int type;
        const char* name;
        int card, potential, level, condition, skill1, skill1lv, skill2, skill2lv, captain, captainlv, grade;
    } rows[] = {
        {"0/Server maintenance at 10:00", 0, "Server maintenance at 10:00", 0, 0, 0, 0, -1, 0, -1, 0, -1, 0, 0},
        {"0/a/b", 0, "a", 0, 0, 0, 0, -1, 0, -1, 0, -1, 0, 0},  // a "/" cuts the text
        {"2/Lions//1234/3", 2, "Lions", 1234, 0, 0, 0, -1, 0, -1, 0, -1, 0, 3},
        {"2/Lions/1234", 2, "Lions", 1234, 0, 0, 0, -1, 0, -1, 0, -1, 0, 0},
        {"1/Lions/100101/3/5/1/7", 1, "Lions", 100101, 3, 5, 1, 7, 0, -1, 0, -1, 0, 0},  // up to skill 1
        {"1/Lions/100101/3/5/1/7/2/9/4/250/1/2", 1, "Lions", 100101, 3, 5, 1, 7, 2, 9, 4, 250, 1, 2},
        {"4/64/2", 4, "64", 0, 0, 0, 0, 64, 0, 2, 0, -1, 0, 0},
        {"3/Tigers", 3, "Tigers", 0, 0, 0, 0, -1, 0, -1, 0, -1, 0, 0},
        {"6/2120030", 6, "2120030", 0, 0, 0, 0, -1, 0, -1, 0, -1, 0, 0},
        {"1/Lions/99999999999/300/5/1/7", 1, "Lions", 2147483647, 44, 5, 1, 7, 0, -1, 0, -1, 0, 0},  // narrowed
    };
    for (const Row& r : rows) {
        Display_Info d(r.text);
        SCOPED_TRACE(r.text);
        EXPECT_TRUE(d.IsValid());
        EXPECT_EQ(d.nType, r.type);
        EXPECT_EQ(d.strName, r.name);
        EXPECT_EQ(d.nCardID, r.card);
        EXPECT_EQ(d.byPotential, r.potential);
        EXPECT_EQ(d.byLevel, r.level);
        EXPECT_EQ(d.byCondition, r.condition);
        EXPECT_EQ(d.sSkill1, r.skill1);
        EXPECT_EQ(d.sSkill1Lv, r.skill1lv);
        EXPECT_EQ(d.sSkill2, r.skill2);
        EXPECT_EQ(d.sSkill2Lv, r.skill2lv);
        EXPECT_EQ(d.sCaptainSkill, r.captain);
        EXPECT_EQ(d.sCaptainSkillLv, r.captainlv);
        EXPECT_EQ(d.byGrade, r.grade);
    }
}

// Pieces are counted after the empty ones are dropped: "2/Lions//" is left with two and lacks its
// card, and "//3//" is left with the type alone. The type 1 text has six pieces where seven are
// needed.
TEST(DisplayInfo, ARecordMissingAPieceItsTypeNeedsIsInvalid) {
    for (const char* text : {"", "/", "0", "0/", "1/Lions/100101/3/5/1", "2/Lions", "2/Lions//", "4/64", "//3//"})
        EXPECT_FALSE(Display_Info(text).IsValid()) << text;
    // A type outside 0 to 6, or one that is no number, has no required pieces and counts as valid,
    // so IsValid doesn't prove that the type is known.
    for (const char* text : {"9/anything", "x/y"}) EXPECT_TRUE(Display_Info(text).IsValid()) << text;
}

TEST(DisplayInfo, StringSplitDropsEmptyPieces) {
    // The old element shows that the split replaces what the vector held instead of appending to
    // it.
    std::vector<std::string> p{"stale"};
    StringSplit("a//b/", "/", p);
    EXPECT_EQ(p, (std::vector<std::string>{"a", "b"}));
    // The separator matches as a whole from the left: of the three colons after b two are
    // consumed, and the third stays with c.
    StringSplit("a::b:::c", "::", p);
    EXPECT_EQ(p, (std::vector<std::string>{"a", "b", ":c"}));
    StringSplit("", "/", p);
    EXPECT_TRUE(p.empty());
}

TEST(ChatBody, BodiesTheWindowWritesAndReads) {
    // The grade is padded to two digits, so the text begins at the fourth character: grade 7 gives
    // "1" + "07" + "Hello".
    EXPECT_EQ(chatbody::WorldBody(0, "x"), "100x");
    EXPECT_EQ(chatbody::WorldBody(7, "Hello"), "107Hello");
    EXPECT_EQ(chatbody::WorldBody(12, "Hello"), "112Hello");
    EXPECT_EQ(chatbody::WhisperBody("Hi"), "2Hi");
    EXPECT_EQ(chatbody::NoticeBody("3/Tigers"), "53/Tigers");

    tagPlayerInfo card{};
    card.player_cardId = 100101;
    card.player_potenial = 3;
    card.player_re_level = 5;
    card.player_condition = 1;
    card.player_first_skill = 7;
    card.player_first_skill_lv = 2;
    // A missing skill is still written, as -1, which keeps the later pieces in their places.
    card.player_second_skill = -1;
    card.player_second_skill_lv = 0;
    card.player_captain_skill = 250;
    card.player_captain_skill_lv = 1;
    card.player_card_class = 2;
    const std::string body = chatbody::CardBody(7, "Lions", card);
    EXPECT_EQ(body, "4071/Lions/100101/3/5/1/7/2/-1/0/250/1/2");
    std::vector<std::string> pieces;
    // Without the kind and the two grade digits, the rest is a full type 1 record, which
    // Display_Info can parse.
    StringSplit(body.substr(3), "/", pieces);
    EXPECT_EQ(pieces.size(), 13u);

    struct Row {
        const char* body;
        int kind;
        bool graded;
        int grade;
        const char* content;
    } rows[] = {
        {"107Hello", 1, true, 7, "Hello"},
        {"100x", 1, true, 0, "x"},
        {"2Hi", 2, false, 0, ""},
        {"1-5x", 1, false, 0, "x"},
        {"199x", 1, true, 99, "x"},
        {"1", 1, false, 0, ""},
        {"Maintenance", 0, false, 0, "ntenance"},
        {"", 0, false, 0, ""},
    };
    for (const Row& r : rows) {
        int grade = -1;
        EXPECT_EQ(chatbody::Kind(r.body), r.kind) << r.body;
        EXPECT_EQ(chatbody::Grade(r.body, grade), r.graded) << r.body;
        // The grade is compared just where one was read. "1-5x" has no two digits and yields none,
        // yet Content still drops three characters and leaves "x".
        if (r.graded) {
            EXPECT_EQ(grade, r.grade) << r.body;
        }
        EXPECT_EQ(chatbody::Content(r.body), r.content) << r.body;
    }
}
