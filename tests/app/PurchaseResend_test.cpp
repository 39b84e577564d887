// Re-sending unconfirmed purchase results from the per-frame hook: the 10-second and 60-second schedule, the
// conditions tested in order, the monthly-item result of the home scene, a clock in the future, and the scenes
// that take purchase results. The packet singleton is not connected: the re-sends wait in its queue.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "CClubInfoManager.h"
#include "CYvNet.h"
#include "JQSceneTable.h"
#include "SceneStage.h"
#include "stage/Clock.h"

namespace {

class PurchaseResendTest : public ::testing::Test {
protected:
    // The shop's start of a store payment: five fast tries, 10 seconds, the clock stamped now.
    void StartPayment(std::vector<uint32_t> pending, int32_t month) {
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        club->buy_seq_list = std::move(pending);
        club->MonthSeq = month;
        club->result_retry_interval = 10;
        CClubInfoManager::sharedClubInfoManager()->result_retry_count = 5;
        stamp = static_cast<int32_t>(stage::Clock::nowSeconds());
        CYvNet::getInstance()->pay_retry_time = stamp;
    }
    // Seconds after the stamp at which each request went out.
    std::vector<int64_t> SendTimes() {
        std::vector<int64_t> out;
        for (const SentRequest& r : s.Sent()) out.push_back(r.wall - stamp);
        return out;
    }

    SceneStage s;
    int32_t stamp = 0;
};

TEST_F(PurchaseResendTest, FiveFastTriesThenEverySixtySeconds) {
    s.Start(JQSCENE_MARKET);
    StartPayment({77}, 0);
    s.d->seconds(190);
    // More whole seconds than the interval must pass: 11 apart while tries last (the sixth still uses the
    // interval the fifth set), then 61.
    EXPECT_EQ(SendTimes(), (std::vector<int64_t>{11, 22, 33, 44, 55, 66, 127, 188}));
    for (const SentRequest& r : s.Sent()) {
        EXPECT_EQ(r.id, 1802);
        EXPECT_FALSE(r.flag);
    }
    EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->result_retry_count, 0);
    EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->result_retry_interval, 60);
    EXPECT_EQ(CYvNet::getInstance()->pay_retry_time, stamp + 188);
}

TEST_F(PurchaseResendTest, WhatIsSentAndWhere) {
    struct Case {
        const char* name;
        int scene;
        std::vector<uint32_t> pending;
        int32_t month;
        int matchMode;
        std::vector<unsigned short> sent;  // within the first 12 seconds
        int triesLeft;
    };
    const Case cases[] = {
        {"market pending", JQSCENE_MARKET, {77}, 0, 0, {1802}, 4},
        {"home pending", JQSCENE_HOME, {77}, 0, 0, {1802}, 4},
        {"home monthly first", JQSCENE_HOME, {77}, 88, 0, {1820}, 4},
        {"home monthly only", JQSCENE_HOME, {}, 88, 0, {1820}, 4},
        {"market monthly only uses a try", JQSCENE_MARKET, {}, 88, 0, {}, 4},
        {"nothing pending", JQSCENE_MARKET, {}, 0, 0, {}, 5},
        {"strategy takes no results", JQSCENE_STRATEGY, {77}, 0, 0, {}, 5},
        {"entrance outside the rank league", JQSCENE_ENTERANCE, {77}, 0, 0, {}, 5},
        {"entrance in the rank league", JQSCENE_ENTERANCE, {77}, 0, 1, {1802}, 4},
        {"loading scene waits", JQSCENE_LOADING, {77}, 0, 0, {}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.Start(c.scene);
        s.ClearSent();
        CClubInfoManager::sharedClubInfoManager()->match_mode = c.matchMode;
        StartPayment(c.pending, c.month);
        s.d->seconds(12);
        std::vector<unsigned short> ids;
        for (const SentRequest& r : s.Sent()) ids.push_back(r.id);
        EXPECT_EQ(ids, c.sent);
        EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->result_retry_count, c.triesLeft);
        if (c.triesLeft == 4)
            EXPECT_EQ(CYvNet::getInstance()->pay_retry_time, stamp + 11) << "the due check restamps the clock";
        else
            EXPECT_EQ(CYvNet::getInstance()->pay_retry_time, stamp);
    }
}

TEST_F(PurchaseResendTest, UnstampedClockSendsNothing) {
    s.Start(JQSCENE_MARKET);
    StartPayment({77}, 0);
    CYvNet::getInstance()->pay_retry_time = 0;
    s.d->seconds(70);
    EXPECT_TRUE(s.Sent().empty());
}

TEST_F(PurchaseResendTest, ClockInTheFutureCountsAsElapsed) {
    s.Start(JQSCENE_MARKET);
    StartPayment({77}, 0);
    CYvNet::getInstance()->pay_retry_time = stamp + 3600;  // the device clock moved back an hour
    s.d->frames(1);
    ASSERT_EQ(s.Sent().size(), 1u);
    EXPECT_EQ(CYvNet::getInstance()->pay_retry_time, s.Sent()[0].wall) << "restamped with the present";
}

TEST_F(PurchaseResendTest, HeldRequestDefersTheResend) {
    s.Start(JQSCENE_MARKET);
    StartPayment({77}, 0);
    s.HoldRequest(1024);
    s.d->seconds(30);
    EXPECT_TRUE(s.Sent().empty());
    EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->result_retry_count, 5);
    s.HoldRequest(-1);
    s.d->frames(1);
    EXPECT_EQ(s.Sent().size(), 1u) << "due since long: goes out at the next frame";
}

TEST_F(PurchaseResendTest, ScenesThatTakePurchaseResults) {
    const int refuse[] = {JQSCENE_SIMUL, JQSCENE_STRENGTHEN, JQSCENE_CARDOPEN, JQSCENE_TITLE,   JQSCENE_RESULT,
                          JQSCENE_LOGIN, JQSCENE_ITEMEQUIP,  JQSCENE_STRATEGY, JQSCENE_EPISODE, JQSCENE_MANAGER_HOME};
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    for (int mode : {0, 1, 2, 3}) {
        club->match_mode = mode;
        for (int id = 0; id < JQSCENE_COUNT; ++id) {
            JQScene* scene = JQSceneTable::Create(id);
            bool expected = std::find(std::begin(refuse), std::end(refuse), id) == std::end(refuse);
            if (id == JQSCENE_ENTERANCE) expected = mode == 1;
            EXPECT_EQ(scene->IsProcessItemResult(), expected) << "id " << id << " mode " << mode;
            scene->release();
        }
    }
    EXPECT_TRUE(JQScene::IsProcessItemResult(nullptr));
}

}  // namespace
