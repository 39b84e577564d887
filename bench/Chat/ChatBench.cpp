// The chat window under load, on the sample assets: the bridge hands it world lines, whispers (both lists) and
// card links while both lists already hold their 150 lines (each new line destroys the oldest). Reported: lines
// per second, the time of a burst of 100 lines in one tick, the frame with both lists full, and the memory of the
// card-link records after 10,000 links (they live as long as the window).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AssetSandbox.h"
#include "CChattingUI.h"
#include "CClubInfoManager.h"
#include "GameWiring.h"
#include "R2X.h"
#include "stage/Fixture.h"
#include "stage/Layer.h"
#include "stage/Scene.h"
#include "stage/TestDriver.h"

namespace {

using r4x::client::ver_01::Msg;
using r4x::client::ver_01::User;

struct ChatLoad {
    std::unique_ptr<stage::TestDriver> d;
    CChattingUI* ui = nullptr;
    int now = 0;
    int n = 0;

    ChatLoad() {
        stage::DriverOptions options;
        options.resourceRoot = AssetSandbox::sampleRoot();
        options.fixtures = stage::Fixture::filesIn(std::string(GAME_SOURCE_DIR) + "/assets/layout");
        d = std::make_unique<stage::TestDriver>(options);
        GameWiring::InstallAll();
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        std::snprintf(club->my_team.team_name, sizeof(club->my_team.team_name), "%s", "Lions");
        stage::Scene* scene = stage::Scene::create();
        stage::Layer* host = stage::Layer::create();
        scene->addChild(host);
        d->runScene(scene);
        R2X::m_Inst.EnableChattingLayer(host, 500, false);
        R2X::m_Inst.on_room_enter_success();
        d->frames(20);
        ui = R2X::m_Inst.ChattingUI();
        now = static_cast<int>(d->wallSeconds());
        for (int i = 0; i < 150; ++i) Mixed();
    }
    ~ChatLoad() { R2X::m_Inst.Reset(); }

    // One world line, one whisper (two lines) and one card link: four lines.
    void Mixed() {
        ++n;
        R2X::m_Inst.on_chat_msg_in_room(User{"12", "Tigers"},
                                        Msg{now, "107a line of chat number " + std::to_string(n)});
        R2X::m_Inst.on_friend_chat_msg_in_room(User{"12", "Tigers"}, User{"4711", "Lions"}, Msg{now, "2psst"});
        R2X::m_Inst.on_chat_msg_in_room(User{"12", "Tigers"}, Msg{now, "4071/Tigers/100103/3/5/1/7/2/9/4/250/1/1"});
    }
};

void BM_LinesIntoFullLists(benchmark::State& state) {
    ChatLoad load;
    for (auto _ : state) load.Mixed();
    state.SetItemsProcessed(state.iterations() * 4);
    state.counters["world_lines"] = static_cast<double>(load.ui->ChatList()->childCount());
    state.counters["whisper_lines"] = static_cast<double>(load.ui->SecretList()->childCount());
}
BENCHMARK(BM_LinesIntoFullLists)->Unit(benchmark::kMicrosecond);

void BM_BurstOf100LinesInOneTick(benchmark::State& state) {
    ChatLoad load;
    for (auto _ : state)
        for (int i = 0; i < 25; ++i) load.Mixed();
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_BurstOf100LinesInOneTick)->Unit(benchmark::kMillisecond);

void BM_FrameWithBothListsFull(benchmark::State& state) {
    ChatLoad load;
    for (auto _ : state) load.d->frames(1);
}
BENCHMARK(BM_FrameWithBothListsFull)->Unit(benchmark::kMicrosecond);

void BM_RecordsAfter10000CardLinks(benchmark::State& state) {
    ChatLoad load;
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i)
            R2X::m_Inst.on_chat_msg_in_room(User{"12", "Tigers"},
                                            Msg{load.now, "4071/Tigers/100103/3/5/1/7/2/9/4/250/1/1"});
        state.PauseTiming();
        const auto& records = load.ui->DisplayInfos();
        state.counters["records"] = static_cast<double>(records.size());
        size_t bytes = records.capacity() * sizeof(Display_Info);
        for (const Display_Info& r : records) bytes += r.strName.capacity() > 15 ? r.strName.capacity() + 1 : 0;
        state.counters["record_bytes"] = static_cast<double>(bytes);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RecordsAfter10000CardLinks)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
