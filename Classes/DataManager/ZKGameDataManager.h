#pragma once
// Conversion between JSON values and the engine's containers (arrays, dictionaries with text keys, texts), and
// between JSON values and compact JSON text. Containers carry texts only: numbers and booleans become text.

#include <json/json.h>

#include <string>

#include "stage/Object.h"

// ZKGameDataManager: static conversions; the singleton holds no state.
class ZKGameDataManager : public stage::Object {
public:
    static ZKGameDataManager* sharedZKGameDataManager();
    bool init() { return true; }

    // Autoreleased containers: object -> dictionary (null members left out), array -> array, null -> empty array,
    // scalars -> texts ("%d", "%u", "%f", "true"/"false").
    static stage::Object* JsonToDict(const Json::Value& value);
    // The same for threads other than the engine thread: nothing is autoreleased, the caller owns the result
    // (one reference), and null members become empty arrays.
    static stage::Object* JsonToDictThreadSafe(const Json::Value& value);
    // Arrays, dictionaries and texts to JSON; empty containers, unknown objects and null give null.
    static Json::Value DictToJson(const stage::Object* object);
    // Compact JSON text, no spaces or line breaks.
    static std::string JsonToCharBuf(const Json::Value& value);
    // The parsed value (comments allowed), or the integer 0 when the text does not parse.
    static Json::Value CharBufToJson(const std::string& text);

    // Debug hooks; they print nothing.
    static void PrintDict(const stage::Object* object, int depth, bool flag);
    static void PrintJSON(const Json::Value& value);
    // "ZKGameDataManager Log: " + the formatted text + a line break, to the standard output.
    static void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
};
