package org.stage.lib;

/** The engine's GL surface view; the core asks it for the soft keyboard's height and opens and closes it. */
public final class StageGLSurfaceView {
    static final String CLS = "org/stage/lib/StageGLSurfaceView";

    private StageGLSurfaceView() {}

    public static int KeybordHeigth() { return Shell.callInt(CLS, "KeybordHeigth"); }
    public static void openKeyboard(int kind) { Shell.callVoid(CLS, "openKeyboard", kind); }
    public static void closeKeyboard() { Shell.callVoid(CLS, "closeKeyboard"); }
}
