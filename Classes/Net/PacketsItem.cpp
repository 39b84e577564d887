// Card packs and item use.
#include "PacketsItem.h"

#include "CPacketTable.h"
#include "CYvNet.h"
#include "PacketsIds.h"

#include <cstdio>

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CPacketReader.h"
#include "CPacketWriter.h"
#include "PacketsLinks.h"

namespace {

// Both pack opening rows share one builder and differ only in the parser, because the V2 reply
// carries a counted list of cards. The team work row has no builder.
const tagPacketRow kItemRows[] = {
    {API_JQ_CS_OPEN_PLAYER_CARD_ITEM, "OPEN_PLAYER_CARD_ITEM", &CPacketsItem::API_JQ_CS_OPEN_PLAYER_CARD_ITEM,
     &CPacketsItem::API_JQ_SC_OPEN_PLAYER_CARD_ITEM, kPacketTraced},
    {API_JQ_CS_CHANGE_PLAYER_POSITION, "CHANGE_PLAYER_POSITION", &CPacketsItem::API_JQ_CS_CHANGE_PLAYER_POSITION,
     &CPacketsItem::API_JQ_SC_CHANGE_PLAYER_POSITION, kPacketTraced},
    {API_JQ_CS_OPEN_PLAYER_CARD_ITEM_V2, "OPEN_PLAYER_CARD_ITEM_V2", &CPacketsItem::API_JQ_CS_OPEN_PLAYER_CARD_ITEM,
     &CPacketsItem::API_JQ_SC_OPEN_PLAYER_CARD_ITEM_V2, kPacketTraced},
    {API_JQ_CS_SKILL_RESTORE_ITEM, "SKILL_RESTORE_ITEM", &CPacketsItem::API_JQ_CS_SKILL_RESTORE_ITEM,
     &CPacketsItem::API_JQ_SC_SKILL_RESTORE_ITEM, kPacketTraced},
    {API_JQ_CS_CHANGE_SKILL_ITEM, "CHANGE_SKILL_ITEM", &CPacketsItem::API_JQ_CS_CHANGE_SKILL_ITEM,
     &CPacketsItem::API_JQ_SC_CHANGE_SKILL_ITEM, kPacketTraced},
    {API_JQ_CS_TEAM_WORK_ITEM, "TEAM_WORK_ITEM", nullptr, &CPacketsItem::API_JQ_SC_TEAM_WORK_ITEM, kPacketTraced},
};

constexpr int kEliteRegisteredEleven = 11;

}  // namespace

extern const tagPacketGroup kPacketGroupItem = {kItemRows, sizeof(kItemRows) / sizeof(kItemRows[0])};

// Moves the oldest queued card into the squad and returns its index there, or -1 when nothing is
// queued or there is no club. Each call takes one card, so a pack of several needs one call per
// card, in the order received.
int CPacketsItem::GetCardOpenPlayer(CYvNet& net) {
    CClubInfoManager* club = CPacketsLinks::Club();
    if (net.received_cards.empty() || !club) return -1;
    // A copy, not a reference, because the queue entry is removed below while the serial is still
    // needed after that.
    const tagPlayerInfo rec = net.received_cards.front();
    char cardId[16];
    std::snprintf(cardId, sizeof(cardId), "%d", rec.player_cardId);
    const tagPlayerInfo fresh = club->MakePlayerInfo(cardId, 0);

    std::vector<tagPlayerInfo>& squad = club->my_team.squad;
    // Taken before the append, so it is the new card's position: a squad of 18 gives 18.
    const int index = static_cast<int>(squad.size());
    squad.push_back(fresh);
    CYvNet::ApplyServerValues(squad.back(), rec, CYvNet::SERVER_VALUES_RECEIVED);

    // A copy of the whole club (not the registered eleven) grows with the squad.
    if (CGameData* data = CGameData::sharedGameData()) {
        std::vector<tagPlayerInfo>& elite = data->elite_cup_team.squad;
        // An empty cup squad isn't started here and one of exactly 11 is left as registered. A
        // squad of any other size, such as 18, gets the same card with the same server values.
        if (!elite.empty() && static_cast<int>(elite.size()) != kEliteRegisteredEleven) {
            elite.push_back(fresh);
            CYvNet::ApplyServerValues(elite.back(), rec, CYvNet::SERVER_VALUES_RECEIVED);
        }
    }
    net.received_cards.pop_front();
    CPacketsLinks::AddPlayerRow();
    CPacketsLinks::MarkNewPlayer(rec.player_seq);
    return index;
}

// Pack opening --------------------------------------------------------------------------------------------------

void CPacketsItem::API_JQ_CS_OPEN_PLAYER_CARD_ITEM(CYvNet& net, CPacketWriter& w) {
    w.s32("item_id", net.item_id);
    w.s8("card_kind", net.card_kind);
}

// Reads one card into a blank record and queues it; it joins the squad only through
// GetCardOpenPlayer. Both pack replies use this, so their card layout has to stay the same.
void CPacketsItem::QueueOpenedCard(CYvNet& net, CPacketReader& r) {
    tagPlayerInfo card = tagPlayerInfo::MakeBlank();
    CYvNet::ReadReceivedCard(r, card, CYvNet::kLabelsGradeAsPoint);
    net.QueueReceivedCard(card);
}

void CPacketsItem::API_JQ_SC_OPEN_PLAYER_CARD_ITEM(CYvNet& net, CPacketReader& r, int replyId) {
    QueueOpenedCard(net, r);
    net.mission_flg = r.flag("mission_flg");
    net.daily_mission_flg = r.flag("daily_mission_flg");
    net.NotifyReceive(replyId);
}

void CPacketsItem::API_JQ_SC_OPEN_PLAYER_CARD_ITEM_V2(CYvNet& net, CPacketReader& r, int replyId) {
    const int32_t wire = r.s32("player_count");
    // The loop runs on the value returned here, not on the number in the reply; the reader is
    // given the size of one card along with that number.
    const int count = r.count(wire, CYvNet::kReceivedCardBytes);
    net.player_count = count;  // the cards actually queued, which the screen then reveals
    for (int i = 0; i < count; ++i) QueueOpenedCard(net, r);
    net.mission_flg = r.flag("mission_flg");
    net.daily_mission_flg = r.flag("daily_mission_flg");
    net.NotifyReceive(replyId);
}

// Item use ------------------------------------------------------------------------------------------------------

void CPacketsItem::API_JQ_CS_CHANGE_PLAYER_POSITION(CYvNet& net, CPacketWriter& w) {
    w.s32("player_seq", net.player_seq);
    w.s8("player_position", static_cast<int8_t>(net.player_position));
}

// The reply brings no position, so the squad card isn't touched here.
void CPacketsItem::API_JQ_SC_CHANGE_PLAYER_POSITION(CYvNet& net, CPacketReader& r, int replyId) {
    net.mission_flg = r.flag("mission_flg");
    net.NotifyReceive(replyId);
}

// Finds the card that the skill item is used on. Serial 0 means none was chosen, and null also
// covers a card no longer in the squad, so callers must test the result.
tagPlayerInfo* CPacketsItem::SkillPlayer(const CYvNet& net) {
    if (net.skill_player_seq == 0) return nullptr;
    for (tagPlayerInfo& card : CPacketsLinks::Club()->my_team.squad)
        if (card.player_seq == net.skill_player_seq) return &card;
    return nullptr;
}

// Searches every inventory tab for the record being used. A negative key means no item is in use
// and gives null.
tagInvenItem* CPacketsItem::UseInvenItem(const CYvNet& net) {
    if (net.use_inven_db_seq < 0) return nullptr;
    for (std::vector<tagInvenItem>& tab : CPacketsLinks::Club()->inventory)
        for (tagInvenItem& item : tab)
            if (item.db_seq == net.use_inven_db_seq) return &item;
    return nullptr;
}

void CPacketsItem::API_JQ_CS_SKILL_RESTORE_ITEM(CYvNet& net, CPacketWriter& w) {
    w.s32("player_seq", static_cast<int32_t>(net.skill_player_seq));
    // On the wire 0 is the first skill and 1 the second.
    w.s8("skill_kind", net.is_first_skill ? 0 : 1);
}

void CPacketsItem::API_JQ_CS_CHANGE_SKILL_ITEM(CYvNet& net, CPacketWriter& w) {
    // This body is the restore request plus one byte, so a field added to the restore request
    // would also shift this one.
    API_JQ_CS_SKILL_RESTORE_ITEM(net, w);
    w.s8("use_item_kind", net.use_item_kind);
}

void CPacketsItem::ReadSkills(CYvNet& net, CPacketReader& r) {
    // Both ids are read before the card is looked up, so a missing card doesn't throw off the
    // fields that the callers read next.
    const int16_t first = static_cast<int16_t>(r.s32("player_First_Skill").low16());
    const int16_t second = static_cast<int16_t>(r.s32("player_Second_Skill").low16());
    if (tagPlayerInfo* card = SkillPlayer(net)) {
        card->player_first_skill = first;
        card->player_second_skill = second;
    }
}

void CPacketsItem::API_JQ_SC_SKILL_RESTORE_ITEM(CYvNet& net, CPacketReader& r, int replyId) {
    ReadSkills(net, r);
    tagInvenItem* item = UseInvenItem(net);
    // This reply has no item count, so one use is taken off locally: 3 becomes 2, and 0 stays 0.
    if (item && item->item_count > 0) --item->item_count;
    net.NotifyReceive(replyId);
}

void CPacketsItem::API_JQ_SC_CHANGE_SKILL_ITEM(CYvNet& net, CPacketReader& r, int replyId) {
    ReadSkills(net, r);
    CPacketsLinks::SetBalanceOnly(BAL_GP, r.s32("Gp"));
    // Read whatever the item kind, because the field sits between the two balances.
    net.item = r.s32("item");
    // Here the server sends the remaining count, so it replaces the local one instead of lowering
    // it. It is applied only for use kind 1 and when the record is found.
    if (tagInvenItem* item = UseInvenItem(net); net.use_item_kind == 1 && item) item->item_count = net.item;
    CPacketsLinks::SetBalance(BAL_DIA, r.s32("Dia"));
    // Both counts arrive as 32 bits and keep the low 8. They are read ahead of the card lookup so
    // that the success flag after them is still read from the right place.
    const uint8_t firstTries = r.s32("first_skill_try_count").low8();
    const uint8_t secondTries = r.s32("second_skill_try_count").low8();
    if (tagPlayerInfo* card = SkillPlayer(net)) {
        card->first_skill_try_count = firstTries;
        card->second_skill_try_count = secondTries;
    }
    net.skill_succ_flg = static_cast<int8_t>(r.s32("skill_succ_flg").low8());
    net.NotifyReceive(replyId);
}

void CPacketsItem::API_JQ_SC_TEAM_WORK_ITEM(CYvNet& net, CPacketReader&, int replyId) {
    const int64_t nowMs = net.GetCurrentTimeServerTimeBase();
    // The reply has no fields, so the end time is worked out from the server-based clock.
    // Milliseconds are cut to whole seconds before the block length is added: 5500999 gives 5500
    // plus the block. The result is a point in time, not a remaining duration.
    net.left_team_work_item_time = nowMs / 1000 + kTeamWorkBlockSeconds;
    net.NotifyReceive(replyId);
}
