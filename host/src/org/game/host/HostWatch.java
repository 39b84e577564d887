package org.game.host;

/**
 * The host's view into the running game (libgame.so's host-only entry points): whether the running scene has
 * settled, where a named node is, design points to device pixels, the scene ids, and a wall clock of its own.
 * Render thread only.
 * Points are design points from the top left, the pixels of the host's pictures.
 */
final class HostWatch {
    private HostWatch() {}

    /**
     * The running scene's names ("CHomeScene JQSCENE_HOME 6") and the classes of the game's nodes shown on it once it
     * has settled, else "".
     */
    static native String nativeSettledScene();

    /** "X Y", the centre of the node of that name (nth: which of several, -1: the one shown), or why there is none. */
    static native String nativeLocate(String name, int nth);

    /** The design point in device pixels through the view's letterbox transform; null before the view exists. */
    static native float[] nativeToDevice(float x, float y);

    /**
     * The game's wall clock from now on: epochSeconds (since 1970), moving on with the engine's frames; the game's
     * log tells the local time it took.
     */
    static native void nativeSetClock(long epochSeconds);

    /** One line per scene id: "ID NAME". */
    static native String nativeScenes();
}
