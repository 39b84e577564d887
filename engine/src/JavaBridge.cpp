#include "stage/JavaBridge.h"

#include "stage/Log.h"

namespace stage {

namespace {
// JNI type letters of the kinds that cross the bridge.
struct JavaTypeCode {
    JavaType type;
    const char* code;
    const char* name;
};
constexpr JavaTypeCode kTypeCodes[] = {
    {JavaType::Void, "V", "void"},
    {JavaType::Bool, "Z", "boolean"},
    {JavaType::Int, "I", "int"},
    {JavaType::Long, "J", "long"},
    {JavaType::Float, "F", "float"},
    {JavaType::Double, "D", "double"},
    {JavaType::String, "Ljava/lang/String;", "String"},
};

// Reads one type at sig[pos]; advances pos.
bool readType(const std::string& sig, std::size_t& pos, JavaType& out) {
    for (const auto& t : kTypeCodes) {
        std::size_t n = std::char_traits<char>::length(t.code);
        if (sig.compare(pos, n, t.code) == 0) {
            out = t.type;
            pos += n;
            return true;
        }
    }
    return false;
}

const char* typeName(JavaType t) {
    for (const auto& c : kTypeCodes)
        if (c.type == t) return c.name;
    return "?";
}
}  // namespace

JavaType javaTypeOf(const JavaValue& v) {
    // Variant order: monostate, bool, int32, int64, float, double, string.
    static constexpr JavaType kByIndex[] = {JavaType::Void,  JavaType::Bool,   JavaType::Int,   JavaType::Long,
                                            JavaType::Float, JavaType::Double, JavaType::String};
    return kByIndex[v.index()];
}

JavaValue javaDefault(JavaType t) {
    switch (t) {
        case JavaType::Void:
            return std::monostate{};
        case JavaType::Bool:
            return false;
        case JavaType::Int:
            return std::int32_t{0};
        case JavaType::Long:
            return std::int64_t{0};
        case JavaType::Float:
            return 0.0f;
        case JavaType::Double:
            return 0.0;
        case JavaType::String:
            return std::string();
    }
    return std::monostate{};
}

bool JavaSignature::parse(const std::string& signature, JavaSignature& out) {
    out = JavaSignature();
    if (signature.empty() || signature[0] != '(') return false;
    std::size_t pos = 1;
    while (pos < signature.size() && signature[pos] != ')') {
        JavaType t;
        if (!readType(signature, pos, t) || t == JavaType::Void) return false;
        out.args.push_back(t);
    }
    if (pos >= signature.size()) return false;
    ++pos;
    if (!readType(signature, pos, out.result)) return false;
    return pos == signature.size();
}

JavaBridge& JavaBridge::shared() {
    static JavaBridge b;
    return b;
}

void JavaBridge::setBackend(std::shared_ptr<JavaBackend> backend) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_backend = std::move(backend);
}

std::shared_ptr<JavaBackend> JavaBridge::backend() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_backend;
}

bool JavaBridge::hasMethod(const std::string& cls, const std::string& method, const std::string& signature) {
    auto b = backend();
    return b && b->hasMethod({cls, method, signature});
}

JavaResult JavaBridge::call(const std::string& cls, const std::string& method, const std::string& signature,
                            const std::vector<JavaValue>& args) {
    JavaSignature sig;
    if (!JavaSignature::parse(signature, sig)) {
        log("java: %s.%s: unsupported signature %s", cls.c_str(), method.c_str(), signature.c_str());
        return JavaResult();
    }
    return callParsed(sig, cls, method, signature, args);
}

JavaResult JavaBridge::callParsed(const JavaSignature& sig, const std::string& cls, const std::string& method,
                                  const std::string& signature, const std::vector<JavaValue>& args) {
    JavaResult r;
    r.value = javaDefault(sig.result);
    bool argsMatch = args.size() == sig.args.size();
    for (std::size_t i = 0; argsMatch && i < args.size(); ++i) argsMatch = javaTypeOf(args[i]) == sig.args[i];
    if (!argsMatch) {
        log("java: %s.%s%s: arguments do not match the signature", cls.c_str(), method.c_str(), signature.c_str());
        return r;
    }
    // The backend is called without the bridge lock: a handler may call the bridge again.
    auto b = backend();
    if (!b) return r;
    JavaValue value = javaDefault(sig.result);
    if (!b->callStatic({cls, method, signature}, sig, args, value)) return r;
    if (javaTypeOf(value) != sig.result) {
        log("java: %s.%s%s returned a %s", cls.c_str(), method.c_str(), signature.c_str(), typeName(javaTypeOf(value)));
        value = javaDefault(sig.result);
    }
    r.found = true;
    r.value = std::move(value);
    return r;
}

JavaValue JavaBridge::typed(JavaType want, const std::string& cls, const std::string& method,
                            const std::string& signature, const std::vector<JavaValue>& args, bool* found) {
    // The signature is parsed once per call.
    JavaSignature sig;
    const bool parsed = JavaSignature::parse(signature, sig);
    if (!parsed || sig.result != want) {
        if (parsed)
            log("java: %s.%s%s called as returning %s", cls.c_str(), method.c_str(), signature.c_str(), typeName(want));
        else
            log("java: %s.%s: unsupported signature %s", cls.c_str(), method.c_str(), signature.c_str());
        if (found) *found = false;
        return javaDefault(want);
    }
    JavaResult r = callParsed(sig, cls, method, signature, args);
    if (found) *found = r.found;
    return r.found ? r.value : javaDefault(want);
}

void JavaBridge::callVoid(const std::string& c, const std::string& m, const std::string& s,
                          const std::vector<JavaValue>& a, bool* found) {
    typed(JavaType::Void, c, m, s, a, found);
}

bool JavaBridge::callBool(const std::string& c, const std::string& m, const std::string& s,
                          const std::vector<JavaValue>& a, bool* found) {
    return std::get<bool>(typed(JavaType::Bool, c, m, s, a, found));
}

std::int32_t JavaBridge::callInt(const std::string& c, const std::string& m, const std::string& s,
                                 const std::vector<JavaValue>& a, bool* found) {
    return std::get<std::int32_t>(typed(JavaType::Int, c, m, s, a, found));
}

std::int64_t JavaBridge::callLong(const std::string& c, const std::string& m, const std::string& s,
                                  const std::vector<JavaValue>& a, bool* found) {
    return std::get<std::int64_t>(typed(JavaType::Long, c, m, s, a, found));
}

float JavaBridge::callFloat(const std::string& c, const std::string& m, const std::string& s,
                            const std::vector<JavaValue>& a, bool* found) {
    return std::get<float>(typed(JavaType::Float, c, m, s, a, found));
}

double JavaBridge::callDouble(const std::string& c, const std::string& m, const std::string& s,
                              const std::vector<JavaValue>& a, bool* found) {
    return std::get<double>(typed(JavaType::Double, c, m, s, a, found));
}

std::string JavaBridge::callString(const std::string& c, const std::string& m, const std::string& s,
                                   const std::vector<JavaValue>& a, bool* found) {
    return std::get<std::string>(typed(JavaType::String, c, m, s, a, found));
}

}  // namespace stage
