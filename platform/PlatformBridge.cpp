#include "PlatformBridge.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "PlatformGameRole.h"
#include "CTesselSDK.h"
#include "ZKGameDataManager.h"
#include "ZKHttpHelper.h"
#include "stage/Array.h"
#include "stage/Clock.h"
#include "stage/Dict.h"
#include "stage/Engine.h"
#include "stage/JavaBridge.h"
#include "stage/JniHelper.h"
#include "stage/Log.h"
#include "stage/Settings.h"

namespace {
using stage::JavaBridge;
using stage::JavaValue;
using stage::JniHelper;

constexpr const char* kHelper = JniHelper::kHelperClass;
constexpr const char* kString = "()Ljava/lang/String;";

// Where the KakaoTalk invitation leads: the portal's redirection endpoint and the fixed values of its query.
constexpr const char* kKakaoRedirectEndpoint = "https://link.velmora.co.kr/redirect";
constexpr const char* kKakaoScheme = "velmorajq";
constexpr const char* kKakaoStoreUrl = "market://details?id=com.peldan.jq.zn512";
constexpr const char* kKakaoTask = "invite";
constexpr const char* kKakaoIosId = "0";
constexpr const char* kAndroidPackage = "com.peldan.jq.zn512";

std::string g_writablePath;    // empty until Java answered a non-empty path
std::string g_dataFolderPath;  // empty until first built

std::string urlEncode(const std::string& s) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// {"user": user, "platform": "Android"} sent as a not-timed analytics event.
void sendUserEvent(const char* event, const std::string& user) {
    stage::Ref<stage::Dict> params = stage::Ref<stage::Dict>::adopt(new stage::Dict());
    params->setString("user", user);
    params->setString("platform", "Android");
    PlatformBridge::sendEventFlurry(event, params.get(), false);
}

// The settings document "productsList" as containers (one owned reference), or null when empty.
stage::Ref<stage::Object> productsDocument() {
    const std::string text = stage::Settings::shared().getString("productsList");
    if (text.empty()) return {};
    return stage::Ref<stage::Object>::adopt(ZKGameDataManager::JsonToDictThreadSafe(ZKHttpHelper::charBufToJson(text)));
}
}  // namespace

PlatformBridge* PlatformBridge::shared() {
    if (auto* bridge = dynamic_cast<PlatformBridge*>(stage::App::shared())) return bridge;
    static PlatformBridge* standIn = new PlatformBridge();
    return standIn;
}

// ---- virtual operations ----

int PlatformBridge::netConnect() {
    return JavaBridge::shared().callInt(kHelper, "isNetAvailable", "()I");
}

int64_t PlatformBridge::getElapsedTime() {
    return stage::Clock::nowSeconds();
}

std::string PlatformBridge::getPhoneNumber() {
    return JavaBridge::shared().callString(kHelper, "getPhoneNumber", kString);
}

std::string PlatformBridge::getDeviceName() {
    return JavaBridge::shared().callString(kHelper, "getDeviceModel", kString);
}

std::string PlatformBridge::getUUID() {
    return JavaBridge::shared().callString(kHelper, "getUUID", kString);
}

std::string PlatformBridge::getUDID() {
    return JavaBridge::shared().callString(kHelper, "getUDID", kString);
}

std::string PlatformBridge::getBuildVersion() {
    return JavaBridge::shared().callString(kHelper, "getBuildVersion", kString);
}

void PlatformBridge::openUrl(const std::string& url) {
    bool found = false;
    JavaBridge::shared().callVoid(kHelper, "openUrl", "(Ljava/lang/String;)V", {url}, &found);
    if (!found) return;
    stage::Ref<stage::Dict> params = stage::Ref<stage::Dict>::adopt(new stage::Dict());
    params->setString("url", url);
    sendEventFlurry("event_openwebpage", params.get(), false);
}

int PlatformBridge::getFreeDiskSpace() {
    const int64_t bytes = JavaBridge::shared().callLong(kHelper, "getFreeDiskSpace", "()J");
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(bytes)));
}

bool PlatformBridge::createDirectoryInPath(const std::string& path, bool) {
    return JavaBridge::shared().callBool(kHelper, "createDirectoryInPath", "(Ljava/lang/String;)Z", {path});
}

std::string PlatformBridge::getWritablePath() {
    if (g_writablePath.empty()) g_writablePath = JavaBridge::shared().callString(kHelper, "getWritablePath", kString);
    return g_writablePath;
}

int64_t PlatformBridge::getFreeMemorySpace() {
    return JavaBridge::shared().callLong(kHelper, "getFreeMemorySpace", "()J");
}

int PlatformBridge::getKeyPadHeight() {
    return JavaBridge::shared().callInt(JniHelper::kSurfaceViewClass, "KeybordHeigth", "()I");
}

void PlatformBridge::setKeyboardShown(bool shown, int kind) {
    if (shown)
        JavaBridge::shared().callVoid(JniHelper::kSurfaceViewClass, "openKeyboard", "(I)V", {kind});
    else
        JavaBridge::shared().callVoid(JniHelper::kSurfaceViewClass, "closeKeyboard", "()V", {});
}

// ---- folders ----

std::string PlatformBridge::getDataFolderPath() {
    if (g_dataFolderPath.empty()) g_dataFolderPath = JniHelper::dataFolderRoot() + JniHelper::packageName() + "/";
    return g_dataFolderPath;
}

void PlatformBridge::resetCaches() {
    g_writablePath.clear();
    g_dataFolderPath.clear();
}

// ---- local pushes, zone, availability ----

void PlatformBridge::addLocalPush(double pushId, double delaySeconds, const std::string& message) {
    JavaBridge::shared().callVoid(kHelper, "addLocalPush", "(DDLjava/lang/String;)V", {pushId, delaySeconds, message});
}

void PlatformBridge::removeLocalPush(double pushId) {
    JavaBridge::shared().callVoid(kHelper, "removeLocalPush", "(D)V", {pushId});
}

void PlatformBridge::setZoneID(int zoneId) {
    JavaBridge::shared().callVoid(kHelper, "setZoneID", "(I)V", {static_cast<int32_t>(zoneId)});
}

void PlatformBridge::isKakaoAvailable() {
    JavaBridge::shared().callVoid(kHelper, "isKakaoAvailable", "()V");
}

void PlatformBridge::isStoryAvailable() {
    JavaBridge::shared().callVoid(kHelper, "isStoryAvailable", "()V");
}

// ---- links ----

std::string PlatformBridge::kakaoRedirectLink(const std::string& user) {
    std::string link = kKakaoRedirectEndpoint;
    link += "?scheme=" + urlEncode(kKakaoScheme);
    link += "&url=" + urlEncode(kKakaoStoreUrl);
    link += "&task=" + urlEncode(kKakaoTask);
    link += "&user=" + urlEncode(user);
    link += "&ios_id=" + urlEncode(kKakaoIosId);
    link += "&android_package=" + urlEncode(kAndroidPackage);
    return link;
}

void PlatformBridge::sendKakaoLink(const std::string& text1, const std::string& user, const std::string& text3,
                                   const std::string& text4) {
    bool found = false;
    JavaBridge::shared().callVoid(kHelper, "sendKakaoLink",
                                  "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                                  {text1, kakaoRedirectLink(user), text3, text4}, &found);
    if (found) sendUserEvent("event_sendkakaolink", user);
}

void PlatformBridge::sendStoryLink(const std::string& t1, const std::string& t2, const std::string& t3,
                                   const std::string& t4, const std::string& t5, const std::string& t6,
                                   const std::string& t7) {
    bool found = false;
    JavaBridge::shared().callVoid(kHelper, "sendStoryLink",
                                  "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                                  "Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                                  {t1, t2, t3, t4, t5, t6, t7}, &found);
    if (found) sendUserEvent("event_sendstorylink", t4);
}

void PlatformBridge::sendFacebookPosting(const std::string& t1, const std::string& t2, const std::string& t3,
                                         const std::string& t4, const std::string& t5, const std::string& t6,
                                         const std::string& t7, const std::string& t8) {
    bool found = false;
    JavaBridge::shared().callVoid(kHelper, "sendFacebookPosting",
                                  "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                                  "Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                                  {t1, t2, t3, t4, t5, t6, t7, t8}, &found);
    if (found) sendUserEvent("event_sendFacebookPosting", t5);
}

// ---- analytics ----

void PlatformBridge::sendEventFlurry(const std::string& name, bool timed) {
    JavaBridge::shared().callVoid(kHelper, "sendEventFlurry", "(Ljava/lang/String;Z)V", {name, timed});
}

void PlatformBridge::sendEventFlurry(const std::string& name, const stage::Dict* params, bool timed) {
    const std::string json = ZKHttpHelper::jsonToCharBuf(ZKGameDataManager::DictToJson(params));
    JavaBridge::shared().callVoid(kHelper, "sendEventDictFlurry", "(Ljava/lang/String;Ljava/lang/String;Z)V",
                                  {name, json, timed});
}

// ---- portal, store, SDK ----

void PlatformBridge::openCustomerCenter() {
    bool found = false;
    JavaBridge::shared().callVoid(javaclass::kListener, "openCustomerCenter", "()V", {}, &found);
    if (found) sendEventFlurry("event_rossaplusopendcustomer", false);
}

void PlatformBridge::restorePurchaseItem(const std::string& text) {
    JavaBridge::shared().callVoid(javaclass::kDelegate, "restorePurchaseItem", "(Ljava/lang/String;)V", {text});
}

void PlatformBridge::openBBS(const std::string& a, const std::string& b) {
    JavaBridge::shared().callVoid(javaclass::kActivity, "openQuillonBBS", "(Ljava/lang/String;Ljava/lang/String;)V",
                                  {a, b});
}

void PlatformBridge::runPurchase(const std::string& productId, const std::string& title, int price, int count,
                                 const std::string& extra) {
    stage::log("rossa product inapp_id:%s", productId.c_str());
    const tesselsdk::CRoleInfo role = PlatformGameRole::CurrentRole();
    tesselsdk::CPayInfo pay;
    pay.productId = productId;
    pay.title = title;
    pay.price = price;
    pay.count = count;
    pay.title2 = title;
    pay.extra = extra;
    tesselsdk::CTesselSDK::doPayment(pay, role);
}

void PlatformBridge::runLogin() {
    if (tesselsdk::CTesselSDK::hasLogin()) tesselsdk::CTesselSDK::doLogin();
}

void PlatformBridge::openDashboard(int) {
    if (!tesselsdk::CTesselSDK::hasSwitchAccount()) return;
    PlatformGameRole::LockTouches(true);
    tesselsdk::CTesselSDK::doSwitchAccount();
}

void PlatformBridge::onRepairService() {
    appDestroy();
}

void PlatformBridge::saveProductList(const std::string& text) {
    if (!text.empty()) stage::log("saveProductList");
}

int PlatformBridge::getItemPrice(const std::string& productCode) {
    stage::Ref<stage::Object> doc = productsDocument();
    auto* dict = dynamic_cast<stage::Dict*>(doc.get());
    auto* valid = dict ? dict->objectForKey<stage::Array>("valid") : nullptr;
    if (!valid) return -1;
    for (stage::Object* o : *valid) {
        auto* item = dynamic_cast<stage::Dict*>(o);
        if (item && item->getString("productCode") == productCode) return item->getInt("sellPrice");
    }
    return -1;
}

std::string PlatformBridge::getProductID(const std::string& key, const std::string& value) {
    stage::Ref<stage::Object> doc = productsDocument();
    auto* items = dynamic_cast<stage::Array*>(doc.get());
    if (!items) return std::string();
    const std::string wanted = lower(value);
    for (stage::Object* o : *items) {
        auto* item = dynamic_cast<stage::Dict*>(o);
        if (item && lower(item->getString(key)) == wanted) return item->getString("inapp_id");
    }
    return std::string();
}

// ---- exit ----

void PlatformBridge::appDestroy() {
    if (stage::App* app = stage::App::shared()) app->onBackground();
    stage::Engine::shared().end();
    JavaBridge::shared().callVoid(kHelper, "appDestroy", "()V");
}
