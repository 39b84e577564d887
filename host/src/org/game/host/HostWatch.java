package org.game.host;

/**
 * The host's view into the running game (libgame.so's host-only entry points): whether the running scene has
 * settled, where a named node is, design points to device pixels, and the scene ids. Render thread only.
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

    /** One line per scene id: "ID NAME". */
    static native String nativeScenes();
}
