// The club settings reset: forgets the account's local state when the account or the server zone changes. It
// needs no screen: the settings store, the markers and the pending purchase, the options, the tutorial and the
// mailbox's reload flag.

#include <cstdio>
#include <string>
#include <vector>

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CHome.h"
#include "CHomeResetTable.h"
#include "CPopupMailUI.h"
#include "CTutorialManagerUI.h"
#include "CYvNet.h"
#include "JqSound.h"
#include "XBPushAndPurchaseManager.h"
#include "stage/Settings.h"

using namespace home;

namespace {

std::string Indexed(const char* format, int i) {
    char key[48];
    std::snprintf(key, sizeof key, format, i);
    return key;
}

}  // namespace

void CHome::ResetUserSetting(bool disconnect) {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    club->InitMyClubInfo();

    stage::Settings& settings = stage::Settings::shared();
    std::vector<std::pair<const char*, std::string>> strings;
    std::vector<std::pair<const char*, int>> ints;
    for (const tagKeptKey& key : kKeptKeys) {
        if (key.type == KEPT_STRING) strings.emplace_back(key.name, settings.getString(key.name, ""));
        if (key.type == KEPT_INT) ints.emplace_back(key.name, settings.getInt(key.name, 0));
    }
    const bool hvVersion = settings.getBool(kKeptVersionKey, false);
    std::vector<double> notices;
    for (int i = 0;; ++i) {
        const double t = settings.getDouble(Indexed(kNoticeKey, i), 0.0);
        if (t == 0.0) break;
        notices.push_back(t);
    }
    std::vector<std::string> teamNames;
    for (int i = 0; i < kTeamNameKeys; ++i) {
        std::string name = settings.getString(Indexed(kTeamNameKey, i), "");
        if (!name.empty()) teamNames.push_back(std::move(name));
    }

    // The kept keys replace the file in one write: clearing it first and writing them back one by one left no
    // settings after a kill at the clear, and a file of part of them after a kill between two of the writes.
    stage::Settings::Fresh fresh;
    for (const auto& [key, value] : strings) fresh.setString(key, value);
    fresh.setBool(kKeptVersionKey, hvVersion);
    for (const auto& [key, value] : ints) fresh.setInt(key, value);
    for (std::size_t i = 0; i < notices.size(); ++i)
        fresh.setDouble(Indexed(kNoticeKey, static_cast<int>(i)), notices[i]);
    for (std::size_t i = 0; i < teamNames.size(); ++i)
        fresh.setString(Indexed(kTeamNameKey, static_cast<int>(i)), teamNames[i]);
    settings.replaceAll(fresh);

    XBPushAndPurchaseManager* push = XBPushAndPurchaseManager::getInstance();
    push->RemoveDBPurchaseData();
    for (const char* kind : kRemovedMarkers) push->RemoveDBAlarmSetData(kind);

    CGameData* data = CGameData::sharedGameData();
    data->home_entered = 0;
    data->bgm_on = 1;
    data->fx_on = 1;
    data->voice_on = 1;
    data->push_on = 1;
    JqPlaySound(kResetMusic, true, SOUND_TYPE_BGM);
    club->episode_level = 1;
    CTutorialManagerUI::GetInstance()->ResetTutorial();
    CPopupMailUI::m_bReloadMail = true;
    if (disconnect) CYvNet::getInstance()->Disconnect(true);
}
