package org.game.jnitest;

/** The probe library's entry points (see Probe.cpp): frames, observers and state of the real libgame.so. */
final class Probe {
    private Probe() {}

    /** What JNI_OnLoad returns when called again with this VM. */
    static native int onLoadVersion();
    /** n engine frames of 16 667 us each, on the calling (engine) thread. */
    static native void frames(int n);
    /** Records every notification of the name: "name|engine thread 1/0|frame|payload JSON". */
    static native void observe(String name);
    static native String[] takeDeliveries();
    /** Records the network-error popup seam; scripts whether the current scene is the settings scene. */
    static native void seams(boolean settingsScene);
    static native void setTouchLock(boolean on);
    /** Sets a clear colour the launch hook would overwrite. */
    static native void markClearColor();
    static native String state(String key);
    /** Runs one platform operation with fixed arguments; its result as text. */
    static native String op(String name);
}
