#pragma once
// The real backend of JavaBridge: every call looks the static method up through JniHelper, converts the
// arguments to their JNI types, calls it and releases every local reference it made. A Java exception thrown by
// the method is described and cleared; the call then answers the neutral default.

#include "stage/JavaBridge.h"

namespace stage {

class JniJavaBackend : public JavaBackend {
public:
    bool hasMethod(const JavaMethod& m) override;
    bool callStatic(const JavaMethod& m, const JavaSignature& sig, const std::vector<JavaValue>& args,
                    JavaValue& result) override;
};

}  // namespace stage
