// The Java-thread queue: delivery once a second on the engine thread, order, observers added or removed before a
// pass, events caused during a pass, real threads posting at once; and the receivers that feed it.

#include <atomic>
#include <thread>

#include "JniThreadSafeHelper.h"
#include "PlatformBridge.h"
#include "PlatformFixture.h"
#include "ZKGameDataManager.h"
#include "ZKHttpHelper.h"
#include "stage/Dict.h"
#include "stage/Engine.h"
#include "stage/Log.h"
#include "stage/NotificationCenter.h"
#include "stage/Thread.h"

namespace {

// Tests how events posted from other threads reach observers on the engine thread through a queue
// that is emptied in passes. An observer helper records name, payload, thread and frame of each
// delivery, and the tests compare that list after a pass. A pass is started by stepping frames
// when its timing matters, or directly when only its effects do. The last tests call the platform
// receivers from a separate thread and check the notification, analytics call and log line that
// each one causes.
struct Delivery {
    std::string name;
    std::string payload;  // compact JSON, "null" for no payload
    bool onEngineThread;
    std::uint64_t frame;
};

class QueueTest : public PlatformFixture {
protected:
    // The observers go first because their callbacks hold this and use the members, which are
    // destroyed after TearDown.
    void TearDown() override {
        stage::NotificationCenter::shared().removeAllObservers(m_target.get());
        PlatformFixture::TearDown();
    }

    // All names share one target, so a single removeAllObservers call undoes every registration.
    // The optional object is what the observer receives when an event carries no payload.
    void observe(const std::string& name, stage::Object* object = nullptr) {
        stage::NotificationCenter::shared().addObserver(
            m_target.get(),
            [this, name](stage::Object* payload) {
                std::string json = "null";
                // The same converters the product uses produce the text, so an empty dictionary
                // gives "null" here too, just like a missing payload.
                if (payload) json = ZKHttpHelper::jsonToCharBuf(ZKGameDataManager::DictToJson(payload));
                m_deliveries.push_back({name, json, stage::isEngineThread(), stage::Engine::shared().frameCount()});
                // Runs after the delivery has been recorded, so a hook that posts further events
                // cannot disturb the order of the list.
                if (m_onDelivery) m_onDelivery(name);
            },
            name, object);
    }

    // Returns an object with one reference, which passes to the queue along with the pointer; the
    // queue releases it after the pass.
    static stage::Dict* dict(const std::string& key, const std::string& value) {
        auto* d = new stage::Dict();
        d->setString(key, value);
        return d;
    }

    // Runs fn on a thread of its own, as a Java thread would.
    template <class Fn>
    static void onJavaThread(Fn fn) {
        std::thread t(fn);
        // Joining at once means that everything fn posts is queued before the next statement of
        // the test, and that locals captured by reference are still alive.
        t.join();
    }

    JniThreadSafeHelper* queue() { return JniThreadSafeHelper::getInst(); }

    stage::Ref<stage::Object> m_target = stage::Ref<stage::Object>::adopt(new stage::Object());
    std::vector<Delivery> m_deliveries;
    // Empty unless a test sets it, hence the check before the call.
    std::function<void(const std::string&)> m_onDelivery;
};

}  // namespace

TEST_F(QueueTest, EventsArriveOnTheEngineThreadWithinOneSecondInQueueOrder) {
    observe("A");
    observe("B");
    // Starts partway into the pass's second, so the wait measured below is not tied to a pass that
    // has just run.
    driver().frames(17);  // any moment within the pass's second
    onJavaThread([this] {
        queue()->addSchedule("A", dict("n", "1"));
        queue()->addSchedule("B", dict("n", "2"));
        queue()->addSchedule("A", dict("n", "3"));
    });
    int frames = 0;
    // Steps one frame at a time to count the wait. The limit of 120 ends the loop if nothing ever
    // arrives, and the check below then fails instead of the test hanging.
    while (m_deliveries.empty() && frames < 120) {
        driver().frames(1);
        ++frames;
    }
    // At 60 frames a second this is the one second promised between passes.
    EXPECT_LE(frames, 60);
    ASSERT_EQ(m_deliveries.size(), 3u);
    EXPECT_EQ(m_deliveries[0].payload, "{\"n\":\"1\"}");
    EXPECT_EQ(m_deliveries[1].name, "B");
    EXPECT_EQ(m_deliveries[2].payload, "{\"n\":\"3\"}");
    for (const Delivery& d : m_deliveries) {
        EXPECT_TRUE(d.onEngineThread);
        // Equal frame numbers prove that the three events were handed over together and not spread
        // over several passes.
        EXPECT_EQ(d.frame, m_deliveries[0].frame);  // the same pass
    }
}

TEST_F(QueueTest, ThePassLooksObserversUpWhenItRuns) {
    // Both events are queued while nobody observes either name. Delivery then depends only on who
    // is registered when the pass runs, so "late" arrives and "gone" does not.
    queue()->addSchedule("late", dict("v", "x"));
    queue()->addSchedule("gone", dict("v", "y"));
    observe("gone");
    observe("late");  // registered after queueing, before the pass
    stage::NotificationCenter::shared().removeObserver(m_target.get(), "gone");
    runPass();
    ASSERT_EQ(m_deliveries.size(), 1u);
    EXPECT_EQ(m_deliveries[0].name, "late");
}

TEST_F(QueueTest, EveryObserverOfTheNameIsCalledWhateverObjectItRegisteredWith) {
    stage::Ref<stage::Object> sender = stage::Ref<stage::Object>::adopt(new stage::Dict());
    observe("N", sender.get());
    queue()->addSchedule("N", dict("k", "v"));
    // The observer then receives sender, an empty dictionary, so "null" in the second delivery
    // comes from the converter and not from a missing object.
    queue()->addSchedule("N", nullptr);  // no payload: the observer gets the object it registered with
    runPass();
    ASSERT_EQ(m_deliveries.size(), 2u);
    EXPECT_EQ(m_deliveries[0].payload, "{\"k\":\"v\"}");
    EXPECT_EQ(m_deliveries[1].payload, "null");  // an empty dictionary converts to null
}

TEST_F(QueueTest, AnEventCausedDuringAPassWaitsForTheNextPass) {
    observe("first");
    observe("second");
    m_onDelivery = [this](const std::string& name) {
        // Runs inside the pass on the same thread. If the pass held its lock while calling
        // observers, this call would wait for itself.
        if (name == "first") queue()->addSchedule("second", nullptr);  // takes the lock: must not block
    };
    queue()->addSchedule("first", nullptr);
    // Runs one pass directly, without frames, so each call stands for exactly one pass. The event
    // queued during it is still counted as pending afterwards.
    queue()->scheduler(0);
    ASSERT_EQ(m_deliveries.size(), 1u);
    EXPECT_EQ(queue()->pendingCount(), 1u);
    queue()->scheduler(0);
    ASSERT_EQ(m_deliveries.size(), 2u);
    EXPECT_EQ(m_deliveries[1].name, "second");
}

TEST_F(QueueTest, ANameWithoutObserversIsDroppedAndPayloadsAreReleased) {
    stage::Dict* payload = dict("k", "v");
    // The count goes from 1 to 2 here. The pass drops the queue's reference even though nobody
    // observes the name, which brings it back to 1, and the final release frees the payload.
    payload->retain();  // the test's own reference
    queue()->addSchedule("nobody", payload);
    queue()->scheduler(0);
    EXPECT_EQ(queue()->pendingCount(), 0u);
    EXPECT_EQ(payload->refCount(), 1);
    payload->release();
}

TEST_F(QueueTest, WhileTheDirectorIsPausedEventsWait) {
    observe("P");
    stage::Engine::shared().pause();
    queue()->addSchedule("P", nullptr);
    // Three seconds of frames at 60 a second, enough for several passes if the pause did not hold
    // them back.
    driver().frames(180);
    EXPECT_TRUE(m_deliveries.empty());
    stage::Engine::shared().resume();
    // One frame without time plus 60 frames make up the full second until the pass.
    driver().frames(61);  // the first frame after resume carries no time

    EXPECT_EQ(m_deliveries.size(), 1u);
}

TEST_F(QueueTest, ManyJavaThreadsPostingAtOnceLoseNothingAndKeepEachThreadsOrder) {
    observe("T0");
    observe("T1");
    observe("T2");
    observe("T3");
    // Holds the threads back until all four exist, so that their posts really overlap.
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    // Each thread captures t by value because the loop changes it while earlier threads are
    // already running.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([this, t, &go] {
            while (!go.load()) std::this_thread::yield();
            for (int i = 0; i < 50; ++i) queue()->addSchedule("T" + std::to_string(t), dict("i", std::to_string(i)));
        });
    go = true;
    for (auto& th : threads) th.join();
    runPass();
    // Four threads with 50 events each make 200; a lost or doubled event changes the count.
    ASSERT_EQ(m_deliveries.size(), 200u);
    // The next number expected from each thread. Events of different threads may mix freely, but
    // those of one thread have to count up from 0.
    int next[4] = {0, 0, 0, 0};
    for (const Delivery& d : m_deliveries) {
        // Reads the thread number from the second character, "T2" giving 2, which limits the test
        // to ten threads.
        const int t = d.name[1] - '0';
        EXPECT_EQ(d.payload, "{\"i\":\"" + std::to_string(next[t]++) + "\"}");
        EXPECT_TRUE(d.onEngineThread);
    }
}

TEST_F(QueueTest, EngineWorkFromTheSdkRunsInThePassAndItsNotificationsInTheSamePass) {
    observe("X");
    bool ranOnEngine = false;
    onJavaThread([&] {
        // The references captured here stay valid, because the pass that runs the action takes
        // place before the test's locals go out of scope.
        queue()->addEngineAction([&] {
            ranOnEngine = stage::isEngineThread();
            // Posted from an engine action, this is delivered in the same pass, whereas an event
            // posted by an observer waits for the next. Actions therefore have to run before the
            // pass takes its notifications.
            queue()->addSchedule("X", nullptr);
        });
    });
    queue()->scheduler(0);
    EXPECT_TRUE(ranOnEngine);
    EXPECT_EQ(m_deliveries.size(), 1u);
    EXPECT_EQ(queue()->pendingCount(), 0u);
}

namespace {
struct ReceiverRow {
    const char* name;
    std::function<void()> call;
    const char* notification;  // null: nothing queued
    // Has to be set whenever notification is, because it is compared as a string; it may be null
    // only in the row that queues nothing.
    const char* payload;       // compact JSON of the payload
    const char* analytics;     // event sent, or null
    const char* logPart;       // a line the receiver logs, or null
};
}  // namespace

TEST_F(QueueTest, ReceiversQueueTheirNotificationsFromJavaThreads) {
    // The expected payloads also pin down the conversion: the number 3300 arrives as the text
    // "3300", and the input oops, which is no JSON, still arrives, as the text "0".
    const ReceiverRow rows[] = {
        {"purchase success", [] { PlatformBridge::onPurchaseSuccess(R"({"orderId":"A1","price":3300})"); },
         "RossaPlusPurchaseSuccess", R"({"orderId":"A1","price":"3300"})", nullptr, nullptr},
        {"purchase fail", [] { PlatformBridge::onPurchaseFail(R"({"code":"E"})"); }, "RossaPlusPurchaseFail",
         R"({"code":"E"})", nullptr, nullptr},
        {"transaction", [] { PlatformBridge::onPurchaseTransactionJNI(R"({"paymentSeq":"77"})"); },
         "RossaPlusPurchaseSaveTrasactionID", R"({"paymentSeq":"77"})", nullptr, nullptr},
        {"login success", [] { PlatformBridge::onLoginSuccess(R"({"member":{"nickname":"n"}})"); },
         "RQLoginSuccessNotification", R"({"member":{"nickname":"n"}})", nullptr, "PlatformBridge::onLoginSuccess"},
        {"login fail", [] { PlatformBridge::onLoginFail(R"({"e":"1"})"); }, "RQLoginFailNotification", R"({"e":"1"})",
         nullptr, nullptr},
        {"logout", [] { PlatformBridge::onLogout(R"({"reason":"switch"})"); }, "RQLogoutNotification",
         R"({"reason":"switch"})", "event_rossapluslogout", "reason"},
        {"logout without text", [] { PlatformBridge::onLogout(nullptr); }, "RQLogoutNotification", "null",
         "event_rossapluslogout", nullptr},
        {"push while running", [] { PlatformBridge::onLocalNotificationOnRunning(R"({"id":"5000"})"); },
         "kLocalPushNotificationOnRunning", R"({"id":"5000"})", "event_launchWithLocalNotification", nullptr},
        {"push in the background", [] { PlatformBridge::onLocalNotificationAtBackGround(R"({"id":"6000"})"); },
         "kLocalPushNotificationAtBackGround", R"({"id":"6000"})", "event_launchWithLocalNotification", nullptr},
        {"KakaoTalk launch", [] { PlatformBridge::appLaunchWithKakaoLink("u1"); }, "AppLaunchWithKakaoLink",
         R"({"platform":"Android","user":"u1"})", "event_applaunchwithkakaolink", "appLaunchWithKakaoLink Userid = u1"},
        {"KakaoStory launch", [] { PlatformBridge::appLaunchWithStoryLink("u2"); }, "AppLaunchWithStoryLink",
         R"({"platform":"Android","user":"u2"})", "event_applaunchwithstorylink", "appLaunchWithStoryLink Userid = u2"},
        {"Facebook success", [] { PlatformBridge::recvieFacebookPostingSuccess(); }, "FacebookPostSuccess", "null",
         nullptr, "recvieFacebookPostingSuccess"},
        {"Facebook fail", [] { PlatformBridge::recvieFacebookPostingFail(); }, nullptr, nullptr, nullptr, nullptr},
        {"a text that is no JSON is queued all the same", [] { PlatformBridge::onPurchaseFail("oops"); },
         "RossaPlusPurchaseFail", "\"0\"", nullptr, nullptr},
    };
    for (const ReceiverRow& r : rows) {
        SCOPED_TRACE(r.name);
        // Deliveries, Java calls and log lines are cleared for each row, so that the counts below
        // belong to this receiver alone.
        m_deliveries.clear();
        java().clearCalls();
        stage::LogCapture::shared().clear();
        if (r.notification) observe(r.notification);
        onJavaThread(r.call);
        if (!r.notification) {
            EXPECT_EQ(queue()->pendingCount(), 0u);
            EXPECT_TRUE(java().calls().empty());
            // No observer was added for such a row, so the cleanup at the end of the loop can be
            // skipped.
            continue;
        }
        queue()->scheduler(0);
        ASSERT_EQ(m_deliveries.size(), 1u);
        EXPECT_EQ(m_deliveries[0].payload, r.payload);
        std::vector<std::string> events;
        // The first argument of each recorded call is the event name. A call whose first argument
        // is not a string makes std::get throw and fails the test.
        for (const auto& c : java().calls()) events.push_back(std::get<std::string>(c.args[0]));
        if (r.analytics) {
            // Comparing the whole list also catches an event sent twice or an additional one.
            EXPECT_EQ(events, std::vector<std::string>{r.analytics});
        } else {
            EXPECT_TRUE(events.empty());
        }
        if (r.logPart) {
            EXPECT_TRUE(driver().logContains(r.logPart));
        }
        // Some names, such as RQLogoutNotification, occur in two rows. An observer left from the
        // first would deliver the second twice and break the count of 1.
        stage::NotificationCenter::shared().removeAllObservers(m_target.get());
    }
}

TEST_F(QueueTest, TheLaunchAnalyticsCarryTheLaunchDictionary) {
    onJavaThread([] { PlatformBridge::appLaunchWithKakaoLink("friend-9"); });
    // No pass has been run, so the analytics call is made by the receiver itself and does not wait
    // for the queue.
    const auto ev = calls("sendEventDictFlurry");
    ASSERT_EQ(ev.size(), 1u);
    // The arguments are the event name, the dictionary as JSON text and the flag, in that order.
    EXPECT_EQ(std::get<std::string>(ev[0].args[1]), R"({"platform":"Android","user":"friend-9"})");
    EXPECT_FALSE(std::get<bool>(ev[0].args[2]));
}

TEST_F(QueueTest, TheLogoutReportIsLoggedWithoutItsSecrets) {
    onJavaThread([] {
        // One marked value lies at the top level and one inside "data", so the check covers nested
        // fields too. Both contain the word SECRET, so a single search finds either.
        PlatformBridge::onLogout(R"({"reason":"expired","access_token":"tok-SECRET","data":{"sessionId":"S-SECRET"}})");
    });
    // Shows that the report was logged at all; without it the loop below would also pass on an
    // empty log.
    EXPECT_TRUE(driver().logContains("expired"));
    for (const std::string& line : driver().logLines()) EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
}
