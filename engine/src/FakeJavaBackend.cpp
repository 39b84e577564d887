/*
 * Answers static Java calls in C++ from a table of handlers keyed by class, method name and
 * signature. A call is checked for existence, recorded, and then either run through its handler or
 * given the default value of its result type. One mutex guards the whole state, and it is released
 * before a handler runs.
 */
#include "stage/FakeJavaBackend.h"

namespace stage {

std::size_t FakeJavaBackend::MethodHash::operator()(const JavaMethod& m) const {
    const std::hash<std::string> h;
    std::size_t seed = h(m.cls);
    for (const std::string* part : {&m.name, &m.signature})
        seed ^= h(*part) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
    return seed;
}

void FakeJavaBackend::define(const std::string& cls, const std::string& method, const std::string& signature,
                             Handler fn) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Held by shared pointer, so a call already running keeps its handler alive when define
    // replaces it or reset clears the table.
    m_handlers[{cls, method, signature}] = std::make_shared<const Handler>(std::move(fn));
}

void FakeJavaBackend::removeMethod(const std::string& cls, const std::string& method, const std::string& signature) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_removed.insert({cls, method, signature});
}

void FakeJavaBackend::restoreMethod(const std::string& cls, const std::string& method, const std::string& signature) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Lifts only the removal mark; a handler defined earlier is still in the table and works
    // again.
    m_removed.erase({cls, method, signature});
}

void FakeJavaBackend::setStrict(bool strict) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_strict = strict;
}

void FakeJavaBackend::setRecording(bool on) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_recording = on;
}

std::vector<JavaCallRecord> FakeJavaBackend::calls() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
}

std::vector<JavaCallRecord> FakeJavaBackend::callsTo(const std::string& method) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<JavaCallRecord> out;
    for (const auto& c : m_calls)
        if (c.found && c.method.name == method) out.push_back(c);
    return out;
}

void FakeJavaBackend::clearCalls() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.clear();
}

void FakeJavaBackend::reset() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handlers.clear();
    m_removed.clear();
    m_strict = false;
    m_recording = true;
    m_calls.clear();
}

bool FakeJavaBackend::existsLocked(const JavaMethod& m) const {
    // Removal wins over a defined handler. Otherwise a method exists if it has a handler or if
    // strict mode is off, so in lenient mode unknown methods answer with defaults.
    if (!m_removed.empty() && m_removed.count(m)) return false;
    return !m_strict || m_handlers.count(m) != 0;
}

bool FakeJavaBackend::hasMethod(const JavaMethod& m) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return existsLocked(m);
}

bool FakeJavaBackend::callStatic(const JavaMethod& m, const JavaSignature& sig, const std::vector<JavaValue>& args,
                                 JavaValue& result) {
    std::shared_ptr<const Handler> fn;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        bool found = existsLocked(m);
        // Recorded before the early return, so failed lookups are listed too. On such a failure
        // result is left untouched.
        if (m_recording) m_calls.push_back({m, args, found});
        if (!found) return false;
        auto it = m_handlers.find(m);
        // Copying the pointer under the lock is what allows the call below to run without it.
        if (it != m_handlers.end()) fn = it->second;
    }
    // Handlers run unlocked: they may call the bridge or the recorder again.
    result = fn && *fn ? (*fn)(args) : javaDefault(sig.result);
    return true;
}

}  // namespace stage
