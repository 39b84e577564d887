package com.tesselsdk.jni;

import org.stage.lib.Shell;

/**
 * The platform SDK of the distribution channel, in its desktop form: every call is recorded and answered by the
 * installed shell, which reports results back through {@link CTesselSDKJniBack}.
 */
public final class CTesselSDK {
    static final String CLS = "com/tesselsdk/jni/CTesselSDK";

    private CTesselSDK() {}

    public static int getCurrentChannelId() { return Shell.callInt(CLS, "getCurrentChannelId"); }

    public static void setTesselSDKListener() { Shell.callVoid(CLS, "setTesselSDKListener"); }
    public static void doInit() { Shell.callVoid(CLS, "doInit"); }
    public static void doLogin() { Shell.callVoid(CLS, "doLogin"); }
    public static void doPause() { Shell.callVoid(CLS, "doPause"); }
    public static void doResume() { Shell.callVoid(CLS, "doResume"); }
    public static void doStop() { Shell.callVoid(CLS, "doStop"); }
    public static void doDestory() { Shell.callVoid(CLS, "doDestory"); }
    public static void doBuyFlow() { Shell.callVoid(CLS, "doBuyFlow"); }
    public static void doShowAppBBS() { Shell.callVoid(CLS, "doShowAppBBS"); }
    public static void doShowUserCenter() { Shell.callVoid(CLS, "doShowUserCenter"); }
    public static void doSwitchAccount() { Shell.callVoid(CLS, "doSwitchAccount"); }
    public static void doRealNameRegister() { Shell.callVoid(CLS, "doRealNameRegister"); }
    public static void doAntiAddiction() { Shell.callVoid(CLS, "doAntiAddiction"); }
    public static void doExit() { Shell.callVoid(CLS, "doExit"); }

    public static boolean isInit() { return Shell.callBool(CLS, "isInit"); }
    public static boolean isLogin() { return Shell.callBool(CLS, "isLogin"); }
    public static boolean hasLogin() { return Shell.callBool(CLS, "hasLogin"); }
    public static boolean hasPayment() { return Shell.callBool(CLS, "hasPayment"); }
    public static boolean hasPause() { return Shell.callBool(CLS, "hasPause"); }
    public static boolean hasResume() { return Shell.callBool(CLS, "hasResume"); }
    public static boolean hasStop() { return Shell.callBool(CLS, "hasStop"); }
    public static boolean hasDestory() { return Shell.callBool(CLS, "hasDestory"); }
    public static boolean hasUserCenter() { return Shell.callBool(CLS, "hasUserCenter"); }
    public static boolean hasBuyFlow() { return Shell.callBool(CLS, "hasBuyFlow"); }
    public static boolean hasAppBBS() { return Shell.callBool(CLS, "hasAppBBS"); }
    public static boolean hasSwitchAccount() { return Shell.callBool(CLS, "hasSwitchAccount"); }
    public static boolean hasRealNameRegister() { return Shell.callBool(CLS, "hasRealNameRegister"); }
    public static boolean hasAntiAddiction() { return Shell.callBool(CLS, "hasAntiAddiction"); }
    public static boolean hasReportRoleInfo() { return Shell.callBool(CLS, "hasReportRoleInfo"); }
    public static boolean hasExit() { return Shell.callBool(CLS, "hasExit"); }

    public static void doPayment(String productId, String title, int count, int price, String title2, String last,
                                 String extra, String userId, String clubName, String zoneId, String zoneName,
                                 String userLevel) {
        Shell.callVoid(CLS, "doPayment", productId, title, count, price, title2, last, extra, userId, clubName, zoneId,
                       zoneName, userLevel);
    }

    public static void doReportRoleInfo(String userId, String clubName, String zoneId, String zoneName,
                                        String userLevel) {
        Shell.callVoid(CLS, "doReportRoleInfo", userId, clubName, zoneId, zoneName, userLevel);
    }
}
