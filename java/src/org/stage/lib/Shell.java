package org.stage.lib;

/**
 * The Java side of the phone's shell, as the core's static calls reach it. Every stand-in class hands each call
 * to the installed shell (after {@link JavaCalls} has recorded it); the desktop host installs a
 * {@link DesktopShell}, the JNI tests a scripted one.
 */
public abstract class Shell {
    private static volatile Shell current = new Shell() {
        @Override
        public Object answer(String cls, String method, Object[] args) {
            return null;
        }
    };

    /** The value for one call (boxed), or null for void and for the neutral default of the result type. */
    public abstract Object answer(String cls, String method, Object[] args);

    public static void install(Shell shell) {
        current = shell;
    }

    public static Shell current() {
        return current;
    }

    public static Object call(String cls, String method, Object... args) {
        JavaCalls.record(cls, method, args);
        return current.answer(cls, method, args);
    }

    public static void callVoid(String cls, String method, Object... args) {
        call(cls, method, args);
    }

    public static int callInt(String cls, String method, Object... args) {
        Object v = call(cls, method, args);
        return v instanceof Number ? ((Number) v).intValue() : 0;
    }

    public static long callLong(String cls, String method, Object... args) {
        Object v = call(cls, method, args);
        return v instanceof Number ? ((Number) v).longValue() : 0L;
    }

    public static boolean callBool(String cls, String method, Object... args) {
        Object v = call(cls, method, args);
        return v instanceof Boolean && (Boolean) v;
    }

    /** Null stays null: the core reads an absent text as empty. */
    public static String callString(String cls, String method, Object... args) {
        Object v = call(cls, method, args);
        return v == null ? null : v.toString();
    }
}
