// The shared screen stage itself: a scene entered on it runs with the product's wiring, the packet singleton logs
// in against the scripted server, and a screenshot of the running scene is written.
#include "ScreenStage.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CNetErrorPopups.h"
#include "CYvNet.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "NetTypes.h"
#include "RestClock.h"
#include "stage/Engine.h"
#include "stage/Image.h"

namespace {

using ScreenStageTest = ScreenStage;

TEST_F(ScreenStageTest, EntersASceneOnTheProductsWiringLogsInAndTakesAScreenshot) {
    JQScene* scene = Enter(JQSCENE_HOME);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(stage::Engine::shared().runningScene(), scene);
    EXPECT_EQ(g_pJqScene, scene);
    EXPECT_EQ(CNetScreenRole::Installed(), &CNetErrorPopups::shared());

    ConnectAndLogin();
    EXPECT_EQ(net->m_nState, NET_STATE_IDLE);
    EXPECT_EQ(server->stepsLeft(), 0u);

    shots::RunToRest(*d);
    const std::string path = Screenshot("screen_stage", "home_empty");
    ASSERT_NE(path, "");
    EXPECT_TRUE(std::filesystem::exists(path));
    // Beside it, the note of the test that took it, for the contact sheet.
    std::ifstream note(std::filesystem::path(path).parent_path() / ".home_empty.test");
    std::string program, suite, test;
    std::getline(note, program);
    std::getline(note, suite);
    std::getline(note, test);
    EXPECT_EQ(program, "screenstage_tests");
    EXPECT_EQ(suite, "ScreenStageTest");
    EXPECT_EQ(test, "EntersASceneOnTheProductsWiringLogsInAndTakesAScreenshot");

    // With the stage's names off the same screen loses the names of its placeholder panels, and only them.
    ShowPlaceholderNames(false);
    const std::string bare = Screenshot("screen_stage", "home_empty_no_names");
    ShowPlaceholderNames(true);
    stage::Image named, unnamed;
    ASSERT_TRUE(named.initWithFile(path));
    ASSERT_TRUE(unnamed.initWithFile(bare));
    ASSERT_EQ(named.pixels().size(), unnamed.pixels().size());
    std::size_t differ = 0;
    for (std::size_t i = 0; i < named.pixels().size(); ++i) differ += named.pixels()[i] != unnamed.pixels()[i];
    EXPECT_GT(differ, 100u);
    EXPECT_LT(differ, named.pixels().size() / 20);
}

// Every case is a fresh start of the program, whatever the case before it in the same process left: the club
// record and the game data come back as the program's start builds them, in the instances a suite already holds.
TEST_F(ScreenStageTest, ACaseStartsWithTheProgramsDataWhateverTheCaseBeforeLeft) {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    CGameData* data = CGameData::sharedGameData();
    ASSERT_NE(club, nullptr);
    ASSERT_NE(data, nullptr);
    // What a case leaves: the home entered and a ball refilled by its top bar while it showed, a sub-tab for the
    // next screen, the tutorial done, a training running, a card in the squad.
    Enter(JQSCENE_HOME);
    ConnectAndLogin();
    d->seconds(2);
    EXPECT_GT(club->ball_all, 0);
    EXPECT_EQ(data->home_entered, 1);
    data->scene_arg = 2;
    data->tutorial_finished = 1;
    club->Level = 12;
    club->training_active = 1;
    club->training_end = 1700000600;
    club->my_team.squad.push_back(club->MakePlayerInfo("100118", 0));

    TearDown();
    SetUp();
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(CClubInfoManager::sharedClubInfoManager(), club);
    EXPECT_EQ(CGameData::sharedGameData(), data);
    EXPECT_EQ(club->ball_all, 0);
    EXPECT_EQ(club->Level, 0);
    EXPECT_EQ(club->training_active, 0);
    EXPECT_EQ(club->training_kind, -1);
    EXPECT_EQ(club->training_end, 0);
    EXPECT_TRUE(club->my_team.squad.empty());
    EXPECT_EQ(club->my_team.team_work, 100);
    EXPECT_EQ(data->scene_arg, 0);
    EXPECT_EQ(data->prev_scene, -1);
    EXPECT_EQ(data->next_scene, 0);
    EXPECT_EQ(data->home_entered, 0);
    EXPECT_EQ(data->tutorial_finished, 0);
    EXPECT_EQ(data->login_data.get(), nullptr);
}

}  // namespace
