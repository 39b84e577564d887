/*
 * Keeps the balances of the user block, the record of their last changes and the contract entries
 * of inventory tab 2 in step while reward entries are read from a reply. A kind byte is turned
 * into an effect through the calling packet's table, and the effect decides which fields are read
 * next. Balance effects store the new total, note the difference and update the mirrored item if
 * there is one; the other effects merge an item or queue cards. The change entries live in one
 * object shared by all callers. Reading and applying happen together, so entries must be handled
 * in wire order.
 */
#include "PacketsReward.h"

#include "CClubInfoManager.h"
#include "CPacketReader.h"
#include "CYvNet.h"
#include "stage/ResetRegistry.h"
#include "CPacketTable.h"

namespace {

// Each balance: its total in the user block, its change entry and the item that mirrors it in tab 2.
struct tagBalanceRow {
    ePacketsBalance balance;
    int32_t tagUserInfo::*total;
    int32_t tagBalanceChange::*change;
    int32_t mirror_item;  // 0 none
    const char* name;     // wire name of its reward field
};

// Indexed directly by ePacketsBalance, so the rows must stay in the order of the enum; a row out
// of place would send a total to another balance's field. The member pointers name tagUserInfo,
// which works on the club manager because it derives from that type.
constexpr tagBalanceRow kBalances[BALANCE_COUNT] = {
    {BALANCE_DIA, &tagUserInfo::Dia, &tagBalanceChange::Dia, 0, "Dia"},
    {BALANCE_GP, &tagUserInfo::game_point, &tagBalanceChange::game_point, 0, "iGP"},
    {BALANCE_BALL, &tagUserInfo::ball_all, &tagBalanceChange::ball_all, 0, "Ball_All"},
    {BALANCE_SLP, &tagUserInfo::SLP, &tagBalanceChange::SLP, 0, "SLP"},
    {BALANCE_TICKET, &tagUserInfo::ticket, &tagBalanceChange::ticket, 0, "Ticket"},
    {BALANCE_LOW_CONTRACT, &tagUserInfo::low_contract, &tagBalanceChange::low_contract, 308010, "Contract_0"},
    {BALANCE_MIDDLE_CONTRACT, &tagUserInfo::middle_contract, &tagBalanceChange::middle_contract, 308020, "Contract_1"},
    {BALANCE_HIGH_CONTRACT, &tagUserInfo::high_contract, &tagBalanceChange::high_contract, 308030, "Contract_2"},
    {BALANCE_SPECIAL_CONTRACT, &tagUserInfo::special_contract, &tagBalanceChange::special_contract, 308040,
     "Contract_3"},
    {BALANCE_EXP, &tagUserInfo::Exp, &tagBalanceChange::Exp, 0, "Exp"},
};

// The balance an effect writes, BALANCE_COUNT for effects that write none.
constexpr ePacketsBalance kEffectBalance[] = {
    BALANCE_COUNT,             // REWARD_NOTHING
    BALANCE_DIA,               // REWARD_DIA
    BALANCE_GP,                // REWARD_GP
    BALANCE_BALL,              // REWARD_BALL
    BALANCE_SLP,               // REWARD_SLP
    BALANCE_TICKET,            // REWARD_TICKET
    BALANCE_LOW_CONTRACT,      // REWARD_LOW_CONTRACT
    BALANCE_MIDDLE_CONTRACT,   // REWARD_MIDDLE_CONTRACT
    BALANCE_HIGH_CONTRACT,     // REWARD_HIGH_CONTRACT
    BALANCE_SPECIAL_CONTRACT,  // REWARD_SPECIAL_CONTRACT
    BALANCE_COUNT,             // REWARD_ITEM
    BALANCE_COUNT,             // REWARD_CARD
    BALANCE_COUNT,             // REWARD_MAIL_CARDS
};
// Checks the number of rows only. Two swapped rows would still compile, so a new effect must be
// inserted at its enum position.
static_assert(sizeof(kEffectBalance) / sizeof(kEffectBalance[0]) == REWARD_MAIL_CARDS + 1, "one row per effect");

tagBalanceChange g_change{};

CClubInfoManager& Club() {
    return *CClubInfoManager::sharedClubInfoManager();
}

// Index in tab 2 of the first entry with the item id, -1 when none.
int FindTab2(int32_t itemSeq) {
    const std::vector<tagInvenItem>& tab = Club().inventory[INVEN_TAB_OTHER];
    for (std::size_t i = 0; i < tab.size(); ++i)
        if (tab[i].item_seq == itemSeq) return static_cast<int>(i);
    return -1;
}

}  // namespace

// The static local is initialised on the first call alone, so the reset hook is registered once
// however often the entries are used. The comma expression exists only to run the registration
// inside that initialiser.
tagBalanceChange& CPacketsReward::change() {
    // Starts again with the engine between tests, as the packet singleton does.
    static const bool hooked = (stage::ResetRegistry::onReset([] { Reset(); }), true);
    (void)hooked;
    return g_change;
}

// Unlike Total and SetBalance this does no range check, so b must be a real balance below
// BALANCE_COUNT.
int32_t& CPacketsReward::Change(ePacketsBalance b) {
    return change().*(kBalances[b].change);
}

void CPacketsReward::Reset() {
    g_change = tagBalanceChange{};
}

int32_t CPacketsReward::Total(ePacketsBalance b) {
    if (b < 0 || b >= BALANCE_COUNT) return 0;
    return Club().*(kBalances[b].total);
}

void CPacketsReward::SetBalance(ePacketsBalance b, int32_t value, bool withChange) {
    if (b < 0 || b >= BALANCE_COUNT) return;
    CClubInfoManager& club = Club();
    // The old total has to be read before it is overwritten. Going from 500 to 350 records -150. A
    // change replaces the previous one and is not added to it: 100 to 150 to 170 leaves 20.
    // Without withChange the earlier entry stays as it was.
    const int32_t old = club.*(kBalances[b].total);
    club.*(kBalances[b].total) = value;
    if (withChange) change().*(kBalances[b].change) = Delta(value, old);
}

int32_t CPacketsReward::ContractItem(ePacketsBalance b) {
    return (b >= 0 && b < BALANCE_COUNT) ? kBalances[b].mirror_item : 0;
}

// A count of 0 is stored like any other, so an absent contract gets an entry with count 0.
void CPacketsReward::MergeContractItem(ePacketsBalance b, int32_t count) {
    const int32_t item = ContractItem(b);
    if (item == 0) return;
    const int at = FindTab2(item);
    if (at >= 0)
        Club().inventory[INVEN_TAB_OTHER][static_cast<std::size_t>(at)].item_count = count;
    else
        Club().inventory[INVEN_TAB_OTHER].push_back(tagInvenItem{0, item, count});
}

// An existing entry whose count drops to 0 stays in the tab with count 0; it is not removed.
void CPacketsReward::SyncContractItem(ePacketsBalance b, int32_t count) {
    const int32_t item = ContractItem(b);
    if (item == 0) return;
    const int at = FindTab2(item);
    if (at >= 0)
        Club().inventory[INVEN_TAB_OTHER][static_cast<std::size_t>(at)].item_count = count;
    else if (count != 0)
        Club().inventory[INVEN_TAB_OTHER].push_back(tagInvenItem{0, item, count});
}

// Copies the totals as they stand, so new contract totals must be stored before this call.
void CPacketsReward::SyncAllContracts() {
    for (ePacketsBalance b :
         {BALANCE_LOW_CONTRACT, BALANCE_MIDDLE_CONTRACT, BALANCE_HIGH_CONTRACT, BALANCE_SPECIAL_CONTRACT})
        SyncContractItem(b, Total(b));
}

// The first matching row wins if a table lists a kind twice.
eRewardEffect CPacketsReward::Find(const tagRewardKind* table, std::size_t rows, int kind) {
    for (std::size_t i = 0; i < rows; ++i)
        if (table[i].kind == kind) return table[i].effect;
    return REWARD_NOTHING;
}

void CPacketsReward::ReadMailCard(CPacketReader& r, tagPlayerInfo& card) {
    CYvNet::ReadReceivedCard(r, card);
    // Each skill takes four bytes from the packet although only the low 16 bits are kept, which is
    // why a record counts 39 bytes.
    card.player_first_skill = r.s32("other_player_First_Skill").low16();
    card.player_second_skill = r.s32("other_player_Second_Skill").low16();
}

void CPacketsReward::Apply(CYvNet& net, CPacketReader& r, eRewardEffect effect) {
    const ePacketsBalance b = (effect >= 0 && effect <= REWARD_MAIL_CARDS) ? kEffectBalance[effect] : BALANCE_COUNT;
    if (b != BALANCE_COUNT) {
        // The wire value is the new total, not an amount to add; the change is worked out from the
        // stored one.
        SetBalance(b, r.s32(kBalances[b].name), true);
        MergeContractItem(b, Total(b));  // nothing for balances without a mirror
        return;
    }
    switch (effect) {
        case REWARD_ITEM: {
            tagReceivedItem item{};
            CYvNet::ReadReceivedItem(r, item);
            CYvNet::MergeReceivedItem(item);
            break;
        }
        case REWARD_CARD: {
            tagPlayerInfo card = tagPlayerInfo::MakeBlank();
            CYvNet::ReadReceivedCard(r, card);
            net.QueueReceivedCard(card);
            break;
        }
        case REWARD_MAIL_CARDS: {
            const int n = r.count(r.s32("item_player_count"), kMailCardBytes);
            for (int i = 0; i < n; ++i) {
                // A blank card is made for each record, so no field carries over from the card
                // before it.
                tagPlayerInfo card = tagPlayerInfo::MakeBlank();
                ReadMailCard(r, card);
                net.QueueReceivedCard(card);
            }
            break;
        }
        default:
            break;
    }
}

// The bytes of an entry depend on its kind, and an unknown kind uses none beyond the kind byte. A
// kind missing from the table although the packet sends fields for it would make those fields be
// read as the next entries. The sign matters too: byte 255 is looked up as -1 when signedKind is
// set, else as 255.
void CPacketsReward::ApplyList(CYvNet& net, CPacketReader& r, int entries, const tagRewardKind* table, std::size_t rows,
                               bool signedKind) {
    for (int i = 0; i < entries; ++i) {
        const int kind = signedKind ? r.s8("indemn_item_status") : r.u8("indemn_item_status");
        Apply(net, r, Find(table, rows, kind));
    }
}
