#include "LeaguesWire.h"

#include <algorithm>
#include <ctime>
#include <mutex>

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
    kVote = 2818,
    kComment = 2820,
    kSlmStart = 2824,
    kEliteMain = 3584,
};

constexpr int64_t kPhaseSeconds = 5 * 3600;
constexpr int kVoteGp = 10000;  // the legend vote phase and the cup's registration end in 5 hours

gameserver::SlmRankerSpec Ranker(int32_t uin, int16_t rank, const std::string& name) {
    gameserver::SlmRankerSpec r;
    r.uin = uin;
    r.rank = rank;
    r.emblem = static_cast<int16_t>(rank + 2);
    r.teamname = name;
    r.comment = "Go " + name;
    r.rankLeaguePoint = 1600 - 100 * rank;
    r.votes = 40 - 10 * rank;
    return r;
}

// The season as it stands for the run: the votes cast and the club's comment.
struct LegendSeason {
    std::mutex mutex;
    gameserver::SlmMainSpec main;
    int32_t own = 0;  // the account's uin

    bool voted() const {
        return std::any_of(main.rankers.begin(), main.rankers.end(),
                           [](const gameserver::SlmRankerSpec& r) { return r.voteStatus == 0; });
    }
    gameserver::SlmRankerSpec* ranker(int32_t uin) {
        for (gameserver::SlmRankerSpec& r : main.rankers)
            if (r.uin == uin) return &r;
        return nullptr;
    }
};
}  // namespace

void ServeLeagues(gameserver::ScriptedGameServer& server, const tagLoginAccount& account,
                  std::shared_ptr<PeerWallet> wallet) {
    const int64_t now = static_cast<int64_t>(account.server_seconds);
    auto season = std::make_shared<LegendSeason>();
    season->own = account.user.user_seq;
    gameserver::SlmMainSpec& legend = season->main;
    legend.leftTime = now + kPhaseSeconds;
    // The season is the server clock's year (a run under a pinned clock shows that year, not the machine's).
    const std::time_t seconds = static_cast<std::time_t>(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    legend.year = utc.tm_year + 1900;
    legend.rankers = {Ranker(2001, 1, "Harbour City"), Ranker(account.user.user_seq, 2, account.club.name),
                      Ranker(2003, 3, "Valley Athletic")};
    // A listed club's rows carry the match states instead of the votes, and its own comment is still to write.
    if (account.legend_listed) {
        legend.status = 1;
        legend.rankers[1].comment = "-1";
    }
    // In the league phase the listed club is invited (the card on the screen) and has a match to play against each
    // other club; its own row has none.
    if (account.legend_listed && account.legend_league) {
        legend.kind = 1;
        legend.flag = 1;
        legend.rankers[1].matchStatus = -1;
    }
    server.answering(kLegendMain, [season](const gameserver::Frame&) {
        std::lock_guard<std::mutex> lock(season->mutex);
        return gameserver::MakeReply(kLegendMain + 1, 0, gameserver::SlmMainBody(season->main));
    });
    // One vote a season, for a listed club, by a voter (a listed club votes not), for the 10,000 GP the screen asks
    // for (the sample's text says so).
    server.answering(kVote, [season, wallet](const gameserver::Frame& f) {
        std::lock_guard<std::mutex> lock(season->mutex);
        gameserver::SlmRankerSpec* r = f.body.size() >= 4 ? season->ranker(gameserver::S32At(f.body, 0)) : nullptr;
        if (!r || season->main.status != 0 || season->voted() || !wallet->pay(1, kVoteGp))
            return gameserver::MakeReply(kVote + 1, kNotServed);
        r->voteStatus = 0;
        ++r->votes;
        return gameserver::MakeReply(kVote + 1, 0, gameserver::Bytes().s32(wallet->totals().gp));
    });
    // A league match: a listed club in the league phase against another listed club it has not played; the
    // opponent's row shows it played. It costs nothing: the entrance starts it without a ball and its empty reply
    // tells the game of no balance.
    server.answering(kSlmStart, [season](const gameserver::Frame& f) {
        std::lock_guard<std::mutex> lock(season->mutex);
        gameserver::SlmRankerSpec* r = f.body.size() >= 4 ? season->ranker(gameserver::S32At(f.body, 0)) : nullptr;
        const bool listed = season->ranker(season->own) != nullptr;
        if (!r || !listed || r->uin == season->own || season->main.status != 1 || season->main.kind == 0 ||
            r->matchStatus != 0)
            return gameserver::MakeReply(kSlmStart + 1, kNotServed);
        r->matchStatus = 1;
        return gameserver::MakeReply(kSlmStart + 1, 0);  // the reply carries nothing
    });
    // The listed club's comment: the 72-byte field up to its first NUL.
    server.answering(kComment, [season](const gameserver::Frame& f) {
        std::lock_guard<std::mutex> lock(season->mutex);
        gameserver::SlmRankerSpec* r = season->ranker(season->own);
        const std::string text = f.body.substr(0, std::min<std::size_t>(72, f.body.size()));
        const std::string comment = text.substr(0, text.find('\0'));
        if (!r || season->main.status != 1 || comment.empty()) return gameserver::MakeReply(kComment + 1, kNotServed);
        r->comment = comment;
        return gameserver::MakeReply(kComment + 1, 0);
    });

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
