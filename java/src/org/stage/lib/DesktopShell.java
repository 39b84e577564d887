package org.stage.lib;

import com.tesselsdk.jni.CTesselSDKJniBack;

import java.io.File;
import java.io.IOException;
import java.lang.management.ManagementFactory;
import java.net.InetAddress;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.security.SecureRandom;
import java.util.HexFormat;
import java.util.Map;
import java.util.UUID;
import java.util.concurrent.ConcurrentHashMap;
import java.util.function.Consumer;

/**
 * The phone's shell on a desktop: device facts come from the JVM, the application's folders lie under a data
 * root on disk, the network is available, and what a phone would show (local pushes, links, analytics, the store)
 * is written to the log. Answers that a phone delivers later arrive the same way here: on a Java thread of their
 * own, through the core's native callbacks.
 */
public class DesktopShell extends Shell {
    public static final String PACKAGE = "com.peldan.jq.zn512";
    /** The channel number the desktop SDK reports. */
    public static final int CHANNEL = 1000;

    private final Path dataRoot;   // holds <package>/ as a phone's /data/data/ does
    private final Path appFolder;  // <dataRoot>/<package>/
    private final Path writable;   // <appFolder>/files/
    private final String assets;
    private final Consumer<String> log;
    private final Runnable onAppDestroy;
    private final Map<Long, String> pushes = new ConcurrentHashMap<>();  // scheduled local pushes by id
    private final SecureRandom random = new SecureRandom();
    private volatile boolean loggedIn;
    private volatile Consumer<String> storeConfirmer;
    private volatile boolean verbose;

    public DesktopShell(Path dataRoot, String assets, Consumer<String> log, Runnable onAppDestroy) throws IOException {
        this.dataRoot = dataRoot.toAbsolutePath();
        this.appFolder = this.dataRoot.resolve(PACKAGE);
        this.writable = appFolder.resolve("files");
        this.assets = assets;
        this.log = log;
        this.onAppDestroy = onAppDestroy;
        Files.createDirectories(writable);
    }

    /**
     * Verbose: the calls a phone answers without a word (local pushes and the calls the desktop has no answer
     * for) are written to the log too, one line each; otherwise they are left out.
     */
    public void setVerbose(boolean on) {
        verbose = on;
    }

    private void chatter(String line) {
        if (verbose) log.accept(line);
    }

    /** $XDG_DATA_HOME, else ~/.local/share. */
    public static Path defaultDataRoot() {
        String xdg = System.getenv("XDG_DATA_HOME");
        if (xdg != null && !xdg.isEmpty()) return Path.of(xdg);
        return Path.of(System.getProperty("user.home"), ".local", "share");
    }

    public Path writablePath() {
        return writable;
    }

    /** The local pushes scheduled now, by id. */
    public Map<Long, String> scheduledPushes() {
        return Map.copyOf(pushes);
    }

    @Override
    public Object answer(String cls, String method, Object[] a) {
        switch (method) {
            // ---- folders and device facts ----
            case "getPackageName": return PACKAGE;
            case "getDataFolderRoot": return dataRoot + "/";
            case "getAssetsPath": return assets;
            case "getWritablePath": return writable + "/";
            case "isNetAvailable": return 1;
            case "getPhoneNumber": return "";
            case "getDeviceModel": return System.getProperty("os.name") + " " + System.getProperty("os.arch");
            case "getUUID": return installationId();
            case "getUDID": return deviceId();
            case "getBuildVersion": return System.getProperty("os.version");
            // Kilobytes, as the patcher reads the figure, capped at the 32 bits the bridge keeps.
            case "getFreeDiskSpace": return Math.min(writable.toFile().getUsableSpace() / 1024, 0xFFFFFFFFL);
            case "getFreeMemorySpace": return freeMemory();
            case "createDirectoryInPath": {
                File dir = new File((String) a[0]);
                return dir.mkdirs() || dir.isDirectory();
            }
            case "KeybordHeigth": return 0;
            case "openUrl": log.accept("open " + a[0]); return null;

            // ---- local pushes, zone, availability ----
            case "addLocalPush": {
                long id = (long) (double) (Double) a[0];
                pushes.put(id, (String) a[2]);
                chatter(String.format("local push %d in %.0f s: %s", id, (Double) a[1], a[2]));
                return null;
            }
            case "removeLocalPush": {
                long id = (long) (double) (Double) a[0];
                if (pushes.remove(id) != null) chatter("local push " + id + " cancelled");
                return null;
            }
            case "setZoneID": log.accept("zone " + a[0]); return null;
            case "isKakaoAvailable": later(() -> StageHelper.nativeIsKakaoAvailable("false")); return null;
            case "isStoryAvailable": later(() -> StageHelper.nativeIsStoryAvailable("false")); return null;

            // ---- links and posting: nothing to post to on a desktop ----
            case "sendKakaoLink": log.accept("KakaoTalk link " + a[1]); return null;
            case "sendStoryLink": log.accept("KakaoStory link for " + a[3]); return null;
            case "sendFacebookPosting":
                log.accept("Facebook posting for " + a[4]);
                later(StageHelper::nativeRecvieFacebookPostingFail);
                return null;

            // ---- analytics ----
            case "sendEventFlurry": log.accept("analytics " + a[0] + ((Boolean) a[1] ? " (timed)" : "")); return null;
            case "sendEventDictFlurry":
                log.accept("analytics " + a[0] + " " + a[1] + ((Boolean) a[2] ? " (timed)" : ""));
                return null;

            // ---- portal ----
            case "openCustomerCenter": log.accept("customer centre"); return null;
            case "restorePurchaseItem": log.accept("restore purchase " + a[0]); return null;
            case "openQuillonBBS": log.accept("notice board " + a[0] + " " + a[1]); return null;

            // ---- the exit ----
            case "appDestroy":
                log.accept("appDestroy: the activity finishes");
                onAppDestroy.run();
                return null;

            default:
                return sdk(method, a);
        }
    }

    /** The desktop form of the platform SDK. */
    private Object sdk(String method, Object[] a) {
        switch (method) {
            case "getCurrentChannelId": return CHANNEL;
            case "isInit": return true;
            case "isLogin": return loggedIn;
            case "hasLogin": case "hasPayment": case "hasReportRoleInfo": return true;
            // The desktop has no exit dialog of its own: the game asks its own question at home and quits on its OK.
            case "hasExit": return false;
            case "doInit": sdkResult("INIT", 100000, "{}"); return null;
            case "doLogin": {
                loggedIn = true;
                String uid = "desktop-" + System.getProperty("user.name");
                // The token and the session are the SDK's secrets: never written to the log.
                String data = String.format(
                    "{\"uid\":\"%s\",\"channelId\":%d,\"plAppId\":\"desktop\",\"token\":\"%s\",\"sessionId\":\"%s\"}",
                    uid, CHANNEL, randomHex(16), randomHex(16));
                log.accept("SDK login as " + uid);
                sdkResult("LOGIN", 100000, data);
                return null;
            }
            case "doPayment": return pay(a);
            case "doReportRoleInfo": log.accept("SDK role " + a[0] + " " + a[1] + " zone " + a[2] + " level " + a[4]); return null;
            case "doExit": sdkResult("EXIT", 100000, "{}"); return null;
            default:
                chatter("unanswered " + method);
                return null;
        }
    }

    /** What the desktop store does with a payment: "pay" (the default), "decline" or "cancel" (setting game.store). */
    public static String storeMode() {
        String mode = System.getProperty("game.store");
        if (mode == null || mode.isEmpty()) mode = System.getenv("GAME_STORE");
        if ("decline".equals(mode) || "cancel".equals(mode)) return mode;
        return "pay";
    }

    /**
     * The store stand-in: takes the payment of product a[0] for the order text a[6] and answers as the platform
     * SDK does, later, on a thread of its own: 100000 paid, 100002 declined, 100003 cancelled (no notification).
     * A payment it takes is confirmed to the game's side first (the confirmer, when one is set), as a store
     * confirms to a game server, before this call returns.
     */
    private Object pay(Object[] a) {
        String product = String.valueOf(a[0]);
        String order = a.length > 6 ? String.valueOf(a[6]) : "";
        String mode = storeMode();
        String data = "{\"productId\":\"" + product + "\",\"order\":\"" + order + "\"}";
        switch (mode) {
            case "decline":
                log.accept("store: payment of " + product + " for order " + order + " declined");
                sdkResult("PAYMENT", 100002, data);
                break;
            case "cancel":
                log.accept("store: payment of " + product + " for order " + order + " cancelled");
                sdkResult("PAYMENT", 100003, data);
                break;
            default:
                Consumer<String> confirm = storeConfirmer;
                if (confirm != null) confirm.accept(order);
                log.accept("store: payment of " + product + " for order " + order + " paid");
                sdkResult("PAYMENT", 100000, data);
                break;
        }
        return null;
    }

    /** Told the order text of every payment the store takes, before the store answers. */
    public void setStoreConfirmer(Consumer<String> confirmer) {
        storeConfirmer = confirmer;
    }

    private void sdkResult(String action, int code, String data) {
        later(() -> CTesselSDKJniBack.nativeTesselSDKCallback(action, code, "", data));
    }

    /** A phone answers on a thread of its own, after the call has returned. */
    private static void later(Runnable r) {
        Thread t = new Thread(r, "shell-callback");
        t.setDaemon(true);
        t.start();
    }

    private String randomHex(int bytes) {
        byte[] b = new byte[bytes];
        random.nextBytes(b);
        return HexFormat.of().formatHex(b);
    }

    /** One random id per installation, kept in the writable folder. */
    private synchronized String installationId() {
        Path file = writable.resolve(".installation-id");
        try {
            if (Files.exists(file)) return Files.readString(file, StandardCharsets.UTF_8).trim();
            String id = UUID.randomUUID().toString();
            Files.writeString(file, id, StandardCharsets.UTF_8);
            return id;
        } catch (IOException e) {
            return UUID.randomUUID().toString();
        }
    }

    /** Stable for this machine and user. */
    private static String deviceId() {
        String host;
        try {
            host = InetAddress.getLocalHost().getHostName();
        } catch (IOException e) {
            host = "localhost";
        }
        String seed = host + "/" + System.getProperty("user.name");
        return UUID.nameUUIDFromBytes(seed.getBytes(StandardCharsets.UTF_8)).toString();
    }

    private static long freeMemory() {
        java.lang.management.OperatingSystemMXBean os = ManagementFactory.getOperatingSystemMXBean();
        if (os instanceof com.sun.management.OperatingSystemMXBean)
            return ((com.sun.management.OperatingSystemMXBean) os).getFreeMemorySize();
        return Runtime.getRuntime().freeMemory();
    }
}
