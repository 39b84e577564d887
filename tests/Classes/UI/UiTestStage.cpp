/*
 * Provides a lighter stage than a full test fixture: a plain object whose constructor prepares the
 * database, the driver and the game settings, and whose destructor undoes them. No scene runs
 * after construction; a test calls EnterScene for that, and touches which nothing above takes are
 * then counted by the scene's CountingScreen.
 */
#include "UiTestStage.h"

#include "CGameData.h"
#include "JQSceneTable.h"
#include "stage/Engine.h"

namespace {

// Texts and sound groups the suites read; colour kinds 0 to 3 and 7.
const char* const kGameDataSql = R"(
CREATE TABLE StringData (StringID INTEGER, String TEXT, Color INTEGER);
INSERT INTO StringData VALUES
  (900001, 'Not enough GP.', 1),
  (900002, 'Saved.\nSee you soon.', 3),
  (900003, 'Odd colour', 7),
  (900004, 'Plain grey', 0),
  (900002, 'A later row of the same id', 2);
CREATE TABLE SoundSink (SinkID TEXT, Term TEXT);
INSERT INTO SoundSink VALUES ('1', '0.5'), ('5', '1.25'), ('22', '0'), ('27', '2.0');
)";

}  // namespace

CountingScreen::CountingScreen() {
    setTouchMode(stage::TouchMode::OneByOne);
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

bool CountingScreen::touchBegan(stage::Touch*) {
    ++began;
    return true;
}

void PlainTestScene::runScene() {
    auto* screen = new CountingScreen();
    screen->autorelease();
    addChild(screen);
    stage::Engine::shared().replaceScene(this);
}

// Gives null when the current screen layer is not a CountingScreen.
CountingScreen* PlainTestScene::screen() const {
    return dynamic_cast<CountingScreen*>(GetScreenLayer());
}

std::string UiFixturePath() {
    return std::string(GAME_SOURCE_DIR) + "/assets/layout/ui_spine.json";
}

// The sandbox comes first because the driver is started on its resource root.
UiTestStage::UiTestStage() {
    box = std::make_unique<AssetSandbox>(AssetSandbox::Root::Own);
    box->addDatabase("GameData.sqlite", kGameDataSql);
    stage::DriverOptions options;
    options.resourceRoot = box->resourceRoot();
    options.fixtures = {UiFixturePath()};
    d = std::make_unique<stage::TestDriver>(options);

    JQSceneTable::Clear();
    CGameData* data = CGameData::sharedGameData();
    data->bgm_on = data->fx_on = data->voice_on = 1;
    data->touch_lock = 0;
    data->low_memory = 0;
    data->home_entered = 0;
    data->prev_scene = -1;
    data->next_scene = 0;
}

// The driver ends before the sandbox whose files it uses, with the scene table emptied in between.
UiTestStage::~UiTestStage() {
    d.reset();
    JQSceneTable::Clear();
    box.reset();
}

PlainTestScene* UiTestStage::EnterScene() {
    auto* scene = new PlainTestScene();
    g_pJqScene = scene;
    scene->runScene();
    scene->autorelease();
    d->frames(1);
    return scene;
}
