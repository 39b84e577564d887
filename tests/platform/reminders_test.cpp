// Local push reminders: the "PushData" rows and the two daily reminders of a week, on a fixed time zone and an
// injected wall clock; their cancellation; push off; a missing table until a resource update brings it.

#include <sqlite3.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "GameStrings.h"
#include "PlatformFixture.h"
#include "XBPushAndPurchaseManager.h"
#include "stage/NotificationCenter.h"

namespace {

// A path that cannot be opened gives an empty string here, not an error.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Rows of every kind the reminders distinguish.
constexpr const char* kPushData = R"SQL(
CREATE TABLE PushData (PUSHID INTEGER, Time INTEGER, Type INTEGER, StringID1 TEXT, StringID2 TEXT, StringID3 TEXT);
INSERT INTO PushData VALUES
  (1001, 86400, 1, '2120001', '2120002', ''),
  (1002, 3600, 1, '2130003', '', ''),
  (1003, -1, 1, '2120002', '', ''),
  (1004, 900, 3, '2130004', '', ''),
  (1005, 7200, 2, '2120001', '', ''),
  (1006, 60, 1, '', '', ''),
  (1007, 30, 1, '', '2130003', '');
)SQL";

// One recorded "addLocalPush" call: the push id, the delay in seconds from the pause, and the text
// already resolved from its string id.
struct Push {
    int id;
    double delay;
    std::string text;
};

class RemindersTest : public PlatformFixture {
protected:
    RemindersTest() : PlatformFixture(AssetSandbox::Root::Own) {}

    // The three databases are placed in the sandbox before start(). The user and ball counters are
    // then zeroed, so row 1004 stays unscheduled unless a test sets both itself.
    void SetUp() override {
        const std::string sql = readFile(AssetSandbox::sampleSourceDir() + "/sql/GameData.sql");
        ASSERT_TRUE(sandbox().addDatabase("GameData.sqlite", sql)) << sandbox().lastError();
        // withPushData() is virtual and is called from here, not from the constructor, so the
        // override of a derived fixture takes effect. Without the rows the database still exists
        // and opens, but holds only an unrelated table.
        ASSERT_TRUE(sandbox().addDatabase("BallanceData.sqlite", withPushData() ? kPushData : "CREATE TABLE X (a);"))
            << sandbox().lastError();
        ASSERT_TRUE(sandbox().addDatabase("TempReposit.sqlite",
                                          readFile(AssetSandbox::sampleSourceDir() + "/sql/TempReposit.sql")));
        start();
        CGameData::sharedGameData()->push_on = 1;
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        club->user_seq = 0;
        club->ball_all = 0;
    }

    virtual bool withPushData() const { return true; }

    // 17:59:59 on 2024-05-01 in Seoul (UTC+9, no daylight-saving time).
    void pauseAt(std::int64_t epoch, const char* tz = "Asia/Seoul") {
        // Zone and clock are set before the reminders are made, because the daily delays follow
        // from both: the same instant is 1 second before 18:00 in Seoul but 32401 seconds before
        // 18:00 in UTC.
        driver().setTimeZone(tz);
        driver().setWallClock(epoch);
        // Drops the calls of earlier pauses, so that pushes() afterwards shows only what this
        // pause scheduled. Tests that pause in a loop depend on it.
        java().clearCalls();
        XBPushAndPurchaseManager::getInstance()->AddLocalNotification();
    }

    // Keeps the order of the calls, which the tests compare. Numbers arrive from the recorded Java
    // arguments as doubles, so the id is cast back to int.
    std::vector<Push> pushes() {
        std::vector<Push> out;
        for (const auto& c : calls("addLocalPush"))
            out.push_back({static_cast<int>(std::get<double>(c.args[0])), std::get<double>(c.args[1]),
                           std::get<std::string>(c.args[2])});
        return out;
    }

    // The result points into the given list, so that list has to outlive it; callers keep it in a
    // named variable. An id that was not scheduled gives null.
    const Push* find(const std::vector<Push>& list, int id) {
        for (const Push& p : list)
            if (p.id == id) return &p;
        return nullptr;
    }
};

// 18:00 in Seoul is 09:00 UTC, which is 1714554000 on that day. One second less gives the moment
// just before the first daily reminder, and 5400 seconds more gives 19:30, after both.
constexpr std::int64_t kSeoul175959 = 1714553999;  // 2024-05-01 17:59:59 +09:00
constexpr std::int64_t kSeoul180000 = 1714554000;
constexpr std::int64_t kSeoul193000 = 1714559400;
// 2024-03-31 01:00 CET (00:00 UTC); at 02:00 the clocks go to summer time, so 18:00 CEST is 16 hours away.
constexpr std::int64_t kBerlinDstDay = 1711843200;

}  // namespace

TEST_F(RemindersTest, RowsAreScheduledByTypeTimeAndTheirAlternativeTexts) {
    // The alternatives are drawn with lrand48, one draw per row that has alternatives (before "Time" is read).
    srand48(1234);
    // Looks at the first random number in advance. Seeding again with the same value makes the
    // scheduling code draw that number too, and row 1001 gets it because it is the first row with
    // alternatives.
    const long firstDraw = lrand48();
    srand48(1234);
    pauseAt(kSeoul175959);
    const std::vector<Push> all = pushes();

    const Push* p1001 = find(all, 1001);
    ASSERT_NE(p1001, nullptr);
    EXPECT_EQ(p1001->delay, 86400);
    // With two alternatives the draw is taken modulo 2: an even number selects the first text, an
    // odd one the second.
    EXPECT_EQ(p1001->text, GetStringData(firstDraw % 2 == 0 ? 2120001 : 2120002));
    const Push* p1002 = find(all, 1002);
    ASSERT_NE(p1002, nullptr);
    EXPECT_EQ(p1002->delay, 3600);
    EXPECT_EQ(p1002->text, "Your training is done.");
    const Push* p1007 = find(all, 1007);
    ASSERT_NE(p1007, nullptr);  // its only alternative stands in the second column
    EXPECT_EQ(p1007->text, "Your training is done.");
    EXPECT_EQ(find(all, 1003), nullptr);  // negative time
    EXPECT_EQ(find(all, 1004), nullptr);  // no logged-in user
    EXPECT_EQ(find(all, 1005), nullptr);  // type 2 is never scheduled
    EXPECT_EQ(find(all, 1006), nullptr);  // no alternative text
    // Rows first, in table order, then the daily reminders.
    ASSERT_GE(all.size(), 3u);
    EXPECT_EQ(all[0].id, 1001);
    EXPECT_EQ(all[1].id, 1002);
    EXPECT_EQ(all[2].id, 1007);
}

TEST_F(RemindersTest, MatchBallReminderOnlyForALoggedInUserWithoutBalls) {
    // Fixes the countdown to the next ball at 120 seconds, so the expected delay for row 1004 with
    // its "Time" of 900 is 120 + 3600 = 3720.
    platformRole().nextBallSeconds = [] { return 120; };
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    struct Row {
        int user;
        int balls;
        bool scheduled;
    };
    // Each of the first two cases breaks one condition, no user or balls left, and the third meets
    // both.
    for (const Row& r : {Row{0, 0, false}, Row{5, 3, false}, Row{5, 0, true}}) {
        SCOPED_TRACE("user " + std::to_string(r.user) + " balls " + std::to_string(r.balls));
        club->user_seq = r.user;
        club->ball_all = r.balls;
        pauseAt(kSeoul175959);
        const std::vector<Push> all = pushes();
        const Push* p = find(all, 1004);
        ASSERT_EQ(p != nullptr, r.scheduled);
        if (p) {
            EXPECT_EQ(p->delay, 120 + 4 * 900);  // the countdown to the next ball + 4 x "Time"
            EXPECT_EQ(p->text, "Your match balls are full again.");
        }
    }
}

TEST_F(RemindersTest, DailyRemindersAtSixAndTwentyPastSevenLocalTimeForAWeek) {
    struct Row {
        const char* name;
        std::int64_t epoch;
        const char* tz;
        double first1800, first1920;
    };
    // The expected values are the seconds to the next 18:00 and 19:20 on the local clock. At
    // exactly 18:00 the first is a full day away while 19:20 is still 4800 seconds ahead. At 19:30
    // both fall on the next day: 22.5 hours are 81000 seconds, and 23 hours 50 minutes are 85800.
    const Row rows[] = {
        {"one second before six", kSeoul175959, "Asia/Seoul", 1, 4801},
        {"exactly six counts as past", kSeoul180000, "Asia/Seoul", 86400, 4800},
        {"after both", kSeoul193000, "Asia/Seoul", 81000, 85800},
        {"the day summer time starts", kBerlinDstDay, "Europe/Berlin", 16 * 3600, 17 * 3600 + 1200},
        {"UTC", kSeoul175959, "UTC", 9 * 3600 + 1, 10 * 3600 + 1201},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        pauseAt(r.epoch, r.tz);
        std::vector<Push> daily;
        // The table rows use ids 1001 to 1007, so the limit of 5000 leaves just the daily
        // reminders.
        for (const Push& p : pushes())
            if (p.id >= 5000) daily.push_back(p);
        ASSERT_EQ(daily.size(), 14u);
        // The two reminders of a day stand side by side: even positions hold the 18:00 one, odd
        // positions the 19:20 one. Later days add whole multiples of 86400 seconds to the first
        // delay, so in the first case day 6 is due after 1 + 518400 = 518401 seconds.
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(daily[2 * i].id, 5000 + i);
            EXPECT_EQ(daily[2 * i].delay, r.first1800 + i * 86400.0);
            EXPECT_EQ(daily[2 * i].text, "Your daily club reward is ready.");
            EXPECT_EQ(daily[2 * i + 1].id, 6000 + i);
            EXPECT_EQ(daily[2 * i + 1].delay, r.first1920 + i * 86400.0);
            EXPECT_EQ(daily[2 * i + 1].text, "Evening league matches start now.");
        }
    }
}

TEST_F(RemindersTest, PushOffSchedulesNothingAtAll) {
    // Overrides the value from SetUp. With push off, the pause must skip the observer registration
    // as well as the scheduling.
    CGameData::sharedGameData()->push_on = 0;
    pauseAt(kSeoul175959);
    EXPECT_TRUE(pushes().empty());
    EXPECT_FALSE(stage::NotificationCenter::shared().isObserving(XBPushAndPurchaseManager::inst,
                                                                 "kLocalPushNotificationOnRunning"));
}

TEST_F(RemindersTest, EveryPauseObservesTheTappedPushNotificationsOnce) {
    stage::NotificationCenter& nc = stage::NotificationCenter::shared();
    pauseAt(kSeoul175959);
    // Counted after the first pause, which has already registered the observers; a second
    // registration would raise the number.
    const std::size_t observers = nc.observerCount();
    pauseAt(kSeoul175959);
    EXPECT_EQ(nc.observerCount(), observers);
    XBPushAndPurchaseManager* m = XBPushAndPurchaseManager::inst;
    EXPECT_TRUE(nc.isObserving(m, "kLocalPushNotificationOnRunning"));
    EXPECT_TRUE(nc.isObserving(m, "kLocalPushNotificationAtBackGround"));
}

TEST_F(RemindersTest, ResumeCancelsEveryRowWhateverItsTypeAndTheDailyIds) {
    java().clearCalls();
    // Nothing is scheduled beforehand: the ids to cancel come from the table and the fixed daily
    // ranges, not from a memory of what was scheduled. Rows 1003 to 1006 are therefore cancelled
    // too.
    XBPushAndPurchaseManager::getInstance()->RemoveLocalNotification();
    std::vector<int> ids;
    for (const auto& c : calls("removeLocalPush")) ids.push_back(static_cast<int>(std::get<double>(c.args[0])));
    std::vector<int> expected = {1001, 1002, 1003, 1004, 1005, 1006, 1007};
    // The daily ids alternate as 5000, 6000, 5001, 6001 and so on; the comparison below checks
    // this order as well as the ids.
    for (int i = 0; i < 7; ++i) {
        expected.push_back(5000 + i);
        expected.push_back(6000 + i);
    }
    EXPECT_EQ(ids, expected);
}

namespace {
class RemindersWithoutTableTest : public RemindersTest {
protected:
    bool withPushData() const override { return false; }
};
}  // namespace

TEST_F(RemindersWithoutTableTest, NothingIsScheduledOrCancelledUntilAResourceUpdateBringsTheTable) {
    pauseAt(kSeoul175959);
    EXPECT_TRUE(pushes().empty());
    XBPushAndPurchaseManager::getInstance()->RemoveLocalNotification();
    EXPECT_TRUE(calls("removeLocalPush").empty());
    // Null stands for a missing table. A table without rows gives a non-null result with a count
    // of 0, as the test after this one shows.
    EXPECT_EQ(XBPushAndPurchaseManager::inst->pushRows(), nullptr);

    // The patcher installs a newer balance database with the table.
    const std::string db = driver().writablePath() + "Resources/data/SqliteDB/BallanceData.sqlite";
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(h, kPushData, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(h);
    // The rows are read again only after the connection that wrote them has been closed. Until
    // this call the manager still works without rows.
    XBPushAndPurchaseManager::inst->InitDataDownloadFinish();
    ASSERT_NE(XBPushAndPurchaseManager::inst->pushRows(), nullptr);
    EXPECT_EQ(XBPushAndPurchaseManager::inst->pushRows()->count(), 7u);
    pauseAt(kSeoul175959);
    // Of the seven rows, 1001, 1002 and 1007 qualify; 1004 does not, since no user is logged in.
    // The rest are two reminders for each of seven days.
    EXPECT_EQ(pushes().size(), 3u + 14u);
}

TEST_F(RemindersWithoutTableTest, AnEmptyTableGivesNoRows) {
    XBPushAndPurchaseManager::getInstance();  // the working copy of the database is made on first use
    const std::string db = driver().writablePath() + "Resources/data/SqliteDB/BallanceData.sqlite";
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(h,
                           "CREATE TABLE PushData (PUSHID INTEGER, Time INTEGER, Type INTEGER, StringID1 TEXT, "
                           "StringID2 TEXT, StringID3 TEXT);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(h);
    XBPushAndPurchaseManager::getInstance()->InitDataDownloadFinish();
    ASSERT_NE(XBPushAndPurchaseManager::inst->pushRows(), nullptr);
    EXPECT_EQ(XBPushAndPurchaseManager::inst->pushRows()->count(), 0u);
    java().clearCalls();
    XBPushAndPurchaseManager::inst->RemoveLocalNotification();
    // Seven days with two ids each, and nothing from the table.
    EXPECT_EQ(calls("removeLocalPush").size(), 14u);  // no status row is taken for a push id
}
