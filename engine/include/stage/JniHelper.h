#pragma once
// The JNI helper: the Java VM stored at load time with the application class loader captured there (so threads
// attached later find the app's classes), one environment per thread (native threads are attached on demand and
// detached when they exit), static method lookup by class, name and signature with the pending exception
// cleared, and text conversion between UTF-8 and Java strings through UTF-16 (characters outside the basic plane
// survive, which JNI's modified UTF-8 would break).

#include <jni.h>

#include <string>

namespace stage {

// One static method found by getStaticMethodInfo; classID is a local reference the caller deletes.
struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

class JniHelper {
public:
    // The engine's own Java classes (slashes, as JNI wants).
    static constexpr const char* kHelperClass = "org/stage/lib/StageHelper";
    static constexpr const char* kRendererClass = "org/stage/lib/StageRenderer";
    static constexpr const char* kSurfaceViewClass = "org/stage/lib/StageGLSurfaceView";

    // Called from JNI_OnLoad on the loading thread: stores the VM and captures the class loader of the helper
    // class (or, when the helper is absent, of the loading thread).
    static void setJavaVM(JavaVM* vm);
    static JavaVM* javaVM();
    // The calling thread's environment, attaching it first when needed; null without a VM or when attaching fails.
    static JNIEnv* env();

    // A local reference to the class, or null (the exception is cleared, nothing is logged).
    static jclass findClass(JNIEnv* env, const std::string& className);
    // False when the class or the method is missing (nothing is left pending); on success the caller deletes
    // out.classID.
    static bool getStaticMethodInfo(JniMethodInfo& out, const std::string& className, const std::string& method,
                                    const std::string& signature);
    // True (after describing and clearing it) when a Java exception was pending.
    static bool clearException(JNIEnv* env);

    // Java string to UTF-8; null gives "".
    static std::string jstringToUtf8(JNIEnv* env, jstring s);
    // A new local Java string; invalid UTF-8 bytes become U+FFFD.
    static jstring newString(JNIEnv* env, const std::string& utf8);
    static std::u16string utf8ToUtf16(const std::string& utf8);
    static std::string utf16ToUtf8(const std::u16string& utf16);

    // The application's package name, asked of the helper's "getPackageName"; "" when it does not answer.
    static std::string packageName();
    // Where application data folders live: "/data/data/" unless the helper's "getDataFolderRoot" answers a
    // folder (the desktop shell does). Ends with "/".
    static std::string dataFolderRoot();

    // Makes JavaBridge call through JNI.
    static void installBackend();
};

}  // namespace stage
