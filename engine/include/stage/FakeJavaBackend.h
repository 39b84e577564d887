#pragma once
// The test backend of the Java bridge, part of the test driver's library (it never reaches libgame.so): a table of
// handlers, a call recorder and a switch that removes methods. The test driver installs one per driver.

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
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
// with a handler exist). A removed method is missing whatever the table says. Every call is recorded unless
// recording is switched off (a long-running driver that reads no records, such as a fuzz harness).
class FakeJavaBackend : public JavaBackend {
public:
    using Handler = std::function<JavaValue(const std::vector<JavaValue>& args)>;

    void define(const std::string& cls, const std::string& method, const std::string& signature, Handler fn);
    void removeMethod(const std::string& cls, const std::string& method, const std::string& signature);
    void restoreMethod(const std::string& cls, const std::string& method, const std::string& signature);
    void setStrict(bool strict);
    // On by default and after reset(). Off: calls are no longer recorded (the records kept so far stay).
    void setRecording(bool on);

    std::vector<JavaCallRecord> calls() const;
    // Calls that reached an existing method of that name (any class and signature), in order.
    std::vector<JavaCallRecord> callsTo(const std::string& method) const;
    void clearCalls();
    // Table, removals, strict mode and records emptied; recording on.
    void reset();

    bool hasMethod(const JavaMethod& m) override;
    bool callStatic(const JavaMethod& m, const JavaSignature& sig, const std::vector<JavaValue>& args,
                    JavaValue& result) override;

private:
    struct MethodHash {
        std::size_t operator()(const JavaMethod& m) const;
    };
    bool existsLocked(const JavaMethod& m) const;

    mutable std::mutex m_mutex;
    // Shared so that a call takes its handler out of the lock without copying what the handler holds.
    std::unordered_map<JavaMethod, std::shared_ptr<const Handler>, MethodHash> m_handlers;
    std::unordered_set<JavaMethod, MethodHash> m_removed;
    bool m_strict = false;
    bool m_recording = true;
    std::vector<JavaCallRecord> m_calls;
};

}  // namespace stage
