package org.stage.lib;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;
import java.util.function.Consumer;

/** Records every call the core makes into the stand-in classes, in order, from whatever thread made it. */
public final class JavaCalls {
    /** One call: the class (slashes, as the core names it), the method and its arguments (boxed). */
    public static final class Call {
        public final String cls;
        public final String method;
        public final List<Object> args;
        public final String thread;

        Call(String cls, String method, Object[] args) {
            this.cls = cls;
            this.method = method;
            this.args = args == null ? List.of() : Arrays.asList(args.clone());
            this.thread = Thread.currentThread().getName();
        }

        @Override
        public String toString() {
            return cls.substring(cls.lastIndexOf('/') + 1) + "." + method + args;
        }
    }

    private static final List<Call> calls = new ArrayList<>();
    private static final List<Consumer<Call>> listeners = new CopyOnWriteArrayList<>();
    private static final int CAPACITY = 10000;  // the oldest calls are dropped beyond it

    private JavaCalls() {}

    static void record(String cls, String method, Object[] args) {
        Call c = new Call(cls, method, args);
        synchronized (calls) {
            if (calls.size() >= CAPACITY) calls.remove(0);
            calls.add(c);
        }
        for (Consumer<Call> l : listeners) l.accept(c);
    }

    /** The calls recorded since the last take, emptied. */
    public static List<Call> take() {
        synchronized (calls) {
            List<Call> out = new ArrayList<>(calls);
            calls.clear();
            return out;
        }
    }

    public static void addListener(Consumer<Call> listener) {
        listeners.add(listener);
    }
}
