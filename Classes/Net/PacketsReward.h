#pragma once
// What the reward-carrying replies share: the balances of the user block with their change entries, the
// contract mirror of inventory tab 2, and one reader of reward entries. Every packet keeps its own table of
// reward kinds (the numbering differs from packet to packet); a table maps each kind byte to one effect here.

#include <cstddef>
#include <cstdint>

#include "tagBalanceChange.h"
#include "tagPlayerInfo.h"

class CPacketReader;
class CYvNet;

// One balance of the user block.
enum ePacketsBalance {
    BALANCE_DIA = 0,
    BALANCE_GP,
    BALANCE_BALL,
    BALANCE_SLP,
    BALANCE_TICKET,
    BALANCE_LOW_CONTRACT,
    BALANCE_MIDDLE_CONTRACT,
    BALANCE_HIGH_CONTRACT,
    BALANCE_SPECIAL_CONTRACT,
    BALANCE_EXP,  // experience: set by match reports, no reward entry carries it
    BALANCE_COUNT,
};

// What one reward entry does once its kind byte has been read.
enum eRewardEffect {
    REWARD_NOTHING = 0,  // no fields follow
    REWARD_DIA,          // s32 total, with its change
    REWARD_GP,
    REWARD_BALL,
    REWARD_SLP,
    REWARD_TICKET,
    REWARD_LOW_CONTRACT,  // s32 total, with its change, then mirrored into tab 2
    REWARD_MIDDLE_CONTRACT,
    REWARD_HIGH_CONTRACT,
    REWARD_SPECIAL_CONTRACT,
    REWARD_ITEM,        // a received item record, merged into its tab
    REWARD_CARD,        // a received card record on a fresh card, queued
    REWARD_MAIL_CARDS,  // s32 count, then that many 39-byte card records (the card record and two skills)
};

// One row of a packet's reward table. A kind not in the table carries no fields.
struct tagRewardKind {
    int kind;
    eRewardEffect effect;
};

class CPacketsReward {
public:
    static constexpr int kMailCardBytes = 39;  // received card record + two s32 skills

    // Change entries of the user block's balances; the entry of one balance.
    static tagBalanceChange& change();
    static int32_t& Change(ePacketsBalance b);
    static void Reset();

    // Current total of a balance.
    static int32_t Total(ePacketsBalance b);
    // now - was as a change entry holds it, wrapping at the 32-bit limits (a server's total may be any value).
    static int32_t Delta(int32_t now, int32_t was) {
        return static_cast<int32_t>(static_cast<uint32_t>(now) - static_cast<uint32_t>(was));
    }
    // Stores a new total; with `withChange` its change entry becomes new minus old.
    static void SetBalance(ePacketsBalance b, int32_t value, bool withChange);
    // Item id of a contract balance's mirror in inventory tab 2 (308010 .. 308040), 0 for other balances.
    static int32_t ContractItem(ePacketsBalance b);

    // Contract mirror of tab 2. Merge: the first entry with the contract's id takes the count, else {0, id,
    // count} is appended. Sync: the same, except that an absent entry is appended only for a count other than 0.
    static void MergeContractItem(ePacketsBalance b, int32_t count);
    static void SyncContractItem(ePacketsBalance b, int32_t count);
    // All four contracts by the sync rule, in the order low, middle, high, special.
    static void SyncAllContracts();

    // The effect of a kind byte in one packet's table, REWARD_NOTHING when the table has no such kind.
    static eRewardEffect Find(const tagRewardKind* table, std::size_t rows, int kind);
    template <std::size_t N>
    static eRewardEffect Find(const tagRewardKind (&table)[N], int kind) {
        return Find(table, N, kind);
    }
    // Reads the fields of one entry after its kind byte and applies them.
    static void Apply(CYvNet& net, CPacketReader& r, eRewardEffect effect);
    // Reads and applies `entries` reward entries, each its kind byte (u8, or s8 where the packet sends it so)
    // and the fields its effect in the packet's table reads.
    static void ApplyList(CYvNet& net, CPacketReader& r, int entries, const tagRewardKind* table, std::size_t rows,
                          bool signedKind = false);
    // The 39-byte mail card record on a fresh card: the received card record, then two skills (low 16 bits).
    static void ReadMailCard(CPacketReader& r, tagPlayerInfo& card);
};
