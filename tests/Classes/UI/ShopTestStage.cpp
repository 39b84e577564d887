/*
 * Sets up a small running game for the shop popups and gives tests the means to touch it and see
 * what comes back. SetUp builds the asset sandbox first because the driver takes its resource root
 * from it, then puts the shared game, club and packet data into a known state, and only then
 * starts the scene. Touches sent through TapNode go to the driver, and whatever is reported to the
 * opener collects in its list of reports. TearDown releases the driver before the sandbox that
 * holds its files.
 */
#include "ShopTestStage.h"

#include <cstring>

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "JQSceneTable.h"
#include "JqHelpers.h"
#include "CYvNet.h"
#include "tagFriendRecords.h"
#include "tagShopItem.h"
#include "Screenshot.h"
#include "stage/Engine.h"
#include "stage/FileUtils.h"
#include "stage/LevelSprite.h"
#include "stage/TouchObservers.h"

// A missing record or sprite is still logged, with an empty name, so the number of reports matches
// the number of calls.
void ShopOpener::OnButton(stage::TouchRecord* record) {
    Report r;
    r.name = record && record->sprite ? record->sprite->name() : std::string();
    r.inside = IsTouchInside(record);
    reports.push_back(r);
}

void ShopOpenerScene::runScene() {
    auto* screen = new ShopOpener();
    screen->autorelease();
    addChild(screen);
    stage::Engine::shared().replaceScene(this);
}

// Gives null when the screen layer is of another type, which SetUp turns into a test failure.
ShopOpener* ShopOpenerScene::opener() const {
    return dynamic_cast<ShopOpener*>(GetScreenLayer());
}

std::vector<std::string> ShopFixturePaths() {
    const std::string root = std::string(GAME_SOURCE_DIR) + "/assets/layout/";
    // The friend sheet's list pieces (the gift popup's rows) stand in the friend screens' layout.
    return {root + "ui_spine.json", root + "net_overlays.json", root + "ui_kit.json", root + "friends.json",
            root + "shop.json"};
}

void ShopTestStage::SetUp() {
    box = std::make_unique<AssetSandbox>(AssetSandbox::Root::Sample);
    stage::DriverOptions options;
    options.resourceRoot = box->resourceRoot();
    options.fixtures = ShopFixturePaths();
    d = std::make_unique<stage::TestDriver>(options);
    kit = std::make_unique<ScriptedUIKitRoles>(ScriptBefore::Alone);
    JQSceneTable::Clear();

    CGameData* data = CGameData::sharedGameData();
    data->bgm_on = data->fx_on = data->voice_on = 1;
    data->touch_lock = 0;
    data->low_memory = 0;
    data->prev_scene = -1;
    data->next_scene = JQSCENE_SHOP;
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    ASSERT_NE(club, nullptr);
    club->Level = kUserLevel;
    club->buy_dia_check = 1;

    // Lists and maps are emptied here so that a test finds only the products and friends it adds
    // itself.
    CYvNet& packets = *CYvNet::getInstance();
    for (auto& list : packets.shop_item_list) list.clear();
    packets.cash_item_seq_map.clear();
    packets.banner_item_id = 0;
    packets.friend_list.clear();

    // The scene and opener pointers do not own their objects: both objects are autoreleased, so a
    // test must not delete them.
    scene = new ShopOpenerScene();
    g_pJqScene = scene;
    scene->runScene();
    scene->autorelease();
    d->frames(1);
    opener = scene->opener();
    ASSERT_NE(opener, nullptr);
}

void ShopTestStage::TearDown() {
    d.reset();
    kit.reset();
    JQSceneTable::Clear();
    box.reset();
}

std::string ShopTestStage::Screenshot(const std::string& name) {
    return shots::Write("shop", name);
}

// The bounding box is in the parent's space, so its centre is converted through the parent. A node
// without a parent is taken to be in world space already.
stage::Point ShopTestStage::CentreOf(stage::Node* node) {
    const stage::Rect box = node->boundingBox();
    const stage::Point local{box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
    return node->parent() ? node->parent()->convertToWorldSpace(local) : local;
}

// The centre is taken once, before the press, so a node that moves or scales when pressed does not
// shift the lift point. The result says whether the press was claimed, not whether the lift was
// inside.
bool ShopTestStage::TapNode(stage::Node* node, float dy, int id) {
    const stage::Point at = CentreOf(node);
    const bool claimed = d->touchBegan(stage::GlPt{at.x, at.y}, id);
    d->touchEnded(id, stage::GlPt{at.x, at.y + dy});
    return claimed;
}

tagFriendListInfo ShopTestStage::Friend(int seq, const std::string& name) {
    tagFriendListInfo f;
    f.friend_seq = seq;
    std::strncpy(f.friend_team_name, name.c_str(), sizeof f.friend_team_name - 1);
    return f;
}

// Sequence and id get the same number. Pay kind and tag are narrowed to 8 bits, so keep them
// within -128 to 127.
tagShopItem ShopTestStage::Product(int seq, int count, int payKind, int price, int levelLimit, int tag) {
    tagShopItem item;
    item.item_seq = seq;
    item.item_id = seq;
    item.item_count = count;
    item.pay_kind = static_cast<int8_t>(payKind);
    item.item_price = price;
    item.item_level_limit = levelLimit;
    item.item_tag = static_cast<int8_t>(tag);
    return item;
}

// The count is a running total, so compare the values from before and after a step.
int ShopTestStage::Parses() {
    return stage::FileUtils::shared().documentParseCount();
}
