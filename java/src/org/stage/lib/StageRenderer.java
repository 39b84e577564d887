package org.stage.lib;

/**
 * The engine's renderer entry points. The shell calls them on its render thread: the native initialiser each
 * time a GL surface exists, then one nativeRender per frame, touches in device pixels, the back key, pause and
 * resume.
 */
public final class StageRenderer {
    /** Android's KEYCODE_BACK. */
    public static final int KEYCODE_BACK = 4;

    private StageRenderer() {}

    public static native void nativeInit(int width, int height);
    public static native void nativeRender();
    /** A PNG of the running scene; false when none could be written. */
    public static native boolean nativeShot(String file);
    /** A numbered picture after every scene switch and popup into the folder (empty: none). */
    public static native void nativeSetShotFolder(String folder);
    /** Whether pictures missing from the assets show their names on their panels. */
    public static native void nativeSetPlaceholderNames(boolean on);
    public static native boolean nativeTouchesBegin(int id, float x, float y);
    public static native boolean nativeTouchesMove(int id, float x, float y);
    public static native boolean nativeTouchesEnd(int id, float x, float y);
    public static native boolean nativeTouchesCancel(int id, float x, float y);
    public static native boolean nativeKeyDown(int keyCode);
    /** Text typed on the keyboard, for the text field holding it; false when none does. */
    public static native boolean nativeInsertText(String text);
    public static native void nativeOnPause();
    public static native void nativeOnResume();
}
