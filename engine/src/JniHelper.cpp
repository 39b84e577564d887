#include "stage/JniHelper.h"

#include <pthread.h>

#include <atomic>
#include <memory>
#include <mutex>

#include "stage/JavaBridge.h"
#include "stage/JniJavaBackend.h"
#include "stage/Log.h"

namespace stage {

namespace {
std::atomic<JavaVM*> g_vm{nullptr};
jobject g_loader = nullptr;       // global reference to the application class loader
jmethodID g_loadClass = nullptr;  // ClassLoader.loadClass(String)
std::mutex g_loaderMutex;         // guards the two above while they are replaced

pthread_key_t g_envKey;
std::once_flag g_keyOnce;

// Runs when a thread we attached exits.
void detachAtExit(void*) {
    if (JavaVM* vm = g_vm.load()) vm->DetachCurrentThread();
}

void makeKey() {
    pthread_key_create(&g_envKey, detachAtExit);
}

// The class loader of `cls`, as a local reference, or null.
jobject loaderOf(JNIEnv* env, jclass cls) {
    jclass classClass = env->FindClass("java/lang/Class");
    if (!classClass) return nullptr;
    jmethodID get = env->GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
    jobject loader = get ? env->CallObjectMethod(cls, get) : nullptr;
    env->DeleteLocalRef(classClass);
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return nullptr;
    }
    return loader;
}

// The loading thread's context class loader, as a local reference, or null.
jobject contextLoader(JNIEnv* env) {
    jclass threadClass = env->FindClass("java/lang/Thread");
    if (!threadClass) {
        env->ExceptionClear();
        return nullptr;
    }
    jobject loader = nullptr;
    jmethodID current = env->GetStaticMethodID(threadClass, "currentThread", "()Ljava/lang/Thread;");
    jmethodID getLoader = env->GetMethodID(threadClass, "getContextClassLoader", "()Ljava/lang/ClassLoader;");
    if (current && getLoader) {
        jobject thread = env->CallStaticObjectMethod(threadClass, current);
        if (thread) {
            loader = env->CallObjectMethod(thread, getLoader);
            env->DeleteLocalRef(thread);
        }
    }
    env->DeleteLocalRef(threadClass);
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return nullptr;
    }
    return loader;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

constexpr char32_t kReplacement = 0xFFFD;
}  // namespace

void JniHelper::setJavaVM(JavaVM* vm) {
    g_vm.store(vm);
    std::call_once(g_keyOnce, makeKey);
    if (!vm) return;
    JNIEnv* e = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_4) != JNI_OK || !e) return;

    jobject loader = nullptr;
    if (jclass helper = e->FindClass(kHelperClass)) {
        loader = loaderOf(e, helper);
        e->DeleteLocalRef(helper);
    } else {
        e->ExceptionClear();
    }
    if (!loader) loader = contextLoader(e);

    std::lock_guard<std::mutex> lock(g_loaderMutex);
    if (g_loader) e->DeleteGlobalRef(g_loader);
    g_loader = nullptr;
    g_loadClass = nullptr;
    if (!loader) return;
    g_loader = e->NewGlobalRef(loader);
    e->DeleteLocalRef(loader);
    if (jclass loaderClass = e->FindClass("java/lang/ClassLoader")) {
        g_loadClass = e->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
        e->DeleteLocalRef(loaderClass);
    }
    if (e->ExceptionCheck()) e->ExceptionClear();
}

JavaVM* JniHelper::javaVM() {
    return g_vm.load();
}

JNIEnv* JniHelper::env() {
    JavaVM* vm = g_vm.load();
    if (!vm) return nullptr;
    JNIEnv* e = nullptr;
    jint rc = vm->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_4);
    if (rc == JNI_OK) return e;
    if (rc != JNI_EDETACHED) return nullptr;
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&e), nullptr) != JNI_OK) return nullptr;
    // Marks the thread so that its exit detaches it again.
    std::call_once(g_keyOnce, makeKey);
    pthread_setspecific(g_envKey, e);
    return e;
}

jclass JniHelper::findClass(JNIEnv* e, const std::string& className) {
    if (!e) return nullptr;
    jobject loader = nullptr;
    jmethodID loadClass = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_loaderMutex);
        if (g_loader) loader = e->NewLocalRef(g_loader);
        loadClass = g_loadClass;
    }
    jclass cls = nullptr;
    if (loader && loadClass) {
        std::string dotted = className;
        for (char& c : dotted)
            if (c == '/') c = '.';
        jstring name = e->NewStringUTF(dotted.c_str());
        cls = static_cast<jclass>(e->CallObjectMethod(loader, loadClass, name));
        e->DeleteLocalRef(name);
        if (e->ExceptionCheck()) {
            e->ExceptionClear();
            cls = nullptr;
        }
    } else {
        cls = e->FindClass(className.c_str());
        if (e->ExceptionCheck()) {
            e->ExceptionClear();
            cls = nullptr;
        }
    }
    if (loader) e->DeleteLocalRef(loader);
    return cls;
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& out, const std::string& className, const std::string& method,
                                    const std::string& signature) {
    out = JniMethodInfo();
    JNIEnv* e = env();
    if (!e) return false;
    jclass cls = findClass(e, className);
    if (!cls) return false;
    jmethodID id = e->GetStaticMethodID(cls, method.c_str(), signature.c_str());
    if (e->ExceptionCheck()) {
        e->ExceptionClear();
        id = nullptr;
    }
    if (!id) {
        e->DeleteLocalRef(cls);
        return false;
    }
    out.env = e;
    out.classID = cls;
    out.methodID = id;
    return true;
}

bool JniHelper::clearException(JNIEnv* e) {
    if (!e || !e->ExceptionCheck()) return false;
    e->ExceptionDescribe();
    e->ExceptionClear();
    return true;
}

std::u16string JniHelper::utf8ToUtf16(const std::string& s) {
    std::u16string out;
    out.reserve(s.size());
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const std::size_t n = s.size();
    std::size_t i = 0;
    while (i < n) {
        unsigned char b = p[i];
        char32_t c;
        std::size_t len;
        if (b < 0x80) {
            c = b;
            len = 1;
        } else if ((b & 0xE0) == 0xC0) {
            c = b & 0x1F;
            len = 2;
        } else if ((b & 0xF0) == 0xE0) {
            c = b & 0x0F;
            len = 3;
        } else if ((b & 0xF8) == 0xF0) {
            c = b & 0x07;
            len = 4;
        } else {
            out += static_cast<char16_t>(kReplacement);
            ++i;
            continue;
        }
        bool ok = i + len <= n;
        for (std::size_t k = 1; ok && k < len; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                ok = false;
            else
                c = (c << 6) | (p[i + k] & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not characters.
        static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
        if (ok && (c < kMin[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) ok = false;
        if (!ok) {
            out += static_cast<char16_t>(kReplacement);
            ++i;
            continue;
        }
        if (c >= 0x10000) {
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
        i += len;
    }
    return out;
}

std::string JniHelper::utf16ToUtf8(const std::u16string& s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        char32_t c = s[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = kReplacement;  // a lone surrogate
        }
        appendUtf8(out, c);
    }
    return out;
}

std::string JniHelper::jstringToUtf8(JNIEnv* e, jstring s) {
    if (!e || !s) return std::string();
    const jsize len = e->GetStringLength(s);
    const jchar* chars = e->GetStringChars(s, nullptr);
    if (!chars) return std::string();
    std::u16string u(reinterpret_cast<const char16_t*>(chars), static_cast<std::size_t>(len));
    e->ReleaseStringChars(s, chars);
    return utf16ToUtf8(u);
}

jstring JniHelper::newString(JNIEnv* e, const std::string& utf8) {
    if (!e) return nullptr;
    std::u16string u = utf8ToUtf16(utf8);
    return e->NewString(reinterpret_cast<const jchar*>(u.data()), static_cast<jsize>(u.size()));
}

std::string JniHelper::packageName() {
    return JavaBridge::shared().callString(kHelperClass, "getPackageName", "()Ljava/lang/String;");
}

std::string JniHelper::dataFolderRoot() {
    std::string root = JavaBridge::shared().callString(kHelperClass, "getDataFolderRoot", "()Ljava/lang/String;");
    if (root.empty()) return "/data/data/";
    if (root.back() != '/') root += '/';
    return root;
}

void JniHelper::installBackend() {
    JavaBridge::shared().setBackend(std::make_shared<JniJavaBackend>());
}

}  // namespace stage
