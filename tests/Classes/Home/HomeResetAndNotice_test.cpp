// The club settings reset on the real settings file and the real "TempReposit.sqlite", reached through the
// account reset notification with and without a home screen; and the main notice popup's day rule on the driver's
// clock.
#include <string>
#include <vector>

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CHome.h"
#include "CPopupMailUI.h"
#include "CPopupMainNoticeUI.h"
#include "CTutorialManagerUI.h"
#include "CYvNet.h"
#include "HomeTestStage.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "JqSound.h"
#include "LoginWire.h"
#include "RestClock.h"
#include "ScreenStage.h"
#include "UserResetNotice.h"
#include "XBPushAndPurchaseManager.h"
#include "stage/Clock.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/NotificationCenter.h"
#include "stage/Settings.h"
#include "stage/Sound.h"
#include "stage/TestDriver.h"
#include "stage/TextLabel.h"

namespace {

class HomeReset : public ScreenStage {
public:
    void SetUp() override {
        ScreenStage::SetUp();
        if (HasFatalFailure()) return;
        CTutorialManagerUI::GetInstance()->SetLevelAndStep(12, 3);
    }
    // Whether the tutorial went back to club creation since the last ask.
    static bool TutorialReset() {
        CTutorialManagerUI* tutorial = CTutorialManagerUI::GetInstance();
        const bool reset = tutorial->Level() == CTutorialManagerUI::kFirstLevel && tutorial->Step() == 0;
        tutorial->SetLevelAndStep(12, 3);
        return reset;
    }
};

// Seeded keys -> what survives, in the store's own types.
TEST_F(HomeReset, TheResetKeepsTheDeviceKeysAndWipesTheClubs) {
    stage::Settings& s = stage::Settings::shared();
    s.setString("NickName", "Tester");
    s.setString("ChannelName", "Zone One");
    s.setString("productsList", "p1,p2");
    s.setInt("recent_zone_1", 11);
    s.setDouble("Notice_00", 1700000000.0);
    s.setDouble("Notice_02", 1700000100.0);  // index 1 absent: only index 0 survives
    s.setString("ChannelTeamName3", "Third");
    s.setString("ChannelTeamName7", "Seventh");
    for (const char* wiped : {"id", "pw", "OP_BGM", "OP_FX", "OP_VOICE", "PushOn", "AppErrToast", "MS_101",
                              "MAIN_NOTI_SHOW", "MAIN_NOTI_DAY", "EpisodeLevel", "GLENVAR_RESOURCE_VERSION"})
        s.setString(wiped, "x");
    s.flush();
    XBPushAndPurchaseManager* push = XBPushAndPurchaseManager::getInstance();
    push->AddDBAlarmSetData(XBPushAndPurchaseManager::kPlayer, 5);
    push->AddDBAlarmSetData(XBPushAndPurchaseManager::kTraining, 1);
    ASSERT_TRUE(push->AddDBPurchaseData(100001, 77));
    CGameData* data = CGameData::sharedGameData();
    data->bgm_on = data->fx_on = data->voice_on = data->push_on = 0;
    data->home_entered = 1;
    CClubInfoManager::sharedClubInfoManager()->episode_level = 9;
    CPopupMailUI::m_bReloadMail = false;

    CHome::ResetUserSetting(false);

    s.reload();
    struct Kept {
        const char* key;
        std::string value;
    };
    const Kept kept[] = {
        {"NickName", "Tester"},        {"ChannelName", "Zone One"},     {"productsList", "p1,p2"},
        {"ChannelTeamName0", "Third"}, {"ChannelTeamName1", "Seventh"},
    };
    for (const Kept& k : kept) EXPECT_EQ(s.getString(k.key), k.value) << k.key;
    EXPECT_EQ(s.getInt("recent_zone_1", -1), 11);
    EXPECT_EQ(s.getInt("recent_zone_2", -1), 0) << "an absent zone comes back as 0";
    EXPECT_TRUE(s.has("HV_VERSION"));
    EXPECT_FALSE(s.getBool("HV_VERSION", true));
    EXPECT_EQ(s.getDouble("Notice_00"), 1700000000.0);
    EXPECT_FALSE(s.has("Notice_01"));
    EXPECT_FALSE(s.has("Notice_02"));
    EXPECT_FALSE(s.has("ChannelTeamName3"));
    EXPECT_FALSE(s.has("ChannelTeamName7"));
    for (const char* wiped : {"id", "pw", "OP_BGM", "OP_FX", "OP_VOICE", "PushOn", "AppErrToast", "MS_101",
                              "MAIN_NOTI_SHOW", "MAIN_NOTI_DAY", "EpisodeLevel", "GLENVAR_RESOURCE_VERSION"})
        EXPECT_FALSE(s.has(wiped)) << wiped;

    push->LoadAlarmSetData();
    EXPECT_EQ(push->GetAlarmSetData(), 0);
    EXPECT_FALSE(push->IsDBPurchaseData());
    EXPECT_EQ(data->bgm_on + data->fx_on + data->voice_on + data->push_on, 4) << "every option back on";
    EXPECT_EQ(data->home_entered, 0);
    EXPECT_EQ(m_nNowBGMSoundIdx, 1000);
    EXPECT_TRUE(stage::Sound::shared().isMusicPlaying());
    EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->episode_level, 1);
    EXPECT_TRUE(TutorialReset());
    EXPECT_TRUE(CPopupMailUI::m_bReloadMail);
    EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->my_team.squad.size(), 0u) << "the club is the empty default";
}

// The notification the portal observers and the title post reaches the reset; the disconnect follows the flag,
// and the server sees the close.
TEST_F(HomeReset, TheNotificationResetsAndDisconnectsOnlyWhenAsked) {
    loginwire::StandingPing(*server);
    ConnectAndLogin();
    stage::Settings::shared().setString("id", "member");
    PostResetUserSetting(false);
    EXPECT_TRUE(TutorialReset());
    EXPECT_FALSE(stage::Settings::shared().has("id"));
    EXPECT_EQ(net->m_nState, NET_STATE_IDLE) << "the title goes on on the open connection";
    PostResetUserSetting(true);
    EXPECT_TRUE(TutorialReset());
    EXPECT_TRUE(server->waitHangup(1));
}

// With the home screen running, the portal's logout resets the account and leads to the title through the
// loading scene 2 s later; with no home screen nothing of the home is touched.
TEST_F(HomeReset, APortalLogoutOnTheHomeResetsAndReturnsToTheTitle) {
    loginwire::StandingPing(*server);
    server->standing(API_JQ_CS_INFO_USER_FREE_LOT, API_JQ_CS_INFO_USER_FREE_LOT + 1, 0,
                     HomeTestStage::QuietFreeDraws());
    ConnectAndLogin();
    CGameData* data = CGameData::sharedGameData();
    data->tutorial_finished = 1;
    HomeTestView::FirstAttendanceShown() = true;
    JQScene* scene = Enter(JQSCENE_HOME);
    ASSERT_NE(scene, nullptr);
    d->frames(2);
    stage::NotificationCenter::shared().post("RQLogoutNotification");
    EXPECT_TRUE(TutorialReset());
    EXPECT_EQ(data->touch_lock, 1);
    d->seconds(1.9);
    EXPECT_EQ(g_pJqScene->GetSceneState(), JQSCENE_HOME);
    d->seconds(0.2);
    EXPECT_EQ(data->next_scene, JQSCENE_TITLE);
    EXPECT_EQ(data->prev_scene, JQSCENE_HOME);
    EXPECT_NE(g_pJqScene->GetSceneState(), JQSCENE_HOME) << "through the loading scene to the title";
}

TEST_F(HomeReset, WithoutAHomeScreenOnlyTheFlagsOfTheHomeChange) {
    EXPECT_EQ(CPopupMailUI::m_Inst, nullptr);
    CPopupMailUI::m_bReloadMail = false;
    CHome::ResetUserSetting(false);
    EXPECT_TRUE(CPopupMailUI::m_bReloadMail);
    EXPECT_EQ(CPopupMailUI::m_Inst, nullptr) << "no popup is built";
}

// ---- the main notice popup ----------------------------------------------------------------------------------

// On the quiet account of the home suites (the tutorial done: no tutorial layer over the popup).
class MainNotice : public HomeTestStage {
public:
    // The settings screen as its Menu entry opens it: the options tab, no help topic.
    JQScene* EnterSettings() {
        CGameData* data = CGameData::sharedGameData();
        data->scene_arg = 1;
        data->help_topic = -1;
        return Enter(JQSCENE_SETTING);
    }
    // Local midnight of a day of 2023-11 plus `hours` (TZ is UTC in the suites).
    static int64_t Day(int day, int hours = 9) { return 1698796800 + (day - 1) * 86400 + hours * 3600; }
    void At(int64_t seconds) { d->setWallClock(seconds); }
    CPopupMainNoticeUI* Fresh() {
        // One popup per run: a new run is a new instance.
        if (CPopupMainNoticeUI::m_Inst) {
            CPopupMainNoticeUI::m_Inst->removeFromParent(true);
            delete CPopupMainNoticeUI::m_Inst;
            CPopupMainNoticeUI::m_Inst = nullptr;
        }
        return CPopupMainNoticeUI::GetInstance();
    }
    bool Shows(stage::Node* parent) {
        CPopupMainNoticeUI* p = CPopupMainNoticeUI::GetInstance();
        p->ShowPopup(parent, 993000, CPopupHandler(), true, 900);
        return p->parent() == parent;
    }
};

TEST_F(MainNotice, TheDayRuleAndOnceARun) {
    JQScene* scene = EnterSettings();
    ASSERT_NE(scene, nullptr);
    stage::Settings::shared().remove("MAIN_NOTI_SHOW");
    stage::Settings::shared().remove("MAIN_NOTI_DAY");
    At(Day(5));
    Fresh();
    ASSERT_TRUE(Shows(scene)) << "no keys: shown";
    shots::RunToRest(*d);
    Screenshot("home", "main_notice");
    EXPECT_EQ(CPopupMainNoticeUI::m_Inst->m_pText->string(), "Request failed (#[]).");
    CPopupMainNoticeUI::m_Inst->SetDayShow();
    EXPECT_TRUE(CPopupMainNoticeUI::m_Inst->m_pCheck->isVisible());
    CPopupMainNoticeUI::m_Inst->DisablePopUp(false);
    EXPECT_FALSE(Shows(scene)) << "once per run";
    EXPECT_FALSE(stage::Settings::shared().getBool("MAIN_NOTI_SHOW", true));
    EXPECT_EQ(stage::Settings::shared().getInt("MAIN_NOTI_DAY"), 5);

    struct Run {
        int64_t at;
        bool shown;
    };
    const Run runs[] = {
        {Day(5, 20), false},          // ticked today
        {Day(6), true},               // the next day
        {Day(5) + 30 * 86400, true},  // taken back in the run before: shown on the 5th of December too
    };
    for (const Run& r : runs) {
        At(r.at);
        Fresh();
        EXPECT_EQ(Shows(scene), r.shown) << r.at;
        if (CPopupMainNoticeUI::m_Inst->parent()) CPopupMainNoticeUI::m_Inst->DisablePopUp(false);
    }
    // Ticked on the 5th, no showing in between, a later month's 5th: the stamp is the day of the month.
    At(Day(5));
    Fresh();
    ASSERT_TRUE(Shows(scene));
    CPopupMainNoticeUI::m_Inst->SetDayShow();
    CPopupMainNoticeUI::m_Inst->DisablePopUp(false);
    At(Day(5) + 30 * 86400);
    Fresh();
    EXPECT_FALSE(Shows(scene));
}

TEST_F(MainNotice, TickingTwiceStoresShowAndHidesTheMarkAndTheHomeHandlerCloses) {
    JQScene* scene = EnterSettings();
    ASSERT_NE(scene, nullptr);
    stage::Settings::shared().remove("MAIN_NOTI_SHOW");
    CPopupMainNoticeUI* p = Fresh();
    ASSERT_TRUE(Shows(scene));
    const bool markAtStart = p->m_pCheck->isVisible();
    p->SetDayShow();
    p->SetDayShow();
    EXPECT_FALSE(p->m_pCheck->isVisible());
    (void)markAtStart;
    p->DisablePopUp(false);
    EXPECT_TRUE(stage::Settings::shared().getBool("MAIN_NOTI_SHOW", false));
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
}

}  // namespace
