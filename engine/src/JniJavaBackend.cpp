#include "stage/JniJavaBackend.h"

#include <vector>

#include "stage/JniHelper.h"
#include "stage/Log.h"

namespace stage {

bool JniJavaBackend::hasMethod(const JavaMethod& m) {
    JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, m.cls, m.name, m.signature)) return false;
    info.env->DeleteLocalRef(info.classID);
    return true;
}

bool JniJavaBackend::callStatic(const JavaMethod& m, const JavaSignature& sig, const std::vector<JavaValue>& args,
                                JavaValue& result) {
    JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, m.cls, m.name, m.signature)) return false;
    JNIEnv* e = info.env;

    // Arguments in their JNI types; strings are local references released below.
    std::vector<jvalue> values(args.size());
    std::vector<jobject> locals;
    for (std::size_t i = 0; i < args.size(); ++i) {
        jvalue& v = values[i];
        switch (sig.args[i]) {
            case JavaType::Bool:
                v.z = std::get<bool>(args[i]) ? JNI_TRUE : JNI_FALSE;
                break;
            case JavaType::Int:
                v.i = std::get<std::int32_t>(args[i]);
                break;
            case JavaType::Long:
                v.j = std::get<std::int64_t>(args[i]);
                break;
            case JavaType::Float:
                v.f = std::get<float>(args[i]);
                break;
            case JavaType::Double:
                v.d = std::get<double>(args[i]);
                break;
            case JavaType::String:
                v.l = JniHelper::newString(e, std::get<std::string>(args[i]));
                locals.push_back(v.l);
                break;
            case JavaType::Void:
                v.j = 0;
                break;
        }
    }

    const jclass cls = info.classID;
    const jmethodID id = info.methodID;
    const jvalue* a = values.empty() ? nullptr : values.data();
    result = javaDefault(sig.result);
    switch (sig.result) {
        case JavaType::Void:
            e->CallStaticVoidMethodA(cls, id, a);
            break;
        case JavaType::Bool:
            result = e->CallStaticBooleanMethodA(cls, id, a) == JNI_TRUE;
            break;
        case JavaType::Int:
            result = static_cast<std::int32_t>(e->CallStaticIntMethodA(cls, id, a));
            break;
        case JavaType::Long:
            result = static_cast<std::int64_t>(e->CallStaticLongMethodA(cls, id, a));
            break;
        case JavaType::Float:
            result = static_cast<float>(e->CallStaticFloatMethodA(cls, id, a));
            break;
        case JavaType::Double:
            result = static_cast<double>(e->CallStaticDoubleMethodA(cls, id, a));
            break;
        case JavaType::String: {
            auto s = static_cast<jstring>(e->CallStaticObjectMethodA(cls, id, a));
            if (!e->ExceptionCheck()) result = JniHelper::jstringToUtf8(e, s);
            if (s) e->DeleteLocalRef(s);
            break;
        }
    }
    if (JniHelper::clearException(e)) {
        log("java: %s.%s%s threw", m.cls.c_str(), m.name.c_str(), m.signature.c_str());
        result = javaDefault(sig.result);
    }
    for (jobject o : locals)
        if (o) e->DeleteLocalRef(o);
    e->DeleteLocalRef(cls);
    return true;
}

}  // namespace stage
