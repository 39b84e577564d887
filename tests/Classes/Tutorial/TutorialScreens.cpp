/*
 * Plays the game screens that the tutorial overlay sits on and drives. The scene table builds a
 * scene that wraps one screen; on entering, the screen logs itself and, if its flags allow,
 * attaches the overlay, which then calls hooks on it. A hook appends to the shared log, and some
 * also switch scene through the loading scene or report the step done a moment later. The log and
 * the two settings are function statics, so they outlive the screens and keep their values until a
 * test changes them.
 */
#include "TutorialScreens.h"

#include <typeinfo>

#include "CGameData.h"
#include "CTutorialManagerUI.h"
#include "JQScene.h"
#include "JQSceneTable.h"
#include "stage/ColorLayer.h"
#include "stage/Engine.h"
#include "stage/TextLabel.h"

namespace tutorialtest {

namespace {

constexpr int kConditionPackKind = 100;

// A scene holding one test screen as its screen layer.
template <class L>
class TestScene : public JQScene {
public:
    void runScene() override {
        auto* screen = new L();
        screen->autorelease();
        addChild(screen);
        stage::Engine::shared().replaceScene(this);
    }
};

template <class L>
void RegisterScreen(int id) {
    JQSceneTable::Register(
        id, [] { return static_cast<JQScene*>(new TestScene<L>()); }, typeid(TestScene<L>));
}

CTutorialManagerUI* Overlay() {
    return CTutorialManagerUI::GetInstance();
}

}  // namespace

std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

int& LatencyCardIndex() {
    static int index = 0;
    return index;
}

bool& ResultGoesBack() {
    static bool goes = true;
    return goes;
}

void RegisterScreens() {
    RegisterScreen<TestHome>(JQSCENE_HOME);
    RegisterScreen<TestEpisode>(JQSCENE_EPISODE);
    RegisterScreen<TestChallenge>(JQSCENE_CHALLENGE);
    RegisterScreen<TestEntrance>(JQSCENE_ENTERANCE);
    RegisterScreen<TestResult>(JQSCENE_RESULT);
    RegisterScreen<TestManagement>(JQSCENE_MANAGEMENT);
    RegisterScreen<TestPack>(JQSCENE_CARDOPEN);
    RegisterScreen<TestStrengthen>(JQSCENE_STRENGTHEN);
    RegisterScreen<TestSettings>(JQSCENE_SETTING);
    RegisterScreen<TestLogin>(JQSCENE_LOGIN);
    RegisterScreen<TestPlain>(JQSCENE_FRIEND);
}

void TestScreen::onEnter() {
    // A screen can be entered more than once; the flag keeps the ground and title from being added
    // twice.
    if (!m_built) {
        // A pitch-green ground with the screen's name, so the screenshots show what the overlay dims.
        addChild(stage::ColorLayer::create(stage::Color4{70, 120, 80, 255}), -10);
        stage::TextLabel* title = stage::TextLabel::create(m_name, "fonts/DFYuanW7-GBK.ttf", 28);
        title->setPosition(285, 800);
        addChild(title, -9);
        m_built = true;
    }
    stage::Layer::onEnter();
    Record("enter " + m_name);
    // Login attaches even when the tutorial is finished, the other attaching screens only while it
    // is not. The enter line is logged first, so it stands ahead of whatever the attach leads to.
    if (m_attach && (m_name == "login" || !CGameData::sharedGameData()->tutorial_finished)) Attach();
}

void TestScreen::onExit() {
    Record("exit " + m_name);
    stage::Layer::onExit();
}

void TestScreen::Record(const std::string& what) {
    Log().push_back(what);
}

void TestScreen::GoTo(int sceneId) {
    JQScene::GoThroughLoading(this, sceneId);
}

void TestScreen::Attach() {
    Overlay()->EnableTutorialLayer(this, CTutorialManagerUI::kTutorialZ);
}

void TestHome::TutorialFunc2() {
    Record("home.TutorialFunc2");
    // The claim's reply, then the mission list's: the real screen reports the step done there.
    scheduleOnce(
        "MissionList",
        [](float) {
            Log().push_back("home.reply 535");
            // Checked when the reply comes, since the tutorial may have ended in the 0.2 s wait.
            // Row 12, 3 schedules no staging itself, so without this call the script would stop
            // there.
            if (!CGameData::sharedGameData()->tutorial_finished) Overlay()->SetNextStep(4.5f);
        },
        0.2);
}

void TestChallenge::TutorialFunc0() {
    Record("challenge.TutorialFunc0");
    GoTo(JQSCENE_ENTERANCE);
}

void TestEntrance::TutorialFunc0() {
    Record("entrance.TutorialFunc0");
    // The match screens do not attach the overlay; the match ends on the result screen.
    GoTo(JQSCENE_RESULT);
}

void TestResult::onEnter() {
    TestScreen::onEnter();
    schedule(&TestResult::Watch, 0);
}

void TestResult::Watch(float) {
    CTutorialManagerUI* overlay = CTutorialManagerUI::m_Inst;
    if (m_left || !ResultGoesBack() || !overlay || overlay->parent() == this || overlay->Level() != 11) return;
    // Set before the switch starts, because Watch is still scheduled and would otherwise call GoTo
    // again.
    m_left = true;
    Record("result.back");
    GoTo(JQSCENE_CHALLENGE);
}

void TestItemsPage::TutorialFunc0() {
    m_owner->Record("items.TutorialFunc0");
    CGameData::sharedGameData()->card_open_class = 42;  // a card pack
    m_owner->GoTo(JQSCENE_CARDOPEN);
}

void TestManagement::onExit() {
    // Only an overlay still on this screen is taken off; one already attached elsewhere keeps its
    // place.
    if (CTutorialManagerUI::m_Inst && CTutorialManagerUI::m_Inst->parent() == this)
        CTutorialManagerUI::m_Inst->DisableTutorialLayer();
    TestScreen::onExit();
}

void TestManagement::TutorialFunc1() {
    Record("management.TutorialFunc1");
    // The tab change reports the step done in place of its click sound.
    scheduleOnce(
        "TabChange",
        [](float) {
            if (!CGameData::sharedGameData()->tutorial_finished) Overlay()->SetNextStep(0);
        },
        0.1);
}

void TestPack::onEnter() {
    TestScreen::onEnter();
    // The constructor passes false for attaching, so the base onEnter skips it and the finished
    // flag has to be tested here. Kind 42 from the items page takes the other branch.
    if (CGameData::sharedGameData()->card_open_class == kConditionPackKind) {
        if (!CGameData::sharedGameData()->tutorial_finished) Attach();
    } else {
        scheduleOnce(&TestPack::Back, 0.5);
    }
}

void TestPack::Back(float) {
    Record("pack.back");
    GoTo(JQSCENE_MANAGEMENT);
}

}  // namespace tutorialtest
