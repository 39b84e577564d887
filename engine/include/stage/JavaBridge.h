#pragma once
// The seam to the Java side: static Java methods keyed by (class, method, JNI signature), called through a
// backend. The real backend calls through JNI; FakeJavaBackend (stage/FakeJavaBackend.h, in the test driver's
// library) is the test table. A missing method returns the
// neutral default (0, false, empty string, nothing for void) and calls nothing. Usable from any thread: it
// touches no engine objects.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace stage {

// The value kinds that cross the bridge (argument and return types of the static methods in use).
enum class JavaType { Void, Bool, Int, Long, Float, Double, String };

// std::monostate stands for void.
using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string>;

JavaType javaTypeOf(const JavaValue& v);
// The neutral default of a type: 0, false, "" or nothing.
JavaValue javaDefault(JavaType t);

// A parsed JNI method signature, e.g. "(Ljava/lang/String;IZ)V". Only the kinds above are accepted.
struct JavaSignature {
    std::vector<JavaType> args;
    JavaType result = JavaType::Void;
    // False for malformed signatures or unsupported kinds (arrays, other objects).
    static bool parse(const std::string& signature, JavaSignature& out);
};

struct JavaMethod {
    std::string cls;  // "org/example/Helper" (slashes, as JNI wants)
    std::string name;
    std::string signature;  // JNI form
    bool operator<(const JavaMethod& o) const {
        return std::tie(cls, name, signature) < std::tie(o.cls, o.name, o.signature);
    }
    bool operator==(const JavaMethod& o) const { return cls == o.cls && name == o.name && signature == o.signature; }
};

struct JavaResult {
    bool found = false;  // the method exists and was called
    JavaValue value;     // the neutral default when not found
};

// What the bridge calls. Arguments already match the signature when callStatic runs.
class JavaBackend {
public:
    virtual ~JavaBackend() = default;
    virtual bool hasMethod(const JavaMethod& m) = 0;
    // False when the method does not exist (nothing called); else `result` holds a value of sig.result.
    virtual bool callStatic(const JavaMethod& m, const JavaSignature& sig, const std::vector<JavaValue>& args,
                            JavaValue& result) = 0;
};

class JavaBridge {
public:
    static JavaBridge& shared();

    // Null: every method is missing.
    void setBackend(std::shared_ptr<JavaBackend> backend);
    std::shared_ptr<JavaBackend> backend() const;

    bool hasMethod(const std::string& cls, const std::string& method, const std::string& signature);
    // Arguments must match the signature (count and kinds); a mismatch or a bad signature is logged and calls
    // nothing (found = false).
    JavaResult call(const std::string& cls, const std::string& method, const std::string& signature,
                    const std::vector<JavaValue>& args = {});

    // Typed forms; `found` (optional) tells whether the method existed. The signature's result kind must match
    // the form (a mismatch counts as not found).
    void callVoid(const std::string& cls, const std::string& method, const std::string& signature,
                  const std::vector<JavaValue>& args = {}, bool* found = nullptr);
    bool callBool(const std::string& cls, const std::string& method, const std::string& signature,
                  const std::vector<JavaValue>& args = {}, bool* found = nullptr);
    std::int32_t callInt(const std::string& cls, const std::string& method, const std::string& signature,
                         const std::vector<JavaValue>& args = {}, bool* found = nullptr);
    std::int64_t callLong(const std::string& cls, const std::string& method, const std::string& signature,
                          const std::vector<JavaValue>& args = {}, bool* found = nullptr);
    float callFloat(const std::string& cls, const std::string& method, const std::string& signature,
                    const std::vector<JavaValue>& args = {}, bool* found = nullptr);
    double callDouble(const std::string& cls, const std::string& method, const std::string& signature,
                      const std::vector<JavaValue>& args = {}, bool* found = nullptr);
    std::string callString(const std::string& cls, const std::string& method, const std::string& signature,
                           const std::vector<JavaValue>& args = {}, bool* found = nullptr);

private:
    JavaBridge() = default;
    JavaValue typed(JavaType want, const std::string& cls, const std::string& method, const std::string& signature,
                    const std::vector<JavaValue>& args, bool* found);
    // `call` on a signature already parsed.
    JavaResult callParsed(const JavaSignature& sig, const std::string& cls, const std::string& method,
                          const std::string& signature, const std::vector<JavaValue>& args);

    mutable std::mutex m_mutex;
    std::shared_ptr<JavaBackend> m_backend;
};

}  // namespace stage
