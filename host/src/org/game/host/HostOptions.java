package org.game.host;

import org.stage.lib.DesktopShell;

import java.nio.file.Path;
import java.util.List;

/**
 * The host's options: one table, which the parser reads and --help prints. An option that takes a value names it;
 * its setter answers why the value cannot be used, or null.
 */
final class HostOptions {
    static final int MAX_SIDE = 16384;
    static final long MAX_CLOCK = 253402300799L;  // the last second of the year 9999

    double seconds = -1;
    int width = 1080;
    int height = 1920;
    Path dataRoot = DesktopShell.defaultDataRoot();
    String assets = System.getProperty("game.assets", "");
    String shots = "";
    long clock = -1;  // the wall clock's start, -1: the real clock
    boolean fast;
    boolean windowed;
    boolean verbose;
    boolean trace;

    private interface Setter {
        /** Why the value cannot be used, or null once it is taken (a flag gets no value). */
        String set(HostOptions o, String name, String value);
    }

    private static final class Option {
        final String name;
        final String value;  // the value's placeholder, null for a flag
        final String help;
        final Setter setter;

        Option(String name, String value, String help, Setter setter) {
            this.name = name;
            this.value = value;
            this.help = help;
            this.setter = setter;
        }

        String usage() {
            return value == null ? name : name + " " + value;
        }
    }

    private static final List<Option> OPTIONS = List.of(
        new Option("--seconds", "N", "stop after N seconds (default: run until appDestroy, quit or Ctrl-C)",
                   (o, n, v) -> {
                       o.seconds = parseDouble(v);
                       // A negative, infinite or NaN figure would never end the run.
                       return o.seconds >= 0 && !Double.isInfinite(o.seconds) ? null
                           : "--seconds takes a number of seconds, 0 or more (got " + v + ")";
                   }),
        new Option("--width", "W", "the surface's width in device pixels (default 1080)",
                   (o, n, v) -> {
                       o.width = parseSide(v);
                       return o.width > 0 ? null : sideProblem(n, v);
                   }),
        new Option("--height", "H", "the surface's height in device pixels (default 1920)",
                   (o, n, v) -> {
                       o.height = parseSide(v);
                       return o.height > 0 ? null : sideProblem(n, v);
                   }),
        new Option("--data", "DIR", "data root holding the application folder (default $XDG_DATA_HOME or"
                   + " ~/.local/share)", (o, n, v) -> {
                       o.dataRoot = Path.of(v);
                       return null;
                   }),
        new Option("--assets", "DIR", "the packaged assets (default: the build's sample assets)", (o, n, v) -> {
            o.assets = v;
            return null;
        }),
        new Option("--shots", "DIR", "a numbered PNG of every scene once it has settled and of every popup that"
                   + " opens", (o, n, v) -> {
                       o.shots = v;
                       return null;
                   }),
        new Option("--clock", "T", "the game's wall clock starts at T (seconds since 1970) and moves on with the"
                   + " frames, so that the times the screens show do not depend on when the host runs (default: the"
                   + " real clock; scripts/run hands T to the game peer too)", (o, n, v) -> {
                       try {
                           o.clock = Long.parseLong(v);
                       } catch (NumberFormatException e) {
                           o.clock = -1;
                       }
                       return o.clock >= 0 && o.clock <= MAX_CLOCK ? null
                           : "--clock takes whole seconds since 1970, from 0 to " + MAX_CLOCK + " (got " + v + ")";
                   }),
        new Option("--fast", null, "frames as fast as they compute, each a sixtieth of a second of the game's time:"
                   + " the same frames and the same results as at 60 per second, in less time, for commands given"
                   + " before the frames they act on (a piped script, with waits); --seconds still counts real seconds",
                   (o, n, v) -> {
                       o.fast = true;
                       return null;
                   }),
        new Option("--window", null, "show the frames in a window of the design size (smaller to fit the display)"
                   + " that takes the mouse as touches, Escape as the back key and typing as the keyboard; closing it"
                   + " quits (no sound; without a display the host runs without it)", (o, n, v) -> {
                       o.windowed = true;
                       return null;
                   }),
        new Option("--verbose", null, "the chatter too: a line per picture the assets lack as it is first drawn, per"
                   + " local push and per shell call the desktop does not answer, and the texture cache's listing as a"
                   + " loading screen goes (without it: one line at the end counts the pictures)", (o, n, v) -> {
                       o.verbose = true;
                       return null;
                   }),
        new Option("--trace", null, "print every call the core makes into Java", (o, n, v) -> {
            o.trace = true;
            return null;
        }),
        new Option("--help", null, "this text", (o, n, v) -> ""));

    /** Null when the arguments are usable; otherwise the reason ("" for --help). */
    String parse(String[] args) {
        for (int i = 0; i < args.length; ++i) {
            String a = args[i];
            if (a.equals("-h")) return "";
            Option option = find(a);
            if (option == null) return "unknown argument " + a;
            String v = null;
            if (option.value != null) {
                // A flag in the place of the value is a value left out (--data --trace would make a folder "--trace").
                if (i + 1 >= args.length || args[i + 1].startsWith("--")) return a + " needs a value";
                v = args[++i];
                // An empty or blank folder name would be the working directory or a folder named by spaces, unasked.
                if (option.value.equals("DIR") && v.isBlank())
                    return a + " takes a folder (got " + (v.isEmpty() ? "an empty value" : "a blank value") + ")";
            }
            String problem = option.setter.set(this, a, v);
            if (problem != null) return problem;
        }
        return null;
    }

    private static Option find(String name) {
        for (Option o : OPTIONS)
            if (o.name.equals(name)) return o;
        return null;
    }

    /** The usage as --help prints it, from the table. */
    static String usage() {
        StringBuilder synopsis = new StringBuilder("usage: game-host");
        int lineLength = synopsis.length();
        for (Option o : OPTIONS) {
            if (o.name.equals("--help")) continue;
            String item = " [" + o.usage() + "]";
            if (lineLength + item.length() > 116) {
                synopsis.append("\n                ");
                lineLength = 16;
            }
            synopsis.append(item);
            lineLength += item.length();
        }
        StringBuilder b = new StringBuilder(synopsis);
        for (Option o : OPTIONS) b.append('\n').append(HostCommands.entry(o.usage(), o.help, 14));
        b.append("\nCommands come one a line on standard input (\"help\" lists them); points are design points from the")
            .append(" top\nleft (569 x 853, the pixels of every picture) whatever the surface size. The log is on")
            .append(" standard error.");
        return b.toString();
    }

    private static double parseDouble(String v) {
        try {
            return Double.parseDouble(v);
        } catch (NumberFormatException e) {
            return Double.NaN;
        }
    }

    /** The side in pixels, or 0 when it is no whole number from 1 to MAX_SIDE. */
    private static int parseSide(String v) {
        try {
            int n = Integer.parseInt(v);
            return n > 0 && n <= MAX_SIDE ? n : 0;
        } catch (NumberFormatException e) {
            return 0;
        }
    }

    private static String sideProblem(String name, String v) {
        return name + " takes a whole number of pixels from 1 to " + MAX_SIDE + " (got " + v + ")";
    }
}
