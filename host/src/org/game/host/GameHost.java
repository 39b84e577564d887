package org.game.host;

import org.stage.lib.DesktopShell;
import org.stage.lib.JavaCalls;
import org.stage.lib.Shell;
import org.stage.lib.StageRenderer;

import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStreamReader;
import java.nio.charset.StandardCharsets;
import java.nio.file.Path;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Locale;
import java.util.Map;
import java.util.concurrent.ConcurrentLinkedQueue;
import java.util.concurrent.atomic.AtomicReference;

/**
 * The desktop host: plays the part of the phone's shell. It loads libgame.so, calls the renderer's native
 * initialiser with a screen size, drives frames at 60 per second on its render thread, forwards touches and the
 * back key typed on standard input, answers the core's Java calls with desktop behaviour and stops on
 * appDestroy, after --seconds N, on "quit" or on Ctrl-C.
 */
public final class GameHost {
    private static final long FRAME_NANOS = 1_000_000_000L / 60;
    private static final String USAGE = String.join("\n",
        "usage: game-host [--seconds N] [--width W] [--height H] [--data DIR] [--assets DIR] [--shots DIR] [--trace]",
        "  --seconds N   stop after N seconds (default: run until appDestroy, quit or Ctrl-C)",
        "  --width W, --height H   the screen in device pixels (default 1080 x 1920)",
        "  --data DIR    data root holding the application folder (default $XDG_DATA_HOME or ~/.local/share)",
        "  --assets DIR  the packaged assets (default: the build's sample assets)",
        "  --shots DIR   a numbered PNG after every scene switch and every popup that opens",
        "  --trace       print every call the core makes into Java",
        "commands on standard input (device pixels, y down):",
        "  tap X Y | down ID X Y | move ID X Y | up ID X Y | back | pause | resume | shot FILE | quit");

    private final ConcurrentLinkedQueue<Runnable> input = new ConcurrentLinkedQueue<>();
    private final AtomicReference<String> stopReason = new AtomicReference<>();
    private volatile boolean paused;
    private long frames;

    private double seconds = -1;
    private int width = 1080;
    private int height = 1920;
    private Path dataRoot = DesktopShell.defaultDataRoot();
    private String assets = System.getProperty("game.assets", "");
    private boolean trace;
    private String shots = "";

    public static void main(String[] args) throws Exception {
        GameHost host = new GameHost();
        if (!host.parse(args)) {
            System.err.println(USAGE);
            System.exit(2);
        }
        System.exit(host.run());
    }

    static void log(String line) {
        synchronized (System.out) {
            System.out.println("[host] " + line);
            System.out.flush();
        }
    }

    private boolean parse(String[] args) {
        try {
            for (int i = 0; i < args.length; ++i) {
                switch (args[i]) {
                    case "--seconds": seconds = Double.parseDouble(args[++i]); break;
                    case "--width": width = Integer.parseInt(args[++i]); break;
                    case "--height": height = Integer.parseInt(args[++i]); break;
                    case "--data": dataRoot = Path.of(args[++i]); break;
                    case "--assets": assets = args[++i]; break;
                    case "--trace": trace = true; break;
                    case "--shots": shots = args[++i]; break;
                    case "--help": case "-h": return false;
                    default:
                        System.err.println("game-host: unknown argument " + args[i]);
                        return false;
                }
            }
        } catch (ArrayIndexOutOfBoundsException | NumberFormatException e) {
            System.err.println("game-host: bad arguments");
            return false;
        }
        return width > 0 && height > 0;
    }

    private int run() throws IOException, InterruptedException {
        DesktopShell shell = new DesktopShell(dataRoot, assets, GameHost::log, () -> stop("appDestroy"));
        Shell.install(shell);
        if (trace) JavaCalls.addListener(c -> log("java call " + c + " on " + c.thread));
        log("data folder " + dataRoot.resolve(DesktopShell.PACKAGE) + ", assets " + (assets.isEmpty() ? "(none)" : assets));

        System.loadLibrary("game");
        log("libgame.so loaded");

        Thread render = new Thread(this::renderLoop, "GLThread");
        Runtime.getRuntime().addShutdownHook(new Thread(() -> {
            if (stop("Ctrl-C")) {
                try {
                    render.join(2000);
                } catch (InterruptedException ignored) {
                    Thread.currentThread().interrupt();
                }
            }
        }, "host-shutdown"));
        startConsole();
        render.start();
        render.join();
        return 0;
    }

    /** True when this call decided the stop (the first reason wins). */
    private boolean stop(String reason) {
        return stopReason.compareAndSet(null, reason);
    }

    private void renderLoop() {
        log(String.format(Locale.ROOT, "surface %d x %d: native initialiser", width, height));
        StageRenderer.nativeInit(width, height);
        if (!shots.isEmpty()) StageRenderer.nativeSetShotFolder(shots);
        log("launched; the core asked Java for " + summary(JavaCalls.take()));
        final long start = System.nanoTime();
        long next = start;
        while (stopReason.get() == null) {
            Runnable r;
            while ((r = input.poll()) != null) r.run();
            if (seconds >= 0 && System.nanoTime() - start >= (long) (seconds * 1e9)) {
                stop("--seconds " + formatSeconds(seconds));
                break;
            }
            if (!paused) {
                StageRenderer.nativeRender();
                ++frames;
            }
            next += FRAME_NANOS;
            long wait = next - System.nanoTime();
            if (wait > 0) {
                try {
                    Thread.sleep(wait / 1_000_000, (int) (wait % 1_000_000));
                } catch (InterruptedException e) {
                    stop("interrupted");
                }
            } else {
                next = System.nanoTime();  // late: no catch-up burst
            }
        }
        String reason = stopReason.get();
        // An activity pauses before it goes away; appDestroy has already run the background hook itself.
        if (!"appDestroy".equals(reason) && !paused) StageRenderer.nativeOnPause();
        List<JavaCalls.Call> later = JavaCalls.take();
        if (!later.isEmpty()) log("since the launch the core called " + summary(later));
        double elapsed = (System.nanoTime() - start) / 1e9;
        log(String.format(Locale.ROOT, "stopped (%s) after %d frames in %.2f s (%.1f per second)", reason, frames,
                          elapsed, frames / Math.max(elapsed, 1e-9)));
    }

    /** "name, name x3, ..." in the order first called. */
    private static String summary(List<JavaCalls.Call> calls) {
        if (calls.isEmpty()) return "nothing";
        Map<String, Integer> counts = new LinkedHashMap<>();
        for (JavaCalls.Call c : calls) counts.merge(c.method, 1, Integer::sum);
        StringBuilder b = new StringBuilder();
        for (Map.Entry<String, Integer> e : counts.entrySet()) {
            if (b.length() > 0) b.append(", ");
            b.append(e.getKey());
            if (e.getValue() > 1) b.append(" x").append(e.getValue());
        }
        return b.toString();
    }

    private static String formatSeconds(double s) {
        return s == Math.rint(s) ? String.valueOf((long) s) : String.valueOf(s);
    }

    /** Standard input: touches and keys, run on the render thread between frames. */
    private void startConsole() {
        Thread console = new Thread(() -> {
            try (BufferedReader in = new BufferedReader(new InputStreamReader(System.in, StandardCharsets.UTF_8))) {
                String line;
                while ((line = in.readLine()) != null) {
                    Runnable cmd = command(line.trim());
                    if (cmd != null) input.add(cmd);
                }
            } catch (IOException ignored) {
                // no console: the host runs on
            }
        }, "host-console");
        console.setDaemon(true);
        console.start();
    }

    private Runnable command(String line) {
        if (line.isEmpty()) return null;
        String[] w = line.split("\\s+");
        try {
            switch (w[0]) {
                case "tap": {
                    float x = Float.parseFloat(w[1]), y = Float.parseFloat(w[2]);
                    return () -> {
                        boolean claimed = StageRenderer.nativeTouchesBegin(0, x, y);
                        StageRenderer.nativeTouchesEnd(0, x, y);
                        log("tap " + x + " " + y + (claimed ? " claimed" : " not claimed"));
                    };
                }
                case "down": return touch("down", w, StageRenderer::nativeTouchesBegin);
                case "move": return touch("move", w, StageRenderer::nativeTouchesMove);
                case "up": return touch("up", w, StageRenderer::nativeTouchesEnd);
                case "back":
                    return () -> log("back key " + (StageRenderer.nativeKeyDown(StageRenderer.KEYCODE_BACK)
                                                    ? "delivered" : "not taken"));
                case "pause":
                    return () -> {
                        if (paused) return;
                        paused = true;
                        StageRenderer.nativeOnPause();
                        log("paused");
                    };
                case "resume":
                    return () -> {
                        if (!paused) return;
                        paused = false;
                        StageRenderer.nativeOnResume();
                        log("resumed");
                    };
                case "shot": {
                    String file = line.substring(4).trim();
                    if (file.isEmpty()) throw new ArrayIndexOutOfBoundsException();
                    return () -> log("shot " + file + (StageRenderer.nativeShot(file) ? "" : " failed"));
                }
                case "quit": return () -> stop("quit");
                default:
                    log("unknown command: " + line + "\n" + USAGE);
                    return null;
            }
        } catch (ArrayIndexOutOfBoundsException | NumberFormatException e) {
            log("bad command: " + line);
            return null;
        }
    }

    private interface TouchEntry {
        boolean call(int id, float x, float y);
    }

    private static Runnable touch(String name, String[] w, TouchEntry entry) {
        int id = Integer.parseInt(w[1]);
        float x = Float.parseFloat(w[2]), y = Float.parseFloat(w[3]);
        return () -> log(name + " " + id + " " + x + " " + y + (entry.call(id, x, y) ? " claimed" : ""));
    }
}
