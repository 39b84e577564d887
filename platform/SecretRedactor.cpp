/*
 * Parses a text as JSON, masks the tree in place and writes it back on one line. Text that fails
 * to parse, or makes the reader throw, leaves parsed false and is reduced to its length.
 */
#include "SecretRedactor.h"

#include <json/json.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <sstream>

namespace {
// Parts of key names (lower case) whose values are never logged.
constexpr const char* kSecretParts[] = {"token",   "password", "passwd", "pwd", "secret",
                                        "session", "key",      "auth",   "sign"};

void mask(Json::Value& v) {
    if (v.isArray()) {
        for (Json::Value& e : v) mask(e);
        return;
    }
    if (!v.isObject()) return;
    for (const std::string& name : v.getMemberNames()) {
        Json::Value& member = v[name];
        // A secret key hides its whole value, nested or not: {"session":{"id":5}} becomes
        // {"session":"***"}. Null stays visible as null.
        if (SecretRedactor::IsSecretKey(name) && !member.isNull())
            member = "***";
        else
            mask(member);
    }
}
}  // namespace

bool SecretRedactor::IsSecretKey(const std::string& key) {
    std::string k = key;
    std::transform(k.begin(), k.end(), k.begin(), [](unsigned char c) { return std::tolower(c); });
    // A part matches anywhere in the name, so "sessionId" is caught by "session".
    for (const char* part : kSecretParts)
        if (k.find(part) != std::string::npos) return true;
    return false;
}

std::string SecretRedactor::Redact(const std::string& text) {
    Json::CharReaderBuilder reader;
    Json::Value root;
    std::string errors;
    std::istringstream in(text);
    bool parsed = false;
    try {
        parsed = Json::parseFromStream(reader, in, &root, &errors);
    } catch (const Json::Exception&) {
        // Nested deeper than the reader's stack limit: the reader throws where it would fail.
    }
    // A bare scalar has no key to judge it by, so "123" gives "(3 bytes)".
    if (!parsed || !(root.isObject() || root.isArray())) return "(" + std::to_string(text.size()) + " bytes)";
    mask(root);
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return Json::writeString(writer, root);
}
