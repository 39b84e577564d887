// The platform SDK bridge: the wrappers' Java methods and defaults, the login document, and the callback's
// dispatch by action and code (run on an SDK thread, delivered on the engine thread).

#include <json/json.h>

#include <sstream>
#include <thread>

#include "CGameData.h"
#include "CTesselSDK.h"
#include "JniThreadSafeHelper.h"
#include "PlatformFixture.h"
#include "ZKGameDataManager.h"
#include "ZKHttpHelper.h"
#include "stage/Engine.h"
#include "stage/NotificationCenter.h"
#include "stage/Thread.h"

namespace {

using stage::JavaValue;
using tesselsdk::CTesselSDK;

// Uses EXPECT because a gtest ASSERT cannot be used in a function that returns a value. After a
// parse error the caller goes on with whatever was read, and the failure message shows the text.
Json::Value parse(const std::string& text) {
    Json::Value v;
    Json::CharReaderBuilder b;
    std::string errors;
    std::istringstream in(text);
    EXPECT_TRUE(Json::parseFromStream(b, in, &v, &errors)) << text;
    return v;
}

// The fixture listens to all of these at once, so a test notices a wrong or additional one from
// this list and not merely the absence of the expected one.
constexpr const char* kNotifications[] = {"RQLoginSuccessNotification", "RQLoginFailNotification",
                                          "RQLogoutNotification", "RossaPlusPurchaseSuccess", "RossaPlusPurchaseFail"};

class SdkTest : public PlatformFixture {
protected:
    // Installs recorders for everything a callback can cause in these tests: notifications, the
    // network popup and Java calls. The hooks read the fixture's flags when they are called, so a
    // test can change a flag later without installing the hook again.
    void SetUp() override {
        PlatformFixture::SetUp();
        for (const char* name : kNotifications)
            stage::NotificationCenter::shared().addObserver(
                m_target.get(),
                [this, name](stage::Object* p) {
                    m_names.push_back(name);
                    // A notification without an object is recorded as an empty text, so m_names
                    // and m_payloads stay the same length and equal indexes belong to the same
                    // delivery.
                    m_payloads.push_back(p ? ZKHttpHelper::jsonToCharBuf(ZKGameDataManager::DictToJson(p)) : "");
                },
                name);
        platformRole().showPopupNetError = [this] {
            ++m_netPopups;
            // Remembers the thread on which the popup was requested, since the callback itself
            // arrives on a different one.
            m_popupOnEngine = stage::isEngineThread();
        };
        platformRole().isSettingScene = [this] { return m_onSettings; };
        java().define(CTesselSDK::kClass, "hasAntiAddiction", "()Z",
                      [this](const std::vector<JavaValue>&) { return JavaValue(m_antiAddiction); });
    }
    // The observers capture this fixture, so they are removed before it is destroyed; a later
    // notification would otherwise call into a dead object.
    void TearDown() override {
        stage::NotificationCenter::shared().removeAllObservers(m_target.get());
        PlatformFixture::TearDown();
    }

    // The callback on the SDK's thread, then one delivery pass.
    void callback(const char* action, int code, const std::string& data = kSdkData) {
        std::thread t([&] { CTesselSDK::OnCallback(action, code, "message", data); });
        // The join comes before the delivery pass, so the work is already queued when scheduler(0)
        // runs on the test's own thread. In the opposite order the pass could find an empty queue.
        t.join();
        JniThreadSafeHelper::getInst()->scheduler(0);
    }

    // Resets the recorded results only. The settings-screen and anti-addiction flags, the touch
    // lock and the stored login document keep their values.
    void clear() {
        m_names.clear();
        m_payloads.clear();
        m_netPopups = 0;
        java().clearCalls();
    }

    // The default data of a callback. Channel 7 and uid "abc" lead to the member id "7_abc" that
    // the login tests expect.
    static constexpr const char* kSdkData =
        R"({"uid":"abc","channelId":7,"plAppId":"app-1","token":"T0K","sessionId":"S1"})";

    // Serves only as the identity under which the fixture's observers are registered and later
    // removed together.
    stage::Ref<stage::Object> m_target = stage::Ref<stage::Object>::adopt(new stage::Object());
    std::vector<std::string> m_names, m_payloads;
    int m_netPopups = 0;
    bool m_popupOnEngine = false;
    bool m_onSettings = false;
    bool m_antiAddiction = false;
};

}  // namespace

TEST(LoginDocument, HasTheMemberPartThenTheSdkDataWithTheirTypes) {
    const std::string doc = CTesselSDK::BuildLoginDocument(
        R"({"uid":"abc","channelId":7,"plAppId":"app-1","token":"T0K","sessionId":99,"extra":true})");
    // The order is checked in the raw text because jsoncpp keeps object members sorted by name, so
    // it can no longer be seen after parsing.
    EXPECT_LT(doc.find("\"member\""), doc.find("\"data\""));  // in this order
    EXPECT_GT(std::count(doc.begin(), doc.end(), '\n'), 5);   // the styled, multi-line form
    const Json::Value v = parse(doc);
    // The member id is the channel id, an underscore and the uid; the nickname is the uid alone.
    EXPECT_EQ(v["member"]["member_id"].asString(), "7_abc");
    EXPECT_EQ(v["member"]["nickname"].asString(), "abc");
    EXPECT_EQ(v["data"]["uid"].asString(), "abc");
    EXPECT_TRUE(v["data"]["channelId"].isInt());
    EXPECT_EQ(v["data"]["plAppId"].asString(), "app-1");
    EXPECT_EQ(v["data"]["token"].asString(), "T0K");
    // The session id keeps the type it came with: the number 99 stays a number and is not turned
    // into text.
    EXPECT_TRUE(v["data"]["sessionId"].isInt());
    // Keys outside the expected set are dropped, not passed on.
    EXPECT_FALSE(v["data"].isMember("extra"));
    EXPECT_EQ(v.getMemberNames().size(), 2u);
}

TEST(LoginDocument, OddDataStillGivesADocument) {
    struct Row {
        const char* name;
        const char* data;
        const char* memberId;
        bool nicknameNull;
    };
    // The parts of the member id fall back separately. A numeric uid leaves its part empty, so
    // channel 3 gives "3_", and a missing channel counts as 0. A channel given as the text "12" is
    // converted, and -1 read as an unsigned 32-bit number becomes 4294967295. Input that is not a
    // JSON object behaves like an object without keys.
    const Row rows[] = {
        {"uid that is no text", R"({"uid":12,"channelId":3})", "3_", false},
        {"channel id as text", R"({"uid":"u","channelId":"12"})", "12_u", false},
        {"negative channel id read as unsigned", R"({"uid":"u","channelId":-1})", "4294967295_u", false},
        {"missing keys", R"({})", "0_", true},
        {"not JSON", "garbage", "0_", true},
        {"a JSON array", "[1,2]", "0_", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const Json::Value v = parse(CTesselSDK::BuildLoginDocument(r.data));
        EXPECT_EQ(v["member"]["member_id"].asString(), r.memberId);
        EXPECT_EQ(v["member"]["nickname"].isNull(), r.nicknameNull);
        EXPECT_TRUE(v["data"].isObject());
        // None of the inputs has a token, yet the key must be present in the result.
        EXPECT_TRUE(v["data"].isMember("token"));
    }
}

TEST_F(SdkTest, TheDispatchTableByActionAndCode) {
    struct Row {
        const char* name;
        const char* action;
        int code;
        bool onSettings;
        const char* notification;  // null: none
        bool lockReleased;
        int netPopups;
    };
    // Cancelling a login or an account switch depends on the screen: on the settings screen it
    // only releases the touch lock, elsewhere it is reported as a logout. Code 100010 opens the
    // network popup for both actions tried here. The successful exit is left out because it ends
    // the engine; it has its own test.
    const Row rows[] = {
        {"login success", "LOGIN", 100000, false, "RQLoginSuccessNotification", false, 0},
        {"login fail", "LOGIN", 100002, false, "RQLoginFailNotification", false, 0},
        {"login cancelled on the settings screen", "LOGIN", 100004, true, nullptr, true, 0},
        {"login cancelled elsewhere", "LOGIN", 100004, false, "RQLogoutNotification", false, 0},
        {"switch: logged out", "SWITCH_ACCOUNT", 212001, false, "RQLogoutNotification", false, 0},
        {"switch: kept", "SWITCH_ACCOUNT", 212002, false, nullptr, false, 0},
        {"switch: new login", "SWITCH_ACCOUNT", 100000, false, "RQLoginSuccessNotification", false, 0},
        {"switch cancelled on the settings screen", "SWITCH_ACCOUNT", 100004, true, nullptr, true, 0},
        {"switch cancelled elsewhere", "SWITCH_ACCOUNT", 100004, false, "RQLogoutNotification", false, 0},
        {"payment success", "PAYMENT", 100000, false, "RossaPlusPurchaseSuccess", false, 0},
        {"payment fail", "PAYMENT", 100002, false, "RossaPlusPurchaseFail", false, 0},
        {"payment 100003", "PAYMENT", 100003, false, nullptr, false, 0},
        {"payment cancelled", "PAYMENT", 100004, false, nullptr, false, 0},
        {"exit cancelled", "EXIT", 100004, false, nullptr, false, 0},
        {"network failure on exit", "EXIT", 100010, false, nullptr, false, 1},
        {"network failure on login", "LOGIN", 100010, false, nullptr, false, 1},
        {"100001 on login", "LOGIN", 100001, false, nullptr, false, 0},
        {"100011 on payment", "PAYMENT", 100011, false, nullptr, false, 0},
        {"init", "INIT", 100000, false, nullptr, false, 0},
        {"buy flow", "BUY_FLOW", 100000, false, nullptr, false, 0},
        {"actions compare exactly", "login", 100000, false, nullptr, false, 0},
        {"no trailing space", "LOGIN ", 100000, false, nullptr, false, 0},
    };
    CGameData* gd = CGameData::sharedGameData();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        clear();
        // The lock is set before each case, so a release shows as 0 and an untouched lock as 1.
        gd->touch_lock = 1;
        m_onSettings = r.onSettings;
        callback(r.action, r.code);
        if (r.notification) {
            // Compares the whole list, so a second notification fails the case just as a wrong
            // name does.
            EXPECT_EQ(m_names, std::vector<std::string>{r.notification});
        } else {
            EXPECT_TRUE(m_names.empty());
        }
        EXPECT_EQ(gd->touch_lock, r.lockReleased ? 0 : 1);
        EXPECT_EQ(m_netPopups, r.netPopups);
        if (r.netPopups) {
            EXPECT_TRUE(m_popupOnEngine);
        }
        EXPECT_FALSE(stage::Engine::shared().isEnded());
    }
    // The game data object is shared, so the lock is put back for whatever runs next.
    gd->touch_lock = 0;
}

TEST_F(SdkTest, ALoginSuccessCarriesTheMemberIdOfChannelAndUid) {
    callback("LOGIN", 100000);
    ASSERT_EQ(m_payloads.size(), 1u);
    const Json::Value v = parse(m_payloads[0]);
    EXPECT_EQ(v["member"]["member_id"].asString(), "7_abc");
    EXPECT_EQ(v["member"]["nickname"].asString(), "abc");
    EXPECT_EQ(v["data"]["token"].asString(), "T0K");
    // Besides being sent with the notification, the document is kept in strloginjson, in exactly
    // the text that the builder returns.
    EXPECT_EQ(tesselsdk::strloginjson, CTesselSDK::BuildLoginDocument(kSdkData));
}

TEST_F(SdkTest, WithAntiAddictionTheLoginWaitsForItsResult) {
    m_antiAddiction = true;
    callback("LOGIN", 100000);
    // The login result alone announces nothing; it only starts the anti-addiction check, whose own
    // callback then decides.
    EXPECT_TRUE(m_names.empty());
    EXPECT_EQ(calls("doAntiAddiction").size(), 1u);
    // Each of these three results completes the login, while 217004 below does not.
    for (int code : {217001, 217002, 217003}) {
        SCOPED_TRACE(code);
        clear();
        callback("ANTI_ADDICTION", code);
        // Has to be an ASSERT, because the next line reads the first payload.
        ASSERT_EQ(m_names, std::vector<std::string>{"RQLoginSuccessNotification"});
        EXPECT_EQ(parse(m_payloads[0])["member"]["member_id"].asString(), "7_abc");
    }
    clear();
    callback("ANTI_ADDICTION", 217004);
    EXPECT_TRUE(m_names.empty());
}

TEST_F(SdkTest, ASwitchAccountLoginDoesNotReplaceTheStoredDocument) {
    callback("LOGIN", 100000);
    const std::string stored = tesselsdk::strloginjson;
    callback("SWITCH_ACCOUNT", 100000, R"({"uid":"zzz","channelId":8})");
    // The switched account travels only in its notification, as "8_zzz", while the stored document
    // still describes the first login.
    EXPECT_EQ(tesselsdk::strloginjson, stored);
    // Nothing is cleared between the two callbacks, so index 0 is the login and index 1 the
    // switch.
    ASSERT_EQ(m_payloads.size(), 2u);
    EXPECT_EQ(parse(m_payloads[1])["member"]["member_id"].asString(), "8_zzz");
}

TEST_F(SdkTest, TheExitResultEndsTheGameOnTheEngineThread) {
    // Does not use the fixture's callback(), which would run the delivery pass at once and leave
    // no moment to check that the engine is still running.
    std::thread t([] { CTesselSDK::OnCallback("EXIT", 100000, "", "{}"); });
    t.join();
    EXPECT_FALSE(stage::Engine::shared().isEnded());  // nothing happens on the SDK's thread
    JniThreadSafeHelper::getInst()->scheduler(0);
    EXPECT_TRUE(stage::Engine::shared().isEnded());
    EXPECT_EQ(calls("appDestroy").size(), 1u);
}

TEST_F(SdkTest, WrappersCallTheSdkClassAndAnswerFalseOrZeroWhenMissing) {
    using VoidFn = void (*)();
    using BoolFn = bool (*)();
    // The names are the Java method names, which must match letter for letter, the spelling
    // "doDestory" included. Pairing them with function pointers lets one loop check every wrapper.
    const std::pair<const char*, VoidFn> voids[] = {
        {"setTesselSDKListener", &CTesselSDK::setTesselSDKListener},
        {"doInit", &CTesselSDK::doInit},
        {"doLogin", &CTesselSDK::doLogin},
        {"doPause", &CTesselSDK::doPause},
        {"doResume", &CTesselSDK::doResume},
        {"doStop", &CTesselSDK::doStop},
        {"doDestory", &CTesselSDK::doDestory},
        {"doBuyFlow", &CTesselSDK::doBuyFlow},
        {"doShowAppBBS", &CTesselSDK::doShowAppBBS},
        {"doShowUserCenter", &CTesselSDK::doShowUserCenter},
        {"doSwitchAccount", &CTesselSDK::doSwitchAccount},
        {"doRealNameRegister", &CTesselSDK::doRealNameRegister},
        {"doAntiAddiction", &CTesselSDK::doAntiAddiction},
        {"doExit", &CTesselSDK::doExit},
    };
    const std::pair<const char*, BoolFn> bools[] = {
        {"isInit", &CTesselSDK::isInit},
        {"isLogin", &CTesselSDK::isLogin},
        {"hasLogin", &CTesselSDK::hasLogin},
        {"hasPayment", &CTesselSDK::hasPayment},
        {"hasPause", &CTesselSDK::hasPause},
        {"hasResume", &CTesselSDK::hasResume},
        {"hasStop", &CTesselSDK::hasStop},
        {"hasDestory", &CTesselSDK::hasDestory},
        {"hasUserCenter", &CTesselSDK::hasUserCenter},
        {"hasBuyFlow", &CTesselSDK::hasBuyFlow},
        {"hasAppBBS", &CTesselSDK::hasAppBBS},
        {"hasSwitchAccount", &CTesselSDK::hasSwitchAccount},
        {"hasRealNameRegister", &CTesselSDK::hasRealNameRegister},
        {"hasAntiAddiction", &CTesselSDK::hasAntiAddiction},
        {"hasReportRoleInfo", &CTesselSDK::hasReportRoleInfo},
        {"hasExit", &CTesselSDK::hasExit},
    };
    // Starts from a reset Java side, so the count of exactly one call per method below covers only
    // the calls made here.
    java().reset();
    for (const auto& [name, fn] : voids) {
        fn();
        const auto c = calls(name);
        ASSERT_EQ(c.size(), 1u) << name;
        EXPECT_EQ(c[0].method.cls, CTesselSDK::kClass);
        EXPECT_EQ(c[0].method.signature, "()V");
    }
    for (const auto& [name, fn] : bools) {
        // The method first answers true and is then removed. Testing only the missing method would
        // also pass for a wrapper that returned false without asking Java.
        java().define(CTesselSDK::kClass, name, "()Z", [](const std::vector<JavaValue>&) { return JavaValue(true); });
        EXPECT_TRUE(fn()) << name;
        java().removeMethod(CTesselSDK::kClass, name, "()Z");
        EXPECT_FALSE(fn()) << name;
    }
    java().define(CTesselSDK::kClass, "getCurrentChannelId", "()I",
                  [](const std::vector<JavaValue>&) { return JavaValue(int32_t{1000}); });
    EXPECT_EQ(CTesselSDK::currentChannelId(), 1000);
    java().removeMethod(CTesselSDK::kClass, "getCurrentChannelId", "()I");
    EXPECT_EQ(CTesselSDK::currentChannelId(), 0);

    // The five texts are passed to Java in the order of the fields; the checks below sample the
    // second and the last.
    tesselsdk::CRoleInfo role{"4711", "Harbour FC", "2", "Zone Two", "12"};
    CTesselSDK::doReportRoleInfo(role);
    const auto report = calls("doReportRoleInfo");
    ASSERT_EQ(report.size(), 1u);
    EXPECT_EQ(report[0].method.signature,
              "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
    EXPECT_EQ(std::get<std::string>(report[0].args[1]), "Harbour FC");
    EXPECT_EQ(std::get<std::string>(report[0].args[4]), "12");
}
