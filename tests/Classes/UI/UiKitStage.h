#pragma once
// The stage of the UI kit's suites: a resource root with small game and balance databases (texts, level table,
// skills, shop items, a few catalogue cards), the driver with the kit's layout fixtures, a running scene of the
// scene base with a plain screen layer, a stand-in loading scene that records the scene switches, the club
// manager filled with a small club, the UI kit's roles and the model host standing in to record what the widgets
// hand over, and the packet singleton unconnected (its queue keeps the requests the widgets send).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AssetSandbox.h"
#include "JQScene.h"
#include "ScriptedModelHostRole.h"
#include "ScriptedUIKitRoles.h"
#include "stage/Layer.h"
#include "stage/TestDriver.h"

struct tagPlayerInfo;

// A scene of the base whose run adds a plain screen layer and enters at once.
class KitScene : public JQScene {
public:
    void runScene() override;
    stage::Layer* screen() const { return GetScreenLayer(); }
};

// Stands in for the loading scene: the switches to it are counted.
class KitLoadingScene : public JQScene {
public:
    void runScene() override;
    static int s_nRuns;
};

class UiKitStage : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    // Puts a fresh KitScene on the stage as the current scene and runs a frame.
    KitScene* EnterScene();
    // A card of the own club's catalogue style: serial, real player, grade, position, base stats, strengthen
    // level, potential and condition.
    static tagPlayerInfo MakeCard(uint32_t serial, int playerId, int grade, int position, int stat, int level,
                                  int potential, int condition);
    // Fills the own club with 18 cards and the user record with round values.
    static void FillClub();
    // Draws the running scene into a canvas and writes it as <binary dir>/screenshots/ui_kit/<name>.png.
    // Returns the file's path ("" when it could not be written).
    std::string Screenshot(const std::string& name);
    // Extra fixture text for one test (loaded over the kit's).
    void AddFixture(const std::string& json);

    std::unique_ptr<AssetSandbox> box;
    std::unique_ptr<stage::TestDriver> d;
    // No model host is built in these suites: the model gets the neutral answers.
    std::unique_ptr<ScriptedModelHostRole> modelHost;
    // Nor are the connecting overlay, the skill popup and the other screens: the kit's stand-ins keep what they
    // are handed, and a suite scripts them.
    std::unique_ptr<ScriptedUIKitRoles> kit;
    KitScene* scene = nullptr;
    // The request ids the widgets handed the packet singleton: the stage's singleton is not connected, so they
    // wait in its queue.
    static std::vector<unsigned short> Sent();
    static void ClearSent();
};

// The kit's layout fixture files in the source tree.
std::vector<std::string> KitFixturePaths();
