package org.game.jnitest;

import org.stage.lib.Shell;

import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;

/** The JNI suite's shell: scripted answers by method name; every call is recorded by JavaCalls. */
final class TestShell extends Shell {
    final Map<String, Object> answers = new ConcurrentHashMap<>();
    /** The Java thread of the last call, by method. */
    final Map<String, Thread> threads = new ConcurrentHashMap<>();

    @Override
    public Object answer(String cls, String method, Object[] args) {
        threads.put(method, Thread.currentThread());
        return answers.get(method);
    }
}
