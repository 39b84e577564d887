// Rank-league rankings and reward tables.
#include "PacketsRanking.h"

#include "CPacketTable.h"
#include "CYvNet.h"
#include "PacketsIds.h"

namespace {

// The ranking row has no request function: only its reply is handled here. The other three rows
// pair a request with the reply that follows it, and the two gift pairs depend on that, because
// the request empties the table the reply fills.
const tagPacketRow kRankingRows[] = {
    {API_JQ_CS_INFO_RANK_LEAGUE_RANKING, "INFO_RANK_LEAGUE_RANKING", nullptr,
     &CPacketsRanking::API_JQ_SC_INFO_RANK_LEAGUE_RANKING, kPacketTraced},
    {API_JQ_CS_INFO_RANK_LEAGUE_LEGEND, "INFO_RANK_LEAGUE_LEGEND", &CPacketsRanking::API_JQ_CS_INFO_RANK_LEAGUE_LEGEND,
     &CPacketsRanking::API_JQ_SC_INFO_RANK_LEAGUE_LEGEND, kPacketTraced},
    {API_JQ_CS_INFO_RANK_LEAGUE_GIFT, "INFO_RANK_LEAGUE_GIFT", &CPacketsRanking::API_JQ_CS_INFO_RANK_LEAGUE_GIFT,
     &CPacketsRanking::API_JQ_SC_INFO_RANK_LEAGUE_GIFT, kPacketTraced},
    {API_JQ_CS_INFO_RANK_LEAGUE_LEGEND_GIFT, "INFO_RANK_LEAGUE_LEGEND_GIFT",
     &CPacketsRanking::API_JQ_CS_INFO_RANK_LEAGUE_LEGEND_GIFT, &CPacketsRanking::API_JQ_SC_INFO_RANK_LEAGUE_LEGEND_GIFT,
     kPacketTraced},
};

}  // namespace

// A namespace-scope const has internal linkage by default, so extern is needed for another source
// file to refer to this group. The row count comes from the array, so a new row needs no second
// edit.
extern const tagPacketGroup kPacketGroupRanking = {kRankingRows, sizeof(kRankingRows) / sizeof(kRankingRows[0])};

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "CClubInfoManager.h"
#include "CPacketReader.h"
#include "CPacketWriter.h"
#include "PacketsLinks.h"

namespace {

// Both reward tables: a count, then entries of a grade, item_seq and item_count, each filed into the list its
// grade picks. The grade table sends the grade in one byte, the place table the place in two.
void ReadGiftTable(CPacketReader& r, std::vector<std::vector<tagRankGift>>& table, int lists, int gradeBytes,
                   int (*listOf)(int)) {
    // Entries already in the table are kept here and new ones go behind them; emptying is left to
    // the gift requests. The resize only makes sure that every index listOf can return exists.
    if (table.size() != static_cast<std::size_t>(lists)) table.resize(static_cast<std::size_t>(lists));
    // One entry takes 9 bytes in the grade table (1 + 4 + 4) and 10 in the place table (2 + 4 +
    // 4).
    const int count = r.count(r.s32("rank_league_gift_count"), gradeBytes + 8);
    for (int i = 0; i < count; ++i) {
        tagRankGift g;
        g.grade = gradeBytes == 1 ? r.u8("grade") : r.s16("grade");
        g.item_seq = r.s32("item_seq");
        g.item_count = r.s32("item_count");
        table[static_cast<std::size_t>(listOf(g.grade))].push_back(g);
    }
}

}  // namespace

// Before C++17 a static constexpr array that is indexed at run time needs this definition outside
// the class; from C++17 on it is redundant.
constexpr int16_t CPacketsRanking::kPlaceThresholds[kPlaceLists];

// Wire grades 1 to 6 give lists 0 to 5, so grade 4 goes to list 3. Anything outside that range
// falls into list 0 beside grade 1, which keeps the result a valid index.
int CPacketsRanking::GradeList(int wireGrade) {
    return wireGrade >= 2 && wireGrade <= kGradeLists ? wireGrade - 1 : 0;
}

// The match is exact, not a range: place 10 gives list 3 and place 500 list 8. The loop starts at
// 1 because place 1 already gets list 0 from the final return, as does an unlisted place such as
// 4.
int CPacketsRanking::PlaceList(int place) {
    for (int k = 1; k < kPlaceLists; ++k)
        if (kPlaceThresholds[k] == place) return k;
    return 0;
}

// Goes back across one year boundary at most. With season_count 3, k = 1 gives month 2 of
// season_year. With season_count 2, last_season_count 12 and k = 3, d is -1 and the result is
// month 11 of the year before. Going back further than that year reaches gives month_count 0.
void CPacketsRanking::ChooseLegendSeason(CYvNet& net, int k) {
    const tagRankMain& m = net.rank_main;
    const int d = m.season_count - k;
    if (d > 0) {
        net.year = m.season_year;
        net.month_count = d;
    } else {
        net.year = m.season_year - 1;
        net.month_count = d + m.last_season_count > 0 ? d + m.last_season_count : 0;
    }
}

void CPacketsRanking::API_JQ_SC_INFO_RANK_LEAGUE_RANKING(CYvNet& net, CPacketReader& r, int replyId) {
    net.top_rankers.clear();
    // Only the low byte of the 32-bit count is used, while the friend count below keeps 16 bits.
    // 78 is the size of one record: 4 + 1 + 2 + 64 + 1 + 4 + 1 + 1.
    const int tops = r.count(NetWire{r.s32("top_rank_count").low8()}, 78);
    for (int i = 0; i < tops; ++i) {
        tagRankLeagueTopClub t;
        t.seq = r.s32("top_ranker_seq");
        t.rank = r.u8("top_ranker_rank");
        t.emblem = r.s16("top_ranker_emblem");
        r.text("top_ranker_teamname", 64, t.teamname);
        t.grade = static_cast<uint8_t>(CPacketsRank::HeldGrade(r.u8("top_ranker_grade")));
        t.point = r.s32("top_ranker_point");
        t.rank_emblem = r.u8("top_ranker_rankemblem");
        t.vip_level = r.u8("top_ranker_viplevel");
        net.top_rankers.push_back(t);
    }
    net.friend_rankers.clear();
    const int friends = r.count(NetWire{static_cast<int16_t>(r.s32("rank_friend_count").low16())}, 76);
    for (int i = 0; i < friends; ++i) {
        tagRankLeagueFriend f;
        f.seq = r.s32("friend_ranker_seq");
        f.rank = r.u8("friend_ranker_rank");
        f.emblem = r.s16("friend_ranker_emblem");
        r.text("friend_ranker_teamname", 64, f.teamname);
        f.grade = static_cast<uint8_t>(CPacketsRank::HeldGrade(r.u8("friend_ranker_grade")));
        f.point = r.s32("friend_ranker_point");
        net.friend_rankers.push_back(f);
    }

    tagRankMain& m = net.rank_main;
    CClubInfoManager* club = CPacketsLinks::Club();
    tagRankLeagueFriend me;
    if (club) {
        me.emblem = club->my_team.team_emblem;
        std::snprintf(me.teamname, sizeof(me.teamname), "%s", club->my_team.team_name);
    }
    // now_grade is copied without HeldGrade, unlike the wire grades above, which are lowered by
    // one as they are read.
    me.grade = static_cast<uint8_t>(m.now_grade);
    me.point = m.now_point;
    net.friend_rankers.push_back(me);
    std::sort(net.friend_rankers.begin(), net.friend_rankers.end(), cmpPoint);
    // The list position becomes a 1-based rank, so the entry at index 0 gets friend_rank 1. This
    // has to follow the sort, since the user's entry was appended at the end.
    for (std::size_t i = 0; i < net.friend_rankers.size(); ++i) {
        if (std::strcmp(net.friend_rankers[i].teamname, me.teamname) == 0) {
            m.friend_rank = static_cast<int16_t>(i + 1);
            break;
        }
    }
    net.NotifyReceive(replyId);
}

void CPacketsRanking::API_JQ_CS_INFO_RANK_LEAGUE_LEGEND(CYvNet& net, CPacketWriter& w) {
    w.s32("year", net.year);
    w.s16("month_count", static_cast<int16_t>(net.month_count));
}

void CPacketsRanking::API_JQ_SC_INFO_RANK_LEAGUE_LEGEND(CYvNet& net, CPacketReader& r, int replyId) {
    std::vector<tagRankLeagueLegend> season;
    const int count = r.count(NetWire{static_cast<int16_t>(r.s32("wCnt").low16())}, 80);
    for (int i = 0; i < count; ++i) {
        tagRankLeagueLegend l;
        l.seq = r.s32("friend_ranker_seq");
        l.rank = r.u8("friend_ranker_rank");
        l.emblem = r.s16("friend_ranker_emblem");
        r.text("friend_ranker_teamname", 64, l.teamname);
        l.power = r.s32("friend_ranker_pm");
        l.grade = static_cast<uint8_t>(CPacketsRank::HeldGrade(r.u8("friend_ranker_grade")));
        l.point = r.s32("friend_ranker_point");
        season.push_back(l);
    }
    // Each reply adds one list, even an empty one, so the index of a season is the order in which
    // its reply arrived. Nothing here clears earlier seasons.
    net.legend_seasons.push_back(std::move(season));
    net.NotifyReceive(replyId);
}

// Writes no fields; its work is to leave six empty lists, so that the reply, which only appends,
// does not double the entries of an earlier one.
void CPacketsRanking::API_JQ_CS_INFO_RANK_LEAGUE_GIFT(CYvNet& net, CPacketWriter&) {
    net.rank_gift_table.assign(kGradeLists, {});
}

void CPacketsRanking::API_JQ_SC_INFO_RANK_LEAGUE_GIFT(CYvNet& net, CPacketReader& r, int replyId) {
    ReadGiftTable(r, net.rank_gift_table, kGradeLists, 1, &GradeList);
    net.NotifyReceive(replyId);
}

void CPacketsRanking::API_JQ_CS_INFO_RANK_LEAGUE_LEGEND_GIFT(CYvNet& net, CPacketWriter&) {
    net.legend_gift_table.assign(kPlaceLists, {});
}

void CPacketsRanking::API_JQ_SC_INFO_RANK_LEAGUE_LEGEND_GIFT(CYvNet& net, CPacketReader& r, int replyId) {
    ReadGiftTable(r, net.legend_gift_table, kPlaceLists, 2, &PlaceList);
    net.NotifyReceive(replyId);
}
