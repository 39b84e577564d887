// Markers of new things and the pending purchase on a real "TempReposit.sqlite" (the packaged empty copy in the
// driver's writable folder): what is stored, what the badges read, what survives a restart, and the purchase
// results observed for a purchase left open by an earlier run.

#include <sqlite3.h>
#include <functional>
#include <memory>

#include "MarkerWatch.h"
#include "XBPushAndPurchaseManager.h"
#include "stage/Dict.h"
#include "stage/NotificationCenter.h"

#include "PlatformFixture.h"
#include "XBPushAndPurchaseManager.h"
#include "stage/Log.h"
#include "stage/NotificationCenter.h"

namespace {

using Manager = XBPushAndPurchaseManager;

// Checks the purchase and marker manager against a real SQLite file, comparing what its methods
// report with what the tables hold. The fixture creates the manager first so that the file exists,
// then reads and changes the tables through short-lived connections of its own. A row written that
// way is unknown to the manager until it reloads, so tests either restart it or call its load
// method. The later tests post purchase notifications and check the callback, the message box, the
// stored row and whether the manager still observes.
class RepositoryTest : public PlatformFixture {
protected:
    // The order matters: the base sets up the driver, and the manager has to put the file in place
    // before any test opens it. sqlite3_open creates an empty database when the file is missing,
    // so opening too early would yield one without tables.
    void SetUp() override {
        PlatformFixture::SetUp();
        Manager::getInstance();  // copies the packaged repository into the data folder
        // Joined without a separator, so the writable path has to end with one.
        m_db = driver().writablePath() + "TempReposit.sqlite";
    }

    // Rows of a table as "a|b|..." lines, in rowid order.
    std::vector<std::string> rows(const std::string& sql) {
        // Opens a separate connection on each call and so sees what has been committed to the
        // file, not what the manager merely holds in memory.
        std::vector<std::string> out;
        sqlite3* h = nullptr;
        // EXPECT is used because ASSERT returns without a value and does not compile in a function
        // that returns one.
        EXPECT_EQ(sqlite3_open(m_db.c_str(), &h), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(h, sql.c_str(), -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(h);
        // The statement stays null when the prepare fails, and the test on st then skips the loop
        // and returns no rows.
        while (st && sqlite3_step(st) == SQLITE_ROW) {
            std::string line;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                if (i) line += "|";
                const unsigned char* t = sqlite3_column_text(st, i);
                // An SQL NULL comes back as a null pointer and is written as "NULL". The text is
                // copied at once because SQLite's pointer is only valid until the next step.
                // Integers are converted to text too, so a check of the stored type needs typeof
                // in the query.
                line += t ? reinterpret_cast<const char*>(t) : "NULL";
            }
            out.push_back(line);
        }
        // Finalizing comes before closing, since sqlite3_close refuses while a statement is open.
        // A null statement is allowed here.
        sqlite3_finalize(st);
        sqlite3_close(h);
        return out;
    }

    // A failed ASSERT leaves only this helper; the test that called it carries on.
    void exec(const std::string& sql) {
        sqlite3* h = nullptr;
        ASSERT_EQ(sqlite3_open(m_db.c_str(), &h), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(h, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(h);
        sqlite3_close(h);
    }

    // A restart: a new manager reads everything from the file again.
    Manager* restart() {
        // Pointers obtained before this call must not be used afterwards, which is why callers go
        // on with the returned one or ask getInstance again.
        Manager::destroyInstance();
        return Manager::getInstance();
    }

    std::string m_db;
};

// A callback target recording the result dictionaries handed to it.
class ResultSink : public stage::Object {
public:
    // A null result or one that is not a dictionary is recorded as "?" with hadMsg false, so a
    // wrong argument shows up in the comparison instead of crashing the test.
    void onResult(stage::Object* result) {
        auto* d = dynamic_cast<stage::Dict*>(result);
        rets.push_back(d ? d->getString("ret") : "?");
        hadMsg.push_back(d && d->objectForKey("msg") != nullptr);
    }
    // Grows together with hadMsg: entry i of both belongs to the same call, and the size is the
    // number of calls.
    std::vector<std::string> rets;
    std::vector<bool> hadMsg;
};

}  // namespace

TEST_F(RepositoryTest, MarkersAreStoredAsTextRowsAndReadBackByKind) {
    Manager* m = Manager::getInstance();
    m->AddDBAlarmSetData(Manager::kItem, 308010);
    m->AddDBAlarmSetData(Manager::kPlayer, 123456789);
    m->AddDBAlarmSetData(Manager::kPlayer, 123456789);  // duplicates are kept
    m->AddDBAlarmSetData(Manager::kTraining, -3);
    m->AddDBAlarmSetData(Manager::kRankEmblem, -1);
    m->AddDBAlarmSetData("Other", 5);  // stored, but no kind of the manager
    // typeof is needed to prove the storage type, because the helper returns numbers and texts
    // alike as strings.
    EXPECT_EQ(rows("SELECT type, seq, typeof(seq) FROM AlarmSet ORDER BY rowid"),
              (std::vector<std::string>{"Item|308010|text", "Player|123456789|text", "Player|123456789|text",
                                        "Training|-3|text", "RankEmblem|-1|text", "Other|5|text"}));
    // The duplicate is kept in memory as well as in the table.
    EXPECT_EQ(m->markers()->objectForKey<stage::Array>(Manager::kPlayer)->count(), 2u);

    struct Probe {
        const char* name;
        // A member pointer lets one table cover the item, player and emblem checks. The methods
        // listed have to share this exact signature.
        bool (Manager::*test)(int);
        int number;
        bool expected;
    };
    const Probe probes[] = {
        {"item marked", &Manager::IsAlarmItemSeq, 308010, true},
        {"item not marked", &Manager::IsAlarmItemSeq, 308020, false},
        {"player marked", &Manager::IsAlarmPlayerSeq, 123456789, true},
        {"a player number is no item", &Manager::IsAlarmItemSeq, 123456789, false},
        {"rank emblem -1", &Manager::IsSameAlarmRankEmbleData, -1, true},
        {"rank emblem 5 is not stored", &Manager::IsSameAlarmRankEmbleData, 5, false},
    };
    // The inner parentheses are required, since a call binds tighter than ->*.
    for (const Probe& p : probes) EXPECT_EQ((m->*p.test)(p.number), p.expected) << p.name;
    // Item, Player and Training give 3. The second player marker adds nothing, and neither do
    // RankEmblem and "Other".
    EXPECT_EQ(m->GetAlarmSetData(), 3);
    EXPECT_TRUE(m->IsAlarmTraining());
    EXPECT_TRUE(m->IsAlarmRankEmbleData());
}

TEST_F(RepositoryTest, TheBadgeCountsPlayerItemAndTrainingButNotRankEmblems) {
    Manager* m = Manager::getInstance();
    m->AddDBAlarmSetData(Manager::kRankEmblem, 5);
    // The emblem is stored alone first, so a badge of 0 here shows that it is left out of the
    // count and not hidden by other kinds.
    EXPECT_EQ(m->GetAlarmSetData(), 0);
    EXPECT_TRUE(m->IsSameAlarmRankEmbleData(5));
    m->AddDBAlarmSetData(Manager::kItem, 1);
    m->AddDBAlarmSetData(Manager::kItem, 2);
    EXPECT_EQ(m->GetAlarmSetData(), 1);  // kinds, not markers
    // Removes every marker of the kind, both 1 and 2; the query at the end shows that the emblem
    // row is untouched.
    m->RemoveDBAlarmSetData(Manager::kItem);
    EXPECT_EQ(m->GetAlarmSetData(), 0);
    EXPECT_FALSE(m->IsAlarmItem());
    EXPECT_EQ(rows("SELECT type, seq FROM AlarmSet"), (std::vector<std::string>{"RankEmblem|5"}));
}

TEST_F(RepositoryTest, MarkersSurviveARestart) {
    Manager::getInstance()->AddDBAlarmSetData(Manager::kPlayer, 77);
    Manager* m = restart();
    // The new manager can know 77 only from the file.
    EXPECT_TRUE(m->IsAlarmPlayerSeq(77));
    EXPECT_EQ(m->GetAlarmSetData(), 1);
}

TEST_F(RepositoryTest, AddingAMarkerRefreshesTheHomeBadges) {
    // Declared before the watch so that it outlives the callback, which holds it by reference.
    int refreshed = 0;
    MarkerWatch watch([&refreshed] { ++refreshed; });
    Manager::getInstance()->AddDBAlarmSetData(Manager::kItem, 9);
    // No frame runs in between, so the refresh has to happen inside the add call itself.
    EXPECT_EQ(refreshed, 1);
    Manager::getInstance()->RemoveDBAlarmSetData(Manager::kItem);
    EXPECT_EQ(refreshed, 1);  // clearing does not touch the screen
    Manager::getInstance()->AddDBAlarmSetData(Manager::kTraining, 2);
    EXPECT_TRUE(Manager::getInstance()->IsAlarmTraining());
    EXPECT_EQ(refreshed, 2);
}

TEST_F(RepositoryTest, APendingPurchaseIsTheFirstRowOfData) {
    struct Row {
        const char* name;
        const char* insert;  // rows of "Data", or empty
        // The two flags are never both true in the table: a usable payment code sets the first,
        // the text "transaction_id" sets the second, and product 0 sets neither.
        bool isPurchase, notPPInfo;
        // A plain DBseq such as '55' fills both seq and buyKind and leaves friendUin 0. With a
        // plus sign, as in '1+777', the left part gives 1 for both and the right part gives the
        // friend 777.
        int product, seq, buyKind, friendUin;
        const char* payCode;
    };
    // The trailing underscore keeps the name from hiding the fixture's rows method.
    const Row rows_[] = {
        {"nothing pending", "", false, false, 0, 0, 0, 0, ""},
        {"waiting for its transaction number", "('3001', '55', 'transaction_id', 'process')", false, true, 3001, 55, 55,
         0, "transaction_id"},
        {"with its transaction number", "('3001', '55', 'GPA.1234', 'process')", true, false, 3001, 55, 55, 0,
         "GPA.1234"},
        {"product 0 is nothing", "('0', '55', 'transaction_id', 'process')", false, false, 0, 55, 55, 0,
         "transaction_id"},
        {"a gift: kind + friend uin", "('3002', '1+777', 'GPA.9', 'process')", true, false, 3002, 1, 1, 777, "GPA.9"},
        {"the last + splits (\"1+2\" reads 1)", "('3002', '1+2+9', 'GPA.9', 'process')", true, false, 3002, 1, 1, 9,
         "GPA.9"},
        {"only the first row counts", "('3003', '7', 'A', 'p'), ('3004', '8', 'B', 'p')", true, false, 3003, 7, 7, 0,
         "A"},
    };
    for (const Row& r : rows_) {
        SCOPED_TRACE(r.name);
        // Empties the table so that each case starts alone; a row left from the case before would
        // be the first one and win.
        exec("DELETE FROM Data");
        if (*r.insert) exec(std::string("INSERT INTO Data (ProductID, DBseq, Ts, ppmsg) VALUES ") + r.insert);
        // The row was inserted behind the manager's back, so a fresh manager is needed to read it.
        Manager* m = restart();
        EXPECT_EQ(m->IsDBPurchaseData(), r.isPurchase);
        EXPECT_EQ(m->IsDBPurchaseDataNotPPInfo(), r.notPPInfo);
        EXPECT_EQ(m->GetDBPurchaseDataProductID(), r.product);
        EXPECT_EQ(m->GetDBPurchaseDataDBSeq(), r.seq);
        EXPECT_EQ(m->GetDBPurchaseDataBuyKind(), r.buyKind);
        EXPECT_EQ(m->GetDBPurchaseDataFriendUin(), r.friendUin);
        EXPECT_EQ(m->GetDBPurchaseDataPayCode(), r.payCode);
    }
}

TEST_F(RepositoryTest, AddUpdateAndRemoveWriteTheDataRows) {
    Manager* m = Manager::getInstance();
    EXPECT_TRUE(m->AddDBPurchaseData(3001, 42));
    // A new purchase is stored with the text "transaction_id" in Ts, which marks it as still
    // waiting for its number.
    EXPECT_EQ(rows("SELECT ProductID, DBseq, Ts, ppmsg FROM Data"),
              (std::vector<std::string>{"3001|42|transaction_id|process"}));
    EXPECT_TRUE(m->IsDBPurchaseDataNotPPInfo());

    // The transaction number arrives and is written back to the rows of that product.
    stage::Ref<stage::Dict> report = stage::Ref<stage::Dict>::adopt(new stage::Dict());
    report->setString("paymentSeq", "GPA.5555");
    // Called directly with the report, so this step depends on neither the queue nor an observer.
    // GPA.5555 replaces the waiting text in Ts while the other columns stay.
    m->InAppPurchaseTrasaction(report.get());
    EXPECT_EQ(rows("SELECT ProductID, DBseq, Ts, ppmsg FROM Data"),
              (std::vector<std::string>{"3001|42|GPA.5555|process"}));
    // The restart proves that the state comes from the file. From here m belongs to the old
    // manager, so the lines below call getInstance again.
    EXPECT_TRUE(restart()->IsDBPurchaseData());

    Manager::getInstance()->RemoveDBPurchaseData();
    EXPECT_TRUE(rows("SELECT * FROM Data").empty());
    EXPECT_FALSE(Manager::getInstance()->IsDBPurchaseData());
    // Without a pending purchase an update writes nothing.
    Manager::getInstance()->UpdateDBPurchaseData();
    EXPECT_TRUE(rows("SELECT * FROM Data").empty());
}

TEST_F(RepositoryTest, APendingPurchaseThatCannotBeStoredIsReported) {
    // With the table gone the insert has to fail, which is the way to reach the error path on a
    // real database.
    exec("DROP TABLE Data");
    Manager* m = restart();
    // Keeps the expected error message out of the test output. Each capture has to be ended before
    // another one can start.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(m->AddDBPurchaseData(3001, 42));
    testing::internal::GetCapturedStderr();
    // A purchase that could not be stored is not kept as pending in memory either.
    EXPECT_FALSE(m->IsDBPurchaseData());
}

TEST_F(RepositoryTest, ARePurchaseFailureDeletesThePendingRowAndStopsObserving) {
    exec("INSERT INTO Data VALUES ('3001', '42', 'transaction_id', 'process')");
    Manager* m = restart();
    stage::Ref<ResultSink> sink = stage::Ref<ResultSink>::adopt(new ResultSink());
    // Has to come before RunPurchaseItem below: called afterwards it would clear the sink's
    // callback and nothing would be recorded.
    m->RunRePurchaseItem();  // clears any callback
    stage::NotificationCenter& nc = stage::NotificationCenter::shared();
    ASSERT_TRUE(nc.isObserving(m, "RossaPlusPurchaseSuccess"));
    ASSERT_TRUE(nc.isObserving(m, "RossaPlusPurchaseFail"));
    // The cast turns a ResultSink method into a pointer to a method of the base type. That is
    // valid only because the target passed along really is a ResultSink.
    m->RunPurchaseItem(sink.get(), static_cast<Manager::SEL_CallFuncO>(&ResultSink::onResult), 3001);

    stage::Ref<stage::Dict> report = stage::Ref<stage::Dict>::adopt(new stage::Dict());
    report->setString("code", "E1");
    nc.post("RossaPlusPurchaseFail", report.get());
    // The list has exactly one entry, so the callback ran once, and it ran during the post, as no
    // frame is stepped before this check.
    EXPECT_EQ(sink->rets, (std::vector<std::string>{"Fail"}));
    EXPECT_EQ(sink->hadMsg, (std::vector<bool>{true}));
    EXPECT_TRUE(rows("SELECT * FROM Data").empty());
    EXPECT_FALSE(nc.isObserving(m, "RossaPlusPurchaseSuccess"));
    EXPECT_FALSE(nc.isObserving(m, "RossaPlusPurchaseFail"));
}

TEST_F(RepositoryTest, ARePurchaseSuccessShowsTheMessageBoxAndKeepsTheRow) {
    exec("INSERT INTO Data VALUES ('3001', '42', 'GPA.1', 'process')");
    Manager* m = restart();
    m->RunRePurchaseItem();
    stage::Ref<stage::Dict> report = stage::Ref<stage::Dict>::adopt(new stage::Dict());
    stage::NotificationCenter::shared().post("RossaPlusPurchaseSuccess", report.get());
    const auto boxes = driver().messageBoxes();
    // ASSERT stops the test here, since boxes[0] below would be out of range on an empty list.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "not support this market build");
    EXPECT_EQ(boxes[0].title, "error xbpushandpurchasemanager");
    // Unlike the failure case the row stays, so the purchase is still there for a later start,
    // although the observation has ended.
    EXPECT_EQ(rows("SELECT Ts FROM Data"), (std::vector<std::string>{"GPA.1"}));
    EXPECT_FALSE(stage::NotificationCenter::shared().isObserving(m, "RossaPlusPurchaseSuccess"));
}

TEST_F(RepositoryTest, WithoutAPendingPurchaseNothingIsObservedAndATappedPushStopsTheObservation) {
    Manager* m = Manager::getInstance();
    stage::NotificationCenter& nc = stage::NotificationCenter::shared();
    m->RunRePurchaseItem();
    EXPECT_FALSE(nc.isObserving(m, "RossaPlusPurchaseSuccess"));

    exec("INSERT INTO Data VALUES ('3001', '42', 'transaction_id', 'process')");
    // Rereads the table in the running manager, so the inserted row becomes known without a
    // restart and m stays usable.
    m->LoadPurchaseSetData();
    m->RunRePurchaseItem();
    ASSERT_TRUE(nc.isObserving(m, "RossaPlusPurchaseFail"));
    // The push only ends the observation. The row checked at the end is still stored, so the
    // purchase stays pending.
    m->NotificationOnRunning(nullptr);
    EXPECT_FALSE(nc.isObserving(m, "RossaPlusPurchaseSuccess"));
    EXPECT_FALSE(nc.isObserving(m, "RossaPlusPurchaseFail"));
    EXPECT_EQ(rows("SELECT ProductID FROM Data"), (std::vector<std::string>{"3001"}));
}

TEST_F(RepositoryTest, AMissingTableLeavesTheMarkersEmptyAndNothingPending) {
    exec("DROP TABLE AlarmSet");
    exec("DROP TABLE Data");
    Manager* m = restart();
    // The four kinds Item, Player, Training and RankEmblem are present even without a table. Their
    // lists are empty, which is why the badge below is 0.
    EXPECT_EQ(m->markers()->count(), 4u);
    EXPECT_EQ(m->GetAlarmSetData(), 0);
    EXPECT_EQ(m->pendingPurchase(), nullptr);
    EXPECT_FALSE(m->IsDBPurchaseDataNotPPInfo());
}
