package com.peldan.jq.zn512;

import org.stage.lib.Shell;

/** The activity: the notice board. */
public final class Velmora {
    static final String CLS = "com/peldan/jq/zn512/Velmora";

    private Velmora() {}

    public static void openQuillonBBS(String a, String b) { Shell.callVoid(CLS, "openQuillonBBS", a, b); }
}
