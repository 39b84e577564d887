#pragma once
// The stage of the shop suites: the real sample assets (game database with the shop's rows) as resource root,
// the driver with every layout fixture of the tree, a running scene of the scene base whose screen is an opener
// that records what the shop popups report to it, the user at level 10, and the packet layer's shop lists and
// friend list emptied. Screenshots go under <build>/screenshots/shop/.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AssetSandbox.h"
#include "JQScene.h"
#include "ScriptedUIKitRoles.h"
#include "stage/Layer.h"
#include "stage/TestDriver.h"

namespace stage {
class LevelSprite;
struct TouchRecord;
}  // namespace stage

struct tagFriendListInfo;
struct tagShopItem;

// The screen that opens the popups: it records every report (the sprite's name and whether the touch ended
// inside it) and, when asked, closes the product popup on an inside touch as the shops do.
class ShopOpener : public stage::Layer {
public:
    struct Report {
        std::string name;
        bool inside = false;
    };
    void OnButton(stage::TouchRecord* record);
    std::vector<Report> reports;
};

class ShopOpenerScene : public JQScene {
public:
    void runScene() override;
    ShopOpener* opener() const;
};

class ShopTestStage : public ::testing::Test {
public:
    static constexpr int kUserLevel = 10;

    void SetUp() override;
    void TearDown() override;

    // Draws the running scene and writes <build>/screenshots/shop/<name>.png; the path, "" on failure.
    std::string Screenshot(const std::string& name);
    // Touches the centre of a node (world box) and lifts at the same point, or `dy` points higher (GL).
    bool TapNode(stage::Node* node, float dy = 0, int id = 0);
    // The GL centre of a node's world box.
    static stage::Point CentreOf(stage::Node* node);
    static tagFriendListInfo Friend(int seq, const std::string& name);
    static tagShopItem Product(int seq, int count, int payKind, int price, int levelLimit, int tag);
    // Times the level files were parsed so far (the file utilities' document cache).
    static int Parses();

    std::unique_ptr<AssetSandbox> box;
    std::unique_ptr<stage::TestDriver> d;
    // The connecting overlay, the skill popup and the other screens are not built here: the kit's stand-ins.
    std::unique_ptr<ScriptedUIKitRoles> kit;
    ShopOpenerScene* scene = nullptr;
    ShopOpener* opener = nullptr;
};

// Every layout fixture of the source tree.
std::vector<std::string> ShopFixturePaths();
