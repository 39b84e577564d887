package org.game.host;

import org.stage.lib.StageRenderer;

import java.util.ArrayList;
import java.util.List;

/**
 * The commands of standard input: one table of their forms with what each does, which the parser reads and help
 * prints. A line parses into work for the render thread (run between frames), work for the console thread (a wait
 * or a tap by name, which holds the commands after it), or the line that refuses it.
 */
final class HostCommands {
    /** What a line comes to. */
    static final class Parsed {
        final Runnable render;   // run on the render thread between frames
        final Runnable console;  // run on the console thread, holding the commands after it
        final String refused;    // the line that says why the command is not taken

        private Parsed(Runnable render, Runnable console, String refused) {
            this.render = render;
            this.console = console;
            this.refused = refused;
        }

        static Parsed render(Runnable work) {
            return new Parsed(work, null, null);
        }

        static Parsed console(Runnable work) {
            return new Parsed(null, work, null);
        }

        static Parsed refused(String line) {
            return new Parsed(null, null, line);
        }
    }

    private interface Parser {
        /** The command, or null when the words do not make one of its forms. */
        Parsed parse(String rest, String[] w);
    }

    private static final class Form {
        final String name;
        final String usage;
        final String help;
        final Parser parser;  // null: the command's first form parses them all

        Form(String name, String usage, String help, Parser parser) {
            this.name = name;
            this.usage = usage;
            this.help = help;
            this.parser = parser;
        }
    }

    private final List<Form> forms = new ArrayList<>();
    private final FrameLoop loop;
    private final Console console;

    HostCommands(FrameLoop loop, Console console) {
        this.loop = loop;
        this.console = console;
        add("tap", "tap X Y", "a touch down and up at one point", this::tap);
        add("tap", "tap NAME [N]", "the same on the centre of the running scene's node of that name (N: the N-th of"
            + " several, from 0), once a settled scene shows it to a player and a touch on it reaches the game (one"
            + " no touch reaches: once it has stood on the settled scene for the settling frames), at most "
            + (int) Console.WAIT_SECONDS + " s (then it gives up, and the exit status is " + Console.EXIT_WAIT
            + "); a claimed tap after which nothing changed within the settling frames says so", null);
        add("down", "down ID X Y", "one finger's touch down, by id", (r, w) -> touch(w, StageRenderer::nativeTouchesBegin));
        add("move", "move ID X Y", "that finger moving", (r, w) -> touch(w, StageRenderer::nativeTouchesMove));
        add("up", "up ID X Y", "that finger lifted", (r, w) -> touch(w, StageRenderer::nativeTouchesEnd));
        add("back", "back", "the back key", (r, w) -> w.length != 1 ? null : Parsed.render(() -> GameHost.log(
            "back key " + (StageRenderer.nativeKeyDown(StageRenderer.KEYCODE_BACK) ? "delivered" : "not taken"))));
        add("text", "text WORD", "the text field holding the keyboard emptied, then WORD typed into it (WORD replaces"
            + " what it held)", (r, w) -> r.isEmpty() ? null : Parsed.render(
                () -> GameHost.log("text " + r + (HostWatch.nativeReplaceText(r) ? "" : " not taken"))));
        add("wait", "wait SCENE [S]", "hold the next commands until SCENE (its class, id or id's name) runs and has"
            + " settled, at most S seconds (default " + (int) Console.WAIT_SECONDS + "); a wait that fails makes the exit"
            + " status " + Console.EXIT_WAIT + " (a SCENE the game does not know is refused at once, and fails too)",
            this::waitCommand);
        add("wait", "wait shown WORD [S]", "the same until the settled scene shows a node of that name or of that"
            + " class (a popup that opens well after the command that set it off)", null);
        add("wait", "wait touchable NAME [S]", "the same until the settled scene shows a button of that name that"
            + " takes touches (a button the screen enables later)", null);
        add("nodes", "nodes [--all] [WORD]", "the nodes a player sees on the running scene (shown along their whole"
            + " parent chain with no zero scale on it, not themselves transparent unless they take touches, drawing"
            + " something, on the screen, not wholly under the running popup) with a name, a text, a game class or"
            + " touches, one a line: name (- for none), class, centre X Y, touch or -, the text in quotes; with --all"
            + " every running node instead; only those whose name, class or text holds WORD (any case) when given",
            this::nodes);
        add("scenes", "scenes", "the scene ids the game knows", (r, w) -> w.length != 1 ? null
            : Parsed.render(() -> GameHost.log("scene ids:\n" + HostWatch.nativeScenes().stripTrailing())));
        add("clock", "clock T", "the game's wall clock set to T (seconds since 1970) now, moving on with the frames;"
            + " given before the tap into the screen that draws the opponent (the rank league's entrance, a challenge"
            + " stage's clubs) and again before the start, a match plays the same at any pace and speed (the loading"
            + " screens seed its random draws from the clock)", this::clock);
        add("pause", "pause", "the activity going to the background", (r, w) -> w.length != 1 ? null
            : Parsed.render(loop::pause));
        add("resume", "resume", "and back", (r, w) -> w.length != 1 ? null : Parsed.render(loop::resume));
        add("shot", "shot FILE", "a PNG of the running scene", (r, w) -> r.isEmpty() ? null : Parsed.render(
            () -> GameHost.log("shot " + r + (StageRenderer.nativeShot(r) ? "" : " failed"))));
        add("names", "names off|on", "placeholder pictures without or with their names", (r, w) ->
            w.length != 2 || !(w[1].equals("on") || w[1].equals("off")) ? null : Parsed.render(() -> {
                StageRenderer.nativeSetPlaceholderNames(w[1].equals("on"));
                GameHost.log("names " + w[1]);
            }));
        add("help", "help", "this list", (r, w) -> Parsed.render(() -> GameHost.log(help())));
        add("quit", "quit", "stop the host", (r, w) -> Parsed.render(() -> loop.stop("quit")));
    }

    private void add(String name, String usage, String help, Parser parser) {
        forms.add(new Form(name, usage, help, parser));
    }

    /** The line parsed; null for an empty line. */
    Parsed parse(String line) {
        line = line.trim();
        if (line.isEmpty()) return null;
        String[] w = line.split("\\s+");
        Form first = null;
        StringBuilder usages = new StringBuilder();
        List<String> all = new ArrayList<>();
        for (Form f : forms) {
            if (!f.name.equals(w[0])) continue;
            if (first == null) first = f;
            all.add(f.usage);
        }
        if (first == null) return Parsed.refused("unknown command: " + w[0] + " (help lists the commands)");
        for (int i = 0; i < all.size(); ++i)
            usages.append(i == 0 ? "" : i == all.size() - 1 ? " or " : ", ").append(all.get(i));
        Parsed p;
        try {
            p = first.parser.parse(line.substring(w[0].length()).trim(), w);
        } catch (NumberFormatException e) {
            p = null;
        }
        return p != null ? p : Parsed.refused("bad command: " + line + " (" + usages + ")");
    }

    /** The command list as help prints it, from the table. */
    String help() {
        StringBuilder b = new StringBuilder("commands (points: design points from the top left, the pixels of the pictures):");
        for (Form f : forms) b.append('\n').append(entry(f.usage, f.help, 19));
        return b.toString();
    }

    /**
     * "  USAGE   HELP" with the help in a column WIDTH wide of usages (a longer usage puts it three spaces after),
     * wrapped with its continuation lines under the column.
     */
    static String entry(String usage, String help, int width) {
        StringBuilder b = new StringBuilder("  ").append(usage);
        if (usage.length() <= width - 2) b.append(" ".repeat(width - usage.length()));
        else b.append("   ");
        String indent = " ".repeat(width + 2);
        int lineLength = b.length();
        boolean lineStart = true;
        for (String word : help.split(" ")) {
            if (!lineStart && lineLength + 1 + word.length() > 118) {
                b.append('\n').append(indent);
                lineLength = indent.length();
                lineStart = true;
            }
            if (!lineStart) {
                b.append(' ');
                ++lineLength;
            }
            b.append(word);
            lineLength += word.length();
            lineStart = false;
        }
        return b.toString();
    }

    private Parsed tap(String rest, String[] w) {
        if (w.length == 3 && isNumber(w[1]) && isNumber(w[2])) {
            float x = Float.parseFloat(w[1]), y = Float.parseFloat(w[2]);
            return Parsed.render(() -> loop.tapAt(x + " " + y, x, y));
        }
        if (w.length < 2 || w.length > 3 || isNumber(w[1])) return null;
        int nth = w.length == 3 ? Integer.parseInt(w[2]) : -1;
        if (w.length == 3 && nth < 0) return null;
        return Parsed.console(() -> console.tapByName(w[1], nth));
    }

    private interface TouchEntry {
        boolean call(int id, float x, float y);
    }

    private static Parsed touch(String[] w, TouchEntry entry) {
        if (w.length != 4) return null;
        int id = Integer.parseInt(w[1]);
        float x = Float.parseFloat(w[2]), y = Float.parseFloat(w[3]);
        return Parsed.render(() -> {
            float[] d = HostWatch.nativeToDevice(x, y);
            boolean claimed = d != null && entry.call(id, d[0], d[1]);
            GameHost.log(w[0] + " " + id + " " + x + " " + y + (claimed ? " claimed" : ""));
        });
    }

    private Parsed waitCommand(String rest, String[] w) {
        final boolean touchable = w.length >= 2 && w[1].equals("touchable");
        final boolean shown = touchable || (w.length >= 2 && w[1].equals("shown"));
        final int first = shown ? 2 : 1;
        if (w.length < first + 1 || w.length > first + 2) return null;
        double limit = w.length == first + 2 ? Double.parseDouble(w[first + 1]) : Console.WAIT_SECONDS;
        if (!(limit >= 0) || Double.isInfinite(limit)) return null;
        return Parsed.console(() -> console.waitFor(w[first], touchable, shown, limit));
    }

    private Parsed nodes(String rest, String[] w) {
        boolean all = w.length >= 2 && w[1].equals("--all");
        int words = w.length - (all ? 2 : 1);
        if (words > 1) return null;
        String word = words == 1 ? w[w.length - 1] : "";
        return Parsed.render(() -> GameHost.log(HostWatch.nativeNodes(word, all).stripTrailing()));
    }

    private Parsed clock(String rest, String[] w) {
        if (w.length != 2) return null;
        long t = Long.parseLong(w[1]);
        if (t < 0 || t > HostOptions.MAX_CLOCK) return null;
        return Parsed.render(() -> HostWatch.nativeSetClock(t));
    }

    static boolean isNumber(String s) {
        try {
            Float.parseFloat(s);
            return true;
        } catch (NumberFormatException e) {
            return false;
        }
    }
}
