package com.peldan.jq.zn512;

import org.stage.lib.Shell;

/** The portal listener: the customer centre, and the core's callbacks for store and login results. */
public final class IKDListenerForVelmora {
    static final String CLS = "com/peldan/jq/zn512/IKDListenerForVelmora";

    private IKDListenerForVelmora() {}

    public static void openCustomerCenter() { Shell.callVoid(CLS, "openCustomerCenter"); }

    public static native void purchaseSuccessJNI(String json);
    public static native void purchaseFailJNI(String json);
    public static native void loginSuccessJNI(String json);
    public static native void loginFailJNI(String json);
    public static native void logoutJNI(String json);
}
