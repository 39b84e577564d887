package org.game.host;

import org.stage.lib.DesktopShell;
import org.stage.lib.JavaCalls;
import org.stage.lib.Shell;
import org.stage.lib.StageRenderer;

import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStreamReader;
import java.lang.reflect.Proxy;
import java.nio.charset.StandardCharsets;
import java.nio.file.AccessDeniedException;
import java.nio.file.FileSystemException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Locale;
import java.util.Map;
import java.util.concurrent.ConcurrentLinkedQueue;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.atomic.AtomicReference;

/**
 * The desktop host: plays the part of the phone's shell. It loads libgame.so, calls the renderer's native
 * initialiser with a screen size, drives frames at 60 per second on its render thread, forwards touches and the
 * back key typed on standard input, answers the core's Java calls with desktop behaviour and stops on
 * appDestroy, after --seconds N, on "quit" or on Ctrl-C. Each frame is a sixtieth of a second of the game's time; with
 * --fast the frames follow each other as fast as they compute.
 */
public final class GameHost {
    private static final long FRAME_NANOS = 1_000_000_000L / 60;
    private static final int EXIT_WAIT = 3;
    private static final double WAIT_SECONDS = 60;
    private static final int SETTLE_FRAMES = 30;
    private static final String USAGE = String.join("\n",
        "usage: game-host [--seconds N] [--width W] [--height H] [--data DIR] [--assets DIR] [--shots DIR] [--clock T]",
        "                 [--fast] [--window] [--verbose] [--trace]",
        "  --seconds N   stop after N seconds (default: run until appDestroy, quit or Ctrl-C)",
        "  --width W, --height H   the surface in device pixels (default 1080 x 1920)",
        "  --data DIR    data root holding the application folder (default $XDG_DATA_HOME or ~/.local/share)",
        "  --assets DIR  the packaged assets (default: the build's sample assets)",
        "  --shots DIR   a numbered PNG of every scene once it has settled and of every popup that opens",
        "  --clock T     the game's wall clock starts at T (seconds since 1970) and moves on with the frames, so that",
        "                the times the screens show do not depend on when the host runs (default: the real clock)",
        "  --fast        frames as fast as they compute, each a sixtieth of a second of the game's time: the same frames",
        "                and the same results as at 60 per second, in less time (--seconds still counts real seconds)",
        "  --window      show the frames in a window of the design size (smaller to fit the display) that takes the",
        "                mouse as touches, Escape as the back key and typing as the keyboard; closing it quits (no sound;",
        "                without a display the host runs without it)",
        "  --verbose     the chatter too: a line per picture the assets lack as it is first drawn, per local push and",
        "                per shell call the desktop does not answer (without it: one line at the end counts the pictures)",
        "  --trace       print every call the core makes into Java",
        "  --help        this text",
        "Commands come one a line on standard input (\"help\" lists them); points are design points from the top",
        "left (569 x 853, the pixels of every picture) whatever the surface size. The log is on standard error.");
    private static final String COMMANDS = String.join("\n",
        "commands (points: design points from the top left, the pixels of the pictures):",
        "  tap X Y            a touch down and up at one point",
        "  tap NAME [N]       the same on the centre of the running scene's node of that name (N: the N-th of several)",
        "  down ID X Y, move ID X Y, up ID X Y   one finger's touch, by id",
        "  back               the back key",
        "  text WORD          the text field holding the keyboard emptied, then WORD typed into it (WORD replaces",
        "                     what it held)",
        "  wait SCENE [S]     hold the next commands until SCENE (its class, id or id's name) runs and has settled,",
        "                     at most S seconds (default " + (int) WAIT_SECONDS + "); a wait that fails makes the exit status " + EXIT_WAIT,
        "                     (a SCENE the game does not know is refused at once, and fails too)",
        "  wait shown WORD [S]   the same until the settled scene shows a node of that name or of that class",
        "                     (a popup that opens well after the command that set it off)",
        "  wait touchable NAME [S]   the same until the settled scene shows a button of that name that takes touches",
        "                     (a button the screen enables later)",
        "  nodes [WORD]       the running scene's shown nodes with a name, a text, a game class or touches, one a line:",
        "                     name (- for none), class, centre X Y, touch or -, the text in quotes; only those whose",
        "                     name, class or text holds WORD (any case) when given",
        "  scenes             the scene ids the game knows",
        "  clock T            the game's wall clock set to T (seconds since 1970) now, moving on with the frames;",
        "                     given before the tap into the screen that draws the opponent (the rank league's",
        "                     entrance, a challenge stage's clubs) and again before the start, a match plays the same",
        "                     at any pace and speed (the loading screens seed its random draws from the clock)",
        "  pause, resume      the activity going to the background and back",
        "  shot FILE          a PNG of the running scene",
        "  names off|on       placeholder pictures without or with their names",
        "  help               this list",
        "  quit               stop the host");
    private static final int EXIT_USAGE = 2;
    private static final int EXIT_SETUP = 1;
    private static final int MAX_SIDE = 16384;
    private static final long MAX_CLOCK = 253402300799L;  // the last second of the year 9999

    private final ConcurrentLinkedQueue<Runnable> input = new ConcurrentLinkedQueue<>();
    private final AtomicReference<String> stopReason = new AtomicReference<>();
    private volatile boolean paused;
    // The running scene's names once it has settled ("" while it has not), read after every frame.
    private volatile String settled = "";
    // The frame from which the running scene has stayed settled (it went unsettled before it), and the frames run.
    private volatile long settledSince;
    private volatile boolean waitFailed;
    private volatile boolean waiting;  // a wait is under way (a stop now fails it)
    // The wait under way, for the line a stop writes for it: a stop may end the host before the console thread,
    // which runs the wait, writes its own.
    private final AtomicReference<CutShort> cutShort = new AtomicReference<>();
    private Waiter pendingWait;  // render thread only
    private long frames;

    private double seconds = -1;
    private int width = 1080;
    private int height = 1920;
    private Path dataRoot = DesktopShell.defaultDataRoot();
    private String assets = System.getProperty("game.assets", "");
    private boolean trace;
    private boolean fast;
    private boolean verbose;
    private boolean windowed;
    private HostWindow window;  // the --window, once open on a display
    // The frame of the running scene's switch line (frames counted as above), read after every frame.
    private volatile long sceneLineFrame;
    private String shots = "";
    private long clock = -1;  // the wall clock's start, -1: the real clock

    public static void main(String[] args) throws Exception {
        GameHost host = new GameHost();
        String problem = host.parse(args);
        if ("".equals(problem)) {
            System.out.println(USAGE);
            System.exit(0);
        }
        if (problem != null) {
            // The reason and where to look, not the whole usage: the reason would scroll away above it.
            System.err.println("game-host: " + problem);
            System.err.println("game-host --help lists the options");
            System.exit(EXIT_USAGE);
        }
        problem = host.checkFolders();
        if (problem != null) {
            System.err.println("game-host: " + problem);
            System.exit(EXIT_SETUP);
        }
        System.exit(host.run());
    }

    /** The host's lines go where the game's log goes: standard error. */
    static void log(String line) {
        synchronized (System.err) {
            System.err.println("[host] " + line);
            System.err.flush();
        }
    }

    /** Null when the arguments are usable; otherwise the reason ("" for --help). */
    private String parse(String[] args) {
        for (int i = 0; i < args.length; ++i) {
            String a = args[i];
            if (a.equals("--help") || a.equals("-h")) return "";
            if (a.equals("--trace") || a.equals("--fast") || a.equals("--verbose") || a.equals("--window")) {
                if (a.equals("--trace")) trace = true;
                else if (a.equals("--fast")) fast = true;
                else if (a.equals("--window")) windowed = true;
                else verbose = true;
                continue;
            }
            if (!a.equals("--seconds") && !a.equals("--width") && !a.equals("--height") && !a.equals("--data")
                && !a.equals("--assets") && !a.equals("--shots") && !a.equals("--clock"))
                return "unknown argument " + a;
            // A flag in the place of the value is a value left out (--data --trace would make a folder "--trace").
            if (i + 1 >= args.length || args[i + 1].startsWith("--")) return a + " needs a value";
            String v = args[++i];
            // An empty folder name would be the working directory, unasked.
            if (v.isEmpty() && (a.equals("--data") || a.equals("--assets") || a.equals("--shots")))
                return a + " takes a folder (got an empty value)";
            switch (a) {
                case "--seconds":
                    try {
                        seconds = Double.parseDouble(v);
                    } catch (NumberFormatException e) {
                        seconds = Double.NaN;
                    }
                    // A negative, infinite or NaN figure would never end the run.
                    if (!(seconds >= 0) || Double.isInfinite(seconds))
                        return "--seconds takes a number of seconds, 0 or more (got " + v + ")";
                    break;
                case "--width":
                case "--height": {
                    int n;
                    try {
                        n = Integer.parseInt(v);
                    } catch (NumberFormatException e) {
                        n = 0;
                    }
                    if (n <= 0 || n > MAX_SIDE)
                        return a + " takes a whole number of pixels from 1 to " + MAX_SIDE + " (got " + v + ")";
                    if (a.equals("--width")) width = n; else height = n;
                    break;
                }
                case "--clock":
                    try {
                        clock = Long.parseLong(v);
                    } catch (NumberFormatException e) {
                        clock = -1;
                    }
                    if (clock < 0 || clock > MAX_CLOCK)
                        return "--clock takes whole seconds since 1970, from 0 to " + MAX_CLOCK + " (got " + v + ")";
                    break;
                case "--data": dataRoot = Path.of(v); break;
                case "--assets": assets = v; break;
                default: shots = v; break;
            }
        }
        return null;
    }

    /** Null when the data folder can be written and the assets folder has something in it; otherwise why not. */
    private String checkFolders() {
        Path files = dataRoot.resolve(DesktopShell.PACKAGE).resolve("files");
        if (notAFolder(dataRoot)) return "--data " + dataRoot + " is a file, not a folder";
        String made = makeFolder(files);
        if (made != null) return "cannot make the data folder under " + dataRoot + ": " + made;
        if (!Files.isWritable(files)) return "the data folder " + files + " cannot be written";
        if (assets.isEmpty()) return "no assets folder (--assets DIR)";
        Path a = Path.of(assets);
        if (notAFolder(a)) return "--assets " + assets + " is a file, not a folder";
        if (!Files.isDirectory(a)) return "--assets " + assets + ": no such folder";
        try (var entries = Files.list(a)) {
            if (entries.findAny().isEmpty()) return "--assets " + assets + " is empty";
        } catch (IOException e) {
            return "cannot read --assets " + assets + ": " + reason(e);
        }
        if (!shots.isEmpty()) {
            if (notAFolder(Path.of(shots))) return "--shots " + shots + " is a file, not a folder";
            String madeShots = makeFolder(Path.of(shots));
            if (madeShots != null) return "cannot make the --shots folder " + shots + ": " + madeShots;
        }
        return null;
    }

    /**
     * Null once FOLDER exists as a folder; otherwise why it cannot. A file on its way is named as such: the file
     * system's own exception names only the path, which reads as no reason at all.
     */
    private static String makeFolder(Path folder) {
        for (Path p = folder; p != null; p = p.getParent()) {
            if (Files.isDirectory(p)) break;
            if (notAFolder(p)) return p + " is a file, not a folder";
        }
        try {
            Files.createDirectories(folder);
            return null;
        } catch (IOException | SecurityException e) {
            return reason(e);
        }
    }

    /** Something is there, but not a folder (a file, a device, a link to one). */
    private static boolean notAFolder(Path p) {
        return Files.exists(p) && !Files.isDirectory(p);
    }

    /** An input/output failure in words: the system's reason where it gives one, not only the path it names. */
    private static String reason(Exception e) {
        if (e instanceof AccessDeniedException) return "permission denied";
        if (e instanceof FileSystemException) {
            String why = ((FileSystemException) e).getReason();
            if (why != null) return why;
        }
        if (e instanceof SecurityException) return "not allowed (" + e.getMessage() + ")";
        return e.getClass().getSimpleName() + (e.getMessage() == null ? "" : " " + e.getMessage());
    }

    private int run() throws IOException, InterruptedException {
        DesktopShell shell = new DesktopShell(dataRoot, assets, GameHost::log, () -> stop("appDestroy"));
        shell.setVerbose(verbose);
        Shell.install(shell);
        if (trace) JavaCalls.addListener(c -> log("java call " + c + " on " + c.thread));
        log("data folder " + dataRoot.resolve(DesktopShell.PACKAGE) + ", assets " + (assets.isEmpty() ? "(none)" : assets));

        System.loadLibrary("game");
        log("libgame.so loaded");

        Thread render = new Thread(this::renderLoop, "GLThread");
        // The signals name themselves in the stop line; the shutdown hook covers any other way the JVM ends.
        handleSignal("INT", "Ctrl-C");
        handleSignal("TERM", "SIGTERM");
        Runtime.getRuntime().addShutdownHook(new Thread(() -> {
            if (stop("shutdown")) {
                try {
                    render.join(2000);
                } catch (InterruptedException ignored) {
                    Thread.currentThread().interrupt();
                }
            }
        }, "host-shutdown"));
        if (windowed) {
            window = HostWindow.open(new HostWindow.Host() {
                @Override
                public void onRenderThread(Runnable work) {
                    input.add(work);
                }

                @Override
                public void closed() {
                    if (stop("window closed")) log("window closed: stopping");
                }
            }, GameHost::log);
        }
        startConsole();
        render.start();
        render.join();
        String reason = stopReason.get();
        if ("Ctrl-C".equals(reason)) return 130;
        if ("SIGTERM".equals(reason)) return 143;
        return waitFailed || waiting ? EXIT_WAIT : 0;
    }

    /**
     * Stops with `reason` on the signal. The JDK's signal class is reached by reflection: it is not part of the
     * public API, and naming it makes the compiler warn.
     */
    private void handleSignal(String name, String reason) {
        try {
            Class<?> signal = Class.forName("sun.misc.Signal");
            Class<?> handler = Class.forName("sun.misc.SignalHandler");
            Object onSignal = Proxy.newProxyInstance(handler.getClassLoader(), new Class<?>[] {handler},
                (proxy, method, args) -> {
                    if (method.getName().equals("handle")) stop(reason);
                    return null;
                });
            signal.getMethod("handle", signal, handler)
                .invoke(null, signal.getConstructor(String.class).newInstance(name), onSignal);
        } catch (ReflectiveOperationException | IllegalArgumentException e) {
            // no such class or a signal the JVM keeps for itself: the shutdown hook reports the stop
        }
    }

    /** True when this call decided the stop (the first reason wins). */
    private boolean stop(String reason) {
        return stopReason.compareAndSet(null, reason);
    }

    private void renderLoop() {
        // Before the game starts, so that no screen has read the real clock.
        if (clock >= 0) HostWatch.nativeSetClock(clock);
        HostWatch.nativeSetPictureLines(verbose);
        log(String.format(Locale.ROOT, "surface %d x %d: native initialiser", width, height));
        StageRenderer.nativeInit(width, height);
        HostWatch.nativeInstall();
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
                // Every frame is a sixtieth of a second of the game's time, at 60 a second as with --fast: the
                // match's tick and the panels that close by the clock then meet on the same frames in both, and a
                // match plays the same at either speed (a late frame slows the game's time instead of jumping it).
                HostWatch.nativeFrame();
                ++frames;
                String now = HostWatch.nativeSettledScene();
                if (now.isEmpty() || !now.equals(settled)) settledSince = frames;
                settled = now;
                sceneLineFrame = frames - HostWatch.nativeSceneFrames();
                judgeWait();
                if (window != null) window.offer(HostWatch.nativeSceneName());
            }
            // With --fast a frame waits for its time only while the game waits for a peer: a reply then comes after
            // as many frames as at 60 a second, and so does what the game draws from the time.
            if (fast && !HostWatch.nativeNetworkBusy()) {
                next = System.nanoTime();
                continue;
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
        reportCutShort();
        String reason = stopReason.get();
        // An activity pauses before it goes away; appDestroy has already run the background hook itself.
        if (!"appDestroy".equals(reason) && !paused) StageRenderer.nativeOnPause();
        List<JavaCalls.Call> later = JavaCalls.take();
        if (!later.isEmpty()) log("since the launch the core called " + summary(later));
        logMissingPictures();
        if (window != null) {
            for (String line : window.summary()) log(line);
            window.close();
        }
        double elapsed = (System.nanoTime() - start) / 1e9;
        log(String.format(Locale.ROOT, "stopped (%s) after %d frames in %.2f s (%.1f per second)", reason, frames,
                          elapsed, frames / Math.max(elapsed, 1e-9)));
    }

    /** One line for the pictures the assets lack (drawn as placeholders), and with --verbose their names. */
    private void logMissingPictures() {
        String names = HostWatch.nativeMissingPictures().stripTrailing();
        int count = names.isEmpty() ? 0 : names.split("\n").length;
        if (count == 0) return;
        String what = count + (count == 1 ? " picture" : " pictures") + " missing from the assets, drawn as placeholders";
        log(verbose ? what + ":\n" + names : what + " (--verbose names them)");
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
                while ((line = in.readLine()) != null && stopReason.get() == null) {
                    String[] w = line.trim().split("\\s+");
                    // A wait holds the commands after it on this thread; the render thread runs on.
                    if (w[0].equals("wait")) {
                        waitFor(w);
                        continue;
                    }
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

    /**
     * wait SCENE [SECONDS]: until the running scene answers to SCENE and has settled, or the time is up; wait shown
     * WORD [SECONDS]: until the settled scene shows a node named WORD or of class WORD; wait touchable NAME
     * [SECONDS]: until it shows a button named NAME that takes touches.
     */
    private void waitFor(String[] w) {
        double limit = WAIT_SECONDS;
        final boolean touchable = w.length >= 2 && w[1].equals("touchable");
        final boolean shown = touchable || (w.length >= 2 && w[1].equals("shown"));
        final int first = shown ? 2 : 1;
        try {
            if (w.length < first + 1 || w.length > first + 2) throw new NumberFormatException();
            if (w.length == first + 2) limit = Double.parseDouble(w[first + 1]);
            if (!(limit >= 0) || Double.isInfinite(limit)) throw new NumberFormatException();
        } catch (NumberFormatException e) {
            log("bad command: " + String.join(" ", w)
                + " (wait SCENE [SECONDS], wait shown WORD [SECONDS] or wait touchable NAME [SECONDS])");
            return;
        }
        final String what = (touchable ? "touchable " : shown ? "shown " : "") + w[first];
        if (!shown && !onRenderThread(() -> HostWatch.nativeKnowsScene(w[first]), false)) {
            waitFailed = true;
            log("wait " + what + ": refused, the game knows no scene of that name (scenes lists the ids; a class as"
                + " the scene line names it)");
            return;
        }
        // A touchable button stands among the shown words with the watch's mark before its name.
        final String word = touchable ? "touchable:" + w[first] : w[first];
        waiting = true;
        // Judged by the render thread after every frame, so that a settled moment shorter than a look from this
        // thread (a few frames with --fast) is not missed; it starts once the commands given before it have run.
        Waiter waiter = new Waiter(word, shown);
        input.add(() -> {
            waiter.from = frames;
            pendingWait = waiter;
        });
        final long start = System.nanoTime();
        final long end = start + (long) (limit * 1e9);
        final CutShort mine = new CutShort(what, start);
        cutShort.set(mine);
        try {
            while (stopReason.get() == null && System.nanoTime() < end) {
                if (waiter.done.await(20, TimeUnit.MILLISECONDS)) {
                    cutShort.compareAndSet(mine, null);
                    log(String.format(Locale.ROOT, "wait %s: settled after %.1f s, %d frames after its scene line", what,
                                      (System.nanoTime() - start) / 1e9, waiter.afterLine));
                    waiting = false;
                    return;
                }
            }
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
        input.add(() -> {
            if (pendingWait == waiter) pendingWait = null;
        });
        waitFailed = true;
        waiting = false;
        String running = settled.isEmpty() ? "nothing settled" : "running " + settled.split(" ")[0];
        if (stopReason.get() != null) {
            reportCutShort();
            return;
        }
        cutShort.compareAndSet(mine, null);
        log("wait " + what + ": failed after " + formatSeconds(limit) + " s (" + running + ")");
    }

    /** The value the call makes on the render thread, between frames; `otherwise` when the host stops first. */
    private <T> T onRenderThread(java.util.function.Supplier<T> call, T otherwise) {
        java.util.concurrent.CompletableFuture<T> answer = new java.util.concurrent.CompletableFuture<>();
        input.add(() -> answer.complete(call.get()));
        try {
            while (stopReason.get() == null) {
                try {
                    return answer.get(50, TimeUnit.MILLISECONDS);
                } catch (java.util.concurrent.TimeoutException e) {
                    // the render thread has not come round yet
                }
            }
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        } catch (java.util.concurrent.ExecutionException e) {
            log("host: " + e.getCause());
        }
        return otherwise;
    }

    /** A wait under way, judged after every frame by the render thread. */
    /** A wait as a stop reports it. */
    private static final class CutShort {
        final String what;
        final long start;

        CutShort(String what, long start) {
            this.what = what;
            this.start = start;
        }
    }

    /**
     * The line of a wait the host's stop cut short, once, by whichever thread comes first: the time it waited, not
     * its limit, so that the log claims no wait that never was.
     */
    private void reportCutShort() {
        CutShort c = cutShort.getAndSet(null);
        if (c == null) return;
        String running = settled.isEmpty() ? "nothing settled" : "running " + settled.split(" ")[0];
        log(String.format(Locale.ROOT, "wait %s: cut short after %.1f s by the host's stop (%s)", c.what,
                          (System.nanoTime() - c.start) / 1e9, running));
    }

    private static final class Waiter {
        final String word;
        final boolean shown;
        final CountDownLatch done = new CountDownLatch(1);
        long from;                 // the frame from which the scene must have stayed settled
        volatile long afterLine;   // when met: the frames from the scene's switch line to the settled moment

        Waiter(String word, boolean shown) {
            this.word = word;
            this.shown = shown;
        }
    }

    /**
     * After a frame: the wait under way is met once the running scene answers to its word and has stayed settled
     * for the settling frames, counted from the wait's start at the earliest (what the commands before it set off,
     * a popup closing after its animation, has had its time to show).
     */
    private void judgeWait() {
        Waiter w = pendingWait;
        if (w == null) return;
        long since = Math.max(w.from, settledSince);
        if (!answers(settled, w.word, w.shown) || frames - since < SETTLE_FRAMES) return;
        w.afterLine = since + SETTLE_FRAMES - sceneLineFrame;
        pendingWait = null;
        w.done.countDown();
    }

    /** The settled words ("SCENE ID_NAME ID | SHOWN...") answer to the word: among the scene's, or the shown. */
    private static boolean answers(String settled, String word, boolean shown) {
        int bar = settled.indexOf(" |");
        String part = bar < 0 ? (shown ? "" : settled) : (shown ? settled.substring(bar + 2) : settled.substring(0, bar));
        return List.of(part.trim().split(" ")).contains(word);
    }

    private Runnable command(String line) {
        if (line.isEmpty()) return null;
        String[] w = line.split("\\s+");
        try {
            switch (w[0]) {
                case "tap": {
                    if (w.length >= 2 && !isNumber(w[1])) {
                        String name = w[1];
                        int nth = w.length > 2 ? Integer.parseInt(w[2]) : -1;
                        return () -> {
                            String at = HostWatch.nativeLocate(name, nth);
                            String[] xy = at.split(" ");
                            if (xy.length != 2 || !isNumber(xy[0])) {
                                log("tap " + name + ": " + at);
                                return;
                            }
                            log("tap " + name + " at " + at + (tapAt(Float.parseFloat(xy[0]), Float.parseFloat(xy[1]))
                                                                ? " claimed" : " not claimed"));
                        };
                    }
                    float x = Float.parseFloat(w[1]), y = Float.parseFloat(w[2]);
                    return () -> log("tap " + x + " " + y + (tapAt(x, y) ? " claimed" : " not claimed"));
                }
                case "down": return touch("down", w, StageRenderer::nativeTouchesBegin);
                case "move": return touch("move", w, StageRenderer::nativeTouchesMove);
                case "up": return touch("up", w, StageRenderer::nativeTouchesEnd);
                case "back":
                    return () -> log("back key " + (StageRenderer.nativeKeyDown(StageRenderer.KEYCODE_BACK)
                                                    ? "delivered" : "not taken"));
                case "text": {
                    String word = line.substring(4).trim();
                    if (word.isEmpty()) throw new ArrayIndexOutOfBoundsException();
                    return () -> log("text " + word + (HostWatch.nativeReplaceText(word) ? "" : " not taken"));
                }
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
                case "names": {
                    String mode = w[1];
                    if (!mode.equals("on") && !mode.equals("off")) throw new ArrayIndexOutOfBoundsException();
                    return () -> {
                        StageRenderer.nativeSetPlaceholderNames(mode.equals("on"));
                        log("names " + mode);
                    };
                }
                case "scenes": return () -> log("scene ids:\n" + HostWatch.nativeScenes().stripTrailing());
                case "clock": {
                    if (w.length != 2) throw new ArrayIndexOutOfBoundsException();
                    long t = Long.parseLong(w[1]);
                    if (t < 0 || t > MAX_CLOCK) throw new NumberFormatException();
                    return () -> HostWatch.nativeSetClock(t);
                }
                case "nodes": {
                    if (w.length > 2) throw new ArrayIndexOutOfBoundsException();
                    String word = w.length == 2 ? w[1] : "";
                    return () -> log(HostWatch.nativeNodes(word).stripTrailing());
                }
                case "help": return () -> log(COMMANDS);
                case "quit": return () -> stop("quit");
                default:
                    log("unknown command: " + w[0] + " (help lists the commands)");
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
        return () -> {
            float[] d = HostWatch.nativeToDevice(x, y);
            boolean claimed = d != null && entry.call(id, d[0], d[1]);
            log(name + " " + id + " " + x + " " + y + (claimed ? " claimed" : ""));
        };
    }

    /** A touch down and up at a design point, through the platform's touch entry in device pixels. */
    private static boolean tapAt(float x, float y) {
        float[] d = HostWatch.nativeToDevice(x, y);
        if (d == null) return false;
        boolean claimed = StageRenderer.nativeTouchesBegin(0, d[0], d[1]);
        StageRenderer.nativeTouchesEnd(0, d[0], d[1]);
        return claimed;
    }

    private static boolean isNumber(String s) {
        try {
            Float.parseFloat(s);
            return true;
        } catch (NumberFormatException e) {
            return false;
        }
    }
}
