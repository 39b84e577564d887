// The HTTP helper against a cpp-httplib server on loopback, completions delivered by pumping the engine's client.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "AssetSandbox.h"
#include "LoopbackHttp.h"
#include "GLVCrypto.h"
#include "ZKHttpHelper.h"
#include "stage/TestDriver.h"

using stage::Http;

namespace {

// "/hold" blocks until release(), so requests can be kept in flight without sleeping.
class Peer {
public:
    // The handlers run on the server's threads while the test body runs on its own, so m_holding,
    // m_released and m_lastBody are touched only under m_mutex.
    Peer() {
        httplib::Server& s = m_http.server();
        s.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
            // The explicit length keeps the zero byte: built from the literal alone, the string
            // would stop after the 5 bytes of "hello" instead of holding 11.
            res.set_content(std::string("hello\0world", 11), "application/octet-stream");
        });
        s.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_lastBody = req.body;
            }
            res.set_content("got " + std::to_string(req.body.size()), "text/plain");
        });
        s.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("broken", "text/plain");
        });
        s.Get("/hold", [this](const httplib::Request& req, httplib::Response& res) {
            std::unique_lock<std::mutex> lock(m_mutex);
            // The arrival is counted before the wait and announced on the same condition that
            // release() uses, so both waiters check their own predicate after waking.
            ++m_holding;
            m_cond.notify_all();
            // wait_for gives up the mutex while it sleeps, so several requests can be held at
            // once. Its result is ignored: after ten seconds the answer goes out even without a
            // release.
            m_cond.wait_for(lock, std::chrono::seconds(10), [this] { return m_released; });
            res.set_content("held " + req.get_param_value("n"), "text/plain");
        });
        EXPECT_TRUE(m_http.start());
    }
    ~Peer() {
        // Held handlers are let go first so that none is still blocked when the client is reset
        // and the server stopped. The stop belongs in this body because m_http is declared first
        // and destroyed last, after the mutex and condition the handlers use.
        release();
        Http::shared().reset();
        m_http.stop();
    }
    std::string url(const std::string& path) const { return m_http.url(path); }
    void release() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_released = true;
        m_cond.notify_all();
    }
    // Waits until n requests in total have entered "/hold"; the counter never goes down, so n
    // counts from the construction of the peer. Answers false after ten seconds.
    bool waitHolding(int n) {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_cond.wait_for(lock, std::chrono::seconds(10), [&] { return m_holding >= n; });
    }
    std::string lastBody() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lastBody;
    }

private:
    LoopbackHttp m_http;
    std::mutex m_mutex;
    std::condition_variable m_cond;
    int m_holding = 0;
    bool m_released = false;
    std::string m_lastBody;
};

// A caller of the helper: records what its handler received.
class Caller : public stage::Object {
public:
    // A copy of the pack's fields, because the pack is gone once the handler returns. The -1
    // defaults tell a field that was never filled from a real 0, which is the code a refused
    // connection reports.
    struct Seen {
        std::string body, url, requestData, error;
        int requestDataSize = -1, code = -1;
        std::size_t rawSize = 0;
        bool succeed = false;
        http_callfunc* linked = nullptr;
    };
    void onDone(stage::Node* sender, void* data) {
        // The handler owns the pack it is given, and this guard ends it on return, so everything a
        // test needs is copied out below.
        ScopedDelete<ZKMessagePack> pack(static_cast<ZKMessagePack*>(data));
        EXPECT_EQ(sender, ZKHttpHelper::sharedZKHttpHelper());
        Seen s;
        s.body = pack->body;
        s.url = pack->url;
        s.requestData = pack->requestData;
        s.requestDataSize = pack->requestDataSize;
        s.code = pack->responseCode;
        s.error = pack->errorBuffer;
        s.succeed = pack->succeed;
        s.linked = pack->linked;
        s.rawSize = pack->responseData ? pack->responseData->size() : 0;
        seen.push_back(s);
    }
    // The name string travels with the functor, and the failure test reads it back from the parked
    // copy. A test that passes a linked functor keeps the pointer and releases it itself.
    http_callfunc* functor(http_callfunc* linked = nullptr) {
        return http_callfunc::make(this, &Caller::onDone, linked, "void Caller::onDone(Node*, void*)");
    }
    std::vector<Seen> seen;
};

class ZKHttpHelperTest : public ::testing::Test {
protected:
    // The helper is one shared object that outlives each test, so every test starts by clearing
    // the client and then running init() for empty pools and fresh time-outs.
    ZKHttpHelperTest() : helper(ZKHttpHelper::sharedZKHttpHelper()) {
        Http::shared().reset();
        helper->init();
    }
    // This body runs before any member is destroyed, so the caller still exists while requests are
    // canceled. The error check is switched back on because the shared helper would carry the
    // change into the next test.
    ~ZKHttpHelperTest() override {
        helper->cancelAllRequest();
        helper->setErrorCheck(true);
        stage::AutoreleasePool::drain();
    }
    // Delivers every completion once all transfers are done.
    void drain() {
        // A failed ASSERT leaves only drain(), not the test that called it. Waiting for idle first
        // means the loop below cannot stop early while a transfer is still running.
        ASSERT_TRUE(Http::shared().waitIdle(10));
        while (Http::shared().pump()) {
        }
    }
    // Delivers one completion, waiting (without sleeping) until one is there.
    bool deliverOne() {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (Http::shared().pendingCompletions() == 0) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::yield();
        }
        return Http::shared().pump();
    }

    // Members are destroyed in reverse order: the caller goes first, then the peer, which resets
    // the client, and the sandbox last.
    AssetSandbox box;  // settings for the cipher keys
    Peer peer;
    ZKHttpHelper* helper;
    Caller caller;
};

TEST_F(ZKHttpHelperTest, InitSetsTimeOutsAndEmptyPools) {
    EXPECT_EQ(Http::shared().connectTimeout(), 10);
    EXPECT_EQ(Http::shared().readTimeout(), 10);
    EXPECT_TRUE(helper->getRequestPool()->empty());
    EXPECT_TRUE(helper->getErrorReqestPool()->empty());
    EXPECT_TRUE(helper->getErrorCheck());
}

TEST_F(ZKHttpHelperTest, RequestsReachTheirHandlersWithTheResultRecord) {
    http_callfunc* linked = caller.functor();
    helper->runHttpRequestOtherServer(peer.url("/ok"), "", caller.functor(linked), ZKHttpHelper::kGet);
    helper->runHttpRequestOtherServer(peer.url("/echo"), std::string("ab\0cd", 5), caller.functor(),
                                      ZKHttpHelper::kPost);
    // Both are still counted even if the server has answered already, since a completion is
    // delivered only when the client is pumped.
    EXPECT_EQ(helper->getRequestPool()->count(), 2u);
    drain();
    EXPECT_TRUE(helper->getRequestPool()->empty());
    ASSERT_EQ(caller.seen.size(), 2u);

    // The two transfers may finish in either order, so the records are told apart by URL and not
    // by position.
    const Caller::Seen* get = caller.seen[0].url == peer.url("/ok") ? &caller.seen[0] : &caller.seen[1];
    const Caller::Seen* post = get == &caller.seen[0] ? &caller.seen[1] : &caller.seen[0];
    EXPECT_EQ(get->body, std::string("hello\0world", 11));
    EXPECT_EQ(get->rawSize, 11u);
    EXPECT_TRUE(get->succeed);
    EXPECT_EQ(get->code, 200);
    EXPECT_EQ(get->requestData, "");
    EXPECT_EQ(get->requestDataSize, 0);
    EXPECT_EQ(get->linked, linked);

    EXPECT_EQ(peer.lastBody(), std::string("ab\0cd", 5));  // the whole body went out
    EXPECT_EQ(post->body, "got 5");
    // Read as a C string the request data ends at the zero byte, giving "ab", while the size still
    // reports all 5 bytes.
    EXPECT_EQ(post->requestData, "ab");
    EXPECT_EQ(post->requestDataSize, 5);
    EXPECT_EQ(post->linked, nullptr);

    const auto& log = Http::shared().startedLog();
    ASSERT_EQ(log.size(), 2u);
    for (const auto& started : log) {
        EXPECT_EQ(started.tag, "Request to " + started.url);
        EXPECT_EQ(started.bodySize, started.method == "POST" ? 5u : 0u);
    }
    linked->release();
}

TEST_F(ZKHttpHelperTest, CanceledRequestsCompleteWithoutTheirHandler) {
    http_callfunc* f = caller.functor();
    helper->runHttpRequestOtherServer(peer.url("/ok"), "", f, ZKHttpHelper::kGet);
    // The functor may still be touched after it was handed over, because its completion cannot
    // arrive before drain() pumps the client.
    f->setCanceled(true);
    drain();
    EXPECT_TRUE(caller.seen.empty());
    EXPECT_TRUE(helper->getRequestPool()->empty());

    helper->runHttpRequestOtherServer(peer.url("/ok"), "", caller.functor(), ZKHttpHelper::kGet);
    helper->runHttpRequestOtherServer(peer.url("/ok"), "", nullptr, ZKHttpHelper::kGet);  // no functor at all
    helper->cancelAllRequest();
    // The pool is empty at once, though the completions are still to come; the drain that follows
    // must deliver them without reaching the handler.
    EXPECT_TRUE(helper->getRequestPool()->empty());
    drain();
    EXPECT_TRUE(caller.seen.empty());
    helper->cancelAllRequest();  // empty pools: nothing happens
}

TEST_F(ZKHttpHelperTest, WithTheErrorCheckOffFailuresReachTheHandler) {
    helper->setErrorCheck(false);
    helper->runHttpRequestOtherServer(peer.url("/fail"), "", caller.functor(), ZKHttpHelper::kGet);
    // A refused connection yields no HTTP status, so this request reports code 0 and an error
    // text, unlike the 500 with a body from "/fail".
    helper->runHttpRequestOtherServer("http://127.0.0.1:1/closed", "", caller.functor(), ZKHttpHelper::kGet);
    drain();
    ASSERT_EQ(caller.seen.size(), 2u);
    for (const Caller::Seen& s : caller.seen) {
        EXPECT_FALSE(s.succeed) << s.url;
        if (s.url == peer.url("/fail")) {
            EXPECT_EQ(s.code, 500);
            EXPECT_EQ(s.body, "broken");
        } else {
            EXPECT_EQ(s.code, 0);
            EXPECT_FALSE(s.error.empty());
        }
    }
    EXPECT_TRUE(helper->getErrorReqestPool()->empty());
}

TEST_F(ZKHttpHelperTest, AFailureParksOnlyItselfAndTheOthersStillComplete) {
    helper->runHttpRequestOtherServer(peer.url("/hold?n=1"), "", caller.functor(), ZKHttpHelper::kGet);
    helper->runHttpRequestOtherServer(peer.url("/hold?n=2"), "", caller.functor(), ZKHttpHelper::kGet);
    // With both requests known to be blocked inside the server, the failing request below is the
    // only one that can complete, so deliverOne() must get that one.
    ASSERT_TRUE(peer.waitHolding(2));
    http_callfunc* linked = caller.functor();
    helper->runHttpRequestOtherServer(peer.url("/fail"), std::string("x\0y", 3), caller.functor(linked),
                                      ZKHttpHelper::kPost);
    ASSERT_TRUE(deliverOne());

    EXPECT_TRUE(caller.seen.empty());
    // Three requests were started; the failed one has moved to the error pool and the two held
    // ones remain.
    EXPECT_EQ(helper->getRequestPool()->count(), 2u);
    ASSERT_EQ(helper->getErrorReqestPool()->count(), 1u);
    auto* parked = static_cast<stage::HttpRequest*>(helper->getErrorReqestPool()->at(0));
    EXPECT_EQ(parked->url(), peer.url("/fail"));
    EXPECT_EQ(parked->method(), stage::HttpRequest::Method::Post);
    EXPECT_EQ(parked->body(), (std::vector<std::uint8_t>{'x', 0, 'y'}));
    EXPECT_EQ(parked->tag(), "Request to " + peer.url("/fail"));
    // The parked request carries its own functor, not canceled, with the target, linked functor
    // and name of the first, so it has all that is needed to report a later result.
    auto* copy = static_cast<http_callfunc*>(parked->userData());
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->getCanceled());
    EXPECT_EQ(copy->target(), &caller);
    EXPECT_EQ(copy->linked(), linked);
    EXPECT_STREQ(copy->name(), "void Caller::onDone(Node*, void*)");

    peer.release();
    drain();
    ASSERT_EQ(caller.seen.size(), 2u);
    for (const Caller::Seen& s : caller.seen) EXPECT_TRUE(s.succeed) << s.url;
    EXPECT_TRUE(helper->getRequestPool()->empty());
    EXPECT_EQ(Http::shared().startedLog().size(), 3u);  // the parked copy was never sent

    helper->cancelAllRequest();
    EXPECT_TRUE(helper->getErrorReqestPool()->empty());
    linked->release();
}

TEST_F(ZKHttpHelperTest, AFailureWithoutAFunctorIsParkedToo) {
    helper->runHttpRequestOtherServer(peer.url("/fail"), "", nullptr, ZKHttpHelper::kGet);
    drain();
    ASSERT_EQ(helper->getErrorReqestPool()->count(), 1u);
    EXPECT_EQ(static_cast<stage::HttpRequest*>(helper->getErrorReqestPool()->at(0))->userData(), nullptr);
    helper->cancelAllRequest();
    EXPECT_TRUE(helper->getErrorReqestPool()->empty());
}

TEST_F(ZKHttpHelperTest, PoolSettersKeepTheirArrays) {
    stage::Ref<stage::Array> pool = stage::Ref<stage::Array>::adopt(new stage::Array());
    helper->setRequestPool(pool.get());
    // The test holds one reference and the helper adds one, giving 2. Setting the same array again
    // must leave it at 2, and init() drops the helper's reference when it puts in a new pool.
    EXPECT_EQ(pool->refCount(), 2);
    helper->setRequestPool(pool.get());
    EXPECT_EQ(pool->refCount(), 2);
    helper->init();
    EXPECT_EQ(pool->refCount(), 1);
}

TEST_F(ZKHttpHelperTest, JsonDigestAndDataSetWrappers) {
    // An empty text reads as the integer 0, not as null; resolveDataSet() below answers null for
    // the same input.
    EXPECT_TRUE(ZKHttpHelper::charBufToJson("").isInt());
    EXPECT_EQ(ZKHttpHelper::charBufToJson("").asInt(), 0);
    EXPECT_EQ(ZKHttpHelper::jsonToCharBuf(ZKHttpHelper::charBufToJson("{ \"a\" : [1, \"b\"] }")), R"({"a":[1,"b"]})");
    // A document nested past the reader's stack limit reads as any text that is no JSON (the reader throws there).
    for (const char* open : {"[", "{\"a\":"}) {
        SCOPED_TRACE(open);
        std::string deep;
        for (int i = 0; i < 5000; ++i) deep += open;
        EXPECT_TRUE(ZKHttpHelper::charBufToJson(deep).isInt());
        EXPECT_EQ(ZKHttpHelper::charBufToJson(deep).asInt(), 0);
    }
    // 500 levels are still within the reader's limit; the outermost array holds one element, hence
    // size 1.
    EXPECT_EQ(ZKHttpHelper::charBufToJson(std::string(500, '[') + std::string(500, ']')).size(), 1u);
    EXPECT_EQ(ZKHttpHelper::getMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ZKHttpHelper::getSHA1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(ZKHttpHelper::getBase64encode("hello"), "aGVsbG8=\n");
    EXPECT_EQ(ZKHttpHelper::getBase64decode("aGVsbG8=\n"), "hello");

    Json::Value v = ZKHttpHelper::charBufToJson(R"({"club": "Harbour", "ids": [1, 2, 3]})");
    std::string set = ZKHttpHelper::makeDataSet(v);
    // The data set is the compact JSON, without the blanks of the input, passed through the
    // cipher. Comparing two encryptions works because equal text gives equal output.
    EXPECT_EQ(set, GLVCrypto::encrypt(R"({"club":"Harbour","ids":[1,2,3]})"));
    EXPECT_EQ(ZKHttpHelper::resolveDataSet(set), v);
    EXPECT_TRUE(ZKHttpHelper::resolveDataSet("").isNull());
}

}  // namespace

namespace {

TEST(ZKHttpHelperReset, TheDriversResetForgetsRequestsInFlight) {
    stage::TestDriver driver;
    ZKHttpHelper* helper = ZKHttpHelper::sharedZKHttpHelper();
    Caller caller;
    helper->runHttpRequestOtherServer("http://127.0.0.1:1/never", "", caller.functor(), ZKHttpHelper::kGet);
    // Nothing has been pumped yet, so the request is still in the pool even if its connection was
    // already refused.
    EXPECT_EQ(helper->getRequestPool()->count(), 1u);
    driver.reset();
    EXPECT_TRUE(helper->getRequestPool()->empty());
    EXPECT_TRUE(helper->getErrorReqestPool()->empty());
    EXPECT_EQ(Http::shared().connectTimeout(), 10);
    // Settling after the reset gives a late completion its chance to arrive; the caller must still
    // see nothing.
    driver.settle();
    EXPECT_TRUE(caller.seen.empty());
}

}  // namespace
