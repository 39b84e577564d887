#include "stage/JavaBridge.h"

namespace stage {

JavaType javaTypeOf(const JavaValue&) { return JavaType::Void; }
JavaValue javaDefault(JavaType) { return {}; }
bool JavaSignature::parse(const std::string&, JavaSignature&) { return false; }

JavaBridge& JavaBridge::shared() {
    static JavaBridge b;
    return b;
}
void JavaBridge::setBackend(std::shared_ptr<JavaBackend> backend) { m_backend = std::move(backend); }
std::shared_ptr<JavaBackend> JavaBridge::backend() const { return m_backend; }
bool JavaBridge::hasMethod(const std::string&, const std::string&, const std::string&) { return false; }
JavaResult JavaBridge::call(const std::string&, const std::string&, const std::string&, const std::vector<JavaValue>&) {
    return {};
}
JavaValue JavaBridge::typed(JavaType, const std::string&, const std::string&, const std::string&,
                            const std::vector<JavaValue>&, bool* found) {
    if (found) *found = false;
    return {};
}
void JavaBridge::callVoid(const std::string& c, const std::string& m, const std::string& s,
                          const std::vector<JavaValue>& a, bool* found) {
    typed(JavaType::Void, c, m, s, a, found);
}
bool JavaBridge::callBool(const std::string& c, const std::string& m, const std::string& s,
                          const std::vector<JavaValue>& a, bool* found) {
    typed(JavaType::Bool, c, m, s, a, found);
    return false;
}
std::int32_t JavaBridge::callInt(const std::string& c, const std::string& m, const std::string& s,
                                 const std::vector<JavaValue>& a, bool* found) {
    typed(JavaType::Int, c, m, s, a, found);
    return 0;
}
std::int64_t JavaBridge::callLong(const std::string& c, const std::string& m, const std::string& s,
                                  const std::vector<JavaValue>& a, bool* found) {
    typed(JavaType::Long, c, m, s, a, found);
    return 0;
}
float JavaBridge::callFloat(const std::string& c, const std::string& m, const std::string& s,
                            const std::vector<JavaValue>& a, bool* found) {
    typed(JavaType::Float, c, m, s, a, found);
    return 0;
}
double JavaBridge::callDouble(const std::string& c, const std::string& m, const std::string& s,
                              const std::vector<JavaValue>& a, bool* found) {
    typed(JavaType::Double, c, m, s, a, found);
    return 0;
}
std::string JavaBridge::callString(const std::string& c, const std::string& m, const std::string& s,
                                   const std::vector<JavaValue>& a, bool* found) {
    typed(JavaType::String, c, m, s, a, found);
    return {};
}

void FakeJavaBackend::define(const std::string&, const std::string&, const std::string&, Handler) {}
void FakeJavaBackend::removeMethod(const std::string&, const std::string&, const std::string&) {}
void FakeJavaBackend::restoreMethod(const std::string&, const std::string&, const std::string&) {}
void FakeJavaBackend::setStrict(bool strict) { m_strict = strict; }
std::vector<JavaCallRecord> FakeJavaBackend::calls() const { return m_calls; }
std::vector<JavaCallRecord> FakeJavaBackend::callsTo(const std::string&) const { return {}; }
void FakeJavaBackend::clearCalls() {}
void FakeJavaBackend::reset() {}
bool FakeJavaBackend::hasMethod(const JavaMethod&) { return false; }
bool FakeJavaBackend::callStatic(const JavaMethod&, const JavaSignature&, const std::vector<JavaValue>&, JavaValue&) {
    return false;
}
bool FakeJavaBackend::existsLocked(const JavaMethod&) const { return false; }

}  // namespace stage
