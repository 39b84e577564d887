package org.game.host;

import org.stage.lib.DesktopShell;
import org.stage.lib.JavaCalls;
import org.stage.lib.Shell;

import java.lang.reflect.Proxy;

/**
 * The desktop host: plays the part of the phone's shell. It loads libgame.so, calls the renderer's native
 * initialiser with a screen size, drives frames at 60 per second on its render thread (FrameLoop), forwards touches
 * and the back key typed on standard input (Console, by the command table of HostCommands), answers the core's Java
 * calls with desktop behaviour and stops on appDestroy, after --seconds N, on "quit", on Ctrl-C or as its window
 * goes. Each frame is a sixtieth of a second of the game's time; with --fast the frames follow each other as fast as
 * they compute. The options are the table of HostOptions.
 */
public final class GameHost {
    private static final int EXIT_USAGE = 2;
    private static final int EXIT_SETUP = 1;

    private final HostOptions options = new HostOptions();

    public static void main(String[] args) throws Exception {
        GameHost host = new GameHost();
        String problem = host.options.parse(args);
        if ("".equals(problem)) {
            System.out.println(HostOptions.usage());
            System.exit(0);
        }
        if (problem != null) {
            // The reason and where to look, not the whole usage: the reason would scroll away above it.
            System.err.println("game-host: " + problem);
            System.err.println("game-host --help lists the options");
            System.exit(EXIT_USAGE);
        }
        problem = HostFolders.check(host.options);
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

    private int run() throws java.io.IOException, InterruptedException {
        FrameLoop loop = new FrameLoop(options);
        DesktopShell shell = new DesktopShell(options.dataRoot, options.assets, GameHost::log,
                                              () -> loop.stop("appDestroy"));
        shell.setVerbose(options.verbose);
        Shell.install(shell);
        if (options.trace) JavaCalls.addListener(c -> log("java call " + c + " on " + c.thread));
        log("data folder " + options.dataRoot.resolve(DesktopShell.PACKAGE) + ", assets "
            + (options.assets.isEmpty() ? "(none)" : options.assets));

        System.loadLibrary("game");
        log("libgame.so loaded");

        Thread render = new Thread(loop::run, "GLThread");
        // The signals name themselves in the stop line; the shutdown hook covers any other way the JVM ends.
        handleSignal(loop, "INT", "Ctrl-C");
        handleSignal(loop, "TERM", "SIGTERM");
        Runtime.getRuntime().addShutdownHook(new Thread(() -> {
            if (loop.stop("shutdown")) {
                try {
                    render.join(2000);
                } catch (InterruptedException ignored) {
                    Thread.currentThread().interrupt();
                }
            }
        }, "host-shutdown"));
        if (options.windowed) {
            loop.window = HostWindow.open(new HostWindow.Host() {
                @Override
                public void onRenderThread(Runnable work) {
                    loop.queue(work);
                }

                @Override
                public void closed(String how) {
                    if (loop.stop("window " + how))
                        log("window " + how + (how.equals("gone") ? " (destroyed outside the host)" : "") + ": stopping");
                }
            }, GameHost::log);
        }
        Console console = new Console(loop);
        console.start();
        render.start();
        render.join();
        String reason = loop.stopReason();
        if ("Ctrl-C".equals(reason)) return 130;
        if ("SIGTERM".equals(reason)) return 143;
        return console.failed() ? Console.EXIT_WAIT : 0;
    }

    /**
     * Stops with `reason` on the signal. The JDK's signal class is reached by reflection: it is not part of the
     * public API, and naming it makes the compiler warn.
     */
    private static void handleSignal(FrameLoop loop, String name, String reason) {
        try {
            Class<?> signal = Class.forName("sun.misc.Signal");
            Class<?> handler = Class.forName("sun.misc.SignalHandler");
            Object onSignal = Proxy.newProxyInstance(handler.getClassLoader(), new Class<?>[] {handler},
                (proxy, method, args) -> {
                    if (method.getName().equals("handle")) loop.stop(reason);
                    return null;
                });
            signal.getMethod("handle", signal, handler)
                .invoke(null, signal.getConstructor(String.class).newInstance(name), onSignal);
        } catch (ReflectiveOperationException | IllegalArgumentException e) {
            // no such class or a signal the JVM keeps for itself: the shutdown hook reports the stop
        }
    }
}
