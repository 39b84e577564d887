// Packet coding of the largest replies, declared with the codec as their parsers read them: a full player page
// (as many 91-byte card records as the 28000-byte buffer holds) and the club record with a long chat login id;
// with the trace off (as in the game) and with a trace listener; and one largest frame read whole over loopback by
// the socket core. A card is one record of known size, as the player-page parser reads it.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "CPacketReader.h"
#include "CPacketWriter.h"
#include "CYkNetBuffer.h"
#include "CYvNet.h"
#include "MC_net.h"
#include "PacketsClub.h"
#include "ScriptedGameServer.h"
#include "stage/TestDriver.h"
#include "tagPlayerInfo.h"
#include "tagTeamInfo.h"

namespace {

constexpr int kBuffer = CYvNet::kBufferSize;
constexpr int kCardBytes = CPacketsClub::kPlayerRecordBytes;
// Header, result byte, count, trailing byte.
constexpr int kPageCards = (kBuffer - 4 - 1 - 4 - 1) / kCardBytes;

void WriteCard(CPacketWriter::Record& w, int i) {
    w.s32("player_seq", 100000 + i);
    w.s32("player_cardId", 5000 + i);
    w.s32("player_id", 9000 + i % 50);
    w.u8("player_position", i % 4);
    w.u8("player_key", i % 3);
    w.u8("player_cardtype", 1);
    w.u8("player_attrib", 2);
    w.u8("player_condition", i % 5);
    w.s32("player_potenial", i);
    w.s32("player_latent", 0);
    w.s32("player_re_level", i % 16);
    w.u8("player_card_class", i % 4);
    w.s32("player_first_skill", 12);
    w.s32("player_second_skill", 13);
    w.s32("player_re_point", 40);
    w.u8("limit_sale_player_cnt", 1);
    w.s32("player_xy2", i < 11 ? i : -1);
    w.s32("player_xy3", -1);
    w.s32("now_posit2", 0);
    w.s32("now_posit3", 0);
    w.s32("player_key2", i < 11 ? 0 : 2);
    w.s32("player_key3", 2);
    w.s32("player_captain_skill", 0);
    w.s32("player_first_skill_lv", 1);
    w.s32("player_second_skill_lv", 1);
    w.s32("player_captain_skill_lv", 1);
    w.s32("first_skill_try_count", 0);
    w.s32("second_skill_try_count", 0);
}

void BuildPage(CYkNetBuffer& b) {
    b.Clear();
    CPacketWriter w(b);
    w.s8("result", 0);
    w.s32("player_cnt", kPageCards);
    for (int i = 0; i < kPageCards; ++i) {
        CPacketWriter::Record card(w, kCardBytes);
        WriteCard(card, i);
    }
    w.u8("first_new_player_cnt", 3);
}

// The page's parse as the game runs it, less the bookkeeping of the packet singleton (the line-up slots and the
// count of cards per footballer): each card read by the packet's own card reader into a record made in place.
__attribute__((noinline)) void ParsePage(const CYkNetBuffer& b, std::vector<tagPlayerInfo>& out) {
    CPacketReader r(b.Data(), b.Used());
    r.s8("result");
    const int n = r.count(r.s32("player_cnt"), kCardBytes);
    out.clear();
    out.reserve(static_cast<size_t>(n));
    int starters = 0;
    CPacketsClub::ReadPageCards(r, n, out, [&](tagPlayerInfo&, const CPacketsClub::CardPlaces& at) {
        starters += at.key2 == 0 && at.xy2 != -1;
    });
    benchmark::DoNotOptimize(starters);
    benchmark::DoNotOptimize(r.u8("first_new_player_cnt").v);
}

constexpr int kChatIdBytes = 20000;  // a long chat login id: the largest club record

void BuildClub(CYkNetBuffer& b, const std::string& chatId) {
    b.Clear();
    CPacketWriter w(b);
    w.s8("result", 0);
    w.text("team_name", 64, "FC Loopback United");
    w.s32("team_emblem", 300);
    w.s32("team_work", 130);
    w.s32("team_pm", 0);
    w.u8("team_strategy_match", 1);
    w.u8("team_strategy_attack", 2);
    w.u8("team_strategy_defense", 3);
    w.u8("team_strategy_pass", 4);
    w.u8("rank_league_emblem", 5);
    w.s32("vip grade", 2);
    w.s64("length", static_cast<int64_t>(chatId.size()), kFieldUntraced);
    w.text("chat_login_id", static_cast<int>(chatId.size()), chatId, kFieldFillWidth);
    w.s32("now_pormation_num", 3);
    w.s32("captain_player_seq", 100004);
}

void ParseClub(const CYkNetBuffer& b, tagTeamInfo& t, std::string& chatId) {
    CPacketReader r(b.Data(), b.Used());
    r.s8("result");
    r.text("team_name", 64, t.team_name);
    t.team_emblem = r.s32("team_emblem").low8();
    t.team_work = static_cast<uint8_t>(r.s32("team_work").clamp(0, 100));
    r.s32("team_pm");
    t.team_strategy_match = r.u8("team_strategy_match");
    t.team_strategy_attack = r.u8("team_strategy_attack");
    t.team_strategy_defense = r.u8("team_strategy_defense");
    t.team_strategy_pass = r.u8("team_strategy_pass");
    t.rank_league_emblem = r.u8("rank_league_emblem");
    t.vip_grade = r.s32("vip grade");
    const int64_t length = r.s64("length", kFieldUntraced).low32();
    chatId = r.chars("chat_login_id", length);
    t.preset_index = static_cast<int8_t>(r.s32("now_pormation_num").minus1KeepZero());
    t.captain_player_seq = r.s32("captain_player_seq");
}

struct TraceSink {
    explicit TraceSink(bool on) {
        if (on)
            MC_knlSetListener([](const char* line, void* n) { *static_cast<size_t*>(n) += std::strlen(line); }, &chars);
    }
    ~TraceSink() { MC_knlSetListener(nullptr, nullptr); }
    size_t chars = 0;
};

void BM_BuildPlayerPage(benchmark::State& state) {
    TraceSink trace(state.range(0) != 0);
    CYkNetBuffer b(kBuffer);
    for (auto _ : state) {
        BuildPage(b);
        benchmark::DoNotOptimize(b.Data());
    }
    state.SetBytesProcessed(state.iterations() * b.Used());
    state.counters["cards"] = kPageCards;
}
BENCHMARK(BM_BuildPlayerPage)->Arg(0)->Arg(1)->ArgName("trace");

void BM_ParsePlayerPage(benchmark::State& state) {
    TraceSink trace(state.range(0) != 0);
    CYkNetBuffer b(kBuffer);
    BuildPage(b);
    std::vector<tagPlayerInfo> cards;
    cards.reserve(kPageCards);
    for (auto _ : state) {
        ParsePage(b, cards);
        benchmark::DoNotOptimize(cards.data());
    }
    state.SetBytesProcessed(state.iterations() * b.Used());
    state.counters["cards"] = static_cast<double>(cards.size());
}
BENCHMARK(BM_ParsePlayerPage)->Arg(0)->Arg(1)->ArgName("trace");

// The floor the codec is measured against: the page's bytes copied, in the same run.
void BM_MemcpyPlayerPage(benchmark::State& state) {
    CYkNetBuffer b(kBuffer);
    BuildPage(b);
    std::vector<unsigned char> to(static_cast<size_t>(b.Used()));
    for (auto _ : state) {
        benchmark::DoNotOptimize(b.Data());
        std::memcpy(to.data(), b.Data(), to.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * b.Used());
}
BENCHMARK(BM_MemcpyPlayerPage);

// The floor of the parse: a page's cards made in place in the list with no field read (MakeBlankCard): each card's
// room made in the list as the parse makes it, its bytes zeroed with the same straight 16-byte stores the parse
// writes a card with, one per 16 bytes. A card record is about six times the size of its wire record, so making the
// records costs several times what copying the page's bytes does; both floors run in the same run as the parse.
__attribute__((noinline)) void MakeCardsInPlace(int n, std::vector<tagPlayerInfo>& out) {
    out.clear();
    out.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) benchmark::DoNotOptimize(&CPacketsClub::MakeBlankCard(out));
}

void BM_InPlaceCardsPlayerPage(benchmark::State& state) {
    std::vector<tagPlayerInfo> cards;
    cards.reserve(kPageCards);
    for (auto _ : state) {
        MakeCardsInPlace(kPageCards, cards);
        benchmark::DoNotOptimize(cards.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * kPageCards * static_cast<int64_t>(sizeof(tagPlayerInfo)));
    state.counters["cards"] = static_cast<double>(cards.size());
}
BENCHMARK(BM_InPlaceCardsPlayerPage);

void BM_BuildClubRecord(benchmark::State& state) {
    TraceSink trace(state.range(0) != 0);
    CYkNetBuffer b(kBuffer);
    const std::string chatId(kChatIdBytes, 'c');
    for (auto _ : state) {
        BuildClub(b, chatId);
        benchmark::DoNotOptimize(b.Data());
    }
    state.SetBytesProcessed(state.iterations() * b.Used());
}
BENCHMARK(BM_BuildClubRecord)->Arg(0)->Arg(1)->ArgName("trace");

void BM_ParseClubRecord(benchmark::State& state) {
    TraceSink trace(state.range(0) != 0);
    CYkNetBuffer b(kBuffer);
    BuildClub(b, std::string(kChatIdBytes, 'c'));
    tagTeamInfo team;
    std::string chatId;
    for (auto _ : state) {
        ParseClub(b, team, chatId);
        benchmark::DoNotOptimize(chatId.data());
    }
    state.SetBytesProcessed(state.iterations() * b.Used());
}
BENCHMARK(BM_ParseClubRecord)->Arg(0)->Arg(1)->ArgName("trace");

// One request and a largest reply frame (27996 body bytes) over loopback, read whole by the socket core.
void BM_LargestFrameRoundTrip(benchmark::State& state) {
    stage::TestDriver d;
    gameserver::ScriptedGameServer server;
    const std::string body(kBuffer - 4 - 1, '\x5A');
    const int rounds = 200000;
    server.standing(API_JQ_CS_NOTICE, 999, 0, body);
    CYvNet* net = CYvNet::getInstance();
    net->SetServerList(server.address().c_str(), "", "", -1);
    net->Connect(NET_LINK_NONE);
    d.seconds(CYkNetCore::kDispatchInterval);
    if (net->m_nState != NET_STATE_IDLE) {
        state.SkipWithError("no connection");
        return;
    }
    int sent = 0;
    for (auto _ : state) {
        if (++sent > rounds) break;
        net->Send(API_JQ_CS_NOTICE);
    }
    state.SetBytesProcessed(state.iterations() * (body.size() + 5));
    net->Disconnect(false);
}
BENCHMARK(BM_LargestFrameRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace
