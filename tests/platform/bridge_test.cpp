// The platform operations over the fake Java bridge: every row of the Java operation table (class, method,
// signature, arguments, result) with the method present and missing, the analytics that follow some of them, the
// cached paths, and the operations that reach the SDK or read the product list.

#include <filesystem>
#include <functional>

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CTesselSDK.h"
#include "PlatformBridge.h"
#include "PlatformFixture.h"
#include "stage/Clock.h"
#include "stage/ColorLayer.h"
#include "stage/Image.h"
#include "stage/Scene.h"
#include "stage/Sprite.h"
#include "stage/Dict.h"
#include "stage/Engine.h"
#include "stage/JniHelper.h"
#include "stage/Log.h"
#include "stage/Settings.h"

namespace {

using stage::JavaValue;
constexpr const char* kHelper = stage::JniHelper::kHelperClass;
constexpr const char* kView = stage::JniHelper::kSurfaceViewClass;
const std::string S = "Ljava/lang/String;";

// Turns a value into text by the alternative it holds, so that a row's arguments and the received
// ones can be compared and printed alike. A kind without a case comes out as "?" whatever it
// holds, so a row that needs another kind needs a case here first.
std::string text(const JavaValue& v) {
    switch (v.index()) {
        case 0:
            return "void";
        case 1:
            return std::get<bool>(v) ? "true" : "false";
        case 2:
            return std::to_string(std::get<int32_t>(v));
        case 3:
            return std::to_string(std::get<int64_t>(v));
        case 5:
            // Six decimals are kept: 5003.0 becomes "5003.000000" on both sides of the comparison.
            return std::to_string(std::get<double>(v));
        case 6:
            return std::get<std::string>(v);
    }
    return "?";
}

// One row serves both table tests: cls, method and signature name the fake method to define or
// remove, and with it present they are also what the recorded call must show. Rows are filled by
// position, so a member added in the middle shifts the values after it.
struct OperationRow {
    const char* name;
    const char* cls;
    const char* method;
    std::string signature;
    std::vector<JavaValue> args;       // what Java must receive
    // Left as {} it holds the first alternative, which text() prints as "void"; the rows for
    // methods that return nothing use it.
    JavaValue answer;                  // what the Java side answers
    std::function<std::string()> run;  // the operation; its result as text
    std::string result;                // with the method present
    std::string fallback;              // with the method missing
};

// Builds the rows afresh on a call. Lambdas that need the instance keep a copy of its pointer, and
// no operation runs until a test calls run.
std::vector<OperationRow> operationRows() {
    PlatformBridge* b = PlatformBridge::shared();
    // Gives a lambda the std::string return type that run expects, also where the operation
    // returns nothing and the row passes an empty literal.
    auto str = [](std::string s) { return s; };
    // Takes int, bool and 64-bit results alike, so true prints as "1". Free memory of 5000000000
    // prints whole, while the disk space arrives already cut to 5000000000 - 4294967296 =
    // 705032704.
    auto num = [](long long v) { return std::to_string(v); };
    return {
        {"netConnect",
         kHelper,
         "isNetAvailable",
         "()I",
         {},
         int32_t{-1},
         [=] { return num(b->netConnect()); },
         "-1",
         "0"},
        {"getPhoneNumber",
         kHelper,
         "getPhoneNumber",
         "()" + S,
         {},
         std::string("010-5555"),
         [=] { return str(b->getPhoneNumber()); },
         "010-5555",
         ""},
        {"getDeviceName",
         kHelper,
         "getDeviceModel",
         "()" + S,
         {},
         std::string("SM-X"),
         [=] { return str(b->getDeviceName()); },
         "SM-X",
         ""},
        {"getUUID", kHelper, "getUUID", "()" + S, {}, std::string("u-1"), [=] { return str(b->getUUID()); }, "u-1", ""},
        {"getUDID", kHelper, "getUDID", "()" + S, {}, std::string("d-1"), [=] { return str(b->getUDID()); }, "d-1", ""},
        {"getBuildVersion",
         kHelper,
         "getBuildVersion",
         "()" + S,
         {},
         std::string("4.4"),
         [=] { return str(b->getBuildVersion()); },
         "4.4",
         ""},
        {"openUrl",
         kHelper,
         "openUrl",
         "(" + S + ")V",
         {std::string("http://a/b?c=1")},
         {},
         [=] {
             // With the method present, an analytics call follows this one. The table test
             // therefore looks at the first record and leaves the second to the analytics test
             // below.
             b->openUrl("http://a/b?c=1");
             return str("");
         },
         "",
         ""},
        // The low 32 bits of 5 000 000 000 read as a signed int.
        {"getFreeDiskSpace",
         kHelper,
         "getFreeDiskSpace",
         "()J",
         {},
         int64_t{5000000000},
         [=] { return num(b->getFreeDiskSpace()); },
         "705032704",
         "0"},
        // Free memory is taken whole.
        {"getFreeMemorySpace",
         kHelper,
         "getFreeMemorySpace",
         "()J",
         {},
         int64_t{5000000000},
         [=] { return num(b->getFreeMemorySpace()); },
         "5000000000",
         "0"},
        {"getKeyPadHeight",
         kView,
         "KeybordHeigth",
         "()I",
         {},
         int32_t{320},
         [=] { return num(b->getKeyPadHeight()); },
         "320",
         "0"},
        {"createDirectoryInPath",
         kHelper,
         "createDirectoryInPath",
         "(" + S + ")Z",
         {std::string("/w/a")},
         true,
         [=] { return num(b->createDirectoryInPath("/w/a", true)); },
         "1",
         "0"},
        {"getWritablePath",
         kHelper,
         "getWritablePath",
         "()" + S,
         {},
         std::string("/w/"),
         [=] { return str(b->getWritablePath()); },
         "/w/",
         ""},
        {"addLocalPush",
         kHelper,
         "addLocalPush",
         "(DD" + S + ")V",
         {5003.0, 3600.0, std::string("Come back")},
         {},
         [] {
             // The whole numbers reach Java as doubles, as DD in the signature says, hence 5003.0
             // and 3600.0 among the expected arguments.
             PlatformBridge::addLocalPush(5003, 3600, "Come back");
             return std::string();
         },
         "",
         ""},
        {"removeLocalPush",
         kHelper,
         "removeLocalPush",
         "(D)V",
         {5003.0},
         {},
         [] {
             PlatformBridge::removeLocalPush(5003);
             return std::string();
         },
         "",
         ""},
        {"setZoneID",
         kHelper,
         "setZoneID",
         "(I)V",
         {int32_t{7}},
         {},
         [] {
             PlatformBridge::setZoneID(7);
             return std::string();
         },
         "",
         ""},
        {"isKakaoAvailable",
         kHelper,
         "isKakaoAvailable",
         "()V",
         {},
         {},
         [] {
             // Despite the question in its name, the Java method returns void, so there is no
             // answer to compare and the row checks the call alone.
             PlatformBridge::isKakaoAvailable();
             return std::string();
         },
         "",
         ""},
        {"isStoryAvailable",
         kHelper,
         "isStoryAvailable",
         "()V",
         {},
         {},
         [] {
             PlatformBridge::isStoryAvailable();
             return std::string();
         },
         "",
         ""},
        {"sendKakaoLink",
         kHelper,
         "sendKakaoLink",
         "(" + S + S + S + S + ")V",
         {std::string("t1"), PlatformBridge::kakaoRedirectLink("u 2"), std::string("t3"), std::string("t4")},
         {},
         [] {
             // Three texts pass through unchanged; the second travels inside the redirect link.
             // The row builds its expected link with the same function, so the link's content has
             // a test of its own further down.
             PlatformBridge::sendKakaoLink("t1", "u 2", "t3", "t4");
             return std::string();
         },
         "",
         ""},
        {"sendStoryLink",
         kHelper,
         "sendStoryLink",
         "(" + S + S + S + S + S + S + S + ")V",
         {std::string("1"), std::string("2"), std::string("3"), std::string("4"), std::string("5"), std::string("6"),
          std::string("7")},
         {},
         [] {
             // Seven different texts, so that a swapped or dropped argument shows up at its
             // position.
             PlatformBridge::sendStoryLink("1", "2", "3", "4", "5", "6", "7");
             return std::string();
         },
         "",
         ""},
        {"sendFacebookPosting",
         kHelper,
         "sendFacebookPosting",
         "(" + S + S + S + S + S + S + S + S + ")V",
         {std::string("1"), std::string("2"), std::string("3"), std::string("4"), std::string("5"), std::string("6"),
          std::string("7"), std::string("8")},
         {},
         [] {
             PlatformBridge::sendFacebookPosting("1", "2", "3", "4", "5", "6", "7", "8");
             return std::string();
         },
         "",
         ""},
        {"sendEventFlurry",
         kHelper,
         "sendEventFlurry",
         "(" + S + "Z)V",
         {std::string("event_a"), true},
         {},
         [] {
             PlatformBridge::sendEventFlurry("event_a", true);
             return std::string();
         },
         "",
         ""},
        {"sendEventFlurry with a dictionary",
         kHelper,
         "sendEventDictFlurry",
         "(" + S + S + "Z)V",
         {std::string("event_b"), std::string("{\"k\":\"v\",\"n\":\"3\"}"), false},
         {},
         [] {
             stage::Ref<stage::Dict> d = stage::Ref<stage::Dict>::adopt(new stage::Dict());
             d->setString("k", "v");
             // The integer leaves as a JSON string: 3 becomes "n":"3" in the expected text.
             d->setInt("n", 3);
             // A dictionary as second argument picks the overload that calls sendEventDictFlurry,
             // with the flag moved to third place.
             PlatformBridge::sendEventFlurry("event_b", d.get(), false);
             return std::string();
         },
         "",
         ""},
        {"openCustomerCenter",
         javaclass::kListener,
         "openCustomerCenter",
         "()V",
         {},
         {},
         [] {
             // This row and the two after it reach Java classes other than the helper, so a wrong
             // class constant in the bridge fails the comparison of cls.
             PlatformBridge::openCustomerCenter();
             return std::string();
         },
         "",
         ""},
        {"restorePurchaseItem",
         javaclass::kDelegate,
         "restorePurchaseItem",
         "(" + S + ")V",
         {std::string("r")},
         {},
         [] {
             PlatformBridge::restorePurchaseItem("r");
             return std::string();
         },
         "",
         ""},
        {"openBBS",
         javaclass::kActivity,
         "openQuillonBBS",
         "(" + S + S + ")V",
         {std::string("a"), std::string("b")},
         {},
         [] {
             // The bridge and Java use different names for this operation: openBBS calls
             // openQuillonBBS.
             PlatformBridge::openBBS("a", "b");
             return std::string();
         },
         "",
         ""},
    };
}

// Takes the fixture's default root, the sample assets, so SetUp has already started the driver
// when a test body begins.
class BridgeTest : public PlatformFixture {};

}  // namespace

// Defines each row's method with its answer, runs the operation, then compares the result and the
// first recorded call. Later records are left alone, since some operations send analytics after
// their own call.
TEST_F(BridgeTest, EveryOperationCallsItsJavaMethodWithItsSignatureAndArguments) {
    for (const OperationRow& r : operationRows()) {
        SCOPED_TRACE(r.name);
        java().reset();
        // A path cached by an earlier row would be returned without asking Java, and no call would
        // be recorded for this one.
        PlatformBridge::resetCaches();
        // The fake method keeps its own copy of the answer, because the definition can stay in the
        // backend after the row table is gone.
        const JavaValue answer = r.answer;
        java().define(r.cls, r.method, r.signature, [answer](const std::vector<JavaValue>&) { return answer; });
        EXPECT_EQ(r.run(), r.result);
        const auto all = java().calls();
        // The checks below index all[0], so an empty record has to end the test here. The size
        // check before the loop guards args[i] in the same way.
        ASSERT_GE(all.size(), 1u);
        EXPECT_EQ(all[0].method.cls, r.cls);
        EXPECT_EQ(all[0].method.name, r.method);
        EXPECT_EQ(all[0].method.signature, r.signature);
        ASSERT_EQ(all[0].args.size(), r.args.size());
        for (std::size_t i = 0; i < r.args.size(); ++i) EXPECT_EQ(text(all[0].args[i]), text(r.args[i])) << i;
    }
}

// Runs the same table with each row's method taken away. Numbers then come back as 0 and texts as
// empty, and operations without a result just return.
TEST_F(BridgeTest, AMissingMethodGivesTheNeutralDefaultAndCallsNothing) {
    for (const OperationRow& r : operationRows()) {
        SCOPED_TRACE(r.name);
        java().reset();
        PlatformBridge::resetCaches();
        java().removeMethod(r.cls, r.method, r.signature);
        // Attempts on a missing method are recorded too, with found unset. The loop below
        // therefore asks that no record was found, not that the record is empty.
        EXPECT_EQ(r.run(), r.fallback);
        // Nothing follows a missing method: no analytics either.
        for (const auto& c : java().calls()) EXPECT_FALSE(c.found) << c.method.name;
    }
}

// Runs operations that report themselves and expects exactly two calls: the operation first, its
// event second.
TEST_F(BridgeTest, LinksAndTheCustomerCentreSendTheirAnalyticsAfterTheJavaCall) {
    struct Row {
        const char* name;
        std::function<void()> run;
        const char* event;
        const char* params;  // JSON of the dictionary, or null for the plain form
    };
    // The user in the event comes from a different argument each time: the second for Kakao
    // ("me"), the fourth for Story ("four") and the fifth for Facebook ("five"). The other
    // arguments differ from it, so picking the wrong one fails.
    const Row rows[] = {
        {"openUrl", [] { PlatformBridge::shared()->openUrl("http://x"); }, "event_openwebpage",
         "{\"url\":\"http://x\"}"},
        {"sendKakaoLink", [] { PlatformBridge::sendKakaoLink("a", "me", "c", "d"); }, "event_sendkakaolink",
         "{\"platform\":\"Android\",\"user\":\"me\"}"},
        {"sendStoryLink", [] { PlatformBridge::sendStoryLink("1", "2", "3", "four", "5", "6", "7"); },
         "event_sendstorylink", "{\"platform\":\"Android\",\"user\":\"four\"}"},
        {"sendFacebookPosting", [] { PlatformBridge::sendFacebookPosting("1", "2", "3", "4", "five", "6", "7", "8"); },
         "event_sendFacebookPosting", "{\"platform\":\"Android\",\"user\":\"five\"}"},
        {"openCustomerCenter", [] { PlatformBridge::openCustomerCenter(); }, "event_rossaplusopendcustomer", nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Empties the record, so that the count of two below covers this row alone.
        java().reset();
        r.run();
        const auto all = java().calls();
        ASSERT_EQ(all.size(), 2u);
        const auto& event = all[1];
        EXPECT_EQ(std::get<std::string>(event.args[0]), r.event);
        // The two forms carry the flag at different places: (name, JSON, flag) for a dictionary,
        // (name, flag) for the plain event. Null params selects the second.
        if (r.params) {
            EXPECT_EQ(event.method.name, "sendEventDictFlurry");
            // Compared as exact text, so the order of the keys counts: platform comes before user.
            EXPECT_EQ(std::get<std::string>(event.args[1]), r.params);
            EXPECT_EQ(std::get<bool>(event.args[2]), false);
        } else {
            EXPECT_EQ(event.method.name, "sendEventFlurry");
            EXPECT_EQ(std::get<bool>(event.args[1]), false);
        }
    }
}

// The user name holds a space and an ampersand, which must arrive as %20 and %26; a bare & would
// end the user value and start another parameter. The other keys are checked for presence, not for
// their values.
TEST_F(BridgeTest, TheKakaoLinkCarriesTheRedirectionQuery) {
    const std::string link = PlatformBridge::kakaoRedirectLink("a b&c");
    for (const char* key : {"?scheme=", "&url=", "&task=", "&user=a%20b%26c", "&ios_id=", "&android_package="})
        EXPECT_NE(link.find(key), std::string::npos) << key << " in " << link;
}

// An empty answer is not cached, so the next request asks again; the first real path is kept.
TEST_F(BridgeTest, TheWritablePathIsAskedUntilJavaAnswersAPath) {
    std::string answer;
    // Captured by reference, so assigning to answer changes what Java says from the next call on.
    java().define(kHelper, "getWritablePath", "()" + S, [&answer](const std::vector<JavaValue>&) { return answer; });
    PlatformBridge* b = PlatformBridge::shared();
    EXPECT_EQ(b->getWritablePath(), "");
    EXPECT_EQ(b->getWritablePath(), "");
    EXPECT_EQ(calls("getWritablePath").size(), 2u);
    answer = "/data/files/";
    EXPECT_EQ(b->getWritablePath(), "/data/files/");
    // Java now offers another path, but the cached one must still come back.
    answer = "/elsewhere/";
    EXPECT_EQ(b->getWritablePath(), "/data/files/");
    // Two empty answers and one path make three calls; the fourth request was served from the
    // cache.
    EXPECT_EQ(calls("getWritablePath").size(), 3u);
}

TEST_F(BridgeTest, TheDataFolderIsTheDataRootAndThePackageBuiltOnce) {
    java().define(kHelper, "getPackageName", "()" + S,
                  [](const std::vector<JavaValue>&) { return JavaValue(std::string("com.peldan.jq.zn512")); });
    EXPECT_EQ(PlatformBridge::getDataFolderPath(), "/data/data/com.peldan.jq.zn512/");
    // The first path is cached, so without this the new data root would not be seen.
    PlatformBridge::resetCaches();
    java().define(kHelper, "getDataFolderRoot", "()" + S,
                  [](const std::vector<JavaValue>&) { return JavaValue(std::string("/home/u/.local/share")); });
    // The root comes without a closing slash: the bridge puts one between root and package and one
    // at the end.
    EXPECT_EQ(PlatformBridge::getDataFolderPath(), "/home/u/.local/share/com.peldan.jq.zn512/");
    // Drops the calls made so far, so that an empty record below proves the repeated request came
    // from the cache.
    java().clearCalls();
    PlatformBridge::getDataFolderPath();
    EXPECT_TRUE(java().calls().empty());
}

// Compares first with the driver's own clock, then with a fixed number. The second check also
// relies on the clock starting at 1700000000 and on seconds(2) moving it by two.
TEST_F(BridgeTest, ElapsedTimeIsTheWallClockInSeconds) {
    EXPECT_EQ(PlatformBridge::shared()->getElapsedTime(), driver().wallSeconds());
    driver().seconds(2);
    EXPECT_EQ(PlatformBridge::shared()->getElapsedTime(), 1700000000 + 2);
}

TEST_F(BridgeTest, RunPurchasePaysThroughTheSdkWithTheCountBeforeThePrice) {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    // The bridge takes these two from the club singleton and sends them as text: 4711 in slot 7
    // and 12 in slot 11.
    club->user_seq = 4711;
    club->Level = 12;
    // Price comes before count here, 3300 then 1, while Java receives count in slot 2 and price in
    // slot 3. The values differ, so a swap would show.
    PlatformBridge::runPurchase("jq.dia.100", "1 Diamonds", 3300, 1, "98765");
    EXPECT_TRUE(driver().logContains("rossa product inapp_id:jq.dia.100"));
    const auto pay = calls("doPayment");
    ASSERT_EQ(pay.size(), 1u);
    EXPECT_EQ(pay[0].method.cls, tesselsdk::CTesselSDK::kClass);
    const auto& a = pay[0].args;
    // Guards the indexes up to 11 below. Slots 8 to 10 are not compared.
    ASSERT_EQ(a.size(), 12u);
    EXPECT_EQ(std::get<std::string>(a[0]), "jq.dia.100");
    EXPECT_EQ(std::get<std::string>(a[1]), "1 Diamonds");
    EXPECT_EQ(std::get<int32_t>(a[2]), 1);     // count
    EXPECT_EQ(std::get<int32_t>(a[3]), 3300);  // price
    // The product name is sent twice, in slots 1 and 4.
    EXPECT_EQ(std::get<std::string>(a[4]), "1 Diamonds");
    EXPECT_EQ(std::get<std::string>(a[5]), "");  // the last, empty text
    EXPECT_EQ(std::get<std::string>(a[6]), "98765");
    EXPECT_EQ(std::get<std::string>(a[7]), "4711");
    EXPECT_EQ(std::get<std::string>(a[11]), "12");
}

// Runs both operations while the SDK says no and again once it says yes. With no, neither SDK call
// is made and touch_lock stays 0.
TEST_F(BridgeTest, LoginAndDashboardAskTheSdkWhatItSupports) {
    bool supported = false;
    for (const char* m : {"hasLogin", "hasSwitchAccount"})
        java().define(tesselsdk::CTesselSDK::kClass, m, "()Z",
                      [&supported](const std::vector<JavaValue>&) { return JavaValue(supported); });
    CGameData* gd = CGameData::sharedGameData();
    // The game data is a singleton that outlives the test, so the starting value is set here and
    // put back at the end.
    gd->touch_lock = 0;
    PlatformBridge::runLogin();
    PlatformBridge::openDashboard(0);
    EXPECT_TRUE(calls("doLogin").empty());
    EXPECT_TRUE(calls("doSwitchAccount").empty());
    EXPECT_EQ(gd->touch_lock, 0);

    supported = true;
    PlatformBridge::runLogin();
    PlatformBridge::openDashboard(0);
    // The record was not cleared between the two halves, so one call of each kind confirms that
    // the first half added none.
    EXPECT_EQ(calls("doLogin").size(), 1u);
    EXPECT_EQ(calls("doSwitchAccount").size(), 1u);
    // Checked after both operations, so this does not tell which of them raised it.
    EXPECT_EQ(gd->touch_lock, 1);
    gd->touch_lock = 0;
}

// The end must show on both sides: the engine reports itself ended and Java gets a single
// appDestroy.
TEST_F(BridgeTest, RepairServiceEndsTheGame) {
    PlatformBridge::onRepairService();
    EXPECT_TRUE(stage::Engine::shared().isEnded());
    EXPECT_EQ(calls("appDestroy").size(), 1u);
}

TEST_F(BridgeTest, SaveProductListOnlyLogs) {
    // The empty text has to go first: once the second call has logged its line, the log could no
    // longer show that the first stayed silent.
    PlatformBridge::saveProductList("");
    EXPECT_FALSE(driver().logContains("saveProductList"));
    PlatformBridge::saveProductList("{\"a\":1}");
    EXPECT_TRUE(driver().logContains("saveProductList"));
    // Nothing is stored under the key the lookups read, which is why the next test writes it
    // through the settings itself.
    EXPECT_EQ(stage::Settings::shared().getString("productsList"), "");
}

// Both lookups run on each document, so each is also shown to find nothing in the other's format.
// A failed price lookup gives -1, a failed product lookup an empty text.
TEST_F(BridgeTest, ProductLookupsReadTheStoredProductList) {
    struct Row {
        const char* name;
        const char* doc;
        int price;            // getItemPrice("P2")
        const char* inappId;  // getProductID("name", "gold PACK")
    };
    // Product codes match by exact case: "p2" is not "P2". Item names do not: "gold PACK" finds
    // "Gold Pack" and gives "g.1".
    const Row rows[] = {
        {"nothing stored", "", -1, ""},
        {"a price document",
         R"({"valid":[{"productCode":"P1","sellPrice":"1200"},{"productCode":"P2","sellPrice":3300}]})", 3300, ""},
        {"no such code", R"({"valid":[{"productCode":"p2","sellPrice":"1"}]})", -1, ""},
        {"an item list", R"([{"name":"Silver pack","inapp_id":"s.1"},{"name":"Gold Pack","inapp_id":"g.1"}])", -1,
         "g.1"},
        {"not JSON", "not json", -1, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        stage::Settings::shared().setString("productsList", r.doc);
        EXPECT_EQ(PlatformBridge::getItemPrice("P2"), r.price);
        EXPECT_EQ(PlatformBridge::getProductID("name", "gold PACK"), r.inappId);
    }
}

// Shows a red layer at a known place, takes pictures of it in four ways and reads single pixels
// back from the saved file.
TEST_F(BridgeTest, ScreenshotsWriteThePictureUnderTheWritablePath) {
    stage::Scene* scene = stage::Scene::create();
    stage::ColorLayer* red = stage::ColorLayer::create(stage::Color4{255, 0, 0, 255}, 100, 50);
    red->setPosition(10, 20);  // GL x 10..110, y 20..70
    scene->addChild(red);
    driver().runScene(scene);
    const std::string file = driver().writablePath() + "screenshot.png";
    // Full red and full alpha with nothing between; the value reads the same from either end, so
    // the byte order of a pixel does not matter here.
    constexpr std::uint32_t kRed = 0xFF0000FFu;
    constexpr std::uint32_t kClear = 0;  // the transparent clear colour (stored premultiplied)

    struct Probe {
        int x, y;  // picture pixels, top row first
        std::uint32_t rgba;
    };
    struct Row {
        const char* name;
        std::function<stage::Sprite*()> take;
        int width, height;
        std::vector<Probe> probes;
    };
    // Pictures count rows from the top and GL from the bottom, so row 853 - 45 = 808 lies near GL
    // y 45, inside the layer. Sizes lose their fraction: 40.7 by 30.2 gives 40 by 30. The last
    // rectangle spans x 100..120 and y 60..80 and shares x 100..110, y 60..70 with the layer:
    // pixel (2, 17) is near GL (102, 63) and red, (15, 2) is near (115, 78) and clear.
    const Row rows[] = {
        {"the whole window",
         [] { return PlatformBridge::saveScreenShot(); },
         569,
         853,
         {{60, 853 - 45, kRed}, {300, 300, kClear}}},
        {"one node",
         [red] { return PlatformBridge::saveScreenShot(red); },
         569,
         853,
         {{60, 853 - 45, kRed}, {300, 300, kClear}}},
        {"a rectangle inside the layer",
         [] { return PlatformBridge::saveScreenShot(stage::Rect(10, 20, 40.7f, 30.2f)); },
         40,
         30,
         {{0, 0, kRed}, {39, 0, kRed}, {0, 29, kRed}, {39, 29, kRed}}},
        {"a rectangle half outside it",
         [] { return PlatformBridge::saveScreenShot(stage::Rect(100, 60, 20, 20)); },
         20,
         20,
         {{2, 17, kRed}, {15, 2, kClear}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // All the shots go to the same file. Without the removal, a shot that wrote nothing would
        // be judged by the picture of the row before.
        std::filesystem::remove(file);
        stage::Sprite* sprite = r.take();
        ASSERT_NE(sprite, nullptr);
        stage::Ref<stage::Image> image = stage::Ref<stage::Image>::adopt(new stage::Image());
        // Reads the file back from disk, so the checks below cover what was written and not just
        // the returned sprite.
        ASSERT_TRUE(image->initWithFile(file));
        EXPECT_EQ(image->width(), r.width);
        EXPECT_EQ(image->height(), r.height);
        for (const Probe& p : r.probes) EXPECT_EQ(image->pixel(p.x, p.y), p.rgba) << p.x << "," << p.y;
        EXPECT_FLOAT_EQ(sprite->anchorPoint().x, 0.5f);
    }
}
