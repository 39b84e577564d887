package com.peldan.jq.zn512;

import org.stage.lib.Shell;

/** The portal purchase delegate. */
public final class RQDelegateForVelmora {
    static final String CLS = "com/peldan/jq/zn512/RQDelegateForVelmora";

    private RQDelegateForVelmora() {}

    public static void restorePurchaseItem(String text) { Shell.callVoid(CLS, "restorePurchaseItem", text); }
}
