package org.game.host;

import org.stage.lib.DesktopShell;

import java.io.IOException;
import java.nio.file.AccessDeniedException;
import java.nio.file.FileSystemException;
import java.nio.file.Files;
import java.nio.file.Path;

/** The folders the options name, checked before the game starts: the data folder made, the assets there. */
final class HostFolders {
    private HostFolders() {}

    /** Null when the data folder can be written and the assets folder has something in it; otherwise why not. */
    static String check(HostOptions o) {
        Path files = o.dataRoot.resolve(DesktopShell.PACKAGE).resolve("files");
        if (notAFolder(o.dataRoot)) return "--data " + o.dataRoot + " is a file, not a folder";
        String made = makeFolder(files);
        if (made != null) return "cannot make the data folder under " + o.dataRoot + ": " + made;
        if (!Files.isWritable(files)) return "the data folder " + files + " cannot be written";
        if (o.assets.isEmpty()) return "no assets folder (--assets DIR)";
        Path a = Path.of(o.assets);
        if (notAFolder(a)) return "--assets " + o.assets + " is a file, not a folder";
        if (!Files.isDirectory(a)) return "--assets " + o.assets + ": no such folder";
        try (var entries = Files.list(a)) {
            if (entries.findAny().isEmpty()) return "--assets " + o.assets + " is empty";
        } catch (IOException e) {
            return "cannot read --assets " + o.assets + ": " + reason(e);
        }
        if (!o.shots.isEmpty()) {
            if (notAFolder(Path.of(o.shots))) return "--shots " + o.shots + " is a file, not a folder";
            String madeShots = makeFolder(Path.of(o.shots));
            if (madeShots != null) return "cannot make the --shots folder " + o.shots + ": " + madeShots;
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
}
