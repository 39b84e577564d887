// The portal account observers every scene registers, and the go-to-title and exit popups of the
// touch-swallowing layer on a real scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CGameData.h"
#include "CPopupNoticeUI.h"
#include "CTouchSwallowLayer.h"
#include "SceneStage.h"
#include "stage/Dict.h"
#include "stage/Engine.h"
#include "stage/LevelSprite.h"
#include "stage/NotificationCenter.h"

namespace {

// The stage is a member, so the framework builds a new one for each test: game data starts from
// the values its constructor sets, and g_pJqScene from the test's own Start().
class PortalAndTitleTest : public ::testing::Test {
protected:
    stage::Dict* Payload(const std::string& token) {
        stage::Dict* d = stage::Dict::create();
        d->setString("token", token);
        return d;
    }
    void Post(const char* name, stage::Object* payload = nullptr) {
        stage::NotificationCenter::shared().post(name, payload);
    }
    SceneStage s;
};

TEST_F(PortalAndTitleTest, TitleSceneIgnoresPortalEvents) {
    JQScene* title = s.Start(JQSCENE_TITLE);
    Post("RQLoginSuccessNotification", Payload("abc"));
    Post("RQLogoutNotification");
    Post("RQLoginFailNotification");
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
    EXPECT_EQ(s.resets, 0);
    // The title's own login observer keeps the dictionary; the scene base adds nothing.
    s.d->seconds(3);
    // Three seconds is longer than the two-second delay of the other scenes, so a switch that had
    // been scheduled would show here.
    EXPECT_EQ(stage::Engine::shared().runningScene(), title);
}

TEST_F(PortalAndTitleTest, OtherScenesResetAndGoToTheTitleTwoSecondsLater) {
    const char* events[] = {"RQLoginSuccessNotification", "RQLoginFailNotification", "RQLogoutNotification"};
    for (const char* event : events) {
        SCOPED_TRACE(event);
        JQScene* market = s.Start(JQSCENE_MARKET);
        CGameData* data = CGameData::sharedGameData();
        // Start() clears the log but neither the lock nor the reset counter, so both are zeroed by
        // hand; otherwise the second event would count two resets.
        data->touch_lock = 0;
        s.resets = 0;
        Post(event, Payload("abc"));
        EXPECT_EQ(data->touch_lock, 1);
        EXPECT_EQ(s.resets, 1);
        // The suffix comes from the "disconnect" entry of the reset notification the scene sends
        // on, not from the portal payload, which holds only a token.
        EXPECT_EQ(s.log.back(), "reset:true");
        // Just short of the two seconds, the old scene must still be current; the loop after it
        // allows up to 30 frames and stops at the first one that changes g_pJqScene.
        s.d->seconds(1.9);
        EXPECT_EQ(g_pJqScene, market);
        // The switch goes through the loading scene (which then enters the title).
        for (int i = 0; i < 30 && g_pJqScene == market; ++i) s.d->frames(1);
        EXPECT_EQ(ClassOf(g_pJqScene), "CLoadingScene");
        s.d->seconds(0.2);
        EXPECT_EQ(data->prev_scene, JQSCENE_MARKET);
        EXPECT_EQ(data->next_scene, JQSCENE_TITLE);
        data->next_scene = JQSCENE_MARKET;  // for the next round's start
    }
}

TEST_F(PortalAndTitleTest, LoginDataIsACopyOfTheLastSuccessAndLogoutClearsIt) {
    s.Start(JQSCENE_HOME);
    CGameData* data = CGameData::sharedGameData();
    stage::Dict* first = Payload("first");
    Post("RQLoginSuccessNotification", first);
    ASSERT_TRUE(data->login_data);
    // A different pointer alone would not prove a deep enough copy, so the posted dictionary is
    // changed afterwards and the stored token must still read "first".
    EXPECT_NE(data->login_data.get(), first);
    first->setString("token", "changed later");
    EXPECT_EQ(data->login_data->getString("token"), "first");

    Post("RQLoginSuccessNotification", Payload("second"));
    EXPECT_EQ(data->login_data->getString("token"), "second");
    Post("RQLoginFailNotification");
    // A failed login leaves the stored data alone; only the logout below empties it.
    EXPECT_EQ(data->login_data->getString("token"), "second");
    Post("RQLogoutNotification");
    EXPECT_FALSE(data->login_data);
}

TEST_F(PortalAndTitleTest, ScenesStopObservingWhenTheyGo) {
    s.Start(JQSCENE_MARKET);
    s.Start(JQSCENE_HOME);
    stage::Array* observers = stage::NotificationCenter::shared().observersFor("RQLogoutNotification");
    // Two scenes were started but one observer is left, the home scene's; if the market had stayed
    // registered this would be 2, and the post below would reset twice.
    EXPECT_EQ(observers->count(), 1u);
    observers->release();
    s.resets = 0;
    Post("RQLogoutNotification");
    EXPECT_EQ(s.resets, 1);
}

TEST_F(PortalAndTitleTest, GoToTitlePopupLeadsThroughTheLoadingScene) {
    s.Start(JQSCENE_MARKET);
    stage::Node* running = stage::Engine::shared().runningScene();
    CTouchSwallowLayer* modal = CTouchSwallowLayer::create();
    running->addChild(modal, 10);
    CPopupNoticeUI* notice = CPopupNoticeUI::GetInstance();
    // The same layer is the popup's parent and the target of the callback that the OK button runs.
    notice->ShowOKPopup(modal, 993000, modal, &CTouchSwallowLayer::ClosePopupNetDisconnect, true, 100000, false);
    EXPECT_EQ(notice->parent(), modal);

    ASSERT_TRUE(s.d->touchBegan(stage::TouchTarget::named("OK", notice)));
    EXPECT_EQ(notice->GetLHSprite("OKText")->frame(), 1);
    // The release lands away from the button: both sprites go back to frame 0 and the callback
    // does not run, so the popup stays open for the full tap below.
    s.d->touchEnded(0, stage::GlPt{2, 2});
    EXPECT_EQ(notice->GetLHSprite("OK")->frame(), 0);
    EXPECT_EQ(notice->GetLHSprite("OKText")->frame(), 0);
    EXPECT_TRUE(notice->m_bShow) << "released outside: the popup stays";

    EXPECT_TRUE(s.d->tap(stage::TouchTarget::named("OK", notice)));
    EXPECT_FALSE(notice->m_bShow);
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
    // g_pJqScene already names the loading scene here, while the engine's running scene is checked
    // only after one more frame.
    EXPECT_EQ(ClassOf(g_pJqScene), "CLoadingScene");
    EXPECT_EQ(CGameData::sharedGameData()->prev_scene, JQSCENE_MARKET);
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_TITLE);
    bool clicked = false;
    // The whole sound log is searched, because the click need not be its last entry.
    for (const stage::SoundRecord& r : s.d->soundLog()) clicked = clicked || r.file == "sound/2000.ogg";
    EXPECT_TRUE(clicked);
    s.d->frames(1);
    EXPECT_EQ(ClassOf(stage::Engine::shared().runningScene()), "CLoadingScene");
}

}  // namespace
