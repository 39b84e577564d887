package org.game.jnitest;

import com.peldan.jq.zn512.IKDListenerForVelmora;
import com.tesselsdk.jni.CTesselSDKJniBack;
import org.stage.lib.JavaCalls;
import org.stage.lib.Shell;
import org.stage.lib.StageHelper;
import org.stage.lib.StageRenderer;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Comparator;
import java.util.List;
import java.util.Objects;
import java.util.stream.Stream;

/**
 * Java against the real libgame.so: the load entry, both branches of the native initialiser, every Java operation
 * the core calls (with the stand-in classes present, and, in the "missing" run, without their methods), the
 * callbacks from Java threads arriving on the engine thread within one second, and the SDK callback's dispatch.
 * The main thread is the engine thread: it makes the native initialisation and drives the frames.
 */
public final class JniSuite {
    static final String HELPER = "org/stage/lib/StageHelper";
    static final String VIEW = "org/stage/lib/StageGLSurfaceView";
    static final String LISTENER = "com/peldan/jq/zn512/IKDListenerForVelmora";
    static final String DELEGATE = "com/peldan/jq/zn512/RQDelegateForVelmora";
    static final String ACTIVITY = "com/peldan/jq/zn512/Velmora";
    static final String SDK = "com/tesselsdk/jni/CTesselSDK";
    static final String PACKAGE = "com.peldan.jq.zn512";
    static final String PUSH_TEXT = "Come back \uD83D\uDE00 \uAC00";

    private static int checks;
    private static int failures;
    private static String section = "";

    private final TestShell shell = new TestShell();
    private final Path root;
    private final Path files;

    private JniSuite(Path root) throws IOException {
        this.root = root;
        this.files = root.resolve(PACKAGE).resolve("files");
        Files.createDirectories(files);
    }

    public static void main(String[] args) throws Exception {
        boolean missing = args.length > 0 && args[0].equals("missing");
        Path root = Files.createTempDirectory("jnisuite");
        try {
            JniSuite suite = new JniSuite(root);
            suite.load(missing);
            if (missing) suite.runMissing();
            else suite.runFull();
        } finally {
            try (Stream<Path> walk = Files.walk(root)) {
                walk.sorted(Comparator.reverseOrder()).forEach(p -> p.toFile().delete());
            }
        }
        System.out.println((missing ? "missing methods: " : "full: ") + checks + " checks, " + failures + " failed");
        System.exit(failures == 0 ? 0 : 1);
    }

    // ---- checks ----

    static void check(boolean ok, String what) {
        ++checks;
        if (!ok) {
            ++failures;
            System.out.println("FAIL [" + section + "] " + what);
        }
    }

    static void eq(Object expected, Object actual, String what) {
        check(Objects.equals(expected, actual), what + ": expected <" + expected + "> got <" + actual + ">");
    }

    static void section(String name) {
        section = name;
    }

    /** A delivery line split: name, engine thread, frame, payload. */
    static String[] parts(String line) {
        return line.split("\\|", 4);
    }

    static List<String> names(String[] deliveries) {
        List<String> out = new ArrayList<>();
        for (String d : deliveries) out.add(parts(d)[0]);
        return out;
    }

    static String payloadOf(String[] deliveries, String name) {
        for (String d : deliveries)
            if (parts(d)[0].equals(name)) return parts(d)[3];
        return null;
    }

    // ---- start ----

    private void load(boolean missing) {
        shell.answers.put("getPackageName", PACKAGE);
        shell.answers.put("getDataFolderRoot", root + "/");
        shell.answers.put("getWritablePath", files + "/");
        shell.answers.put("getAssetsPath", System.getProperty("game.assets"));
        Shell.install(shell);
        System.loadLibrary("game");
        System.load(System.getProperty("probe.library"));

        section("JNI_OnLoad");
        eq(0x00010004, Probe.onLoadVersion(), "JNI version");

        section("native initialiser, first surface");
        JavaCalls.take();
        StageRenderer.nativeInit(1080, 1920);
        eq("1", Probe.state("launched"), "the application launched");
        eq("1080x1920", Probe.state("frame"), "frame size");
        eq("569x853", Probe.state("design"), "design resolution");
        eq("Crop", Probe.state("letterbox"), "policy for 1080 x 1920");
        eq("1", Probe.state("crashHandler"), "crash handler installed by the constructor");
        eq("60", Probe.state("fps"), "frames per second");
        eq("15,32,66,255", Probe.state("clear"), "clear colour");
        Probe.frames(1);
        eq("1", Probe.state("scene"), "first scene running after the first frame");
        eq("1", Probe.state("passRegistered"), "the Java-thread queue's pass");
        if (!missing) {
            eq(files + "/", Probe.state("writable"), "writable path from Java");
            String assets = System.getProperty("game.assets");
            eq(files + "/Resources/;" + assets + "/;", Probe.state("paths"), "search paths");
            check(Files.exists(root.resolve(PACKAGE).resolve("TempReposit.sqlite")),
                  "the repository copied into the data folder");
        }
        String app = Probe.state("app");

        section("native initialiser, recreated surface");
        Probe.observe("event_come_to_foreground");
        Probe.markClearColor();
        StageRenderer.nativeInit(1080, 1920);
        String[] d = Probe.takeDeliveries();
        eq(1, d.length, "event_come_to_foreground posted once");
        if (d.length == 1) {
            eq("event_come_to_foreground", parts(d[0])[0], "the notification");
            eq("1", parts(d[0])[1], "posted on the engine thread");
        }
        eq(app, Probe.state("app"), "no second application object");
        eq("255,0,255,255", Probe.state("clear"), "the launch hook did not run again");
        eq("1", Probe.state("shadersReloaded"), "shaders reloaded once");

        section("frames and input");
        long before = Long.parseLong(Probe.state("frames"));
        for (int i = 0; i < 3; ++i) StageRenderer.nativeRender();
        eq(before + 3, Long.parseLong(Probe.state("frames")), "nativeRender runs one frame each");
        check(!StageRenderer.nativeTouchesBegin(0, 540, 960), "a touch on the empty scene is not claimed");
        StageRenderer.nativeTouchesEnd(0, 540, 960);
        check(!StageRenderer.nativeKeyDown(StageRenderer.KEYCODE_BACK), "no back-key delegate yet");
        check(!StageRenderer.nativeInsertText("abc"), "typed text without a text field is not taken");
    }

    // ---- the full run ----

    private void runFull() throws Exception {
        operationTable();
        pauseAndResume();
        callbacksFromJavaThreads();
        sdkDispatch();
        exit();
    }

    /** One row of the Java operation table. */
    static final class Row {
        final String op, cls, method, result;
        final Object answer;
        final Object[] args;

        Row(String op, String cls, String method, Object answer, String result, Object... args) {
            this.op = op;
            this.cls = cls;
            this.method = method;
            this.answer = answer;
            this.result = result;
            this.args = args;
        }
    }

    static List<Row> rows() {
        return List.of(
            new Row("netConnect", HELPER, "isNetAvailable", -1, "-1"),
            new Row("getPhoneNumber", HELPER, "getPhoneNumber", "010-5555", "010-5555"),
            new Row("getDeviceName", HELPER, "getDeviceModel", "Desk \u00E9", "Desk \u00E9"),
            new Row("getUUID", HELPER, "getUUID", "uuid-1", "uuid-1"),
            new Row("getUDID", HELPER, "getUDID", "udid-1", "udid-1"),
            new Row("getBuildVersion", HELPER, "getBuildVersion", "17", "17"),
            new Row("openUrl", HELPER, "openUrl", null, "", "http://x/?a=1"),
            new Row("getFreeDiskSpace", HELPER, "getFreeDiskSpace", 5000000000L, "705032704"),
            new Row("getFreeMemorySpace", HELPER, "getFreeMemorySpace", 5000000000L, "5000000000"),
            new Row("getKeyPadHeight", VIEW, "KeybordHeigth", 320, "320"),
            new Row("createDirectoryInPath", HELPER, "createDirectoryInPath", true, "1", "/tmp/x"),
            new Row("addLocalPush", HELPER, "addLocalPush", null, "", 5003.0, 3600.0, PUSH_TEXT),
            new Row("removeLocalPush", HELPER, "removeLocalPush", null, "", 5003.0),
            new Row("setZoneID", HELPER, "setZoneID", null, "", 7),
            new Row("isKakaoAvailable", HELPER, "isKakaoAvailable", null, ""),
            new Row("isStoryAvailable", HELPER, "isStoryAvailable", null, ""),
            new Row("sendKakaoLink", HELPER, "sendKakaoLink", null, "", "t1", "<link>", "t3", "t4"),
            new Row("sendStoryLink", HELPER, "sendStoryLink", null, "", "s1", "s2", "s3", "s4", "s5", "s6", "s7"),
            new Row("sendFacebookPosting", HELPER, "sendFacebookPosting", null, "", "f1", "f2", "f3", "f4", "f5", "f6",
                    "f7", "f8"),
            new Row("sendEventFlurry", HELPER, "sendEventFlurry", null, "", "event_a", true),
            new Row("sendEventDictFlurry", HELPER, "sendEventDictFlurry", null, "", "event_b", "{\"k\":\"v\"}", false),
            new Row("openCustomerCenter", LISTENER, "openCustomerCenter", null, ""),
            new Row("restorePurchaseItem", DELEGATE, "restorePurchaseItem", null, "", "r"),
            new Row("openBBS", ACTIVITY, "openQuillonBBS", null, "", "a", "b"),
            new Row("doReportRoleInfo", SDK, "doReportRoleInfo", null, "", "4711", "Harbour FC", "2", "Zone Two", "12"),
            new Row("currentChannelId", SDK, "getCurrentChannelId", 1000, "1000"),
            new Row("hasDestory", SDK, "hasDestory", true, "1"),
            new Row("doLogin", SDK, "doLogin", null, ""));
    }

    private void operationTable() throws InterruptedException {
        for (Row r : rows()) {
            section("operation " + r.op);
            shell.answers.remove(r.method);
            if (r.answer != null) shell.answers.put(r.method, r.answer);
            JavaCalls.take();
            eq(r.result, Probe.op(r.op), "result");
            List<JavaCalls.Call> calls = JavaCalls.take();
            check(!calls.isEmpty(), "Java was called");
            if (calls.isEmpty()) continue;
            JavaCalls.Call c = calls.get(0);
            eq(r.cls, c.cls, "class");
            eq(r.method, c.method, "method");
            eq(r.args.length, c.args.size(), "argument count");
            for (int i = 0; i < Math.min(r.args.length, c.args.size()); ++i) {
                if ("<link>".equals(r.args[i])) {
                    String link = String.valueOf(c.args.get(i));
                    check(link.startsWith("https://") && link.contains("?scheme=") && link.contains("&user=user%202")
                          && link.contains("&android_package=com.peldan.jq.zn512"), "redirection link " + link);
                } else {
                    eq(r.args[i], c.args.get(i), "argument " + i);
                }
            }
            shell.answers.remove(r.method);
        }

        section("analytics after the links");
        String[][] follow = {
            {"openUrl", "sendEventDictFlurry", "event_openwebpage", "{\"url\":\"http://x/?a=1\"}"},
            {"sendKakaoLink", "sendEventDictFlurry", "event_sendkakaolink", "{\"platform\":\"Android\",\"user\":\"user 2\"}"},
            {"sendStoryLink", "sendEventDictFlurry", "event_sendstorylink", "{\"platform\":\"Android\",\"user\":\"s4\"}"},
            {"sendFacebookPosting", "sendEventDictFlurry", "event_sendFacebookPosting",
             "{\"platform\":\"Android\",\"user\":\"f5\"}"},
            {"openCustomerCenter", "sendEventFlurry", "event_rossaplusopendcustomer", null},
        };
        for (String[] f : follow) {
            JavaCalls.take();
            Probe.op(f[0]);
            List<JavaCalls.Call> calls = JavaCalls.take();
            eq(2, calls.size(), f[0] + " makes two calls");
            if (calls.size() < 2) continue;
            eq(f[1], calls.get(1).method, f[0] + " analytics method");
            eq(f[2], calls.get(1).args.get(0), f[0] + " event");
            if (f[3] != null) eq(f[3], calls.get(1).args.get(1), f[0] + " parameters");
        }

        section("payment");
        JavaCalls.take();
        Probe.op("runPurchase");
        List<JavaCalls.Call> pay = JavaCalls.take();
        check(!pay.isEmpty() && pay.get(0).method.equals("doPayment"), "doPayment called");
        if (!pay.isEmpty()) {
            List<Object> a = pay.get(0).args;
            eq(12, a.size(), "twelve arguments");
            eq(Arrays.asList("jq.dia.100", "1 Diamonds", 1, 3300, "1 Diamonds", "", "98765"), a.subList(0, 7),
               "product, title, count before price, title, empty, extra");
        }

        section("a native thread");
        JavaCalls.take();
        Probe.op("nativeThreadCall");
        List<JavaCalls.Call> nat = JavaCalls.take();
        eq(1, nat.size(), "the call from a native thread reached Java");
        Thread attached = shell.threads.get("sendEventFlurry");
        check(attached != null && attached != Thread.currentThread(), "on a thread attached for it");
        if (attached != null) {
            attached.join(5000);
            check(!attached.isAlive(), "detached when the native thread ended");
        }

        section("cached paths");
        JavaCalls.take();
        eq(files + "/", Probe.op("getWritablePath"), "writable path from the cache");
        eq(root + "/" + PACKAGE + "/", Probe.op("dataFolder"), "data folder");
        eq(0, JavaCalls.take().size(), "cached paths ask Java nothing");
    }

    private void pauseAndResume() {
        section("pause and resume");
        JavaCalls.take();
        StageRenderer.nativeOnPause();
        eq("1", Probe.state("paused"), "paused");
        StageRenderer.nativeOnResume();
        eq("0", Probe.state("paused"), "resumed");
        long cancelled = JavaCalls.take().stream().filter(c -> c.method.equals("removeLocalPush")).count();
        eq(5L + 14L, cancelled, "every sample push row and the 14 daily reminders cancelled");
    }

    private void callbacksFromJavaThreads() throws InterruptedException {
        section("callbacks from Java threads");
        String[] observed = {"RossaPlusPurchaseSuccess", "RossaPlusPurchaseFail", "RQLoginSuccessNotification",
                             "RQLoginFailNotification", "RQLogoutNotification", "kLocalPushNotificationOnRunning",
                             "kLocalPushNotificationAtBackGround", "AppLaunchWithKakaoLink", "AppLaunchWithStoryLink",
                             "FacebookPostSuccess", "IsKakaoAvailable", "IsStoryAvailable", "showtoastnotification"};
        for (String n : observed) Probe.observe(n);
        Probe.frames(13);  // some moment within the pass's second
        Thread listener = new Thread(() -> {
            IKDListenerForVelmora.purchaseSuccessJNI("{\"order\":\"A1\"}");
            IKDListenerForVelmora.purchaseFailJNI("{\"order\":\"A2\"}");
            IKDListenerForVelmora.loginSuccessJNI("{\"member\":{\"member_id\":\"7_abc\"}}");
            IKDListenerForVelmora.loginFailJNI(null);
            IKDListenerForVelmora.logoutJNI("{\"reason\":\"x\"}");
        }, "store-listener");
        Thread helper = new Thread(() -> {
            StageHelper.nativeOnLocalNotificationOnRunning("{\"id\":5000}");
            StageHelper.nativeOnLocalNotificationAtBackGround("{\"id\":6000}");
            StageHelper.nativeAppLaunchWithKakaoLink("k-user \uD83D\uDE00");
            StageHelper.nativeAppLaunchWithStoryLink("s-user");
            StageHelper.nativeRecvieFacebookPostingSuccess();
            StageHelper.nativeRecvieFacebookPostingFail();
            StageHelper.nativeIsKakaoAvailable("true");
            StageHelper.nativeIsStoryAvailable("false");
            StageHelper.nativeShowToast(0);
            StageHelper.nativeShowToast(-5);
        }, "engine-helper");
        listener.start();
        helper.start();
        listener.join();
        helper.join();

        List<String> all = new ArrayList<>();
        int frames = 0;
        while (all.size() < 14 && frames < 120) {
            Probe.frames(1);
            ++frames;
            all.addAll(Arrays.asList(Probe.takeDeliveries()));
        }
        check(frames <= 60, "delivered within one second (" + frames + " frames)");
        eq(14, all.size(), "every event delivered (the failed posting queues none)");
        String[] d = all.toArray(new String[0]);
        for (String line : d) eq("1", parts(line)[1], "on the engine thread: " + line);
        if (d.length > 0) {
            String frame = parts(d[0])[2];
            for (String line : d) eq(frame, parts(line)[2], "in one pass: " + line);
        }
        // Each thread's events keep their order.
        List<String> n = names(d);
        check(n.indexOf("RossaPlusPurchaseSuccess") < n.indexOf("RossaPlusPurchaseFail")
              && n.indexOf("RossaPlusPurchaseFail") < n.indexOf("RQLogoutNotification"), "listener order " + n);
        check(n.indexOf("kLocalPushNotificationOnRunning") < n.indexOf("AppLaunchWithKakaoLink")
              && n.indexOf("AppLaunchWithKakaoLink") < n.indexOf("showtoastnotification"), "helper order " + n);
        eq("{\"order\":\"A1\"}", payloadOf(d, "RossaPlusPurchaseSuccess"), "purchase payload");
        eq("", payloadOf(d, "RQLoginFailNotification"), "no text, no payload");
        eq("{\"id\":\"5000\"}", payloadOf(d, "kLocalPushNotificationOnRunning"), "numbers become texts");
        eq("{\"platform\":\"Android\",\"user\":\"k-user \uD83D\uDE00\"}", payloadOf(d, "AppLaunchWithKakaoLink"),
           "an emoji survives the way into the core");
        eq("{\"value\":\"true\"}", payloadOf(d, "IsKakaoAvailable"), "availability");
        List<String> toasts = new ArrayList<>();
        for (String line : d)
            if (parts(line)[0].equals("showtoastnotification")) toasts.add(parts(line)[3]);
        eq(List.of("{\"value\":\"0\"}", "{\"value\":\"-5\"}"), toasts, "toast values");
    }

    /** One callback of the SDK on a thread of its own, then one second of frames. */
    private String[] sdk(String action, int code, String data) throws InterruptedException {
        Thread t = new Thread(() -> CTesselSDKJniBack.nativeTesselSDKCallback(action, code, "msg", data), "sdk");
        t.start();
        t.join();
        Probe.frames(60);
        return Probe.takeDeliveries();
    }

    private void sdkDispatch() throws InterruptedException {
        final String data = "{\"uid\":\"abc\",\"channelId\":7,\"plAppId\":\"app\",\"token\":\"T\",\"sessionId\":\"S\"}";
        Object[][] table = {
            // action, code, settings scene, notification (or null)
            {"LOGIN", 100000, false, "RQLoginSuccessNotification"},
            {"LOGIN", 100002, false, "RQLoginFailNotification"},
            {"LOGIN", 100004, false, "RQLogoutNotification"},
            {"SWITCH_ACCOUNT", 212001, false, "RQLogoutNotification"},
            {"SWITCH_ACCOUNT", 212002, false, null},
            {"SWITCH_ACCOUNT", 100000, false, "RQLoginSuccessNotification"},
            {"SWITCH_ACCOUNT", 100004, false, "RQLogoutNotification"},
            {"PAYMENT", 100000, false, "RossaPlusPurchaseSuccess"},
            {"PAYMENT", 100002, false, "RossaPlusPurchaseFail"},
            {"PAYMENT", 100003, false, null},
            {"PAYMENT", 100004, false, null},
            {"EXIT", 100004, false, null},
            {"LOGIN", 100001, false, null},
            {"PAYMENT", 100011, false, null},
            {"INIT", 100000, false, null},
            {"BUY_FLOW", 100000, false, null},
        };
        Probe.seams(false);
        Probe.takeDeliveries();
        for (Object[] row : table) {
            section("SDK " + row[0] + " " + row[1]);
            String[] d = sdk((String) row[0], (Integer) row[1], data);
            List<String> n = names(d);
            if (row[3] == null) eq(List.of(), n, "no notification");
            else eq(List.of((String) row[3]), n, "notification");
            for (String line : d) eq("1", parts(line)[1], "on the engine thread");
            if ("RQLoginSuccessNotification".equals(row[3]) && d.length == 1)
                check(parts(d[0])[3].contains("\"member_id\":\"7_abc\""), "member id of channel and uid");
        }

        section("SDK cancel on the settings screen");
        Probe.seams(true);
        for (String action : new String[] {"LOGIN", "SWITCH_ACCOUNT"}) {
            Probe.setTouchLock(true);
            eq(List.of(), names(sdk(action, 100004, "{}")), action + ": no logout");
            eq("0", Probe.state("touchLock"), action + ": touch lock released");
        }
        Probe.seams(false);

        section("SDK network failure");
        String[] d = sdk("EXIT", 100010, "{}");
        eq(List.of("seam:ShowPopupNetError"), names(d), "the network-error popup");
        if (d.length == 1) eq("1", parts(d[0])[1], "shown from the engine thread");
        eq("0", Probe.state("ended"), "the game goes on");

        section("SDK anti-addiction");
        shell.answers.put("hasAntiAddiction", true);
        JavaCalls.take();
        eq(List.of(), names(sdk("LOGIN", 100000, data)), "the login waits");
        check(JavaCalls.take().stream().anyMatch(c -> c.method.equals("doAntiAddiction")), "doAntiAddiction called");
        d = sdk("ANTI_ADDICTION", 217003, "{}");
        eq(List.of("RQLoginSuccessNotification"), names(d), "then the stored login");
        if (d.length == 1) check(parts(d[0])[3].contains("\"member_id\":\"7_abc\""), "the stored document");
        shell.answers.remove("hasAntiAddiction");
    }

    private void exit() throws InterruptedException {
        section("SDK exit");
        JavaCalls.take();
        sdk("EXIT", 100000, "{}");
        eq("1", Probe.state("ended"), "the director ended");
        List<JavaCalls.Call> calls = JavaCalls.take();
        check(!calls.isEmpty() && calls.get(calls.size() - 1).method.equals("appDestroy"), "Java appDestroy last");
    }

    // ---- the run without the Java methods ----

    private void runMissing() throws Exception {
        section("missing methods");
        eq("", Probe.state("writable"), "no writable path without getWritablePath");
        String[][] defaults = {
            {"netConnect", "0"}, {"getPhoneNumber", ""}, {"getDeviceName", ""}, {"getUUID", ""}, {"getUDID", ""},
            {"getBuildVersion", ""}, {"openUrl", ""}, {"getFreeDiskSpace", "0"}, {"getFreeMemorySpace", "0"},
            {"getKeyPadHeight", "0"}, {"createDirectoryInPath", "0"}, {"getWritablePath", ""}, {"addLocalPush", ""},
            {"removeLocalPush", ""}, {"setZoneID", ""}, {"isKakaoAvailable", ""}, {"isStoryAvailable", ""},
            {"sendKakaoLink", ""}, {"sendStoryLink", ""}, {"sendFacebookPosting", ""}, {"openCustomerCenter", ""},
            {"restorePurchaseItem", ""}, {"openBBS", ""}, {"runPurchase", ""}, {"doReportRoleInfo", ""},
            {"currentChannelId", "0"}, {"hasDestory", "0"}, {"doLogin", ""},
            {"dataFolder", "/data/data//"},
        };
        for (String[] row : defaults) {
            JavaCalls.take();
            eq(row[1], Probe.op(row[0]), row[0] + " default");
            // Nothing follows a missing method, not even the analytics that would come after it.
            eq(List.of(), JavaCalls.take().stream().map(c -> c.method).toList(), row[0] + " calls nothing");
        }
        JavaCalls.take();
        Probe.op("sendEventFlurry");
        eq(List.of("sendEventFlurry"), JavaCalls.take().stream().map(c -> c.method).toList(), "present methods still work");

        section("callbacks without the methods");
        Probe.observe("RossaPlusPurchaseSuccess");
        Probe.observe("RQLoginSuccessNotification");
        Thread t = new Thread(() -> IKDListenerForVelmora.purchaseSuccessJNI("{\"a\":1}"), "store-listener");
        t.start();
        t.join();
        Probe.frames(60);
        eq(List.of("RossaPlusPurchaseSuccess"), names(Probe.takeDeliveries()), "a callback still arrives");
        eq(List.of("RQLoginSuccessNotification"), names(sdk("LOGIN", 100000, "{\"uid\":\"u\",\"channelId\":1}")),
           "no anti-addiction method: the login goes through");

        section("exit without appDestroy");
        JavaCalls.take();
        Probe.op("appDestroy");
        eq("1", Probe.state("ended"), "the director ended all the same");
        eq(List.of(), JavaCalls.take().stream().map(c -> c.method).toList(), "no Java call");
    }
}
