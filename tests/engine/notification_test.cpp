/*
 * Checks how NotificationCenter picks observers by name and object, and what happens when
 * registrations change during or between posts. Callbacks append to a local list or counter, which
 * is then compared with the expected calls in registration order. The centre is shared by all the
 * tests, so the fixture resets it after each one. The last test works on the records themselves,
 * taken from observersFor and performed by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/NotificationCenter.h"
#include "stage/Text.h"

using namespace stage;

namespace {

class NotificationTest : public ::testing::Test {
protected:
    void TearDown() override { NotificationCenter::shared().reset(); }
    NotificationCenter& nc = NotificationCenter::shared();
};

// One delivered call: which observer, which payload.
struct Delivery {
    std::string who;
    // Compared by address, so a test can tell which object was handed over.
    Object* payload;
    bool operator==(const Delivery& o) const { return who == o.who && payload == o.payload; }
};

TEST_F(NotificationTest, MatchesByNameAndObject) {
    Object t1, t2, t3, t4, senderA, senderB;
    std::vector<Delivery> got;
    // who is captured by value because the callback outlives this call; got is shared by
    // reference.
    auto record = [&](const char* who) { return [&got, who](Object* p) { got.push_back({who, p}); }; };
    nc.addObserver(&t1, record("any"), "EV", nullptr);
    nc.addObserver(&t2, record("fromA"), "EV", &senderA);
    nc.addObserver(&t3, record("fromB"), "EV", &senderB);
    nc.addObserver(&t4, record("other"), "EV2", nullptr);
    nc.addObserver(&t1, record("dup"), "EV", nullptr);  // same (target, name): ignored

    struct Case {
        const char* name;
        Object* sent;
        std::vector<Delivery> expect;
    };
    // A posted object filters: with senderA the observer bound to senderB is left out, while one
    // registered without an object accepts any sender and receives it.
    const std::vector<Case> cases = {
        // No object in the post: every observer of the name, each with its own registered object.
        {"EV", nullptr, {{"any", nullptr}, {"fromA", &senderA}, {"fromB", &senderB}}},
        {"EV", &senderA, {{"any", &senderA}, {"fromA", &senderA}}},
        {"EV", &senderB, {{"any", &senderB}, {"fromB", &senderB}}},
        {"ev", nullptr, {}},  // byte for byte
        {"EV ", nullptr, {}},
        {"EV2", &senderA, {{"other", &senderA}}},
    };
    for (const auto& c : cases) {
        got.clear();
        nc.post(c.name, c.sent);
        EXPECT_EQ(got, c.expect) << c.name;
    }
    // Four and not five: the repeated registration of t1 was dropped, and posting removes nothing.
    EXPECT_EQ(nc.observerCount(), 4u);
}

TEST_F(NotificationTest, PostIteratesASnapshot) {
    Object a, b, c, late;
    std::vector<std::string> got;
    nc.addObserver(
        &a,
        [&](Object*) {
            got.push_back("a");
            nc.removeObserver(&b, "EV");  // not yet reached: skipped
            nc.addObserver(
                &late, [&](Object*) { got.push_back("late"); }, "EV", nullptr);  // waits for the next post
            nc.removeObserver(&a, "EV");                                         // itself, mid-call
        },
        "EV", nullptr);
    nc.addObserver(
        &b, [&](Object*) { got.push_back("b"); }, "EV", nullptr);
    nc.addObserver(
        &c, [&](Object*) { got.push_back("c"); }, "EV", nullptr);

    nc.post("EV");
    // Removing a during its own call doesn't stop the round: c is still reached.
    EXPECT_EQ(got, (std::vector<std::string>{"a", "c"}));
    got.clear();
    nc.post("EV");
    // The first round removed a and b for good, so c and the newly added observer are left, in
    // that order.
    EXPECT_EQ(got, (std::vector<std::string>{"c", "late"}));
}

TEST_F(NotificationTest, RemovalByTargetAndName) {
    Object a, b;
    int calls = 0;
    // One counter serves every registration, so each check below looks at the running total.
    auto count = [&](Object*) { ++calls; };
    nc.addObserver(&a, count, "X", nullptr);
    nc.addObserver(&a, count, "Y", nullptr);
    nc.addObserver(&b, count, "X", nullptr);
    nc.removeObserver(&a, "Z");  // not registered: nothing happens
    nc.removeObserver(&a, "X");
    nc.post("X");
    // Just b is left on X; a keeps its separate registration for Y.
    EXPECT_EQ(calls, 1);
    nc.removeAllObservers(&b);
    nc.post("X");
    nc.post("Y");
    // The post to X finds nobody now that b is gone; the one to Y reaches a, which makes two.
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(nc.isObserving(&a, "Y"));
    EXPECT_FALSE(nc.isObserving(&b, "X"));
    // A removed (target, name) may register again.
    nc.addObserver(&a, count, "X", nullptr);
    nc.post("X");
    EXPECT_EQ(calls, 3);
}

TEST_F(NotificationTest, ObserversForIsAnOwnedSnapshotOfRecords) {
    Object a, b, c, own;
    std::vector<std::pair<std::string, Object*>> got;
    nc.addObserver(
        &a,
        [&](Object* p) {
            got.push_back({"a", p});
        },
        "JAVA", &own);
    nc.addObserver(
        &b,
        [&](Object* p) {
            got.push_back({"b", p});
        },
        "OTHER", nullptr);
    nc.addObserver(
        &c,
        [&](Object* p) {
            got.push_back({"c", p});
        },
        "JAVA", nullptr);

    Array* list = nc.observersFor("JAVA");
    // Because the caller owns the list, the release at the end of the test is needed to free it.
    ASSERT_EQ(list->refCount(), 1);  // owned by the caller, not autoreleased
    ASSERT_EQ(list->count(), 2u);
    EXPECT_EQ(list->at<NotificationObserver>(0)->target(), &a);
    EXPECT_EQ(list->at<NotificationObserver>(1)->target(), &c);

    Ref<Text> payload = Ref<Text>::adopt(new Text("{}"));
    // Given null, a record passes on the object it was registered with: own for a, and null for c,
    // which has none.
    for (Object* o : *list) static_cast<NotificationObserver*>(o)->perform(nullptr);
    // An object given here replaces the registered one and isn't checked against it: a receives
    // the payload although it was registered for own. A post would filter instead.
    for (Object* o : *list) static_cast<NotificationObserver*>(o)->perform(payload.get());
    EXPECT_EQ(got, (std::vector<std::pair<std::string, Object*>>{
                       {"a", &own}, {"c", nullptr}, {"a", payload.get()}, {"c", payload.get()}}));

    // A record whose registration went away calls nothing, even from an older snapshot.
    nc.removeObserver(&a, "JAVA");
    got.clear();
    // The list still holds the record, so the call itself is valid even though the registration is
    // gone.
    list->at<NotificationObserver>(0)->perform(payload.get());
    EXPECT_TRUE(got.empty());
    list->release();
}

}  // namespace
