#pragma once
// The test backend of the Java bridge, part of the test driver's library (it never reaches libgame.so): a table of
// handlers, a call recorder and a switch that removes methods. The test driver installs one per driver.

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "stage/JavaBridge.h"

namespace stage {

// One call that reached the fake backend.
struct JavaCallRecord {
    JavaMethod method;
    std::vector<JavaValue> args;
    bool found = false;  // false: the method was removed (nothing called)
};

// A method without a handler exists and returns the neutral default, unless strict mode is on (then only methods
// with a handler exist). A removed method is missing whatever the table says.
class FakeJavaBackend : public JavaBackend {
public:
    using Handler = std::function<JavaValue(const std::vector<JavaValue>& args)>;

    void define(const std::string& cls, const std::string& method, const std::string& signature, Handler fn);
    void removeMethod(const std::string& cls, const std::string& method, const std::string& signature);
    void restoreMethod(const std::string& cls, const std::string& method, const std::string& signature);
    void setStrict(bool strict);

    std::vector<JavaCallRecord> calls() const;
    // Calls that reached an existing method of that name (any class and signature), in order.
    std::vector<JavaCallRecord> callsTo(const std::string& method) const;
    void clearCalls();
    // Table, removals, strict mode and records emptied.
    void reset();

    bool hasMethod(const JavaMethod& m) override;
    bool callStatic(const JavaMethod& m, const JavaSignature& sig, const std::vector<JavaValue>& args,
                    JavaValue& result) override;

private:
    bool existsLocked(const JavaMethod& m) const;

    mutable std::mutex m_mutex;
    std::map<JavaMethod, Handler> m_handlers;
    std::set<JavaMethod> m_removed;
    bool m_strict = false;
    std::vector<JavaCallRecord> m_calls;
};

}  // namespace stage
