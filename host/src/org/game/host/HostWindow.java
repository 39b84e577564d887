package org.game.host;

import java.awt.Color;
import java.awt.Dimension;
import java.awt.Graphics;
import java.awt.Graphics2D;
import java.awt.GraphicsEnvironment;
import java.awt.HeadlessException;
import java.awt.Rectangle;
import java.awt.RenderingHints;
import java.awt.Toolkit;
import java.awt.event.KeyAdapter;
import java.awt.event.KeyEvent;
import java.awt.event.MouseAdapter;
import java.awt.event.MouseEvent;
import java.awt.event.WindowAdapter;
import java.awt.event.WindowEvent;
import java.awt.image.BufferedImage;
import java.awt.image.DataBufferInt;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Locale;
import java.util.Map;
import java.util.concurrent.atomic.AtomicBoolean;
import java.util.function.Consumer;

import javax.swing.JFrame;
import javax.swing.JPanel;
import javax.swing.SwingUtilities;
import javax.swing.WindowConstants;

/**
 * The host's window (--window): the frames the game draws, shown as the phone's surface shows them, and the mouse
 * and the keyboard as the phone's touches, back key and keyboard. Each frame is drawn by the engine's canvas as a
 * shot draws it, at the design size, and scaled to fit the window with the letterbox kept; the window opens at the
 * design size, or smaller to fit the display. A frame that comes while the last one is still being painted is
 * dropped, not queued, so a slow paint never holds the game back.
 * A mouse press, drag and release are touch 0's down, move and up at the design point under the pointer (the point
 * a tap command takes); Escape is the back key; typed characters and the delete key go to the text field holding
 * the keyboard; closing the window stops the host as quit does. There is no sound.
 */
final class HostWindow {
    // The design size (named apart from the Swing components' own WIDTH and HEIGHT, which they inherit).
    static final int DESIGN_WIDTH = 569;
    static final int DESIGN_HEIGHT = 853;

    /** What the window hands to the host: work for the render thread, and the stop when it is closed. */
    interface Host {
        void onRenderThread(Runnable work);
        /** The window went: "closed" by its close button, "gone" when destroyed outright. */
        void closed(String how);
    }

    private final Host host;
    private final BufferedImage image = new BufferedImage(DESIGN_WIDTH, DESIGN_HEIGHT, BufferedImage.TYPE_INT_RGB);
    private final int[] shown = ((DataBufferInt) image.getRaster().getDataBuffer()).getData();
    private final int[] drawn = new int[DESIGN_WIDTH * DESIGN_HEIGHT];
    // A frame copied into the image and not painted yet: the next one is dropped until it has been.
    private final AtomicBoolean pending = new AtomicBoolean();
    private JFrame frame;
    private Surface surface;
    private boolean touching;
    // What the frames cost, per scene in the order first shown: the draw by the canvas plus the copy to the window.
    private final Map<String, Cost> costs = new LinkedHashMap<>();

    /** One scene's frames: offered, drawn and dropped, and the draw-and-copy times of the drawn ones. */
    private static final class Cost {
        long offered, dropped;
        long[] nanos = new long[256];
        int drawn;

        void add(long took) {
            if (drawn == nanos.length) nanos = Arrays.copyOf(nanos, drawn * 2);
            nanos[drawn++] = took;
        }

        String line(String scene) {
            long[] sorted = Arrays.copyOf(nanos, drawn);
            Arrays.sort(sorted);
            double median = drawn == 0 ? 0 : sorted[drawn / 2] / 1e6;
            double p99 = drawn == 0 ? 0 : sorted[Math.min(drawn - 1, (int) (drawn * 0.99))] / 1e6;
            double worst = drawn == 0 ? 0 : sorted[drawn - 1] / 1e6;
            return String.format(Locale.ROOT,
                                 "window %s: %d frames, %d drawn, %d dropped; draw and copy median %.2f ms, 99th"
                                     + " percentile %.2f ms, worst %.2f ms",
                                 scene, offered, drawn, dropped, median, p99, worst);
        }
    }

    private HostWindow(Host host) {
        this.host = host;
    }

    /** The window, open; null (with the reason logged) where there is no display to open it on. */
    static HostWindow open(Host host, Consumer<String> log) {
        if (GraphicsEnvironment.isHeadless()) {
            log.accept("--window: no display (DISPLAY is not set or cannot be reached), running without the window");
            return null;
        }
        HostWindow window = new HostWindow(host);
        try {
            SwingUtilities.invokeAndWait(window::build);
        } catch (HeadlessException e) {
            log.accept("--window: no display (" + e.getMessage() + "), running without the window");
            return null;
        } catch (Exception e) {
            Throwable cause = e.getCause() != null ? e.getCause() : e;
            log.accept("--window: cannot open the window (" + cause + "), running without it");
            return null;
        }
        Dimension size = window.surface.getSize();
        log.accept(String.format(Locale.ROOT, "window %d x %d (the %d x %d design scaled by %.3f)", size.width,
                                 size.height, DESIGN_WIDTH, DESIGN_HEIGHT, window.surface.scale()));
        return window;
    }

    private void build() {
        frame = new JFrame("game-host");
        frame.setDefaultCloseOperation(WindowConstants.DO_NOTHING_ON_CLOSE);
        frame.addWindowListener(new WindowAdapter() {
            @Override
            public void windowClosing(WindowEvent e) {
                host.closed("closed");
            }

            @Override
            public void windowOpened(WindowEvent e) {
                takeKeyboard();
            }

        });
        surface = new Surface();
        // A window destroyed outright by another X client (not closed by its button) tells the toolkit nothing
        // but the focus it loses: while it has not the focus, the X server is asked every two seconds whether a
        // window of its name is still there (by xwininfo, where installed).
        frame.addWindowFocusListener(new WindowAdapter() {
            @Override
            public void windowGainedFocus(WindowEvent e) {
                focused = true;
            }

            @Override
            public void windowLostFocus(WindowEvent e) {
                focused = false;
            }
        });
        new javax.swing.Timer(2000, e -> {
            if (!focused && !checking) {
                checking = true;
                Thread check = new Thread(() -> {
                    if (windowGone()) host.closed("gone");
                    checking = false;
                }, "host-window-check");
                check.setDaemon(true);
                check.start();
            }
        }).start();
        // The design size, or what fits the display's usable area with the letterbox kept.
        Rectangle usable = GraphicsEnvironment.getLocalGraphicsEnvironment().getMaximumWindowBounds();
        double fit = Math.min(1.0, Math.min(usable.width / (double) DESIGN_WIDTH, (usable.height - 40) / (double) DESIGN_HEIGHT));
        if (!(fit > 0)) fit = 1.0;
        surface.setPreferredSize(new Dimension((int) Math.round(DESIGN_WIDTH * fit), (int) Math.round(DESIGN_HEIGHT * fit)));
        Arrays.fill(shown, 0x0f2042);
        Input input = new Input();
        surface.addMouseListener(input);
        surface.addMouseMotionListener(input);
        surface.setFocusable(true);
        surface.addKeyListener(new Keys());
        frame.setContentPane(surface);
        frame.pack();
        frame.setLocation(0, 0);
        frame.setVisible(true);
        takeKeyboard();
    }

    /**
     * The keyboard to the window as it opens, without a first click: with no window manager (an X server of a
     * road's own) nobody else gives it the focus, so the window asks for it itself, the frame before the surface in it.
     */
    private volatile boolean focused;
    private volatile boolean checking;

    /** The X server knows no window named as this one: it was destroyed. False when that cannot be asked. */
    private static boolean windowGone() {
        try {
            Process p = new ProcessBuilder("xwininfo", "-name", "game-host").redirectErrorStream(true).start();
            String out = new String(p.getInputStream().readAllBytes(), java.nio.charset.StandardCharsets.UTF_8);
            return p.waitFor() != 0 && out.contains("No window with name");
        } catch (java.io.IOException e) {
            return false;  // no xwininfo here
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
            return false;
        }
    }

    private void takeKeyboard() {
        frame.toFront();
        frame.requestFocus();
        surface.requestFocus();
    }

    /**
     * Render thread, after each frame of the scene (its class as the scene line names it): the frame drawn into the
     * window, unless the last one is still waiting to be painted (then it is dropped).
     */
    void offer(String scene) {
        Cost cost = costs.computeIfAbsent(scene, k -> new Cost());
        ++cost.offered;
        if (pending.get()) {
            ++cost.dropped;
            return;
        }
        long start = System.nanoTime();
        if (!HostWatch.nativeFramePixels(drawn)) return;
        synchronized (image) {
            System.arraycopy(drawn, 0, shown, 0, drawn.length);
        }
        cost.add(System.nanoTime() - start);
        pending.set(true);
        surface.repaint();
    }

    /** The lines the host logs when it stops: per scene, the frames shown and dropped and what drawing one cost. */
    List<String> summary() {
        List<String> lines = new ArrayList<>();
        for (Map.Entry<String, Cost> e : costs.entrySet()) lines.add(e.getValue().line(e.getKey()));
        return lines;
    }

    void close() {
        SwingUtilities.invokeLater(() -> {
            if (frame != null) frame.dispose();
        });
    }

    /** The frames, scaled to fit with the letterbox kept. */
    private final class Surface extends JPanel {
        private static final long serialVersionUID = 1L;

        Surface() {
            setBackground(Color.BLACK);
            setDoubleBuffered(true);
        }

        double scale() {
            return Math.min(getWidth() / (double) DESIGN_WIDTH, getHeight() / (double) DESIGN_HEIGHT);
        }

        int left() {
            return (int) Math.round((getWidth() - DESIGN_WIDTH * scale()) / 2);
        }

        int top() {
            return (int) Math.round((getHeight() - DESIGN_HEIGHT * scale()) / 2);
        }

        @Override
        protected void paintComponent(Graphics g) {
            super.paintComponent(g);
            Graphics2D g2 = (Graphics2D) g;
            double s = scale();
            if (s != 1.0)
                g2.setRenderingHint(RenderingHints.KEY_INTERPOLATION, RenderingHints.VALUE_INTERPOLATION_BILINEAR);
            synchronized (image) {
                g2.drawImage(image, left(), top(), (int) Math.round(DESIGN_WIDTH * s), (int) Math.round(DESIGN_HEIGHT * s), null);
            }
            pending.set(false);
            Toolkit.getDefaultToolkit().sync();
        }

        /** The design point under a window point; null in the letterbox. */
        float[] designPoint(int x, int y) {
            double s = scale();
            double dx = (x - left()) / s, dy = (y - top()) / s;
            if (dx < 0 || dy < 0 || dx >= DESIGN_WIDTH || dy >= DESIGN_HEIGHT) return null;
            return new float[] {(float) dx, (float) dy};
        }
    }

    /** The mouse as touch 0: press, drag and release at the design point, through the view's letterbox transform. */
    private final class Input extends MouseAdapter {
        @Override
        public void mousePressed(MouseEvent e) {
            if (e.getButton() != MouseEvent.BUTTON1) return;
            float[] p = surface.designPoint(e.getX(), e.getY());
            if (p == null) return;
            touching = true;
            host.onRenderThread(() -> touch(p, 0));
        }

        @Override
        public void mouseDragged(MouseEvent e) {
            if (!touching) return;
            float[] p = clamp(e);
            host.onRenderThread(() -> touch(p, 1));
        }

        @Override
        public void mouseReleased(MouseEvent e) {
            if (e.getButton() != MouseEvent.BUTTON1 || !touching) return;
            touching = false;
            float[] p = clamp(e);
            host.onRenderThread(() -> touch(p, 2));
        }

        /** A drag leaving the picture stays on its edge, as a finger stays on the glass. */
        private float[] clamp(MouseEvent e) {
            double s = surface.scale();
            double dx = (e.getX() - surface.left()) / s, dy = (e.getY() - surface.top()) / s;
            return new float[] {(float) Math.max(0, Math.min(DESIGN_WIDTH - 1, dx)), (float) Math.max(0, Math.min(DESIGN_HEIGHT - 1, dy))};
        }

        /** Render thread: 0 down, 1 move, 2 up. */
        private void touch(float[] p, int phase) {
            float[] d = HostWatch.nativeToDevice(p[0], p[1]);
            if (d == null) return;
            if (phase == 0) org.stage.lib.StageRenderer.nativeTouchesBegin(0, d[0], d[1]);
            else if (phase == 1) org.stage.lib.StageRenderer.nativeTouchesMove(0, d[0], d[1]);
            else org.stage.lib.StageRenderer.nativeTouchesEnd(0, d[0], d[1]);
        }
    }

    /** Escape as the back key; typed characters and the delete key for the text field holding the keyboard. */
    private final class Keys extends KeyAdapter {
        @Override
        public void keyPressed(KeyEvent e) {
            if (e.getKeyCode() == KeyEvent.VK_ESCAPE)
                host.onRenderThread(() -> GameHost.log("window: Escape, back key " + (org.stage.lib.StageRenderer
                    .nativeKeyDown(org.stage.lib.StageRenderer.KEYCODE_BACK) ? "delivered" : "not taken")));
            else if (e.getKeyCode() == KeyEvent.VK_BACK_SPACE)
                host.onRenderThread(HostWatch::nativeDeleteBackward);
        }

        @Override
        public void keyTyped(KeyEvent e) {
            char c = e.getKeyChar();
            if (c == KeyEvent.CHAR_UNDEFINED || c == '\b' || c == 27 || c == 127) return;
            String text = c == '\r' ? "\n" : String.valueOf(c);
            host.onRenderThread(() -> org.stage.lib.StageRenderer.nativeInsertText(text));
        }
    }
}
