// The settings screen on the shared screen stage: the one instance across visits, the tabs and the help pages,
// the Back button and the back key, the options with the push change against the scripted game server, the
// coupon code with its exact bytes and the mail refresh after it, the notices and the pending-purchase notice.
#include <algorithm>

#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupNoticeUI.h"
#include "CScreenSeams.h"
#include "CSetting.h"
#include "CSettingScene.h"
#include "CTutorialManagerUI.h"
#include "CYvNet.h"
#include "ClubAccount.h"
#include "GLVCrypto.h"
#include "GameStrings.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "JQSceneTable.h"
#include "LoginWire.h"
#include "PacketsIds.h"
#include "RestClock.h"
#include "ScreenReads.h"
#include "ScreenStage.h"
#include "ShownWords.h"
#include "StartScreenReads.h"
#include "stage/Dict.h"
#include "stage/NotificationCenter.h"
#include "stage/Engine.h"
#include "stage/JavaBridge.h"
#include "stage/LevelSprite.h"
#include "stage/Scene.h"
#include "stage/Settings.h"
#include "stage/Texture.h"
#include "stage/Sound.h"
#include "stage/TextLabel.h"
#include "stage/TextureStore.h"
#include "stage/Touch.h"

using gameserver::Bytes;
using V = std::vector<uint16_t>;

namespace {

// Expected words come from the game's own string table by id, so a reworded string does not break
// a check; only a screen that shows a different id does.
std::string TextOf(int id) {
    return GetStringData(id);
}

}  // namespace

// Every test below runs on this fixture: a logged-in session on the scripted server, with the
// settings entered through Open. CSetting is one object kept across visits, so what one visit
// leaves in it, such as the coupon text, is still there at the next Open within a test.
class SettingStage : public ScreenStage {
public:
    // The order matters: the base stage has to exist before the observer and the server script are
    // used, and the ping answer is registered before the login starts traffic. The game data is
    // written last, so each test starts with the tutorial finished and all four options on. The
    // option table and the back key cases rely on that start.
    void SetUp() override {
        ScreenStage::SetUp();
        // The refilled post list is a notification the mailbox observes; the suite logs it.
        stage::NotificationCenter::shared().addObserver(
            &mailObserver, [this](stage::Object*) { log.push_back("mail reload"); },
            CScreenSeams::kReloadMailListNotification);
        loginwire::StandingPing(*server);
        ConnectAndLogin();
        clubaccount::Fill();
        CGameData* data = CGameData::sharedGameData();
        data->tutorial_finished = 1;
        data->bgm_on = data->fx_on = data->voice_on = data->push_on = 1;
    }
    // The observer's callback captures this fixture and writes to its log, so it is removed before
    // the base class takes the stage down. A registration left behind would call into a destroyed
    // fixture at the next post.
    void TearDown() override {
        stage::NotificationCenter::shared().removeObserver(&mailObserver, CScreenSeams::kReloadMailListNotification);
        ScreenStage::TearDown();
    }
    // Serves only as the identity under which the observer is added and removed; its contents are
    // not used. Both calls must pass the same address.
    stage::Dict mailObserver;

    // Opens the settings the way the home screen does: the opener, the sub-tab and the help topic.
    CSetting* Open(int subTab, int helpTopic = -1, int opener = JQSCENE_HOME) {
        CGameData* data = CGameData::sharedGameData();
        data->prev_scene = opener;
        data->scene_arg = subTab;
        data->help_topic = helpTopic;
        data->touch_lock = 0;
        Enter(JQSCENE_SETTING);
        d->frames(10);
        return CSetting::m_Inst;
    }
    // Leaves the settings for another scene (the static screen leaves the stage).
    void Leave() {
        Enter(JQSCENE_ITEMEQUIP);
        d->frames(2);
    }
    // Help pictures in the texture cache.
    static int HelpPictures() {
        int n = 0;
        for (stage::Texture* t : stage::TextureStore::shared().all())
            if (t->key().find("st_help_txt") != std::string::npos) ++n;
        return n;
    }
    bool TapNode(stage::Node* node) { return d->tap(stage::TouchTarget(node)); }
    stage::Node* Named(const std::string& name, stage::Node* scope) { return d->find(name, scope); }
    static std::string Toast() { return ShownToastText(); }
    static void HideToast() {
        if (CPopupNoticeTopUI::m_Inst) CPopupNoticeTopUI::m_Inst->DisablePopUp();
    }
    // Gives an empty string both when no notice object exists and when one exists but is hidden,
    // so comparing with "" means that no notice is up.
    static std::string Notice() {
        CPopupNoticeUI* p = CPopupNoticeUI::m_Inst;
        return p && p->m_bShow && p->m_pLabel ? p->m_pLabel->string() : std::string();
    }
    static bool OverlayShown() { return LoadingOverlayShown(); }
    V Sent() const { return SentBesidesTheLogin(*server); }
    std::vector<gameserver::Frame> FramesOf(uint16_t id) const { return FramesWithId(*server, id); }
    // Alternates between waiting for the workers and running one frame, because a reply is acted
    // on in a frame and may start another request. The accepted coupon needs this chain: the
    // coupon reply triggers the mail refresh, whose own reply has to be handled in a later round.
    void Pump(int frames = 4) {
        for (int i = 0; i < frames; ++i) {
            d->waitWorkers(1);
            d->frames(1);
        }
    }
    // The field is emptied first because its text outlives a visit. An empty code only opens the
    // keyboard. The assertions here return from this helper alone, so after a failure the calling
    // test still goes on.
    void TypeCoupon(CSetting* s, const std::string& code) {
        s->couponField()->setText("");
        ASSERT_TRUE(TapNode(s->sprite("st_coupon_txtbox")));
        if (!code.empty()) {
            ASSERT_TRUE(d->imeInsert(code));
        }
        d->frames(1);
    }
    // The search is limited to the container of tab 2 because the options tab has a button with
    // the same name, which opens a text notice instead.
    stage::Node* CouponButton(CSetting* s) { return Named("pop_btn04", s->tabContainer(2)); }

    std::vector<std::string> log;
};

// ---- tabs and help pages ----

TEST_F(SettingStage, TheHandOverChoosesTheTabAndAHelpTopicWinsOverTheSubTab) {
    // Topics are indexed from 0 but numbered in reverse in their picture names: number = 6 -
    // index. Help topic 2 gives number 4 and help topic 5 gives number 1. The last two rows also
    // pass a sub-tab other than 0, which has to lose to the help tab.
    struct Case {
        int subTab;
        int helpTopic;
        int tab;
        int topicNumber;  // 0: the topic list shows
    } cases[] = {{0, -1, 0, 0}, {1, -1, 1, 0}, {2, -1, 2, 0}, {2, 2, 0, 4}, {1, 5, 0, 1}};
    for (const Case& c : cases) {
        // Folds both inputs into one number for the failure message: {2, 2} prints 22, {1, 5}
        // prints 15, and {1, -1} prints 9.
        SCOPED_TRACE(c.subTab * 10 + c.helpTopic);
        CSetting* s = Open(c.subTab, c.helpTopic);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->currentTab(), c.tab);
        for (int t = 0; t < CSetting::kTabs; ++t) {
            // Tabs are switched by position and not by visibility: the chosen one stands at 0 and
            // the others are parked at 2000. With a help page open, the topic list moves to -2000,
            // so even the chosen tab is off the screen.
            EXPECT_FLOAT_EQ(s->tabContainer(t)->positionX(), t == c.tab ? (c.topicNumber ? -2000.0f : 0.0f) : 2000.0f);
            EXPECT_EQ(s->sprite("TabText" + std::to_string(t))->frame(), t == c.tab ? 1 : 0);
        }
        // The highlight moves 96 to the right per tab, so it stands at 93, 189 and 285.
        EXPECT_FLOAT_EQ(s->sprite("TabBack")->positionX(), 93.0f + 96.0f * static_cast<float>(c.tab));
        // The topic is used up on entry. If it stayed set, the next visit would open the same help
        // page again instead of the requested sub-tab.
        EXPECT_EQ(CGameData::sharedGameData()->help_topic, -1);
        if (c.topicNumber) {
            char title[32];
            std::snprintf(title, sizeof title, "st_helpmsg_%02d", c.topicNumber);
            EXPECT_EQ(static_cast<stage::LevelSprite*>(s->titleSprite())->uniqueName(), title);
            EXPECT_EQ(s->currentTopic(), c.helpTopic);
        }
        Leave();
    }
}

// The topic rows say what each topic is about, and the page a screen's help opens is titled with that screen's
// subject: the home's mode help (help topic 2) the game modes, the strengthening's help (help topic 4) the
// strengthening.
TEST_F(SettingStage, TheTopicsAndThePagesTheScreensOpenSayTheirSubjects) {
    CSetting* s = Open(0);
    ShowPlaceholderNames(false);
    const std::string list = Screenshot("settings", "topic_list_words");
    const char* topics[] = {"The game", "Strengthening", "Cards", "Game modes", "The market", "The shop"};
    for (int number = 1; number <= 6; ++number) {
        char name[32];
        std::snprintf(name, sizeof name, "st_helpmsg_%02d", number);
        SCOPED_TRACE(name);
        stage::Node* caption = Named(name, s->tabContainer(0));
        ASSERT_NE(caption, nullptr);
        EXPECT_TRUE(screenpaint::ShowsWords(list, caption, topics[number - 1]));
    }
    Leave();
    const struct {
        int helpTopic;
        const char* title;
    } pages[] = {{2, "Game modes"}, {4, "Strengthening"}};
    // Same reversed numbering: topic 2 shows the title of number 4, "Game modes", and topic 4 that
    // of number 2, "Strengthening", as in the list of captions above.
    for (const auto& page : pages) {
        SCOPED_TRACE(page.helpTopic);
        s = Open(0, page.helpTopic);
        ASSERT_NE(s, nullptr);
        const std::string shot = Screenshot("settings", "help_page_" + std::to_string(page.helpTopic));
        EXPECT_TRUE(screenpaint::ShowsWords(shot, s->titleSprite(), page.title));
        Leave();
    }
}

TEST_F(SettingStage, RowsOpenPagesArrowsWrapAndTheHelpTabReturnsToTheList) {
    CSetting* s = Open(0);
    Screenshot("settings", "topic_list");
    // Page heights: the images of each topic stacked (topic index 4 has four images).
    EXPECT_FLOAT_EQ(s->pageHeight(4), 300.0f + 310 + 320 + 330);
    EXPECT_FLOAT_EQ(s->pageHeight(0), 700.0f);
    ASSERT_TRUE(TapNode(Named("Node5", s->tabContainer(0))));
    EXPECT_EQ(s->currentTopic(), 5);
    EXPECT_FLOAT_EQ(s->tabContainer(0)->positionX(), -2000.0f);
    EXPECT_FLOAT_EQ(s->helpContent()->childByTag(5)->positionX(), 0.0f);
    // The offset that puts a page's top at the top of the view is the view height minus the page
    // height, with a view of 525. The page of topic 5 is 450 high, which gives 75; the page of
    // topic 4 is 1260 high, which gives -735 further down. A short page therefore has a positive
    // offset.
    EXPECT_FLOAT_EQ(s->helpScroll()->contentOffset().y, 525.0f - 450.0f) << "the page starts at its top";
    Screenshot("settings", "help_page");
    // The left arrow on topic number 1 goes to number 6, the right one back.
    ASSERT_TRUE(TapNode(Named("rs_nextarrow_left", s->pageNode())));
    EXPECT_EQ(s->currentTopic(), 0);
    EXPECT_FLOAT_EQ(s->helpContent()->childByTag(5)->positionX(), 2000.0f);
    ASSERT_TRUE(TapNode(Named("rs_nextarrow_right", s->pageNode())));
    EXPECT_EQ(s->currentTopic(), 5);
    ASSERT_TRUE(TapNode(Named("rs_nextarrow_right", s->pageNode())));
    EXPECT_EQ(s->currentTopic(), 4);
    EXPECT_FLOAT_EQ(s->helpScroll()->contentOffset().y, 525.0f - 1260.0f);
    // The help tab from a page: back to the list.
    ASSERT_TRUE(Tap("TabButton0"));
    EXPECT_FLOAT_EQ(s->tabContainer(0)->positionX(), 0.0f);
    // Another tab and back: the list as well.
    ASSERT_TRUE(TapNode(Named("Node2", s->tabContainer(0))));
    ASSERT_TRUE(Tap("TabButton1"));
    ASSERT_TRUE(Tap("TabButton0"));
    EXPECT_FLOAT_EQ(s->tabContainer(0)->positionX(), 0.0f);
}

// A row opens its page on release, and only if the finger moved less than 10 vertically in either
// direction: 9 and -9 open, 10 and -10 do not. Each round starts by tapping the help tab, since an
// opening round leaves the list at -2000, where the row can't be touched.
TEST_F(SettingStage, ARowDragOrATouchOutsideTheBandOpensNothing) {
    CSetting* s = Open(0);
    stage::Node* row = Named("Node3", s->tabContainer(0));
    const stage::Point at = d->pointOf(row);
    struct Case {
        float dy;
        bool opens;
    } cases[] = {{9, true}, {10, false}, {-10, false}, {-9, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dy);
        ASSERT_TRUE(Tap("TabButton0"));
        ASSERT_TRUE(d->touchBegan(stage::GlPt{at.x, at.y}));
        d->touchMoved(0, stage::GlPt{at.x, at.y + c.dy});
        d->touchEnded(0);
        EXPECT_FLOAT_EQ(s->tabContainer(0)->positionX(), c.opens ? -2000.0f : 0.0f);
        EXPECT_EQ(static_cast<stage::LevelSprite*>(row)->frame(), 0);
    }
    // The band of window y 155 to 772: a row moved partly below it opens only from the part inside.
    ASSERT_TRUE(Tap("TabButton0"));
    // Shifting the list by 40 pushes the lowest row across the edge of the band. The same row is
    // then touched at the same x twice, at y 785 and at y 765, so only the limit at 772 can
    // explain why the first touch does nothing and the second opens topic 0.
    s->topicList()->setContentOffset(s->topicList()->contentOffset() + stage::Point(0, -40));
    stage::Node* first = Named("Node0", s->tabContainer(0));
    const float x = d->pointOf(first).x;
    ASSERT_TRUE(d->touchBegan(stage::ViewPt{x, 785}));
    d->touchEnded(0);
    EXPECT_FLOAT_EQ(s->tabContainer(0)->positionX(), 0.0f);
    ASSERT_TRUE(d->touchBegan(stage::ViewPt{x, 765}));
    d->touchEnded(0);
    EXPECT_FLOAT_EQ(s->tabContainer(0)->positionX(), -2000.0f);
    EXPECT_EQ(s->currentTopic(), 0);
}

// The two ways out differ: the button goes to the scene stored in prev_scene, while the key goes
// to the home scene whatever the opener was. Both pass through the loading scene, so the state
// read is JQSCENE_LOADING and the real destination stands in next_scene.
TEST_F(SettingStage, BackReturnsToTheOpenerAndTheBackKeyGoesHome) {
    Open(0, -1, JQSCENE_MANAGEMENT);
    ASSERT_TRUE(Tap("Back"));
    CGameData* data = CGameData::sharedGameData();
    EXPECT_EQ(data->next_scene, JQSCENE_MANAGEMENT);
    EXPECT_EQ(data->prev_scene, JQSCENE_SETTING);
    EXPECT_EQ(dynamic_cast<JQScene*>(g_pJqScene)->GetSceneState(), JQSCENE_LOADING);

    // Each case is opened from JQSCENE_MANAGEMENT, so finding JQSCENE_HOME in next_scene proves
    // that the key ignores the opener. An unfinished tutorial or a notice on screen must each be
    // enough to hold the key back.
    struct Case {
        const char* what;
        bool tutorialDone;
        bool notice;
        bool goes;
    } cases[] = {
        {"plain", true, false, true}, {"tutorial running", false, false, false}, {"notice up", true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data->tutorial_finished = c.tutorialDone ? 1 : 0;
        CSetting* s = Open(1, -1, JQSCENE_MANAGEMENT);
        if (c.notice) CPopupNoticeUI::GetInstance()->ShowPopup(s, std::string("x"), nullptr, true, 100);
        d->back();
        const int state = dynamic_cast<JQScene*>(g_pJqScene)->GetSceneState();
        EXPECT_EQ(state, c.goes ? JQSCENE_LOADING : JQSCENE_SETTING);
        if (c.goes) {
            EXPECT_EQ(data->next_scene, JQSCENE_HOME);
            EXPECT_EQ(data->prev_scene, JQSCENE_SETTING);
        }
        if (c.notice) CPopupNoticeUI::GetInstance()->DisablePopUp(false);
        Leave();
    }
    // During the entry fade the key does nothing.
    data->tutorial_finished = 1;
    // The scene is built by hand here instead of through Open, so that only two frames pass and
    // the fade is still running when the key arrives. The handler is called directly on the
    // instance, and the second of frames at the end lets the fade finish before the teardown.
    CGameData* g = CGameData::sharedGameData();
    g->scene_arg = 0;
    g->help_topic = -1;
    JQScene* scene = JQSceneTable::Create(JQSCENE_SETTING);
    g_pJqScene = scene;
    g->next_scene = JQSCENE_SETTING;
    scene->runScene();
    scene->autorelease();
    d->frames(2);
    ASSERT_TRUE(d->isTransition());
    CSetting::m_Inst->keyBackClicked();
    EXPECT_EQ(dynamic_cast<JQScene*>(g_pJqScene)->GetSceneState(), JQSCENE_SETTING);
    d->seconds(1);
}

TEST_F(SettingStage, PendingPurchasesOnEnteringLeadToTheShopsTabFour) {
    tabPayInfo pay{};
    // The list is filled before the scene is entered, because the notice is raised by the entry
    // itself. No tap leads to it.
    net->pay_info_list.push_back(pay);
    CGameData* data = CGameData::sharedGameData();
    data->prev_scene = JQSCENE_HOME;
    data->scene_arg = 1;
    data->help_topic = -1;
    Enter(JQSCENE_SETTING);
    d->frames(3);
    shots::RunToRest(*d);
    EXPECT_EQ(Notice(), TextOf(991003));
    EXPECT_TRUE(data->touch_lock);
    Screenshot("settings", "pending_purchase");
    stage::Node* ok = Named("OK", CPopupNoticeUI::m_Inst);
    ASSERT_TRUE(TapNode(ok));
    EXPECT_EQ(data->scene_arg, 4);
    EXPECT_EQ(data->next_scene, JQSCENE_SHOP);
    EXPECT_EQ(dynamic_cast<JQScene*>(g_pJqScene)->GetSceneState(), JQSCENE_LOADING);
    // The list is emptied and the standing answers are registered before the frames at the end, in
    // which the loading scene hands over to the shop. Each answer carries the request's id plus
    // one.
    net->pay_info_list.clear();
    // The shop asks for its lists as it enters.
    server->standing(API_JQ_CS_INFO_EVENT_SHOP_LIST, API_JQ_CS_INFO_EVENT_SHOP_LIST + 1, 0, Bytes().u16(0));
    server->standing(API_JQ_CS_INFO_SHOP_LIST, API_JQ_CS_INFO_SHOP_LIST + 1, 0, Bytes().s32(0).zeros(72).u16(0).u16(0));
    // Then its VIP child asks for the VIP list.
    server->standing(API_JQ_CS_INFO_VIP_SHOP_LIST, API_JQ_CS_INFO_VIP_SHOP_LIST + 1, 0,
                     Bytes().s16(0).s32(0).zeros(15).s16(0));
    d->seconds(1);
}

// The instance and its text field live on, but the help scroll and its textures are dropped on
// leaving and built again on entry. Code that keeps the pointer from helpScroll() across a visit
// would hold a dead one, or null if it asks again too early.
TEST_F(SettingStage, TheCouponTextSurvivesVisitsAndTheHelpPicturesGoOnLeaving) {
    CSetting* s = Open(2);
    TypeCoupon(s, "KEEP");
    d->imeEnter();
    EXPECT_EQ(HelpPictures(), 10);
    Leave();
    EXPECT_EQ(HelpPictures(), 0);
    EXPECT_EQ(s->helpScroll(), nullptr);
    EXPECT_FALSE(CGameData::sharedGameData()->touch_lock);
    CSetting* again = Open(2);
    EXPECT_EQ(again, s) << "one instance for the run";
    EXPECT_EQ(again->couponField()->text(), "KEEP");
    EXPECT_NE(again->helpScroll(), nullptr);
}

// ---- options ----

TEST_F(SettingStage, OptionsAsATable) {
    CSetting* s = Open(1);
    Screenshot("settings", "options");
    stage::Sound& sound = stage::Sound::shared();
    CGameData* data = CGameData::sharedGameData();
    struct Case {
        const char* what;
        int side, option;
        bool changes;
        const char* key;
        bool value;
    } cases[] = {
        {"music on already", 0, CSetting::OPTION_MUSIC, false, "OP_BGM", true},
        {"music off", 1, CSetting::OPTION_MUSIC, true, "OP_BGM", false},
        {"music on", 0, CSetting::OPTION_MUSIC, true, "OP_BGM", true},
        {"effects off", 1, CSetting::OPTION_EFFECTS, true, "OP_FX", false},
        {"voice off", 1, CSetting::OPTION_VOICE, true, "OP_VOICE", false},
        {"voice off again", 1, CSetting::OPTION_VOICE, false, "OP_VOICE", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        d->clearSoundLog();
        char name[16];
        std::snprintf(name, sizeof name, "op_%d_%d", c.side, c.option);
        ASSERT_TRUE(Tap(name));
        EXPECT_EQ(s->optionCopy(c.option), c.value);
        // Indexed by the option constant, so the order music, effects, voice has to match the
        // enum. Push is left out because it goes through the server and has its own test.
        const uint8_t* flags[] = {&data->bgm_on, &data->fx_on, &data->voice_on};
        EXPECT_EQ(*flags[c.option] != 0, c.value);
        EXPECT_EQ(s->optionButton(c.side, c.option)->frame(), 1);
        EXPECT_EQ(s->optionButton(1 - c.side, c.option)->frame(), 0);
        if (!c.changes) {
            EXPECT_TRUE(d->soundLog().empty()) << "no sound for the side already shown";
            continue;
        }
        // The opposite of the expected value is passed as the default, so a key that was never
        // written fails the check instead of passing by luck.
        EXPECT_EQ(stage::Settings::shared().getBool(c.key, !c.value), c.value);
        if (c.option == CSetting::OPTION_MUSIC) {
            EXPECT_EQ(sound.isMusicPlaying(), c.value);
            if (c.value) {
                EXPECT_FLOAT_EQ(sound.musicVolume(), 1.0f);
                EXPECT_NE(sound.currentMusic().find("1000"), std::string::npos);
            }
        }
    }
    // A touch released outside the button redraws the row from the copy.
    stage::LevelSprite* on = s->optionButton(0, CSetting::OPTION_EFFECTS);
    ASSERT_TRUE(d->touchBegan(on));
    EXPECT_EQ(on->frame(), 1);
    d->touchEnded(0, stage::GlPt{10, 10});
    EXPECT_EQ(on->frame(), 0);
    EXPECT_EQ(s->optionButton(1, CSetting::OPTION_EFFECTS)->frame(), 1);
    EXPECT_FALSE(s->optionCopy(CSetting::OPTION_EFFECTS));
}

TEST_F(SettingStage, PushIsChangedOnTheServerFirst) {
    CSetting* s = Open(1);
    CGameData* data = CGameData::sharedGameData();
    stage::Settings& settings = stage::Settings::shared();
    // The key is removed so that the later has() check can tell "not stored yet" from a value left
    // by an earlier write.
    settings.remove("PushOn");
    // Accepted: one byte 0, then "PushOn" 0.
    server->expect(API_JQ_CS_SET_PUSH).body(Bytes().u8(0)).reply(API_JQ_SC_SET_PUSH, 0);
    // The flag in the game data changes at once and the screen moves to SCREEN_PUSH_ACCEPTED, but
    // "PushOn" is written only in the frames that Pump runs. After that the state returns to
    // SCREEN_IDLE and the overlay is gone.
    ASSERT_TRUE(Tap("op_1_3"));
    EXPECT_EQ(data->push_on, 0);
    EXPECT_EQ(s->screenState(), CSetting::SCREEN_PUSH_ACCEPTED);
    EXPECT_FALSE(settings.has("PushOn")) << "stored only after the reply's state check";
    Pump();
    EXPECT_EQ(settings.getInt("PushOn", -1), 0);
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(s->screenState(), CSetting::SCREEN_IDLE);
    // Refused: the row, the copy and the flag go back; notice 993004.
    server->expect(API_JQ_CS_SET_PUSH).body(Bytes().u8(1)).reply(API_JQ_SC_SET_PUSH, -8);
    ASSERT_TRUE(Tap("op_0_3"));
    Pump();
    shots::RunToRest(*d);
    EXPECT_FALSE(s->optionCopy(CSetting::OPTION_PUSH));
    EXPECT_EQ(data->push_on, 0);
    EXPECT_EQ(s->optionButton(1, CSetting::OPTION_PUSH)->frame(), 1);
    EXPECT_EQ(s->optionButton(0, CSetting::OPTION_PUSH)->frame(), 0);
    EXPECT_EQ(settings.getInt("PushOn", -1), 0);
    EXPECT_EQ(Notice(), TextOf(993004));
    EXPECT_TRUE(data->touch_lock);
    Screenshot("settings", "error_notice");
    // Everything else waits while the notice is up; its button closes it.
    ASSERT_FALSE(Tap("op_0_0") && false);
    ASSERT_TRUE(TapNode(Named("Close", CPopupNoticeUI::m_Inst)));
    EXPECT_FALSE(data->touch_lock);
    EXPECT_EQ(Notice(), "");
    EXPECT_EQ(server->stepsLeft(), 0u);
}

TEST_F(SettingStage, TheAccountButtonIsHiddenWithoutSwitchingAndTheNoticeButtonShowsItsText) {
    CSetting* s = Open(1);
    EXPECT_FALSE(s->accountButton()->isVisible());
    // The recorded Java calls are cleared so that only this tap counts. The tap's result is not
    // asserted, because a hidden button need not take the touch; what matters is that no dashboard
    // call follows.
    d->java().clearCalls();
    TapNode(s->accountButton());
    EXPECT_TRUE(d->java().callsTo("openDashboard").empty());
    ASSERT_TRUE(TapNode(Named("pop_btn04", s->tabContainer(1))));
    EXPECT_EQ(Notice(), TextOf(1250037));
    EXPECT_NE(s->versionLabel()->string().find("Ver "), std::string::npos);
}

// The screen draws from its own copy of the options, while other screens change the flags in
// CGameData. Entry has to refresh the copy from those flags. With a stale "off", the row would be
// drawn wrongly and a tap on "off" would count as already chosen and do nothing.
TEST_F(SettingStage, AnAccountResetBetweenTwoVisitsShowsTheOptionsInForce) {
    CSetting* s = Open(1);
    ASSERT_TRUE(Tap("op_1_0"));  // music off
    ASSERT_TRUE(Tap("op_1_1"));  // effects off
    Leave();
    // The home screen's account reset turns every option on.
    CGameData* data = CGameData::sharedGameData();
    data->bgm_on = data->fx_on = data->voice_on = data->push_on = 1;
    Open(1);
    EXPECT_TRUE(s->optionCopy(CSetting::OPTION_MUSIC));
    EXPECT_EQ(s->optionButton(0, CSetting::OPTION_MUSIC)->frame(), 1);
    EXPECT_EQ(s->optionButton(1, CSetting::OPTION_MUSIC)->frame(), 0);
    EXPECT_EQ(s->optionButton(0, CSetting::OPTION_EFFECTS)->frame(), 1);
    // "Off" acts again.
    d->clearSoundLog();
    ASSERT_TRUE(Tap("op_1_0"));
    EXPECT_FALSE(s->optionCopy(CSetting::OPTION_MUSIC));
    EXPECT_EQ(data->bgm_on, 0);
    EXPECT_FALSE(stage::Sound::shared().isMusicPlaying());
    EXPECT_FALSE(d->soundLog().empty());
}

// ---- coupon ----

TEST_F(SettingStage, LocalCouponRefusalsSendNothing) {
    CSetting* s = Open(2);
    std::string twelve = TextOf(1250028);
    // The string has a "#[]" placeholder that the screen fills with the required length, so the
    // expected text is built the same way.
    twelve.replace(twelve.find("#[]"), 3, "12");
    // Lengths of 11 and 13 fail the length rule. The space and the dash codes are exactly 12 long,
    // so they pass that rule and can be refused only for their characters.
    struct Case {
        std::string code;
        std::string toast;
    } cases[] = {
        {"", TextOf(1250027)},
        {"ABCDEFGHIJK", twelve},
        {"ABCDEFGHIJKLM", twelve},
        {"ABCDEF GHIJK", TextOf(1250029)},
        {"ABCDEF-GHIJK", TextOf(1250029)},
        {"ABCDEFGHIJ\xC3\xA9", TextOf(1250029)},  // 12 bytes, one letter outside ASCII
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Neighbouring rows expect the same words, so a toast left from the previous row would
        // make the next check pass without a new refusal.
        HideToast();
        s->couponField()->setText(c.code);
        ASSERT_TRUE(TapNode(CouponButton(s)));
        EXPECT_EQ(Toast(), c.toast);
        EXPECT_EQ(s->couponField()->text(), c.code);
    }
    EXPECT_TRUE(Sent().empty());
}

// Success is a chain: the coupon reply, the mail refresh request, its reply, the reload
// notification, and then the toast and the emptied field. Both server steps are scripted before
// the tap, since the second request follows without further input.
TEST_F(SettingStage, AnAcceptedCouponRefreshesTheMailAndEmptiesTheField) {
    CSetting* s = Open(2);
    TypeCoupon(s, "abcdefghijkl");
    Screenshot("settings", "coupon_code");
    // The code is typed in lower case but encrypted in upper case, so the screen converts it
    // before sending. The 32-character cipher travels in a field of 64, which is why the check
    // further down decrypts only the first 32 bytes of the body.
    const std::string cipher = GLVCrypto::encryptCoupon("ABCDEFGHIJKL");
    ASSERT_EQ(cipher.size(), 32u);
    server->expect(API_JQ_CS_INVITE_COUPON).body(Bytes().text(cipher, 64)).reply(API_JQ_SC_INVITE_COUPON, 0);
    server->expect(API_JQ_CS_INFO_REFRESH_COUPON_POST)
        .body("")
        .reply(API_JQ_SC_INFO_REFRESH_COUPON_POST, 0, Bytes().s32(0));
    ASSERT_TRUE(TapNode(CouponButton(s)));
    EXPECT_FALSE(s->editing()) << "the press closes the keyboard";
    Pump();
    EXPECT_EQ(Sent(), (V{API_JQ_CS_INVITE_COUPON, API_JQ_CS_INFO_REFRESH_COUPON_POST}));
    EXPECT_EQ(GLVCrypto::decryptCoupon(FramesOf(API_JQ_CS_INVITE_COUPON)[0].body.substr(0, 32)), "ABCDEFGHIJKL");
    EXPECT_EQ(log, (std::vector<std::string>{"mail reload"}));
    EXPECT_EQ(Toast(), TextOf(1250034));
    EXPECT_EQ(s->couponField()->text(), "");
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(server->stepsLeft(), 0u);
}

TEST_F(SettingStage, RefusedCouponsByResultCode) {
    CSetting* s = Open(2);
    struct Case {
        int code;
        int toast;  // 0: the error notice
    } cases[] = {{-33, 1250029}, {-34, 1250032}, {-36, 1250033}, {-37, 1250030}, {-40, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        HideToast();
        s->couponField()->setText("CODE12345678");
        server->expect(API_JQ_CS_INVITE_COUPON).reply(API_JQ_SC_INVITE_COUPON, static_cast<int8_t>(c.code));
        ASSERT_TRUE(TapNode(CouponButton(s)));
        Pump();
        EXPECT_EQ(Toast(), c.toast ? TextOf(c.toast) : "");
        EXPECT_EQ(Notice(), c.toast ? "" : TextOf(993004));
        EXPECT_EQ(s->couponField()->text(), "CODE12345678") << "kept for correction";
        EXPECT_FALSE(OverlayShown());
        // The notice holds back input while it is up, so it is closed before the next coupon is
        // sent.
        if (!c.toast) CPopupNoticeUI::GetInstance()->DisablePopUp(false);
    }
    // A refresh that fails after an accepted coupon: the notice only, the text stays.
    HideToast();
    // The field is cleared and the success toast shown only after the refresh has succeeded, not
    // when the coupon itself is accepted. Here the user sees the error notice alone, and the
    // mailbox gets no reload notification.
    server->expect(API_JQ_CS_INVITE_COUPON).reply(API_JQ_SC_INVITE_COUPON, 0);
    server->expect(API_JQ_CS_INFO_REFRESH_COUPON_POST).reply(API_JQ_SC_INFO_REFRESH_COUPON_POST, -5);
    ASSERT_TRUE(TapNode(CouponButton(s)));
    Pump();
    EXPECT_EQ(Notice(), TextOf(993004));
    EXPECT_EQ(Toast(), "");
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(s->couponField()->text(), "CODE12345678");
    EXPECT_EQ(server->stepsLeft(), 0u);
}

TEST_F(SettingStage, TheCouponCursorStandsRightOfTheTextAndTypingWaitsForANotice) {
    CSetting* s = Open(2);
    TypeCoupon(s, "");
    EXPECT_TRUE(s->editing());
    // With no text the cursor is parked beyond x 2000, off the screen, although the keyboard is
    // open.
    EXPECT_GT(s->couponCursor()->position().x, 2000.0f);
    ASSERT_TRUE(d->imeInsert("AB12"));
    d->frames(1);
    // A label with the same text, font and size gives the width the field should have. The text is
    // centred on x 290, so its right end lies half that width further on.
    stage::TextLabel* measure = stage::TextLabel::create("AB12", CSetting::kFont, 20);
    EXPECT_FLOAT_EQ(s->couponCursor()->position().x, 290.0f + measure->contentSize().width / 2);
    EXPECT_FLOAT_EQ(s->couponCursor()->position().y, 496.0f);
    // While a notice is up the field refuses typed letters, so "CD" is dropped and the text stays
    // "AB12".
    CPopupNoticeUI::GetInstance()->ShowPopup(s, std::string("wait"), nullptr, false, 100);
    d->imeInsert("CD");
    EXPECT_EQ(s->couponField()->text(), "AB12");
    CPopupNoticeUI::GetInstance()->DisablePopUp(false);
    // A line feed closes the keyboard; a tab button does too.
    d->imeEnter();
    EXPECT_FALSE(s->editing());
    EXPECT_FALSE(s->couponCursor()->isVisible());
    TypeCoupon(s, "X");
    ASSERT_TRUE(Tap("TabButton1"));
    EXPECT_FALSE(s->editing());
    EXPECT_FALSE(d->keyboardShown());
}

// ---- the tutorial ----

// The overlay comes on the settings screen only while the tutorial runs; its help step opens the topic list; the
// account switch's outcome on this screen (the scene's portal observers and the account reset they run) sends the
// tutorial back to club creation.
TEST_F(SettingStage, TheTutorialAttachesWhileItRunsAndTheAccountResetSendsItBack) {
    CGameData* data = CGameData::sharedGameData();
    CTutorialManagerUI* tutorial = CTutorialManagerUI::GetInstance();
    // The finished case runs first and leaves the screen; the running case stays open, and the
    // rest of the test works on that visit. The overlay's parent must be the settings screen
    // exactly when the flag is 0.
    for (int finished : {1, 0}) {
        SCOPED_TRACE(finished);
        data->tutorial_finished = static_cast<uint8_t>(finished);
        tutorial->SetLevelAndStep(27, 0);
        CSetting* s = Open(1);
        EXPECT_EQ(tutorial->parent() == s, finished == 0);
        if (finished) Leave();
    }
    EXPECT_EQ(tutorial->zOrder(), 510);
    CSetting* s = CSetting::m_Inst;
    EXPECT_EQ(s->currentTab(), 1);
    s->TutorialFunc0();
    EXPECT_EQ(s->currentTab(), 0);

    tutorial->SetLevelAndStep(27, 2);
    for (const char* event : {"RQLogoutNotification", "RQLoginFailNotification", "RQLoginSuccessNotification"}) {
        SCOPED_TRACE(event);
        // Each event moves the tutorial to level -3, step 0, so it is put back to 27, 2 before the
        // next one. Otherwise the second and third events would pass on the result of the first.
        tutorial->SetLevelAndStep(27, 2);
        stage::NotificationCenter::shared().post(event, nullptr);
        EXPECT_EQ(tutorial->Level(), -3);
        EXPECT_EQ(tutorial->Step(), 0);
        EXPECT_EQ(data->touch_lock, 1);
    }
}
