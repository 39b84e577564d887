// Rank-league rankings and reward tables.
#include "Packets2Ranking.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "CClubInfoManager.h"
#include "CPacketReader.h"
#include "CPacketWriter.h"
#include "Packets2Host.h"
#include "Packets2Links.h"

constexpr int16_t Packets2Ranking::kPlaceThresholds[kPlaceLists];

Packets2Host& Packets2Ranking::Host() {
    return static_cast<Packets2Host&>(*this);
}

int Packets2Ranking::GradeList(int wireGrade) {
    return wireGrade >= 2 && wireGrade <= kGradeLists ? wireGrade - 1 : 0;
}

int Packets2Ranking::PlaceList(int place) {
    for (int k = 1; k < kPlaceLists; ++k)
        if (kPlaceThresholds[k] == place) return k;
    return 0;
}

void Packets2Ranking::ChooseLegendSeason(int k) {
    const tagRankMain& m = Host().rank_main;
    const int d = m.season_count - k;
    if (d > 0) {
        year = m.season_year;
        month_count = d;
    } else {
        year = m.season_year - 1;
        month_count = d + m.last_season_count > 0 ? d + m.last_season_count : 0;
    }
}

void Packets2Ranking::API_JQ_SC_INFO_RANK_LEAGUE_RANKING(CPacketReader& r, int replyId) {
    top_rankers.clear();
    const int tops = r.count(NetWire{r.s32("top_rank_count").low8()}, 78);
    for (int i = 0; i < tops; ++i) {
        tagRankLeagueTopClub t;
        t.seq = r.s32("top_ranker_seq");
        t.rank = r.u8("top_ranker_rank");
        t.emblem = r.s16("top_ranker_emblem");
        r.text("top_ranker_teamname", 64, t.teamname);
        t.grade = static_cast<uint8_t>(Packets2Host::HeldGrade(r.u8("top_ranker_grade")));
        t.point = r.s32("top_ranker_point");
        t.rank_emblem = r.u8("top_ranker_rankemblem");
        t.vip_level = r.u8("top_ranker_viplevel");
        top_rankers.push_back(t);
    }
    friend_rankers.clear();
    const int friends = r.count(NetWire{static_cast<int16_t>(r.s32("rank_friend_count").low16())}, 76);
    for (int i = 0; i < friends; ++i) {
        tagRankLeagueFriend f;
        f.seq = r.s32("friend_ranker_seq");
        f.rank = r.u8("friend_ranker_rank");
        f.emblem = r.s16("friend_ranker_emblem");
        r.text("friend_ranker_teamname", 64, f.teamname);
        f.grade = static_cast<uint8_t>(Packets2Host::HeldGrade(r.u8("friend_ranker_grade")));
        f.point = r.s32("friend_ranker_point");
        friend_rankers.push_back(f);
    }

    tagRankMain& m = Host().rank_main;
    CClubInfoManager* club = Packets2Links::Club();
    tagRankLeagueFriend me;
    if (club) {
        me.emblem = club->my_team.team_emblem;
        std::snprintf(me.teamname, sizeof(me.teamname), "%s", club->my_team.team_name);
    }
    me.grade = static_cast<uint8_t>(m.now_grade);
    me.point = m.now_point;
    friend_rankers.push_back(me);
    std::sort(friend_rankers.begin(), friend_rankers.end(), cmpPoint);
    for (std::size_t i = 0; i < friend_rankers.size(); ++i) {
        if (std::strcmp(friend_rankers[i].teamname, me.teamname) == 0) {
            m.friend_rank = static_cast<int16_t>(i + 1);
            break;
        }
    }
    Packets2Links::Notify(replyId);
}

void Packets2Ranking::API_JQ_CS_INFO_RANK_LEAGUE_LEGEND(CPacketWriter& w) {
    w.s32("year", year);
    w.s16("month_count", static_cast<int16_t>(month_count));
}

void Packets2Ranking::API_JQ_SC_INFO_RANK_LEAGUE_LEGEND(CPacketReader& r, int replyId) {
    std::vector<tagRankLeagueLegend> season;
    const int count = r.count(NetWire{static_cast<int16_t>(r.s32("wCnt").low16())}, 80);
    for (int i = 0; i < count; ++i) {
        tagRankLeagueLegend l;
        l.seq = r.s32("friend_ranker_seq");
        l.rank = r.u8("friend_ranker_rank");
        l.emblem = r.s16("friend_ranker_emblem");
        r.text("friend_ranker_teamname", 64, l.teamname);
        l.power = r.s32("friend_ranker_pm");
        l.grade = static_cast<uint8_t>(Packets2Host::HeldGrade(r.u8("friend_ranker_grade")));
        l.point = r.s32("friend_ranker_point");
        season.push_back(l);
    }
    legend_seasons.push_back(std::move(season));
    Packets2Links::Notify(replyId);
}

void Packets2Ranking::API_JQ_CS_INFO_RANK_LEAGUE_GIFT(CPacketWriter&) {
    rank_gift_table.assign(kGradeLists, {});
}

void Packets2Ranking::API_JQ_SC_INFO_RANK_LEAGUE_GIFT(CPacketReader& r, int replyId) {
    if (rank_gift_table.size() != kGradeLists) rank_gift_table.resize(kGradeLists);
    const int count = r.count(r.s32("rank_league_gift_count"), 9);
    for (int i = 0; i < count; ++i) {
        tagRankGift g;
        g.grade = r.u8("grade");
        g.item_seq = r.s32("item_seq");
        g.item_count = r.s32("item_count");
        rank_gift_table[static_cast<std::size_t>(GradeList(g.grade))].push_back(g);
    }
    Packets2Links::Notify(replyId);
}

void Packets2Ranking::API_JQ_CS_INFO_RANK_LEAGUE_LEGEND_GIFT(CPacketWriter&) {
    legend_gift_table.assign(kPlaceLists, {});
}

void Packets2Ranking::API_JQ_SC_INFO_RANK_LEAGUE_LEGEND_GIFT(CPacketReader& r, int replyId) {
    if (legend_gift_table.size() != kPlaceLists) legend_gift_table.resize(kPlaceLists);
    const int count = r.count(r.s32("rank_league_gift_count"), 10);
    for (int i = 0; i < count; ++i) {
        tagRankGift g;
        g.grade = r.s16("grade");
        g.item_seq = r.s32("item_seq");
        g.item_count = r.s32("item_count");
        legend_gift_table[static_cast<std::size_t>(PlaceList(g.grade))].push_back(g);
    }
    Packets2Links::Notify(replyId);
}
