/*
 * Runs the SQLite helper against real database files in an AssetSandbox, covering selects, writes,
 * raw statements, text lookups and the making and repair of working copies. CacheMode sets the
 * shared connection cache by test parameter, and both fixtures derive from it, so one set of
 * expectations holds for both modes. Rows arrive as dictionaries of text, a select without rows as
 * a single "OK" dictionary, and a failure as nullptr with a line on stderr, so tests capture
 * stderr around expected failures. Databases are named by bare file name and found through the
 * current sandbox, which must exist before the first query.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "AssetSandbox.h"
#include "SqliteScriptRunner.h"
#include "ZKSQLiteCache.h"
#include "ZKSQLiteHelper.h"
#include "stage/FileUtils.h"
#include <sqlite3.h>

namespace fs = std::filesystem;
using stage::Array;
using stage::Dict;

namespace {

const char* const kDb = "Fix.sqlite";

// The rows are picked for their edges: Bram's Note is NULL but Ciro's is an empty text, card 5 has
// an empty Name, and two column names hold a space or a dash. In Player, card 11 has ImageCode -1
// and card 12 has Level 1, which the market search leaves out. The names in PlayerList hold a
// quote, a percent sign and an underscore, and Strict has three constraints to break.
const char* const kFixture = R"sql(
CREATE TABLE Cards (CardID INTEGER, Class INTEGER, Name TEXT, Note TEXT, Rate REAL, "App ID" TEXT, "CmpH-Class" INTEGER);
INSERT INTO Cards VALUES (1, 0, 'Aldo', 'keeper', 1.5, 'xb_a_1', 90);
INSERT INTO Cards VALUES (2, 1, 'Bram', NULL, 2.0, 'xb_a_2', 80);
INSERT INTO Cards VALUES (3, 2, 'Ciro', '', 0.25, 'xb_a_3', 70);
INSERT INTO Cards VALUES (4, 3, 'Dario', 'forward', -1, '', 60);
INSERT INTO Cards VALUES (5, 2, '', 'no name', 3, 'xb_a_5', 50);
CREATE TABLE Player (CardID INTEGER, PlayerID INTEGER, ImageCode INTEGER, Level INTEGER, Ability INTEGER, Class INTEGER);
INSERT INTO Player VALUES (10, 100, 7000, 0, 70, 1);
INSERT INTO Player VALUES (11, 101, -1, 0, 60, 1);
INSERT INTO Player VALUES (12, 102, 7002, 1, 50, 1);
INSERT INTO Player VALUES (13, 103, 7003, 0, 40, 2);
INSERT INTO Player VALUES (14, 104, 7004, 0, 65, 3);
INSERT INTO Player VALUES (15, 105, 7005, 0, 55, 1);
CREATE TABLE PlayerList (PlayerID INTEGER, Tran_CN TEXT);
INSERT INTO PlayerList VALUES (100, 'Milo O''Hara'), (101, 'Milo Nash'), (102, 'Milo Kerr'), (103, 'Hal 50% Off'),
  (104, 'Hal_Five'), (105, 'Hal-Five');
CREATE TABLE Strict (Key INTEGER PRIMARY KEY, Value TEXT NOT NULL, CHECK (length(Value) < 10));
INSERT INTO Strict VALUES (1, 'one');
)sql";

// The entries keep the order in which they are written here, and the clause texts and bound values
// checked below depend on that order.
Dict* dictOf(std::initializer_list<std::pair<const char*, const char*>> entries) {
    Dict* d = Dict::create();
    for (const auto& [k, v] : entries) d->setString(k, v);
    return d;
}

// A null array gives an empty list, so a failed query shows up as a mismatch and not as a crash.
// The "OK" answer gives a list with one empty text, since a missing key reads as "", so tests for
// no match use isOkOnly() instead.
std::vector<std::string> column(Array* rows, const char* name) {
    std::vector<std::string> out;
    if (!rows) return out;
    for (stage::Object* o : *rows) out.push_back(static_cast<Dict*>(o)->getString(name));
    return out;
}

// The answer to a statement that yields no rows. Requiring exactly one key keeps a real table row
// from passing for it.
bool isOkOnly(Array* rows) {
    return rows && rows->count() == 1 && rows->at<Dict>(0)->count() == 1 &&
           rows->at<Dict>(0)->getString("query_result") == "OK";
}

// Every case runs twice: with the connection cache and with a fresh connection per statement; both must
// answer the same.
class CacheMode : public ::testing::TestWithParam<bool> {
protected:
    // As the base class this runs before the derived fixture builds its sandbox, so the mode is
    // set before the first statement. The destructor turns the cache on again for the tests that
    // take no parameter.
    CacheMode() { ZKSQLiteCache::shared().setEnabled(GetParam()); }
    ~CacheMode() override { ZKSQLiteCache::shared().setEnabled(true); }
};

class ZKSQLiteHelperTest : public CacheMode {
protected:
    ZKSQLiteHelperTest() : box(AssetSandbox::Root::Own) {
        EXPECT_TRUE(box.addDatabase(kDb, kFixture)) << box.lastError();
    }
    AssetSandbox box;
};

// Gives the two runs readable suffixes; GoogleTest accepts only letters, digits and underscores in
// them.
std::string modeName(const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "Cached" : "Fresh";
}

TEST_P(ZKSQLiteHelperTest, RowsAreTextDictionariesInColumnOrderWithNullColumnsLeftOut) {
    Array* rows = ZKSQLiteHelper::selectQuery(kDb, "Cards", dictOf({{"CardID", "2"}}));
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->count(), 1u);
    Dict* row = rows->at<Dict>(0);
    // The order is compared too. Note is absent because it is NULL in this row, not because the
    // select left it out.
    EXPECT_EQ(row->allKeys(), (std::vector<std::string>{"CardID", "Class", "Name", "Rate", "App ID", "CmpH-Class"}));
    EXPECT_FALSE(row->has("Note"));
    // A REAL keeps its fraction in SQLite's text form, so 2.0 reads as "2.0" and not as "2".
    EXPECT_EQ(row->getString("Rate"), "2.0");
    EXPECT_EQ(row->getString("Name"), "Bram");
    // An empty text is a value, not a missing column.
    Dict* ciro = ZKSQLiteHelper::selectQuery(kDb, "Cards", dictOf({{"CardID", "3"}}))->at<Dict>(0);
    EXPECT_TRUE(ciro->has("Note"));
    EXPECT_EQ(ciro->getString("Rate"), "0.25");
}

TEST_P(ZKSQLiteHelperTest, LookupWithoutMatchAnswersTheOkDictionary) {
    Array* rows = ZKSQLiteHelper::selectQuery(kDb, "Cards", dictOf({{"CardID", "99"}}), "rowid", true);
    ASSERT_TRUE(isOkOnly(rows));
    // A missing key reads as "" or 0, so a caller can take fields from the "OK" dictionary without
    // asking first whether a row was found.
    EXPECT_EQ(rows->at<Dict>(0)->getString("Name"), "");
    EXPECT_EQ(rows->at<Dict>(0)->getInt("Class"), 0);
}

TEST_P(ZKSQLiteHelperTest, SelectFormsTable) {
    struct Case {
        const char* what;
        Dict* where;
        int form;  // 0 plain, 1 noCase, 2 ordered
        // Means noCase in form 1 and ascending in form 2; form 0 does not use it.
        bool flag;
        const char* order;
        std::vector<std::string> ids;
    };
    // CmpH-Class falls from 90 to 50 as CardID rises from 1 to 5, so ascending order by it gives
    // the cards backwards and cannot be mistaken for rowid order. Class 2 belongs to cards 3 and
    // 5, which descending rowid turns into 5, 3.
    Case cases[] = {
        {"no where selects all in rowid order", nullptr, 0, false, "", {"1", "2", "3", "4", "5"}},
        {"empty where selects all", Dict::create(), 0, false, "", {"1", "2", "3", "4", "5"}},
        {"text value matches an integer column", dictOf({{"Class", "2"}}), 0, false, "", {"3", "5"}},
        {"entries are ANDed", dictOf({{"Class", "2"}, {"Name", "Ciro"}}), 0, false, "", {"3"}},
        {"spaced column name", dictOf({{"App ID", "xb_a_5"}}), 0, false, "", {"5"}},
        {"dashed column name", dictOf({{"CmpH-Class", "70"}}), 0, false, "", {"3"}},
        {"case matters by default", dictOf({{"Name", "ALDO"}}), 1, false, "", {}},
        {"noCase ignores case", dictOf({{"Name", "ALDO"}}), 1, true, "", {"1"}},
        {"noCase applies to the last entry", dictOf({{"Class", "0"}, {"Name", "aLdO"}}), 1, true, "", {"1"}},
        {"descending rowid", dictOf({{"Class", "2"}}), 2, false, "rowid", {"5", "3"}},
        {"ascending by a column", nullptr, 2, true, "CmpH-Class", {"5", "4", "3", "2", "1"}},
        {"empty order column orders nothing", nullptr, 2, false, "", {"1", "2", "3", "4", "5"}},
    };
    for (Case& c : cases) {
        Array* rows = c.form == 0   ? ZKSQLiteHelper::selectQuery(kDb, "Cards", c.where)
                      : c.form == 1 ? ZKSQLiteHelper::selectQuery(kDb, "Cards", c.where, c.flag)
                                    : ZKSQLiteHelper::selectQuery(kDb, "Cards", c.where, c.order, c.flag);
        ASSERT_NE(rows, nullptr) << c.what;
        // An empty id list stands for no match, which the helper answers with the "OK" dictionary
        // and not with an empty array.
        if (c.ids.empty())
            EXPECT_TRUE(isOkOnly(rows)) << c.what;
        else
            EXPECT_EQ(column(rows, "CardID"), c.ids) << c.what;
    }
}

TEST_P(ZKSQLiteHelperTest, AlternativesTable) {
    struct Case {
        const char* value;
        std::vector<std::string> ids;
    };
    // Each value is split at its commas and a row matches if any part does. Cards 1 to 5 have the
    // classes 0, 1, 2, 3, 2, so "0,1,2" leaves out only card 4, and in "9,3" the unknown 9 does no
    // harm.
    const Case cases[] = {
        {"0,1,2", {"1", "2", "3", "5"}},
        {"0,1,2,", {"1", "2", "3", "5"}},  // a trailing comma adds nothing
        {"3", {"4"}},
        {"9,3", {"4"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(column(ZKSQLiteHelper::selectQueryCollon(kDb, "Cards", dictOf({{"Class", c.value}})), "CardID"),
                  c.ids)
            << c.value;

    // Card 5 is the one with an empty name, so its presence shows that an empty alternative was
    // made. For "," the part before the comma counts and the end after it does not, which leaves a
    // single empty alternative.
    const Case names[] = {
        {"", {"5"}},                      // an empty value is one empty alternative
        {"Aldo,,Ciro", {"1", "3", "5"}},  // two commas give an empty alternative between them
        {",", {"5"}},
    };
    for (const Case& c : names)
        EXPECT_EQ(column(ZKSQLiteHelper::selectQueryCollon(kDb, "Cards", dictOf({{"Name", c.value}})), "CardID"), c.ids)
            << c.value;

    // Columns are still joined with AND: the classes 1 and 2 allow cards 2, 3 and 5, and the name
    // then leaves Bram. If the trailing comma added an empty alternative, card 5 would match as
    // well.
    Array* both = ZKSQLiteHelper::selectQueryCollon(kDb, "Cards", dictOf({{"Class", "1,2"}, {"Name", "Bram,"}}));
    EXPECT_EQ(column(both, "CardID"), (std::vector<std::string>{"2"}));
    EXPECT_EQ(column(ZKSQLiteHelper::selectQueryCollon(kDb, "Cards", nullptr), "CardID").size(), 5u);
}

TEST_P(ZKSQLiteHelperTest, MarketSearchTable) {
    struct Case {
        const char* what;
        Dict* where;
        bool search;
        const char* text;
        std::vector<std::string> ids;  // ordered by Ability
    };
    // Without a search, cards 11 and 12 are missing through the fixed conditions, and the rest
    // come in order of Ability: 40, 55, 65, 70. "Milo" fits three names, but two of them belong to
    // those dropped cards. As a wildcard, "5%f" would match "Hal 50% Off" and "l_F" would also
    // match "Hal-Five", so both cases show that the text is taken literally.
    Case cases[] = {
        {"fixed conditions only", nullptr, false, "", {"13", "15", "14", "10"}},
        {"empty where is no where", Dict::create(), false, "", {"13", "15", "14", "10"}},
        {"alternatives", dictOf({{"Class", "1,3"}}), false, "", {"15", "14", "10"}},
        {"search off ignores the text", nullptr, false, "Milo", {"13", "15", "14", "10"}},
        {"search with empty text adds nothing", nullptr, true, "", {"13", "15", "14", "10"}},
        {"name contains", nullptr, true, "Milo", {"10"}},
        {"quote matched literally", nullptr, true, "O'Hara", {"10"}},
        {"percent matched literally", nullptr, true, "0% O", {"13"}},
        {"percent is no wildcard", nullptr, true, "5%f", {}},
        {"underscore is no wildcard", nullptr, true, "l_F", {"14"}},
        {"no match", nullptr, true, "Nobody", {}},
    };
    for (Case& c : cases) {
        Array* rows = ZKSQLiteHelper::selectQueryMarket(kDb, "Player", c.where, c.search, c.text);
        ASSERT_NE(rows, nullptr) << c.what;
        if (c.ids.empty())
            EXPECT_TRUE(isOkOnly(rows)) << c.what;
        else
            EXPECT_EQ(column(rows, "CardID"), c.ids) << c.what;
    }
}

TEST_P(ZKSQLiteHelperTest, WritesChangeRowsAndReportRealFailures) {
    EXPECT_TRUE(ZKSQLiteHelper::insertQuery(kDb, "Cards", dictOf({{"CardID", "6"}, {"Name", "Emil"}})));
    Dict* emil = ZKSQLiteHelper::selectQuery(kDb, "Cards", dictOf({{"CardID", "6"}}))->at<Dict>(0);
    EXPECT_EQ(emil->getString("Name"), "Emil");
    // Columns not named in the insert stay NULL and are therefore left out of the row.
    EXPECT_FALSE(emil->has("Class"));

    Array* rows = Array::create();
    rows->add(dictOf({{"CardID", "7"}}));
    // The two rows name different columns, so the array form cannot share one column list. The
    // quote in the value goes in as bound data and needs no escaping.
    rows->add(dictOf({{"CardID", "8"}, {"App ID", "a'b"}}));
    EXPECT_TRUE(ZKSQLiteHelper::insertQuery(kDb, "Cards", rows));
    EXPECT_EQ(ZKSQLiteHelper::selectQuery(kDb, "Cards", dictOf({{"App ID", "a'b"}}))->at<Dict>(0)->getString("CardID"),
              "8");

    EXPECT_TRUE(
        ZKSQLiteHelper::updateQuery(kDb, "Cards", dictOf({{"Note", "x"}, {"Class", "9"}}), dictOf({{"CardID", "1"}})));
    EXPECT_EQ(column(ZKSQLiteHelper::selectQuery(kDb, "Cards", dictOf({{"Class", "9"}})), "Note"),
              (std::vector<std::string>{"x"}));
    // An empty condition means every row, for updates as for selects. The table now has its 5
    // first rows plus cards 6, 7 and 8, hence the 8 below.
    EXPECT_TRUE(ZKSQLiteHelper::updateQuery(kDb, "Cards", dictOf({{"Note", "all"}}), Dict::create()));
    EXPECT_EQ(ZKSQLiteHelper::selectQuery(kDb, "Cards", dictOf({{"Note", "all"}}))->count(), 8u);

    EXPECT_TRUE(ZKSQLiteHelper::deleteQuery(kDb, "Cards", dictOf({{"CardID", "8"}})));
    EXPECT_EQ(ZKSQLiteHelper::selectQuery(kDb, "Cards", nullptr)->count(), 7u);
    // A null condition deletes everything; the select after it then finds no row and answers "OK".
    EXPECT_TRUE(ZKSQLiteHelper::deleteQuery(kDb, "Cards", nullptr));
    EXPECT_TRUE(isOkOnly(ZKSQLiteHelper::selectQuery(kDb, "Cards", nullptr)));
}

TEST_P(ZKSQLiteHelperTest, FailedWritesAnswerFalseAndLeaveTheTableAsItWas) {
    struct Case {
        const char* what;
        bool result;
    };
    // The capture has to start before the table, because its statements run while the table is
    // being initialised, not in the loop below.
    testing::internal::CaptureStderr();
    // The first four break a constraint: "far too long" has 12 characters where the check allows
    // at most 9. The others cannot run as statements, or have no database to run on.
    const Case cases[] = {
        {"duplicate primary key", ZKSQLiteHelper::insertQuery(kDb, "Strict", dictOf({{"Key", "1"}, {"Value", "dup"}}))},
        {"not null", ZKSQLiteHelper::insertQuery(kDb, "Strict", dictOf({{"Key", "2"}}))},
        {"check", ZKSQLiteHelper::insertQuery(kDb, "Strict", dictOf({{"Key", "3"}, {"Value", "far too long"}}))},
        {"update breaking a check",
         ZKSQLiteHelper::updateQuery(kDb, "Strict", dictOf({{"Value", "far too long"}}), nullptr)},
        {"empty row", ZKSQLiteHelper::insertQuery(kDb, "Strict", Dict::create())},
        {"empty set", ZKSQLiteHelper::updateQuery(kDb, "Strict", Dict::create(), nullptr)},
        {"unknown column", ZKSQLiteHelper::insertQuery(kDb, "Strict", dictOf({{"Nope", "1"}}))},
        {"unknown table", ZKSQLiteHelper::deleteQuery(kDb, "Nope", nullptr)},
        {"missing database", ZKSQLiteHelper::deleteQuery("Missing.sqlite", "Strict", nullptr)},
    };
    std::string log = testing::internal::GetCapturedStderr();
    for (const Case& c : cases) EXPECT_FALSE(c.result) << c.what;
    // Both kinds of failure must be logged: a missing database is reported as a failed open, a
    // refused statement as a failed query.
    EXPECT_NE(log.find("query failed with status"), std::string::npos);
    EXPECT_NE(log.find("open failed with status"), std::string::npos);
    Array* rows = ZKSQLiteHelper::selectQuery(kDb, "Strict", nullptr);
    ASSERT_EQ(rows->count(), 1u);
    EXPECT_EQ(rows->at<Dict>(0)->getString("Value"), "one");

    // The array form runs every row and answers false when one failed.
    Array* batch = Array::create();
    batch->add(dictOf({{"Key", "1"}, {"Value", "dup"}}));
    batch->add(dictOf({{"Key", "4"}, {"Value", "four"}}));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ZKSQLiteHelper::insertQuery(kDb, "Strict", batch));
    testing::internal::GetCapturedStderr();
    // The rows of an array are not one transaction: key 4 went in although key 1 was refused
    // before it, so the table holds "one" and "four".
    EXPECT_EQ(ZKSQLiteHelper::selectQuery(kDb, "Strict", nullptr)->count(), 2u);
}

TEST_P(ZKSQLiteHelperTest, ExcuteTable) {
    struct Case {
        const char* what;
        const char* sql;
        std::vector<std::string> values;
        bool ok;
    };
    // The number of values must equal the number of markers, in both directions. SQLite can fall
    // back to reading an unknown double-quoted name as a text; "Nope" = 'Nope' would then be true
    // for every row, so that case must fail instead.
    const Case cases[] = {
        {"bound values", "SELECT Name FROM Cards WHERE CardID = ? OR Name = ?", {"1", "Ciro"}, true},
        {"a second statement is ignored", "SELECT Name FROM Cards WHERE CardID = 1; DELETE FROM Cards", {}, true},
        {"fewer values than markers", "SELECT * FROM Cards WHERE CardID = ?", {}, false},
        {"more values than markers", "SELECT * FROM Cards", {"1"}, false},
        {"syntax error", "SELEC * FROM Cards", {}, false},
        {"unknown table", "SELECT * FROM Nope", {}, false},
        {"quoted unknown column is not a text", "SELECT * FROM Cards WHERE \"Nope\" = 'Nope'", {}, false},
        {"empty statement", "", {}, false},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        Array* rows = ZKSQLiteHelper::excute(c.sql, c.values, kDb);
        std::string log = testing::internal::GetCapturedStderr();
        // Only nullptr means failure here; a statement that works but finds nothing would still
        // answer an array.
        EXPECT_EQ(rows != nullptr, c.ok) << c.what;
        if (!c.ok) {
            EXPECT_NE(log.find("query failed with status"), std::string::npos) << c.what;
        }
    }
    EXPECT_EQ(column(ZKSQLiteHelper::excute("SELECT Name FROM Cards WHERE CardID = ? OR Name = ?", {"1", "Ciro"}, kDb),
                     "Name"),
              (std::vector<std::string>{"Aldo", "Ciro"}));
    // All five cards are still there, so the DELETE behind the semicolon was not run.
    EXPECT_EQ(ZKSQLiteHelper::selectQuery(kDb, "Cards", nullptr)->count(), 5u);
}

TEST_P(ZKSQLiteHelperTest, ClauseTextsAndValues) {
    std::vector<std::string> values;
    // Without entries there is no keyword either, so the result can be added to a statement as it
    // is, and no value is collected.
    EXPECT_EQ(ZKSQLiteHelper::clause(nullptr, true, values), "");
    EXPECT_EQ(ZKSQLiteHelper::clause(Dict::create(), false, values), "");
    EXPECT_TRUE(values.empty());
    Dict* d = dictOf({{"b", "2"}, {"App ID", "x"}, {"a", "1"}});
    // Markers follow the order of insertion, not of the alphabet, and the values are collected in
    // the same order, so each one meets its own marker.
    EXPECT_EQ(ZKSQLiteHelper::clause(d, true, values), "WHERE \"b\" = ? AND \"App ID\" = ? AND \"a\" = ?");
    EXPECT_EQ(values, (std::vector<std::string>{"2", "x", "1"}));
    values.clear();
    EXPECT_EQ(ZKSQLiteHelper::clause(d, false, values), "SET \"b\" = ?, \"App ID\" = ?, \"a\" = ?");
    values.clear();
    // "1,,2," gives the three parts 1, empty and 2, and the empty value of "d" still gives one
    // marker, so four values are collected. The brackets keep each OR group whole beside the AND.
    EXPECT_EQ(ZKSQLiteHelper::clauseCollon(dictOf({{"c", "1,,2,"}, {"d", ""}}), true, values),
              "WHERE (\"c\" = ? OR \"c\" = ? OR \"c\" = ?) AND (\"d\" = ?)");
    EXPECT_EQ(values, (std::vector<std::string>{"1", "", "2", ""}));
    // A double quote inside a name is doubled, so it cannot end the quoted name early.
    EXPECT_EQ(ZKSQLiteHelper::quoteName("we\"ird"), "\"we\"\"ird\"");
}

// Numbers are written as text by the helper itself; every kind of value reads as SQLite's own text of it, and the
// one-value lookup reads what the row's dictionary holds.
TEST_P(ZKSQLiteHelperTest, ValuesReadAsSQLitesOwnTextAndOneValueLookupsAsTheRow) {
    // The list holds both ends of the 64-bit integers, reals with and without an exponent, and a
    // text with leading zeros that must not be read as a number.
    const char* const kValues[] = {
        "0",
        "-1",
        "7",
        "9223372036854775807",
        "-9223372036854775808",
        "1000000000000000",
        "2.5",
        "-0.125",
        "1.0",
        "1e300",
        "'007'",
        "'text'",
        "''",
        "x'41'",
        "NULL",
    };
    for (const char* v : kValues) {
        SCOPED_TRACE(v);
        // The same literal is selected three times: as the value under test, as the text SQLite
        // itself makes of it, and as its type name, which picks out NULL.
        const std::string sql =
            std::string("SELECT ") + v + " AS v, CAST(" + v + " AS TEXT) AS t, typeof(" + v + ") AS k";
        Array* rows = ZKSQLiteHelper::excute(sql, {}, kDb);
        ASSERT_NE(rows, nullptr);
        Dict* row = rows->at<Dict>(0);
        if (row->getString("k") == "null") {
            EXPECT_FALSE(row->has("v"));
        } else {
            EXPECT_EQ(row->getString("v"), row->getString("t")) << row->getString("k");
        }
        // For NULL both sides are "": the row has no such key, and the lookup has nothing to give.
        EXPECT_EQ(ZKSQLiteHelper::firstValue(sql, {}, kDb, "v"), row->getString("v"));
    }

    struct Case {
        const char* what;
        const char* sql;
        std::vector<std::string> values;
        const char* column;
    };
    // Two columns named n show how the row is filled: a later value replaces an earlier one, but a
    // NULL is skipped. Card 1 therefore gives its Note "keeper", while card 2, whose Note is NULL,
    // keeps the name "Bram".
    const Case cases[] = {
        {"the first row of several", "SELECT * FROM Cards WHERE Class = ? ORDER BY rowid DESC", {"2"}, "Name"},
        {"a NULL value", "SELECT * FROM Cards WHERE CardID = ?", {"2"}, "Note"},
        {"an empty text", "SELECT * FROM Cards WHERE CardID = ?", {"3"}, "Note"},
        {"a real", "SELECT * FROM Cards WHERE CardID = ?", {"2"}, "Rate"},
        {"no such column in the row", "SELECT * FROM Cards WHERE CardID = ?", {"1"}, "Nope"},
        {"names are matched with their case", "SELECT * FROM Cards WHERE CardID = ?", {"1"}, "name"},
        {"of two columns named alike the last", "SELECT Name AS n, Note AS n FROM Cards WHERE CardID = ?", {"1"}, "n"},
        {"of two named alike the last not NULL", "SELECT Name AS n, Note AS n FROM Cards WHERE CardID = ?", {"2"}, "n"},
        {"no row", "SELECT * FROM Cards WHERE CardID = ?", {"99"}, "Name"},
    };
    for (const Case& c : cases) {
        Array* rows = ZKSQLiteHelper::excute(c.sql, c.values, kDb);
        ASSERT_NE(rows, nullptr) << c.what;
        // When there is no row, the expected side comes from the "OK" dictionary, which has no
        // such column and so reads as "".
        EXPECT_EQ(ZKSQLiteHelper::firstValue(c.sql, c.values, kDb, c.column), rows->at<Dict>(0)->getString(c.column))
            << c.what;
    }
    // A fixed expected text as well, since the loop above only compares two of the helper's
    // answers with each other.
    EXPECT_EQ(ZKSQLiteHelper::firstValue("SELECT * FROM Cards WHERE CardID = ?", {"1"}, kDb, "Name"), "Aldo");

    // A failing statement answers nothing, also when it fails on a later row than the first.
    testing::internal::CaptureStderr();
    EXPECT_EQ(ZKSQLiteHelper::firstValue("SELECT * FROM Nope", {}, kDb, "v"), "");
    EXPECT_EQ(ZKSQLiteHelper::firstValue("SELECT * FROM Cards WHERE CardID = ?", {}, kDb, "Name"), "");
    // The smallest 64-bit integer has no positive counterpart, so abs() raises an overflow error,
    // but only when card 4 is reached. Cards 1 to 3 get NULL from the CASE without ELSE, so the
    // statement fails after good rows were read.
    const char* const kFailsOnRow4 =
        "SELECT Name, CASE WHEN CardID = 4 THEN abs(-9223372036854775807 - 1) END AS x FROM Cards ORDER BY rowid";
    // "Aldo" was already read from the first row, yet the answer is empty: the lookup must run the
    // statement to its end before it trusts a value.
    EXPECT_EQ(ZKSQLiteHelper::firstValue(kFailsOnRow4, {}, kDb, "Name"), "");
    EXPECT_EQ(ZKSQLiteHelper::excute(kFailsOnRow4, {}, kDb), nullptr);
    testing::internal::GetCapturedStderr();
}

// The texts of a select by position are the texts excute's dictionaries hold, NULLs marked; names are the
// statement's own, the last of two alike wins; a failure answers no row at all.
TEST_P(ZKSQLiteHelperTest, TextRowsHoldWhatTheDictionariesHold) {
    struct Case {
        const char* what;
        const char* sql;
        std::vector<std::string> values;
        std::size_t maxRows;
    };
    // A limit of 99 is more than any of these statements yields; only the case with limit 1 cuts
    // the result.
    const Case cases[] = {
        {"every row and column", "SELECT * FROM Cards ORDER BY rowid", {}, 99},
        {"a bound value, reals and a NULL", "SELECT Note, Rate, CardID FROM Cards WHERE Class = ?", {"2"}, 99},
        {"the first row only", "SELECT * FROM Cards ORDER BY CardID DESC", {}, 1},
        {"no row", "SELECT * FROM Cards WHERE CardID = ?", {"99"}, 99},
        {"values of every type", "SELECT 9223372036854775807, -0.125, 1e300, x'41', '007', NULL", {}, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Array* dicts = ZKSQLiteHelper::excute(c.sql, c.values, kDb);
        ASSERT_NE(dicts, nullptr);
        ZKSQLiteHelper::TextRows rows;
        ASSERT_TRUE(ZKSQLiteHelper::selectTexts(c.sql, c.values, kDb, rows, c.maxRows));
        // The "OK" dictionary counts as one entry in the array but stands for no row, so it is
        // turned into 0 before the counts are compared.
        const std::size_t want = isOkOnly(dicts) ? 0 : std::min(c.maxRows, dicts->count());
        ASSERT_EQ(rows.count(), want);
        for (std::size_t r = 0; r < want; ++r) {
            Dict* row = dicts->at<Dict>(r);
            ASSERT_EQ(rows.names.size(), rows.columns);
            for (std::size_t k = 0; k < rows.columns; ++k) {
                // has() is what tells a NULL from an empty text, since text() must equal
                // getString(), which gives "" for both.
                EXPECT_EQ(rows.has(r, k), row->has(rows.names[k])) << rows.names[k];
                EXPECT_EQ(rows.text(r, k), row->getString(rows.names[k])) << rows.names[k];
            }
        }
    }
    ZKSQLiteHelper::TextRows rows;
    ASSERT_TRUE(ZKSQLiteHelper::selectTexts("SELECT Name AS n, Note AS m, Class AS n FROM Cards", {}, kDb, rows));
    // The name n stands at positions 0 and 2, and the later one is answered, in line with the
    // dictionaries, where the later value wins.
    EXPECT_EQ(rows.columnOf("n"), 2);
    EXPECT_EQ(rows.columnOf("m"), 1);
    EXPECT_EQ(rows.columnOf("N"), -1) << "letter case counts";

    testing::internal::CaptureStderr();
    const char* const kFailsOnRow4 =
        "SELECT Name, CASE WHEN CardID = 4 THEN abs(-9223372036854775807 - 1) END AS x FROM Cards ORDER BY rowid";
    // The limit of one row does not end the statement early: it still runs on to card 4 and fails.
    // The rows left in the object by the select before must be gone too, hence the count of 0.
    EXPECT_FALSE(ZKSQLiteHelper::selectTexts(kFailsOnRow4, {}, kDb, rows, 1)) << "a later row fails the statement";
    EXPECT_EQ(rows.count(), 0u);
    EXPECT_FALSE(ZKSQLiteHelper::selectTexts("SELECT * FROM Nope", {}, kDb, rows));
    EXPECT_EQ(rows.count(), 0u);
    testing::internal::GetCapturedStderr();
}

// With the cache a statement is prepared once and used again: every use must answer as a fresh statement would,
// whatever the uses before it did.
TEST_P(ZKSQLiteHelperTest, AStatementUsedAgainAnswersAsAFreshOne) {
    // Its two markers make a leftover binding visible: a use with only one value could otherwise
    // run with the second value of the use before.
    const std::string byClass = "SELECT Name FROM Cards WHERE Class = ? AND CardID >= ? ORDER BY rowid";
    const std::string failsOn =
        "SELECT Name, CASE WHEN CardID = ? THEN abs(-9223372036854775807 - 1) END AS x "
        "FROM Cards ORDER BY rowid";
    testing::internal::CaptureStderr();
    struct Use {
        const std::string* sql;
        std::vector<std::string> values;
        bool ok;
        std::vector<std::string> names;
    };
    // The order matters, since each use meets the state the one before left behind: bound values,
    // a run stopped by an error, or a finished run. With "2" and "0" cards 3 and 5 match, with "2"
    // and "4" only card 5, whose name is empty.
    const Use uses[] = {
        {&byClass, {"2", "0"}, true, {"Ciro", ""}},
        {&byClass, {"2", "4"}, true, {""}},
        {&byClass, {"2"}, false, {}},  // too few values: fails, and the values of the use before do not stand in
        {&byClass, {"1", "0"}, true, {"Bram"}},
        {&failsOn, {"3"}, false, {}},                                    // stopped on its third row
        {&failsOn, {"9"}, true, {"Aldo", "Bram", "Ciro", "Dario", ""}},  // from the first row again
        {&failsOn, {"1"}, false, {}},
        {&byClass, {"2", "0"}, true, {"Ciro", ""}},
    };
    for (const Use& u : uses) {
        Array* rows = ZKSQLiteHelper::excute(*u.sql, u.values, kDb);
        ASSERT_EQ(rows != nullptr, u.ok) << *u.sql << " " << u.values.size();
        if (rows) {
            EXPECT_EQ(column(rows, "Name"), u.names);
        }
    }

    // A failed write leaves its statement usable: the same insert with other values goes in.
    const std::string insert = "INSERT INTO Strict (Key, Value) VALUES (?, ?)";
    // The same text fails first on the primary key and then on the length check, so a cached
    // statement has been through two errors before it must succeed.
    EXPECT_EQ(ZKSQLiteHelper::excute(insert, {"1", "dup"}, kDb), nullptr);
    EXPECT_EQ(ZKSQLiteHelper::excute(insert, {"2", "far too long a text"}, kDb), nullptr);
    EXPECT_NE(ZKSQLiteHelper::excute(insert, {"2", "two"}, kDb), nullptr);
    EXPECT_EQ(column(ZKSQLiteHelper::selectQuery(kDb, "Strict", nullptr), "Value"),
              (std::vector<std::string>{"one", "two"}));

    // A statement that could not be prepared is not remembered: once its table exists it runs.
    const std::string later = "SELECT * FROM Later";
    EXPECT_EQ(ZKSQLiteHelper::excute(later, {}, kDb), nullptr);
    sqlite3* other = nullptr;
    // The table is made through a separate connection to the same file, so the helper is not told
    // of it and has to prepare the statement anew.
    ASSERT_EQ(sqlite3_open(box.workingCopy(kDb).c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "CREATE TABLE Later (v TEXT); INSERT INTO Later VALUES ('here')", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    EXPECT_EQ(column(ZKSQLiteHelper::excute(later, {}, kDb), "v"), (std::vector<std::string>{"here"}));
    testing::internal::GetCapturedStderr();
}

// Statements from several threads at once: each answer is its own statement's (a connection is used by one
// statement at a time). The one-value lookup makes no autoreleased objects, so it runs off the engine thread.
TEST_P(ZKSQLiteHelperTest, StatementsFromSeveralThreadsAnswerEachTheirOwn) {
    const std::vector<std::string> names{"Aldo", "Bram", "Ciro", "Dario", ""};
    const std::string queries[] = {"SELECT * FROM Cards WHERE CardID = ?", "SELECT Name FROM Cards WHERE CardID = ?"};
    // One counter for each thread, so no two threads write the same element and no lock is needed;
    // they are read only after the join.
    std::vector<int> wrong(4, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 150; ++i) {
                // Runs through the cards 1 to 5, shifted by the thread number: at the same i,
                // thread 0 may ask for card 1 while thread 3 asks for card 4. A mixed-up answer
                // would then carry the wrong name.
                const int card = (i + t) % 5 + 1;
                // Switching between two statements makes the threads meet both on the same
                // statement and on different ones.
                if (ZKSQLiteHelper::firstValue(queries[i % 2], {std::to_string(card)}, kDb, "Name") != names[card - 1])
                    ++wrong[t];
            }
        });
    }
    for (std::thread& th : threads) th.join();
    EXPECT_EQ(wrong, std::vector<int>(4, 0));
}

// Has no sandbox of its own: these tests need different roots and databases, so each sets up its
// box in its body.
class ZKSQLiteHelperPath : public CacheMode {};

TEST_P(ZKSQLiteHelperPath, GameDatabaseIsCopiedOnceAndAgainAfterItIsDeleted) {
    AssetSandbox box(AssetSandbox::Root::Own);
    ASSERT_TRUE(box.addDatabase("GameData.sqlite", "CREATE TABLE T (v TEXT); INSERT INTO T VALUES ('packaged');"));
    const std::string copy = box.workingCopy("GameData.sqlite");
    EXPECT_EQ(resourcePath("GameData.sqlite"), copy);
    ASSERT_TRUE(fs::exists(copy));

    // A second call keeps the copy (and what was written to it).
    EXPECT_TRUE(ZKSQLiteHelper::updateQuery("GameData.sqlite", "T", dictOf({{"v", "changed"}}), nullptr));
    EXPECT_EQ(resourcePath("GameData.sqlite"), copy);
    EXPECT_EQ(ZKSQLiteHelper::selectQuery("GameData.sqlite", "T", nullptr)->at<Dict>(0)->getString("v"), "changed");

    // In cached mode a connection to the deleted file may still be open. The answer must be
    // "packaged" and not "changed", which shows that the missing file was noticed and copied
    // again.
    fs::remove(copy);
    EXPECT_EQ(ZKSQLiteHelper::selectQuery("GameData.sqlite", "T", nullptr)->at<Dict>(0)->getString("v"), "packaged");
}

TEST_P(ZKSQLiteHelperPath, MissingAssetLeavesNoFileSoALaterAssetIsStillCopied) {
    AssetSandbox box(AssetSandbox::Root::Own);
    testing::internal::CaptureStderr();
    EXPECT_EQ(ZKSQLiteHelper::selectQuery("BallanceData.sqlite", "T", nullptr), nullptr);
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("open failed with status"), std::string::npos);
    EXPECT_NE(log.find(box.workingCopy("BallanceData.sqlite")), std::string::npos);
    // SQLite creates an empty file by default when it opens a path that does not exist. Such a
    // file would look like a working copy and keep the asset added below from being copied.
    EXPECT_FALSE(fs::exists(box.workingCopy("BallanceData.sqlite")));

    ASSERT_TRUE(box.addDatabase("BallanceData.sqlite", "CREATE TABLE T (v TEXT); INSERT INTO T VALUES ('late');"));
    EXPECT_EQ(ZKSQLiteHelper::selectQuery("BallanceData.sqlite", "T", nullptr)->at<Dict>(0)->getString("v"), "late");
}

TEST_P(ZKSQLiteHelperPath, RepositoryLivesInTheDataFolder) {
    AssetSandbox box(AssetSandbox::Root::Sample);
    // With no data folder set, the repository lies directly in the writable path.
    EXPECT_EQ(resourcePath("TempReposit.sqlite"), box.writablePath() + "TempReposit.sqlite");
    EXPECT_TRUE(
        ZKSQLiteHelper::insertQuery("TempReposit.sqlite", "AlarmSet", dictOf({{"type", "Item"}, {"seq", "7"}})));
    EXPECT_EQ(ZKSQLiteHelper::selectQuery("TempReposit.sqlite", "AlarmSet", nullptr)->at<Dict>(0)->getString("seq"),
              "7");

    // The folder ends in a slash because the file name is simply appended to it.
    const std::string folder = box.writablePath() + "data-folder/";
    fs::create_directories(folder);
    ZKSQLiteHelper::setDataFolder(folder);
    EXPECT_EQ(resourcePath("TempReposit.sqlite"), folder + "TempReposit.sqlite");
    EXPECT_TRUE(fs::exists(folder + "TempReposit.sqlite"));
    // The row with seq 7 stayed in the old place: the new folder gets a fresh copy with an empty
    // AlarmSet.
    EXPECT_TRUE(isOkOnly(ZKSQLiteHelper::selectQuery("TempReposit.sqlite", "AlarmSet", nullptr)));
    // The data folder is static state, so it is set back to the default for the tests that follow.
    ZKSQLiteHelper::setDataFolder("");
}

TEST(ZKSQLiteHelperColours, LookupsByEmblemAndColour) {
    AssetSandbox box(AssetSandbox::Root::Sample);
    EXPECT_EQ(ZKSQLiteHelper::GetPlayerColor(12), 3);
    // An unknown id gives 0, the same as a failed lookup, so a caller cannot tell the two apart.
    EXPECT_EQ(ZKSQLiteHelper::GetPlayerColor(70), 0);  // no row
    EXPECT_EQ(ZKSQLiteHelper::GetPlayerColorContrast(3), 7);
    EXPECT_EQ(ZKSQLiteHelper::GetPlayerColorContrast(9), 0);
}

TEST(ZKSQLiteHelperColours, FailedLookupGivesZero) {
    // This box has no database at all, so both lookups fail at the open and log it; the capture
    // keeps that out of the test output.
    AssetSandbox box(AssetSandbox::Root::Own);
    testing::internal::CaptureStderr();
    EXPECT_EQ(ZKSQLiteHelper::GetPlayerColor(12), 0);
    EXPECT_EQ(ZKSQLiteHelper::GetPlayerColorContrast(3), 0);
    testing::internal::GetCapturedStderr();
}

TEST_P(ZKSQLiteHelperPath, ChangesByOtherConnectionsAndReplacedFilesAreSeen) {
    AssetSandbox box(AssetSandbox::Root::Own);
    ASSERT_TRUE(box.addDatabase("GameData.sqlite", "CREATE TABLE T (v TEXT); INSERT INTO T VALUES ('one');"));
    auto value = [] {
        return ZKSQLiteHelper::selectQuery("GameData.sqlite", "T", nullptr)->at<Dict>(0)->getString("v");
    };
    EXPECT_EQ(value(), "one");

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(box.workingCopy("GameData.sqlite").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "UPDATE T SET v = 'two'", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(value(), "two");
    // The cached "SELECT *" was prepared when the table had one column; the added one must appear
    // in the next answer all the same.
    ASSERT_EQ(sqlite3_exec(other, "ALTER TABLE T ADD COLUMN w TEXT DEFAULT 'new'", nullptr, nullptr, nullptr),
              SQLITE_OK);
    EXPECT_EQ(ZKSQLiteHelper::selectQuery("GameData.sqlite", "T", nullptr)->at<Dict>(0)->getString("w"), "new");
    sqlite3_close(other);

    // A file put in place of the copy (as a resource update does) is read, not the one opened before.
    std::string replacement = box.writablePath() + "replacement.sqlite", error;
    ASSERT_TRUE(assetbuild::SqliteScriptRunner::build("CREATE TABLE T (v TEXT); INSERT INTO T VALUES ('three');",
                                                      replacement, error));
    // The rename puts another file under the same path. A connection opened earlier still refers
    // to the old file, so the helper has to notice the change and open the new one.
    fs::rename(replacement, box.workingCopy("GameData.sqlite"));
    EXPECT_EQ(value(), "three");
}

TEST_P(ZKSQLiteHelperPath, AReadBatchAnswersAsSingleStatementsAndEndsItsTransaction) {
    AssetSandbox box(AssetSandbox::Root::Own);
    ASSERT_TRUE(box.addDatabase("GameData.sqlite",
                                "CREATE TABLE T (k TEXT, v TEXT); INSERT INTO T VALUES ('a', 'one'), ('b', 'two');"));
    // Turns a failed select into a text of its own, so that a failure is not taken for an empty
    // value.
    auto value = [](const char* key) {
        Array* rows = ZKSQLiteHelper::selectQuery("GameData.sqlite", "T", dictOf({{"k", key}}));
        return rows ? rows->at<Dict>(0)->getString("v") : std::string("(failed)");
    };
    {
        // The batch lasts as long as this object, so the closing brace of the block ends its
        // transaction.
        ZKSQLiteReadBatch batch("GameData.sqlite");
        EXPECT_EQ(value("a"), "one");
        EXPECT_EQ(value("b"), "two");
        EXPECT_TRUE(isOkOnly(ZKSQLiteHelper::selectQuery("GameData.sqlite", "T", dictOf({{"k", "c"}}))));
    }
    // Over: a write by another connection goes through and is seen.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(box.workingCopy("GameData.sqlite").c_str(), &other), SQLITE_OK);
    // If the read transaction were still open, its shared lock would make this write fail with
    // SQLITE_BUSY in SQLite's rollback-journal mode.
    EXPECT_EQ(sqlite3_exec(other, "UPDATE T SET v = 'three' WHERE k = 'a'", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_EQ(value("a"), "three");
    // A batch on a database that is not there leaves nothing locked or open behind it.
    { ZKSQLiteReadBatch missing("Missing.sqlite"); }
    EXPECT_EQ(value("b"), "two");
}

TEST_P(ZKSQLiteHelperPath, ABatchLooksAtItsFileOnceAndEveryStatementAfterItLooksAgain) {
    AssetSandbox box(AssetSandbox::Root::Own);
    ASSERT_TRUE(box.addDatabase("GameData.sqlite", "CREATE TABLE T (v TEXT); INSERT INTO T VALUES ('one');"));
    ASSERT_TRUE(box.addDatabase("Other.sqlite", "CREATE TABLE T (v TEXT); INSERT INTO T VALUES ('other');"));
    auto value = [](const char* db) {
        Array* rows = ZKSQLiteHelper::selectQuery(db, "T", nullptr);
        return rows ? rows->at<Dict>(0)->getString("v") : std::string("(failed)");
    };
    std::string replacement = box.writablePath() + "replacement.sqlite", error;
    {
        ZKSQLiteReadBatch batch("GameData.sqlite");
        EXPECT_EQ(value("GameData.sqlite"), "one");
        {
            ZKSQLiteReadBatch inner("GameData.sqlite");  // part of the outer read
            EXPECT_EQ(value("GameData.sqlite"), "one");
        }
        EXPECT_EQ(value("Other.sqlite"), "other") << "another database inside the batch is read as usual";
        // The inner batch is over by now; the outer one must still be in force and readable after
        // it.
        EXPECT_EQ(value("GameData.sqlite"), "one");
        // The new file is built under another name and then renamed, so the path changes from one
        // complete database to another in a single step.
        ASSERT_TRUE(assetbuild::SqliteScriptRunner::build("CREATE TABLE T (v TEXT); INSERT INTO T VALUES ('two');",
                                                          replacement, error));
        fs::rename(replacement, box.workingCopy("GameData.sqlite"));
    }
    // A file put in place during the batch is the one read after it.
    EXPECT_EQ(value("GameData.sqlite"), "two");
    fs::remove(box.workingCopy("GameData.sqlite"));
    // The package still holds the first version, so "one" shows a new copy and neither the
    // replaced file nor a connection to it.
    EXPECT_EQ(value("GameData.sqlite"), "one") << "a removed copy comes again from the package";
}

// A file of the given bytes in place of a working copy.
void putFile(const std::string& path, const std::string& bytes) {
    // Truncating rewrites an existing file in place, so it keeps its inode and only its content
    // changes; binary mode leaves the bytes as given.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A file that is missing and one that is empty both give an empty string.
std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_P(ZKSQLiteHelperPath, DamagedCopiesOfPackageDatabasesAreReplacedFromThePackage) {
    AssetSandbox box(AssetSandbox::Root::Own);
    // Enough rows for several pages, so a cut copy keeps its header but loses the table's pages.
    std::string sql = "CREATE TABLE T (v TEXT); INSERT INTO T VALUES ('packaged');";
    sql += "CREATE TABLE Big (t TEXT);";
    // Each row is a number padded with zeros to 500 characters, so 200 rows make about 100,000
    // bytes, far more than the two pages that the last case keeps.
    for (int i = 0; i < 200; ++i) sql += "INSERT INTO Big VALUES (printf('%0500d', " + std::to_string(i) + "));";
    ASSERT_TRUE(box.addDatabase("GameData.sqlite", sql));
    const std::string copy = box.workingCopy("GameData.sqlite");
    ASSERT_EQ(resourcePath("GameData.sqlite"), copy);
    const std::string whole = fileBytes(copy);
    // Guards the table below: with a smaller file the cut at 8192 bytes would remove nothing.
    ASSERT_GT(whole.size(), 8192u);

    struct Case {
        const char* what;
        std::string bytes;
        const char* table;
    };
    const Case cases[] = {
        {"zero bytes", "", "T"},
        {"not a database", std::string(4096, 'x'), "T"},
        {"cut after two pages", whole.substr(0, 8192), "Big"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Closes the connections kept by the cache, so the damaged bytes are read from the file
        // and not hidden by pages already in memory.
        ZKSQLiteCache::shared().clear();
        putFile(copy, c.bytes);
        testing::internal::CaptureStderr();
        Array* rows = ZKSQLiteHelper::selectQuery("GameData.sqlite", c.table, nullptr);
        const std::string log = testing::internal::GetCapturedStderr();
        ASSERT_NE(rows, nullptr) << log;
        // T has one row and Big has 200, so a full count shows that the table came from a fresh
        // copy and not from what the damage left.
        EXPECT_EQ(rows->count(), std::string(c.table) == "T" ? 1u : 200u);
        EXPECT_NE(log.find("database " + copy + " is damaged"), std::string::npos) << log;
        EXPECT_EQ(fileBytes(copy).size(), whole.size());
        // A copy of a package database can be made again at any time, so the damaged one is not
        // kept, unlike the repository tested further down.
        EXPECT_FALSE(fs::exists(copy + ".damaged"));
    }
}

TEST_P(ZKSQLiteHelperPath, AFileCheckedOnceIsCheckedAgainWhenItChanges) {
    // The path is remembered with the file's identity; a copy rewritten in place (same inode, even the same size)
    // or replaced is checked again at the next look-up.
    AssetSandbox box(AssetSandbox::Root::Own);
    ASSERT_TRUE(box.addDatabase("GameData.sqlite", "CREATE TABLE T (v TEXT); INSERT INTO T VALUES ('packaged');"));
    const std::string copy = box.workingCopy("GameData.sqlite");
    ASSERT_EQ(resourcePath("GameData.sqlite"), copy);
    const std::string whole = fileBytes(copy);
    // The second round damages the copy that the first one restored, so a repaired file must be
    // remembered, and checked again, just like the first.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(resourcePath("GameData.sqlite"), copy);  // remembered: nothing reported
        std::string damaged = whole;
        // An SQLite file begins with the text "SQLite format 3". Replacing its first six bytes
        // with six others spoils the header and leaves the size as it was.
        damaged.replace(0, 6, "BROKEN");
        putFile(copy, damaged);
        testing::internal::CaptureStderr();
        EXPECT_EQ(resourcePath("GameData.sqlite"), copy);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("database " + copy + " is damaged"), std::string::npos) << log;
        EXPECT_EQ(fileBytes(copy), whole) << "a fresh copy from the package";
    }
}

TEST_P(ZKSQLiteHelperPath, ADamagedRepositoryIsMovedAsideNeverDeleted) {
    AssetSandbox box(AssetSandbox::Root::Sample);
    const std::string repo = resourcePath("TempReposit.sqlite");
    ASSERT_TRUE(
        ZKSQLiteHelper::insertQuery("TempReposit.sqlite", "AlarmSet", dictOf({{"type", "Item"}, {"seq", "7"}})));
    // The same path is damaged twice, so the second file has to find the name ".damaged" already
    // taken.
    for (const char* bytes : {"", "garbage that is not a database"}) {
        SCOPED_TRACE(bytes);
        ZKSQLiteCache::shared().clear();
        putFile(repo, bytes);
        testing::internal::CaptureStderr();
        // The repository starts over from the package: its AlarmSet is empty, and the row inserted
        // above is only in what was moved aside or overwritten.
        EXPECT_TRUE(isOkOnly(ZKSQLiteHelper::selectQuery("TempReposit.sqlite", "AlarmSet", nullptr)));
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("is damaged: kept as"), std::string::npos) << log;
    }
    // Both damaged files are kept, each under its own name.
    EXPECT_EQ(fileBytes(repo + ".damaged"), "");
    EXPECT_EQ(fileBytes(repo + ".damaged.1"), "garbage that is not a database");
}

TEST_P(ZKSQLiteHelperPath, EveryDatabaseErrorNamesTheFile) {
    AssetSandbox box(AssetSandbox::Root::Own);
    ASSERT_TRUE(box.addDatabase("GameData.sqlite", "CREATE TABLE T (v TEXT NOT NULL);"));
    const std::string copy = box.workingCopy("GameData.sqlite");
    // The first statement fails while it is prepared and the second while it runs, so both ways to
    // an error must name the path.
    for (const char* sql : {"SELECT * FROM Missing", "INSERT INTO T VALUES (NULL)"}) {
        SCOPED_TRACE(sql);
        testing::internal::CaptureStderr();
        EXPECT_EQ(ZKSQLiteHelper::excute(sql, {}, "GameData.sqlite"), nullptr);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("query failed with status"), std::string::npos) << log;
        EXPECT_NE(log.find(copy), std::string::npos) << log;
    }
}

// Without these lines the parameterised tests would not run. Tests defined further down are
// covered too, since GoogleTest puts the cases together at run time.
INSTANTIATE_TEST_SUITE_P(Modes, ZKSQLiteHelperTest, ::testing::Bool(), modeName);
INSTANTIATE_TEST_SUITE_P(Modes, ZKSQLiteHelperPath, ::testing::Bool(), modeName);

TEST(ZKSQLiteCache, KeepsOnlyAFewConnections) {
    // Each round opens a database from a new sandbox, so old connections have to be given up for
    // the limit to hold.
    for (int i = 0; i < 8; ++i) {
        AssetSandbox box(AssetSandbox::Root::Own);
        ASSERT_TRUE(box.addDatabase("GameData.sqlite", "CREATE TABLE T (v TEXT);"));
        EXPECT_NE(ZKSQLiteHelper::selectQuery("GameData.sqlite", "T", nullptr), nullptr);
        EXPECT_LE(ZKSQLiteCache::shared().connectionCount(), ZKSQLiteCache::kMaxConnections);
    }
    // Switching the cache off must also close what it already holds, not only stop it from taking
    // more.
    ZKSQLiteCache::shared().setEnabled(false);
    EXPECT_EQ(ZKSQLiteCache::shared().connectionCount(), 0u);
    ZKSQLiteCache::shared().setEnabled(true);
}

}  // namespace

// A working copy that cannot be made (its folder lies under a regular file, which no one, root included, can turn
// into a folder): the packaged database is read in its place, read-only, and the log says so once.
TEST_P(ZKSQLiteHelperPath, UnwritableFolderReadsThePackagedDatabaseReadOnly) {
    AssetSandbox box(AssetSandbox::Root::Own);
    ASSERT_TRUE(box.addDatabase("GameData.sqlite", "CREATE TABLE T (v TEXT); INSERT INTO T VALUES ('packaged');"));
    ASSERT_TRUE(box.addDatabase("TempReposit.sqlite", "CREATE TABLE AlarmSet (type TEXT, seq TEXT);"));
    // Both places where a copy could go are moved below this regular file: the writable path for
    // GameData and the data folder for the repository.
    const std::string plain = box.writablePath() + "plain-file";
    std::ofstream(plain) << "not a folder";
    stage::FileUtils::shared().setWritablePath(plain + "/writable/");
    const std::string folder = plain + "/data/";
    ZKSQLiteHelper::setDataFolder(folder);
    const std::string package = box.resourceRoot() + "data/SqliteDB/";
    const auto packageBytes = [&](const char* name) {
        std::ifstream in(package + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // The packaged files are read before any statement runs, so the comparison at the end shows
    // whether a write reached them.
    const std::string gameBefore = packageBytes("GameData.sqlite");
    const std::string repositoryBefore = packageBytes("TempReposit.sqlite");

    testing::internal::CaptureStderr();
    // Three rounds repeat each read and write, which gives the log a chance to repeat the notice
    // that must come only once for each database.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Array* rows = ZKSQLiteHelper::selectQuery("GameData.sqlite", "T", nullptr);
        ASSERT_NE(rows, nullptr);
        EXPECT_EQ(rows->at<Dict>(0)->getString("v"), "packaged");
        EXPECT_EQ(ZKSQLiteHelper::firstValue("SELECT v FROM T", {}, "GameData.sqlite", "v"), "packaged");
        // Writes fail (and say so) instead of changing the package.
        EXPECT_FALSE(ZKSQLiteHelper::updateQuery("GameData.sqlite", "T", dictOf({{"v", "changed"}}), nullptr));
        EXPECT_TRUE(isOkOnly(ZKSQLiteHelper::selectQuery("TempReposit.sqlite", "AlarmSet", nullptr)));
        EXPECT_FALSE(
            ZKSQLiteHelper::insertQuery("TempReposit.sqlite", "AlarmSet", dictOf({{"type", "Item"}, {"seq", "7"}})));
    }
    const std::string log = testing::internal::GetCapturedStderr();
    ZKSQLiteHelper::setDataFolder("");
    // Counts how often a text occurs in the log, moving on by one character after each find.
    const auto count = [&](const std::string& what) {
        std::size_t n = 0;
        for (std::size_t at = log.find(what); at != std::string::npos; at = log.find(what, at + 1)) ++n;
        return n;
    };
    // Two notices in all, one for each database, although each was used several times in every
    // round; the next two checks make sure that they name different files.
    EXPECT_EQ(count("cannot be written: reading the packaged"), 2u) << log;
    EXPECT_EQ(count(package + "GameData.sqlite read-only"), 1u) << log;
    EXPECT_EQ(count(package + "TempReposit.sqlite read-only"), 1u) << log;
    EXPECT_EQ(packageBytes("GameData.sqlite"), gameBefore);
    EXPECT_EQ(packageBytes("TempReposit.sqlite"), repositoryBefore);
    // A write that had really begun on the package would have put a rollback journal beside it.
    EXPECT_FALSE(fs::exists(package + "GameData.sqlite-journal"));
}
