#include "RankStage.h"

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CRanking.h"
#include "CYvNet.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "XBPushAndPurchaseManager.h"
#include "stage/Engine.h"
#include "stage/Scene.h"

using gameserver::Bytes;

namespace rankwire {

namespace {
Bytes NeighbourBytes(const Neighbour& n) {
    return Bytes().s32(n.seq).s32(n.rank).s16(n.emblem).text(n.name, 64).u8(n.grade).s32(n.point);
}
}  // namespace

std::string MainBody(const Main& m) {
    Bytes b;
    b.s32(m.year).s16(m.season).s16(m.startMonth).s16(m.startDay).s16(m.endMonth).s16(m.endDay).s16(m.endDayLimit);
    b.s16(m.lastSeasons).s32(m.win).s32(m.draw).s32(m.lose).u8(m.grade).s32(m.gradeRank).s32(m.point);
    b.raw(NeighbourBytes(m.above)).raw(NeighbourBytes(m.below)).s16(m.friendRank).s64(m.left);
    return b.str();
}

std::string RankingBody(const std::vector<Club>& top, const std::vector<Club>& friends) {
    Bytes b;
    b.s32(static_cast<int64_t>(top.size()));
    for (const Club& c : top)
        b.s32(c.seq).u8(1).s16(c.emblem).text(c.name, 64).u8(c.grade).s32(c.point).u8(c.rankEmblem).u8(c.vip);
    b.s32(static_cast<int64_t>(friends.size()));
    for (const Club& c : friends) b.s32(c.seq).u8(1).s16(c.emblem).text(c.name, 64).u8(c.grade).s32(c.point);
    return b.str();
}

std::string LegendBody(const std::vector<Club>& places) {
    Bytes b;
    b.s32(static_cast<int64_t>(places.size()));
    for (const Club& c : places) b.s32(c.seq).u8(1).s16(c.emblem).text(c.name, 64).s32(9000).u8(c.grade).s32(c.point);
    return b.str();
}

std::string RewardBody(int32_t gradeSent, int32_t point, int32_t ranking, const std::vector<Gift>& grade,
                       const std::vector<Gift>& legend) {
    Bytes b;
    b.s32(gradeSent).s32(point).s32(ranking).u8(grade.size());
    for (const Gift& g : grade) b.s32(g.item).s32(g.count);
    b.u8(legend.size());
    for (const Gift& g : legend) b.s32(g.item).s32(g.count);
    return b.str();
}

std::string LegendRequest(int32_t year, int16_t season) {
    return Bytes().s32(year).s16(season).str();
}

std::vector<Club> TopThree() {
    return {{11, "Alpha", 6, 3000}, {12, "Bravo", 6, 2500}, {13, "Charlie", 5, 2500}};
}

}  // namespace rankwire

void RankStage::SetUp() {
    ScreenStage::SetUp();
    ClearMarkers();
    CRanking::RankReload() = false;
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    club->my_team.team_work = 90;
    club->my_team.rank_league_emblem = -1;
    club->ball_all = 20;
    club->rank_league_count = 5;
    CGameData::sharedGameData()->tutorial_finished = 1;
    CGameData::sharedGameData()->SetTouchLock(false);
    net->m_vRankLeagueLegend.clear();
    ConnectAndLogin();
}

void RankStage::TearDown() {
    ClearMarkers();
    ScreenStage::TearDown();
}

void RankStage::ClearMarkers() {
    XBPushAndPurchaseManager::getInstance()->RemoveDBAlarmSetData(CRanking::kEmblemMarker);
}

void RankStage::AddMarker(int seq) {
    XBPushAndPurchaseManager::getInstance()->AddDBAlarmSetData(CRanking::kEmblemMarker, seq);
}

CRanking* RankStage::Screen() {
    JQScene* scene = g_pJqScene;
    if (!scene || scene->GetSceneState() != JQSCENE_RANKING) return nullptr;
    return dynamic_cast<CRanking*>(scene->GetScreenLayer());
}

CRanking* RankStage::EnterRank(int settleFrames, int prevScene) {
    CGameData::sharedGameData()->prev_scene = prevScene;
    JQScene* scene = Enter(JQSCENE_RANKING);
    if (!scene) return nullptr;
    d->frames(settleFrames);
    return Screen();
}

void RankStage::ScriptEntry(const rankwire::Main& m, bool legendPage) {
    server->expect(2068).body(Bytes().u8(2)).reply(2069, 0, rankwire::MainBody(m));
    server->expect(2050).body("").reply(2051, 0, rankwire::RankingBody(rankwire::TopThree(), {{21, "Friend", 2, 800}}));
    if (legendPage) {
        const rankwire::Main& s = m;
        const int16_t season = static_cast<int16_t>(s.season - 1 > 0 ? s.season - 1 : s.season - 1 + s.lastSeasons);
        const int32_t year = s.season - 1 > 0 ? s.year : s.year - 1;
        server->expect(2052)
            .body(rankwire::LegendRequest(year, season))
            .reply(2053, 0, rankwire::LegendBody({{31, "Legend A", 6, 9000}, {32, "Legend B", 5, 8000}}));
    }
}
