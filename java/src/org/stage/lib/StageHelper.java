package org.stage.lib;

/**
 * The engine's Java helper, extended with the game's own static methods: device facts, folders, local pushes,
 * links, analytics and the exit. Each call is recorded and answered by the installed {@link Shell}. The native
 * methods are the core's callbacks for results that arrive on Java threads.
 */
public final class StageHelper {
    static final String CLS = "org/stage/lib/StageHelper";

    private StageHelper() {}

    // ---- the engine's own ----
    public static String getPackageName() { return Shell.callString(CLS, "getPackageName"); }
    public static String getDataFolderRoot() { return Shell.callString(CLS, "getDataFolderRoot"); }
    public static String getAssetsPath() { return Shell.callString(CLS, "getAssetsPath"); }

    // ---- device facts and folders ----
    public static int isNetAvailable() { return Shell.callInt(CLS, "isNetAvailable"); }
    public static String getPhoneNumber() { return Shell.callString(CLS, "getPhoneNumber"); }
    public static String getDeviceModel() { return Shell.callString(CLS, "getDeviceModel"); }
    public static String getUUID() { return Shell.callString(CLS, "getUUID"); }
    public static String getUDID() { return Shell.callString(CLS, "getUDID"); }
    public static String getBuildVersion() { return Shell.callString(CLS, "getBuildVersion"); }
    public static void openUrl(String url) { Shell.callVoid(CLS, "openUrl", url); }
    public static long getFreeDiskSpace() { return Shell.callLong(CLS, "getFreeDiskSpace"); }
    public static long getFreeMemorySpace() { return Shell.callLong(CLS, "getFreeMemorySpace"); }
    public static boolean createDirectoryInPath(String path) { return Shell.callBool(CLS, "createDirectoryInPath", path); }
    public static String getWritablePath() { return Shell.callString(CLS, "getWritablePath"); }

    // ---- local pushes, zone, availability ----
    public static void addLocalPush(double id, double delaySeconds, String message) {
        Shell.callVoid(CLS, "addLocalPush", id, delaySeconds, message);
    }
    public static void removeLocalPush(double id) { Shell.callVoid(CLS, "removeLocalPush", id); }
    public static void setZoneID(int zone) { Shell.callVoid(CLS, "setZoneID", zone); }
    public static void isKakaoAvailable() { Shell.callVoid(CLS, "isKakaoAvailable"); }
    public static void isStoryAvailable() { Shell.callVoid(CLS, "isStoryAvailable"); }

    // ---- links and posting ----
    public static void sendKakaoLink(String a, String link, String c, String d) {
        Shell.callVoid(CLS, "sendKakaoLink", a, link, c, d);
    }
    public static void sendStoryLink(String a, String b, String c, String d, String e, String f, String g) {
        Shell.callVoid(CLS, "sendStoryLink", a, b, c, d, e, f, g);
    }
    public static void sendFacebookPosting(String a, String b, String c, String d, String e, String f, String g,
                                           String h) {
        Shell.callVoid(CLS, "sendFacebookPosting", a, b, c, d, e, f, g, h);
    }

    // ---- analytics ----
    public static void sendEventFlurry(String name, boolean timed) { Shell.callVoid(CLS, "sendEventFlurry", name, timed); }
    public static void sendEventDictFlurry(String name, String json, boolean timed) {
        Shell.callVoid(CLS, "sendEventDictFlurry", name, json, timed);
    }

    // ---- exit ----
    public static void appDestroy() { Shell.callVoid(CLS, "appDestroy"); }

    // ---- the core's callbacks ----
    public static native void nativeOnLocalNotificationOnRunning(String json);
    public static native void nativeOnLocalNotificationAtBackGround(String json);
    public static native void nativeAppLaunchWithKakaoLink(String userId);
    public static native void nativeAppLaunchWithStoryLink(String userId);
    public static native void nativeRecvieFacebookPostingSuccess();
    public static native void nativeRecvieFacebookPostingFail();
    public static native void nativeIsKakaoAvailable(String value);
    public static native void nativeIsStoryAvailable(String value);
    public static native void nativeShowToast(int value);
}
