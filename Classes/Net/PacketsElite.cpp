// The elite cup.
#include "PacketsElite.h"

#include "CPacketTable.h"
#include "CYvNet.h"
#include "PacketsIds.h"

#include <cstdint>
#include <cstring>
#include <limits>

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CPacketReader.h"
#include "CPacketWriter.h"
#include "PacketsLinks.h"

// Reads and builds the elite cup packets. The bracket table decides how the main reply is read:
// its row for the stage tells how many clubs follow, whether each leads with a user number, and
// how many advancing user numbers come after them. Replies fill members of the packet singleton
// and then notify, so a listener finds the data complete. The own club is recognised by its team
// name, in the main reply as well as in the history. The entry request is built from the elite-cup
// team held by the game data.
const CPacketsElite::tagBracketPart CPacketsElite::kBracketParts[] = {
    {3, 32, false, 0},  // round of 32
    {4, 16, false, 0},  // bracket of 16
    {5, 16, true, 8},   // round of 16 played
    {6, 16, true, 4},   // quarter-finals played
    {7, 4, true, 0},    // final and third place
    {8, 4, true, 4},    // uin3, uin4, two uin2
};

namespace {

// A null builder marks a request for which this class writes no fields. The rows pair each request
// id with the parser of its reply, so both must be changed together.
const tagPacketRow kEliteRows[] = {
    {API_JQ_CS_INFO_ELITE_MAIN, "INFO_ELITE_MAIN", nullptr, &CPacketsElite::API_JQ_SC_INFO_ELITE_MAIN, kPacketTraced},
    {API_JQ_CS_REG_ELITE_CUP, "REG_ELITE_CUP", &CPacketsElite::API_JQ_CS_REG_ELITE_CUP, &CPacketTable::ParseNotify,
     kPacketTraced},
    {API_JQ_CS_INFO_MY_ELITE_TEAM, "INFO_MY_ELITE_TEAM", nullptr, &CPacketsElite::API_JQ_SC_INFO_MY_ELITE_TEAM,
     kPacketTraced},
    {API_JQ_CS_INFO_HISTORY_ELITE_CUP, "INFO_HISTORY_ELITE_CUP", &CPacketsElite::API_JQ_CS_INFO_HISTORY_ELITE_CUP,
     &CPacketsElite::API_JQ_SC_INFO_HISTORY_ELITE_CUP, kPacketTraced},
    {API_JQ_CS_INFO_MY_HISTORY_ELITE_CUP, "INFO_MY_HISTORY_ELITE_CUP", nullptr,
     &CPacketsElite::API_JQ_SC_INFO_MY_HISTORY_ELITE_CUP, kPacketTraced},
};

constexpr int kStarters = 11;
constexpr int kHistoryLeaders = 8;
constexpr int kHistoryClubs = 16;
constexpr int kPlaces = 4;

// Gives the club manager's own text, not a copy, and an empty string while there is no club.
// Callers must test the first character before comparing, or a slot with an empty name would count
// as the own club.
const char* OwnTeamName() {
    CClubInfoManager* club = CPacketsLinks::Club();
    return club ? club->my_team.team_name : "";
}

// The slot among the first `slots` whose user number is `uin`, -1 none.
int SlotOfUin(const tagEliteMain& m, int slots, int32_t uin) {
    for (int s = 0; s < slots; ++s)
        if (m.uin[s] == uin) return s;
    return -1;
}

}  // namespace

// A const at namespace scope is private to its source file by default; extern makes the group
// visible to the packet table.
extern const tagPacketGroup kPacketGroupElite = {kEliteRows, sizeof(kEliteRows) / sizeof(kEliteRows[0])};

const CPacketsElite::tagBracketPart* CPacketsElite::FindBracketPart(int statusSeq) {
    // A stage outside the table gives null, and the main reply then holds no club block.
    for (const tagBracketPart& p : kBracketParts)
        if (p.status_seq == statusSeq) return &p;
    return nullptr;
}

void CPacketsElite::API_JQ_SC_INFO_ELITE_MAIN(CYvNet& net, CPacketReader& r, int replyId) {
    tagEliteMain& m = net.elite_main;
    m.Joinded = r.u8("Joinded");
    m.status_seq = r.s8("status_seq");
    // Two seconds later than the server's limit; a limit at the top of the range stays there.
    const int64_t limit = r.s64("LimitTime").as<int64_t>();
    // The test comes before the addition because signed overflow is undefined. A limit of 1000
    // becomes 1002.
    m.LimitTime = limit > std::numeric_limits<int64_t>::max() - 2 ? std::numeric_limits<int64_t>::max() : limit + 2;
    // The record outlives the reply, so the slot of an earlier stage must go before the names are
    // compared; -1 remains when the own club is not in this bracket.
    m.my_slot = -1;
    const char* own = OwnTeamName();
    if (const tagBracketPart* part = FindBracketPart(m.status_seq)) {
        for (int slot = 0; slot < part->teams; ++slot) {
            // Stages 3 and 4 send no user numbers, and reading one there would shift every later
            // field.
            if (part->with_uin) m.uin[slot] = r.s32("uin");
            m.emblem[slot] = r.s32("emblem");
            r.text("team_name", 64, m.team_name[slot]);
            if (own[0] != '\0' && std::strcmp(m.team_name[slot], own) == 0) m.my_slot = slot;
        }
        if (part->advanced > 0) {
            // Eight places match the largest advanced count in the bracket table, that of stage 5.
            // A row with a larger count needs a larger array.
            int32_t listed[4 + 4] = {};
            for (int i = 0; i < part->advanced; ++i) listed[i] = r.s32("uin");
            m.advance_slots.clear();
            // Stage 8 names uin3, uin4 and then the two finalists; the finalists go first.
            static const int kStage8Order[4] = {2, 3, 0, 1};
            for (int i = 0; i < part->advanced; ++i) {
                // At stage 8 the wire order 30, 40, 10, 20 is taken as 10, 20, 30, 40.
                const int32_t uin = m.status_seq == 8 ? listed[kStage8Order[i]] : listed[i];
                const int slot = SlotOfUin(m, part->teams, uin);
                // A user number found in no slot is dropped, so the list can be shorter than the
                // advanced count.
                if (slot >= 0) m.advance_slots.push_back(slot);
            }
        }
    }
    m.NowServerTime = r.s64("NowServerTime");
    net.NotifyReceive(replyId);
}

void CPacketsElite::API_JQ_CS_REG_ELITE_CUP(CYvNet&, CPacketWriter& w) {
    CGameData* data = CGameData::sharedGameData();
    tagTeamInfo none;
    // Without game data a default team is sent, so the request keeps its full set of fields.
    const tagTeamInfo& t = data ? data->elite_cup_team : none;
    const int size = static_cast<int>(t.squad.size());
    w.s32("iFwCount", t.line_count[3]);
    // Four line counts go out as three: lines of 4, 2, 3 and 1 are sent as 4 defenders, 5
    // midfielders and 1 forward.
    w.s32("iMFCount", t.line_count[1] + t.line_count[2]);
    w.s32("iDFCount", t.line_count[0]);
    w.s32("iStBass", t.team_strategy_match);
    w.s32("iStAtk", t.team_strategy_attack);
    w.s32("iStDef", t.team_strategy_defense);
    w.s32("iStPass", t.team_strategy_pass);
    int sum = 0;
    int best = 0;
    for (int i = 0; i < kStarters && i < size; ++i) {
        sum += t.GetPlayerPower(i, STAT_TYPE_POSITION, -1);
        const int power = t.GetPlayerPower(i, STAT_TYPE_TEAMWORK, -1);
        if (power > best) best = power;
    }
    // Missing team work costs half its amount, in whole numbers. A sum of 880 with team work 80
    // gives 80 x 90 / 100 = 72. The divisor stays 11 for a short squad, so absent starters count
    // as zero.
    w.s32("iTeamPower", sum / kStarters * (100 - (100 - t.team_work) / 2) / 100);
    w.s32("iTeamSpeed", t.GetBest11PlayerState(STAT_SPEED));
    w.s32("iTeamPass", t.GetBest11PlayerState(STAT_PASS));
    w.s32("iTeamSkillCount", t.GetBest11PlayerSkillCount());
    w.s32("iTeamGk", size > 0 ? t.GetPlayerPower(0, STAT_TYPE_TEAMWORK, -1) : 0);
    w.s32("iTeamBestPower", best);
    w.s32("PlayerID", size > 0 ? t.squad[0].player_id : 0);
    w.s32("iPlayerXY", 0);
    // All ten remaining starters are written even when the squad is shorter, with id 0 for the
    // absent ones, so the equipment fields keep their place. The spots leave out the first
    // starter, hence the index one lower.
    for (int i = 1; i < kStarters; ++i) {
        const tagPoint& spot = t.spot[i - 1];
        w.s32("PlayerID", i < size ? t.squad[static_cast<std::size_t>(i)].player_id : 0);
        // Packs the spot into one number: x 3 and y 7 give 307. The inner cast drops any fraction
        // of x times 100 before y is added.
        w.s32("iPlayerXY", static_cast<int32_t>(static_cast<float>(static_cast<int>(spot.x * 100)) + spot.y));
    }
    w.s32("equip", t.gk_item_seq);
    w.s32("equip", t.df_item_seq);
    w.s32("equip", t.mf_item_seq);
    w.s32("equip", t.fw_item_seq);
}

void CPacketsElite::API_JQ_SC_INFO_MY_ELITE_TEAM(CYvNet& net, CPacketReader& r, int replyId) {
    net.my_elite_team.iTeamPower = r.s32("iTeamPower");
    for (int k = 0; k < kStarters; ++k) {
        net.my_elite_team.PlayerID[k] = r.s32("PlayerID");
        const int32_t xy = r.s32("PositionXY");
        // Undoes the packing of the entry request: 307 becomes x 3 and y 7, which holds for y from
        // 0 to 99.
        net.my_elite_team.pos_x[k] = xy / 100;
        net.my_elite_team.pos_y[k] = xy % 100;
    }
    net.NotifyReceive(replyId);
}

void CPacketsElite::API_JQ_CS_INFO_HISTORY_ELITE_CUP(CYvNet& net, CPacketWriter& w) {
    w.s32("RecvDay", net.RecvDay);
}

void CPacketsElite::API_JQ_SC_INFO_HISTORY_ELITE_CUP(CYvNet& net, CPacketReader& r, int replyId) {
    tagEliteCupHistoryInfo h;
    int32_t rank[kHistoryLeaders] = {};
    for (int i = 0; i < kHistoryLeaders; ++i) {
        rank[i] = r.s32("rank");
        h.emblem8[i] = r.s32("emblem");
        r.text("team_name", 64, h.name8[i]);
    }
    // Lists the first four leaders by rank, as indices into name8: ranks 2, 1, 4, 3 give 1, 0, 3,
    // 2.
    for (int p = 1; p <= kPlaces; ++p) {
        for (int i = 0; i < kPlaces; ++i) {
            if (rank[i] == p) {
                h.place_index.push_back(i);
                break;
            }
        }
    }
    const char* own = OwnTeamName();
    for (int j = 0; j < kHistoryClubs; ++j) {
        // Read only to step over it; the leaders come without user numbers, so the two lists are
        // joined by name.
        r.s32("uin");
        h.emblem16[j] = r.s32("emblem");
        r.text("team_name", 64, h.name16[j]);
        // Every club starts at 16 and is lowered below if it is also among the leaders: 1 to 4 for
        // the places, 8 for the last four leaders.
        h.stage16[j] = 16;
        if (own[0] != '\0' && std::strcmp(h.name16[j], own) == 0) h.my_index = j;
    }
    auto setStage = [&](const char* name, int stage) {
        for (int j = 0; j < kHistoryClubs; ++j) {
            if (std::strcmp(h.name16[j], name) == 0) {
                h.stage16[j] = stage;
                return;
            }
        }
    };
    for (std::size_t k = 0; k < h.place_index.size(); ++k) setStage(h.name8[h.place_index[k]], static_cast<int>(k) + 1);
    for (int i = kPlaces; i < kHistoryLeaders; ++i) setStage(h.name8[i], 8);
    net.elite_history.push_back(std::move(h));
    net.NotifyReceive(replyId);
}

void CPacketsElite::API_JQ_SC_INFO_MY_HISTORY_ELITE_CUP(CYvNet& net, CPacketReader& r, int replyId) {
    net.stauts = r.s32("stauts");
    net.last_rank = r.s32("last_rank");
    const int shownRank = CPacketsLinks::SettingInt("E_MSG_RANK", -1);
    const int shownStatus = CPacketsLinks::SettingInt("E_MSG_STATUS", -1);
    net.elite_notice = 1;
    // Testing for -1 first matters: an unset rank setting is also -1 and would otherwise equal a
    // missing rank in the next branch.
    if (net.last_rank == -1 || net.stauts <= 2) {
        net.elite_notice = 0;
    } else if (shownRank == net.last_rank) {
        // A rank already shown is not announced again, except rank 4 when the status has reached 9
        // and the stored status was not 9.
        net.elite_notice = (shownRank == 4 && shownStatus != 9 && net.stauts == 9) ? 1 : 0;
    } else if ((net.stauts == 7 || net.stauts == 8) && (net.last_rank == 4 || net.last_rank == 2)) {
        net.elite_notice = 0;
    }
    net.NotifyReceive(replyId);
}
