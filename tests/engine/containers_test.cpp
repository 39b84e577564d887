/*
 * Checks the ownership and ordering rules of the engine's reference-counted objects and
 * containers. Probe reports its destruction through a counter owned by the test, so a dropped
 * reference can be told from a deleted object. Autoreleased objects keep a pool reference until
 * AutoreleasePool::drain(), so the tests that count references or deaths drain first. Dict is
 * checked against a plain vector of pairs that goes through the same edits.
 */
#include <gtest/gtest.h>

#include <thread>

#include "stage/Array.h"
#include "stage/Dict.h"
#include "stage/Text.h"

using namespace stage;

namespace {

struct Probe : Object {
    explicit Probe(int* counter) : deaths(counter) {}
    ~Probe() override { ++*deaths; }
    int* deaths;
};

TEST(Object, PoolReleasesAtDrainAndStaticObjectsSurvive) {
    int deaths = 0;
    auto* kept = new Probe(&deaths);
    kept->autorelease();
    // The count goes from 1 to 2 here, the drain takes it back to 1 and the last release deletes
    // the object. The other autoreleased probe dies in the drain, so deaths reads 0, then 1, then
    // 2.
    kept->retain();
    (new Probe(&deaths))->autorelease();
    auto* fixed = new Probe(&deaths);
    fixed->markStatic();
    fixed->autorelease();  // no-op on a static object
    fixed->release();      // a count of zero never deletes it
    EXPECT_EQ(deaths, 0);
    AutoreleasePool::drain();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(kept->refCount(), 1);
    kept->release();
    EXPECT_EQ(deaths, 2);
    // Counting never ends a static object, so it is deleted by hand, while the counter its
    // destructor writes to is still in scope.
    delete fixed;
}

TEST(Object, CountsAreSafeAcrossThreads) {
    int deaths = 0;
    auto* p = new Probe(&deaths);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([p] {
            // Every retain is paired with a release and the creator's reference stays, so the
            // count never drops below 1 here. A lost update would leave a wrong count or delete
            // the probe early.
            for (int i = 0; i < 10000; ++i) {
                p->retain();
                p->release();
            }
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(p->refCount(), 1);
    p->release();
    EXPECT_EQ(deaths, 1);
}

TEST(Text, NumericReadings) {
    // The number readings skip leading spaces and stop at the first character that does not fit,
    // so "  -7x" gives -7 and "abc" gives 0. The bool is true for a non-zero number or the word
    // true in either case: "3.75" is true, "0.0" is not.
    struct Case {
        const char* text;
        int i;
        double d;
        bool b;
    } cases[] = {
        {"42", 42, 42.0, true}, {"  -7x", -7, -7.0, true}, {"12abc", 12, 12.0, true}, {"abc", 0, 0.0, false},
        {"", 0, 0.0, false},    {"true", 0, 0.0, true},    {"TRUE", 0, 0.0, true},    {"false", 0, 0.0, false},
        {"0", 0, 0.0, false},   {"3.75", 3, 3.75, true},   {"0.0", 0, 0.0, false},
    };
    for (const auto& c : cases) {
        Text t(c.text);
        EXPECT_EQ(t.intValue(), c.i) << c.text;
        EXPECT_DOUBLE_EQ(t.doubleValue(), c.d) << c.text;
        EXPECT_EQ(t.boolValue(), c.b) << c.text;
    }
}

TEST(Dict, KeepsInsertionOrderAcrossReplaceAndRemove) {
    Ref<Dict> d = Ref<Dict>::adopt(new Dict());
    d->setString("where", "1");
    d->setString("and", "2");
    d->setString("order", "3");
    d->setString("where", "9");  // replacing keeps the place
    d->remove("and");
    d->setString("and", "4");  // a removed key comes back last
    EXPECT_EQ(d->allKeys(), (std::vector<std::string>{"where", "order", "and"}));
    EXPECT_EQ(d->getString("where"), "9");
}

// Small dictionaries are searched in place and large ones through an index: every size on both sides of the
// switch finds each key, keeps its order through replace and remove (the index follows the shifted places),
// and copies as it stands.
TEST(Dict, LookupsReplaceRemoveAndCopyAtEverySize) {
    for (int size : {1, 2, 31, 32, 33, 70}) {
        SCOPED_TRACE(size);
        Ref<Dict> d = Ref<Dict>::adopt(new Dict());
        std::vector<std::pair<std::string, std::string>> model;
        for (int i = 0; i < size; ++i) {
            model.emplace_back("k" + std::to_string(i), std::to_string(i * 7));
            d->setString(model.back().first, model.back().second);
        }
        // ASSERT_EQ needs a function that returns void, and on failure it leaves only this lambda;
        // the test itself goes on.
        auto check = [&](const Dict& x) {
            ASSERT_EQ(x.count(), model.size());
            std::vector<std::string> keys;
            for (const auto& [k, v] : model) {
                keys.push_back(k);
                EXPECT_TRUE(x.has(k)) << k;
                EXPECT_EQ(x.getString(k), v) << k;
            }
            EXPECT_EQ(x.allKeys(), keys);
            EXPECT_FALSE(x.has("absent"));
            EXPECT_EQ(x.objectForKey("absent"), nullptr);
        };
        check(*d);
        d->setString("k0", "replaced");  // keeps its place
        model[0].second = "replaced";
        check(*d);
        // Size 33 removes "k16". At size 1 the middle key is "k0" itself, so the check after the
        // removal runs on an empty dictionary.
        const std::string middle = model[model.size() / 2].first;
        d->remove(middle);
        model.erase(model.begin() + static_cast<long>(model.size() / 2));
        d->remove("absent");
        check(*d);
        d->setString(middle, "back");  // a removed key comes back last
        model.emplace_back(middle, "back");
        check(*d);
        Ref<Dict> c = d->copy();
        check(*c);
        c->setString("new", "1");
        EXPECT_FALSE(d->has("new"));
        d->removeAll();
        EXPECT_EQ(d->count(), 0u);
        // The model still has an entry even at size 1, because the removed key was added back, so
        // model[0] is valid.
        EXPECT_FALSE(d->has(model[0].first));
    }
    AutoreleasePool::drain();
}

TEST(Dict, MissingValuesReadAsEmptyText) {
    Ref<Dict> d = Ref<Dict>::adopt(new Dict());
    d->set("inner", Dict::create());
    EXPECT_EQ(d->objectForKey("absent"), nullptr);
    // A missing key gives the shared empty text and not null, so a caller can chain a read without
    // a check.
    EXPECT_EQ(d->valueForKey("absent"), Text::empty());
    EXPECT_EQ(d->valueForKey("inner")->intValue(), 0);  // not a text: the empty text too
    AutoreleasePool::drain();
}

TEST(Dict, CopyIsDeepForValues) {
    Ref<Dict> d = Ref<Dict>::adopt(new Dict());
    d->setString("a", "1");
    auto* list = new Array();
    list->add(Text::create("x"));
    d->set("list", list);
    // The dictionary holds its own reference to the list, so the creator's is given up here and
    // the list stays usable below.
    list->release();

    Ref<Dict> c = d->copy();
    AutoreleasePool::drain();
    // The texts are changed in place, not replaced. A copy that shared its values with the source
    // would show "changed" and "y".
    d->valueForKey("a")->set("changed");
    d->objectForKey<Array>("list")->at<Text>(0)->set("y");
    EXPECT_EQ(c->getString("a"), "1");
    EXPECT_EQ(c->objectForKey<Array>("list")->at<Text>(0)->str(), "x");
    EXPECT_EQ(c->allKeys(), d->allKeys());
}

TEST(Array, InsertRemoveAndIndex) {
    Ref<Array> a = Ref<Array>::adopt(new Array());
    auto* x = Text::create("x");
    auto* y = Text::create("y");
    auto* z = Text::create("z");
    a->add(x);
    a->add(z);
    // The array goes x z, then x y z, then x y z x. Removing the first x leaves y z x, which is
    // why x is found at 2 below.
    a->insert(y, 1);
    a->insert(x, 99);  // past the end appends
    EXPECT_EQ(a->count(), 4u);
    EXPECT_EQ(a->indexOf(y), 1);
    a->remove(x);  // first occurrence only
    EXPECT_EQ(a->indexOf(x), 2);
    EXPECT_EQ(a->last(), x);
    a->removeAt(10);  // out of range: nothing
    EXPECT_EQ(a->count(), 3u);
    AutoreleasePool::drain();
    // Each place holds a reference: two places and the pool made 3, the remove took one and the
    // drain another.
    EXPECT_EQ(x->refCount(), 1);  // held by the array alone
}

}  // namespace
