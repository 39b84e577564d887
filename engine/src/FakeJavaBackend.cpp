#include "stage/FakeJavaBackend.h"

namespace stage {

void FakeJavaBackend::define(const std::string& cls, const std::string& method, const std::string& signature,
                             Handler fn) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handlers[{cls, method, signature}] = std::move(fn);
}

void FakeJavaBackend::removeMethod(const std::string& cls, const std::string& method, const std::string& signature) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_removed.insert({cls, method, signature});
}

void FakeJavaBackend::restoreMethod(const std::string& cls, const std::string& method, const std::string& signature) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_removed.erase({cls, method, signature});
}

void FakeJavaBackend::setStrict(bool strict) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_strict = strict;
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
    m_calls.clear();
}

bool FakeJavaBackend::existsLocked(const JavaMethod& m) const {
    if (m_removed.count(m)) return false;
    return !m_strict || m_handlers.count(m) != 0;
}

bool FakeJavaBackend::hasMethod(const JavaMethod& m) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return existsLocked(m);
}

bool FakeJavaBackend::callStatic(const JavaMethod& m, const JavaSignature& sig, const std::vector<JavaValue>& args,
                                 JavaValue& result) {
    Handler fn;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        bool found = existsLocked(m);
        m_calls.push_back({m, args, found});
        if (!found) return false;
        auto it = m_handlers.find(m);
        if (it != m_handlers.end()) fn = it->second;
    }
    // Handlers run unlocked: they may call the bridge or the recorder again.
    result = fn ? fn(args) : javaDefault(sig.result);
    return true;
}

}  // namespace stage
