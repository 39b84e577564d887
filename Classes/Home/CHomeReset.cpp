// The club settings reset: forgets the account's local state when the account or the server zone changes. It
// needs no screen: the settings store, the markers and the pending purchase, the options, the tutorial and the
// mailbox's reload flag.

#include <cstdio>
#include <string>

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

    // The kept keys replace the file in one write: clearing it first and writing them back one by one left no
    // settings after a kill at the clear, and a file of part of them after a kill between two of the writes.
    stage::Settings& settings = stage::Settings::shared();
    stage::Settings::Fresh fresh;
    for (const tagKeptKey& key : kKeptKeys) {
        if (key.type == KEPT_STRING) fresh.setString(key.name, settings.getString(key.name, ""));
        if (key.type == KEPT_INT) fresh.setInt(key.name, settings.getInt(key.name, 0));
    }
    fresh.setBool(kKeptVersionKey, settings.getBool(kKeptVersionKey, false));
    for (int i = 0;; ++i) {
        const double t = settings.getDouble(Indexed(kNoticeKey, i), 0.0);
        if (t == 0.0) break;
        fresh.setDouble(Indexed(kNoticeKey, i), t);
    }
    int teamNames = 0;
    for (int i = 0; i < kTeamNameKeys; ++i) {
        const std::string name = settings.getString(Indexed(kTeamNameKey, i), "");
        if (!name.empty()) fresh.setString(Indexed(kTeamNameKey, teamNames++), name);
    }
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
