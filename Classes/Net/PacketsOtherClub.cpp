// Another user's club and the opponent built from it.
#include "PacketsOtherClub.h"

#include "CPacketTable.h"
#include "CYvNet.h"
#include "PacketsIds.h"

#include <cstdio>

#include "CClubInfoManager.h"
#include "CModelHostRole.h"
#include "CPacketReader.h"
#include "CPacketWriter.h"
#include "PacketsLinks.h"
#include "Rand.h"
#include "ZKSQLiteHelper.h"

namespace {

// One request and its reply; building the opponent is not tied to a packet and is called
// separately.
const tagPacketRow kOtherClubRows[] = {
    {API_JQ_CS_INFO_OTHER, "INFO_OTHER", &CPacketsOtherClub::API_JQ_CS_INFO_OTHER,
     &CPacketsOtherClub::API_JQ_SC_INFO_OTHER, kPacketTraced},
};

}  // namespace

extern const tagPacketGroup kPacketGroupOtherClub = {kOtherClubRows,
                                                     sizeof(kOtherClubRows) / sizeof(kOtherClubRows[0])};

// other_seq selects the user and must be set before the request is sent.
void CPacketsOtherClub::API_JQ_CS_INFO_OTHER(CYvNet& net, CPacketWriter& w) {
    w.s32("other_seq", net.other_seq);
}

void CPacketsOtherClub::API_JQ_SC_INFO_OTHER(CYvNet& net, CPacketReader& r, int replyId) {
    CClubInfoManager* club = CPacketsLinks::Club();
    // Takes the team values when there is no club manager. The reply is then still read to its
    // end, and the net object, player list and formation slots are filled as usual.
    tagTeamInfo scratch;
    tagTeamInfo& opp = club ? club->opp_team : scratch;

    net.other_level = r.s32("other_level");
    opp.team_emblem = r.s16("other_emblem").low8();
    r.text("other_team_name", 64, opp.team_name);
    // This value and the next are read only to move the reader on; without these two lines the
    // strategy bytes would be taken from the wrong place.
    r.s32("other_team_pm");
    r.s32("other_por");
    opp.team_strategy_match = r.u8("team_strategy_match");
    opp.team_strategy_attack = r.u8("team_strategy_attack");
    opp.team_strategy_defense = r.u8("team_strategy_defense");
    opp.team_strategy_pass = r.u8("team_strategy_pass");
    // The converted grade, not the raw wire value, is stored, and the same value is copied to the
    // team's now_grade at the end.
    net.other_rank_grade = CPacketsRank::HeldGrade(r.s32("other_rank_grade"));
    net.other_rank_point = r.s32("other_rank_point");
    // Taker indexes are found again when the squad is lined up.
    opp.take_penalty_player_seq = r.s32("other_kick_penalty");
    opp.take_free_player_seq = r.s32("other_kick_FreeKick");
    opp.take_long_free_player_seq = r.s32("other_LongFreeKick");
    opp.take_corner_player_seq = r.s32("other_Corner");
    for (int8_t& k : opp.kicker_index) k = -1;
    // The low byte is taken as signed and then limited to 0..100: 80 stays 80, 120 becomes 100,
    // and 200 turns into -56 and ends as 0.
    opp.team_work = static_cast<uint8_t>(NetWire{static_cast<int8_t>(r.s32("other_team_work").low8())}.clamp(0, 100));
    r.s32("other_fw_item_seq");
    r.s32("other_mf_item_seq");
    r.s32("other_df_item_seq");
    r.s32("other_gk_item_seq");
    // The four item numbers above are consumed but not used: the opponent gets -1 in all four
    // places, whatever the reply says.
    opp.fw_item_seq = opp.mf_item_seq = opp.df_item_seq = opp.gk_item_seq = -1;

    std::vector<tagPlayerInfo>& list = net.recv_player_list;
    list.clear();
    // May be null, in which case the positions are dropped and only the player list is filled.
    tagFormationSlot* slots = CModelHostRole::FormationSlots();
    for (int i = 0; i < kStarters; ++i) {
        // Starts from a blank card, since the record carries just part of a player. The rest is
        // added from the catalogue in MakeOppClubInfoFromRecvPlayerList.
        tagPlayerInfo p = tagPlayerInfo::MakeBlank();
        p.player_cardId = r.s32("other_player_id");
        p.player_condition = r.s32("other_player_condition").low8();
        // Kept in a local because the position belongs to the formation slot and not to the
        // player; it has to be read here to keep the wire order.
        const int32_t xy = r.s32("other_player_XY");
        p.player_re_level = r.s32("other_player_re_level").low8();
        p.player_first_skill = static_cast<int16_t>(r.s32("other_player_First_Skill").low16());
        p.player_second_skill = static_cast<int16_t>(r.s32("other_player_Second_Skill").low16());
        p.player_seq = r.s32("other_player_seq");
        p.player_potenial = r.s32("player_latent").low8();
        p.player_position = r.s32("other_player_position");
        p.player_card_class = r.u8("other_player_class");
        p.player_captain_skill =
            tagPlayerInfo::CaptainSkillFromWire(static_cast<int16_t>(r.s32("captain_skill").low16()));
        p.player_first_skill_lv = r.s32("first_skill_lv").low8();
        p.player_second_skill_lv = r.s32("second_skill_lv").low8();
        p.player_captain_skill_lv = static_cast<int8_t>(r.s32("captain_skill_lv").low8());
        if (slots) {
            // Slot i takes the i-th player of the reply. All three presets get the same player and
            // position as the current line-up, so none keeps values of a previous opponent.
            tagFormationSlot& slot = slots[i];
            slot.player_seq = static_cast<int32_t>(p.player_seq);
            slot.player_xy = xy;
            for (int k = 0; k < 3; ++k) {
                slot.preset_seq[k] = slot.player_seq;
                slot.preset_xy[k] = xy;
            }
        }
        list.push_back(p);
    }
    opp.rank_league_emblem = static_cast<int8_t>(r.u8("rank_league_emblem"));
    opp.vip_grade = r.s32("vip grade");
    opp.now_grade = static_cast<uint8_t>(net.other_rank_grade);
    opp.now_point = net.other_rank_point;
    net.NotifyReceive(replyId);
}

// Needs the list left by API_JQ_SC_INFO_OTHER and can be called again, since it empties the squad
// first. Without a club manager it does nothing.
void CPacketsOtherClub::MakeOppClubInfoFromRecvPlayerList(CYvNet& net) {
    CClubInfoManager* club = CPacketsLinks::Club();
    if (!club) return;
    tagTeamInfo& opp = club->opp_team;
    opp.squad.clear();
    {
        // The squad's catalogue statements in one read of the catalogue.
        ZKSQLiteReadBatch batch("GameData.sqlite");
        // Received values are laid over a card built from the catalogue, so the order is fixed:
        // catalogue first, server values second. A skipped player makes the squad shorter than the
        // slots, so index i of one need not match index i of the other; player_seq is what links
        // them.
        for (const tagPlayerInfo& rec : net.recv_player_list) {
            // Sixteen bytes are enough for any 32-bit number: at most 11 characters with the sign,
            // plus the terminator.
            char cardId[16];
            std::snprintf(cardId, sizeof(cardId), "%d", rec.player_cardId);
            tagPlayerInfo card = club->MakePlayerInfo(cardId, 0);
            if (card.player_cardId == 0) continue;  // not in the catalogue: the opponent plays without him
            CYvNet::ApplyServerValues(card, rec, CYvNet::SERVER_VALUES_OTHER_CLUB);
            opp.squad.push_back(card);
        }
    }
    // Has to follow the loop, as it works on the team whose squad has just been completed.
    opp.MakeTeamInfo();
    // Collects every kit colour but the user's own, so the two teams never wear the same. If
    // kKitColours were 4 and the user wore 1, the array would hold 0, 2 and 3, and one of them is
    // drawn. The limit on n matters when the user's colour is outside the range: nothing is then
    // skipped, and without it the array would overflow.
    int colours[kKitColours - 1];
    int n = 0;
    for (int c = 0; c < kKitColours && n < kKitColours - 1; ++c)
        if (c != club->my_team.uniform_color) colours[n++] = c;
    opp.uniform_color = static_cast<uint8_t>(colours[Rand(n)]);
}
