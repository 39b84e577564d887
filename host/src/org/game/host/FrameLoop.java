package org.game.host;

import org.stage.lib.JavaCalls;
import org.stage.lib.StageRenderer;

import java.util.ArrayList;
import java.util.Iterator;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Locale;
import java.util.Map;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.ConcurrentLinkedQueue;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.ExecutionException;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.TimeoutException;
import java.util.concurrent.atomic.AtomicBoolean;
import java.util.concurrent.atomic.AtomicReference;
import java.util.function.Supplier;

/**
 * The render thread's loop: the work the console and the window hand it, run between frames; a frame of exactly a
 * sixtieth of a second of the game's time, at 60 a second or with --fast as fast as they compute; after each frame,
 * whether the running scene has settled, the wait and the tap by name under way judged, the taps whose effect is
 * still awaited looked at, and the window's frame offered. It stops on the first stop reason.
 */
final class FrameLoop {
    static final int SETTLE_FRAMES = 30;
    private static final long FRAME_NANOS = 1_000_000_000L / 60;

    private final HostOptions options;
    private final ConcurrentLinkedQueue<Runnable> input = new ConcurrentLinkedQueue<>();
    private final AtomicReference<String> stopReason = new AtomicReference<>();
    private volatile boolean paused;
    // The running scene's names once it has settled ("" while it has not), read after every frame.
    volatile String settled = "";
    // The frame from which the running scene has stayed settled (it went unsettled before it), and the frames run.
    private volatile long settledSince;
    volatile long frames;
    // The frame of the running scene's switch line (frames counted as above), read after every frame.
    private volatile long sceneLineFrame;
    private Waiter pendingWait;      // render thread only
    private TapWaiter pendingTap;    // render thread only
    private final List<TapEffect> effects = new ArrayList<>();  // render thread only
    HostWindow window;  // the --window, once open on a display
    private Runnable onStop = () -> {};

    FrameLoop(HostOptions options) {
        this.options = options;
    }

    /** Work for the render thread, between frames. */
    void queue(Runnable work) {
        input.add(work);
    }

    /** True when this call decided the stop (the first reason wins). */
    boolean stop(String reason) {
        return stopReason.compareAndSet(null, reason);
    }

    String stopReason() {
        return stopReason.get();
    }

    boolean stopped() {
        return stopReason.get() != null;
    }

    /** Run on the render thread as the loop ends, before the stop line (the line of a wait it cut short). */
    void onStop(Runnable work) {
        onStop = work;
    }

    /** The value the call makes on the render thread, between frames; `otherwise` when the host stops first. */
    <T> T onRenderThread(Supplier<T> call, T otherwise) {
        CompletableFuture<T> answer = new CompletableFuture<>();
        input.add(() -> answer.complete(call.get()));
        try {
            while (!stopped()) {
                try {
                    return answer.get(50, TimeUnit.MILLISECONDS);
                } catch (TimeoutException e) {
                    // the render thread has not come round yet
                }
            }
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        } catch (ExecutionException e) {
            GameHost.log("host: " + e.getCause());
        }
        return otherwise;
    }

    void pause() {
        if (paused) return;
        paused = true;
        StageRenderer.nativeOnPause();
        GameHost.log("paused");
    }

    void resume() {
        if (!paused) return;
        paused = false;
        StageRenderer.nativeOnResume();
        GameHost.log("resumed");
    }

    void run() {
        // Before the game starts, so that no screen has read the real clock.
        if (options.clock >= 0) HostWatch.nativeSetClock(options.clock);
        HostWatch.nativeSetQuietLog(!options.verbose);
        GameHost.log(String.format(Locale.ROOT, "surface %d x %d: native initialiser", options.width, options.height));
        StageRenderer.nativeInit(options.width, options.height);
        HostWatch.nativeInstall();
        if (!options.shots.isEmpty()) StageRenderer.nativeSetShotFolder(options.shots);
        GameHost.log("launched; the core asked Java for " + summary(JavaCalls.take()));
        final long start = System.nanoTime();
        long next = start;
        while (!stopped()) {
            Runnable r;
            while ((r = input.poll()) != null) r.run();
            if (options.seconds >= 0 && System.nanoTime() - start >= (long) (options.seconds * 1e9)) {
                stop("--seconds " + formatSeconds(options.seconds));
                break;
            }
            if (!paused) {
                // Every frame is a sixtieth of a second of the game's time, at 60 a second as with --fast: the
                // match's tick and the panels that close by the clock then meet on the same frames in both, and a
                // match plays the same at either speed (a late frame slows the game's time instead of jumping it).
                HostWatch.nativeFrame();
                ++frames;
                afterFrame();
            }
            // With --fast a frame waits for its time only while the game waits for a peer: a reply then comes after
            // as many frames as at 60 a second, and so does what the game draws from the time.
            if (options.fast && !HostWatch.nativeNetworkBusy()) {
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
        onStop.run();
        String reason = stopReason.get();
        // An activity pauses before it goes away; appDestroy has already run the background hook itself.
        if (!"appDestroy".equals(reason) && !paused) StageRenderer.nativeOnPause();
        List<JavaCalls.Call> later = JavaCalls.take();
        if (!later.isEmpty()) GameHost.log("since the launch the core called " + summary(later));
        logMissingPictures();
        if (window != null) {
            for (String line : window.summary()) GameHost.log(line);
            window.close();
        }
        double elapsed = (System.nanoTime() - start) / 1e9;
        GameHost.log(String.format(Locale.ROOT, "stopped (%s) after %d frames in %.2f s (%.1f per second)", reason,
                                   frames, elapsed, frames / Math.max(elapsed, 1e-9)));
    }

    private void afterFrame() {
        String now = HostWatch.nativeSettledScene();
        if (now.isEmpty() || !now.equals(settled)) settledSince = frames;
        settled = now;
        sceneLineFrame = frames - HostWatch.nativeSceneFrames();
        judgeWait();
        judgeTap();
        judgeEffects();
        if (window != null) window.offer(HostWatch.nativeSceneName());
    }

    // ---- waits ----

    /** A wait under way, judged after every frame by the render thread. */
    static final class Waiter {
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

    /** The wait judged from the frame after the commands given before it have run. */
    void startWait(Waiter waiter) {
        input.add(() -> {
            waiter.from = frames;
            pendingWait = waiter;
        });
    }

    void dropWait(Waiter waiter) {
        input.add(() -> {
            if (pendingWait == waiter) pendingWait = null;
        });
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

    // ---- taps ----

    /** A tap by name waiting for a settled scene that shows its node to a player with a touch reaching it. */
    static final class TapWaiter {
        final String name;
        final int nth;
        final CountDownLatch done = new CountDownLatch(1);
        // Taken by the render thread as it taps, or by the console thread as it gives up: whichever comes first.
        final AtomicBoolean taken = new AtomicBoolean();
        long seenSince = -1;  // render thread only: the frame from which it has been seen, no touch reaching it

        TapWaiter(String name, int nth) {
            this.name = name;
            this.nth = nth;
        }
    }

    void startTap(TapWaiter tap) {
        input.add(() -> pendingTap = tap);
    }

    private void judgeTap() {
        TapWaiter t = pendingTap;
        if (t == null) return;
        String at = HostWatch.nativeTapPoint(t.name, t.nth, true);
        if (at.isEmpty()) {
            // A node a player sees that no touch reaches: tapped all the same once the scene has shown it settled for
            // the settling frames (a button the screen enables a moment later has had its time).
            if (HostWatch.nativeTapPoint(t.name, t.nth, false).isEmpty()) {
                t.seenSince = -1;
                return;
            }
            if (t.seenSince < 0) t.seenSince = frames;
            if (frames - t.seenSince < SETTLE_FRAMES) return;
            at = HostWatch.nativeTapPoint(t.name, t.nth, false);
        }
        pendingTap = null;
        if (!t.taken.compareAndSet(false, true)) return;
        String[] xy = at.split(" ");
        tapAt(t.name + " at " + at, Float.parseFloat(xy[0]), Float.parseFloat(xy[1]));
        t.done.countDown();
    }

    /** Why a tap by name finds nothing to tap now (render thread). */
    String whyNoTap(String name, int nth) {
        String at = HostWatch.nativeLocate(name, nth);
        if (!at.matches("-?[0-9.]+ -?[0-9.]+")) return at;
        if (settled.isEmpty()) return "the node is there, but " + runningScene() + " never settled";
        return "the node is there, but no player sees it or no touch on it reaches the game";
    }

    String runningScene() {
        String s = settled;
        if (!s.isEmpty()) return s.split(" ")[0];
        String name = HostWatch.nativeSceneName();
        return name.isEmpty() ? "no scene" : name;
    }

    /**
     * A touch down and up at a design point, through the platform's touch entry in device pixels, logged as "tap
     * LABEL claimed" or "not claimed"; a claimed one is watched for the settling frames for what it changed.
     */
    void tapAt(String label, float x, float y) {
        float[] d = HostWatch.nativeToDevice(x, y);
        if (d == null) {
            GameHost.log("tap " + label + " not claimed");
            return;
        }
        TapEffect effect = new TapEffect(label, HostWatch.nativeLook(), sceneLineFrame);
        boolean claimed = StageRenderer.nativeTouchesBegin(0, d[0], d[1]);
        StageRenderer.nativeTouchesEnd(0, d[0], d[1]);
        GameHost.log("tap " + label + (claimed ? " claimed" : " not claimed"));
        if (claimed) effects.add(effect);
    }

    /** A claimed tap, watched for a change: the scene switched, a request went out, the screen changed. */
    private static final class TapEffect {
        final String label;
        final long look;
        final long sceneLine;
        int frames;

        TapEffect(String label, long look, long sceneLine) {
            this.label = label;
            this.look = look;
            this.sceneLine = sceneLine;
        }
    }

    private void judgeEffects() {
        if (effects.isEmpty()) return;
        long look = HostWatch.nativeLook();
        boolean busy = HostWatch.nativeNetworkBusy();
        for (Iterator<TapEffect> i = effects.iterator(); i.hasNext();) {
            TapEffect e = i.next();
            if (busy || look != e.look || sceneLineFrame != e.sceneLine) {
                i.remove();
            } else if (++e.frames >= SETTLE_FRAMES) {
                GameHost.log("tap " + e.label.replaceFirst(" at .*", "") + ": claimed, but nothing changed within "
                             + SETTLE_FRAMES + " frames (the same scene, the same screen, no request)");
                i.remove();
            }
        }
    }

    // ---- the stop's lines ----

    /** One line for the pictures the assets lack (drawn as placeholders), and with --verbose their names. */
    private void logMissingPictures() {
        String names = HostWatch.nativeMissingPictures().stripTrailing();
        int count = names.isEmpty() ? 0 : names.split("\n").length;
        if (count == 0) return;
        String what = count + (count == 1 ? " picture" : " pictures") + " missing from the assets, drawn as placeholders";
        GameHost.log(options.verbose ? what + ":\n" + names : what + " (--verbose names them)");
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

    static String formatSeconds(double s) {
        return s == Math.rint(s) ? String.valueOf((long) s) : String.valueOf(s);
    }
}
