// The HTTP client against a cpp-httplib server on loopback: bodies, status, time-outs, errors, delivery order and
// the in-flight limit.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "LoopbackHttp.h"
#include "stage/Engine.h"
#include "stage/Http.h"

namespace {

using stage::Http;
using stage::HttpRequest;
using stage::HttpResponse;

// A loopback server on a free port. "/hold" blocks until release() (or 10 s), so tests never sleep to make a
// transfer slow.
class Peer {
public:
    Peer() : m_http(48) {
        httplib::Server& s = m_http.server();
        s.Get("/hello",
              [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
        // The body goes back byte for byte, so zero bytes and bytes above 127 can be compared too.
        s.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.body, "application/octet-stream");
        });
        s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such thing", "text/plain");
        });
        // The handler waits at the gate before it writes its answer, so the client sees a stalled
        // transfer. The n parameter comes back in the body and tells which request was answered.
        s.Get("/hold", [this](const httplib::Request& req, httplib::Response& res) {
            m_gate.hold();
            res.set_content("held " + req.get_param_value("n"), "text/plain");
        });
        EXPECT_TRUE(m_http.start());
    }
    // The gate has to open first: a handler still waiting in "/hold" would keep the server from
    // joining its threads.
    ~Peer() {
        release();
        Http::shared().reset();  // closes client connections before the server joins its threads
        m_http.stop();
    }
    std::string url(const std::string& path) const { return m_http.url(path); }
    void release() { m_gate.open(); }
    bool waitHolding(int n) { return m_gate.waitHolding(n); }
    int maxHolding() { return m_gate.maxHolding(); }

private:
    // Members are destroyed in reverse order, the gate before the server. The "/hold" handler
    // reaches the gate through this, so the destructor body must have stopped the server by then.
    LoopbackHttp m_http;
    LoopbackGate m_gate;
};

// What a handler saw, copied out of the response.
struct Seen {
    std::string url;
    std::string tag;
    bool ok = false;
    // No transfer reports -1, since a failed one gives 0, so the two cannot be confused.
    long status = -1;
    std::string body;
    std::string error;
    std::size_t requestBodySize = 0;
    void* userData = nullptr;
};

// The client is shared by the whole process, so it is reset on both sides of each test. The reset
// in TearDown also matters for lifetime: the handlers capture this, and it drops undelivered
// answers before the members go away.
class HttpTest : public ::testing::Test {
protected:
    void SetUp() override { Http::shared().reset(); }
    void TearDown() override { Http::shared().reset(); }

    // Builds a request whose handler appends to m_seen. The returned pointer is borrowed, as
    // m_owned keeps the request alive until the fixture is destroyed.
    HttpRequest* request(const std::string& url, const std::string& tag = {}) {
        auto* r = new HttpRequest();
        r->setUrl(url);
        r->setTag(tag);
        r->setResponseCallback(nullptr, [this](HttpResponse* resp) {
            Seen s;
            s.url = resp->request()->url();
            s.tag = resp->request()->tag();
            s.ok = resp->succeeded();
            s.status = resp->statusCode();
            s.body = resp->bodyText();
            s.error = resp->errorText();
            s.requestBodySize = resp->request()->body().size();
            s.userData = resp->request()->userData();
            m_seen.push_back(s);
        });
        // m_owned must take its reference before release() gives up the one from new; the other
        // way round the request would be destroyed here.
        m_owned.emplace_back(r);
        r->release();
        return r;
    }
    // Waits for the transfers to finish, then delivers their answers on the calling thread until
    // pump() finds none. A failed ASSERT leaves only this helper, not the test, so callers still
    // check how many answers arrived.
    void drain() {
        ASSERT_TRUE(Http::shared().waitIdle(10));
        while (Http::shared().pump()) {
        }
    }

    Peer m_peer;
    std::vector<Seen> m_seen;
    std::vector<stage::Ref<HttpRequest>> m_owned;
};

TEST_F(HttpTest, OutcomesOfOneTransfer) {
    struct Case {
        const char* path;
        bool post;
        std::string body;
        bool ok;
        long status;
        std::string answer;
        const char* errorPart;
    };
    // The four-byte body holds a zero byte, so its length is given explicitly; built from the bare
    // literal, the string would stop after "a".
    const Case cases[] = {
        {"/hello", false, "", true, 200, "hello", ""},
        {"/echo", true, std::string("a\0b\xff", 4), true, 200, std::string("a\0b\xff", 4), ""},
        {"/echo", true, "", true, 200, "", ""},
        {"/missing", false, "", false, 404, "no such thing", "404"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        m_seen.clear();
        HttpRequest* r = request(m_peer.url(c.path), "t");
        if (c.post) {
            r->setMethod(HttpRequest::Method::Post);
            r->setBody(c.body.data(), c.body.size());
        }
        // Only the address is compared. drain() delivers within the same pass of the loop, while
        // marker still exists.
        int marker = 0;
        r->setUserData(&marker);
        Http::shared().send(r);
        drain();
        ASSERT_EQ(m_seen.size(), 1u);
        EXPECT_EQ(m_seen[0].url, m_peer.url(c.path));
        EXPECT_EQ(m_seen[0].tag, "t");
        EXPECT_EQ(m_seen[0].ok, c.ok);
        EXPECT_EQ(m_seen[0].status, c.status);
        EXPECT_EQ(m_seen[0].body, c.answer);
        EXPECT_EQ(m_seen[0].requestBodySize, c.body.size());
        EXPECT_EQ(m_seen[0].userData, &marker);
        // An empty errorPart is found in any string, so for successful cases this check says
        // nothing; the next one requires the error to be empty exactly when the transfer
        // succeeded.
        EXPECT_NE(m_seen[0].error.find(c.errorPart), std::string::npos) << m_seen[0].error;
        EXPECT_EQ(m_seen[0].error.empty(), c.ok);
    }
    // The log grows over all the cases in sending order, so entry 1 is the POST with the four-byte
    // body.
    ASSERT_EQ(Http::shared().startedLog().size(), 4u);
    EXPECT_EQ(Http::shared().startedLog()[1].method, "POST");
    EXPECT_EQ(Http::shared().startedLog()[1].bodySize, 4u);
    EXPECT_EQ(Http::shared().startedLog()[0].method, "GET");
}

TEST_F(HttpTest, ReadTimeOutEndsAStalledTransferWithAnError) {
    Http::shared().setConnectTimeout(5);
    Http::shared().setReadTimeout(0.3);
    Http::shared().send(request(m_peer.url("/hold?n=1")));
    // Set after the send: the running transfer keeps the time-out it started with.
    Http::shared().setReadTimeout(100);
    drain();
    ASSERT_EQ(m_seen.size(), 1u);
    EXPECT_FALSE(m_seen[0].ok);
    // No response arrived before the time-out, so there is no HTTP status and the value is 0. A
    // 404, by contrast, fails with its real status.
    EXPECT_EQ(m_seen[0].status, 0);
    EXPECT_NE(m_seen[0].error.find("timed out"), std::string::npos) << m_seen[0].error;
}

TEST_F(HttpTest, RefusedConnectionReportsAnError) {
    // A port that was free a moment ago and has no listener.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so sin_port is 0 and bind() lets the system choose a free port; getsockname() then
    // reads back which one it took.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    int port = ntohs(addr.sin_port);
    Http::shared().send(request("http://127.0.0.1:" + std::to_string(port) + "/hello"));
    // A malformed URL must also reach the handler as an ordinary failure, so the sender gets an
    // answer either way.
    Http::shared().send(request("not a url at all"));
    drain();
    ASSERT_EQ(m_seen.size(), 2u);
    for (const Seen& s : m_seen) {
        EXPECT_FALSE(s.ok);
        EXPECT_EQ(s.status, 0);
        EXPECT_FALSE(s.error.empty());
    }
}

TEST_F(HttpTest, OneCompletionPerPumpInCompletionOrder) {
    Http::shared().send(request(m_peer.url("/hold?n=1"), "slow"));
    // The slow request must have reached its handler before the fast one is sent, or the order of
    // completion would be left to chance.
    ASSERT_TRUE(m_peer.waitHolding(1));
    Http::shared().send(request(m_peer.url("/hello"), "fast"));
    // The fast one completes while the slow one is still held.
    for (int i = 0; i < 1000 && Http::shared().pendingCompletions() == 0; ++i) Http::shared().waitIdle(0.01);
    // While the slow transfer is held, waitIdle(0.01) in the loop above cannot succeed and serves
    // as a short pause, repeated at most 1000 times, about 10 s in all.
    ASSERT_EQ(Http::shared().pendingCompletions(), 1u);
    m_peer.release();
    ASSERT_TRUE(Http::shared().waitIdle(10));
    EXPECT_EQ(Http::shared().pendingCompletions(), 2u);
    EXPECT_TRUE(Http::shared().pump());
    ASSERT_EQ(m_seen.size(), 1u);
    EXPECT_EQ(m_seen[0].tag, "fast");
    EXPECT_TRUE(Http::shared().pump());
    ASSERT_EQ(m_seen.size(), 2u);
    EXPECT_EQ(m_seen[1].tag, "slow");
    EXPECT_EQ(m_seen[1].body, "held 1");
    // With nothing left to deliver pump() returns false, which is what ends the loop in drain().
    EXPECT_FALSE(Http::shared().pump());
}

TEST_F(HttpTest, FramesDeliverOneCompletionEach) {
    for (int i = 0; i < 3; ++i) Http::shared().send(request(m_peer.url("/hello"), std::to_string(i)));
    // All three answers are ready before the first frame, so the counts depend on frames alone: 1,
    // 2, 3 and then still 3.
    ASSERT_TRUE(Http::shared().waitIdle(10));
    for (std::size_t frame = 1; frame <= 4; ++frame) {
        stage::Engine::shared().frame(stage::Engine::kFrameMicros);
        EXPECT_EQ(m_seen.size(), std::min<std::size_t>(frame, 3));
    }
}

TEST_F(HttpTest, AtMostThirtyTwoTransfersInFlight) {
    // Long enough that the held transfers do not time out while the test waits for the limit to be
    // reached.
    Http::shared().setReadTimeout(20);
    for (int i = 0; i < 40; ++i) Http::shared().send(request(m_peer.url("/hold?n=" + std::to_string(i))));
    ASSERT_TRUE(m_peer.waitHolding(Http::kMaxInFlight));
    EXPECT_FALSE(Http::shared().idle());
    m_peer.release();
    drain();
    // Checked after drain(), so the peak also covers the requests that had to queue and started
    // only once others had finished.
    EXPECT_EQ(m_peer.maxHolding(), Http::kMaxInFlight);
    ASSERT_EQ(m_seen.size(), 40u);
    for (const Seen& s : m_seen) EXPECT_TRUE(s.ok) << s.url << " " << s.error;
}

TEST_F(HttpTest, TargetLivesUntilDeliveryAndResetDropsUndelivered) {
    struct Target : stage::Object {
        bool* gone;
        explicit Target(bool* g) : gone(g) {}
        ~Target() override { *gone = true; }
        void done(HttpResponse*) {}
    };
    bool gone = false;
    // The test holds the first reference and gives it up after setResponseCallback(). From then on
    // the request keeps the target alive and the client keeps the request, until pump() has
    // delivered the answer.
    auto* target = new Target(&gone);
    {
        auto* r = new HttpRequest();
        r->setUrl(m_peer.url("/hello"));
        r->setResponseCallback(target, &Target::done);
        target->release();
        Http::shared().send(r);
        r->release();
    }
    ASSERT_TRUE(Http::shared().waitIdle(10));
    EXPECT_FALSE(gone);
    EXPECT_TRUE(Http::shared().pump());
    EXPECT_TRUE(gone);

    Http::shared().send(request(m_peer.url("/hello")));
    ASSERT_TRUE(Http::shared().waitIdle(10));
    // The answer is complete but not yet delivered. The reset discards it, so the handler never
    // runs, and clears the log of started transfers as well.
    Http::shared().reset();
    EXPECT_FALSE(Http::shared().pump());
    EXPECT_TRUE(m_seen.empty());
    EXPECT_TRUE(Http::shared().startedLog().empty());
}

}  // namespace
