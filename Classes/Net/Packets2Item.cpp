// Card packs and item use.
#include "Packets2Item.h"

#include <cstdio>

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CPacketReader.h"
#include "CPacketWriter.h"
#include "CYvNet.h"
#include "Packets2Links.h"

namespace {

// An elite-cup squad of exactly this size is taken as the registered eleven and left alone when a
// new card arrives.
constexpr int kEliteRegisteredEleven = 11;
constexpr int8_t kKeyNotPlaced = 3;

// The server's values of a received card over a card freshly built from the catalogue.
void OverwriteServerValues(tagPlayerInfo& card, const tagPlayerInfo& rec) {
    card.player_seq = rec.player_seq;
    card.player_position = rec.player_position;
    card.player_condition = rec.player_condition;
    card.player_potenial = rec.player_potenial;
    card.player_card_class = rec.player_card_class;
    card.player_re_level = rec.player_re_level;
    // The cast turns 255 into -1, so a received key of -1 is stored as 3; other keys are copied
    // unchanged.
    card.player_key = rec.player_key == static_cast<int8_t>(255) ? kKeyNotPlaced : rec.player_key;
    card.player_cardtype = rec.player_cardtype;
    card.player_attrib = rec.player_attrib;
    card.player_first_skill = rec.player_first_skill;
    card.player_second_skill = rec.player_second_skill;
    card.player_re_point = rec.player_re_point;
    card.limit_sale_player_cnt = rec.limit_sale_player_cnt;
    for (int i = 0; i < 3; ++i) card.preset_group[i] = rec.preset_group[i];
}

}  // namespace

// Moves one card per call, so a caller repeats it until it returns -1. The card is built from its
// catalogue id and then overlaid with the server's values. Without a club it also returns -1, and
// the card stays queued.
int Packets2Item::GetCardOpenPlayer() {
    CYvNet& net = Packets2Links::Net();
    CClubInfoManager* club = Packets2Links::Club();
    if (net.received_cards.empty() || !club) return -1;
    // Taken as a copy because pop_front() below destroys the queued element while its serial is
    // still needed for MarkNewPlayer().
    const tagPlayerInfo rec = net.received_cards.front();
    char cardId[16];
    std::snprintf(cardId, sizeof(cardId), "%d", rec.player_cardId);
    const tagPlayerInfo fresh = club->MakePlayerInfo(cardId, 0);

    std::vector<tagPlayerInfo>& squad = club->my_team.squad;
    // Read before the push, so it is the new card's own index: a squad of 18 gives 18 and then
    // holds 19.
    const int index = static_cast<int>(squad.size());
    // Growing the vector can move its cards, so a pointer into the squad, such as skill_player,
    // has to be taken again afterwards.
    squad.push_back(fresh);
    OverwriteServerValues(squad.back(), rec);

    // A copy of the whole club (not the registered eleven) grows with the squad.
    if (CGameData* data = CGameData::sharedGameData()) {
        std::vector<tagPlayerInfo>& elite = data->elite_cup_team.squad;
        // An empty copy stays empty and one of 11 stays at 11, while one of 18 grows to 19.
        if (!elite.empty() && static_cast<int>(elite.size()) != kEliteRegisteredEleven) {
            elite.push_back(fresh);
            OverwriteServerValues(elite.back(), rec);
        }
    }
    net.received_cards.pop_front();
    // Runs once the squad already holds the card, so the hook can find it there.
    Packets2Links::AddPlayerRow();
    Packets2Links::MarkNewPlayer(rec.player_seq);
    return index;
}

// Pack opening --------------------------------------------------------------------------------------------------

void Packets2Item::API_JQ_CS_OPEN_PLAYER_CARD_ITEM(CPacketWriter& w) {
    w.s32("item_id", Packets2Links::Net().item_id);
    w.s8("card_kind", card_kind);
}

// Starts from a blank card so that a field the reader does not fill still has a defined value.
void Packets2Item::QueueOpenedCard(CPacketReader& r) {
    tagPlayerInfo card = tagPlayerInfo::MakeBlank();
    CYvNet::ReadReceivedCard(r, card);
    Packets2Links::Net().QueueReceivedCard(card);
}

void Packets2Item::API_JQ_SC_OPEN_PLAYER_CARD_ITEM(CPacketReader& r, int replyId) {
    QueueOpenedCard(r);
    Packets2Links::SetMissionFlag(r.flag("mission_flg"));
    Packets2Links::SetDailyMissionFlag(r.flag("daily_mission_flg"));
    Packets2Links::Notify(replyId);
}

void Packets2Item::API_JQ_SC_OPEN_PLAYER_CARD_ITEM_V2(CPacketReader& r, int replyId) {
    const int32_t wire = r.s32("player_count");
    // The result of count(), not the raw wire number, drives the loop and is what player_count
    // reports.
    const int count = r.count(wire, CYvNet::kReceivedCardBytes);
    player_count = count;  // the cards actually queued, which the screen then reveals
    for (int i = 0; i < count; ++i) QueueOpenedCard(r);
    Packets2Links::SetMissionFlag(r.flag("mission_flg"));
    Packets2Links::SetDailyMissionFlag(r.flag("daily_mission_flg"));
    Packets2Links::Notify(replyId);
}

// Item use ------------------------------------------------------------------------------------------------------

void Packets2Item::API_JQ_CS_CHANGE_PLAYER_POSITION(CPacketWriter& w) {
    w.s32("player_seq", Packets2Links::PlayerSeq());
    w.s8("player_position", static_cast<int8_t>(player_position));
}

void Packets2Item::API_JQ_SC_CHANGE_PLAYER_POSITION(CPacketReader& r, int replyId) {
    Packets2Links::SetMissionFlag(r.flag("mission_flg"));
    Packets2Links::Notify(replyId);
}

void Packets2Item::API_JQ_CS_SKILL_RESTORE_ITEM(CPacketWriter& w) {
    // With no card chosen the request still goes out, with serial 0.
    w.s32("player_seq", skill_player ? static_cast<int32_t>(skill_player->player_seq) : 0);
    w.s8("skill_kind", is_first_skill ? 0 : 1);
}

// The body is the restore body plus one byte, so a change to the restore request alters this one
// too.
void Packets2Item::API_JQ_CS_CHANGE_SKILL_ITEM(CPacketWriter& w) {
    API_JQ_CS_SKILL_RESTORE_ITEM(w);
    w.s8("use_item_kind", use_item_kind);
}

// Both values are read before the null test, so the fields after them stay aligned even when no
// card is set. Only the low 16 bits of each are kept.
void Packets2Item::ReadSkills(CPacketReader& r) {
    const int16_t first = static_cast<int16_t>(r.s32("player_First_Skill").low16());
    const int16_t second = static_cast<int16_t>(r.s32("player_Second_Skill").low16());
    if (skill_player) {
        skill_player->player_first_skill = first;
        skill_player->player_second_skill = second;
    }
}

void Packets2Item::API_JQ_SC_SKILL_RESTORE_ITEM(CPacketReader& r, int replyId) {
    ReadSkills(r);
    // This reply brings no item count, so the count is lowered here and stops at zero.
    if (use_inven_item && use_inven_item->item_count > 0) --use_inven_item->item_count;
    Packets2Links::Notify(replyId);
}

void Packets2Item::API_JQ_SC_CHANGE_SKILL_ITEM(CPacketReader& r, int replyId) {
    ReadSkills(r);
    Packets2Links::SetBalanceOnly(BAL_GP, r.s32("Gp"));
    item = r.s32("item");
    // use_item_kind is still the value sent with the request, so it must not change before the
    // reply arrives. For the other payment choices the item keeps its count.
    if (use_item_kind == 1 && use_inven_item) use_inven_item->item_count = item;
    Packets2Links::SetBalance(BAL_DIA, r.s32("Dia"));
    const uint8_t firstTries = r.s32("first_skill_try_count").low8();
    const uint8_t secondTries = r.s32("second_skill_try_count").low8();
    if (skill_player) {
        skill_player->first_skill_try_count = firstTries;
        skill_player->second_skill_try_count = secondTries;
    }
    skill_succ_flg = static_cast<int8_t>(r.s32("skill_succ_flg").low8());
    Packets2Links::Notify(replyId);
}

void Packets2Item::API_JQ_SC_TEAM_WORK_ITEM(CPacketReader&, int replyId) {
    const int64_t nowMs = Packets2Links::Net().GetCurrentTimeServerTimeBase();
    // The clock is in milliseconds and the stored time in seconds: 1,000,000 ms gives 1000 + 86400
    // = 87400.
    Packets2Links::LeftTeamWorkItemTime() = nowMs / 1000 + kTeamWorkBlockSeconds;
    Packets2Links::Notify(replyId);
}
