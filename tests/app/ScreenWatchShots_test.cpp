// The host's pictures (--shots): each is checked by the layout check and left with notes for the contact sheet (who
// took it, what the check finds), and the picture of a popup is named after the popup's own class even when what
// opens is a plain holder layer of the engine's kinds; a popup's picture waits for its entrance to end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "ScreenWatch.h"
#include "stage/Actions.h"
#include "stage/Engine.h"
#include "stage/Layer.h"
#include "stage/LevelSprite.h"
#include "stage/Scene.h"
#include "stage/TestDriver.h"
#include "stage/TextLabel.h"

// A popup as the game makes one, a layer class of its own, with a window and a title that runs out of it (outside the
// unnamed namespace: the picture takes the class's name as written).
class CPopupShotSample : public stage::Layer {
public:
    static CPopupShotSample* create() {
        auto* p = new CPopupShotSample();
        p->autorelease();
        stage::LevelSprite* window = stage::LevelSprite::create("Window", stage::Size(200, 100));
        window->setPosition(284, 426);
        p->addChild(window);
        stage::TextLabel* title = stage::TextLabel::create("A title far wider than its window", "font", 20);
        title->setPosition(284, 426);
        p->addChild(title, 1);
        return p;
    }
};

namespace {

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ScreenWatchShots, PicturesAreCheckedNotedAndPopupsNamedAfterTheirClass) {
    stage::TestDriver d;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("screen_watch_shots_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    ScreenWatch::SetShotFolder(folder.string());
    stage::Scene* scene = stage::Scene::create();
    stage::Layer* screen = stage::Layer::create();
    scene->addChild(screen);
    d.runScene(scene);
    d.frames(ScreenWatch::kSettleFrames + 5);
    // The popup opens inside a plain holder layer, as several screens open theirs.
    stage::Layer* holder = stage::Layer::create();
    holder->addChild(CPopupShotSample::create());
    scene->addChild(holder, 10);
    d.frames(ScreenWatch::kSettleFrames + 5);
    ScreenWatch::SetShotFolder("");

    const std::string name = ScreenWatch::SceneName();
    ASSERT_TRUE(std::filesystem::exists(folder / ("001-" + name + ".png")));
    const std::string popup = "002-" + name + "-CPopupShotSample";
    ASSERT_TRUE(std::filesystem::exists(folder / (popup + ".png"))) << "named after the popup's class";
    // The scene, the popup, and the game's classes the picture shows (the suites' writer notes the same line).
    EXPECT_EQ(Read(folder / ("." + popup + ".test")), "game-host\n" + name + "\nCPopupShotSample\nCPopupShotSample\n");
    EXPECT_EQ(Read(folder / (".001-" + name + ".test")), "game-host\n" + name + "\n\n\n") << "no class of the game's";
    const std::string layout = Read(folder / ("." + popup + ".layout"));
    EXPECT_NE(layout.find("fault\tspill: \"A title far wider than its window\" by \"Window\""), std::string::npos)
        << layout;
    EXPECT_EQ(Read(folder / (".001-" + name + ".layout")), "") << "the empty screen has no findings";
    std::filesystem::remove_all(folder);
}

// A popup that slides in over a second: its picture is not taken while it is on its way (the layout check would
// find it so), but once it has arrived, with no "entrance" among the findings.
TEST(ScreenWatchShots, APopupsPictureWaitsForItsEntranceToEnd) {
    stage::TestDriver d;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("screen_watch_entrance_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    ScreenWatch::SetShotFolder(folder.string());
    stage::Scene* scene = stage::Scene::create();
    scene->addChild(stage::Layer::create());
    d.runScene(scene);
    d.frames(ScreenWatch::kSettleFrames + 5);
    CPopupShotSample* popup = CPopupShotSample::create();
    popup->setPosition(-400, 0);
    popup->runAction(stage::act::moveTo(1.0f, stage::Point(0, 0)));
    scene->addChild(popup, 10);
    d.frames(ScreenWatch::kSettleFrames + 5);  // still for the settling frames, half-way in
    const std::string name = ScreenWatch::SceneName();
    const std::filesystem::path png = folder / ("002-" + name + "-CPopupShotSample.png");
    EXPECT_FALSE(std::filesystem::exists(png)) << "taken while the popup slides in";
    d.frames(40);  // the second is over
    ScreenWatch::SetShotFolder("");
    ASSERT_TRUE(std::filesystem::exists(png));
    const std::string layout = Read(folder / (".002-" + name + "-CPopupShotSample.layout"));
    EXPECT_EQ(layout.find("entrance"), std::string::npos) << layout;
    EXPECT_NE(layout.find("spill: \"A title far wider than its window\""), std::string::npos) << layout;
    std::filesystem::remove_all(folder);
}

}  // namespace
