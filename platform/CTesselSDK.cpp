/*
 * Carries calls out to the SDK's Java class and turns its results back into game notifications.
 * Outgoing calls share small helpers that pair a method name with its JNI signature. An incoming
 * result first passes the checks on its code alone, then a table picks a behaviour from action and
 * code, and a switch carries it out. A successful login is rewritten into a JSON document and kept
 * in strloginjson, because with anti-addiction present the login is announced only when that
 * second result arrives. Work on scenes, touches or the director is queued for the engine thread.
 */
#include "CTesselSDK.h"

#include <json/json.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "PlatformGameRole.h"
#include "JniThreadSafeHelper.h"
#include "PlatformBridge.h"
#include "ZKHttpHelper.h"
#include "stage/JavaBridge.h"

namespace tesselsdk {

// Empty until the first "LOGIN" success. A "SWITCH_ACCOUNT" success leaves it as it was.
std::string strloginjson;

namespace {
using stage::JavaBridge;

// Serves the Java methods without arguments or result: "()V" is part of the lookup, so a method
// that takes or returns something needs its own call with a matching signature.
void callVoid(const char* method) {
    JavaBridge::shared().callVoid(CTesselSDK::kClass, method, "()V");
}
bool callBool(const char* method) {
    return JavaBridge::shared().callBool(CTesselSDK::kClass, method, "()Z");
}

// What the callback does for one (action, code).
enum class Behaviour {
    LoginSuccess,      // store the document; anti-addiction first when the SDK has it
    LoginFail,         // onLoginFail(data)
    CancelOnSettings,  // engine thread: on the settings scene release the touch lock, else log out
    Logout,            // onLogout(data)
    LoginNow,          // onLoginSuccess(document), neither stored nor checked for anti-addiction
    PurchaseSuccess,   // onPurchaseSuccess(data)
    PurchaseFail,      // onPurchaseFail(data)
    Exit,              // engine thread: appDestroy
    StoredLogin,       // onLoginSuccess(strloginjson)
    Nothing,
};

struct DispatchRow {
    const char* action;
    int code;
    Behaviour behaviour;
};

using K = CTesselSDKConstants;
// The action matters as much as the code: kCancel leads to the settings check after a login or
// account switch, but does nothing after a payment or exit. Each pair appears once, so row order
// has no effect. The Nothing rows give the same result as a missing row.
constexpr DispatchRow kDispatch[] = {
    {K::LOGIN, CTesselSDK::kSuccess, Behaviour::LoginSuccess},
    {K::LOGIN, CTesselSDK::kFail, Behaviour::LoginFail},
    {K::LOGIN, CTesselSDK::kCancel, Behaviour::CancelOnSettings},
    {K::SWITCH_ACCOUNT, CTesselSDK::kSwitchLogout, Behaviour::Logout},
    {K::SWITCH_ACCOUNT, CTesselSDK::kSwitchKeep, Behaviour::Nothing},
    {K::SWITCH_ACCOUNT, CTesselSDK::kSuccess, Behaviour::LoginNow},
    {K::SWITCH_ACCOUNT, CTesselSDK::kCancel, Behaviour::CancelOnSettings},
    {K::PAYMENT, CTesselSDK::kSuccess, Behaviour::PurchaseSuccess},
    {K::PAYMENT, CTesselSDK::kFail, Behaviour::PurchaseFail},
    {K::PAYMENT, CTesselSDK::kPayCancel, Behaviour::Nothing},
    {K::PAYMENT, CTesselSDK::kCancel, Behaviour::Nothing},
    {K::EXIT, CTesselSDK::kSuccess, Behaviour::Exit},
    {K::EXIT, CTesselSDK::kCancel, Behaviour::Nothing},
    {K::ANTI_ADDICTION, CTesselSDK::kAntiAddiction1, Behaviour::StoredLogin},
    {K::ANTI_ADDICTION, CTesselSDK::kAntiAddiction2, Behaviour::StoredLogin},
    {K::ANTI_ADDICTION, CTesselSDK::kAntiAddiction3, Behaviour::StoredLogin},
};

// A pair without a row does nothing: "INIT" with kSuccess, for example, matches no action and
// falls through to Nothing.
Behaviour behaviourFor(const std::string& action, int code) {
    for (const DispatchRow& row : kDispatch)
        if (row.code == code && action.size() == std::strlen(row.action) && action == row.action) return row.behaviour;
    return Behaviour::Nothing;
}

// A JSON value read as an unsigned integer the way a C cast would, without jsoncpp's type exceptions.
unsigned asUnsigned(const Json::Value& v) {
    // The integer checks come first so that whole numbers never take the path through double. A
    // negative value wraps as in C: -1 becomes 4294967295.
    if (v.isUInt()) return v.asUInt();
    if (v.isInt()) return static_cast<unsigned>(v.asInt());
    // Wider values keep their low 32 bits: 4294967297 becomes 1.
    if (v.isInt64()) return static_cast<unsigned>(v.asInt64());
    if (v.isUInt64()) return static_cast<unsigned>(v.asUInt64());
    if (v.isDouble()) {
        const double d = v.asDouble();
        // Converting a double outside the unsigned range is undefined in C++, so NaN, infinities,
        // negatives and values from 2^32 up give 0. Fractions are cut: 7.9 becomes 7.
        return std::isfinite(d) && d >= 0 && d < 4294967296.0 ? static_cast<unsigned>(d) : 0u;
    }
    // Reads leading decimal digits and stops at the first other character: "12ab" gives 12, text
    // without a leading number gives 0.
    if (v.isString()) return static_cast<unsigned>(std::strtoul(v.asCString(), nullptr, 10));
    if (v.isBool()) return v.asBool() ? 1u : 0u;
    return 0;
}

std::string compact(const Json::Value& v) {
    // An empty indentation makes jsoncpp write everything on one line. Strings come out quoted and
    // escaped, and a null value as the word null.
    Json::StreamWriterBuilder w;
    w["indentation"] = "";
    return Json::writeString(w, v);
}

// Writes members in the given order (the JSON library sorts its keys), indented like the styled writer.
std::string styledObject(const std::vector<std::pair<const char*, Json::Value>>& members, int depth) {
    // Three spaces a level, members one level deeper than the closing brace: at depth 1 members
    // get 6 spaces and the brace 3. The opening brace gets none, since it follows the key on the
    // caller's line.
    const std::string pad(static_cast<std::size_t>(depth + 1) * 3, ' ');
    std::string out = "{\n";
    for (std::size_t i = 0; i < members.size(); ++i) {
        out += pad + compact(Json::Value(members[i].first)) + " : " + compact(members[i].second);
        out += i + 1 < members.size() ? ",\n" : "\n";
    }
    out += std::string(static_cast<std::size_t>(depth) * 3, ' ') + "}";
    return out;
}

// Hands work to the engine thread; it runs in the next delivery pass, in order with the queued notifications.
void onEngineThread(std::function<void()> fn) {
    JniThreadSafeHelper::getInst()->addEngineAction(std::move(fn));
}

void cancelOnSettings(const std::string& data) {
    // The text is captured by value because the callback's strings are gone by the time this runs.
    // The scene is also tested only then, so the choice follows the scene showing at that moment.
    onEngineThread([data] {
        if (PlatformGameRole::IsSettingScene()) {
            PlatformGameRole::LockTouches(false);
        } else {
            PlatformBridge::onLogout(data.c_str());
        }
    });
}
}  // namespace

// ---- wrappers ----

void CTesselSDK::setTesselSDKListener() {
    callVoid("setTesselSDKListener");
}
int CTesselSDK::currentChannelId() {
    return JavaBridge::shared().callInt(kClass, "getCurrentChannelId", "()I");
}
bool CTesselSDK::isInit() {
    return callBool("isInit");
}
bool CTesselSDK::isLogin() {
    return callBool("isLogin");
}
void CTesselSDK::doInit() {
    callVoid("doInit");
}
void CTesselSDK::doLogin() {
    callVoid("doLogin");
}
void CTesselSDK::doPause() {
    callVoid("doPause");
}
void CTesselSDK::doResume() {
    callVoid("doResume");
}
void CTesselSDK::doStop() {
    callVoid("doStop");
}
void CTesselSDK::doDestory() {
    callVoid("doDestory");
}

void CTesselSDK::doPayment(const CPayInfo& pay, const CRoleInfo& role) {
    JavaBridge::shared().callVoid(
        kClass, "doPayment",
        "(Ljava/lang/String;Ljava/lang/String;IILjava/lang/String;Ljava/lang/String;Ljava/lang/String;"
        "Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
        {pay.productId, pay.title, static_cast<int32_t>(pay.count), static_cast<int32_t>(pay.price), pay.title2,
         pay.last, pay.extra, role.user_id, role.club_name, role.zone_id, role.zone_name, role.user_level});
}

void CTesselSDK::doBuyFlow() {
    callVoid("doBuyFlow");
}
void CTesselSDK::doShowAppBBS() {
    callVoid("doShowAppBBS");
}
void CTesselSDK::doShowUserCenter() {
    callVoid("doShowUserCenter");
}
void CTesselSDK::doSwitchAccount() {
    callVoid("doSwitchAccount");
}
void CTesselSDK::doRealNameRegister() {
    callVoid("doRealNameRegister");
}
void CTesselSDK::doAntiAddiction() {
    callVoid("doAntiAddiction");
}

void CTesselSDK::doReportRoleInfo(const CRoleInfo& role) {
    // The same five role texts, in the same order, as at the end of doPayment's list.
    JavaBridge::shared().callVoid(
        kClass, "doReportRoleInfo",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
        {role.user_id, role.club_name, role.zone_id, role.zone_name, role.user_level});
}

void CTesselSDK::doExit() {
    callVoid("doExit");
}
bool CTesselSDK::hasLogin() {
    return callBool("hasLogin");
}
bool CTesselSDK::hasPayment() {
    return callBool("hasPayment");
}
bool CTesselSDK::hasPause() {
    return callBool("hasPause");
}
bool CTesselSDK::hasResume() {
    return callBool("hasResume");
}
bool CTesselSDK::hasStop() {
    return callBool("hasStop");
}
bool CTesselSDK::hasDestory() {
    return callBool("hasDestory");
}
bool CTesselSDK::hasUserCenter() {
    return callBool("hasUserCenter");
}
bool CTesselSDK::hasBuyFlow() {
    return callBool("hasBuyFlow");
}
bool CTesselSDK::hasAppBBS() {
    return callBool("hasAppBBS");
}
bool CTesselSDK::hasSwitchAccount() {
    return callBool("hasSwitchAccount");
}
bool CTesselSDK::hasRealNameRegister() {
    return callBool("hasRealNameRegister");
}
bool CTesselSDK::hasAntiAddiction() {
    return callBool("hasAntiAddiction");
}
bool CTesselSDK::hasReportRoleInfo() {
    return callBool("hasReportRoleInfo");
}
bool CTesselSDK::hasExit() {
    return callBool("hasExit");
}

// ---- the login document ----

std::string CTesselSDK::BuildLoginDocument(const std::string& data) {
    Json::Value parsed = ZKHttpHelper::charBufToJson(data);
    // A text that is not a JSON object still gives a document, with null values.
    const Json::Value sdk = parsed.isObject() ? parsed : Json::Value(Json::objectValue);
    // sdk is const, so looking up a missing key yields a shared null value and inserts nothing.
    // The reference stays valid as long as sdk does.
    const Json::Value& uid = sdk["uid"];
    // With channelId 7 and uid "u5" the id is "7_u5". A missing channelId reads as 0, giving
    // "0_u5", and a uid that is not text adds nothing after the underscore.
    std::string memberId = std::to_string(asUnsigned(sdk["channelId"])) + "_";
    if (uid.isString()) memberId += uid.asString();

    const std::string member = styledObject({{"nickname", uid}, {"member_id", Json::Value(memberId)}}, 1);
    // These values are passed on with the JSON type they came with, so a numeric channelId stays a
    // number here although member_id holds it as text. A missing key is written as null.
    const char* const kDataKeys[] = {"uid", "plAppId", "channelId", "token", "sessionId"};
    std::vector<std::pair<const char*, Json::Value>> dataMembers;
    for (const char* key : kDataKeys) dataMembers.emplace_back(key, sdk[key]);
    const std::string dataPart = styledObject(dataMembers, 1);
    return "{\n   \"member\" : " + member + ",\n   \"data\" : " + dataPart + "\n}\n";
}

// ---- the callback ----

void CTesselSDK::OnCallback(const std::string& action, int code, const std::string&, const std::string& data) {
    // Tested before the table, so a network error shows the popup whatever the action was, and no
    // login or purchase failure is reported for it.
    if (code == kNetworkError) {
        onEngineThread([] { PlatformGameRole::ShowPopupNetError(); });
        return;
    }
    if (code == kIgnored1 || code == kIgnored2) return;

    switch (behaviourFor(action, code)) {
        case Behaviour::LoginSuccess:
            // Stored before doAntiAddiction is called, because the anti-addiction result reads
            // strloginjson. In the other order it could deliver the previous login's document.
            strloginjson = BuildLoginDocument(data);
            if (hasAntiAddiction())
                doAntiAddiction();  // its result brings the stored document
            else
                PlatformBridge::onLoginSuccess(strloginjson.c_str());
            break;
        case Behaviour::LoginFail:
            PlatformBridge::onLoginFail(data.c_str());
            break;
        case Behaviour::CancelOnSettings:
            cancelOnSettings(data);
            break;
        case Behaviour::Logout:
            PlatformBridge::onLogout(data.c_str());
            break;
        case Behaviour::LoginNow:
            // The temporary document lives until the end of this statement, which covers the whole
            // call. As strloginjson is untouched, a later anti-addiction result still delivers the
            // last "LOGIN" document.
            PlatformBridge::onLoginSuccess(BuildLoginDocument(data).c_str());
            break;
        case Behaviour::PurchaseSuccess:
            PlatformBridge::onPurchaseSuccess(data.c_str());
            break;
        case Behaviour::PurchaseFail:
            PlatformBridge::onPurchaseFail(data.c_str());
            break;
        // Ending the director touches the engine: it runs on the engine thread, not on the SDK's.
        case Behaviour::Exit:
            onEngineThread([] { PlatformBridge::appDestroy(); });
            break;
        case Behaviour::StoredLogin:
            // All three anti-addiction codes end here, and the result's own data is not looked at.
            PlatformBridge::onLoginSuccess(strloginjson.c_str());
            break;
        case Behaviour::Nothing:
            break;
    }
}

}  // namespace tesselsdk
