// The message board against a loopback HTTP service answering its two calls: the poll with its filtering and
// the spaced hand-over of messages, a poll that replaces a pending show, the post with its percent-encoded values,
// and replies that change nothing.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "LoopbackHttp.h"
#include "SignBoard.h"
#include "ZKHttpHelper.h"
#include "http_callfunc.h"
#include "UiKitStage.h"
#include "stage/Array.h"
#include "stage/Clock.h"
#include "stage/Dict.h"
#include "stage/Http.h"
#include "stage/NotificationCenter.h"

namespace {

// Runs the message board against an HTTP service on the loopback address and records what it
// announces. The board's request reaches the handler, which notes the call and sends getReply or
// postReply; messages the board accepts come back later as notifications, which the observer
// stores in shown with their times. A test therefore sets the reply, starts a request, calls
// Settle until the answer is delivered, and then runs frames through the board's waiting time. The
// mutex covers the handler's notes and the switch that holds replies back.
class MessageBoardTest : public UiKitStage {
public:
    void SetUp() override {
        UiKitStage::SetUp();
        // The handler runs on a thread of the HTTP server, not on the test's. It notes the call
        // and signals arrived before it waits, so WaitForCalls can see a request whose reply is
        // still held.
        peer.server().Get("/api.json", [this](const httplib::Request& req, httplib::Response& res) {
            std::unique_lock<std::mutex> lock(mutex);
            targets.push_back(req.target);
            std::vector<std::pair<std::string, std::string>> params;
            for (const auto& p : req.params) params.emplace_back(p.first, p.second);
            calls.push_back(params);
            arrived.notify_all();
            // Waiting gives up the mutex, which lets ReleaseReplies take it and clear the flag;
            // with the flag already clear the handler goes straight on.
            released.wait(lock, [this] { return !holdReplies; });
            const std::string api = req.get_param_value("api");
            res.status = status;
            res.set_content(api == "set_chat" ? postReply : getReply, "application/json");
        });
        ASSERT_TRUE(peer.start());
        // The port is known only once the service has started, so the host is set after start()
        // and before the board makes a request.
        SignBoard::SetServiceHost("127.0.0.1:" + std::to_string(peer.port()));
        observer = stage::Dict::create();
        stage::NotificationCenter::shared().addObserver(
            observer.get(),
            [this](stage::Object* o) {
                auto* m = dynamic_cast<stage::Dict*>(o);
                // An object that is not a dictionary is stored as a question mark, so an
                // unexpected notification still shows up in the comparisons.
                shown.push_back(m ? m->getString("msg") : "?");
                shownAt.push_back(d->now());
            },
            SignBoard::kNotification);
        board = SignBoard::create();
    }
    void TearDown() override {
        // Comes first: a test that stopped early may have left a handler waiting, and it has to
        // finish before the service can shut down.
        ReleaseReplies();
        // The observer's lambda captures this fixture, so it has to be removed before the fixture
        // goes.
        stage::NotificationCenter::shared().removeAllObservers(observer.get());
        board = nullptr;
        peer.stop();
        SignBoard::SetServiceHost("");
        UiKitStage::TearDown();
    }
    // A message dictionary of the service's reply.
    static std::string Message(unsigned long long seq, const std::string& user, const std::string& msg) {
        // The texts go into the JSON without escaping, so they must not contain quotes or
        // backslashes.
        return "{\"seq\": " + std::to_string(seq) + ", \"user_id\": \"" + user + "\", \"msg\": \"" + msg + "\"}";
    }
    // Whole seconds turned into milliseconds, the scale of the seq values. Calls within the same
    // second give the same number, which lets a test compare it exactly with the board's start
    // value.
    unsigned long long NowMs() const { return static_cast<unsigned long long>(stage::Clock::nowSeconds()) * 1000; }
    // Waits for the transfer and its delivery.
    void Settle() { d->settle(); }
    // Runs frames until a message is shown or the seconds passed.
    void RunUntilShown(std::size_t count, double seconds) {
        // One frame is a sixtieth of a second, so 15 seconds are at most 900 frames. It stops at
        // the frame in which the count is reached and does not fail when time runs out, so the
        // caller has to check shown.
        for (int f = 0; f < static_cast<int>(seconds * 60) && shown.size() < count; ++f) d->frames(1);
    }

    // Replies wait in the service until released.
    void HoldReplies() {
        std::lock_guard<std::mutex> lock(mutex);
        holdReplies = true;
    }
    void ReleaseReplies() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            holdReplies = false;
        }
        released.notify_all();
    }
    // Blocks until the service has taken `count` calls (false after ten seconds).
    bool WaitForCalls(std::size_t count) {
        std::unique_lock<std::mutex> lock(mutex);
        // The condition is tested before any waiting, so a call that arrived earlier is not
        // missed.
        return arrived.wait_for(lock, std::chrono::seconds(10), [this, count] { return calls.size() >= count; });
    }

    LoopbackHttp peer;
    std::mutex mutex;
    std::condition_variable arrived, released;
    bool holdReplies = false;
    std::vector<std::string> targets;
    std::vector<std::vector<std::pair<std::string, std::string>>> calls;
    int status = 200;
    // A valid reply without a message list: it makes the board ready but brings nothing to show.
    std::string getReply = "{\"result\": \"true\", \"data\": \"false\"}";
    std::string postReply = "{\"result\": \"true\", \"data\": \"false\"}";
    // Serves only as the identity under which the notification is registered and later removed.
    stage::Ref<stage::Dict> observer;
    stage::Ref<SignBoard> board;
    std::vector<std::string> shown;
    std::vector<double> shownAt;
};

TEST_F(MessageBoardTest, APollShowsTheNewMessagesOfOthersTenToFourteenSecondsApart) {
    const unsigned long long now = NowMs();
    // A new board starts 30 seconds back, so messages sent shortly before it opened still count as
    // new.
    EXPECT_EQ(board->m_nLastSeq, now - 30000);
    getReply = "{\"result\": \"true\", \"data\": [" + Message(now + 1, "u-17", "first") + ", " +
               Message(now + 2, "me", "my own") + ", " + Message(now - 60000, "u-18", "too old") + ", " +
               Message(now + 3, "", "no sender") + ", " + Message(now + 4, "u-19", "second") + "]}";
    board->startInitial("Kim & Lee", "me");
    Settle();
    ASSERT_EQ(calls.size(), 1u);
    // The parameters arrive decoded and sorted by name, because the server keeps them in an
    // ordered multimap; the raw target below shows the order in which they were sent.
    EXPECT_EQ(calls[0], (std::vector<std::pair<std::string, std::string>>{
                            {"api", "get_chat"}, {"game_id", "QZ"}, {"user", "Kim & Lee"}}));
    EXPECT_NE(targets[0].find("?game_id=QZ&user=Kim%20%26%20Lee&api=get_chat"), std::string::npos) << targets[0];
    EXPECT_TRUE(board->m_bReady);
    // Only "first" and "second" remain. Among those dropped, one carries the board's own user id,
    // and one lies 60 seconds back, before the start value of 30 seconds back.
    ASSERT_EQ(board->GetMessages()->count(), 2u);

    const double start = d->now();
    RunUntilShown(1, 15);
    ASSERT_EQ(shown, std::vector<std::string>{"first"});
    // The wait is between 10 and 14 seconds; the tenth of a second on either side allows for whole
    // frames.
    EXPECT_GE(shownAt[0] - start, 10.0 - 0.1);
    EXPECT_LE(shownAt[0] - start, 14.0 + 0.1);
    // The value becomes the shown seq plus one, the lowest still accepted: now + 1 gives now + 2.
    // It moves when a message is shown and not when it is received, since "second" is already
    // waiting here.
    EXPECT_EQ(board->m_nLastSeq, now + 2);
    RunUntilShown(2, 15);
    ASSERT_EQ(shown, (std::vector<std::string>{"first", "second"}));
    EXPECT_GE(shownAt[1] - shownAt[0], 10.0 - 0.1);
    EXPECT_LE(shownAt[1] - shownAt[0], 14.0 + 0.1);
    EXPECT_EQ(board->m_nLastSeq, now + 5);
    d->seconds(20);
    EXPECT_EQ(shown.size(), 2u);

    // The next poll brings the same messages again: none is shown twice.
    board->runUpdate(0);
    Settle();
    // Longer than two waits of 14 seconds, so even two repeated messages would have had time to
    // appear.
    d->seconds(30);
    EXPECT_EQ(shown.size(), 2u);
}

// The board goes while its poll is still on its way (the service holds the reply): the request is cancelled, so
// the late reply calls nothing on the board that is gone (a request does not keep its board) and shows nothing.
TEST_F(MessageBoardTest, ABoardDestroyedMidRequestCancelsItAndTheLateReplyIsDropped) {
    getReply = "{\"result\": \"true\", \"data\": [" + Message(NowMs() + 10, "u-1", "late") + "]}";
    HoldReplies();
    board->startInitial("kim", "me");
    // The board may go only after the service has the request; otherwise the test would not cover
    // a reply that is still on its way.
    ASSERT_TRUE(WaitForCalls(1)) << "the poll reached the service";
    // The poll's completion, found among the requests in flight and kept past the board.
    http_callfunc* completion = nullptr;
    stage::Array* pool = ZKHttpHelper::sharedZKHttpHelper()->getRequestPool();
    ASSERT_NE(pool, nullptr);
    for (stage::Object* o : *pool) {
        auto* f = static_cast<http_callfunc*>(static_cast<stage::HttpRequest*>(o)->userData());
        // The request's user data is its completion, and the completion's target tells which
        // request belongs to this board.
        if (f && f->target() == board.get()) completion = f;
    }
    ASSERT_NE(completion, nullptr) << "the poll is in flight";
    // The test's own reference keeps the completion readable after the board and the helper have
    // let go of it; the release at the end balances it.
    completion->retain();
    EXPECT_FALSE(completion->getCanceled());
    d->frames(1);  // the board's autorelease has run
    // With a single reference left, clearing the pointer really destroys the board instead of
    // merely dropping one holder.
    ASSERT_EQ(board->refCount(), 1) << "only the test holds the board";
    board = nullptr;  // destroyed
    EXPECT_TRUE(completion->getCanceled()) << "the board cancelled its request as it went";

    ReleaseReplies();
    Settle();
    EXPECT_EQ(completion->refCount(), 1) << "the reply arrived and the helper let its completion go";
    d->seconds(20);
    EXPECT_TRUE(shown.empty());
    completion->release();
}

TEST_F(MessageBoardTest, APollWhileAMessageWaitsReplacesThePendingShow) {
    const unsigned long long now = NowMs();
    getReply = "{\"result\": \"true\", \"data\": [" + Message(now + 10, "u-1", "stale") + "]}";
    board->startInitial("kim", "me");
    Settle();
    // Five seconds are less than the shortest wait of 10, so "stale" is still pending when the
    // next poll starts.
    d->seconds(5);
    EXPECT_TRUE(shown.empty());
    getReply = "{\"result\": \"true\", \"data\": [" + Message(now + 20, "u-2", "fresh") + "]}";
    board->runUpdate(0);
    Settle();
    ASSERT_EQ(calls.size(), 2u);
    RunUntilShown(1, 15);
    // Runs on well past another full wait, to show that "stale" was dropped and not just delayed.
    d->seconds(30);
    EXPECT_EQ(shown, std::vector<std::string>{"fresh"});
}

TEST_F(MessageBoardTest, ThePollRunsEvery150Seconds) {
    board->startInitial("kim", "me");
    Settle();
    ASSERT_EQ(calls.size(), 1u);
    // The first poll went out at the start, so after 149 seconds the next is not yet due; the
    // further 1.1 seconds cross the 150 mark.
    d->seconds(149);
    Settle();
    EXPECT_EQ(calls.size(), 1u);
    d->seconds(1.1);
    Settle();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1], calls[0]);  // the stored user again
}

TEST_F(MessageBoardTest, APostSendsEveryValuePercentEncoded) {
    board->startInitial("Kim Lee", "id/7+8");
    // The first poll is finished here, so the post is the second call and its data stands at index
    // 1.
    Settle();
    const unsigned long long now = NowMs();
    // The sender differs from the board's own id, since the board would leave out its own message.
    postReply = "{\"result\": \"true\", \"data\": [" + Message(now + 1, "u-3", "reply") + "]}";
    board->sendSignMessage("Tea & cake, 50% off? ok=yes");
    Settle();
    ASSERT_EQ(targets.size(), 2u);
    // Checked on the raw target: a space is sent as %20 and a plus sign as %2B, because a bare
    // plus could be decoded as a space.
    EXPECT_NE(
        targets[1].find("/api.json?game_id=QZ&user=Kim%20Lee&user_id=id%2F7%2B8&msg=Tea%20%26%20cake%2C%2050%25%20"
                        "off%3F%20ok%3Dyes&api=set_chat"),
        std::string::npos)
        << targets[1];
    bool found = false;
    for (const auto& p : calls[1]) {
        if (p.first == "msg") {
            // The decoded value must equal the text given to sendSignMessage, so nothing is lost
            // or encoded twice.
            EXPECT_EQ(p.second, "Tea & cake, 50% off? ok=yes");
            found = true;
        }
    }
    EXPECT_TRUE(found);
    // The post's reply feeds the board like a poll.
    RunUntilShown(1, 15);
    EXPECT_EQ(shown, std::vector<std::string>{"reply"});
}

TEST_F(MessageBoardTest, RepliesThatChangeNothing) {
    board->startInitial("kim", "me");
    Settle();
    // The board must already be ready, so that the cases show a bad reply being ignored and not a
    // board that has yet to start.
    ASSERT_TRUE(board->m_bReady);
    const uint64_t lastSeq = board->m_nLastSeq;
    // The messages in the cases are newer than the board's last seq, so they would be kept if
    // their reply were accepted.
    const unsigned long long now = NowMs();
    const struct {
        const char* what;
        int status;
        std::string body;
    } cases[] = {
        {"server error", 500, "{\"result\": \"true\", \"data\": [" + Message(now + 2, "u-2", "lost") + "]}"},
        {"empty body", 200, ""},
        {"not JSON", 200, "<html>busy</html>"},
        {"result false", 200, "{\"result\": \"false\", \"data\": [" + Message(now + 3, "u-2", "lost") + "]}"},
        {"no result", 200, "{\"data\": [" + Message(now + 4, "u-2", "lost") + "]}"},
        {"data false", 200, "{\"result\": \"true\", \"data\": \"false\"}"},
        {"data not a list", 200, "{\"result\": \"true\", \"data\": {\"seq\": 1}}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        status = c.status;
        getReply = c.body;
        board->runUpdate(0);
        Settle();
        EXPECT_EQ(board->m_nLastSeq, lastSeq);
        // Once the board is ready the list exists even when empty; null is its state before the
        // first valid reply.
        ASSERT_NE(board->GetMessages(), nullptr);
        EXPECT_EQ(board->GetMessages()->count(), 0u);
        // Longer than the longest wait of 14 seconds, so a message wrongly accepted would appear
        // before the next poll could replace it.
        d->seconds(15);
    }
    // The opening poll plus one for each of the seven cases: a bad reply leads to no extra
    // request.
    EXPECT_EQ(calls.size(), 1u + 7u);
    EXPECT_TRUE(shown.empty());
    // A valid reply again shows the message.
    status = 200;
    getReply = "{\"result\": \"true\", \"data\": [" + Message(now + 9, "u-1", "back") + "]}";
    board->runUpdate(0);
    Settle();
    RunUntilShown(1, 15);
    EXPECT_EQ(shown, std::vector<std::string>{"back"});
}

TEST_F(MessageBoardTest, TheLargestSeqEndsTheSequenceInsteadOfWrappingToZero) {
    const unsigned long long now = NowMs();
    // This number is above 18446744073709551615, the largest unsigned 64-bit value. If the board
    // simply added one to that maximum after showing the message, its last seq would wrap to 0 and
    // old messages would count as new again.
    const std::string last = "{\"seq\": 20000000000000000000, \"user_id\": \"u-1\", \"msg\": \"last\"}";
    getReply = "{\"result\": \"true\", \"data\": [" + last + "]}";
    board->startInitial("kim", "me");
    Settle();
    RunUntilShown(1, 15);
    ASSERT_EQ(shown, std::vector<std::string>{"last"});
    // The next poll brings it again with an older message: neither is shown.
    getReply = "{\"result\": \"true\", \"data\": [" + Message(now + 1, "u-2", "old") + ", " + last + "]}";
    board->runUpdate(0);
    Settle();
    d->seconds(30);
    // The seq of now + 1 would normally pass as new; it is refused because the sequence has
    // already reached its end.
    EXPECT_EQ(shown, std::vector<std::string>{"last"});
}

TEST_F(MessageBoardTest, NothingIsKeptBeforeTheFirstValidReply) {
    stage::Ref<stage::Array> messages(stage::Array::create());
    stage::Dict* m = stage::Dict::create();
    m->setString("seq", std::to_string(NowMs() + 5));
    m->setString("user_id", "u-5");
    m->setString("msg", "early");
    messages->add(m);
    // The messages are handed over directly, without startInitial and without a reply, so the
    // board is not ready and creates no list.
    board->initialData(messages.get());
    EXPECT_EQ(board->GetMessages(), nullptr);
    d->seconds(20);
    EXPECT_TRUE(shown.empty());
}

TEST_F(MessageBoardTest, WithoutAServiceHostNothingIsRequested) {
    SignBoard::SetServiceHost("");
    // Requests already started are counted first, so only those made by startInitial matter.
    const std::size_t before = d->httpStarted().size();
    board->startInitial("kim", "me");
    EXPECT_EQ(d->httpStarted().size(), before);
    EXPECT_EQ(SignBoard::MakeUrl({{"a", "b"}}), "");
    SignBoard::SetServiceHost("board.example");
    // A host without a port gets port 30001. The pairs keep their order, and é is encoded as its
    // two UTF-8 bytes, C3 and A9.
    EXPECT_EQ(SignBoard::MakeUrl({{"a", "b c"}, {"d", "é"}}), "http://board.example:30001/api.json?a=b%20c&d=%C3%A9");
}

}  // namespace
