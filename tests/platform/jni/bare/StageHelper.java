package org.stage.lib;

/** A helper class without the game's static methods: only the callbacks and the analytics remain. */
public final class StageHelper {
    static final String CLS = "org/stage/lib/StageHelper";

    private StageHelper() {}

    public static void sendEventFlurry(String name, boolean timed) { Shell.callVoid(CLS, "sendEventFlurry", name, timed); }
    public static void sendEventDictFlurry(String name, String json, boolean timed) {
        Shell.callVoid(CLS, "sendEventDictFlurry", name, json, timed);
    }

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
