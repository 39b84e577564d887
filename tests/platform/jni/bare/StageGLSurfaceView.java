package org.stage.lib;

/** A GL surface view without the keyboard height. */
public final class StageGLSurfaceView {
    private StageGLSurfaceView() {}
}
