#pragma once
// The platform SDK of the distribution channel, reached through static methods of one Java class: channel login,
// payment, account switch, real-name registration, anti-addiction, user centre, notice board, role reporting,
// pause, resume and exit. Every result comes back through one native callback (action, code, message, data),
// which OnCallback dispatches: login, logout and purchase results become the notifications of the Java-thread
// queue; the network-error popup, the touch-lock release and the exit run on the engine thread.

#include <string>

#include "tagRoleInfo.h"

namespace tesselsdk {

// The callback's action names; compared exactly.
struct CTesselSDKConstants {
    static constexpr const char* INIT = "INIT";
    static constexpr const char* LOGIN = "LOGIN";
    static constexpr const char* BUY_FLOW = "BUY_FLOW";
    static constexpr const char* PAYMENT = "PAYMENT";
    static constexpr const char* SWITCH_ACCOUNT = "SWITCH_ACCOUNT";
    static constexpr const char* ANTI_ADDICTION = "ANTI_ADDICTION";
    static constexpr const char* EXIT = "EXIT";
};

// One payment request, fields in the order the shop fills them.
struct CPayInfo {
    std::string productId;
    std::string title;
    int price = 0;
    int count = 0;
    std::string title2;  // the title once more
    std::string extra;   // the purchase sequence number as decimal text
    std::string last;    // left empty
};

// The player's role as the SDK takes it: user id, club name, zone id, zone name, user level (all texts).
using CRoleInfo = ::tagRoleInfo;

// The last login document built for a "LOGIN" success; read when an anti-addiction result arrives.
extern std::string strloginjson;

class CTesselSDK {
public:
    static constexpr const char* kClass = "com/tesselsdk/jni/CTesselSDK";

    // Result codes the callback acts on.
    static constexpr int kSuccess = 100000;
    static constexpr int kIgnored1 = 100001;
    static constexpr int kFail = 100002;
    static constexpr int kPayCancel = 100003;
    static constexpr int kCancel = 100004;
    static constexpr int kNetworkError = 100010;
    static constexpr int kIgnored2 = 100011;
    static constexpr int kSwitchLogout = 212001;
    static constexpr int kSwitchKeep = 212002;
    static constexpr int kAntiAddiction1 = 217001;
    static constexpr int kAntiAddiction2 = 217002;
    static constexpr int kAntiAddiction3 = 217003;

    static void setTesselSDKListener();
    static int currentChannelId();
    static bool isInit();
    static bool isLogin();
    static void doInit();
    static void doLogin();
    static void doPause();
    static void doResume();
    static void doStop();
    static void doDestory();
    // Twelve arguments; the count comes before the price.
    static void doPayment(const CPayInfo& pay, const CRoleInfo& role);
    static void doBuyFlow();
    static void doShowAppBBS();
    static void doShowUserCenter();
    static void doSwitchAccount();
    static void doRealNameRegister();
    static void doAntiAddiction();
    static void doReportRoleInfo(const CRoleInfo& role);
    static void doExit();
    static bool hasLogin();
    static bool hasPayment();
    static bool hasPause();
    static bool hasResume();
    static bool hasStop();
    static bool hasDestory();
    static bool hasUserCenter();
    static bool hasBuyFlow();
    static bool hasAppBBS();
    static bool hasSwitchAccount();
    static bool hasRealNameRegister();
    static bool hasAntiAddiction();
    static bool hasReportRoleInfo();
    static bool hasExit();

    // The login document for the SDK's data text (see the callback's "LOGIN" success): "member" {"nickname",
    // "member_id" = channel id "_" uid} and "data" {"uid", "plAppId", "channelId", "token", "sessionId"},
    // written indented on several lines.
    static std::string BuildLoginDocument(const std::string& data);

    // The native callback's dispatch; runs on the SDK's thread. The message is not used.
    static void OnCallback(const std::string& action, int code, const std::string& message, const std::string& data);
};

}  // namespace tesselsdk
