/*
 * Converts between JSON text, Json::Value and the engine's tree of Array, Dict and Text. Text is
 * parsed to a Json::Value first, and one recursive walk then builds the tree in either of two
 * ownership styles; the way back runs through DictToJson and JsonToCharBuf. The trip is not
 * lossless: scalars become Text and come back as strings, and empty containers come back as null.
 * None of the conversions uses state of the shared instance.
 */
#include "ZKGameDataManager.h"

#include <cstdarg>
#include <cstdio>
#include <memory>
#include <sstream>

#include "stage/Array.h"
#include "stage/Dict.h"
#include "stage/Text.h"

namespace {

std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    // Measuring uses up a va_list, so the first pass runs on a copy and ap stays fresh for the
    // second.
    va_list copy;
    va_copy(copy, ap);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    std::string out(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
    if (n > 0) std::vsnprintf(&out[0], out.size() + 1, fmt, ap);
    va_end(ap);
    return out;
}

// Text of a scalar. 64-bit values outside 32 bits keep their plain decimal form.
std::string scalarText(const Json::Value& v) {
    switch (v.type()) {
        case Json::intValue:
            return format("%lld", static_cast<long long>(v.asLargestInt()));
        case Json::uintValue:
            return format("%llu", static_cast<unsigned long long>(v.asLargestUInt()));
        case Json::realValue:
            // Six decimals are kept: 1.5 gives "1.500000" and 0.0000001 gives "0.000000".
            return format("%f", v.asDouble());
        case Json::booleanValue:
            return v.asBool() ? "true" : "false";
        case Json::stringValue:
            return v.asString();
        default:
            return std::string();
    }
}

// One walk for both variants. `owned`: every object keeps its creation reference and hands it to its container.
stage::Object* convert(const Json::Value& v, bool owned) {
    // Null turns into an empty Array, as iterating a null value yields no elements.
    if (v.isNull() || v.isArray()) {
        stage::Array* a = owned ? new stage::Array() : stage::Array::create();
        for (const Json::Value& e : v) {
            stage::Object* o = convert(e, owned);
            a->add(o);
            if (owned) o->release();
        }
        return a;
    }
    if (v.isObject()) {
        stage::Dict* d = owned ? new stage::Dict() : stage::Dict::create();
        for (auto it = v.begin(); it != v.end(); ++it) {
            // A null member is left out of the Dict here, while the owned variant stores an empty
            // Array under its key. Null array elements become empty Arrays in both.
            if (it->isNull() && !owned) continue;
            stage::Object* o = convert(*it, owned);
            d->set(it.name(), o);
            if (owned) o->release();
        }
        return d;
    }
    std::string text = scalarText(v);
    return owned ? new stage::Text(std::move(text)) : stage::Text::create(std::move(text));
}

}  // namespace

ZKGameDataManager* ZKGameDataManager::sharedZKGameDataManager() {
    static ZKGameDataManager* instance = nullptr;
    if (!instance) {
        instance = new ZKGameDataManager();
        if (!instance->init()) {
            delete instance;
            instance = nullptr;
        } else {
            instance->markStatic();
        }
    }
    return instance;
}

stage::Object* ZKGameDataManager::JsonToDict(const Json::Value& value) {
    return convert(value, false);
}

// The caller receives the root's creation reference and must release it; the objects below belong
// to their containers.
stage::Object* ZKGameDataManager::JsonToDictThreadSafe(const Json::Value& value) {
    return convert(value, true);
}

Json::Value ZKGameDataManager::DictToJson(const stage::Object* object) {
    Json::Value out;  // null until the first element or member arrives
    if (!object) return out;
    if (auto* a = dynamic_cast<const stage::Array*>(object)) {
        // An element of another type is appended as null, so later elements keep their index; the
        // Dict branch drops such a member instead.
        for (stage::Object* e : *a) out.append(DictToJson(e));
        return out;
    }
    if (auto* d = dynamic_cast<const stage::Dict*>(object)) {
        for (const auto& [key, value] : *d) {
            if (!dynamic_cast<stage::Array*>(value) && !dynamic_cast<stage::Dict*>(value) &&
                !dynamic_cast<stage::Text*>(value))
                continue;
            out[key] = DictToJson(value);
        }
        return out;
    }
    if (auto* t = dynamic_cast<const stage::Text*>(object)) return Json::Value(t->str());
    return out;
}

std::string ZKGameDataManager::JsonToCharBuf(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    std::string text = Json::writeString(builder, value);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

// Text that does not parse, empty text included, gives the integer 0 rather than null, so callers
// should test for the object or array they expect.
Json::Value ZKGameDataManager::CharBufToJson(const std::string& text) {
    Json::CharReaderBuilder builder;
    builder["allowComments"] = true;
    builder["collectComments"] = false;  // read past them; nothing writes them back
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value value;
    std::string errors;
    try {
        if (!reader->parse(text.data(), text.data() + text.size(), &value, &errors)) return Json::Value(0);
    } catch (const Json::Exception&) {
        // Nested deeper than the reader's stack limit: the reader throws where it would fail.
        return Json::Value(0);
    }
    return value;
}

void ZKGameDataManager::PrintDict(const stage::Object*, int, bool) {}

void ZKGameDataManager::PrintJSON(const Json::Value&) {}

// The format follows printf rules and must match its arguments; text that may hold a percent sign
// goes in through "%s".
void ZKGameDataManager::log(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::fputs("ZKGameDataManager Log: ", stdout);
    std::vfprintf(stdout, fmt, ap);
    std::fputc('\n', stdout);
    va_end(ap);
}
