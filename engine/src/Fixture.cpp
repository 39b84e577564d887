#include "stage/Fixture.h"

namespace stage {

bool Fixture::load(const std::vector<std::string>&) { return true; }
bool Fixture::loadText(const std::string&) { return true; }
void Fixture::clear() {}
std::optional<FixtureSize> Fixture::imageSize(const std::string&) { return std::nullopt; }
bool Fixture::isMissing(const std::string&) { return false; }
std::optional<FixtureFont> Fixture::font(const std::string&) { return std::nullopt; }
Json::Value Fixture::sheet(const std::string& name) { return entry("sheets", name); }
Json::Value Fixture::level(const std::string& name) { return entry("levels", name); }
Json::Value Fixture::timeline(const std::string& name) { return entry("timelines", name); }
Json::Value Fixture::entry(const std::string&, const std::string&) { return Json::Value(); }
bool Fixture::merge(const Json::Value&, const std::string&) { return true; }

}  // namespace stage
