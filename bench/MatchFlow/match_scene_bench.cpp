// A whole seeded match at skip speed through the real match scene: the HUD, the play layer with its cards, gauges,
// commentary and panels, the board, frame by frame on the engine's test driver (every frame visits the scene as the
// engine does). Reports the wall time of the match and its slowest frame, beside the board-only figures of
// match_play_bench.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "AssetSandbox.h"
#include "CClubInfoManager.h"
#include "CGameBoard.h"
#include "GameBoardTestView.h"
#include "CGameData.h"
#include "CGameMainLayer.h"
#include "CGamePlayLayer.h"
#include "CResultAlarmLayer.h"
#include "GameWiring.h"
#include "JQScene.h"
#include "JQSceneTable.h"
#include "Rand.h"
#include "ScreenStage.h"
#include "stage/Object.h"
#include "stage/TestDriver.h"
#include "SampleSquad.h"

namespace {

void BM_MatchSceneSkipSpeed(benchmark::State& state) {
    double worst = 0;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        stage::DriverOptions options;
        options.resourceRoot = AssetSandbox::sampleRoot();
        options.fixtures = ScreenStage::LayoutFixtures();
        auto driver = std::make_unique<stage::TestDriver>(options);
        GameWiring::InstallAll();
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        CGameData* data = CGameData::sharedGameData();
        data->LoadXlsData();
        SeedRand(7);
        club->InitMyClubInfo();
        samplesquad::AddTheOwnCards(club);
        club->MakeOppClubInfo("9002", false);
        club->match_mode = MATCH_FRIEND;
        data->MatchTeamInfo();
        JQScene* scene = JQSceneTable::Create(JQSCENE_SIMUL);
        g_pJqScene = scene;
        data->next_scene = JQSCENE_SIMUL;
        scene->runScene();
        scene->autorelease();
        for (int i = 0; i < 120 && (driver->isTransition() || driver->runningScene() != scene); ++i) driver->frames(1);
        CGameMainLayer* hud = nullptr;
        for (stage::Node* child : scene->children())
            if (auto* layer = dynamic_cast<CGameMainLayer*>(child)) hud = layer;
        if (!hud) {
            state.SkipWithError("no match scene");
            break;
        }
        stage::Ref<CGameMainLayer> keepHud(hud);
        stage::Ref<CGamePlayLayer> keepPlay(hud->GetPlayLayer());
        CGameBoard* board = hud->GetPlayLayer()->GetBoard();
        hud->GetPlayLayer()->SetFastGame(2);
        state.ResumeTiming();

        frames = 0;
        // Without a connection the board stops at full time for the reconnect overlay: that is the end here.
        while (!GameBoardTestView(board).MatchOver() && board->GetState() != GAME_STOPPED && frames < 200000) {
            const auto t0 = std::chrono::steady_clock::now();
            driver->frames(1);
            const std::chrono::duration<double> dt = std::chrono::steady_clock::now() - t0;
            worst = std::max(worst, dt.count());
            ++frames;
            if (hud->GetPeriodPanel()->IsPeriodPanelVisible()) hud->GetPeriodPanel()->OnOkTouchEnded();
        }

        state.PauseTiming();
        keepPlay.reset();
        keepHud.reset();
        driver.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    state.counters["worst_frame_ms"] = worst * 1000;
}
BENCHMARK(BM_MatchSceneSkipSpeed)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
