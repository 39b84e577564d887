/*
 * Puts the rank suites on a fixed starting point and scripts what the server answers when the rank
 * screen opens. SetUp gives the club known values and logs in; a test then calls ScriptEntry
 * before EnterRank, because the entry requests go out while EnterRank runs its frames and must
 * find their replies waiting. EnterRank hands back what Screen finds, which is null unless the
 * running scene is the rank scene.
 */
#include "ClubAccount.h"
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

void RankStage::SetUp() {
    ScreenStage::SetUp();
    ClearMarkers();
    CRanking::RankReload() = false;
    clubaccount::Fill();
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
    // Written before Enter, because what the screen does on opening depends on the scene the
    // player came from, as with the teamwork notice after a match result.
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
        // Season 5 of 2026 asks for season 4 of 2026. Season 1 gives 0, so lastSeasons is added
        // and the year drops by one: with 12 seasons that is season 12 of 2025.
        const int16_t season = static_cast<int16_t>(s.season - 1 > 0 ? s.season - 1 : s.season - 1 + s.lastSeasons);
        const int32_t year = s.season - 1 > 0 ? s.year : s.year - 1;
        server->expect(2052)
            .body(rankwire::LegendRequest(year, season))
            .reply(2053, 0, rankwire::LegendBody({{31, "Legend A", 6, 9000}, {32, "Legend B", 5, 8000}}));
    }
}
