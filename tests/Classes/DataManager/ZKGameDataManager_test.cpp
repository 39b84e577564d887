/*
 * Checks the conversion between JSON text, Json::Value and the engine's containers in both
 * directions. CharBufToJson parses, JsonToDict or JsonToDictThreadSafe builds containers, and
 * DictToJson with JsonToCharBuf leads back to text. The two container builders differ in ownership
 * and in how they treat null members. The way back is not exact, since scalars become texts and
 * empty containers become null.
 */
#include <gtest/gtest.h>

#include "ZKGameDataManager.h"
#include "stage/Array.h"
#include "stage/Dict.h"

using stage::Array;
using stage::Dict;
using stage::Text;

namespace {

Json::Value parse(const char* text) {
    return ZKGameDataManager::CharBufToJson(text);
}

class ZKGameDataManagerTest : public ::testing::Test {
protected:
    // Clears the autoreleased containers after each test, so that they do not pile up in the pool.
    ~ZKGameDataManagerTest() override { stage::AutoreleasePool::drain(); }
};

TEST_F(ZKGameDataManagerTest, ScalarsBecomeTextsTable) {
    // Each scalar sits in an array of one element. Numbers with a point or an exponent get six
    // decimals, so 1e3 becomes "1000.000000". The whole numbers around 2^31 and 2^32 check that
    // nothing is cut to 32 bits.
    const std::pair<const char*, const char*> cases[] = {
        {"[-7]", "-7"},
        {"[1.5]", "1.500000"},
        {"[2147483647]", "2147483647"},
        {"[2147483648]", "2147483648"},
        {"[4294967295]", "4294967295"},
        {"[-2147483649]", "-2147483649"},
        {"[1e3]", "1000.000000"},
        {"[true]", "true"},
        {"[false]", "false"},
        {"[\"text\"]", "text"},
        {"[\"\"]", ""},
    };
    for (const auto& [json, want] : cases) {
        auto* a = dynamic_cast<Array*>(ZKGameDataManager::JsonToDict(parse(json)));
        ASSERT_NE(a, nullptr) << json;
        ASSERT_NE(a->at<Text>(0), nullptr) << json;
        EXPECT_EQ(a->at<Text>(0)->str(), want) << json;
    }
}

TEST_F(ZKGameDataManagerTest, NullMembersAndElementsInBothVariants) {
    Json::Value v = parse(R"({"b": 1, "a": "x", "n": null, "list": [1, null, {"k": true}], "o": {"z": null}})");
    auto* d = dynamic_cast<Dict*>(ZKGameDataManager::JsonToDict(v));
    ASSERT_NE(d, nullptr);
    // The null member "n" is left out, and the keys come back sorted, not in the order of the
    // text.
    EXPECT_EQ(d->allKeys(), (std::vector<std::string>{"a", "b", "list", "o"}));
    auto* list = d->objectForKey<Array>("list");
    ASSERT_EQ(list->count(), 3u);
    // A null inside a list cannot be left out without moving the later elements, so it becomes an
    // empty array.
    ASSERT_NE(list->at<Array>(1), nullptr);
    EXPECT_TRUE(list->at<Array>(1)->empty());
    EXPECT_EQ(list->at<Dict>(2)->getString("k"), "true");
    EXPECT_TRUE(d->objectForKey<Dict>("o")->empty());
    EXPECT_EQ(d->refCount(), 1);  // autoreleased: the pool holds it

    // This variant keeps null members as empty arrays, so "n" is among the keys here.
    stage::Object* owned = ZKGameDataManager::JsonToDictThreadSafe(v);
    auto* t = dynamic_cast<Dict*>(owned);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->allKeys(), (std::vector<std::string>{"a", "b", "list", "n", "o"}));
    ASSERT_NE(t->objectForKey<Array>("n"), nullptr);
    EXPECT_TRUE(t->objectForKey<Array>("n")->empty());
    EXPECT_NE(t->objectForKey<Dict>("o")->objectForKey<Array>("z"), nullptr);
    EXPECT_TRUE(t->objectForKey<Array>("list")->at<Array>(1)->empty());
    // The containers are the only owners of their contents; the caller owns the top.
    EXPECT_EQ(t->objectForKey("list")->refCount(), 1);
    EXPECT_EQ(t->objectForKey<Array>("list")->at(0)->refCount(), 1);
    // The result is not in the pool, so the caller has to release it; that also frees the
    // contents, which only the containers hold.
    owned->release();

    EXPECT_TRUE(dynamic_cast<Array*>(ZKGameDataManager::JsonToDict(Json::Value()))->empty());
}

TEST_F(ZKGameDataManagerTest, ThreadSafeVariantTouchesNoPool) {
    // The pool may already hold objects, so the test checks that the number does not change.
    std::size_t before = stage::AutoreleasePool::pending();
    stage::Object* owned = ZKGameDataManager::JsonToDictThreadSafe(parse(R"({"a": [1, 2, {"b": "c"}], "d": 1.5})"));
    EXPECT_EQ(stage::AutoreleasePool::pending(), before);
    EXPECT_EQ(owned->refCount(), 1);
    owned->release();
}

TEST_F(ZKGameDataManagerTest, ContainersToJsonTable) {
    Dict* d = Dict::create();
    d->setString("num", "5");
    // Bytes have no JSON form here, and the entry disappears together with its key.
    d->set("skip", stage::Bytes::create({1, 2}));
    Array* inner = Array::create();
    inner->add(Text::create("x"));
    inner->add(Array::create());
    d->set("list", inner);
    d->set("empty", Dict::create());
    Dict* onlySkipped = Dict::create();
    onlySkipped->set("b", stage::Bytes::create({}));
    struct Case {
        const char* what;
        stage::Object* object;
        const char* json;
    };
    // A container that adds nothing stays null, so an empty array, an empty dictionary and one
    // with only skipped entries look the same. The text "5" keeps its quotes, because its kind as
    // a number is already lost.
    const Case cases[] = {
        {"numbers stay texts, other kinds skipped", d, R"({"empty":null,"list":["x",null],"num":"5"})"},
        {"empty array", Array::create(), "null"},
        {"empty dictionary", Dict::create(), "null"},
        {"only skipped entries", onlySkipped, "null"},
        {"text", Text::create("t\"q"), "\"t\\\"q\""},
        {"null", nullptr, "null"},
        {"other object", stage::Bytes::create({1}), "null"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZKGameDataManager::JsonToCharBuf(ZKGameDataManager::DictToJson(c.object)), c.json) << c.what;
}

TEST_F(ZKGameDataManagerTest, TextAndBack) {
    // Comments in the input are accepted, and the output is compact with sorted keys, so "a" comes
    // before "b".
    EXPECT_EQ(ZKGameDataManager::JsonToCharBuf(parse("{ \"b\" : [1, 2.5, \"x\"], // note\n \"a\": {} }")),
              R"({"a":{},"b":[1,2.5,"x"]})");
    const char* bad[] = {"", "not json", "{\"a\":", "[1 2]"};
    for (const char* text : bad) {
        // Text that cannot be parsed gives the integer 0 and not null, so a caller can tell it
        // from a parsed null.
        Json::Value v = parse(text);
        EXPECT_TRUE(v.isInt()) << text;
        EXPECT_EQ(ZKGameDataManager::JsonToCharBuf(v), "0") << text;
    }
    std::string written = ZKGameDataManager::JsonToCharBuf(parse("{\"long\": \"line\\nbreak\"}"));
    EXPECT_NE(written.back(), '\n');
    EXPECT_EQ(written, R"({"long":"line\nbreak"})");
}

TEST_F(ZKGameDataManagerTest, SingletonAndLog) {
    EXPECT_EQ(ZKGameDataManager::sharedZKGameDataManager(), ZKGameDataManager::sharedZKGameDataManager());
    testing::internal::CaptureStdout();
    ZKGameDataManager::log("%d items", 3);
    ZKGameDataManager::PrintDict(nullptr, 0, false);
    ZKGameDataManager::PrintJSON(Json::Value());
    // log adds its prefix and the newline. The two print calls must add nothing for null input,
    // since the whole output is compared.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ZKGameDataManager Log: 3 items\n");
}

}  // namespace
