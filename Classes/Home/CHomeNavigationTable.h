#pragma once
// Where the home screen's controls lead: scene, sub-tab, help topic and match mode of every main button, panel
// button and menu-list entry that switches scenes, with the rules of the legend league's opening check and the
// mission mark.

#include <cstdint>
#include <string>
#include <vector>

#include "JQSceneState.h"

namespace home {

struct tagHomeTarget {
    const char* name;
    int scene;
    int subTab;     // -1: untouched
    int matchMode;  // -1: untouched
    int helpTopic;  // -1: untouched
};

constexpr tagHomeTarget kMainButtonTargets[] = {
    {"Button0", JQSCENE_MANAGEMENT, 0, -1, -1}, {"Button1", JQSCENE_RANKING, -1, 1, -1},
    {"Button2", JQSCENE_CHALLENGE, -1, 2, -1},  {"Menu", JQSCENE_SETTING, 1, -1, -1},
    {"VIP_Menu", JQSCENE_SHOP, 3, -1, -1},
};

constexpr tagHomeTarget kPanelButtonTargets[] = {
    {"League0", JQSCENE_EPISODE, -1, 2, -1},         {"League1", JQSCENE_RANKING, -1, 1, -1},
    {"League3", JQSCENE_ELITE_WORLDCUP, -1, -1, -1}, {"Squard", JQSCENE_MANAGEMENT, 0, -1, -1},
    {"Player", JQSCENE_MANAGEMENT, 1, -1, -1},       {"Item", JQSCENE_MANAGEMENT, 2, -1, -1},
    {"Training", JQSCENE_MANAGEMENT, 3, -1, -1},     {"Strategy", JQSCENE_MANAGEMENT, 4, -1, -1},
    {"FRanking", JQSCENE_FRIEND, 0, -1, -1},         {"FMatch", JQSCENE_FRIEND, 1, -1, -1},
    {"FPresent", JQSCENE_FRIEND, 2, -1, -1},         {"FFind", JQSCENE_FRIEND, 3, -1, -1},
    {"ShopBtn0", JQSCENE_SHOP, 0, -1, -1},           {"ShopBtn1", JQSCENE_SHOP, 1, -1, -1},
    {"ShopBtn2", JQSCENE_SHOP, 2, -1, -1},           {"ShopBtn3", JQSCENE_SHOP, 3, -1, -1},
    {"ShopBtn4", JQSCENE_SHOP, 4, -1, -1},           {"SettingBtn0", JQSCENE_SETTING, 0, -1, -1},
    {"SettingBtn1", JQSCENE_SETTING, 1, -1, -1},     {"SettingBtn2", JQSCENE_SETTING, 2, -1, -1},
};

// `League2` once the legend league is open; `ModeInfo` (the mode help); the OK of the purchase-arrived notice.
constexpr tagHomeTarget kLegendLeagueTarget = {"League2", JQSCENE_SLM, -1, 3, -1};
constexpr tagHomeTarget kModeHelpTarget = {"ModeInfo", JQSCENE_SETTING, -1, -1, 2};
constexpr tagHomeTarget kPurchaseArrivedTarget = {"OK", JQSCENE_SHOP, 4, -1, -1};

// Menu-list entries that switch scenes (Market and GiftBox under their conditions).
constexpr tagHomeTarget kMenuListTargets[] = {
    {"Enhance", JQSCENE_STRENGTHEN, -1, -1, -1},
    {"Shop", JQSCENE_SHOP, 0, -1, -1},
    {"Market", JQSCENE_MARKET, -1, -1, -1},
    {"GiftBox", JQSCENE_FRIEND, 2, -1, -1},
};

// Main buttons that grow to 1.1 while pressed.
constexpr const char* kScaledOnPress[] = {"Mode", "RPlus", "Cafe", "Menu", "home_event_icon", "home_evaluation"};
inline bool IsScaledOnPress(const std::string& name) {
    for (const char* n : kScaledOnPress)
        if (name == n) return true;
    return false;
}

constexpr int kMarketLockedLevel = 9;  // the market opens above this user level
constexpr int kTextMarketLocked = 1270004;
constexpr int kTextNoNotice = 1290021;
constexpr int kTextLegendClosed = 2050051;
constexpr int kTextLegendOpensIn = 2050053;  // days, hours, minutes
constexpr int kLegendClosed = 255;
constexpr int kLegendTimed = 2;

const tagHomeTarget* MainButtonTarget(const std::string& name);
const tagHomeTarget* PanelButtonTarget(const std::string& name);
const tagHomeTarget* MenuListTarget(const std::string& name);

// The legend league's opening check on the user record's status and check time (seconds) at `now`.
struct tagLegendCheck {
    bool open = false;
    int textId = 0;  // the toast when not open
    int64_t days = 0;
    int64_t hours = 0;
    int64_t minutes = 0;
};
tagLegendCheck LegendLeagueCheck(int status, int64_t checkTime, int64_t now);

// Frame of the mission mark from the normal missions' markers and the daily missions' clear bytes.
int MissionMarkFrame(const std::vector<int>& markers, const std::vector<int>& dailyFirstBytes);

}  // namespace home
