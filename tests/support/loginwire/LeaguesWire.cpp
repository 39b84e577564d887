#include "LeaguesWire.h"

#include "EliteReplies.h"
#include "LegendReplies.h"
#include "RankReplies.h"

namespace loginwire {

namespace {
enum : uint16_t {
    kRankRanking = 2050,
    kRankLegends = 2052,
    kRankReward = 2066,
    kRankMain = 2068,
    kLegendMain = 2816,
    kEliteMain = 3584,
};

constexpr int64_t kPhaseSeconds = 5 * 3600;  // the legend vote phase and the cup's registration end in 5 hours

gameserver::SlmRankerSpec Ranker(int32_t uin, int16_t rank, const std::string& name) {
    gameserver::SlmRankerSpec r;
    r.uin = uin;
    r.rank = rank;
    r.emblem = static_cast<int16_t>(rank + 2);
    r.teamname = name;
    r.comment = "Go " + name;
    r.rankLeaguePoint = 1600 - 100 * rank;
    return r;
}
}  // namespace

void ServeLeagues(gameserver::ScriptedGameServer& server, const tagLoginAccount& account) {
    const int64_t now = static_cast<int64_t>(account.server_seconds);
    gameserver::SlmMainSpec legend;
    legend.leftTime = now + kPhaseSeconds;
    legend.rankers = {Ranker(2001, 1, "Harbour City"), Ranker(account.user.user_seq, 2, account.club.name),
                      Ranker(2003, 3, "Valley Athletic")};
    server.standing(kLegendMain, kLegendMain + 1, 0, gameserver::SlmMainBody(legend));

    gameserver::EliteMainSpec elite;
    elite.limitTime = kPhaseSeconds;
    elite.serverTime = now;
    server.standing(kEliteMain, kEliteMain + 1, 0, gameserver::EliteMain(elite));

    // The rank league: the account's grade and points with a club above and below, the top three, no friends
    // ranked, two legends of the season before, no season reward waiting.
    rankwire::Main rank;
    rank.grade = account.user.grade;
    rank.point = account.user.rank_point;
    server.standing(kRankMain, kRankMain + 1, 0, rankwire::MainBody(rank));
    server.standing(kRankRanking, kRankRanking + 1, 0, rankwire::RankingBody(rankwire::TopThree(), {}));
    server.standing(kRankLegends, kRankLegends + 1, 0,
                    rankwire::LegendBody({{31, "Harbour City", 6, 9000}, {32, "Valley Athletic", 5, 8000}}));
    server.standing(kRankReward, kRankReward + 1, 0, rankwire::RewardBody(0, 0, 0, {}, {}));
}

}  // namespace loginwire
