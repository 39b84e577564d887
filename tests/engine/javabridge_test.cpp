/*
 * Checks signature parsing on its own, then drives the shared bridge against a fake backend. A
 * test defines handlers on the fake under a class, a name and a signature, calls them through the
 * bridge's typed forms, and reads the fake's call record to see what got through. The found flag
 * tells a real answer from a neutral default, which the value alone cannot do. The bridge is one
 * shared object, so the fixture installs its own fake before a test and takes it out afterwards.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "stage/FakeJavaBackend.h"
#include "stage/JavaBridge.h"
#include "stage/Log.h"

using namespace stage;

namespace {

constexpr const char* kHelper = "org/game/lib/EngineHelper";

// gtest builds a new fixture object per test, so handlers, removals and records do not carry over.
// Only the bridge itself is shared, hence the TearDown.
class JavaBridgeTest : public ::testing::Test {
protected:
    void SetUp() override { JavaBridge::shared().setBackend(fake); }
    void TearDown() override { JavaBridge::shared().setBackend(nullptr); }
    // The fixture holds its own reference, so a test may set the backend to nullptr midway and
    // install the same fake again later.
    std::shared_ptr<FakeJavaBackend> fake = std::make_shared<FakeJavaBackend>();
    JavaBridge& bridge = JavaBridge::shared();
};

TEST(JavaSignatureTest, ParsesTheKindsThatCross) {
    struct Case {
        const char* sig;
        bool ok;
        std::vector<JavaType> args;
        // Compared only when ok is true; in the failing rows Void is just a filler.
        JavaType result;
    };
    using T = JavaType;
    // "(JFD)J" reads as long, float and double arguments with a long result. Among the failures,
    // "(I" never closes its list, "(I)" has no result, "I)V" never opens a list and "(I)VV" has
    // text left over after the result.
    const Case cases[] = {
        {"()V", true, {}, T::Void},
        {"(Ljava/lang/String;IZ)Ljava/lang/String;", true, {T::String, T::Int, T::Bool}, T::String},
        {"(JFD)J", true, {T::Long, T::Float, T::Double}, T::Long},
        {"()Z", true, {}, T::Bool},
        {"(V)V", false, {}, T::Void},   // void argument
        {"([B)V", false, {}, T::Void},  // arrays do not cross
        {"(Ljava/lang/Object;)V", false, {}, T::Void},
        {"(I", false, {}, T::Void},
        {"(I)", false, {}, T::Void},
        {"I)V", false, {}, T::Void},
        {"(I)VV", false, {}, T::Void},
        {"", false, {}, T::Void},
    };
    for (const auto& c : cases) {
        JavaSignature s;
        EXPECT_EQ(JavaSignature::parse(c.sig, s), c.ok) << c.sig;
        if (c.ok) {
            EXPECT_EQ(s.args, c.args) << c.sig;
            EXPECT_EQ(s.result, c.result) << c.sig;
        }
    }
}

TEST_F(JavaBridgeTest, HandlersGetTheArgumentsAndCallsAreRecorded) {
    fake->define(kHelper, "getDeviceModel", "()Ljava/lang/String;",
                 [](const std::vector<JavaValue>&) { return JavaValue(std::string("Pixel")); });
    // std::get throws when the variant holds another kind, so the handler relies on the bridge
    // passing exactly what "(IJ)J" promises.
    fake->define(kHelper, "add", "(IJ)J", [](const std::vector<JavaValue>& a) {
        return JavaValue(std::int64_t(std::get<std::int32_t>(a[0]) + std::get<std::int64_t>(a[1])));
    });
    bool found = false;
    EXPECT_EQ(bridge.callString(kHelper, "getDeviceModel", "()Ljava/lang/String;", {}, &found), "Pixel");
    EXPECT_TRUE(found);
    // 2^40 does not fit in 32 bits, so a long cut down to an int anywhere on the way would change
    // the sum.
    EXPECT_EQ(bridge.callLong(kHelper, "add", "(IJ)J", {std::int32_t(2), std::int64_t(1) << 40}),
              (std::int64_t(1) << 40) + 2);
    // No handler: the method exists and answers the neutral default.
    EXPECT_EQ(bridge.callInt(kHelper, "getNetworkState", "()I", {}, &found), 0);
    EXPECT_TRUE(found);
    bridge.callVoid(kHelper, "openURL", "(Ljava/lang/String;)V", {std::string("http://x")});

    auto calls = fake->calls();
    // The call without a handler is recorded too, which puts openURL at index 3.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[3].method.name, "openURL");
    EXPECT_EQ(std::get<std::string>(calls[3].args[0]), "http://x");
    EXPECT_EQ(fake->callsTo("add").size(), 1u);
    fake->clearCalls();
    EXPECT_TRUE(fake->calls().empty());
}

TEST_F(JavaBridgeTest, MissingMethodsGiveNeutralDefaultsAndCallNothing) {
    int called = 0;
    // The inner lambda copies v because the parameter dies when handler returns; called is taken
    // by reference so that all the rows share one counter.
    auto handler = [&](JavaValue v) {
        return [&called, v](const std::vector<JavaValue>&) {
            ++called;
            return v;
        };
    };
    struct Case {
        const char* name;
        const char* sig;
        JavaValue value;
    };
    // Except for void, the values differ from the neutral defaults (7 against 0, "text" against
    // ""), so an answer from a handler could not pass for a default. For void only the counter can
    // tell.
    const Case cases[] = {
        {"v", "()V", std::monostate{}},
        {"z", "()Z", true},
        {"i", "()I", std::int32_t(7)},
        {"j", "()J", std::int64_t(8)},
        {"f", "()F", 1.5f},
        {"d", "()D", 2.5},
        {"s", "()Ljava/lang/String;", std::string("text")},
    };
    for (const auto& c : cases) {
        fake->define(kHelper, c.name, c.sig, handler(c.value));
        // Removal hides the method even though a handler is defined for it.
        fake->removeMethod(kHelper, c.name, c.sig);
    }
    // Removed methods, and every way of being absent: a strict table, no backend at all.
    for (int way = 0; way < 3; ++way) {
        // The removals are undone first, so in this round the methods are absent only because
        // reset dropped the handlers and strict mode refuses a method without one.
        if (way == 1) {
            for (const auto& c : cases) fake->restoreMethod(kHelper, c.name, c.sig);
            fake->reset();
            fake->setStrict(true);
        }
        if (way == 2) bridge.setBackend(nullptr);
        for (const auto& c : cases) {
            // The expected default is derived from the parsed result kind, so it follows the row's
            // signature.
            JavaSignature sig;
            ASSERT_TRUE(JavaSignature::parse(c.sig, sig));
            JavaResult r = bridge.call(kHelper, c.name, c.sig);
            EXPECT_FALSE(r.found) << c.name << " way " << way;
            EXPECT_EQ(r.value, javaDefault(sig.result)) << c.name;
            EXPECT_FALSE(bridge.hasMethod(kHelper, c.name, c.sig));
        }
        // Starts as true so that the check below proves the bridge writes false, not merely leaves
        // the flag alone.
        bool found = true;
        EXPECT_FALSE(bridge.callBool(kHelper, "z", "()Z", {}, &found));
        EXPECT_FALSE(found);
        EXPECT_EQ(bridge.callString(kHelper, "s", "()Ljava/lang/String;"), "");
        EXPECT_EQ(bridge.callDouble(kHelper, "d", "()D"), 0.0);
    }
    EXPECT_EQ(called, 0);
    // The recorder shows the attempts on removed methods as not found.
    bridge.setBackend(fake);
    // Clears the attempts recorded in the rounds above; otherwise the count of one below would not
    // hold.
    fake->reset();
    fake->removeMethod(kHelper, "gone", "()V");
    bridge.callVoid(kHelper, "gone", "()V");
    ASSERT_EQ(fake->calls().size(), 1u);
    EXPECT_FALSE(fake->calls()[0].found);
    // callsTo lists only calls that found their method, while calls lists the failed attempt as
    // well.
    EXPECT_TRUE(fake->callsTo("gone").empty());
}

TEST_F(JavaBridgeTest, MismatchesCallNothing) {
    int called = 0;
    fake->define(kHelper, "f", "(I)I", [&](const std::vector<JavaValue>&) {
        ++called;
        return JavaValue(std::int32_t(1));
    });
    fake->define(kHelper, "lies", "()I", [&](const std::vector<JavaValue>&) {
        ++called;
        return JavaValue(std::string("not an int"));
    });
    bool found = true;
    struct Case {
        const char* what;
        std::vector<JavaValue> args;
    };
    // Kinds must match exactly: a long holding 1 is not narrowed to the int parameter, and the
    // text "1" is not converted.
    const Case cases[] = {{"no args", {}},
                          {"long for int", {std::int64_t(1)}},
                          {"two args", {std::int32_t(1), std::int32_t(2)}},
                          {"string", {std::string("1")}}};
    for (const auto& c : cases) {
        EXPECT_EQ(bridge.callInt(kHelper, "f", "(I)I", c.args, &found), 0) << c.what;
        EXPECT_FALSE(found) << c.what;
    }
    EXPECT_EQ(bridge.callString(kHelper, "f", "(I)I", {std::int32_t(1)}, &found), "");  // wrong typed form
    EXPECT_FALSE(found);
    EXPECT_EQ(called, 0);
    // Mismatched calls are turned away before they reach the recorder, unlike calls to a removed
    // method, which are recorded as not found.
    EXPECT_TRUE(fake->calls().empty());
    // A handler answering the wrong kind: called, but the caller gets the default.
    EXPECT_EQ(bridge.callInt(kHelper, "lies", "()I", {}, &found), 0);
    // found says that the method was there and ran, not that its answer had the right kind.
    EXPECT_TRUE(found);
    EXPECT_EQ(called, 1);
    // Literal text argument picks the string kind, not bool.
    EXPECT_EQ(javaTypeOf(JavaValue("abc")), JavaType::String);
}

TEST_F(JavaBridgeTest, MethodsDifferingInOnePartKeepTheirOwnHandlers) {
    struct Case {
        const char* cls;
        const char* name;
        const char* sig;
        std::vector<JavaValue> args;
        // The handler answers ten times this, so the first row expects 10. The row with 3 expects
        // a plain 3, from the handler that replaces its first one.
        std::int32_t answer;  // 0: removed
    };
    const Case cases[] = {
        {"org/a/A", "m", "()I", {}, 1},
        {"org/a/B", "m", "()I", {}, 0},
        {"org/a/A", "n", "()I", {}, 3},  // defined twice: the second handler holds
        {"org/a/A", "m", "(J)I", {std::int64_t(1)}, 4},
        {"org/a/Am", "", "()I", {}, 5},  // the same characters as the first, split elsewhere
        {"org/a/", "Am", "()I", {}, 6},
    };
    // The handlers refer to the rows of cases, which must therefore outlive the calls below.
    for (const auto& c : cases)
        fake->define(c.cls, c.name, c.sig, [&c](const std::vector<JavaValue>&) { return JavaValue(c.answer * 10); });
    fake->define("org/a/A", "n", "()I", [](const std::vector<JavaValue>&) { return JavaValue(std::int32_t(3)); });
    fake->removeMethod("org/a/B", "m", "()I");
    // Without strict mode, a lookup under a wrong key would still report found with a default of
    // 0.
    fake->setStrict(true);
    for (const auto& c : cases) {
        bool found = false;
        const std::int32_t got = bridge.callInt(c.cls, c.name, c.sig, c.args, &found);
        EXPECT_EQ(found, c.answer != 0) << c.cls << " " << c.name << c.sig;
        EXPECT_EQ(got, c.answer == 3 ? 3 : c.answer * 10) << c.cls << " " << c.name << c.sig;
    }
    EXPECT_FALSE(bridge.hasMethod("org/a/A", "m", "(Z)I"));  // strict: no handler, no method
    EXPECT_FALSE(bridge.hasMethod("org/a/C", "m", "()I"));
    fake->restoreMethod("org/a/B", "m", "()I");
    EXPECT_EQ(bridge.callInt("org/a/B", "m", "()I"), 0);  // its handler answers 0 * 10
    // Strict mode is still on, so found can only be true if the handler survived the removal.
    EXPECT_TRUE(fake->calls().back().found);
}

TEST_F(JavaBridgeTest, RecordingOffAnswersAlikeAndRecordsNothing) {
    int called = 0;
    fake->define(kHelper, "twice", "(I)I", [&](const std::vector<JavaValue>& a) {
        ++called;
        return JavaValue(std::get<std::int32_t>(a[0]) * 2);
    });
    fake->removeMethod(kHelper, "gone", "()V");
    EXPECT_EQ(bridge.callInt(kHelper, "twice", "(I)I", {std::int32_t(1)}), 2);
    fake->setRecording(false);
    bool found = false;
    EXPECT_EQ(bridge.callInt(kHelper, "twice", "(I)I", {std::int32_t(4)}, &found), 8);
    EXPECT_TRUE(found);
    bridge.callVoid(kHelper, "gone", "()V", {}, &found);
    EXPECT_FALSE(found);
    EXPECT_EQ(bridge.callInt(kHelper, "unknown", "()I", {}, &found), 0);
    EXPECT_TRUE(found);
    // Both calls of twice ran their handler, the one made with recording off included.
    EXPECT_EQ(called, 2);
    // What was recorded before stays; nothing after.
    ASSERT_EQ(fake->calls().size(), 1u);
    EXPECT_EQ(std::get<std::int32_t>(fake->calls()[0].args[0]), 1);
    fake->setRecording(true);
    bridge.callInt(kHelper, "twice", "(I)I", {std::int32_t(5)});
    // The arguments 1 and 5 are recorded; the call with 4 fell in the gap.
    ASSERT_EQ(fake->callsTo("twice").size(), 2u);
    EXPECT_EQ(std::get<std::int32_t>(fake->callsTo("twice")[1].args[0]), 5);
    // A reset records again.
    fake->setRecording(false);
    // Also drops the earlier records, so the single call below is the whole record.
    fake->reset();
    bridge.callVoid(kHelper, "openURL", "(Ljava/lang/String;)V", {std::string("http://x")});
    EXPECT_EQ(fake->calls().size(), 1u);
}

TEST_F(JavaBridgeTest, UsableFromManyThreadsAndReentrant) {
    // The handler runs inside a bridge call, so a plain mutex held around handlers would deadlock
    // here. Its arguments pass straight on because both methods take "(I)I".
    fake->define(kHelper, "outer", "(I)I", [this](const std::vector<JavaValue>& a) {
        // A handler calling back into the bridge (a Java method calling native code that calls Java again).
        return JavaValue(bridge.callInt(kHelper, "inner", "(I)I", a) + 1);
    });
    fake->define(kHelper, "inner", "(I)I",
                 [](const std::vector<JavaValue>& a) { return JavaValue(std::get<std::int32_t>(a[0]) * 2); });
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    // t is captured by value, since the loop changes it while the threads are already running.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            // The argument differs for each call, so an answer delivered to the wrong thread shows
            // up: t = 3 and i = 249 send 3249 and expect 6499.
            for (int i = 0; i < 250; ++i)
                if (bridge.callInt(kHelper, "outer", "(I)I", {std::int32_t(t * 1000 + i)}) != (t * 1000 + i) * 2 + 1)
                    ++wrong;
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(wrong, 0);
    // 4 threads of 250 outer calls, each with one nested inner call, make 2000; a lost update in
    // the recorder would lower the count.
    EXPECT_EQ(fake->calls().size(), 2000u);
}

}  // namespace
