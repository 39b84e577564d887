package org.game.host;

import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStreamReader;
import java.nio.charset.StandardCharsets;
import java.util.Locale;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.atomic.AtomicReference;

/**
 * Standard input: one command a line, parsed by the command table; the render thread runs what acts on the game,
 * and this thread runs the waits and the taps by name, which hold the commands after them until they are met, give
 * up or the host stops.
 */
final class Console {
    static final double WAIT_SECONDS = 60;
    static final int EXIT_WAIT = 3;

    private final FrameLoop loop;
    private final HostCommands commands;
    private volatile boolean failed;   // a wait failed or a tap gave up
    private volatile boolean holding;  // a wait or a tap by name is under way (a stop now fails it)
    // What holds the commands, for the line a stop writes for it: a stop may end the host before this thread, which
    // runs the wait, writes its own.
    private final AtomicReference<CutShort> cutShort = new AtomicReference<>();

    Console(FrameLoop loop) {
        this.loop = loop;
        this.commands = new HostCommands(loop, this);
        loop.onStop(this::reportCutShort);
    }

    /** A wait failed, a tap gave up, or one of them was under way as the host stopped. */
    boolean failed() {
        return failed || holding;
    }

    void start() {
        Thread console = new Thread(() -> {
            try (BufferedReader in = new BufferedReader(new InputStreamReader(System.in, StandardCharsets.UTF_8))) {
                String line;
                while ((line = in.readLine()) != null && !loop.stopped()) {
                    HostCommands.Parsed p = commands.parse(line);
                    if (p == null) continue;
                    if (p.refused != null) GameHost.log(p.refused);
                    else if (p.console != null) p.console.run();
                    else loop.queue(p.render);
                }
            } catch (IOException ignored) {
                // no console: the host runs on
            }
        }, "host-console");
        console.setDaemon(true);
        console.start();
    }

    /**
     * wait SCENE: until the running scene answers to SCENE and has settled; shown: until the settled scene shows a
     * node named WORD or of class WORD; touchable: until it shows a button named WORD that takes touches.
     */
    void waitFor(String word, boolean touchable, boolean shown, double limit) {
        final String what = "wait " + (touchable ? "touchable " : shown ? "shown " : "") + word;
        if (!shown && !loop.onRenderThread(() -> HostWatch.nativeKnowsScene(word), false)) {
            failed = true;
            GameHost.log(what + ": refused, the game knows no scene of that name (scenes lists the ids; a class as"
                         + " the scene line names it)");
            return;
        }
        // A touchable button stands among the shown words with the watch's mark before its name.
        // Judged by the render thread after every frame, so that a settled moment shorter than a look from this
        // thread (a few frames with --fast) is not missed; it starts once the commands given before it have run.
        FrameLoop.Waiter waiter = new FrameLoop.Waiter(touchable ? "touchable:" + word : word, shown);
        loop.startWait(waiter);
        final long start = System.nanoTime();
        if (await(what, waiter.done, start, limit)) {
            GameHost.log(String.format(Locale.ROOT, "%s: settled after %.1f s, %d frames after its scene line", what,
                                       (System.nanoTime() - start) / 1e9, waiter.afterLine));
            return;
        }
        loop.dropWait(waiter);
        giveUp(what, "failed after " + FrameLoop.formatSeconds(limit) + " s (" + running() + ")");
    }

    /**
     * tap NAME [N]: once a settled scene shows the node of that name to a player with a touch reaching it, the tap
     * on its centre (the render thread taps in the frame that finds it so); at most a wait's time.
     */
    void tapByName(String name, int nth) {
        final String what = "tap " + name + (nth >= 0 ? " " + nth : "");
        FrameLoop.TapWaiter tap = new FrameLoop.TapWaiter(name, nth);
        loop.startTap(tap);
        final long start = System.nanoTime();
        if (await(what, tap.done, start, WAIT_SECONDS)) return;
        if (!tap.taken.compareAndSet(false, true)) {
            // The render thread tapped as the time ran out: the tap stands.
            try {
                tap.done.await();
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
            }
            holding = false;
            return;
        }
        String why = loop.onRenderThread(() -> loop.whyNoTap(name, nth), "");
        giveUp(what, why + " (gave up after " + FrameLoop.formatSeconds(WAIT_SECONDS) + " s)");
    }

    /** True when DONE comes within LIMIT seconds of START; false when the time is up or the host stops first. */
    private boolean await(String what, CountDownLatch done, long start, double limit) {
        holding = true;
        final long end = start + (long) (limit * 1e9);
        final CutShort mine = new CutShort(what, start);
        cutShort.set(mine);
        try {
            while (!loop.stopped() && System.nanoTime() < end) {
                if (done.await(20, TimeUnit.MILLISECONDS)) {
                    cutShort.compareAndSet(mine, null);
                    holding = false;
                    return true;
                }
            }
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
        return false;
    }

    /** The line of a wait or tap that did not come about, unless the host's stop has written it. */
    private void giveUp(String what, String why) {
        failed = true;
        holding = false;
        if (loop.stopped()) {
            reportCutShort();
            return;
        }
        CutShort mine = cutShort.getAndSet(null);
        if (mine != null) GameHost.log(what + ": " + why);
    }

    private String running() {
        String settled = loop.settled;
        return settled.isEmpty() ? "nothing settled" : "running " + settled.split(" ")[0];
    }

    /** A wait or tap as a stop reports it. */
    private static final class CutShort {
        final String what;
        final long start;

        CutShort(String what, long start) {
            this.what = what;
            this.start = start;
        }
    }

    /**
     * The line of a wait or tap the host's stop cut short, once, by whichever thread comes first: the time it waited,
     * not its limit, so that the log claims no wait that never was.
     */
    private void reportCutShort() {
        CutShort c = cutShort.getAndSet(null);
        if (c == null) return;
        GameHost.log(String.format(Locale.ROOT, "%s: cut short after %.1f s by the host's stop (%s)", c.what,
                                   (System.nanoTime() - c.start) / 1e9, running()));
    }
}
