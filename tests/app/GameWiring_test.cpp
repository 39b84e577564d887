// The product's wiring: after GameWiring::InstallAll every role is installed, none left at its neutral answers;
// no hook table is left anywhere in the game, the engine or the application (a call downward is a direct call,
// a call upward a role); the match board's full time reaches the real connection, the reconnect overlay and the
// scene switch.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CGameBoard.h"
#include "CChatRole.h"
#include "CConnectingRole.h"
#include "CGameData.h"
#include "CHubPrebuildRole.h"
#include "CMissionToastRole.h"
#include "CModelHostRole.h"
#include "CNetErrorPopups.h"
#include "CReconnectLayer.h"
#include "CScreenNavigationRole.h"
#include "CSkillPopupRole.h"
#include "CSquadRowsRole.h"
#include "CYvNet.h"
#include "GameWiring.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "PlatformGameRole.h"
#include "SceneStage.h"

namespace {

// Every role an area below declares for the areas above to implement: what is installed now, and installing.
struct RoleRow {
    const char* name;
    std::function<const void*()> installed;
    std::function<void(const void*)> install;
};

template <class Role>
RoleRow Row(const char* name) {
    return {name, [] { return static_cast<const void*>(Role::Installed()); },
            [](const void* role) { Role::Install(static_cast<Role*>(const_cast<void*>(role))); }};
}

const std::vector<RoleRow>& Roles() {
    static const std::vector<RoleRow> rows = {
        Row<PlatformGameRole>("PlatformGameRole"),
        Row<CModelHostRole>("CModelHostRole"),
        Row<CNetScreenRole>("CNetScreenRole"),
        Row<CSquadRowsRole>("CSquadRowsRole"),
        Row<CChatRole>("CChatRole"),
        Row<CConnectingRole>("CConnectingRole"),
        Row<CSkillPopupRole>("CSkillPopupRole"),
        Row<CScreenNavigationRole>("CScreenNavigationRole"),
        Row<CHubPrebuildRole>("CHubPrebuildRole"),
        Row<CMissionToastRole>("CMissionToastRole"),
    };
    return rows;
}

// Each test starts with no role installed and leaves the roles as it found them.
class GameWiringTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const RoleRow& row : Roles()) {
            m_before.push_back(row.installed());
            row.install(nullptr);
        }
    }
    void TearDown() override {
        for (std::size_t i = 0; i < Roles().size(); ++i) Roles()[i].install(m_before[i]);
    }
    std::vector<const void*> m_before;
};

TEST_F(GameWiringTest, EveryRoleIsInstalled) {
    for (const RoleRow& row : Roles()) ASSERT_EQ(row.installed(), nullptr) << row.name << " before the wiring";
    GameWiring::InstallAll();
    for (const RoleRow& row : Roles()) EXPECT_NE(row.installed(), nullptr) << row.name << " is left unset";
}

// A header of the tree, by its path from the source folder, with its text.
struct Header {
    std::string path;
    std::string text;
};

std::vector<Header> Headers(std::initializer_list<const char*> areas) {
    namespace fs = std::filesystem;
    std::vector<Header> headers;
    for (const char* area : areas) {
        const fs::path root = fs::path(GAME_SOURCE_DIR) / area;
        EXPECT_TRUE(fs::is_directory(root)) << root;
        if (!fs::is_directory(root)) continue;
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(root)) {
            if (!e.is_regular_file() || e.path().extension() != ".h") continue;
            std::ifstream in(e.path());
            std::stringstream text;
            text << in.rdbuf();
            headers.push_back({fs::relative(e.path(), GAME_SOURCE_DIR).string(), text.str()});
        }
    }
    return headers;
}

// A hook table is a class holding a struct of std::function members with a static accessor, `hooks()`, that
// tests and installers fill (the match board's sound table was the last).
bool IsHookTable(const std::string& text) {
    static const std::regex accessor(R"(\bstatic\s+Hooks\s*&\s*hooks\s*\(\s*\))");
    return std::regex_search(text, accessor) && text.find("std::function") != std::string::npos;
}

// None is left in the game, the engine, the platform or the application: a new one would be a second way to call
// upward beside the roles. The check itself recognises the form the tables had.
TEST(GameWiringTree, NoHookTableIsLeft) {
    EXPECT_TRUE(
        IsHookTable("class CExampleSeams {\npublic:\n    struct Hooks {\n        std::function<void(int)> StopSound;\n"
                    "    };\n    static Hooks& hooks();\n};\n"));
    EXPECT_FALSE(IsHookTable("class CChatRole {\npublic:\n    static CChatRole* Installed();\n};\n"));

    std::vector<std::string> found;
    const std::vector<Header> headers = Headers({"Classes", "app", "engine", "platform"});
    EXPECT_GT(headers.size(), 300u) << "the walk reached the tree";
    for (const Header& h : headers)
        if (IsHookTable(h.text)) found.push_back(h.path);
    EXPECT_TRUE(found.empty()) << "hook tables left: " << ::testing::PrintToString(found);
}

// Every role a header of the game or the platform declares (a class with `static Role* Installed()`) has its row
// above, so the wiring suite sees it installed.
TEST(GameWiringTree, EveryRoleDeclaredHasItsRow) {
    static const std::regex installed(R"(\bstatic\s+(\w+)\s*\*\s*Installed\s*\(\s*\))");
    std::set<std::string> declared;
    for (const Header& h : Headers({"Classes", "platform"}))
        for (std::sregex_iterator m(h.text.begin(), h.text.end(), installed), end; m != end; ++m)
            declared.insert((*m)[1]);
    ASSERT_TRUE(declared.count("PlatformGameRole")) << "the walk found the roles";
    std::set<std::string> rows;
    for (const RoleRow& row : Roles()) rows.insert(row.name);
    EXPECT_EQ(declared, rows);
}

TEST_F(GameWiringTest, InstallingTwiceKeepsEveryRole) {
    GameWiring::InstallAll();
    EXPECT_EQ(CNetScreenRole::Installed(), &CNetErrorPopups::shared());
    std::vector<const void*> first;
    for (const RoleRow& row : Roles()) first.push_back(row.installed());
    // Every test stage and the launch call it.
    GameWiring::InstallAll();
    for (std::size_t i = 0; i < Roles().size(); ++i) EXPECT_EQ(Roles()[i].installed(), first[i]) << Roles()[i].name;
}

// Full time of a match on the real wiring: the board asks the real connection whether it is idle, and the scene
// switch of the scene holding the board runs.
class MatchWiringTest : public SceneStage, public ::testing::Test {};

TEST_F(MatchWiringTest, FullTimeReachesTheConnectionTheReconnectOverlayAndTheSceneSwitch) {
    GameWiring::InstallAll();
    CYvNet* net = CYvNet::getInstance();
    ASSERT_NE(net->m_nState, NET_STATE_IDLE);

    JQScene* scene = Start(JQSCENE_SIMUL);
    CGameBoard* board = CGameBoard::create();
    scene->addChild(board);

    // Not idle: the board stops, becomes the receive target and the reconnect overlay opens over the scene.
    board->FinishMatch();
    EXPECT_EQ(net->recv_target, static_cast<CYkRecvTarget*>(board));
    ASSERT_NE(CReconnectLayer::m_Inst, nullptr);
    EXPECT_NE(CReconnectLayer::m_Inst->parent(), nullptr);
    EXPECT_EQ(g_pJqScene, scene) << "no scene switch yet";
    CReconnectLayer::m_Inst->RemoveLayer();
    net->recv_target = nullptr;

    // Idle: the result is kept and the scene holding the board switches to the loading scene.
    net->m_nState = NET_STATE_IDLE;
    board->FinishMatch();
    net->m_nState = NET_STATE_CLOSED;
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_RESULT);
    Settle();
    ASSERT_NE(g_pJqScene, nullptr);
    EXPECT_EQ(g_pJqScene->GetSceneState(), JQSCENE_LOADING);
}

}  // namespace
