// Club creation on the shared screen stage: the emblem list and its swipes, the two text fields typed through the
// input method, the recommended name, the creation requests with their exact bytes against the scripted game
// server, the data chain, the notice pictures from a local HTTP server, the first players on the real formation
// board and the entry into the home screen through the loading scene.
#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include "CTutorialManagerUI.h"
#include "R2X.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CLogin.h"
#include "CLoginScene.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupNoticeUI.h"
#include "CTeamManager.h"
#include "CTesselSDK.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "GoneScreens.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "LoginWire.h"
#include "LoopbackHttp.h"
#include "PacketsIds.h"
#include "Rand.h"
#include "R2X.h"
#include "RestClock.h"
#include "ScreenReads.h"
#include "ScreenStage.h"
#include "StartScreenReads.h"
#include "ZKHttpHelper.h"
#include "stage/Clock.h"
#include "stage/Dict.h"
#include "stage/Engine.h"
#include "stage/FileUtils.h"
#include "stage/Http.h"
#include "stage/Image.h"
#include "stage/JavaBridge.h"
#include "stage/LevelSprite.h"
#include "stage/Scene.h"
#include "stage/Scheduler.h"
#include "stage/Settings.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"
#include "stage/TimelineReader.h"
#include "stage/Touch.h"
#include "ZKHttpHelper.h"
#include "ZKSQLiteHelper.h"

namespace fs = std::filesystem;
using gameserver::Bytes;
using V = std::vector<uint16_t>;

namespace {

// Plays the creation of a club from the emblem choice to the home screen and checks the screen's
// states, its requests byte by byte and what is left in settings and shared data. The fixture logs
// in first, ToNaming brings a test to the naming step, and RunToCompletion plays the rest. Replies
// are scripted in the order the screen asks, before the press that starts them, and the sent ids
// are compared as a list afterwards. The constant is the server time given at login; the founding
// date shown at the end is worked out from it.
constexpr uint64_t kServerSeconds = 1700000000;  // 2023-11-14 22:13:20 UTC

std::string TextOf(int id) {
    return GetStringData(id);
}

// The 514 body: club name, emblem, the recommender flag and the recommender's name.
std::string CreateBody(const std::string& name, int emblem, const std::string& recommender) {
    // The parts are 64 + 4 + 1 + 64 = 133 bytes, so the flag sits at offset 68. It is 1 with a
    // recommender and 0xFF without one, where the name field is still sent.
    return Bytes().text(name, 64).s32(emblem).u8(recommender.empty() ? 0xFF : 1).text(recommender, 64);
}

}  // namespace

// The fixture holds a logged-in client, the account its scripted replies are built from, and the
// steps a player takes on the screen. Its helpers touch and type through the stage rather than
// calling the screen's handlers, so a covered or locked button makes them fail.
class LoginStage : public ScreenStage {
public:
    // The base comes first because it makes the engine and the server used below. The keep-alive
    // has to be answered before the login, and the name proposal is a standing reply because a
    // test may ask for it several times.
    void SetUp() override {
        ScreenStage::SetUp();
        // The tutorial's club-creation balloons are passed at once (the tutorial's own suite plays them): the
        // overlay leaves the screen in the frame after each attach, so the screen takes its touches.
        stage::Scheduler::shared().scheduleUpdate(&tutorialPasser, 0, [](float) {
            if (CTutorialManagerUI::m_Inst && CTutorialManagerUI::m_Inst->parent())
                CTutorialManagerUI::m_Inst->DisableTutorialLayer();
        });
        loginwire::StandingPing(*server);
        ConnectAndLogin(kServerSeconds);
        server->standing(API_JQ_CS_RECOMMEND_TEAM_NAME, API_JQ_SC_RECOMMEND_TEAM_NAME, 0,
                         Bytes().text(account.proposed_name, 64));
    }
    // Pictures may still be loading when a test ends. The requests are cancelled, the network
    // threads get up to five seconds to finish, and their completions are drained while the stage
    // still stands; only then is it taken down.
    void TearDown() override {
        ZKHttpHelper::sharedZKHttpHelper()->cancelAllRequest();
        stage::Http::shared().waitIdle(5);
        while (stage::Http::shared().pump()) {
        }
        ScreenStage::TearDown();
    }

    // A test may enter the screen several times, so a touch lock left by the round before is
    // cleared first. The balloon is dismissed at once, as the scheduled passer would act only in a
    // later frame.
    CLogin* EnterLogin() {
        CGameData::sharedGameData()->touch_lock = 0;
        Enter(JQSCENE_LOGIN);
        if (CTutorialManagerUI::m_Inst) CTutorialManagerUI::m_Inst->DisableTutorialLayer();  // its balloon passed
        return Screen();
    }
    CLogin* Screen() const { return RunningLogin(*d); }
    // The frame limit makes a state that is not reached a false result instead of a hang. Long
    // chains pass a larger limit.
    bool RunUntil(const std::function<bool()>& done, int frames = 600) { return RunFramesUntil(*d, done, frames); }
    // Requests sent so far, the keep-alive and the login aside.
    V Sent() const { return SentBesidesTheLogin(*server); }
    std::vector<gameserver::Frame> FramesOf(uint16_t id) const { return FramesWithId(*server, id); }
    static std::string Toast() { return ShownToastText(); }
    // The toast object does not exist until something was shown, hence the guard: tests also call
    // this before the first toast.
    static void HideToast() {
        if (CPopupNoticeTopUI::m_Inst) CPopupNoticeTopUI::m_Inst->DisablePopUp();
    }
    static bool OverlayShown() { return LoadingOverlayShown(); }

    // From the emblem step into the naming step: the recommended name arrives and fills the field.
    CLogin* ToNaming() {
        CLogin* login = EnterLogin();
        // The press asks the server for a name, and the naming state is reached only after that
        // reply, so the wait below is needed.
        EXPECT_TRUE(Tap("Button1"));
        EXPECT_TRUE(RunUntil([login] { return login->state() == CLogin::STATE_NAMING; }));
        return login;
    }
    // Types into the club name (input image 3) or the recommender field (input image 4).
    void Type(int input, const std::string& text) {
        // A failed ASSERT here leaves this helper only, not the test that called it; the test is
        // still marked as failed.
        ASSERT_TRUE(Tap(input == 3 ? "InputImage3" : "InputImage4"));
        d->frames(15);  // the raise of the main layer settles
        ASSERT_TRUE(d->imeInsert(text));
        d->frames(1);
    }
    void Detach() {
        // A line break ends the typing, and the frames let the raised layer come down again before
        // the next tap.
        d->imeEnter();
        d->frames(15);
    }
    // Presses the bottom button in the naming step with a name and an optional recommender.
    void Create(CLogin* login, const std::string& name, const std::string& recommender = "") {
        Type(3, name);
        Detach();
        if (!recommender.empty()) {
            Type(4, recommender);
            Detach();
        }
        // Clears a toast from the typing, so that one seen later belongs to the press on the
        // button.
        HideToast();
        (void)login;
        ASSERT_TRUE(Tap("Button1"));
    }
    // Scripts the creation of a new club: no record, created, players created, the whole data chain.
    void ScriptNewClub(const std::string& name, int emblem, const std::string& recommender = "") {
        // Result -3 means that there is no record. The first one makes the screen create the club,
        // the later one for the players makes it create the squad; after each creation the records
        // are asked for again from the club on.
        server->expect(API_JQ_CS_INFO_TEAM).body("").reply(API_JQ_SC_INFO_TEAM, -3);
        server->expect(API_JQ_CS_CREATE_TEAM)
            .body(CreateBody(name, emblem, recommender))
            .reply(API_JQ_SC_CREATE_TEAM, 0);
        loginwire::ScriptRoad(*server, account, {API_JQ_CS_INFO_TEAM, API_JQ_CS_INFO_PLAYER_CHECK});
        server->expect(API_JQ_CS_INFO_PLAYER).reply(API_JQ_SC_INFO_PLAYER, -3);
        loginwire::ScriptRoad(*server, account,
                              {API_JQ_CS_CREATE_PLAYER, API_JQ_CS_INFO_USER_V2, API_JQ_CS_INFO_TEAM,
                               API_JQ_CS_INFO_PLAYER_CHECK, API_JQ_CS_INFO_PLAYER});
    }
    // The ten requests that ScriptNewClub answers, in the same order. A change to one list needs
    // the same change in the other.
    static V CreationHead() {
        return {API_JQ_CS_INFO_TEAM,         API_JQ_CS_CREATE_TEAM, API_JQ_CS_INFO_TEAM,
                API_JQ_CS_INFO_PLAYER_CHECK, API_JQ_CS_INFO_PLAYER, API_JQ_CS_CREATE_PLAYER,
                API_JQ_CS_INFO_USER_V2,      API_JQ_CS_INFO_TEAM,   API_JQ_CS_INFO_PLAYER_CHECK,
                API_JQ_CS_INFO_PLAYER};
    }
    // Runs the whole creation to the completion display and returns the requests after the naming step.
    void RunToCompletion(CLogin* login, bool crash = false) {
        // The emblem is drawn at random on entry, so the expected bytes take it from the screen.
        ScriptNewClub("Hilltop", login->emblem());
        // The chain follows the creation without another press, so it has to be scripted before
        // Create. The crash flag adds one more request to it.
        loginwire::ScriptRoad(*server, account, loginwire::CreationChain(crash));
        Create(login, "Hilltop");
        ASSERT_TRUE(RunUntil([login] { return login->step() == 3; }, 3000)) << ::testing::PrintToString(Sent());
        if (CTutorialManagerUI::m_Inst) CTutorialManagerUI::m_Inst->DisableTutorialLayer();  // its balloon passed
    }

    std::vector<std::string> log;
    // Serves the scheduler as the target its per-frame call is registered under; nothing is stored
    // in it.
    stage::Dict tutorialPasser;
    // Attaches of the tutorial overlay so far: each reads a fresh arrow.
    static int TutorialAttaches() {
        // Counted from the log of timeline files read, because the passer removes the overlay too
        // soon for a test to count it on screen.
        const std::vector<std::string>& reads = stage::TimelineLibrary::shared().readLog();
        return static_cast<int>(std::count(reads.begin(), reads.end(), "ccb/Tutorial/arrowani.ccbi"));
    }
    // The replies on the scripted road are built from this, so a test sets its notices or other
    // values before it scripts them.
    tagLoginAccount account;
};

// ---- text checks ----

TEST_F(LoginStage, TheClubNameRuleOnDetachAndOnCreate) {
    CLogin* login = ToNaming();
    stage::TextInput* field = login->nameField();
    const std::string ten = "中文中文中文中文中文";
    // The rule counts units: a CJK character is 2, a letter is 1, and 4 to 20 are allowed. Leaving
    // the field checks the upper limit and the characters, creating also checks the lower limit,
    // so a player may leave the field with a short name but not create with it.
    struct Case {
        std::string text;
        bool detachBreaks;
        bool createBreaks;
    } cases[] = {
        {ten, false, false},                         // ten CJK ideographs: 20 units
        {ten + "中", true, true},                    // eleven: 22 units
        {"abc", false, true},                        // three letters: within the upper limit, under the lower one
        {"abcd", false, false},                      // four units
        {"ab cd", true, true},                       // a space
        {"ab_cd", true, true},                       // an underscore
        {"ab\tcd", true, true},                      // a control character
        {"ab\xF0\x9F\x98\x80", true, true},          // an emoji: its lead byte is outside the allowed set
        {"\xE3\x80\x80\xE3\x80\x80", false, false},  // U+3000 passes: the rule tests bytes, not characters
        {"", true, true},                            // an emptied field
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The text is set directly, past the input method, so that the check is tested alone and
        // not what typing lets through.
        field->setText(c.text);
        HideToast();
        EXPECT_EQ(login->CheckTextField(field, true), c.detachBreaks);
        EXPECT_EQ(Toast(), c.detachBreaks ? TextOf(1030033) : "");
        // The first check may have raised a toast; it is cleared so that the second one starts
        // without it.
        HideToast();
        EXPECT_EQ(login->CheckTextField(field, false), c.createBreaks);
    }
    // The recommender field has no rules.
    login->recommenderField()->setText("a b_c!");
    EXPECT_FALSE(login->CheckTextField(login->recommenderField(), false));
}

TEST_F(LoginStage, TheEngineChecksThroughTheNamesTheScreensUse) {
    // Counting modes 0 to 3 and the two bits of the result, on a mixed text: 2 ASCII + 2 other characters.
    stage::TextInput* input = EnterLogin()->nameField();
    input->setText("ab中文");
    // Bit 1 of the result means too few, bit 2 too many, and a maximum of 0 sets no upper limit.
    // The text counts 4 in mode 0, so a maximum of 3 gives 2 and a minimum of 5 gives 1. Mode 3
    // counts the other characters double, 2 + 2 x 2 = 6, so a minimum of 7 with a maximum of 5
    // breaks both and gives 3.
    struct Case {
        int min, max, mode, result;
    } cases[] = {
        {0, 3, 0, 2}, {5, 0, 0, 1}, {0, 2, 1, 0}, {3, 0, 1, 1}, {0, 1, 2, 2}, {0, 6, 3, 0}, {7, 5, 3, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(input->IsLimitCharNum(c.min, c.max, c.mode), c.result) << c.min << ".." << c.max << " " << c.mode;
    // 20 is 16 + 4, two rules asked at once. The result holds the bit of the broken rule: 4 for
    // the hyphen, 16 for the space, 0 when the text keeps both.
    EXPECT_EQ(input->IsLimitCharType(20), 0);
    input->setText("ab-");
    EXPECT_EQ(input->IsLimitCharType(20), 4);
    input->setText("ab c");
    EXPECT_EQ(input->IsLimitCharType(20), 16);
}

// ---- emblems ----

TEST_F(LoginStage, TheFirstEmblemComesFromTheSeededClockWithItsPageMarkerAndDot) {
    // The wall clock at entering seeds the draw.
    d->setWallClock(1800000000);
    // The same seed as the wall clock gives the same first draw, so this copy of the draw
    // foretells the emblem. Another draw between seeding and drawing would break the match.
    SeedRand(1800000000);
    const int drawn = Random(0, 62);
    CLogin* login = EnterLogin();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->emblem(), drawn);
    // Nine emblems make a page, so the 63 fill pages 0 to 6. Emblem 40, for example, is on page 4:
    // the list is moved to -569 x 4 = -2276 and the dot stands at 230 + 18 x 4 = 302.
    EXPECT_EQ(login->page(), drawn / 9);
    EXPECT_EQ(login->state(), CLogin::STATE_EMBLEM);
    EXPECT_EQ(login->step(), 1);
    EXPECT_FLOAT_EQ(login->emblemList()->contentOffset().x, -569.0f * static_cast<float>(drawn / 9));
    EXPECT_FLOAT_EQ(login->pageDot()->position().x, 230.0f + 18.0f * static_cast<float>(drawn / 9));
    const stage::Point box = d->find("Emblem" + std::to_string(drawn))->position();
    EXPECT_EQ(login->selectionMarker()->position(), box);
    EXPECT_EQ(TutorialAttaches(), 1);
    ASSERT_NE(CTutorialManagerUI::m_Inst, nullptr);
    EXPECT_EQ(CTutorialManagerUI::m_Inst->zOrder(), 510);
    Screenshot("club", "step1_emblems");
}

TEST_F(LoginStage, AnEmblemTapSelectsAndADragOrAnEndOutsideTheBandDoesNot) {
    CLogin* login = EnterLogin();
    const int page = login->page();
    // Takes the fifth box of the shown page, or the first when the fifth is already selected, so
    // the target is on screen and differs from the current emblem.
    const int target = page * 9 + (login->emblem() % 9 == 4 ? 0 : 4);
    auto* box = dynamic_cast<stage::LevelSprite*>(d->find("Emblem" + std::to_string(target)));
    ASSERT_NE(box, nullptr);
    const stage::Point at = d->pointOf(box);
    // A drag of ten points sideways: no selection, the box back at half opacity.
    ASSERT_TRUE(d->touchBegan(box));
    // The box lights up while the finger is down, before it is known whether this becomes a tap,
    // so a refused touch has to dim it again.
    EXPECT_EQ(box->opacity(), 255);
    // Ten points sideways already count as a drag; the nine of the next touch do not. The two
    // touches mark the exact limit.
    d->touchMoved(0, stage::GlPt{at.x + 10, at.y});
    d->touchEnded(0);
    EXPECT_EQ(box->opacity(), 127);
    EXPECT_NE(login->emblem(), target);
    // A touch that ends nine points away is a tap.
    const int before = login->emblem();
    ASSERT_TRUE(d->touchBegan(box));
    d->touchMoved(0, stage::GlPt{at.x + 9, at.y});
    d->touchEnded(0);
    EXPECT_EQ(login->emblem(), target);
    EXPECT_EQ(box->opacity(), 255);
    EXPECT_EQ(login->selectionMarker()->position(), box->position());
    auto* old = dynamic_cast<stage::LevelSprite*>(d->find("Emblem" + std::to_string(before)));
    // The emblem chosen before goes back to half opacity, so one box is lit at a time.
    EXPECT_EQ(old->opacity(), 127);
    // A press whose end lies outside the band of view y 176 to 688 selects nothing.
    const int other = page * 9 + (target % 9 == 0 ? 1 : 0);
    auto* lowBox = dynamic_cast<stage::LevelSprite*>(d->find("Emblem" + std::to_string(other)));
    ASSERT_TRUE(d->touchBegan(lowBox));
    // The finger has not moved sideways, so the release at view y 700, below the band's end at
    // 688, is the sole reason for the refusal.
    d->touchEnded(0, stage::ViewPt{d->pointOf(lowBox).x, 700});
    EXPECT_EQ(login->emblem(), target);
    EXPECT_EQ(lowBox->opacity(), 127);
}

TEST_F(LoginStage, SwipesSnapToTheNearestOrTheNextPage) {
    CLogin* login = EnterLogin();
    stage::ScrollPane* list = login->emblemList();
    stage::LevelSprite* area = login->sprite("ScrollCheck");
    ASSERT_NE(area, nullptr);
    // The last finger move decides: beyond 10 either way it goes one page on, otherwise the page
    // nearest to the offset is taken. From page 3 at -1707, a move of -200 gives -1907; with half
    // a page added, (1907 + 284.5) / 569 is 3.85 and page 3 stays. A move of -600 gives -2307 and
    // 4.55, so page 4. The result is held between 0 and 6.
    struct Case {
        int from;
        std::vector<float> moves;  // horizontal finger moves
        int page;
    } cases[] = {
        {3, {-10}, 3},         // exactly -10: the nearest page (offset -1717 -> page 3)
        {3, {10}, 3},          // exactly 10
        {3, {-5, -11}, 4},     // the last move beyond -10: the next page
        {3, {5, 11}, 2},       // beyond 10: the page before
        {3, {-200, -100}, 4},  // only the last move counts: beyond -10, the next page
        {0, {40}, 0},          // past the first page: snap to 0
        {6, {-40}, 6},         // past the last page: snap to 6
        {3, {-200, 0}, 3},     // let go after a stop: the page under the offset plus half a page (-1907 -> 3)
        {3, {-600, 0}, 4},     // (-2307 -> 4)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        list->setContentOffset(stage::Point(-569.0f * static_cast<float>(c.from), -20));
        // The page the screen knows: put it there the way a swipe would.
        EXPECT_TRUE(d->touchBegan(area));
        // A press without a move snaps to the page under the offset, which is how the screen
        // learns the page set here from outside.
        d->touchEnded(0);
        d->seconds(0.5);
        // The round would mean nothing from another page, so it ends the test if the setup did not
        // take.
        ASSERT_EQ(login->page(), c.from);
        const stage::Point start = d->pointOf(area);
        float x = start.x;
        ASSERT_TRUE(d->touchBegan(stage::GlPt{x, start.y}));
        // The moves are steps but the touch takes positions, so they are added up. Each step is
        // sent by itself, because the screen judges by the last one.
        for (float m : c.moves) {
            x += m;
            d->touchMoved(0, stage::GlPt{x, start.y});
        }
        d->touchEnded(0);
        d->seconds(0.5);
        EXPECT_EQ(login->page(), c.page);
        EXPECT_FLOAT_EQ(list->contentOffset().x, -569.0f * static_cast<float>(c.page));
        EXPECT_FLOAT_EQ(login->pageDot()->position().x, 230.0f + 18.0f * static_cast<float>(c.page));
    }
}

TEST_F(LoginStage, TheDotPopsOnlyWhenThePageChanges) {
    CLogin* login = EnterLogin();
    stage::LevelSprite* area = login->sprite("ScrollCheck");
    // Page 3 has neighbours on both sides, so the swipe below can really turn the page.
    login->emblemList()->setContentOffset(stage::Point(-569.0f * 3, -20));
    d->touchBegan(area);
    d->touchEnded(0);
    d->seconds(0.5);
    const stage::Point start = d->pointOf(area);
    d->touchBegan(stage::GlPt{start.x, start.y});
    // Four points are too few for a page turn: the list snaps back to page 3 and the dot must not
    // move.
    d->touchMoved(0, stage::GlPt{start.x + 4, start.y});
    d->touchEnded(0);
    d->frames(1);
    EXPECT_FLOAT_EQ(login->pageDot()->scaleX(), 1.0f) << "the same page: no pop";
    d->seconds(0.5);
    d->touchBegan(stage::GlPt{start.x, start.y});
    d->touchMoved(0, stage::GlPt{start.x - 30, start.y});
    d->touchEnded(0);
    // Two frames are early enough to catch the dot still growing; half a second later it is back
    // at full size.
    d->frames(2);
    EXPECT_LT(login->pageDot()->scaleX(), 1.0f) << "a new page: the dot pops in from nothing";
    d->seconds(0.5);
    EXPECT_FLOAT_EQ(login->pageDot()->scaleX(), 1.0f);
    EXPECT_EQ(login->page(), 4);
}

// ---- naming ----

TEST_F(LoginStage, TheNamingStepAsksForANameThatTheNextTouchEmpties) {
    account.proposed_name = "Northgate";
    CLogin* login = EnterLogin();
    ASSERT_TRUE(Tap("Button1"));
    EXPECT_EQ(Sent(), V{API_JQ_CS_RECOMMEND_TEAM_NAME});
    // The reply may be taken in within the tap itself or a frame later, so both states are right
    // here.
    EXPECT_TRUE(login->state() == CLogin::STATE_WAIT_RECOMMEND || login->state() == CLogin::STATE_RECOMMEND_ARRIVED);
    d->frames(2);
    EXPECT_EQ(login->state(), CLogin::STATE_NAMING);
    EXPECT_EQ(login->step(), 2);
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(login->nameField()->text(), "Northgate");
    // Marks the text as a proposal, which the next touch on the field removes. The first typing
    // clears the mark, so that a player's own name is not lost by touching the field again.
    EXPECT_TRUE(login->nameClearsOnTouch());
    // The emblem step is not removed but moved far out of view.
    EXPECT_FLOAT_EQ(login->emblemLayer()->position().y, 2000.0f);
    // The emblem's number is at the same time the frame of the icon, so the choice is carried over
    // to this step.
    EXPECT_EQ(login->sprite("Icon")->frame(), login->emblem());
    // The screenshot is taken only once the animations of the step change have come to rest.
    shots::RunToRest(*d);
    Screenshot("club", "step2_naming");
    // The first touch on the field empties the proposal; a typed name stays on the next touch.
    Type(3, "River");
    // The text is exactly what was typed; had the proposal stayed, the typing would have been
    // added to it.
    EXPECT_EQ(login->nameField()->text(), "River");
    EXPECT_FALSE(login->nameClearsOnTouch());
    Detach();
    ASSERT_TRUE(Tap("InputImage3"));
    EXPECT_EQ(login->nameField()->text(), "River");
    EXPECT_EQ(login->selectedInput(), 3);
    EXPECT_EQ(login->sprite("InputImage3")->frame(), 1);
    // A line break detaches the field and un-highlights it.
    d->imeEnter();
    EXPECT_EQ(login->selectedInput(), -1);
    EXPECT_FALSE(d->keyboardShown());
}

TEST_F(LoginStage, TheRecommendButtonGoesForTwoSecondsAndAFailedProposalHidesIt) {
    CLogin* login = ToNaming();
    stage::LevelSprite* button = login->sprite("Recommand");
    ASSERT_TRUE(button->isVisible());
    account.proposed_name = "Southgate";
    // The standing reply carries the bytes built when it was registered, so a new proposal has to
    // be registered again.
    server->standing(API_JQ_CS_RECOMMEND_TEAM_NAME, API_JQ_SC_RECOMMEND_TEAM_NAME, 0,
                     Bytes().text(account.proposed_name, 64));
    // A name of the player's own stands in the field, to show that an asked-for proposal replaces
    // it.
    login->nameField()->setText("Mine");
    ASSERT_TRUE(d->tap(stage::TouchTarget(button)));
    EXPECT_FALSE(button->isVisible());
    d->frames(2);
    EXPECT_EQ(login->nameField()->text(), "Southgate");
    // With the two frames above this stays just under two seconds, and the next 0.2 s take it
    // over: the button's return is bounded on both sides.
    d->seconds(1.9);
    EXPECT_FALSE(button->isVisible());
    d->seconds(0.2);
    EXPECT_TRUE(button->isVisible());
    // A failed proposal: the button goes and the name stays.
    server->standing(API_JQ_CS_RECOMMEND_TEAM_NAME, API_JQ_SC_RECOMMEND_TEAM_NAME, -9);
    ASSERT_TRUE(d->tap(stage::TouchTarget(button)));
    d->frames(2);
    EXPECT_EQ(login->state(), CLogin::STATE_NAMING);
    // After a failed proposal the button is hidden as well. The state still returns to naming and
    // the overlay goes, so the player can type a name and continue.
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(login->nameField()->text(), "Southgate");
    EXPECT_FALSE(OverlayShown());
}

TEST_F(LoginStage, TheCursorFollowsTheCentredTextAndTheRecommenderRaisesTheScreen) {
    CLogin* login = ToNaming();
    // Tapping the field empties the proposal and nothing is typed, which leaves an empty field
    // with the keyboard up.
    Type(3, "");
    d->frames(1);
    EXPECT_GT(login->cursor()->position().x, 2000.0f) << "off screen while the field is empty";
    ASSERT_TRUE(d->imeInsert("Abcdef"));
    d->frames(1);
    // The text is centred on x 290, so its end, where the cursor belongs, lies half of the text's
    // width to the right.
    const float half = login->CalcCursorPosition("Abcdef", true);
    EXPECT_GT(half, 0.0f);
    EXPECT_FLOAT_EQ(login->cursor()->position().x, 290.0f + half);
    EXPECT_FLOAT_EQ(login->cursor()->position().y, login->nameField()->position().y + 2);
    Detach();
    EXPECT_FALSE(login->cursor()->isVisible());
    EXPECT_FLOAT_EQ(login->mainLayer()->position().y, 0.0f);
    Type(4, "Old Boys");
    // The main layer is raised by 100 for the recommender field and lowered again when the typing
    // ends.
    EXPECT_FLOAT_EQ(login->mainLayer()->position().y, 100.0f);
    Screenshot("club", "step2_recommender");
    Detach();
    EXPECT_FLOAT_EQ(login->mainLayer()->position().y, 0.0f);
    EXPECT_EQ(login->recommenderField()->text(), "Old Boys");
}

TEST_F(LoginStage, TypingIsRefusedWhileANoticeIsUp) {
    CLogin* login = ToNaming();
    Type(3, "Ab");
    CPopupNoticeUI::GetInstance()->ShowPopup(login, std::string("wait"), nullptr, false, 100);
    d->imeInsert("cd");
    // The delete is refused as well: had it been taken, the field would hold one letter now and
    // the text after the notice would be different too.
    d->imeDelete();
    EXPECT_EQ(login->nameField()->text(), "Ab");
    CPopupNoticeUI::GetInstance()->DisablePopUp(false);
    d->imeInsert("cd");
    EXPECT_EQ(login->nameField()->text(), "Abcd");
}

// ---- creation ----

TEST_F(LoginStage, CreationRepliesAsATable) {
    // One row is one press on the button in the naming step. The script is a function and not a
    // fixed list because the expected bytes need the emblem, which is known only once the screen
    // has been entered.
    struct Row {
        const char* what;
        std::string name;
        std::function<void(LoginStage&, int emblem)> script;
        V requests;  // after the proposal
        int toast;   // 0: none
        int state;
    };
    // The first two rows are refused by the client itself, so their request lists are empty. The
    // name of a computer club is compared without regard to letter case and gets the same message
    // as the server's refusal -14.
    const std::vector<Row> rows = {
        {"computer club in other letter case", "eastFIELD", [](LoginStage&, int) {}, {}, 1030035, CLogin::STATE_NAMING},
        {"too short", "abc", [](LoginStage&, int) {}, {}, 1030033, CLogin::STATE_NAMING},
        {"refused -14",
         "Hilltop",
         [](LoginStage& s, int e) {
             // The club record has to be missing, or the screen would skip the creation that this
             // row is about.
             s.server->expect(API_JQ_CS_INFO_TEAM).reply(API_JQ_SC_INFO_TEAM, -3);
             s.server->expect(API_JQ_CS_CREATE_TEAM)
                 .body(CreateBody("Hilltop", e, ""))
                 .reply(API_JQ_SC_CREATE_TEAM, -14);
         },
         {API_JQ_CS_INFO_TEAM, API_JQ_CS_CREATE_TEAM},
         1030035,
         CLogin::STATE_NAMING},
        {"refused -23",
         "Hilltop",
         [](LoginStage& s, int) {
             s.server->expect(API_JQ_CS_INFO_TEAM).reply(API_JQ_SC_INFO_TEAM, -3);
             s.server->expect(API_JQ_CS_CREATE_TEAM).reply(API_JQ_SC_CREATE_TEAM, -23);
         },
         {API_JQ_CS_INFO_TEAM, API_JQ_CS_CREATE_TEAM},
         1030034,
         CLogin::STATE_NAMING},
        {"refused -29",
         "Hilltop",
         [](LoginStage& s, int) {
             s.server->expect(API_JQ_CS_INFO_TEAM).reply(API_JQ_SC_INFO_TEAM, -3);
             s.server->expect(API_JQ_CS_CREATE_TEAM).reply(API_JQ_SC_CREATE_TEAM, -29);
         },
         {API_JQ_CS_INFO_TEAM, API_JQ_CS_CREATE_TEAM},
         1030040,
         CLogin::STATE_NAMING},
        {"refused -35",
         "Hilltop",
         [](LoginStage& s, int) {
             s.server->expect(API_JQ_CS_INFO_TEAM).reply(API_JQ_SC_INFO_TEAM, -3);
             s.server->expect(API_JQ_CS_CREATE_TEAM).reply(API_JQ_SC_CREATE_TEAM, -35);
         },
         {API_JQ_CS_INFO_TEAM, API_JQ_CS_CREATE_TEAM},
         1210017,
         CLogin::STATE_NAMING},
        {"refused otherwise",
         "Hilltop",
         [](LoginStage& s, int) {
             s.server->expect(API_JQ_CS_INFO_TEAM).reply(API_JQ_SC_INFO_TEAM, -3);
             // A result without a message of its own falls back to the general one, 993004, which
             // other failures in this test show too.
             s.server->expect(API_JQ_CS_CREATE_TEAM).reply(API_JQ_SC_CREATE_TEAM, -50);
         },
         {API_JQ_CS_INFO_TEAM, API_JQ_CS_CREATE_TEAM},
         993004,
         CLogin::STATE_NAMING},
        {"club record fails",
         "Hilltop",
         [](LoginStage& s, int) { s.server->expect(API_JQ_CS_INFO_TEAM).reply(API_JQ_SC_INFO_TEAM, -12); },
         {API_JQ_CS_INFO_TEAM},
         993004,
         CLogin::STATE_NAMING},
        {"the club exists already",
         "Hilltop",
         [](LoginStage& s, int) {
             // With the club and its players found, the screen leaves out both creations and goes
             // straight to saving the squad. That save is refused next, which ends the row without
             // the rest of the chain.
             loginwire::ScriptRoad(*s.server, s.account,
                                   {API_JQ_CS_INFO_TEAM, API_JQ_CS_INFO_PLAYER_CHECK, API_JQ_CS_INFO_PLAYER});
             s.server->expect(API_JQ_CS_UPDATE_POSITION_PLAYER).reply(API_JQ_SC_UPDATE_POSITION_PLAYER, -9);
         },
         {API_JQ_CS_INFO_TEAM, API_JQ_CS_INFO_PLAYER_CHECK, API_JQ_CS_INFO_PLAYER, API_JQ_CS_UPDATE_POSITION_PLAYER},
         993004,
         CLogin::STATE_NAMING},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The server's log runs on through all rows, so its length before the row marks where the
        // row's own requests begin.
        const std::size_t before = Sent().size();
        CLogin* login = ToNaming();
        row.script(*this, login->emblem());
        Create(login, row.name);
        RunUntil([login] { return login->state() == CLogin::STATE_NAMING && !OverlayShown(); });
        d->frames(2);
        V sent = Sent();
        sent.erase(sent.begin(), sent.begin() + static_cast<std::ptrdiff_t>(before));
        // Entering the naming step asks for a proposal, which is not part of what the row tests.
        sent.erase(std::remove(sent.begin(), sent.end(), API_JQ_CS_RECOMMEND_TEAM_NAME), sent.end());
        EXPECT_EQ(sent, row.requests);
        EXPECT_EQ(Toast(), TextOf(row.toast));
        EXPECT_EQ(login->state(), row.state);
        // The player can correct the name after a refusal instead of typing it again.
        EXPECT_EQ(login->nameField()->text(), row.name) << "the typed name is kept";
        // Shows that the script was used up; an unasked reply would also be left over for the next
        // row.
        EXPECT_EQ(server->stepsLeft(), 0u);
        HideToast();
    }
    Screenshot("club", "step2_refused");
}

TEST_F(LoginStage, AComputerClubLookupThatFailsRefusesAndSendsNothing) {
    CLogin* login = ToNaming();
    // The game database without its computer clubs (its texts stay readable).
    ASSERT_NE(ZKSQLiteHelper::excute("ALTER TABLE ClubData RENAME TO ClubDataAway", {}, "GameData.sqlite"), nullptr);
    const std::size_t before = Sent().size();
    Create(login, "Hilltop");
    d->frames(2);
    EXPECT_EQ(Toast(), TextOf(993004));
    // Without the list of computer clubs the name cannot be checked, so the screen refuses before
    // the first creation request and stays in the naming step.
    EXPECT_EQ(Sent().size(), before);
    EXPECT_EQ(login->state(), CLogin::STATE_NAMING);
    EXPECT_FALSE(OverlayShown());
}

TEST_F(LoginStage, ANewClubIsCreatedWithItsPlayersAndTheRecommenderTravelsPadded) {
    CLogin* login = ToNaming();
    ScriptNewClub("Hilltop", login->emblem(), "Old Boys");
    // Refusing the first request of the chain ends the run right behind the creation, so the list
    // compared below stays short.
    server->expect(API_JQ_CS_UPDATE_POSITION_PLAYER).reply(API_JQ_SC_UPDATE_POSITION_PLAYER, -9);
    Create(login, "Hilltop", "Old Boys");
    // The naming state is also the one the press starts from, so the wait asks in addition that
    // the loading overlay has gone.
    ASSERT_TRUE(RunUntil([login] { return login->state() == CLogin::STATE_NAMING && !OverlayShown(); }, 2000));
    V want = CreationHead();
    want.push_back(API_JQ_CS_UPDATE_POSITION_PLAYER);
    V sent = Sent();
    sent.erase(std::remove(sent.begin(), sent.end(), API_JQ_CS_RECOMMEND_TEAM_NAME), sent.end());
    EXPECT_EQ(sent, want);
    EXPECT_EQ(server->stepsLeft(), 0u);
    // The chat logs in on each club record: once after the creation, once after the players.
    EXPECT_EQ(TutorialAttaches(), 2);
    EXPECT_EQ(R2X::m_Inst.LoginCalls(), 2);
    // An empty recommender: flag 0xFF and 64 zero bytes.
    EXPECT_EQ(CreateBody("X", 3, "").substr(68), std::string(1, '\xFF') + std::string(64, '\0'));
}

TEST_F(LoginStage, AFailureMidChainThenTheButtonSavesTheSquadAgainWithoutASecondClub) {
    CLogin* login = ToNaming();
    ScriptNewClub("Hilltop", login->emblem());
    loginwire::ScriptRoad(*server, account, {API_JQ_CS_UPDATE_POSITION_PLAYER, API_JQ_CS_UPDATE_KICK_PLAYER});
    // The chain breaks at its third request, when the positions and the kickers have already been
    // accepted.
    server->expect(API_JQ_CS_UPDATE_TEAM_STRATEGY).reply(API_JQ_SC_UPDATE_TEAM_STRATEGY, -9);
    Create(login, "Hilltop");
    ASSERT_TRUE(RunUntil([login] { return login->state() == CLogin::STATE_NAMING && !OverlayShown(); }, 2000));
    EXPECT_EQ(Toast(), TextOf(993004));
    HideToast();
    const std::size_t before = Sent().size();
    // Again: the club and its players are found, the squad is saved again and the chain runs to its end.
    loginwire::ScriptRoad(*server, account, {API_JQ_CS_INFO_TEAM, API_JQ_CS_INFO_PLAYER_CHECK, API_JQ_CS_INFO_PLAYER});
    // The second run is given the chain from its beginning: the screen does not go on at the
    // request that failed but saves the squad once more.
    loginwire::ScriptRoad(*server, account, loginwire::CreationChain(false));
    // The name is not typed again; the field kept it after the failure.
    ASSERT_TRUE(Tap("Button1"));
    ASSERT_TRUE(RunUntil([login] { return login->step() == 3; }, 3000)) << ::testing::PrintToString(Sent());
    V again = Sent();
    again.erase(again.begin(), again.begin() + static_cast<std::ptrdiff_t>(before));
    V want = {API_JQ_CS_INFO_TEAM, API_JQ_CS_INFO_PLAYER_CHECK, API_JQ_CS_INFO_PLAYER};
    for (uint16_t id : loginwire::CreationChain(false)) want.push_back(id);
    EXPECT_EQ(again, want);
    const V all = Sent();
    // The log of both runs together holds one creation of the club and one of the players, so the
    // repeat built on what the first run had left on the server.
    EXPECT_EQ(std::count(all.begin(), all.end(), API_JQ_CS_CREATE_TEAM), 1);
    EXPECT_EQ(std::count(all.begin(), all.end(), API_JQ_CS_CREATE_PLAYER), 1);
    // One save from the run that failed and one from the repeat.
    EXPECT_EQ(FramesOf(API_JQ_CS_UPDATE_POSITION_PLAYER).size(), 2u);
}

// ---- the chain ----

TEST_F(LoginStage, TheChainRunsInOrderWithTheNextFrameStatesAndTheStrategyBytes) {
    CLogin* login = ToNaming();
    ScriptNewClub("Hilltop", login->emblem());
    loginwire::ScriptRoad(*server, account, loginwire::CreationChain(false));
    // Old values are stored so that the check at the end can tell clearing them from their never
    // having been set.
    stage::Settings::shared().setString("id", "old-id");
    stage::Settings::shared().setString("pw", "old-pw");
    Create(login, "Hilltop");
    std::set<int> seen;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The state is noted each time the condition is asked. Some states last only until the
            // next frame and would be missed by a look at the end.
            seen.insert(login->state());
            return login->step() == 3;
        },
        3000));
    V want = CreationHead();
    for (uint16_t id : loginwire::CreationChain(false)) want.push_back(id);
    V sent = Sent();
    sent.erase(std::remove(sent.begin(), sent.end(), API_JQ_CS_RECOMMEND_TEAM_NAME), sent.end());
    EXPECT_EQ(sent, want);
    EXPECT_EQ(server->stepsLeft(), 0u);
    // Each of these states must have been seen at least once; the order of the work is covered by
    // the list of requests above.
    for (int state : {16, 19, 23, 26, 29, 38, 41}) EXPECT_TRUE(seen.count(state)) << "state " << state;
    EXPECT_EQ(login->state(), CLogin::STATE_CHAIN_DONE);
    const auto strategy = FramesOf(API_JQ_CS_UPDATE_TEAM_STRATEGY);
    ASSERT_EQ(strategy.size(), 1u);
    // The strategy goes out as four bytes, each with the value 1.
    EXPECT_EQ(strategy[0].body, std::string(4, '\x01'));
    const auto positions = FramesOf(API_JQ_CS_UPDATE_POSITION_PLAYER);
    ASSERT_EQ(positions.size(), 1u);
    // The body begins with the number of players, so 18 in a single frame shows that the squad was
    // not split.
    EXPECT_EQ(positions[0].body.substr(0, 4), Bytes().s32(18).str()) << "the whole squad in one batch";
    const auto mission = FramesOf(API_JQ_CS_INFO_MISSION);
    ASSERT_EQ(mission.size(), 1u);
    EXPECT_EQ(stage::Settings::shared().getString("id"), "");
    EXPECT_EQ(stage::Settings::shared().getString("pw"), "");
    EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->my_team.squad.size(), 18u);
    EXPECT_FALSE(OverlayShown());
}

TEST_F(LoginStage, TheCrashFlagAddsTheReportAndIsClearedOnlyAtTheEntry) {
    stage::Settings::shared().setBool("AppErrToast", true);
    CLogin* login = ToNaming();
    // The flag is read when the screen is entered, so it has to be in the settings before
    // ToNaming.
    EXPECT_TRUE(login->crashFlag());
    RunToCompletion(login, true);
    V sent = Sent();
    const auto skill = std::find(sent.begin(), sent.end(), API_JQ_CS_INFO_SKILL_LEVEL_UP_DATA);
    // The list is cut from this place on, so the request has to be there first.
    ASSERT_NE(skill, sent.end());
    // The report stands between the last two requests of the chain, and nothing follows them.
    EXPECT_EQ(V(skill, sent.end()),
              (V{API_JQ_CS_INFO_SKILL_LEVEL_UP_DATA, API_JQ_CS_INFO_CRASH_CHECK_LOG, API_JQ_CS_INFO_MONTH_ITEM}));
    // Reaching the completion is not enough to clear it. The press that enters the game does that,
    // as the entry test below shows.
    EXPECT_TRUE(stage::Settings::shared().getBool("AppErrToast", false)) << "still set until the entry";
}

TEST_F(LoginStage, NoticeJobsRunLastFirstAndAGonePictureDoesNotStopTheChain) {
    LoopbackHttp http;
    // 16 x 16 pixels of 4 bytes each, in one flat grey, make 1024 bytes: a small but real picture.
    std::vector<uint8_t> rgba(16 * 16 * 4, 180);
    stage::Image image;
    image.initWithPixels(16, 16, rgba, true);
    // The process number in the file name keeps test runs at the same time from writing to the
    // same file.
    const std::string png = (fs::temp_directory_path() / ("club-notice-" + std::to_string(getpid()) + ".png")).string();
    image.save(png, true);
    // Read back in binary mode, so that the server sends the file's exact bytes.
    std::ifstream in(png, std::ios::binary);
    const std::string picture((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const char* path : {"/b0", "/m0", "/b1", "/b2", "/m2"})
        http.server().Get(path, [picture](const httplib::Request&, httplib::Response& res) {
            res.set_content(picture, "image/png");
        });
    // This path answers with a page of text instead of a picture, which the screen has to find out
    // from the content.
    http.server().Get("/m1", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("<html>410 - Gone</html>", "text/html");
    });
    ASSERT_TRUE(http.start());
    // The addresses can only be built once the server has started.
    const std::string base = http.url("");
    account.notices = {
        {base + "/b0", base + "/m0", 100}, {base + "/b1", base + "/m1", 200}, {base + "/b2", "TOTO", 300}};
    // The stored time equals the notice's own, which would make the screen skip it. The next lines
    // give it a second picture and the time 301, so it counts as changed and is fetched.
    stage::Settings::shared().setDouble("Notice_02", 300);  // unchanged: nothing fetched
    account.notices[2].link_url = base + "/m2";
    account.notices[2].reg_time = 301;  // changed after all
    CLogin* login = ToNaming();
    RunToCompletion(login);
    std::vector<std::string> asked;
    for (const stage::HttpStarted& h : d->httpStarted()) asked.push_back(h.url.substr(base.size()));
    // The jobs are taken from the end of the list: the last notice first, and for each the main
    // picture before the other one. The request after /m1 shows that the bad answer did not stop
    // the rest.
    EXPECT_EQ(asked, (std::vector<std::string>{"/m2", "/b2", "/m1", "/b1", "/m0", "/b0"}));
    const std::string dir = stage::FileUtils::shared().writablePath();
    EXPECT_TRUE(fs::exists(dir + "Notice_Main_02.png"));
    EXPECT_TRUE(fs::exists(dir + "Notice_00.png"));
    EXPECT_FALSE(fs::exists(dir + "Notice_Main_01.png")) << "the gone picture writes nothing";
    // The time is stored even though one of this notice's pictures was not usable.
    EXPECT_EQ(stage::Settings::shared().getDouble("Notice_01"), 200);
    EXPECT_TRUE(ZKHttpHelper::sharedZKHttpHelper()->getErrorCheck());
    EXPECT_EQ(login->state(), CLogin::STATE_CHAIN_DONE);
    std::error_code ec;
    // The error code form is used so that a file that is already gone does not throw at the end of
    // the test.
    fs::remove(png, ec);
}

// A login screen that goes while a notice picture is on its way (its scene replaced mid-chain): the picture's
// request no longer calls it back, and its completion arrives on nothing.
TEST_F(LoginStage, ALoginScreenThatGoesMidPictureIsNeverCalledBack) {
    LoopbackHttp http;
    LoopbackGate gate;
    // The server's thread stops here until the gate opens, which keeps the picture on its way for
    // as long as the test needs.
    http.server().Get("/m0", [&gate](const httplib::Request&, httplib::Response& res) {
        gate.hold();
        res.set_content("<html>held</html>", "text/html");
    });
    ASSERT_TRUE(http.start());
    const std::string base = http.url("");
    account.notices = {{base + "/b0", base + "/m0", 100}};
    CLogin* login = ToNaming();
    // The screen will be gone when this is used, so the pointer only serves as the identity to
    // look callbacks up by.
    const stage::Object* gone = login;
    ScriptNewClub("Hilltop", login->emblem());
    loginwire::ScriptRoad(*server, account, loginwire::CreationChain(false));
    Create(login, "Hilltop");
    // The frames have to run without waiting for the network, because the held request does not
    // finish until the test opens the gate.
    const auto frame = gonescreens::FrameWithoutWaiting;
    for (int i = 0; i < 3000 && gate.maxHolding() < 1; ++i) frame();
    // Shows that the picture was really under way at this point; otherwise the screen would be
    // removed before there is a callback to lose.
    ASSERT_EQ(gate.maxHolding(), 1);
    stage::Engine::shared().replaceScene(stage::Scene::create());
    // The new scene takes over with the next frame, and the old one goes with its screen. The
    // callbacks are counted after that and before the gate opens.
    frame();
    frame();
    EXPECT_EQ(gonescreens::LiveCallbacksTo(gone), 0);
    gate.open();
    // The answer must have arrived, and the frames after it must have handed it on, before the
    // missing request proves anything.
    ASSERT_TRUE(stage::Http::shared().waitIdle(10));
    d->frames(10);
    const std::vector<uint16_t> sent = Sent();
    // The chain goes on from the picture's handler only: with the screen gone, the friend list is never asked.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), API_JQ_CS_INFO_FRIEND_LIST), 0) << ::testing::PrintToString(sent);
}

// ---- the created club and its first players ----

TEST_F(LoginStage, TheCompletionShowsTheDateInLocalTimeAndTheFirstPlayersArrive) {
    // The server time is 22:13 UTC on the 14th, and eight hours more pass midnight. A date taken
    // in UTC would read the 14th, so this zone tells the two apart.
    d->setTimeZone("Asia/Shanghai");  // 2023-11-15 06:13 there
    CLogin* login = ToNaming();
    RunToCompletion(login);
    EXPECT_EQ(login->dateLabel()->string(), "Founded on 2023-11-15");
    EXPECT_TRUE(login->dateLabel()->isVisible());
    EXPECT_EQ(login->dateLabel()->position(), stage::Point(285, 390));
    EXPECT_EQ(login->sprite("Title")->frame(), 4);
    EXPECT_FLOAT_EQ(login->sprite("Icon")->position().x, 143.0f);
    EXPECT_TRUE(login->sprite("OK")->isVisible());
    EXPECT_FALSE(login->sprite("Button1")->isVisible());
    // Creating the club does not finish the tutorial; it goes on with the first players.
    EXPECT_EQ(CGameData::sharedGameData()->tutorial_finished, 0);
    d->seconds(1);
    // Each step's marker stands above its caption on the step bar, the caption readable under it.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        stage::LevelSprite* marker = login->sprite("Step" + std::to_string(i));
        ASSERT_TRUE(marker->isVisible());
        const stage::Rect caption = login->stepCaption(i)->boundingBox();
        // Two checks are needed: the boxes must not touch, and the marker has to be the upper one.
        EXPECT_FALSE(marker->boundingBox().intersects(caption));
        EXPECT_GT(marker->boundingBox().minY(), caption.maxY());
    }
    Screenshot("club", "step3_created");

    ASSERT_TRUE(Tap("OK"));
    CTeamManager* board = CTeamManager::m_Inst;
    ASSERT_NE(board, nullptr);
    // The board belongs to the squad screen and would take drags; it is locked while the animation
    // moves its cards.
    EXPECT_TRUE(board->m_bLockTouch);
    // The starters begin with a width of zero, so the board does not show them before the
    // animation brings them in.
    for (int i = 0; i < CTeamManager::kStarters; ++i) EXPECT_FLOAT_EQ(board->CardLayer(i)->scaleX(), 0.0f) << i;
    d->seconds(0.25);
    EXPECT_EQ(login->cardPhase(), 1);
    RunUntil([login] { return login->cardPhase() == 2; });
    ASSERT_EQ(login->cardPhase(), 2);
    EXPECT_TRUE(login->benchFollow());
    // The starters stand at the second animation's nodes and grow back one after another.
    stage::Node* root = nullptr;
    // The screen holds more than one timeline; the one meant here is the one placed within view,
    // at an x below 1000.
    for (stage::Node* child : login->children())
        if (dynamic_cast<stage::TimelineNode*>(child) && child->positionX() < 1000) root = child;
    ASSERT_NE(root, nullptr);
    for (int index : {9, 0}) {
        const stage::Point spot = root->childByTag(index)->position();
        // The animation and the board have different origins, so a card's place is the node with
        // the same tag plus a fixed offset.
        EXPECT_EQ(board->CardLayer(index)->position(), spot + stage::Point(-1, -793)) << index;
    }
    // Cards start to be complete at 1.4 s and follow 0.17 s apart, so at 1.45 s the first is done
    // and the second, due at 1.57 s, has not begun. Width equal to height means that a card is
    // fully open.
    d->seconds(1.45);
    EXPECT_FLOAT_EQ(board->CardLayer(9)->scaleX(), board->CardLayer(9)->scaleY()) << "first: 1.4 s";
    EXPECT_FLOAT_EQ(board->CardLayer(10)->scaleX(), 0.0f) << "second: 1.57 s";
    // Ten more intervals take the clock to 3.15 s, past 1.4 + 10 x 0.17 = 3.1 s, when the eleventh
    // and last starter is done.
    d->seconds(0.17 * 10);
    EXPECT_FLOAT_EQ(board->CardLayer(0)->scaleX(), board->CardLayer(0)->scaleY()) << "the goalkeeper last";
    EXPECT_EQ(board->CardLayer(12)->position(), root->childByTag(12)->position() + stage::Point(-1, -793));
    EXPECT_FALSE(login->sprite("Button1")->isVisible()) << "the bottom button waits for the animation's end";
    Screenshot("club", "first_players");
    RunUntil([login] { return login->state() == CLogin::STATE_FIRST_PLAYERS; });
    EXPECT_EQ(login->cardPhase(), 3);
    // Once the players have arrived, the bench no longer follows the animation's nodes.
    EXPECT_FALSE(login->benchFollow());
    stage::LevelSprite* bottom = login->sprite("Button1");
    EXPECT_TRUE(bottom->isVisible());

    // The button that enters the game is seen where it is tapped: no piece of a bench card stands over it (the
    // bench row was placed over it and hid it whole).
    const stage::Rect button = bottom->worldBoundingBox();
    // Walks a card's whole tree, as its pieces can reach beyond the card's own box. A hidden node
    // ends the walk there, since its children are not drawn either. It is a std::function because
    // the lambda calls itself.
    std::function<void(stage::Node*, int)> clear = [&](stage::Node* n, int card) {
        if (!n->isVisible()) return;
        if (dynamic_cast<stage::Sprite*>(n)) {
            EXPECT_FALSE(n->worldBoundingBox().intersects(button)) << "bench card " << card << " over the button";
        }
        for (stage::Node* k : n->children()) clear(k, card);
    };
    // The bench is the seven cards behind the starters, which with eleven starters make the squad
    // of 18.
    for (int i = CTeamManager::kStarters; i < CTeamManager::kStarters + 7; ++i) {
        stage::Layer* card = board->CardLayer(i);
        ASSERT_NE(card, nullptr) << i;
        ASSERT_TRUE(card->isVisible()) << i;
        clear(card, i);
    }
    Screenshot("club", "first_players_enter_button");
}

TEST_F(LoginStage, TheBottomButtonEntersHomeThroughTheLoadingScene) {
    // A missing setting is stored as 1, while a stored 0 or 1 stays as it is: the player's own
    // choice is not overwritten by the entry.
    struct Case {
        int pushOn;  // -1: never stored
        int stored;
    } cases[] = {{-1, 1}, {0, 0}, {1, 1}};
    // The platform side is stood in for by a function that says yes, so the role report checked
    // below is expected to be sent.
    d->java().define(tesselsdk::CTesselSDK::kClass, "hasReportRoleInfo", "()Z",
                     [](const std::vector<stage::JavaValue>&) { return stage::JavaValue(true); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pushOn);
        stage::Settings& s = stage::Settings::shared();
        if (c.pushOn == -1)
            s.remove("PushOn");
        else
            s.setInt("PushOn", c.pushOn);
        s.setBool("AppErrToast", true);
        CGameData::sharedGameData()->push_on = 1;
        CLogin* login = ToNaming();
        RunToCompletion(login, true);
        // This flag and the refresh time below get values other than zero, so that the checks can
        // see them being reset by the press.
        net->player_reset_flag = 1;
        ASSERT_TRUE(Tap("OK"));
        ASSERT_TRUE(RunUntil([login] { return login->state() == CLogin::STATE_FIRST_PLAYERS; }, 1200));
        CClubInfoManager::sharedClubInfoManager()->home_refresh_time = 55;
        // Calls made during the creation are dropped, so the count of one belongs to the press
        // alone.
        d->java().clearCalls();
        ASSERT_TRUE(Tap("Button1"));
        EXPECT_EQ(s.getInt("PushOn", -1), c.stored);
        EXPECT_EQ(d->java().callsTo("doReportRoleInfo").size(), 1u) << "the platform asked for role reports";
        EXPECT_FALSE(s.getBool("AppErrToast", true));
        EXPECT_EQ(net->player_reset_flag, 0);
        EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->home_refresh_time, 0);
        CGameData* data = CGameData::sharedGameData();
        EXPECT_EQ(data->next_scene, JQSCENE_HOME);
        EXPECT_EQ(data->prev_scene, JQSCENE_LOGIN);
        auto* scene = dynamic_cast<JQScene*>(g_pJqScene);
        ASSERT_NE(scene, nullptr);
        // The home screen is already set as the target, but the scene running at this moment is
        // the loading scene between the two.
        EXPECT_EQ(scene->GetSceneState(), JQSCENE_LOADING);
    }
}

// Leaving the screen: without a club made here the tutorial stands where the club's level puts it (the home
// introduction for a level-1 club, finished otherwise); after the completion step it goes on from where it is.
TEST_F(LoginStage, LeavingWithoutAClubSettlesTheTutorialByTheClubLevel) {
    struct Case {
        const char* name;
        bool created;
        int level;
        int finishedAfter;
        int tutorialLevelAfter;  // where the overlay stands after the leave
    } cases[] = {
        {"level 1, no club made", false, 1, 0, 0},
        {"level 5, no club made", false, 5, 1, -2},
        {"level 0, no club made", false, 0, 1, -2},
        {"club made, level 1", true, 1, 0, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CLogin* login = ToNaming();
        if (c.created) RunToCompletion(login);
        CTutorialManagerUI* tutorial = CTutorialManagerUI::GetInstance();
        // The overlay is put at a level and step that the leave does not choose by itself, so an
        // untouched overlay can be told from one that was set to the home introduction.
        tutorial->SetLevelAndStep(-2, 1);
        CClubInfoManager::sharedClubInfoManager()->Level = c.level;
        // 7 is neither of the expected results, so a leave that forgets to write the value would
        // be noticed. With a club made the value is 0 and has to stay so.
        CGameData::sharedGameData()->tutorial_finished = c.created ? 0 : 7;
        EXPECT_EQ(login->clubCreated(), c.created);
        // The parent may hold the last reference, so this one keeps the screen alive through its
        // own removal, and the checks after it run with the object still there.
        stage::Ref<CLogin> keep(login);
        login->removeFromParent();
        EXPECT_EQ(CGameData::sharedGameData()->tutorial_finished, c.finishedAfter);
        EXPECT_EQ(tutorial->Level(), c.tutorialLevelAfter);
        // Only the level 1 case without a club moves the overlay, to level 0 and step 0; the
        // others leave it at -2 and 1.
        EXPECT_EQ(tutorial->Step(), c.tutorialLevelAfter == 0 ? 0 : 1);
    }
}
