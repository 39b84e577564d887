/*
 * Builds the surroundings in which the UI kit's widgets are tested and takes them down again after
 * each test. SetUp writes the SQL texts below into sandbox databases, starts the driver on that
 * resource root, installs the scripted roles, resets the shared singletons and only then enters a
 * scene. Widgets under test read the filled club and the tables, and the requests they send stay
 * in the packet singleton's queue, where Sent reads them. TearDown releases the parts in an order
 * that keeps the sandbox until last.
 */
#include "UiKitStage.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "XBPushAndPurchaseManager.h"
#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CYvNet.h"
#include "JQSceneTable.h"
#include "Screenshot.h"
#include "stage/Engine.h"
#include "stage/Fixture.h"

// Static because each switch to the loading scene creates a new object; SetUp sets it back to 0,
// so the count belongs to one test.
int KitLoadingScene::s_nRuns = 0;

namespace {

// Texts, the level table, skills, shop items and a few catalogue cards the suites read.
const char* const kGameDataSql = R"(
CREATE TABLE StringData (StringID INTEGER, String TEXT, Color INTEGER);
INSERT INTO StringData VALUES
  (1170073, 'Use a team-work block item?', 0),
  (1170082, 'Raise the skill for #[] GP and #[] cards?', 0),
  (1170084, 'Not enough GP.', 1),
  (1170085, 'Not enough level-up cards.', 1),
  (1170087, 'No skill-change item.', 1),
  (1170088, 'Not enough diamonds.', 1),
  (1170089, 'The skill level went up.', 0),
  (4050006, 'The request failed.', 1),
  (1010012, 'Opens at +', 0),
  (1010013, 'Locked', 0),
  (1010014, 'Empty slot', 0),
  (700001, 'A present from the club!', 0),
  (800101, 'Long Shot', 0), (800102, 'Shoots from afar.', 0),
  (800103, 'Quick Feet', 0), (800104, 'Dribbles past one more.', 0),
  (800180, 'Iron Wall', 0), (800181, 'Blocks every shot.', 0),
  (800190, 'Golden Boot', 0), (800191, 'Scores at will.', 0),
  (800240, 'Leader', 0), (800241, 'Team stats +#[]', 0),
  (810101, 'Game points', 0), (810302, 'Condition item', 0), (810401, 'Forward boots', 0),
  (810201, 'Gold pack', 0), (810500, 'Odd class', 0),
  (820001, 'Cup', 0), (820002, 'Stars', 0), (820003, 'Europe', 0), (820004, 'Reds', 0), (820005, 'Spain', 0);
CREATE TABLE LevelUp (Level INTEGER, Exp INTEGER);
WITH RECURSIVE n(l) AS (SELECT 1 UNION ALL SELECT l + 1 FROM n WHERE l < 60)
  INSERT INTO LevelUp SELECT l, (l - 1) * (l - 1) * 100 FROM n;
CREATE TABLE DataSet_Skill (SkillID INTEGER, ImageID INTEGER, TitleID INTEGER, TextID INTEGER);
INSERT INTO DataSet_Skill VALUES
  (101, 5, 800101, 800102), (102, 6, 800103, 800104), (180, 12, 800180, 800181), (190, 13, 800190, 800191),
  (240, 20, 800240, 800241), (777, 500, 800101, 800102);
CREATE TABLE ShopItem (ItemID INTEGER, ProductID INTEGER, NameStringID INTEGER, Category INTEGER, Class INTEGER,
  Money INTEGER, Price INTEGER, MainImage INTEGER);
INSERT INTO ShopItem VALUES
  (101000, 1, 810101, 0, 0, 0, 0, 0), (302000, 2, 810302, 2, 0, 0, 10, 0), (401032, 3, 810401, 1, 17, 1, 500, 0),
  (201000, 4, 810201, 3, 0, 0, 100, 0), (405000, 5, 810500, 1, 25, 0, 0, 0), (401040, 6, 810401, 1, 40, 0, 0, 0);
CREATE TABLE ItemData (ItemID INTEGER, ItemName TEXT, MainImage INTEGER);
INSERT INTO ItemData VALUES
  (101000, 'GP', 37), (102000, 'Diamonds', 42), (302000, 'Condition pill', 10), (401032, 'Boots', 15),
  (201000, 'Gold pack', 3), (405000, 'Odd', 99), (401040, 'Boots', 16);
CREATE TABLE Player (CardID INTEGER, PlayerID INTEGER, CardCategory INTEGER, Class INTEGER,
  Ab1_Main INTEGER, Ab2_Speed INTEGER, Ab3_Physical INTEGER, Ab4_Pass INTEGER,
  Country INTEGER, League INTEGER, Club INTEGER, UniformNum INTEGER, Position INTEGER,
  ImageCode INTEGER, Image2 INTEGER, Level INTEGER, Potential INTEGER, Ability INTEGER);
INSERT INTO Player VALUES (90001, 5001, 14, 2, 80, 70, 60, 50, 1, 1, 1, 9, 3, -1, -1, 4, 3, 65);
CREATE TABLE PlayerList (PlayerID INTEGER, Tran_CN TEXT);
INSERT INTO PlayerList VALUES (5001, 'Aldo Brenner');
CREATE TABLE CardInfo_Category (ID INTEGER, StringID INTEGER);
INSERT INTO CardInfo_Category VALUES (14, 820001);
CREATE TABLE CardInfo_Club (ID INTEGER, StringID INTEGER);
INSERT INTO CardInfo_Club VALUES (1, 820004);
CREATE TABLE CardInfo_League (ID INTEGER, StringID INTEGER);
INSERT INTO CardInfo_League VALUES (1, 820003);
CREATE TABLE CardInfo_Country (ID INTEGER, StringID INTEGER);
INSERT INTO CardInfo_Country VALUES (1, 820005);
)";

// The skill, condition and strengthen values here are the same ones FillClub writes straight into
// the club manager. Change both together, or widgets reading the manager and code reading the
// database will disagree.
const char* const kBalanceSql = R"(
CREATE TABLE SkillLvEffectData (Level TEXT, CaptainSkill_LvEff_Stat INTEGER, Skill_LvEff_Rate INTEGER);
INSERT INTO SkillLvEffectData VALUES ('LV1', 1, 100), ('LV2', 2, 110), ('LV3', 4, 120), ('LV4', 6, 130),
  ('LV5', 9, 140);
CREATE TABLE Condition (Condition INTEGER, StatEff INTEGER);
INSERT INTO Condition VALUES (0, 80), (1, 90), (2, 100), (3, 110), (4, 120);
CREATE TABLE Strengthen (Level INTEGER, AddStat INTEGER);
INSERT INTO Strengthen VALUES (0, 0), (1, 1), (2, 2), (3, 3), (4, 4), (5, 5), (6, 6), (7, 7), (8, 8), (9, 9),
  (10, 10), (11, 11), (12, 12), (13, 13), (14, 14), (15, 15);
)";

// Copies text into a fixed char array; text that is too long is cut to size - 1 characters and
// still ends in a null. Passing it through "%s" keeps percent signs in the text literal.
void SetText(char* field, std::size_t size, const char* text) {
    std::snprintf(field, size, "%s", text);
}

}  // namespace

// The layer goes in first, before the scene is handed to the engine, so that GetScreenLayer finds
// it as soon as the scene is entered.
void KitScene::runScene() {
    auto* layer = stage::Layer::create();
    addChild(layer);
    stage::Engine::shared().replaceScene(this);
}

// Counts the run and stays on an empty layer; it does not move on to a target scene, so a test can
// look at the state right after the switch.
void KitLoadingScene::runScene() {
    ++s_nRuns;
    addChild(stage::Layer::create());
    stage::Engine::shared().replaceScene(this);
}

// The paths point into the source tree and not into the sandbox, so the suites run on the game's
// real layout files.
std::vector<std::string> KitFixturePaths() {
    const std::string root = std::string(GAME_SOURCE_DIR) + "/assets/layout/";
    return {root + "ui_spine.json", root + "net_overlays.json", root + "ui_kit.json"};
}

// Starts from a blank card and sets only the fields the widgets need. Grade, level, potential and
// condition are narrowed to 8 bits and stat to 16, so larger arguments wrap: a level of 256
// becomes 0.
tagPlayerInfo UiKitStage::MakeCard(uint32_t serial, int playerId, int grade, int position, int stat, int level,
                                   int potential, int condition) {
    tagPlayerInfo c = tagPlayerInfo::MakeBlank();
    c.player_seq = serial;
    c.player_id = playerId;
    c.player_card_class = static_cast<uint8_t>(grade);
    c.player_position = position;
    // Every base stat gets the same value, which keeps expected totals easy to work out by hand.
    for (uint16_t& s : c.base_stat) s = static_cast<uint16_t>(stat);
    c.player_re_level = static_cast<uint8_t>(level);
    c.player_potenial = static_cast<uint8_t>(potential);
    c.player_condition = static_cast<uint8_t>(condition);
    c.CardCategory = 14;
    std::snprintf(c.Tran_CN, sizeof(c.Tran_CN), "Player %u", serial);
    SetText(c.Category, sizeof(c.Category), "2014");
    SetText(c.League_String, sizeof(c.League_String), "Europe");
    SetText(c.Club_String, sizeof(c.Club_String), "Reds");
    SetText(c.Country_String, sizeof(c.Country_String), "Spain");
    c.Country = 12;
    // Gives shirt numbers from 0 to 98; serial 1000 gets 10, and serial 990 would get 0.
    c.UniformNum = static_cast<uint8_t>(serial % 99);
    return c;
}

// Writes to the shared club manager, which outlives a single test, so lists are assigned or
// cleared before they are filled. A test may call it again to get back to the starting club.
void UiKitStage::FillClub() {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    club->AddStat.assign(16, 0);
    // Indexed by strengthen level 0 to 15, each level adding its own number: level 7 adds 7.
    for (int i = 0; i < 16; ++i) club->AddStat[static_cast<std::size_t>(i)] = i;
    club->StatEff = {80, 90, 100, 110, 120};
    club->CaptainSkill_LvEff_Stat = {1, 2, 4, 6, 9};

    tagTeamInfo& team = club->my_team;
    team.ClearPlainPart();
    SetText(team.team_name, sizeof(team.team_name), "Harbour City");
    team.team_emblem = 7;
    team.team_work = 100;
    // The four counts add up to ten players, 4 + 0 + 4 + 2, who together with the goalkeeper make
    // the first eleven of the squad built below.
    team.line_count[0] = 4;
    team.line_count[1] = 0;
    team.line_count[2] = 4;
    team.line_count[3] = 2;
    team.rank_league_emblem = -1;
    team.vip_grade = 0;
    team.squad.clear();
    for (int i = 0; i < 18; ++i) {
        // Index 0 is the goalkeeper, 1 to 4 defenders, 5 to 8 midfielders and 9 to 17 forwards.
        // The first eleven cards thus hold 1, 4, 4 and 2 players, in step with line_count.
        const int position = i == 0 ? POS_GK : (i <= 4 ? POS_DF : (i <= 8 ? POS_MF : POS_FW));
        // The remainders vary the cards predictably: index 7 gives serial 1007, player 5007, grade
        // 3, stats of 67, level 7 and potential 1. Levels start again at 0 from index 16.
        team.squad.push_back(MakeCard(1000 + i, 5000 + i, i % 4, position, 60 + i, i % 16, i % 6, CONDITION_NORMAL));
    }
    // The serial of the goalkeeper, the first card; it must follow if the serials above change.
    team.captain_player_seq = 1000;

    club->Level = 10;
    // The LevelUp table starts level l at (l - 1) * (l - 1) * 100, so this is 400 of the 1900
    // points between the two levels.
    club->Exp = 8500;  // level 10 starts at 8100, level 11 at 10000
    club->Dia = 1234;
    club->game_point = 56789;
    club->ball_all = 10;
    club->ball_time = 900;
    for (auto& list : club->inventory) list.clear();
}

// The databases must exist before the driver starts on their resource root. A failed ASSERT leaves
// SetUp early; the test body is then skipped but TearDown still runs, so it has to cope with
// members that are still null.
void UiKitStage::SetUp() {
    box = std::make_unique<AssetSandbox>(AssetSandbox::Root::Own);
    ASSERT_TRUE(box->addDatabase("GameData.sqlite", kGameDataSql)) << box->lastError();
    ASSERT_TRUE(box->addDatabase("BallanceData.sqlite", kBalanceSql)) << box->lastError();
    // The push manager's empty repository, where the top bar's withheld rank emblem is kept.
    std::ifstream repository(AssetSandbox::sampleSourceDir() + "/sql/TempReposit.sql");
    std::stringstream repositorySql;
    repositorySql << repository.rdbuf();
    ASSERT_TRUE(box->addDatabase("TempReposit.sqlite", repositorySql.str())) << box->lastError();
    stage::DriverOptions options;
    options.resourceRoot = box->resourceRoot();
    options.fixtures = KitFixturePaths();
    d = std::make_unique<stage::TestDriver>(options);

    kit = std::make_unique<ScriptedUIKitRoles>(ScriptBefore::Alone);
    modelHost = std::make_unique<ScriptedModelHostRole>(ScriptedModelHostRole::Before::Alone);
    JQSceneTable::Clear();
    JQSceneTable::Register(
        JQSCENE_LOADING, []() -> JQScene* { return new KitLoadingScene(); }, typeid(KitLoadingScene));
    KitLoadingScene::s_nRuns = 0;

    // The game data is a singleton too; switches a former test changed would otherwise carry over.
    CGameData* data = CGameData::sharedGameData();
    data->bgm_on = data->fx_on = data->voice_on = 1;
    data->touch_lock = 0;
    data->low_memory = 0;
    data->prev_scene = -1;
    data->next_scene = JQSCENE_HOME;
    data->scene_arg = 0;
    FillClub();
    // Comes last because entering already runs a frame, which needs the roles, the settings and
    // the club in place.
    scene = EnterScene();
}

// The push manager goes while the driver still lives, then the driver, then the roles its scenes
// may call, and last the sandbox holding the files.
void UiKitStage::TearDown() {
    XBPushAndPurchaseManager::destroyInstance();  // the top bar asks it for the withheld rank emblem
    d.reset();
    modelHost.reset();
    kit.reset();
    JQSceneTable::Clear();
    box.reset();
}

// The global scene pointer is set before the run, so code reached from runScene already sees the
// new scene. Only SetUp stores the result in the member scene; a test that enters another one must
// use the returned pointer.
KitScene* UiKitStage::EnterScene() {
    auto* next = new KitScene();
    g_pJqScene = next;
    next->runScene();
    next->autorelease();
    d->frames(1);
    return next;
}

// Copies the ids in queue order and leaves the queue as it is, so a second call repeats them until
// ClearSent is called.
std::vector<unsigned short> UiKitStage::Sent() {
    std::vector<unsigned short> ids;
    for (const tagCMDInfo& cmd : CYvNet::getInstance()->cmd_queue) ids.push_back(cmd.id);
    return ids;
}

void UiKitStage::ClearSent() {
    CYvNet::getInstance()->cmd_queue.clear();
}

// The ASSERT only leaves this helper: a text that fails to load marks the test as failed, but its
// body goes on.
void UiKitStage::AddFixture(const std::string& json) {
    ASSERT_TRUE(stage::Fixture::loadText(json));
}

std::string UiKitStage::Screenshot(const std::string& name) {
    return shots::Write("ui_kit", name);
}
