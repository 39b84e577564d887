// The title screen and its login chain on the shared screen stage: zones from the local patch server, the game
// server scripted on loopback with the login chain's replies, the real settings file, the fake Java shell for the
// SDK's login, quitting, the store page and the zone report.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CPopupNoticeUI.h"
#include "CTesselSDK.h"
#include "CTitle.h"
#include "CTitleScene.h"
#include "CTutorialManagerUI.h"
#include "CYvNet.h"
#include "ChannelManager.h"
#include "GameStrings.h"
#include "GoneScreens.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "JqSound.h"
#include "LoginWire.h"
#include "NoticePictures.h"
#include "PacketsIds.h"
#include "PatchServer.h"
#include "PatchServerScreen.h"
#include "R2X.h"
#include "RestClock.h"
#include "ScreenReads.h"
#include "ScreenStage.h"
#include "XBPushAndPurchaseManager.h"
#include "ZKHttpHelper.h"
#include "stage/Array.h"
#include "UserResetNotice.h"
#include "stage/Dict.h"
#include "stage/Engine.h"
#include "stage/FileUtils.h"
#include "stage/Http.h"
#include "stage/Image.h"
#include "stage/JavaBridge.h"
#include "stage/JniHelper.h"
#include "stage/LevelLoader.h"
#include "stage/Log.h"
#include "stage/LevelSprite.h"
#include "stage/NotificationCenter.h"
#include "stage/Scene.h"
#include "stage/Settings.h"
#include "stage/Text.h"
#include "stage/TextLabel.h"

namespace fs = std::filesystem;
using gameserver::Bytes;

namespace {

// A tiny picture of the given format.
std::string Picture(stage::Image::Format format, int w, int h) {
    // Four bytes a pixel, so 8 by 6 gives 192 bytes. Colour and alpha all get 200: the picture is
    // one flat tone, which is enough because the tests look at its size and alpha and not at its
    // content.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w * h * 4), 200);
    stage::Image image;
    image.initWithPixels(w, h, rgba, true);
    // The name carries the width alone, so a second picture of the same width overwrites the
    // first. The bytes are read back before the function returns, so callers do not depend on the
    // file afterwards.
    const std::string path = (fs::temp_directory_path() / ("notice-pic-" + std::to_string(w) + ".img")).string();
    image.save(path, true, format);
    // Binary mode keeps newline translation away from the encoded bytes. The string may contain
    // zero bytes, so its size and not a terminator marks the end.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// Fixture for the title: a patch server with zones 11 and 12, a scripted game server and an
// observer that logs account resets. A test first prepares zones, settings and server replies,
// then calls EnterTitle() and waits for Settled() before it uses the controls. Zones are changed
// before the patch server starts or, once it runs, under its mutex.
class TitleTest : public PatchServerScreen {
public:
    void SetUp() override {
        PatchServerScreen::SetUp();
        // Level 12 is a value that neither outcome leaves behind: later tests expect -3 after a
        // reset and 0 to 2 for a level-one account.
        CTutorialManagerUI::GetInstance()->SetLevelAndStep(12, 3);  // a reset shows
        // The account reset is a notification; the home area's handler does it, the suite logs it.
        stage::NotificationCenter::shared().addObserver(
            &resetObserver,
            [this](stage::Object* payload) {
                // A null payload or one of another type makes the cast give null and is logged as
                // a plain "reset". The longer entry needs a dictionary whose "disconnect" is the
                // text "true".
                auto* dict = dynamic_cast<stage::Dict*>(payload);
                log.push_back(dict && dict->getString("disconnect") == "true" ? "reset+disconnect" : "reset");
            },
            kResetUserSettingNotification);
        // Zone two starts as a copy of zone one and then gets its own id, name and hot flag, so
        // the other properties are the same for both.
        PatchServer::Zone two = ZoneOne();
        two.id = 12;
        two.name = "Zone Two";
        two.hot = false;
        OpenPatchServer("title-patch", {ZoneOne(), two});
        // A login left in the shared game data by an earlier test would make the title skip the
        // platform login. KnownUser() puts one back for the tests that want it.
        CGameData::sharedGameData()->login_data = nullptr;
        loginwire::StandingPing(*server);
    }

    // A stored login (the second entry of a run), with the nickname and a club already known: no zone refresh.
    void KnownUser(const std::string& nick = "Tester") {
        // The nickname has to match the one in the login record below, and the club entry has to
        // be filled; if either is wrong, the title asks the patch server for the zone states.
        stage::Settings& s = stage::Settings::shared();
        s.setString("NickName", nick);
        s.setString("ChannelTeamName0", "Zone One_Northgate");
        // The last zone played. As long as it equals the zone that is started, no account reset is
        // posted; a test that wants the reset writes another zone here.
        s.setString("ChannelName", "Zone One");
        s.flush();
        // The access token is the fourth part between the bars: from this text the login record
        // gets TOKEN-SECRET.
        CGameData::sharedGameData()->login_data = LoginDict("member-77", nick, "a|b|c|TOKEN-SECRET|e");
    }

    // The result is null when no title layer is found after the scene change. The title may still
    // be waiting for its login at this point, so Settled() comes before taps.
    CTitle* EnterTitle() {
        Enter(JQSCENE_TITLE);
        return Title();
    }
    CTitle* Title() const {
        // The title is looked up through the running scene and not remembered, so the answer stays
        // right after a scene change. No scene, no child with the tag and a child of another type
        // all give null.
        stage::Scene* running = d->runningScene();
        return running ? dynamic_cast<CTitle*>(running->childByTag(CTitleScene::kLayerTag)) : nullptr;
    }
    bool Settled() {
        // Title() is asked again on each pass, so a title that is replaced during the wait is not
        // read through an old pointer. Running out of frames gives false.
        return RunUntil([this] { return Title() && Title()->state() == CTitle::State::Settled; });
    }
    static std::string NoticeText() {
        // An empty string covers three cases: no popup, a hidden one and one without a label. A
        // check that the text differs from some notice therefore also passes when nothing is
        // showing.
        CPopupNoticeUI* p = CPopupNoticeUI::m_Inst;
        return p && p->m_bShow && p->m_pLabel ? p->m_pLabel->string() : std::string();
    }
    bool OverlayShown() const { return LoadingOverlayShown(); }

    // The expected body of the login request for the stored login.
    static std::string LoginBody(const std::string& memberNo, const std::string& token, const std::string& nick) {
        // The order of the calls is the order of the fields in the request, so a field added to
        // the login has to be added here at the same place. The channel id is read when this runs
        // and must by then have the value that the login will send.
        return Bytes()
            .text(memberNo, 134)
            .text(token, 64)
            .text(nick, 64)
            .s32(CGameData::s_nChannelID)
            .s32(2000)
            .u8(14)
            .u8(0)
            .text(CYvNet::kBuildId, 36)
            .text("", 64)
            .u8(1)
            .text("plchid=7&plappid=app9&pfuid=u-1&token=PORTAL-SECRET", 512);
    }

    // Runs frames until the running scene is of that id (or the limit).
    bool UntilScene(int id, int frames = 2000) {
        return RunUntil(
            [this, id] {
                // A scene that is not a JQScene makes the cast give null and counts as not there
                // yet. The transition has to be over too, so the caller goes on with one settled
                // scene.
                auto* scene = dynamic_cast<JQScene*>(d->runningScene());
                return scene && scene->GetSceneState() == id && !d->isTransition();
            },
            frames);
    }

    // What the reset observer heard, in order; an empty list means that no account reset was
    // posted.
    std::vector<std::string> log;
    stage::Dict resetObserver;  // the identity of the suite's reset observer
    // The account behind the scripted replies. Tests that need another level, club or notice list
    // change it before they script the road.
    tagLoginAccount account;
};

// ---- entering ----

TEST_F(TitleTest, AStoredLoginSkipsThePlatformLoginAndFillsTheLoginRecord) {
    LoadZones();
    KnownUser();
    stage::Settings& s = stage::Settings::shared();
    // Effects are on while music and voice are off, so game data left all on or all off cannot
    // pass, and a mix-up between effects and one of the others shows.
    s.setBool("OP_BGM", false);
    s.setBool("OP_FX", true);
    s.setBool("OP_VOICE", false);
    s.setInt("EpisodeLevel", 49);
    s.flush();
    // The count is taken before entering, so requests sent while the zones were loaded do not
    // matter; an equal count later means that the title sent none.
    const std::size_t stateQueries = patch->stateBodies().size();
    CTitle* title = EnterTitle();
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(d->java().callsTo("doLogin").empty()) << "the stored login is used at once";
    EXPECT_EQ(patch->stateBodies().size(), stateQueries) << "same nickname and a known club: no refresh";
    CYvNet* n = CYvNet::getInstance();
    EXPECT_STREQ(n->member_no, "member-77");
    EXPECT_STREQ(n->acc_token, "TOKEN-SECRET");
    EXPECT_STREQ(n->member_id, "Tester");
    CGameData* data = CGameData::sharedGameData();
    EXPECT_EQ(data->bgm_on, 0);
    EXPECT_EQ(data->fx_on, 1);
    EXPECT_EQ(data->voice_on, 0);
    // The stored EpisodeLevel of 49 is not taken over as it stands: the club info holds 1.
    EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->episode_level, 1);
    EXPECT_EQ(m_nNowBGMSoundIdx, 1000);
    EXPECT_EQ(title->nickLabel()->string(), "Tester");
    // The stored "Zone One_Northgate" is taken apart at the underscore: the label puts the club in
    // brackets, and the map of club names has the zone as its key.
    EXPECT_EQ(title->zoneLabel()->string(), "Zone One(Northgate)");
    EXPECT_EQ(title->clubNames().at("Zone One"), "Northgate");
    EXPECT_FALSE(OverlayShown());
    // The backup of the nickname exists from here until a login succeeds; the test of the normal
    // road checks that it is gone by then.
    EXPECT_EQ(s.getString("NickName_Backup"), "Tester");
    Screenshot("start", "title_ready");
}

TEST_F(TitleTest, ANewNicknameOrNoKnownClubRefreshesTheZoneStates) {
    LoadZones();
    // The first row is the control, with the same nickname and a known club. The others break one
    // condition each; the text "NULL" and an empty string both count as no known club.
    struct Case {
        const char* storedNick;
        const char* team0;
        bool refresh;
    } cases[] = {{"Tester", "Zone One_Northgate", false},
                 {"Someone Else", "Zone One_Northgate", true},
                 {"Tester", "NULL", true},
                 {"Tester", "", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.storedNick) + " / " + c.team0);
        stage::Settings& s = stage::Settings::shared();
        // A refresh stores club names. Without clearing, the names written by one row would still
        // be there in the next and could satisfy its checks.
        s.clear();
        s.setString("NickName", c.storedNick);
        s.setString("ChannelTeamName0", c.team0);
        s.setString("ChannelTeamName3", "NULL");
        s.flush();
        CGameData::sharedGameData()->login_data = LoginDict("member-77", "Tester", "tok");
        {
            // The patch server is already running and may read its zones from another thread,
            // hence the lock. The block ends before the title is entered, so the server is free to
            // answer it.
            std::lock_guard<std::mutex> lock(patch->mutex());
            patch->zones[1].teamName = "Southfield";
        }
        const std::size_t before = patch->stateBodies().size();
        ASSERT_NE(EnterTitle(), nullptr);
        ASSERT_TRUE(Settled());
        const std::vector<std::string> bodies = patch->stateBodies();
        // The count has to grow and not to grow by one: the test fixes whether a refresh happens,
        // not how many requests it takes.
        EXPECT_EQ(bodies.size() > before, c.refresh);
        if (c.refresh) {
            EXPECT_NE(bodies.back().find("member_num=member-77"), std::string::npos) << bodies.back();
            // Zone Two is second in the list, so its club is stored under index 1. Index 3 belongs
            // to no zone of a list of two, and the refresh leaves its "NULL" alone.
            EXPECT_EQ(s.getString("ChannelTeamName1"), "Zone Two_Southfield");
            EXPECT_EQ(s.getString("ChannelTeamName3"), "NULL");
            EXPECT_EQ(Title()->clubNames().count("Zone Two"), 1u);
        }
    }
}

TEST_F(TitleTest, APlatformLoginArrivesAsANotificationAndFiveFailuresShowThePopup) {
    LoadZones();
    KnownUser();
    // This takes away the login that KnownUser() stored but keeps the nickname and club settings,
    // so the title has to get its login by notification.
    CGameData::sharedGameData()->login_data = nullptr;
    // The fake shell answers hasLogin with true, and the title then stays in WaitingLogin until a
    // notification arrives.
    d->java().define(tesselsdk::CTesselSDK::kClass, "hasLogin", "()Z",
                     [](const std::vector<stage::JavaValue>&) { return stage::JavaValue(true); });
    CTitle* title = EnterTitle();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->state(), CTitle::State::WaitingLogin);
    // Four posts, i from 0 to 3, must stay without this popup; the fifth one below brings it.
    for (int i = 0; i < 4; ++i) stage::NotificationCenter::shared().post("RQLoginFailNotification");
    EXPECT_NE(NoticeText(), GetStringData(993001)) << "nothing for the first four failures";
    stage::NotificationCenter::shared().post("RQLoginFailNotification");
    EXPECT_EQ(title->loginFailures(), 5);
    ASSERT_NE(CPopupNoticeUI::m_Inst, nullptr);
    EXPECT_EQ(NoticeText(), GetStringData(993001));
    // The success is posted while the failure popup is up: five failures do not end the wait, and
    // a late login still settles the title.
    stage::NotificationCenter::shared().post("RQLoginSuccessNotification", LoginDict("m-9", "Tester", "t"));
    ASSERT_TRUE(Settled());
    EXPECT_NE(CGameData::sharedGameData()->login_data.get(), nullptr) << "the game data keeps a copy";
}

// ---- settling ----

// One row of the settling table, each on a fresh stage (the quitting rows end the application).
struct SettleCase {
    // The name becomes part of the gtest name and of the picture name, so it has to be unique and
    // made of letters, digits and underscores.
    const char* name;
    // Goes into INSPECTION_WORKING. With 0 there is no notice, with 1 the working notice, whose
    // button quits, and with 2 the schedule notice, whose button closes it and lets the player go
    // on.
    int inspect;
    bool forceUpdate;
    // Goes into HV_VERSION. When it is true, the zone button is parked at x 2000 and no picker
    // layer is built.
    bool hv;
    // What has to show at settling, before a button is pressed. That is why scheduled_force
    // expects no force popup although its update flag is set: the schedule notice comes first and
    // the popup follows when it is closed.
    bool scheduleShown, workingShown, forcePopup;
};

class TitleSettling : public TitleTest, public ::testing::WithParamInterface<SettleCase> {};

TEST_P(TitleSettling, NoticesPopupsAndTheirButtons) {
    const SettleCase& c = GetParam();
    LoadZones();
    KnownUser();
    stage::Settings& s = stage::Settings::shared();
    s.setInt("INSPECTION_WORKING", c.inspect);
    s.setString("INSPECTION_SCHEDULE_START_DATE", "2026-12-28 02:00:00");
    s.setString("INSPECTION_SCHEDULE_FINISH_DATE", "2026-12-28 06:30:00");
    s.setBool("HV_VERSION", c.hv);
    s.flush();
    CYvNet::getInstance()->force_update = c.forceUpdate ? 1 : 0;
    std::snprintf(CYvNet::getInstance()->market_url, sizeof CYvNet::getInstance()->market_url,
                  "market://details?id=game");
    CTitle* title = EnterTitle();
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(title->scheduleNotice()->isVisible(), c.scheduleShown);
    EXPECT_EQ(title->workingNotice()->isVisible(), c.workingShown);
    EXPECT_EQ(title->forcePopup() != nullptr, c.forcePopup);
    // The label drops the seconds of both stored times: 02:00:00 and 06:30:00 appear as 02:00 and
    // 06:30, each after its date.
    if (c.inspect == 2) {
        EXPECT_EQ(title->periodLabel()->string(), "2026-12-28 02:00 ~ 2026-12-28 06:30");
    }
    if (c.inspect > 0) {
        // The check button stands at x 284.5 while a notice is up and at 2000 after the notice is
        // closed, so its position tells whether it is in play.
        EXPECT_EQ(title->titleSprite("CheckButton")->position().x, 569 / 2.0f);
        // The result of the tap is not asserted, because the point is that it has no effect: no
        // connection is made and the start button stays at frame 0.
        Tap("pop_btn04");
        EXPECT_EQ(server->connections(), 0) << "the title is locked under the notice";
        EXPECT_EQ(title->titleSprite("pop_btn04")->frame(), 0);
    }
    if (c.hv) {
        EXPECT_EQ(title->titleSprite("cs_chselectbtn")->position().x, 2000);
        EXPECT_EQ(title->pickerLayer(), nullptr);
    }
    // The stage comes to rest first, so the picture does not catch a movement halfway.
    shots::RunToRest(*d);
    Screenshot("start", std::string("title_") + c.name);
    // Calls recorded while the title was entered are dropped, so the counts below belong to the
    // button presses.
    d->java().clearCalls();
    if (c.inspect > 0) {
        ASSERT_TRUE(Tap("CheckButton"));
        if (c.inspect == 1) {
            EXPECT_EQ(d->java().callsTo("appDestroy").size(), 1u) << "the check button quits";
            // The application has been told to end, so the row stops here. It skips the reset of
            // force_update at the bottom, which this row does not need: its forceUpdate is false
            // and the field is already 0.
            return;
        }
        EXPECT_FALSE(title->scheduleNotice()->isVisible());
        EXPECT_EQ(title->titleSprite("CheckButton")->position().x, 2000);
        EXPECT_TRUE(d->java().callsTo("appDestroy").empty());
        EXPECT_EQ(title->inspectState(), 0) << "the title becomes usable";
        EXPECT_EQ(title->forcePopup() != nullptr, c.forceUpdate) << "the force-update popup follows";
    }
    if (c.forceUpdate) {
        ASSERT_NE(title->forcePopup(), nullptr);
        // The scheduled_force row reaches the same popup by way of its notice. Taking the picture
        // for the row without a notice avoids writing the same name twice.
        if (c.inspect == 0) {
            shots::RunToRest(*d);
            Screenshot("start", "title_force_update_popup");
        }
        ASSERT_TRUE(d->tap(stage::TouchTarget(title->forcePopup()->sprite("OK"))));
        // OK does two things, opening the stored store address and ending the application. They
        // are counted separately, so their order is not checked.
        const auto urls = d->java().callsTo("openUrl");
        ASSERT_EQ(urls.size(), 1u);
        EXPECT_EQ(std::get<std::string>(urls[0].args.at(0)), "market://details?id=game");
        EXPECT_EQ(d->java().callsTo("appDestroy").size(), 1u);
    }
    // The flag lives in a singleton, so a 1 left behind could reach later tests of the same
    // process.
    CYvNet::getInstance()->force_update = 0;
}

// The name generator replaces the row number, so a failing row is reported by its own name, for
// example with /working at the end.
INSTANTIATE_TEST_SUITE_P(Rows, TitleSettling,
                         ::testing::Values(SettleCase{"scheduled", 2, false, false, true, false, false},
                                           SettleCase{"scheduled_force", 2, true, false, true, false, false},
                                           SettleCase{"server_variant", 0, false, true, false, false, false},
                                           SettleCase{"force_update", 0, true, false, false, false, true},
                                           SettleCase{"working", 1, false, false, false, true, false}),
                         [](const ::testing::TestParamInfo<SettleCase>& row) { return std::string(row.param.name); });

TEST_F(TitleTest, NoZoneShowsThePopupWhoseOkStartsAFreshTitle) {
    // LoadZones() is not used here. The list is emptied before the server starts, which needs no
    // lock, and the address is stored by hand.
    patch->zones.clear();
    patchStarted = patch->start();
    stage::Settings::shared().setString(ChannelManager::kListAddressKey, patch->base());
    // A channel manager kept from before could still hold zones. It is dropped after the address
    // is stored, so the title works with a new one that meets the empty list.
    ChannelManager::purgeSharedChannelManager();
    KnownUser();
    CTitle* title = EnterTitle();
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(Settled());
    ASSERT_TRUE(title->noZone());
    ASSERT_NE(title->errorPopup(), nullptr);
    shots::RunToRest(*d);
    Screenshot("start", "title_error_popup");
    // The press renames the button to "finish", and the new name is what keeps a second release
    // from starting yet another title.
    stage::LevelSprite* ok = title->errorPopup()->sprite("OK");
    ASSERT_TRUE(d->tap(stage::TouchTarget(ok)));
    EXPECT_EQ(ok->uniqueName(), "finish") << "a second touch-up does nothing";
    // The old title may be gone by now, so its pointer is compared as an address and not followed.
    // Title() may also be null for a while during the change.
    ASSERT_TRUE(RunUntil([this, title] { return !d->isTransition() && Title() && Title() != title; }, 200));
}

// ---- picker and start ----

TEST_F(TitleTest, PickerNodesStatesSelectionAndDrag) {
    {
        // The copy is made before zone one gets state 0, so zone three keeps the open state. With
        // the order reversed it would be closed too, and the picker would have nothing to select.
        PatchServer::Zone three = patch->zones[0];
        three.id = 13;
        three.name = "Zone Three";
        patch->zones[0].state = 0;
        patch->zones[1].state = 3;
        patch->zones.push_back(three);
        // The zone that the server names as default ends up selected here, although KnownUser()
        // stores Zone One as the channel name.
        patch->defaultZone = "Zone Three";
    }
    LoadZones();
    KnownUser();
    stage::Settings::shared().setString("ChannelTeamName2", "Zone Three_Eastend");
    CTitle* title = EnterTitle();
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(Settled());
    ASSERT_NE(title->pickerLayer(), nullptr);
    EXPECT_FALSE(title->pickerLayer()->isVisible());
    // A closed picker is both hidden and parked at x -1000; the end of the test checks that
    // closing restores both.
    EXPECT_EQ(title->pickerLayer()->position().x, -1000);
    // Three zones: the first two on the picker itself, then all three in the scroll view.
    const auto& nodes = title->zoneNodes();
    // Two nodes on the picker and three in the scroll view make five. This has to be an ASSERT,
    // since the loop indexes the five-entry tables by node.
    ASSERT_EQ(nodes.size(), 5u);
    // Nodes 0 and 1 are zones one and two, nodes 2 to 4 are zones one, two and three. States 0 and
    // 3 give frames 3 and 4, which therefore appear twice, and the open zone three gives frame 2
    // once, at the end.
    const int wantFrames[] = {3, 4, 3, 4, 2};
    const bool dimmed[] = {true, true, true, true, false};
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        SCOPED_TRACE(i);
        stage::LevelSprite* panel = nodes[i]->sprite("cs_pop_panel_normal");
        EXPECT_EQ(nodes[i]->sprite("cs_pop_chinfo_cool")->frame(), wantFrames[i]);
        EXPECT_EQ(panel->isTouchDisabled(), dimmed[i]);
        EXPECT_EQ(panel->opacity(), dimmed[i] ? 100 : 255);
        // The cs_pop_panel_dis sprite marks the selected zone and not a closed one: it shows on
        // node 4, whose zone is open.
        EXPECT_EQ(nodes[i]->sprite("cs_pop_panel_dis")->isVisible(), i == 4) << "the default zone is selected";
    }
    EXPECT_EQ(title->zoneLabel()->string(), "Zone Three(Eastend)");

    ASSERT_TRUE(Tap("cs_chselectbtn"));
    EXPECT_TRUE(title->pickerLayer()->isVisible());
    // The picker starts 400 below its place and slides up; after 0.3 seconds it has reached 0,
    // within the tolerance for a float.
    EXPECT_EQ(title->pickerLayer()->position().y, -400);
    d->seconds(0.3);
    EXPECT_NEAR(title->pickerLayer()->position().y, 0, 0.01);
    Screenshot("start", "title_picker_open");
    // A drag of 10 points over the open zone's panel selects nothing; the start button is locked meanwhile.
    stage::LevelSprite* open = nodes[4]->sprite("cs_pop_panel_normal");
    // The origin relative to the anchor, turned into world coordinates, gives a point on the panel
    // that does not depend on how far the list is scrolled.
    const stage::Point at = open->convertToWorldSpaceAR(stage::Point(0, 0));
    d->touchBegan(stage::GlPt{at.x, at.y});
    d->touchMoved(0, stage::GlPt{at.x, at.y + 10});
    d->touchEnded(0);
    EXPECT_TRUE(title->pickerLayer()->isVisible()) << "a drag selects nothing";
    // A tap on the open zone's panel selects it and closes the picker.
    ChannelManager::sharedChannelManager()->setCurrentServer(11);
    ASSERT_TRUE(d->tap(stage::TouchTarget(open)));
    EXPECT_EQ(ChannelManager::sharedChannelManager()->getCurrentServer()->id, 13);
    EXPECT_FALSE(title->pickerLayer()->isVisible());
    EXPECT_EQ(title->zoneLabel()->string(), "Zone Three(Eastend)");
    EXPECT_TRUE(nodes[4]->sprite("cs_pop_panel_dis")->isVisible());
    EXPECT_FALSE(nodes[0]->sprite("cs_pop_panel_dis")->isVisible());
    // The picker is opened a second time for the close button, which hides and parks it without a
    // zone being chosen.
    ASSERT_TRUE(Tap("cs_chselectbtn"));
    d->seconds(0.3);
    ASSERT_TRUE(Tap("pop_close_btn"));
    EXPECT_FALSE(title->pickerLayer()->isVisible());
    EXPECT_EQ(title->pickerLayer()->position().x, -1000);
}

TEST_F(TitleTest, StartOnAClosedZoneToastsAndConnectionErrorsOfferARetry) {
    patch->zones[0].state = 3;
    LoadZones();
    KnownUser();
    CTitle* title = EnterTitle();
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(Settled());
    ChannelManager::sharedChannelManager()->setCurrentServer(11);
    ASSERT_TRUE(Tap("pop_btn04"));
    EXPECT_EQ(server->connections(), 0) << "a closed zone does not connect";
    EXPECT_EQ(title->state(), CTitle::State::Settled);

    // The open zone, against a port where nothing listens: popup 993004, whose OK connects again.
    ChannelManager::sharedChannelManager()->setCurrentServer(12);
    // The zone was changed directly in the channel manager and not through the picker, so the
    // title is told to take it over.
    title->RefreshSelectChannel();
    const uint16_t dead = gameserver::ScriptedGameServer::UnusedPort();
    CYvNet::getInstance()->SetServerList("127.0.0.1", "", "", dead);
    ASSERT_TRUE(Tap("pop_btn04"));
    // The failure is reported some frames after the tap, so the test waits for the popup instead
    // of reading it at once.
    ASSERT_TRUE(RunUntil([] { return CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->m_bShow; }, 400));
    shots::RunToRest(*d);
    EXPECT_EQ(NoticeText(), GetStringData(993004));
    Screenshot("start", "title_connection_error");
    // The title's own connection-error notice (the packet singleton hands the failure to the screen while its
    // reconnect overlay shows): the server is back, OK connects again and the login goes out.
    CPopupNoticeUI::m_Inst->DisablePopUp(false);
    d->frames(2);
    title->OnNetConnectError(-1);
    EXPECT_EQ(NoticeText(), GetStringData(993004));
    // The working address goes in before OK is pressed, because the press connects at once with
    // whatever address is set.
    CYvNet::getInstance()->SetServerList(server->address().c_str(), "", "", -1);
    // Refusing the login with -9 ends the chain after one exchange, so no further replies need to
    // be scripted.
    server->expect(API_JQ_CS_LOGIN_V2).reply(API_JQ_SC_LOGIN_V2, -9);
    ASSERT_NE(CPopupNoticeUI::m_Inst->m_pOK, nullptr);
    ASSERT_TRUE(d->tap(stage::TouchTarget(CPopupNoticeUI::m_Inst->m_pOK)));
    ASSERT_TRUE(RunUntil([this] { return server->stepsLeft() == 0; }, 400));
    // The closed zone and the dead port left no connection on this server, so the one counted here
    // is the retry.
    EXPECT_EQ(server->connections(), 1);
}

TEST_F(TitleTest, APressThatEndsElsewhereDoesNothing) {
    LoadZones();
    KnownUser();
    CTitle* title = EnterTitle();
    ASSERT_TRUE(Settled());
    stage::LevelSprite* start = title->titleSprite("pop_btn04");
    const stage::Point at = start->convertToWorldSpaceAR(stage::Point(0, 0));
    d->touchBegan(stage::GlPt{at.x, at.y});
    // Frame 1 is the pressed look. Moving away and releasing has to bring back frame 0 without
    // starting anything.
    EXPECT_EQ(start->frame(), 1);
    d->touchMoved(0, stage::GlPt{20, 20});
    d->touchEnded(0);
    EXPECT_EQ(start->frame(), 0);
    EXPECT_EQ(server->connections(), 0);
    EXPECT_FALSE(OverlayShown());
}

// ---- the chain ----

TEST_F(TitleTest, TheNormalRoadSendsTheFixedChainAndEntersHomeThroughTheLoadingScene) {
    LoadZones();
    KnownUser();
    stage::Settings::shared().setString("ChannelName", "Zone Two");  // another zone before: account data reset
    stage::Settings::shared().flush();
    account.user.level = 12;
    account.user.ball_time = 50;
    // With false the road has no crash report. The length of 24 is pinned, so a change to the
    // shared road is noticed here as well.
    const std::vector<uint16_t> road = loginwire::NormalRoad(false);
    ASSERT_EQ(road.size(), 24u);
    // The login is scripted by hand because its body is checked field by field. The rest is
    // scripted from the second entry on, so the login is not expected twice.
    server->expect(API_JQ_CS_LOGIN_V2)
        .body(LoginBody("member-77", "TOKEN-SECRET", "Tester"))
        .reply(API_JQ_SC_LOGIN_V2, 0, Bytes().u64(account.server_seconds).s32(30).s32(5));
    loginwire::ScriptRoad(*server, account, std::vector<uint16_t>(road.begin() + 1, road.end()));
    CTitle* title = EnterTitle();
    ASSERT_TRUE(Settled());
    ASSERT_TRUE(Tap("pop_btn04"));
    EXPECT_EQ(d->java().callsTo("setZoneID").size(), 1u);
    ASSERT_TRUE(UntilScene(JQSCENE_HOME, 4000)) << ::testing::PrintToString(server->ids());
    std::vector<uint16_t> sent;
    // The number of pings depends on timing, and the free-draw request belongs to the home screen.
    // Both are taken out before the order is compared.
    for (uint16_t id : server->ids())
        if (id != API_JQ_CS_PING && id != API_JQ_CS_INFO_USER_FREE_LOT) sent.push_back(id);  // the home's own
    EXPECT_EQ(sent, road);
    EXPECT_EQ(server->stepsLeft(), 0u);
    // The home area's reset runs first (it restarts the tutorial), then the suite's observer logs the notice.
    EXPECT_EQ(log, (std::vector<std::string>{"reset"}));
    EXPECT_EQ(CTutorialManagerUI::GetInstance()->Level(), -3);
    EXPECT_EQ(R2X::m_Inst.LoginCalls(), 1);
    EXPECT_EQ(stage::Settings::shared().getString("ChannelName"), "Zone One");
    EXPECT_FALSE(stage::Settings::shared().has("NickName_Backup"));
    CGameData* data = CGameData::sharedGameData();
    EXPECT_EQ(data->tutorial_finished, 1);
    EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->my_team.squad.size(), 18u);
    // The reply carried 50, but the value may have run down by the time the home screen is
    // reached, so a range is checked and not equality.
    EXPECT_LE(CClubInfoManager::sharedClubInfoManager()->ball_time, 50);
    EXPECT_GE(CClubInfoManager::sharedClubInfoManager()->ball_time, 0);
    // The access token and the platform login text appear in no log or trace line.
    stage::LogCapture& logs = stage::LogCapture::shared();
    // This holds as soon as a line was captured. Without it, the checks for missing secrets would
    // also pass on an empty capture.
    EXPECT_TRUE(logs.contains("LOGIN_V2") || logs.contains("262") || !logs.lines().empty());
    // The token comes from the stored login, the portal text from the end of the login body, and
    // the last entry is the start of the raw login text. Both the captured lines and the platform
    // records are searched.
    for (const char* secret : {"TOKEN-SECRET", "PORTAL-SECRET", "a|b|c|"}) {
        EXPECT_FALSE(logs.contains(secret)) << secret;
        for (const stage::PlatformLogRecord& r : logs.platformLines())
            EXPECT_EQ(r.text.find(secret), std::string::npos) << secret;
    }
    (void)title;
}

TEST_F(TitleTest, NoClubEndsInClubCreationWithTheNewUserWipe) {
    LoadZones();
    KnownUser();
    stage::Settings& s = stage::Settings::shared();
    // The settings below fall into two groups. The nickname, the zone, productsList, HV_VERSION
    // and the notice times survive the wipe, while recent_zone_1, the club names and OP_BGM go.
    // Notice times are kept from 00 upwards until a number is missing: 00 and 01 stay, and the gap
    // at 02 ends the run.
    s.setString("productsList", "p1,p2");
    s.setBool("HV_VERSION", false);
    s.setDouble("Notice_00", 11);
    s.setDouble("Notice_01", 12);
    s.setDouble("Notice_03", 14);  // after the gap: lost
    s.setString("recent_zone_1", "Zone Two");
    s.setBool("OP_BGM", false);
    s.flush();
    account.has_club = false;
    // Without a club the chain stops at the club record, so the script ends there too, and
    // stepsLeft() shows that all three were asked for.
    const std::vector<uint16_t> road = {API_JQ_CS_LOGIN_V2, API_JQ_CS_INFO_USER_V2, API_JQ_CS_INFO_TEAM};
    loginwire::ScriptRoad(*server, account, road);
    EnterTitle();
    ASSERT_TRUE(Settled());
    ASSERT_TRUE(Tap("pop_btn04"));
    ASSERT_TRUE(UntilScene(JQSCENE_LOGIN, 4000)) << ::testing::PrintToString(server->ids());
    EXPECT_EQ(server->stepsLeft(), 0u);
    // The zone is the same as before, so no reset is posted; the tutorial goes to -3 all the same.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(CTutorialManagerUI::GetInstance()->Level(), -3);
    EXPECT_EQ(R2X::m_Inst.LoginCalls(), 0) << "no chat login without a club";
    EXPECT_EQ(s.getString("NickName"), "Tester");
    EXPECT_EQ(s.getString("ChannelName"), "Zone One");
    EXPECT_EQ(s.getString("productsList"), "p1,p2");
    // The stored value is false, which a read of a missing key could return as well, so the
    // presence of the key is checked.
    EXPECT_TRUE(s.has("HV_VERSION"));
    EXPECT_EQ(s.getDouble("Notice_00"), 11);
    EXPECT_EQ(s.getDouble("Notice_01"), 12);
    EXPECT_FALSE(s.has("Notice_03"));
    EXPECT_FALSE(s.has("recent_zone_1"));
    EXPECT_FALSE(s.has("ChannelTeamName0"));
    EXPECT_FALSE(s.has("OP_BGM"));
    CGameData* data = CGameData::sharedGameData();
    // OP_BGM was stored as false before the wipe. With the key gone, the game data is back at 1.
    EXPECT_EQ(data->bgm_on, 1);
    EXPECT_EQ(data->push_on, 1);
    EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->episode_level, 1);
    EXPECT_EQ(data->next_scene, JQSCENE_LOGIN);
}

TEST_F(TitleTest, NoUserRecordRegistersAndEndsInClubCreation) {
    LoadZones();
    KnownUser();
    server->expect(API_JQ_CS_LOGIN_V2).reply(API_JQ_SC_LOGIN_V2, 0, Bytes().u64(account.server_seconds).s32(30).s32(5));
    // Here -3 says that there is no user record, and the client answers with a registration. The
    // reply id is the request id plus one.
    server->expect(API_JQ_CS_INFO_USER_V2).reply(API_JQ_CS_INFO_USER_V2 + 1, -3);
    server->expect(API_JQ_CS_REG_USER_V2).body("").reply(API_JQ_CS_REG_USER_V2 + 1, 0);
    EnterTitle();
    ASSERT_TRUE(Settled());
    ASSERT_TRUE(Tap("pop_btn04"));
    ASSERT_TRUE(UntilScene(JQSCENE_LOGIN, 4000)) << ::testing::PrintToString(server->ids());
    // A few more frames after the scene change, so a request that goes out late would still appear
    // in the list below.
    d->frames(10);
    std::vector<uint16_t> sent;
    for (uint16_t id : server->ids())
        if (id != API_JQ_CS_PING) sent.push_back(id);
    EXPECT_EQ(sent, (std::vector<uint16_t>{API_JQ_CS_LOGIN_V2, API_JQ_CS_INFO_USER_V2, API_JQ_CS_REG_USER_V2}));
}

TEST_F(TitleTest, ErrorTableOfTheChain) {
    struct Case {
        const char* name;
        std::vector<uint16_t> okBefore;  // requests answered normally first
        uint16_t failing;
        int8_t code;
        int popupText;
        // False when the login itself is refused, true when the login was accepted and a later
        // record of the chain fails.
        bool loginFailed;
    } cases[] = {
        {"login refused", {}, API_JQ_CS_LOGIN_V2, -9, 991014, false},
        {"user record", {API_JQ_CS_LOGIN_V2}, API_JQ_CS_INFO_USER_V2, -4, 993000, true},
        {"club", {API_JQ_CS_LOGIN_V2, API_JQ_CS_INFO_USER_V2}, API_JQ_CS_INFO_TEAM, -12, 993000, true},
    };
    LoadZones();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KnownUser();
        loginwire::ScriptRoad(*server, account, c.okBefore);
        // Adding one to a 16-bit id gives an int, hence the cast back to the id type.
        server->expect(c.failing).reply(static_cast<uint16_t>(c.failing + 1), c.code);
        CTitle* title = EnterTitle();
        ASSERT_TRUE(Settled());
        ASSERT_TRUE(Tap("pop_btn04"));
        ASSERT_TRUE(RunUntil([this] { return server->stepsLeft() == 0; }, 400));
        d->frames(3);
        EXPECT_FALSE(OverlayShown()) << "the overlay goes at once";
        EXPECT_EQ(title->loginFailed(), c.loginFailed);
        // The overlay is checked after three frames and the popup after another 0.6 seconds,
        // because the popup need not be up when the overlay goes.
        d->seconds(0.6);
        ASSERT_NE(CPopupNoticeUI::m_Inst, nullptr);
        EXPECT_TRUE(CPopupNoticeUI::m_Inst->m_bShow);
        EXPECT_EQ(NoticeText(), GetStringData(c.popupText));
        CPopupNoticeUI::m_Inst->DisablePopUp(false);
        net->Disconnect(false);
        // The next row scripts the same server, so the old connection has to be gone first;
        // otherwise it could meet steps meant for the new one.
        ASSERT_TRUE(server->waitHangup(server->connections()));
    }
}

// ---- notices ----

TEST_F(TitleTest, NoticeJobsAndPictureAnswers) {
    const std::string png = Picture(stage::Image::Format::Png, 8, 6);
    const std::string jpeg = Picture(stage::Image::Format::Jpeg, 10, 4);
    // The hook is asked for each request. True means that it has answered; false hands the request
    // to the patch server's own handling, which loading the zones relies on.
    patch->hook = [&](const httplib::Request& req, httplib::Response& res) {
        if (req.path == "/n/a.png" || req.path == "/n/c.png" || req.path == "/n/main_a.png") {
            res.set_content(png, "image/png");
            return true;
        }
        if (req.path == "/n/b.jpg" || req.path == "/n/main_c.jpg") {
            res.set_content(jpeg, "image/jpeg");
            return true;
        }
        if (req.path == "/n/gone.png") {
            res.set_content("<html>410 - Gone</html>", "text/html");
            return true;
        }
        if (req.path == "/n/text.png") {
            res.set_content("not a picture", "text/plain");
            return true;
        }
        return false;
    };
    LoadZones();
    const std::string base = patch->base();
    std::vector<tagNoticeInfo> notices(4);
    auto set = [&](int i, const std::string& img, const std::string& link, int64_t t) {
        std::snprintf(notices[i].img_url, sizeof notices[i].img_url, "%s", img.c_str());
        std::snprintf(notices[i].link_url, sizeof notices[i].link_url, "%s", link.c_str());
        notices[i].reg_Time = t;
    };
    set(0, base + "/n/a.png", base + "/n/main_a.png", 100);
    set(1, base + "/n/b.jpg", "TOTO", 200);
    set(2, base + "/n/c.png", base + "/n/main_c.jpg", 300);
    set(3, base + "/n/d.png", "CONTRACT", 400);
    stage::Settings::shared().setDouble("Notice_03", 400);  // unchanged: nothing fetched
    std::vector<int> jobs;
    NoticePictures::QueueChanged(notices, jobs);
    // A job below 1000 is a notice's own picture, and 1000 plus the index is the main picture
    // behind its link. Notices 0 and 2 give two jobs each, notice 1 gives one because its link is
    // a word and not an address, and notice 3 gives none because its time is unchanged.
    EXPECT_EQ(jobs, (std::vector<int>{0, 1000, 1, 2, 1002}));
    EXPECT_EQ(stage::Settings::shared().getDouble("Notice_02"), 300) << "times stored when queued";
    EXPECT_EQ(NoticePictures::AddressOf(1002, notices), base + "/n/main_c.jpg");
    EXPECT_EQ(NoticePictures::AddressOf(2, notices), base + "/n/c.png");
    // Job 1002 is main picture 2, written with two digits. The name ends in .png although the
    // address ends in .jpg.
    EXPECT_EQ(NoticePictures::FileOf(1002), "Notice_Main_02.png");
    EXPECT_EQ(NoticePictures::FileOf(7), "Notice_07.png");

    // The answers, decoded back from disk: right size and no alpha channel.
    struct Answer {
        // Null stands for a good picture that comes with a failed status.
        const char* body;
        bool succeed;
        bool failure;
    };
    ZKMessagePack ok;
    ok.body = jpeg;
    ok.succeed = true;
    // SaveAnswer() returns true for a failure, so false here means that the picture was saved.
    EXPECT_FALSE(NoticePictures::SaveAnswer(1002, ok));
    stage::Image back;
    // The answer was a JPEG saved under a .png name. Decoding the file again shows that it is
    // readable and still 10 by 4.
    ASSERT_TRUE(back.initWithFile(stage::FileUtils::shared().writablePath() + "Notice_Main_02.png"));
    EXPECT_EQ(back.width(), 10);
    EXPECT_EQ(back.height(), 4);
    EXPECT_FALSE(back.hasAlpha());
    const Answer answers[] = {{"", true, true},
                              {"<html>410 - Gone</html>", true, true},
                              {"not a picture", true, true},
                              {nullptr, false, true}};
    for (const Answer& a : answers) {
        ZKMessagePack pack;
        // The row with a null body gets the valid PNG, so nothing but the status can make it fail.
        pack.body = a.body ? a.body : png;
        pack.succeed = a.succeed;
        EXPECT_EQ(NoticePictures::SaveAnswer(5, pack), a.failure) << (a.body ? a.body : "failed status");
    }
    // Four rejected answers for job 5 must leave no file, which also rules out writing first and
    // checking later.
    EXPECT_FALSE(fs::exists(stage::FileUtils::shared().writablePath() + "Notice_05.png"));
}

TEST_F(TitleTest, ChangedNoticesAreFetchedLastFirstAndAFailureResumesFromThePopup) {
    const std::string png = Picture(stage::Image::Format::Png, 8, 6);
    patch->hook = [&](const httplib::Request& req, httplib::Response& res) {
        // Searching backwards from position 0 can match at the start alone, so this is a prefix
        // test. Other paths go to the normal handling.
        if (req.path.rfind("/n/", 0) != 0) return false;
        // The answer is text without an error status set, so the failure has to be recognised from
        // the body.
        if (req.path == "/n/gone.png")
            res.set_content("410 - Gone", "text/html");
        else
            res.set_content(png, "image/png");
        return true;
    };
    LoadZones();
    KnownUser();
    const std::string base = patch->base();
    account.notices = {{base + "/n/a.png", base + "/n/main_a.png", 10},
                       {base + "/n/gone.png", "TOTO", 20},
                       {base + "/n/c.png", base + "/n/main_c.png", 30}};
    std::vector<uint16_t> road = loginwire::NormalRoad(false);
    loginwire::ScriptRoad(*server, account, road);
    CTitle* title = EnterTitle();
    ASSERT_TRUE(Settled());
    ASSERT_TRUE(Tap("pop_btn04"));
    ASSERT_TRUE(RunUntil([&] { return title->errorPopup() != nullptr; }, 3000));
    EXPECT_TRUE(title->downloadError());
    // The queue 0, 1000, 1, 2, 1002 is worked off from the back: 1002 and 2 arrive, then 1 fails.
    // It is already off the list at that point, which leaves 0 and 1000.
    EXPECT_EQ(title->downloadList(), (std::vector<int>{0, 1000})) << "the last notice first, then the failure";
    const std::string w = stage::FileUtils::shared().writablePath();
    EXPECT_TRUE(fs::exists(w + "Notice_Main_02.png"));
    EXPECT_TRUE(fs::exists(w + "Notice_02.png"));
    EXPECT_FALSE(fs::exists(w + "Notice_01.png"));
    ASSERT_TRUE(d->tap(stage::TouchTarget(title->errorPopup()->sprite("OK"))));
    ASSERT_TRUE(UntilScene(JQSCENE_HOME, 4000)) << ::testing::PrintToString(server->ids());
    EXPECT_TRUE(fs::exists(w + "Notice_Main_00.png"));
    EXPECT_TRUE(fs::exists(w + "Notice_00.png"));
    std::vector<std::string> fetched;
    for (const std::string& r : patch->requests())
        if (r.find("/n/") != std::string::npos) fetched.push_back(r);
    // The failing picture appears once: OK goes on with the jobs that are left and does not ask
    // for it again.
    EXPECT_EQ(fetched, (std::vector<std::string>{"GET /n/main_c.png", "GET /n/c.png", "GET /n/gone.png",
                                                 "GET /n/main_a.png", "GET /n/a.png"}));
}

// A title that goes while a notice picture is on its way (its scene replaced mid-chain): the picture's request
// no longer calls it back, and its completion arrives on nothing.
TEST_F(TitleTest, ATitleThatGoesMidPictureIsNeverCalledBack) {
    const std::string png = Picture(stage::Image::Format::Png, 8, 6);
    LoopbackGate gate;
    patch->hook = [&](const httplib::Request& req, httplib::Response& res) {
        if (req.path.rfind("/n/", 0) != 0) return false;
        // The answer is held here until the gate opens, which keeps the picture's request under
        // way while the title is taken down.
        gate.hold();
        res.set_content(png, "image/png");
        return true;
    };
    LoadZones();
    KnownUser();
    const std::string base = patch->base();
    account.notices = {{base + "/n/a.png", base + "/n/main_a.png", 10}};
    loginwire::ScriptRoad(*server, account, loginwire::NormalRoad(false));
    // Kept as an identity: once the title is gone, the address serves to look for callbacks that
    // still point at it.
    const stage::Object* gone = EnterTitle();
    ASSERT_TRUE(Settled());
    ASSERT_TRUE(Tap("pop_btn04"));
    const auto frame = gonescreens::FrameWithoutWaiting;
    // The loop ends when the first picture request has reached the gate, or after 3000 frames, in
    // which case the assertion below fails.
    for (int i = 0; i < 3000 && gate.maxHolding() < 1; ++i) frame();
    ASSERT_EQ(gate.maxHolding(), 1);
    stage::Engine::shared().replaceScene(stage::Scene::create());
    // These frames let the scene change take place and the old title go before its absence is
    // checked.
    frame();
    frame();
    ASSERT_EQ(Title(), nullptr);
    EXPECT_EQ(gonescreens::LiveCallbacksTo(gone), 0);
    // The gate has to open before the wait, or the held request would keep the wait going to its
    // limit.
    gate.open();
    ASSERT_TRUE(stage::Http::shared().waitIdle(10));
    d->frames(10);
    // Jobs are taken from the back, so with one notice the picture under way is the main one. Its
    // missing file shows that the late answer was not handled.
    EXPECT_FALSE(fs::exists(stage::FileUtils::shared().writablePath() + "Notice_Main_00.png"));
}

// ---- branches of the chain ----

namespace {

// One player in a line-up save. On the wire a record takes 14 bytes, with seq at 0, key at 4, xy
// at 5 and preset at 10; byte 9 is not read. The struct's layout in memory differs, so records are
// read by offset and not copied whole.
struct PositionEntry {
    int32_t seq;
    uint8_t key;
    int32_t xy;
    int32_t preset;
};

int32_t Le32(const std::string& b, std::size_t at) {
    // Each byte is made unsigned first, since a negative char would fill the higher bits with
    // ones. The top byte is shifted as an unsigned value to stay clear of signed overflow. The
    // bytes 07 02 00 00 give 519. The caller makes sure that four bytes are there.
    return static_cast<int32_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8 |
                                static_cast<uint8_t>(b[at + 2]) << 16 |
                                static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24);
}

std::vector<PositionEntry> PositionEntries(const std::string& body) {
    std::vector<PositionEntry> out;
    if (body.size() < 4) return out;
    const int n = Le32(body, 0);
    // The loop stops at the announced count or at the last complete record, whichever comes first.
    // Eighteen players need 4 + 18 * 14 = 256 bytes; a shorter body gives fewer entries, and the
    // size check in the test fails.
    for (int k = 0; k < n && 4 + (k + 1) * 14 <= static_cast<int>(body.size()); ++k) {
        const std::size_t at = 4 + static_cast<std::size_t>(k) * 14;
        out.push_back({Le32(body, at), static_cast<uint8_t>(body[at + 4]), Le32(body, at + 5), Le32(body, at + 10)});
    }
    return out;
}

std::vector<uint16_t> Without(std::vector<uint16_t> ids, uint16_t id) {
    // The list was passed by value, so the caller's copy keeps its entries.
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
    return ids;
}

// The normal road with `extra` inserted before the request `before`.
std::vector<uint16_t> RoadWith(std::vector<uint16_t> road, uint16_t before, const std::vector<uint16_t>& extra) {
    // If `before` is not in the road, the search gives the end and the extra requests are appended
    // there.
    road.insert(std::find(road.begin(), road.end(), before), extra.begin(), extra.end());
    return road;
}

}  // namespace

// Fixture for the branches of the login chain. A test scripts the replies first and then calls
// Run(), which plays the login through and checks that no scripted step is left over; Sent() then
// gives the order of the requests.
class TitleChain : public TitleTest {
public:
    // Enters the title with a known user, taps start and runs until the scene of `endScene` runs.
    void Run(int endScene) {
        // The return type has to stay void: gtest's fatal assertions return from the function they
        // stand in, which ends Run() but not the test that called it.
        LoadZones();
        KnownUser();
        ASSERT_NE(EnterTitle(), nullptr);
        ASSERT_TRUE(Settled());
        ASSERT_TRUE(Tap("pop_btn04"));
        ASSERT_TRUE(UntilScene(endScene, 4000)) << ::testing::PrintToString(server->ids());
        d->frames(5);
        EXPECT_EQ(server->stepsLeft(), 0u);
    }
    // The requests of the road (the home screen, once entered, asks for the free-draw record of its own).
    std::vector<uint16_t> Sent() const {
        return Without(Without(server->ids(), API_JQ_CS_PING), API_JQ_CS_INFO_USER_FREE_LOT);
    }
    std::vector<gameserver::Frame> FramesOf(uint16_t id) const {
        std::vector<gameserver::Frame> out;
        for (const gameserver::Frame& f : server->frames())
            if (f.id == id) out.push_back(f);
        return out;
    }
};

TEST_F(TitleChain, NoPlayersCreatesThemAndTheChainRunsAgainFromTheUserRecord) {
    using V = std::vector<uint16_t>;
    const V head = {API_JQ_CS_LOGIN_V2, API_JQ_CS_INFO_USER_V2, API_JQ_CS_INFO_TEAM, API_JQ_CS_INFO_PLAYER_CHECK};
    loginwire::ScriptRoad(*server, account, head);
    // The user and the club exist, but -3 says that there are no players. The client creates them
    // and starts over at the user record.
    server->expect(API_JQ_CS_INFO_PLAYER).reply(API_JQ_CS_INFO_PLAYER + 1, -3);
    loginwire::ScriptRoad(*server, account, {API_JQ_CS_CREATE_PLAYER});
    V rest = loginwire::NormalRoad(false);
    rest.erase(rest.begin());  // the login goes once
    loginwire::ScriptRoad(*server, account, rest);
    Run(JQSCENE_HOME);
    V want = head;
    want.push_back(API_JQ_CS_INFO_PLAYER);
    want.push_back(API_JQ_CS_CREATE_PLAYER);
    want.insert(want.end(), rest.begin(), rest.end());
    EXPECT_EQ(Sent(), want);
    // The chat login goes out once in each pass, and the chain passes the club record twice.
    EXPECT_EQ(R2X::m_Inst.LoginCalls(), 2);
}

TEST_F(TitleChain, NoSavedLineUpSavesTheDefault442BeforeThePositions) {
    using V = std::vector<uint16_t>;
    const V road = loginwire::NormalRoad(false);
    // The road up to, but without, the player request, which gets its own reply below: the cards
    // are there, but the result code says that they have no line-up.
    const V head(road.begin(), std::find(road.begin(), road.end(), API_JQ_CS_INFO_PLAYER));
    loginwire::ScriptRoad(*server, account, head);
    server->expect(API_JQ_CS_INFO_PLAYER)
        .reply(API_JQ_CS_INFO_PLAYER + 1, CYvNet::kResultPlayerReset, gameserver::Bytes(Page(account.cards)));
    loginwire::ScriptRoad(*server, account, {API_JQ_CS_UPDATE_POSITION_PLAYER});
    loginwire::ScriptRoad(*server, account,
                          V(std::find(road.begin(), road.end(), API_JQ_CS_INFO_POSITION_PLAYER), road.end()));
    Run(JQSCENE_HOME);
    EXPECT_EQ(Sent(), RoadWith(road, API_JQ_CS_INFO_POSITION_PLAYER, {API_JQ_CS_UPDATE_POSITION_PLAYER}));
    const auto saves = FramesOf(API_JQ_CS_UPDATE_POSITION_PLAYER);
    ASSERT_EQ(saves.size(), 1u);
    const std::vector<PositionEntry> entries = PositionEntries(saves[0].body);
    ASSERT_EQ(entries.size(), 18u);
    std::multiset<int32_t> spots;
    // The preset index counts from 0 in memory and from 1 in the request.
    const int current = CClubInfoManager::sharedClubInfoManager()->my_team.preset_index + 1;
    for (const PositionEntry& e : entries) {
        EXPECT_EQ(e.preset, current) << "the club's current preset";
        // Key 0 marks the eleven on the field; the other seven of the eighteen are left out. A
        // multiset ignores the order but keeps duplicates, so two players on one spot would fail
        // the comparison.
        if (e.key == 0) spots.insert(e.xy);
    }
    EXPECT_EQ(spots, (std::multiset<int32_t>{0, 519, 1018, 1618, 2119, 411, 1010, 1610, 2211, 904, 1704}))
        << "the goalkeeper and the ten spots of the default 4-4-2";
}

TEST_F(TitleChain, MissingPresetsAreSavedPresetTwoFirstBeforeHome) {
    for (tagPageCardWire& c : account.cards) {
        c.xy2 = c.xy3 = -1;  // presets two and three hold nobody
        c.key2 = c.key3 = 2;
    }
    account.club.vip = 2;  // a grade that may use three presets
    loginwire::ScriptRoad(*server, account, loginwire::NormalRoad(false));
    // Two saves are expected after the last request of the normal road, one for each empty preset.
    loginwire::ScriptRoad(*server, account, {API_JQ_CS_UPDATE_POSITION_PLAYER, API_JQ_CS_UPDATE_POSITION_PLAYER});
    Run(JQSCENE_HOME);
    std::vector<uint16_t> want = loginwire::NormalRoad(false);
    want.push_back(API_JQ_CS_UPDATE_POSITION_PLAYER);
    want.push_back(API_JQ_CS_UPDATE_POSITION_PLAYER);
    EXPECT_EQ(Sent(), want);
    const auto saves = FramesOf(API_JQ_CS_UPDATE_POSITION_PLAYER);
    ASSERT_EQ(saves.size(), 2u);
    for (int k = 0; k < 2; ++k) {
        const auto entries = PositionEntries(saves[static_cast<std::size_t>(k)].body);
        ASSERT_EQ(entries.size(), 18u);
        // The first save, k = 0, has to carry preset 2 and the second preset 3, in each of their
        // entries.
        for (const PositionEntry& e : entries) EXPECT_EQ(e.preset, k + 2) << "save " << k;
    }
}

TEST_F(TitleChain, ACrashReportGoesBetweenTheSkillDataAndTheMonthlyItemAndClearsTheFlag) {
    stage::Settings::shared().setBool("AppErrToast", true);
    std::vector<uint16_t> road = loginwire::NormalRoad(true);
    loginwire::ScriptRoad(*server, account, road);
    // The flag survives the known-user set-up.
    Run(JQSCENE_HOME);
    EXPECT_EQ(Sent(), road);
    // The default passed in is true, so false can come only from a stored false; a missing key
    // would fail the check.
    EXPECT_FALSE(stage::Settings::shared().getBool("AppErrToast", true));
}

TEST_F(TitleChain, LevelOneResetsTheTutorialAndTheRoleIsReported) {
    account.user.level = 1;
    loginwire::ScriptRoad(*server, account, loginwire::NormalRoad(false));
    d->java().define(tesselsdk::CTesselSDK::kClass, "hasReportRoleInfo", "()Z",
                     [](const std::vector<stage::JavaValue>&) { return stage::JavaValue(true); });
    Run(JQSCENE_HOME);
    EXPECT_EQ(CGameData::sharedGameData()->tutorial_finished, 0);
    // The tutorial may already have moved on by the time the home screen is up, so levels 0 to 2
    // are accepted.
    EXPECT_GE(CTutorialManagerUI::GetInstance()->Level(), 0) << "the tutorial went to its level 0";
    EXPECT_LE(CTutorialManagerUI::GetInstance()->Level(), 2);
    EXPECT_EQ(d->java().callsTo("doReportRoleInfo").size(), 1u);
}

TEST_F(TitleChain, RankEmblemMarkers) {
    struct Case {
        const char* name;
        uint8_t rewardFlag;
        uint8_t emblem;
        // The markers before the login: -1 stands for a pending reward, other numbers for an
        // emblem. A pending reward replaces the list with -1. Without one, a list holding just
        // another emblem is emptied, while a list with the current emblem or with -1 stays as it
        // is.
        std::vector<int> stored;
        std::vector<std::string> after;
    } cases[] = {
        {"reward pending", 1, 5, {3, 5}, {"-1"}},
        {"other emblem", 0, 5, {3}, {}},
        {"same emblem", 0, 5, {5}, {"5"}},
        {"reward marker kept", 0, 5, {-1, 3}, {"-1", "3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XBPushAndPurchaseManager* m = XBPushAndPurchaseManager::getInstance();
        // The manager is a singleton and keeps the markers of the row before, so the list is
        // emptied before the row adds its own.
        m->RemoveDBAlarmSetData("RankEmblem");
        for (int v : c.stored) m->AddDBAlarmSetData("RankEmblem", v);
        account.user.rank_gift = c.rewardFlag;
        account.club.rank_emblem = c.emblem;
        loginwire::ScriptRoad(*server, account, loginwire::NormalRoad(false));
        Run(JQSCENE_HOME);
        std::vector<std::string> got;
        // No dictionary or no list leaves the result empty, which is what the row with another
        // emblem expects.
        if (stage::Dict* markers = m->markers())
            if (auto* list = markers->objectForKey<stage::Array>("RankEmblem"))
                for (stage::Object* o : *list)
                    if (auto* t = dynamic_cast<stage::Text*>(o)) got.push_back(t->str());
        EXPECT_EQ(got, c.after);
        net->Disconnect(false);
        // The old connection must have hung up before the next row scripts its replies on the same
        // server.
        ASSERT_TRUE(server->waitHangup(server->connections()));
        server->frames();
    }
}
