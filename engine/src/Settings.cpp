#include "stage/Settings.h"

namespace stage {

Settings& Settings::shared() {
    static Settings s;
    return s;
}

void Settings::open(const std::string& folder) { m_folder = folder; m_opened = true; }
bool Settings::isOpen() const { return m_opened; }
std::string Settings::filePath() const { return m_folder.empty() ? std::string() : m_folder + "settings.kv"; }
bool Settings::getBool(const std::string&, bool def) { return def; }
int Settings::getInt(const std::string&, int def) { return def; }
float Settings::getFloat(const std::string&, float def) { return def; }
double Settings::getDouble(const std::string&, double def) { return def; }
std::string Settings::getString(const std::string&, const std::string& def) { return def; }
bool Settings::has(const std::string&) { return false; }
void Settings::setBool(const std::string&, bool) {}
void Settings::setInt(const std::string&, int) {}
void Settings::setFloat(const std::string&, float) {}
void Settings::setDouble(const std::string&, double) {}
void Settings::setString(const std::string&, const std::string&) {}
void Settings::remove(const std::string&) {}
void Settings::clear() {}
bool Settings::flush() { return true; }
void Settings::reload() {}
bool Settings::armCrashFlag(const std::string&) { return false; }
void Settings::raiseCrashFlag() {}
void Settings::disarmCrashFlag() {}
void Settings::reset(bool) { m_folder.clear(); m_opened = false; m_entries.clear(); }

}  // namespace stage
