// Card catalogue reads, card builders, image paths and computer clubs, against the sample "GameData.sqlite".
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <set>

#include "AssetSandbox.h"
#include "CRandScript.h"
#include "ModelTestSupport.h"
#include "Rand.h"
#include "ZKSQLiteCache.h"
#include "ZKSQLiteHelper.h"
#include "stage/Array.h"
#include "stage/Dict.h"
#include "stage/Fixture.h"
#include "stage/Sprite.h"

using modeltest::BalanceTest;

namespace {

// Fixture over a working copy of the sample catalogue. Tests here make computer clubs straight
// into m->opp_team, so the team found there before a test is kept and put back afterwards. The
// sandbox is a member and therefore exists before SetUp runs and outlives TearDown.
class CatalogueTest : public BalanceTest {
protected:
    void SetUp() override {
        BalanceTest::SetUp();
        // Taken after the base set-up and given back before the base tear-down, so the base class
        // finds the opponent it left.
        savedOpp = m->opp_team;
    }
    void TearDown() override {
        m->opp_team = savedOpp;
        BalanceTest::TearDown();
    }
    AssetSandbox box{AssetSandbox::Root::Sample};
    tagTeamInfo savedOpp;
};

// A card's dictionary is its Player row plus five entries looked up by id: the name and four
// texts. "Tran_CN" is itself a dictionary holding the name row, so the name is read through two
// lookups of the same key; the other four are plain texts.
TEST_F(CatalogueTest, CardInformation) {
    stage::Dict* d = m->GetCardInfo("100101");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getString("PlayerID"), "5001");
    EXPECT_EQ(d->getString("Ab4_Pass"), "64");
    auto* name = d->objectForKey<stage::Dict>("Tran_CN");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString("Tran_CN"), "Aldo Brenner");
    EXPECT_EQ(d->getString("Category"), "Regular");
    EXPECT_EQ(d->getString("Club_String"), "Northgate United");
    EXPECT_EQ(d->getString("League_String"), "Coastal League");
    EXPECT_EQ(d->getString("Country_String"), "Avaland");

    // No such card: the empty lookup with the five entries added, texts of string id 0 (empty).
    stage::Dict* none = m->GetCardInfo("424242");
    // A card that does not exist still gives a dictionary, so a null check does not detect it.
    // What tells it apart is "query_result" being "OK". The count is that entry plus Tran_CN,
    // Category, Country_String, League_String and Club_String, 6 in all.
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->getString("query_result"), "OK");
    EXPECT_EQ(none->count(), 6u);
    EXPECT_EQ(none->getString("Category"), "");

    // The lookup by footballer adds the name only, not the four texts, so its result cannot stand
    // in for the one of GetCardInfo.
    stage::Dict* byPlayer = m->GetCardInfoByPlayerID("5043");
    ASSERT_NE(byPlayer, nullptr);
    EXPECT_EQ(byPlayer->getString("CardID"), "300103") << "the first row by rowid";
    EXPECT_TRUE(byPlayer->has("Tran_CN"));
    EXPECT_FALSE(byPlayer->has("Category"));

    stage::Dict* names = m->GetPlayerNameList("5041");
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->getString("Tran_CN"), "林远山");
    stage::Dict* club = m->GetClubData("9002");
    ASSERT_NE(club, nullptr);
    EXPECT_EQ(club->getString("ClubName"), "Valley Athletic");
}

// The face path comes from ImageCode, with -1 as the one value tried here that turns to the club's
// kit image. Code 0 is an ordinary face, so a test for "no code" must compare with -1 and not with
// zero.
TEST_F(CatalogueTest, ImagePaths) {
    struct Case {
        const char* imageCode;
        const char* club;
        const char* path;
    };
    const Case cases[] = {
        {"-1", "12", "Uniform/12.png"},
        {"7000", "12", "CardFace/7000.png"},
        {"0", "3", "CardFace/0.png"},
    };
    for (const Case& k : cases) {
        stage::Dict* card = stage::Dict::create();
        card->setString("ImageCode", k.imageCode);
        card->setString("Club", k.club);
        char buffer[128];
        m->GetPlayerSpriteName(card, buffer);
        EXPECT_STREQ(buffer, k.path);
    }
    stage::Dict* card = stage::Dict::create();
    card->setString("ImageCode", "123456789");
    // Twelve bytes hold eleven characters and the terminator: the nine of "CardFace/" and the
    // first two digits. Filling the buffer with 'z' first makes a terminator that was not written
    // show up in the comparison.
    char small[12];
    std::memset(small, 'z', sizeof(small));
    m->GetPlayerSpriteName(card, small, sizeof(small));
    EXPECT_STREQ(small, "CardFace/12") << "cut to the buffer";
}

// Three outcomes in order: the card's own face, the template face when that file is absent, and
// null when the template is absent too. A caller must therefore be ready for null.
TEST_F(CatalogueTest, CardSpriteFallsBackToTheTemplateFace) {
    ASSERT_TRUE(stage::Fixture::loadText(R"({"missing": ["CardFace/7000.png"]})"));
    auto card = [](const char* code) {
        stage::Dict* d = stage::Dict::create();
        d->setString("ImageCode", code);
        return d;
    };
    stage::Sprite* own = m->GetPlayerSprite(card("7001"));
    stage::Sprite* fallback = m->GetPlayerSprite(card("7000"));
    ASSERT_NE(own, nullptr);
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(own->fileName(), "CardFace/7001.png");
    EXPECT_EQ(fallback->fileName(), "CardFace/tmp.png");
    // Draining drops the references still waiting in the pool, so the count that remains is what
    // the caller really holds. It is 1, which is why both sprites are released by hand below.
    stage::AutoreleasePool::drain();
    EXPECT_EQ(own->refCount(), 1) << "one reference for the caller";
    own->release();
    fallback->release();

    ASSERT_TRUE(stage::Fixture::loadText(R"({"missing": ["CardFace/7000.png", "CardFace/tmp.png"]})"));
    EXPECT_EQ(m->GetPlayerSprite(card("7000")), nullptr);
    // Takes the list of absent files away again, so lookups after this test are not affected by
    // it.
    stage::Fixture::clear();
}

// The fields a catalogue card fills, as one text (the record's padding is not compared).
std::string CardFields(const tagPlayerInfo& c) {
    // The order of the fields here must stay the same as in FieldsOfTheDictionary, since the two
    // texts are compared as wholes.
    std::string s = std::string(c.Tran_CN) + "|" + c.Category + "|" + c.Country_String + "|" + c.League_String + "|" +
                    c.Club_String + "|" + c.face_image;
    // A braced list in a range-for needs a single element type, so the narrower fields are cast to
    // int. The cast also makes to_string print them as numbers.
    for (int v : {c.player_cardId, c.player_id, c.CardCategory, int(c.player_card_class), c.player_position,
                  int(c.base_stat[0]), int(c.base_stat[1]), int(c.base_stat[2]), int(c.base_stat[3]), int(c.Country),
                  int(c.League), int(c.Club), int(c.UniformNum), c.ImageCode, c.Image2, int(c.player_re_level),
                  int(c.player_potenial), int(c.player_condition), int(c.player_key)})
        s += "|" + std::to_string(v);
    return s;
}

// Gives the catalogue's working copy new times, as a file written again has: the card records made from it before
// are not handed out again, so the next records are read through the statements.
void TouchCatalogue(const AssetSandbox& box) {
    // The counter lasts for the whole run and moves by a full second per call, so no two calls
    // give the same time, even on a file system that stores times coarsely. Both the access and
    // the modification time are set.
    static long second = 1'000'000'000;
    const timespec times[2] = {{second, 0}, {second, 0}};
    ++second;
    ASSERT_EQ(utimensat(AT_FDCWD, box.workingCopy("GameData.sqlite").c_str(), times, 0), 0);
}

// Makes every card four ways and expects equal records: with the cache off, with the cache on,
// again from the records just kept, and inside a read batch. The uncached pass is the reference
// for the other three.
TEST_F(CatalogueTest, EveryCardIsTheSameRecordWithAndWithoutTheReadBatchOrTheCache) {
    stage::Array* ids = ZKSQLiteHelper::excute("SELECT CardID FROM Player ORDER BY rowid", {}, "GameData.sqlite");
    ASSERT_NE(ids, nullptr);
    // The two ids without a card come first, so index 0 is a blank record and index 2 is the first
    // real card. The last check of the loop relies on these positions.
    std::vector<std::string> cards{"424242", ""};  // no such card, no id
    for (stage::Object* o : *ids) cards.push_back(static_cast<stage::Dict*>(o)->getString("CardID"));
    // Keeps the comparisons below from passing on a nearly empty list.
    ASSERT_GT(cards.size(), 50u);
    auto squad = [&](int level) {
        std::vector<std::string> out;
        for (const std::string& id : cards) out.push_back(CardFields(m->MakePlayerInfo(id.c_str(), level)));
        return out;
    };
    // The cache is one shared object, so switching it off affects reads everywhere until it is
    // switched on again.
    ZKSQLiteCache& cache = ZKSQLiteCache::shared();
    for (int level : {0, 7}) {
        SCOPED_TRACE(level);
        // Each pass that must read the database is preceded by new file times. Without them it
        // could be handed the records of the pass before, and the comparison would prove nothing
        // about reading.
        TouchCatalogue(box);
        cache.setEnabled(false);
        const std::vector<std::string> fresh = squad(level);  // a connection per statement
        cache.setEnabled(true);
        TouchCatalogue(box);
        const std::vector<std::string> cached = squad(level);
        // No new file times before this pass, on purpose: it is the one that asks for records
        // already made.
        const std::vector<std::string> kept = squad(level);  // the records made just before
        TouchCatalogue(box);
        std::vector<std::string> batched;
        {
            // The batch lasts as long as this block, so it has ended before the results are
            // compared and before the next level starts.
            ZKSQLiteReadBatch batch("GameData.sqlite");
            batched = squad(level);
        }
        EXPECT_EQ(cached, fresh);
        EXPECT_EQ(kept, fresh);
        EXPECT_EQ(batched, fresh);
        EXPECT_NE(fresh[2], fresh[0]) << "a real card differs from the missing one";
    }
    cache.setEnabled(true);
    stage::AutoreleasePool::drain();
}

// A catalogue with the values a careless export leaves: NULLs, texts in number columns, reals, columns without a
// type, repeated rows and id tables keyed by text. Values of columns without a type keep their type; the text ids
// compare as bound texts do: in the untyped country ids the text '01' finds the text row '01', and the number 1
// finds no row (as the text '1' it is bound as), so it reads string 0.
const char* const kOddCatalogue = R"sql(
CREATE TABLE Player (CardID INTEGER, PlayerID, CardCategory INTEGER, Class INTEGER, Ab1_Main INTEGER,
  Ab2_Speed INTEGER, Ab3_Physical INTEGER, Ab4_Pass INTEGER, Country, League INTEGER, Club, UniformNum INTEGER,
  Position INTEGER, ImageCode, Image2 INTEGER, Level INTEGER, Potential INTEGER);
INSERT INTO Player VALUES
  (1, 10, 1, 2, 60, 61, 62, 63, 1, 1, 1, 7, 1, 7000, 3, 0, 1),
  (2, NULL, 1, 0, 50, 50, 50, 50, '01', 1, 2.5, 9, 2, -1, 0, NULL, '3x'),
  (3, 'x11', NULL, 1, 70000, 40, 40, 40, 1, 5, 1, 10, 3, '7001', 0, 2, 1),
  (4, '012', 1, 1, 40, 40, 40, 40, 2, NULL, '1x', 11, 4, 7002, 0, 4, 1),
  (5, 13, 1, 1, 40, 40, 40, 40, 1, 1, 1, 12, 1, 7003, 0, 0, 5),
  (6, 14, 1, 1, 40, 40, 40, 40, 1, 1, 1, 13, 1, 7004, 0, 0, 1),
  (7, 15, 1, 1, 40, 40, 40, 40, 1, 1, 1, 14, 1, 7005, 0, 0, 1),
  (1, 99, 9, 9, 99, 99, 99, 99, 9, 9, 9, 99, 9, 9999, 9, 9, 9);
CREATE TABLE PlayerList (PlayerID INTEGER, Tran_CN TEXT);
INSERT INTO PlayerList VALUES (10, 'Plain Ten'), ('', 'No Id'), ('x11', 'Text Id'), (12, 'Twelve'),
  (13, 'First Thirteen'), (13, 'Second Thirteen'), (14, NULL);
CREATE TABLE StringData (StringID INTEGER UNIQUE, String TEXT);
INSERT INTO StringData VALUES (0, 'zero'), (101, 'Regular'), (201, 'Home Club'), (202, 'Half Club'),
  (203, 'Lettered Club'), (301, 'First\nLeague'), (305, 'Text League'), (401, 'Number One'), (402, 'Text One'),
  (403, 'Two');
CREATE TABLE CardInfo_Category (ID INTEGER, StringID INTEGER);
INSERT INTO CardInfo_Category VALUES (1, 101);
CREATE TABLE CardInfo_Club (ID INTEGER, StringID);
INSERT INTO CardInfo_Club VALUES (1, 201), (2.5, '202'), ('1x', 203);
CREATE TABLE CardInfo_League (ID TEXT, StringID INTEGER);
INSERT INTO CardInfo_League VALUES ('1', 301), ('5', 305);
CREATE TABLE CardInfo_Country (ID, StringID INTEGER);
INSERT INTO CardInfo_Country VALUES (1, 401), ('01', 402), (2, 403);
CREATE TABLE ClubData (ClubID INTEGER, ClubName TEXT, EmblemID INTEGER, TeamWork INTEGER,
  CardID1, CardID2, CardID3, CardID4, CardID5, CardID6, CardID7, CardID8, CardID9, CardID10, CardID11,
  Lev1, Lev2, Lev3, Lev4, Lev5, Lev6, Lev7, Lev8, Lev9, Lev10, Lev11,
  Loc2, Loc3, Loc4, Loc5, Loc6, Loc7, Loc8, Loc9, Loc10, Loc11);
INSERT INTO ClubData VALUES
  (70, 'Odd Eleven', 130, NULL, 1, 2, 3, 4, 5, 6, 7, '01', 1, 2, '3', NULL, 1, '2x', 0, 0, 0, 0, 0, 0, 0, 7,
   1602, 1507, 1513, 1618, 701, 807, 813, 719, '106', NULL),
  (70, 'Second Row', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
   0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
)sql";

// The record's text fields and the numbers it takes from the card's dictionary (GetCardInfo's, which reads the
// catalogue statement by statement).
std::string FieldsOfTheDictionary(CClubInfoManager* m, const char* cardId, int level) {
    // Works out independently what MakePlayerInfo should put in a record, in the field order of
    // CardFields. It returns "none" for a card that does not exist, which the dictionary shows by
    // its "query_result" entry.
    stage::Dict* d = m->GetCardInfo(cardId);
    if (!d || d->getString("query_result") == "OK") return "none";
    auto* name = d->objectForKey<stage::Dict>("Tran_CN");
    // The same size as the record's field, so a long path would be cut at the same place in both.
    char face[sizeof(tagPlayerInfo::face_image)];
    m->GetPlayerSpriteName(d, face, sizeof(face));
    std::string s = (name ? name->getString("Tran_CN") : std::string()) + "|" + d->getString("Category") + "|" +
                    d->getString("Country_String") + "|" + d->getString("League_String") + "|" +
                    d->getString("Club_String") + "|" + face;
    // Level 0 means "use the card's own level", and a NULL there counts as 0.
    const int stored = level != 0 ? level : d->getInt("Level");
    // The narrowing casts repeat the widths of the record: 70000 in Ab1_Main becomes 70000 - 65536
    // = 4464. Potential is the larger of the card's own and (level - 1) / 3 + 1, so level 5 asks
    // for at least 4 / 3 + 1 = 2. For level 0 the division -1 / 3 gives 0 and the least value is
    // 1. The last two numbers, normal condition and key 2, do not come from the catalogue.
    for (int v :
         {stage::Text(cardId).intValue(), d->getInt("PlayerID"), d->getInt("CardCategory"),
          int(uint8_t(d->getInt("Class"))), d->getInt("Position"), int(uint16_t(d->getInt("Ab1_Main"))),
          int(uint16_t(d->getInt("Ab2_Speed"))), int(uint16_t(d->getInt("Ab3_Physical"))),
          int(uint16_t(d->getInt("Ab4_Pass"))), int(uint8_t(d->getInt("Country"))), int(uint8_t(d->getInt("League"))),
          int(uint8_t(d->getInt("Club"))), int(uint8_t(d->getInt("UniformNum"))), d->getInt("ImageCode"),
          d->getInt("Image2"), int(uint8_t(stored)),
          std::max(d->getInt("Potential"), (int(uint8_t(stored)) - 1) / 3 + 1), int(CONDITION_NORMAL), 2})
        s += "|" + std::to_string(v);
    return s;
}

// Fixture whose only catalogue is the odd one above, built from its SQL in a sandbox of its own.
// If the database cannot be built, the fatal failure in SetUp keeps the test body from running.
class OddCatalogueTest : public BalanceTest {
protected:
    void SetUp() override {
        BalanceTest::SetUp();
        ASSERT_TRUE(box.addDatabase("GameData.sqlite", kOddCatalogue)) << box.lastError();
    }
    AssetSandbox box{AssetSandbox::Root::Own};
};

TEST_F(OddCatalogueTest, EveryCardIsWhatItsDictionaryHolds) {
    // "01" names card 1, because the CardID column is numeric and the bound text is converted for
    // the comparison. "8" and "" find no card and take the blank branch.
    const char* const cards[] = {"1", "2", "3", "4", "5", "6", "7", "01", "8", ""};
    for (int level : {0, 5}) {
        for (const char* id : cards) {
            SCOPED_TRACE(std::string(id) + " level " + std::to_string(level));
            const std::string made = CardFields(m->MakePlayerInfo(id, level));
            const std::string want = FieldsOfTheDictionary(m, id, level);
            if (want == "none") {
                // A card that is not found ignores the requested level: the whole record is the
                // blank one, also for level 5.
                EXPECT_EQ(made, CardFields(tagPlayerInfo::MakeBlank()));
            } else {
                EXPECT_EQ(made, want);
            }
            // The second request may be answered from the kept record, so it must not differ from
            // the first.
            EXPECT_EQ(CardFields(m->MakePlayerInfo(id, level)), made) << "made again";
        }
    }
    // The catalogue's own values, read as the rows hold them.
    struct Case {
        const char* id;
        const char* name;
        const char* club;
        const char* league;
        const char* country;
        const char* face;
    };
    // How the ids find their texts: card 2 has a NULL footballer, which looks up '' and finds "No
    // Id". Card 4 holds the text '012', which the numeric column of PlayerList compares as 12.
    // Card 5 has two name rows and takes the first, card 6 has a NULL name, and card 7 has no name
    // row; the last two give an empty name. The league text is stored as a backslash and an n,
    // since the SQL is a raw string, but is expected as a real line break.
    const Case cases[] = {
        {"1", "Plain Ten", "Home Club", "First\nLeague", "zero", "CardFace/7000.png"},
        {"2", "No Id", "Half Club", "First\nLeague", "Text One", "Uniform/2.5.png"},
        {"3", "Text Id", "Home Club", "Text League", "zero", "CardFace/7001.png"},
        {"4", "Twelve", "Lettered Club", "zero", "zero", "CardFace/7002.png"},
        {"5", "First Thirteen", "Home Club", "First\nLeague", "zero", "CardFace/7003.png"},
        {"6", "", "Home Club", "First\nLeague", "zero", "CardFace/7004.png"},
        {"7", "", "Home Club", "First\nLeague", "zero", "CardFace/7005.png"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.id);
        const tagPlayerInfo c = m->MakePlayerInfo(k.id, 0);
        EXPECT_STREQ(c.Tran_CN, k.name);
        EXPECT_STREQ(c.Club_String, k.club);
        EXPECT_STREQ(c.League_String, k.league);
        EXPECT_STREQ(c.Country_String, k.country);
        EXPECT_STREQ(c.face_image, k.face);
    }
    // CardID 1 occurs twice in Player. The later row has 99 as PlayerID and 9 as Image2, so these
    // two values show which row was read.
    const tagPlayerInfo first = m->MakePlayerInfo("1", 0);
    EXPECT_EQ(first.player_id, 10) << "the first row of the card";
    EXPECT_EQ(first.Image2, 3);
    // The text '3x' stays a text even in a number column because it does not convert as a whole.
    // The card's level is NULL, so the least potential is 1 and the 3 stands.
    EXPECT_EQ(m->MakePlayerInfo("2", 0).player_potenial, 3) << "a number text read as its leading number";
    EXPECT_EQ(m->MakePlayerInfo("3", 0).base_stat[STAT_MAIN], 70000 % 65536);
    EXPECT_EQ(m->MakePlayerInfo("3", 0).CardCategory, 0);
    EXPECT_STREQ(m->MakePlayerInfo("3", 0).Category, "zero") << "a NULL text id looks up id ''";
}

// Runs SQL on the working copy through a connection of its own and gives the file new times, as another writer
// would: what was made from the catalogue before is not handed out again.
void EditCatalogue(const AssetSandbox& box, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(box.workingCopy("GameData.sqlite").c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
    // Comes after the connection is closed: the write itself sets the file's times, so new times
    // given earlier would be overwritten.
    TouchCatalogue(box);
}

// A text changed in the catalogue is the text of the next card holding its id; a card table that lacks a column
// the records read still makes every card, that value as absent (0).
TEST_F(OddCatalogueTest, CardsFollowTheirTextsAndSurviveAMissingColumn) {
    // Makes the card once before the edit, so that a record and its texts may already be kept when
    // the text changes.
    ASSERT_STREQ(m->MakePlayerInfo("1", 0).Club_String, "Home Club");
    EditCatalogue(box, "UPDATE StringData SET String = 'New Home' WHERE StringID = 201");
    // Card 5 shares club 1 with card 1 but was not requested before the edit. It checks the text
    // itself, while card 1 below checks the record that had been made with the old text.
    EXPECT_STREQ(m->MakePlayerInfo("5", 0).Club_String, "New Home");
    EXPECT_STREQ(m->MakePlayerInfo("1", 0).Club_String, "New Home");

    // Collected after the renaming, so the texts in it already include "New Home".
    std::vector<std::string> before;
    for (const char* id : {"1", "2", "3", "4", "5"}) before.push_back(CardFields(m->MakePlayerInfo(id, 0)));
    EditCatalogue(box, "ALTER TABLE Player DROP COLUMN Image2");
    // Keeps what is written to the error stream during the reads out of the test's output; the
    // text is dropped unchecked. A capture has to be ended with GetCapturedStderr before another
    // one can begin.
    testing::internal::CaptureStderr();
    for (const char* id : {"1", "2", "3", "4", "5"}) {
        SCOPED_TRACE(id);
        const tagPlayerInfo c = m->MakePlayerInfo(id, 0);
        EXPECT_EQ(c.Image2, 0);
        tagPlayerInfo withImage = c;
        // Only card 1 had a value other than 0 in the dropped column. With its 3 put back, the
        // record must equal the one from before, which proves that no other field was affected.
        withImage.Image2 = std::string(id) == "1" ? 3 : 0;
        EXPECT_EQ(CardFields(withImage), before[static_cast<std::size_t>(std::stoi(id) - 1)]);
        EXPECT_EQ(CardFields(c), FieldsOfTheDictionary(m, id, 0));
    }
    testing::internal::GetCapturedStderr();
}

// A computer club from a row of NULLs, texts and numbers; the first row of its id. The same club from a table
// that lacks a column the row held NULL in.
TEST_F(OddCatalogueTest, ComputerClubFromAnOddRow) {
    // One draw for each of the four clubs made below: without random conditions, MakeOppClubInfo
    // draws just the uniform colour.
    CRandScript script{0, 0, 0, 0};
    m->my_team.uniform_color = 0;
    m->MakeOppClubInfo("70", false);
    // A copy, because each later call writes over opp_team; it is compared with the last club at
    // the end.
    const tagTeamInfo a = m->opp_team;
    EXPECT_STREQ(a.team_name, "Odd Eleven");
    EXPECT_EQ(a.team_emblem, 130 % 64);
    EXPECT_EQ(a.team_work, 0);
    ASSERT_EQ(a.squad.size(), 11u);
    EXPECT_EQ(a.squad[0].player_cardId, 1);
    EXPECT_EQ(a.squad[0].player_id, 10);
    // Cards 11 down to 2 by their ids and levels ('01' is card 1, '2x' level 2, level 0 the card's own), in any
    // order.
    std::multiset<std::pair<int, int>> cards;
    std::multiset<std::pair<float, float>> spots;
    // The keeper at index 0 has no spot, so the player at index i stands on spot i - 1.
    for (int i = 1; i < 11; ++i) {
        cards.insert({a.squad[i].player_cardId, a.squad[i].player_re_level});
        spots.insert({a.spot[i - 1].x, a.spot[i - 1].y});
    }
    // Multisets are used because cards repeat and their order is left open. The pair {4, 4} comes
    // from a club level of 0, which gives way to the card's own level 4, and {3, 7} from the
    // eleventh place, where the card id is the text '3'.
    EXPECT_EQ(cards, (std::multiset<std::pair<int, int>>{
                         {3, 7}, {2, 0}, {1, 0}, {1, 0}, {7, 0}, {6, 0}, {5, 0}, {4, 4}, {3, 2}, {2, 1}}));
    EXPECT_EQ(spots.count({3.0f, 3.0f}), 1u) << "a NULL location is code 0";
    EXPECT_EQ(spots.count({9.0f, 4.0f}), 1u) << "the text location '106'";
    m->MakeOppClubInfo("70", false);
    EXPECT_STREQ(m->opp_team.team_name, "Odd Eleven") << "made again";
    EditCatalogue(box, "UPDATE ClubData SET ClubName = 'Renamed' WHERE ClubName = 'Odd Eleven'");
    m->MakeOppClubInfo("70", false);
    EXPECT_STREQ(m->opp_team.team_name, "Renamed") << "the row as the catalogue holds it now";
    // The old name is put back so that the club made next can be compared with the copy in full.
    EditCatalogue(box, "UPDATE ClubData SET ClubName = 'Odd Eleven' WHERE ClubName = 'Renamed'");

    testing::internal::CaptureStderr();
    // The row held NULL in this column, so reading it as absent must give the same club, including
    // the spot made from location code 0.
    EditCatalogue(box, "ALTER TABLE ClubData DROP COLUMN Loc11");
    m->MakeOppClubInfo("70", false);
    testing::internal::GetCapturedStderr();
    const tagTeamInfo& b = m->opp_team;
    EXPECT_STREQ(b.team_name, a.team_name);
    ASSERT_EQ(b.squad.size(), a.squad.size());
    // Compared index by index, unlike above: the same row and the same scripted draw must also
    // give the same order.
    for (std::size_t i = 0; i < a.squad.size(); ++i) {
        EXPECT_EQ(CardFields(b.squad[i]), CardFields(a.squad[i])) << i;
        if (i > 0) {
            EXPECT_EQ(b.spot[i - 1].x, a.spot[i - 1].x) << i;
            EXPECT_EQ(b.spot[i - 1].y, a.spot[i - 1].y) << i;
        }
    }
}

TEST_F(CatalogueTest, CardFromTheCatalogue) {
    // Checked against literal values rather than against GetCardInfo, so an error shared by both
    // ways of reading would still show. The fields from the condition down are starting values
    // that the catalogue does not supply.
    const tagPlayerInfo c = m->MakePlayerInfo("100101", 0);
    EXPECT_EQ(c.player_cardId, 100101);
    EXPECT_EQ(c.player_id, 5001);
    EXPECT_STREQ(c.Tran_CN, "Aldo Brenner");
    EXPECT_EQ(c.CardCategory, 1);
    EXPECT_STREQ(c.Category, "Regular");
    EXPECT_EQ(c.player_card_class, 0);
    EXPECT_EQ(c.base_stat[0], 59);
    EXPECT_EQ(c.base_stat[1], 46);
    EXPECT_EQ(c.base_stat[2], 60);
    EXPECT_EQ(c.base_stat[3], 64);
    EXPECT_EQ(c.Country, 1);
    EXPECT_STREQ(c.Country_String, "Avaland");
    EXPECT_EQ(c.League, 1);
    EXPECT_STREQ(c.League_String, "Coastal League");
    EXPECT_EQ(c.Club, 2);
    EXPECT_STREQ(c.Club_String, "Northgate United");
    EXPECT_EQ(c.UniformNum, 1);
    EXPECT_EQ(c.player_position, POS_GK);
    EXPECT_EQ(c.ImageCode, 7000);
    EXPECT_STREQ(c.face_image, "CardFace/7000.png");
    EXPECT_EQ(c.player_re_level, 0);
    EXPECT_EQ(c.player_potenial, 1);
    EXPECT_EQ(c.player_condition, CONDITION_NORMAL);
    EXPECT_EQ(c.player_key, 2);
    EXPECT_EQ(c.player_first_skill, -1);
    EXPECT_EQ(c.player_captain_skill_lv, 1);
    EXPECT_EQ(c.preset_group[2], 2);
    EXPECT_EQ(c.player_seq, 0u);

    // Level 0 takes the catalogue's "Level"; a kit image for ImageCode -1.
    const tagPlayerInfo kit = m->MakePlayerInfo("400101", 0);
    EXPECT_EQ(kit.player_re_level, 3);
    // This 2 is the card's own potential; level 3 alone would ask for only (3 - 1) / 3 + 1 = 1.
    EXPECT_EQ(kit.player_potenial, 2);
    EXPECT_STREQ(kit.face_image, "Uniform/2.png");
}

// A card made again after the catalogue changed is made from the new catalogue: a copy put in its place (as a
// resource update does) and a row changed in place by another connection.
TEST_F(CatalogueTest, CardMadeAgainFollowsTheCatalogue) {
    // Asked for twice, so that the second answer may come from a kept record before the catalogue
    // is replaced.
    ASSERT_EQ(m->MakePlayerInfo("100101", 0).base_stat[0], 59);
    ASSERT_EQ(m->MakePlayerInfo("100101", 0).base_stat[0], 59);
    const std::string working = box.workingCopy("GameData.sqlite");
    auto edit = [](const std::string& path, const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    };

    const std::string replacement = working + ".update";
    std::filesystem::copy_file(working, replacement);
    // The copy is edited before it takes the catalogue's place, so the rename brings in the
    // finished file in one step. No file times are set by hand here: the replacement alone has to
    // be noticed.
    edit(replacement, "UPDATE Player SET Ab1_Main = 71 WHERE CardID = '100101'");
    std::filesystem::rename(replacement, working);
    EXPECT_EQ(m->MakePlayerInfo("100101", 0).base_stat[0], 71);
    // A second level is asked for as well, which also leaves a level 4 record from this catalogue
    // for the last check to find outdated.
    EXPECT_EQ(m->MakePlayerInfo("100101", 4).base_stat[0], 71);

    // Written in place: its times change with it (set apart here, as two writes a clock tick apart would be).
    edit(working, "UPDATE Player SET Ab1_Main = 12 WHERE CardID = '100101'");
    TouchCatalogue(box);
    EXPECT_EQ(m->MakePlayerInfo("100101", 0).base_stat[0], 12);
    EXPECT_EQ(m->MakePlayerInfo("100101", 4).base_stat[0], 12);
    stage::AutoreleasePool::drain();
}

TEST_F(CatalogueTest, PotentialCoversTheStrengthenLevel) {
    // Card 100104 has potential 1, card 100103 potential 3.
    const std::pair<int, int> cases[] = {{1, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 2}, {7, 3}, {13, 5}, {15, 5}};
    // The least potential goes up by one every three levels, as (level - 1) / 3 + 1 in whole
    // numbers: level 3 gives 1, level 4 gives 2, and level 15 gives 14 / 3 + 1 = 5. Levels on both
    // sides of a step are included.
    for (const auto& [level, potential] : cases) {
        const tagPlayerInfo c = m->MakePlayerInfo("100104", level);
        EXPECT_EQ(c.player_re_level, level);
        EXPECT_EQ(c.player_potenial, potential) << "level " << level;
    }
    EXPECT_EQ(m->MakePlayerInfo("100103", 5).player_potenial, 3) << "a higher potential stays";
}

// A blank record differs from a level 0 card in its condition and key, both 0 here instead of
// normal and 2. The skill and preset defaults are still filled in, so not every field is zero.
TEST_F(CatalogueTest, MissingCard) {
    const tagPlayerInfo c = m->MakePlayerInfo("424242", 5);
    EXPECT_EQ(c.player_cardId, 0);
    EXPECT_EQ(c.player_condition, 0);
    EXPECT_EQ(c.player_key, 0);
    EXPECT_EQ(c.player_re_level, 0);
    EXPECT_STREQ(c.Tran_CN, "");
    EXPECT_EQ(c.player_second_skill, -1);
    EXPECT_EQ(c.preset_group[0], 2);
}

TEST_F(CatalogueTest, ComputerClub) {
    m->my_team.uniform_color = 3;
    // The single draw picks a position in the list of colours with the player's own colour taken
    // out, so position 3 lands on 4 when the own colour is 3.
    CRandScript script{3};
    m->MakeOppClubInfo("9001", false);
    const tagTeamInfo& t = m->opp_team;

    EXPECT_EQ(t.club_id, 9001);
    EXPECT_STREQ(t.team_name, "Riverside Rovers");
    EXPECT_EQ(t.team_emblem, 6) << "EmblemID 70 mod 64";
    EXPECT_EQ(t.team_work, 60);
    EXPECT_EQ(t.rank_league_emblem, -1);
    EXPECT_EQ(t.uniform_color, 4) << "position 3 of 0, 1, 2, 4, ...";
    ASSERT_EQ(t.squad.size(), 11u);
    EXPECT_EQ(t.squad[0].player_cardId, 200101);
    EXPECT_EQ(std::vector<int>(t.line_count, t.line_count + 4), (std::vector<int>{4, 0, 4, 2}));

    // Every outfield card stands on its own location.
    const std::map<int, tagPoint> locations = {
        {200102, {5, 19}},  {200103, {10, 18}}, {200104, {16, 18}}, {200105, {21, 19}}, {200106, {4, 10}},
        {200107, {10, 11}}, {200108, {16, 11}}, {200109, {22, 10}}, {200110, {9, 4}},   {200111, {17, 4}},
    };
    // Looked up by card id, since the order of the outfield players in the squad need not be the
    // order of the club's row.
    for (int i = 1; i <= 10; ++i) {
        const auto it = locations.find(t.squad[i].player_cardId);
        ASSERT_NE(it, locations.end());
        EXPECT_EQ(t.spot[i - 1].x, it->second.x) << "card " << it->first;
        EXPECT_EQ(t.spot[i - 1].y, it->second.y) << "card " << it->first;
    }
    for (const tagPlayerInfo& c : t.squad) {
        EXPECT_EQ(c.player_condition, CONDITION_NORMAL);
        if (c.player_cardId == 200106) {
            EXPECT_EQ(c.player_re_level, 1);
        }
        if (c.player_cardId == 200111) {
            EXPECT_EQ(c.player_re_level, 2);
        }
    }
    // Index 0 is the keeper, so no kicker may be the keeper.
    for (int8_t k : t.kicker_index) EXPECT_GE(k, 1);
    EXPECT_NE(t.take_penalty_player_seq, 0xFFFFFFFFu);
}

TEST_F(CatalogueTest, ComputerClubColourOutsideTheRange) {
    // A colour outside the list removes nothing from it, so position 8 is colour 8 itself, with no
    // shift by one.
    m->my_team.uniform_color = 200;
    CRandScript script{8};
    m->MakeOppClubInfo("9002", false);
    EXPECT_EQ(m->opp_team.uniform_color, 8);
    EXPECT_EQ(m->opp_team.team_emblem, 12);
}

TEST_F(CatalogueTest, ComputerClubConditionsAreDrawnWithoutPuttingBack) {
    m->my_team.uniform_color = 0;
    {
        // Colour draw first, then one draw per starter: position 0 of the pool each time.
        CRandScript script{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        // The conditions come from a pool that shrinks with each draw. Taking position 0 every
        // time uses up the four 4s, then the four 3s, then three of the 1s. One colour and eleven
        // starters use exactly the twelve scripted draws.
        m->MakeOppClubInfo("9002", true);
        std::vector<int> conditions;
        for (const tagPlayerInfo& c : m->opp_team.squad) conditions.push_back(c.player_condition);
        EXPECT_EQ(conditions, (std::vector<int>{4, 4, 4, 4, 3, 3, 3, 3, 1, 1, 1}));
        EXPECT_EQ(script.Left(), 0);
    }
    // The script has ended with its block, so these clubs use the seeded generator. Whatever the
    // draws, the normal condition must not appear, no condition may occur more than four times,
    // and the opponent must not get the player's colour 0.
    for (long seed : {1L, 7L, 20240101L, 99L}) {
        SeedRand(seed);
        m->MakeOppClubInfo("9002", true);
        std::map<int, int> counts;
        for (const tagPlayerInfo& c : m->opp_team.squad) ++counts[c.player_condition];
        EXPECT_EQ(counts.count(CONDITION_NORMAL), 0u) << "seed " << seed;
        for (const auto& [condition, n] : counts) EXPECT_LE(n, 4) << "seed " << seed << " condition " << condition;
        EXPECT_NE(m->opp_team.uniform_color, 0);
    }
}

// An unknown club still becomes a complete team of eleven blank cards and keeps the id that was
// asked for. Each spot is at 3, 3, the place that location code 0 gives, and the colour is still
// drawn.
TEST_F(CatalogueTest, MissingComputerClub) {
    CRandScript script{0};
    m->MakeOppClubInfo("1234", false);
    const tagTeamInfo& t = m->opp_team;
    EXPECT_EQ(t.club_id, 1234);
    EXPECT_STREQ(t.team_name, "");
    EXPECT_EQ(t.team_emblem, 0);
    EXPECT_EQ(t.team_work, 0);
    ASSERT_EQ(t.squad.size(), 11u);
    for (const tagPlayerInfo& c : t.squad) EXPECT_EQ(c.player_cardId, 0);
    for (const tagPoint& s : t.spot) {
        EXPECT_EQ(s.x, 3);
        EXPECT_EQ(s.y, 3);
    }
}

}  // namespace
