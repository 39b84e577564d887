package com.peldan.jq.zn512;

/** A portal listener with its callbacks only. */
public final class IKDListenerForVelmora {
    private IKDListenerForVelmora() {}

    public static native void purchaseSuccessJNI(String json);
    public static native void purchaseFailJNI(String json);
    public static native void loginSuccessJNI(String json);
    public static native void loginFailJNI(String json);
    public static native void logoutJNI(String json);
}
