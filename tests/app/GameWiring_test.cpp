// The product's wiring: after GameWiring::InstallAll every role is installed, none left at its neutral answers;
// every hook of the match board's sound table points away from its neutral default, except the hooks
// GameWiring::kHooksLeftUnset names; the match board's full time reaches the real connection, the reconnect
// overlay and the scene switch.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "CGameBoard.h"
#include "CChatRole.h"
#include "CConnectingRole.h"
#include "CGameData.h"
#include "CHubPrebuildRole.h"
#include "CMatchSeams.h"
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

struct HookRow {
    const char* name;
    std::function<const std::type_info&()> type;  // the type of what the hook holds now
};

#define HOOK(TABLE, NAME)                                                              \
    HookRow {                                                                          \
#TABLE "::" #NAME, [] { return std::cref(TABLE::hooks().NAME.target_type()); } \
    }

const std::vector<HookRow>& Rows() {
    static const std::vector<HookRow> rows = {
        HOOK(CMatchSeams, PlaySound),
        HOOK(CMatchSeams, StopSound),
        HOOK(CMatchSeams, ReserveSound),
    };
    return rows;
}

#undef HOOK

// The rows name every hook: a table that grows a hook grows in size, and this test with it.
constexpr std::size_t kFn = sizeof(std::function<void()>);
static_assert(sizeof(CMatchSeams::Hooks) == 3 * kFn, "a CMatchSeams hook is missing from Rows()");

void ResetAll() {
    CMatchSeams::Reset();
}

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
        ResetAll();
        for (std::size_t i = 0; i < Roles().size(); ++i) Roles()[i].install(m_before[i]);
    }
    std::vector<const void*> m_before;
};

TEST_F(GameWiringTest, EveryRoleIsInstalled) {
    for (const RoleRow& row : Roles()) ASSERT_EQ(row.installed(), nullptr) << row.name << " before the wiring";
    GameWiring::InstallAll();
    for (const RoleRow& row : Roles()) EXPECT_NE(row.installed(), nullptr) << row.name << " is left unset";
}

TEST_F(GameWiringTest, EveryHookIsSetExceptThoseWhoseOwnersAreNotBuilt) {
    ResetAll();
    std::vector<const std::type_info*> defaults;
    for (const HookRow& row : Rows()) defaults.push_back(&row.type());
    GameWiring::InstallAll();

    std::set<std::string> left;
    for (std::size_t i = 0; i < GameWiring::kHooksLeftUnsetCount; ++i) {
        const tagUnsetHook& u = GameWiring::kHooksLeftUnset[i];
        EXPECT_TRUE(left.insert(u.hook).second) << u.hook << " is listed twice";
        EXPECT_NE(std::string(u.owner), "") << u.hook << " names no owner";
    }
    std::set<std::string> known;
    for (std::size_t i = 0; i < Rows().size(); ++i) {
        const HookRow& row = Rows()[i];
        known.insert(row.name);
        const bool set = row.type() != *defaults[i];
        if (left.count(row.name))
            EXPECT_FALSE(set) << row.name << " is wired now: take it out of GameWiring::kHooksLeftUnset";
        else
            EXPECT_TRUE(set) << row.name << " keeps its default and is not listed as waiting for its owner";
    }
    for (const std::string& name : left) EXPECT_TRUE(known.count(name)) << name << " is no hook of the seam tables";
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
