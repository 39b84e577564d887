#pragma once
// The platform operations every screen reaches through the application object: device facts, folders, network
// availability, local pushes, store purchase and portal login, the account switch, analytics, KakaoTalk,
// KakaoStory and Facebook links, customer centre and notice board, and the exit. Each Java-facing operation
// calls one static Java method; a missing method makes it return its neutral default and call nothing.
// The receivers through which the Java side answers queue their results for the engine thread.

#include <cstdint>
#include <string>

#include "stage/App.h"
#include "stage/Geometry.h"

namespace stage {
class Canvas;
class Dict;
class Node;
class Sprite;
}  // namespace stage

// Java classes the bridge calls besides the engine's helper and GL surface view.
namespace javaclass {
constexpr const char* kListener = "com/peldan/jq/zn512/IKDListenerForVelmora";  // portal listener
constexpr const char* kDelegate = "com/peldan/jq/zn512/RQDelegateForVelmora";   // portal purchase delegate
constexpr const char* kActivity = "com/peldan/jq/zn512/Velmora";                // the activity
}  // namespace javaclass

class PlatformBridge : public stage::App {
public:
    // The application object as a bridge; a plain bridge stands in until the game's application exists.
    static PlatformBridge* shared();

    // ---- virtual operations, in slot order ----
    // The Java answer of "isNetAvailable" (-1: no network); 0 when missing.
    virtual int netConnect();
    // Calendar time in whole seconds since 1970.
    virtual int64_t getElapsedTime();
    virtual std::string getPhoneNumber();
    virtual std::string getDeviceName();
    virtual std::string getUUID();
    virtual std::string getUDID();
    virtual std::string getBuildVersion();
    // Opens the address; when the method exists, sends "event_openwebpage" {"url"} afterwards.
    virtual void openUrl(const std::string& url);
    // The low 32 bits of the Java long, read as a signed int (the callers' contract).
    virtual int getFreeDiskSpace();
    // `recursive` is not passed on.
    virtual bool createDirectoryInPath(const std::string& path, bool recursive);
    // Asked of Java until it has answered a non-empty path once; "" while it has not.
    virtual std::string getWritablePath();
    // Free memory in bytes, whole (never cut to 32 bits: the low-memory decision compares it with 135 MiB).
    virtual int64_t getFreeMemorySpace();
    virtual int getKeyPadHeight();
    // The soft keyboard shown (of kind 0 default, 1 or 2) or hidden by the GL surface view: the engine view's
    // keyboard listener, installed by the wiring.
    static void setKeyboardShown(bool shown, int kind);

    // ---- folders ----
    // The application's private data folder, "<data root><package>/", built once.
    static std::string getDataFolderPath();

    // ---- local pushes, zone, availability checks ----
    static void addLocalPush(double pushId, double delaySeconds, const std::string& message);
    static void removeLocalPush(double pushId);
    static void setZoneID(int zoneId);
    // Answers arrive later as "IsKakaoAvailable" / "IsStoryAvailable".
    static void isKakaoAvailable();
    static void isStoryAvailable();

    // ---- links and posting ----
    // The 2nd text is not passed to Java: a link to the portal's redirection endpoint takes its place.
    static void sendKakaoLink(const std::string& text1, const std::string& user, const std::string& text3,
                              const std::string& text4);
    static void sendStoryLink(const std::string& t1, const std::string& t2, const std::string& t3,
                              const std::string& t4, const std::string& t5, const std::string& t6,
                              const std::string& t7);
    static void sendFacebookPosting(const std::string& t1, const std::string& t2, const std::string& t3,
                                    const std::string& t4, const std::string& t5, const std::string& t6,
                                    const std::string& t7, const std::string& t8);
    // The redirection link sent as the 2nd Java argument of "sendKakaoLink".
    static std::string kakaoRedirectLink(const std::string& user);

    // ---- analytics (also called on Java threads) ----
    static void sendEventFlurry(const std::string& name, bool timed);
    static void sendEventFlurry(const std::string& name, const stage::Dict* params, bool timed);

    // ---- portal, store, SDK ----
    static void openCustomerCenter();
    static void restorePurchaseItem(const std::string& text);
    static void openBBS(const std::string& a, const std::string& b);
    static void runPurchase(const std::string& productId, const std::string& title, int price, int count,
                            const std::string& extra);
    static void runLogin();
    static void openDashboard(int unused);
    static void onRepairService();
    static void saveProductList(const std::string& text);
    // "sellPrice" of the "valid" item whose "productCode" equals the code; -1 when none.
    static int getItemPrice(const std::string& productCode);
    // "inapp_id" of the first item whose value under `key` equals `value` ignoring case; "" when none.
    static std::string getProductID(const std::string& key, const std::string& value);

    // ---- screenshots: each writes "screenshot.png" under the writable path ----
    // The whole window; returns a new sprite (autoreleased) showing the picture.
    static stage::Sprite* saveScreenShot();
    // The node instead of the running scene.
    static stage::Sprite* saveScreenShot(stage::Node* node);
    // A rectangle of the window (width and height truncated); returns the sprite of the whole window.
    static stage::Sprite* saveScreenShot(const stage::Rect& rect);
    // The render texture's picture with its alpha channel, as <writable path><name>; failures are not reported.
    static void savePNG(stage::Canvas* texture, const std::string& name);

    // ---- operations that do nothing ----
    static void showWidget() {}
    static void hideWidget() {}
    static void sendNotification(const std::string&, const std::string&, const std::string&) {}
    static void unregistNotification(const std::string&, bool) {}
    static void showMarigoldIcon(const stage::Rect&) {}
    static void showMarigoldDashboard() {}

    // ---- exit ----
    // Pauses as on entering the background, ends the director and asks Java to close the activity.
    static void appDestroy();

    // ---- receivers (Java threads): JSON texts become notifications queued for the engine thread ----
    static void onPurchaseSuccess(const char* json);
    static void onPurchaseFail(const char* json);
    static void onPurchaseTransactionJNI(const char* json);
    static void onLoginSuccess(const char* json);
    static void onLoginFail(const char* json);
    static void onLogout(const char* json);
    static void onLocalNotificationOnRunning(const char* json);
    static void onLocalNotificationAtBackGround(const char* json);
    static void appLaunchWithKakaoLink(const char* userId);
    static void appLaunchWithStoryLink(const char* userId);
    static void recvieFacebookPostingSuccess();
    static void recvieFacebookPostingFail();

    // Forgets both cached paths (tests).
    static void resetCaches();
};
