package org.game.host;

/**
 * The host's view into the running game (the host's own entry points, in its build of libgame.so): whether the running scene has
 * settled, where a named node is, design points to device pixels, the scene ids, the shown nodes, the text field's
 * text, frames of a fixed length, the pictures the assets lack, and a wall clock of its own.
 * Render thread only.
 * Points are design points from the top left, the pixels of the host's pictures.
 */
final class HostWatch {
    private HostWatch() {}

    /** The watch, from the application's launch on: once, after the renderer's first native initialiser. */
    static native void nativeInstall();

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

    /**
     * The running scene's nodes worth naming that a player sees (all: every running one), one a line (name, class,
     * centre X Y, touch or -, the text in quotes), after a line that counts them; only those whose name, class or text
     * holds the word unless it is "".
     */
    static native String nativeNodes(String word, boolean all);

    /**
     * "X Y", where a tap on the node of that name lands once the running scene has settled and shows it to a player,
     * with a touch reaching it when touches (nth: which of several, -1: the one seen), else "".
     */
    static native String nativeTapPoint(String name, int nth, boolean touches);

    /** A figure of what the running scene shows, which a change on the screen changes. */
    static native long nativeLook();

    /** Whether a wait can name the word: a scene class as the switch line names it, a scene id or an id's name. */
    static native boolean nativeKnowsScene(String word);

    /** The watch's frames since the running scene's switch line. */
    static native long nativeSceneFrames();

    /** A request of the game connection, an HTTP transfer or a platform answer waits to go out or for its reply. */
    static native boolean nativeNetworkBusy();

    /** One frame of exactly a sixtieth of a second of the game's time, at 60 a second or with --fast. */
    static native void nativeFrame();

    /** The text field holding the keyboard emptied, then the word typed; false when none holds it. */
    static native boolean nativeReplaceText(String word);

    /**
     * The quiet log: no line per picture the assets lack as it is first drawn, and the texture cache's listing kept
     * off standard error (both there when not quiet).
     */
    static native void nativeSetQuietLog(boolean quiet);

    /**
     * The running scene drawn as a shot draws it, into 0xRRGGBB words of the design size (top row first) for the
     * window; false when no scene runs.
     */
    static native boolean nativeFramePixels(int[] rgb);

    /** The delete key for the text field holding the keyboard; false when none holds it. */
    static native boolean nativeDeleteBackward();

    /** The running scene's name as its switch line gives it ("" before the first scene). */
    static native String nativeSceneName();

    /** The names of the pictures the assets lacked so far, one a line, in name order. */
    static native String nativeMissingPictures();
}
