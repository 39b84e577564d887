#pragma once
// Makes texts from the platform safe to log: values under keys that carry secrets (tokens, passwords, session
// ids, keys) are masked; a text that is not JSON is reported by its length only, since its content is unknown.

#include <string>

class SecretRedactor {
public:
    // Compact JSON with every secret value replaced by "***", or "(<n> bytes)" for a text that is not JSON.
    static std::string Redact(const std::string& text);
    // True for key names that carry secrets ("token", "access_token", "sessionId", "password", "key", ...).
    static bool IsSecretKey(const std::string& key);
};
