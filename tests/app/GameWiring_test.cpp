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

// A stored callable is a setter, installer or registration whose parameters take a function pointer (written
// out or through an alias of the header) or a std::function: something is kept to be called later, a way up
// beside the roles. Returns the setters' names, in the order of the text.
std::vector<std::string> CallableSetters(const std::string& text) {
    std::set<std::string> aliases;
    static const std::regex alias(R"(\busing\s+(\w+)\s*=\s*[^;]*\(\s*\*\s*\)\s*\()");
    static const std::regex typedefd(R"(\btypedef\b[^;]*\(\s*\*\s*(\w+)\s*\)\s*\()");
    for (const std::regex* r : {&alias, &typedefd})
        for (std::sregex_iterator m(text.begin(), text.end(), *r), end; m != end; ++m) aliases.insert((*m)[1]);
    // The name of a function that keeps what it is given: set..., install..., register..., on..., or ...Set...
    static const std::regex setter(R"(\b((?:[Ss]et|[Ii]nstall|[Rr]egister|on[A-Z])\w*|\w+Set[A-Z]\w*)\s*\()");
    std::vector<std::string> found;
    for (std::sregex_iterator m(text.begin(), text.end(), setter), end; m != end; ++m) {
        // The parameter list, up to its closing bracket (a function pointer's own brackets included).
        std::size_t at = static_cast<std::size_t>(m->position(0) + m->length(0)), depth = 1, stop = at;
        while (stop < text.size() && depth > 0) {
            if (text[stop] == '(') ++depth;
            if (text[stop] == ')') --depth;
            ++stop;
        }
        const std::string params = text.substr(at, stop - at);
        static const std::regex pointer(R"(\(\s*\*\s*\w*\s*\)\s*\()");
        bool callable = params.find("std::function<") != std::string::npos || std::regex_search(params, pointer);
        for (const std::string& a : aliases)
            if (std::regex_search(params, std::regex("\\b" + a + "\\b"))) callable = true;
        if (callable) found.push_back((*m)[1]);
    }
    return found;
}

// No setter in the game, the platform or the application keeps a callable: the data folder, the last such hook,
// is handed down once at start-up. What stays is listed with why; a new one needs a role instead, or its row here.
// (The engine's own registries, such as ResetRegistry::onReset and the test driver's readers, and the realtime
// libraries' time sources live below these folders and are not walked.)
TEST(GameWiringTree, NoSetterKeepsACallable) {
    EXPECT_EQ(CallableSetters("class ZKExample {\npublic:\n    using FolderSource = std::string (*)();\n"
                              "    static void setDataFolderSource(FolderSource source);\n};\n"),
              std::vector<std::string>{"setDataFolderSource"});
    EXPECT_EQ(CallableSetters("    static void installSound(std::function<void(int)> play);\n"
                              "    static void onTick(void (*tick)(float dt));\n"),
              (std::vector<std::string>{"installSound", "onTick"}));
    EXPECT_TRUE(CallableSetters("    static void setDataFolder(const std::string& folder);\n"
                                "    int LevelSpanOf(int level, LevelExpFn lookup);\n")
                    .empty());

    const std::set<std::string> allowed = {
        // The scene table: each scene's maker, registered once by its own file; the factory calls down, not up.
        "Classes/UI/Scene/JQSceneTable.h: Register",
        // The socket layer's read and write callbacks and its log listener, the platform's socket interface as
        // the network core calls it.
        "Classes/Net/MC_net.h: MC_netSetReadCB",
        "Classes/Net/MC_net.h: MC_netSetWriteCB",
        "Classes/Net/MC_net.h: MC_knlSetListener",
    };
    std::set<std::string> found;
    const std::vector<Header> headers = Headers({"Classes", "app", "platform"});
    EXPECT_GT(headers.size(), 300u) << "the walk reached the tree";
    for (const Header& h : headers)
        for (const std::string& name : CallableSetters(h.text)) found.insert(h.path + ": " + name);
    EXPECT_EQ(found, allowed);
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
