#pragma once
// Group 0x02, user, club and player list: the user record (old and new form), club creation and the club record,
// the starting squad, the paged player download with its formation-preset bookkeeping, the inventory, and the
// rebuild of the own squad from the downloaded cards. The members are the packet singleton's for these packets;
// the parsers write them, the user block and the own club of the club-information manager, and the game data.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "CPacketReader.h"
#include "ZeroBytes.h"
#include "tagPlayerInfo.h"

class CPacketWriter;
class CYvNet;

class CPacketsClub {
public:
    static constexpr int kPlayerRecordBytes = 91;    // one card of a player page
    static constexpr int kPurchaseEntryBytes = 5;    // one pending-purchase entry of the user record
    static constexpr int kResultNothingStored = -3;  // user, club and player list: nothing stored yet

    struct State {
        std::string team_name;            // club to create
        std::string recommend_team_name;  // the server's proposal the user took, empty for his own name
        int32_t team_emblem = 0;
        int32_t player_cnt = 0;                       // total cards, from the page count reply; kept
        int8_t player_loop_idx = 0;                   // pages to fetch
        int8_t player_page = 0;                       // last requested page, 1-based; 0 before the first
        int32_t first_new_player_cnt = 0;             // trailing byte of the last page; 0 before each page request
        std::vector<tagPlayerInfo> recv_player_list;  // the downloaded cards, wire order
        bool update_player_slot2 = false;             // preset 1 (resp. 2) holds no line-up and must be written
        bool update_player_slot3 = false;
        bool bCheckRankLeagueIndemItem = false;
        int8_t slm_league_status = 1;
        bool slm_league_indem_item = false;
        int64_t first_slm_league_chk_time = -1;
        int64_t left_team_work_item_time = 0;  // end of the team-work block, s on the server clock; -1 none
    };

    static void SetLoginData(const char* accountId, const char* passwordHash);
    static void SetMakeTeamData(const char* teamName, const char* recommendName, int emblem);
    // Rebuilds the own squad from recv_player_list: mode 1 InitSort, 2 InitSort2, else MakeTeamInfo.
    static void MakeClubInfoFromRecvPlayerList(int mode);
    // How many cards a VIP grade may hold: 99 + 10 x grade, plus 1 above grade 0.
    static int32_t PlayerCapacity(int32_t vipGrade);

    // Builders and parsers.
    static void API_JQ_CS_INFO_USER(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_INFO_USER(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_CS_CREATE_TEAM(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_CREATE_TEAM(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_INFO_TEAM(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_CREATE_PLAYER(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_CS_INFO_PLAYER(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_INFO_PLAYER(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_INFO_USER_INVEN(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_INFO_USER_V2(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_CS_INFO_PLAYER_CHECK(CYvNet& net, CPacketWriter& w);
    // The session check the reconnect overlay sends after a new connection.
    static void API_JQ_CS_GET_USER_UIN(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_INFO_PLAYER_CHECK(CYvNet& net, CPacketReader& r, int replyId);

    // Where a card of a player page stands in presets 1 and 2, as its record sends it.
    struct CardPlaces {
        int32_t xy2 = 0;   // the card's spot in preset 1, -1 none
        int32_t xy3 = 0;   // the same in preset 2
        int32_t key2 = 0;  // its group in preset 1 as sent (0 starter)
        int32_t key3 = 0;
    };
    // Reads the `n` cards of a player page, each into a record made where it lives at the end of `list` (the
    // caller makes room for the page first), and hands each card with its places to `onCard`. A card cut short
    // by the end of the page reads its missing fields as zeros, as every field of the codec does. Inline, with the
    // card's fields, so that the page's loop is one piece of code wherever it runs.
    template <class OnCard>
    [[gnu::always_inline]] static void ReadPageCards(CPacketReader& page, int n, std::vector<tagPlayerInfo>& list,
                                                     OnCard&& onCard) {
        // Each card is one record of known size. The cards wholly inside the page (the trace off) are counted
        // once and read first, in place, inline, through a copy of the reader that stays in registers: their loop
        // checks nothing, neither bounds nor trace, and a whole card's fields go from the wire to the card in
        // registers. The cards after them (one cut short by the end of the page, or every card with a trace
        // listener) take the reader's checked road, out of line.
        CPacketReader run = page;
        const int whole = run.WholeRecords(kPlayerRecordBytes, n);
        for (int i = 0; i < whole; ++i) ReadPageCard<true>(run, list, onCard);
        page = run;
        for (int i = whole; i < n; ++i) ReadCheckedPageCard(page, list, onCard);
    }
    // A blank (zero-filled) card made at the end of `list`, where it lives, as a page's card is made but with no
    // field read: the list makes room for it and its bytes are zeroed there with straight 16-byte stores.
    static tagPlayerInfo& MakeBlankCard(std::vector<tagPlayerInfo>& list) {
        tagPlayerInfo& card = PlaceCard(list);
        ZeroBytes<0, sizeof(tagPlayerInfo)>(&card);
        return card;
    }

private:
    // A card whose bytes its maker writes right after the list has made room for it, so that the list's own step
    // stays small enough to be inlined into the page's loop (the list constructs its element from the conversion's
    // result, which is the element itself).
    struct UnfilledCard {
        operator tagPlayerInfo() const {
            tagPlayerInfo card;
            return card;
        }
    };
    // A card's room at the end of `list`, its bytes not yet written: a card is about six times the size of its
    // wire record, so making it is most of what a page costs, and its maker writes each byte once.
    static tagPlayerInfo& PlaceCard(std::vector<tagPlayerInfo>& list) { return list.emplace_back(UnfilledCard{}); }
    // The card's bytes while its record is read: the seven 16-byte blocks that hold the record's fields (serial;
    // footballer and grade; position and first skill; the other skills; groups, type and catalogue id; level and
    // points; sale count), built in registers as the fields come in; the rest of the card is zero.
    using CardBlocks = RecordBlocks<0, 128, 144, 160, 368, 384, 528>;
    // One card of a page: its room at the end of the list, its record read through the road given (`whole`: the
    // caller has found the record whole inside the page), the card written, handed to `onCard`.
    template <bool whole, class OnCard>
    [[gnu::always_inline]] static void ReadPageCard(CPacketReader& page, std::vector<tagPlayerInfo>& list,
                                                    OnCard& onCard) {
        tagPlayerInfo& card = PlaceCard(list);
        CardBlocks blocks;
        CardPlaces places;
        if constexpr (whole) {
            CPacketReader::Record r(page, kPlayerRecordBytes, CPacketReader::Record::Whole{});
            ReadPlayerRecord(r, blocks, places);
        } else {
            CPacketReader::Record r(page, kPlayerRecordBytes);
            ReadPlayerRecord(r, blocks, places);
        }
        blocks.store<sizeof(tagPlayerInfo)>(&card);
        onCard(card, static_cast<const CardPlaces&>(places));
    }
    // A card on the reader's checked road (cut short by the end of the page, or with a trace listener), out of
    // line: the calls of its fields' checked reads stay out of the page's loop. Not marked cold: a traced page
    // reads every card here, and code built for size slows it by a tenth.
    template <class OnCard>
    [[gnu::noinline]] static void ReadCheckedPageCard(CPacketReader& page, std::vector<tagPlayerInfo>& list,
                                                      OnCard& onCard) {
        ReadPageCard<false>(page, list, onCard);
    }
    // The user record of 513 (old form) and 537.
    static void ReadUserRecord(CYvNet& net, CPacketReader& r, bool newForm);
    static inline void ReadPlayerRecord(CPacketReader::Record& r, CardBlocks& card, CardPlaces& places);
};

// A card's fields: every field a blank card holds apart from zero (the presets' groups, the three skills and their
// levels) is read from the wire, so the card equals a zero-filled one with its fields read. Each field goes into
// its place in the card's blocks as it is read. Always inlined, so that the record's position and counts, and the
// blocks, stay in registers for the whole card.
[[gnu::always_inline]] inline void CPacketsClub::ReadPlayerRecord(CPacketReader::Record& r, CardBlocks& card,
                                                                  CardPlaces& places) {
    using C = tagPlayerInfo;
    card.put<offsetof(C, player_seq), sizeof C::player_seq>(r.u32("player_seq"));                // 0
    card.put<offsetof(C, player_cardId), sizeof C::player_cardId>(r.s32("player_cardId"));       // 4
    card.put<offsetof(C, player_id), sizeof C::player_id>(r.s32("player_id"));                   // 8
    card.put<offsetof(C, player_position), sizeof C::player_position>(r.u8("player_position"));  // 12
    const int8_t key = r.u8("player_key");                                                       // 13
    card.put<offsetof(C, player_key), sizeof C::player_key>(key);
    card.put<offsetof(C, preset_group) + 0, 1>(key);
    card.put<offsetof(C, player_cardtype), sizeof C::player_cardtype>(r.u8("player_cardtype"));        // 14
    card.put<offsetof(C, player_attrib), sizeof C::player_attrib>(r.u8("player_attrib"));              // 15
    card.put<offsetof(C, player_condition), sizeof C::player_condition>(r.u8("player_condition"));     // 16
    card.put<offsetof(C, player_potenial), sizeof C::player_potenial>(r.s32("player_potenial"));       // 17
    r.s32("player_latent");                                                                            // 21, not kept
    card.put<offsetof(C, player_re_level), sizeof C::player_re_level>(r.s32("player_re_level"));       // 25
    card.put<offsetof(C, player_card_class), sizeof C::player_card_class>(r.u8("player_card_class"));  // 29
    card.put<offsetof(C, player_first_skill), sizeof C::player_first_skill>(r.s32("player_first_skill"));          // 30
    card.put<offsetof(C, player_second_skill), sizeof C::player_second_skill>(r.s32("player_second_skill"));       // 34
    card.put<offsetof(C, player_re_point), sizeof C::player_re_point>(r.s32("player_re_point"));                   // 38
    card.put<offsetof(C, limit_sale_player_cnt), sizeof C::limit_sale_player_cnt>(r.u8("limit_sale_player_cnt"));  // 42
    places.xy2 = r.s32("player_xy2");                                                                              // 43
    places.xy3 = r.s32("player_xy3");                                                                              // 47
    r.s32("now_posit2");                 // 51, not kept
    r.s32("now_posit3");                 // 55, not kept
    places.key2 = r.s32("player_xy2");   // 59 player_key2
    places.key3 = r.s32("player_key3");  // 63
    card.put<offsetof(C, preset_group) + 1, 1>(tagPlayerInfo::PresetGroupFromWire(static_cast<int8_t>(places.key2)));
    card.put<offsetof(C, preset_group) + 2, 1>(tagPlayerInfo::PresetGroupFromWire(static_cast<int8_t>(places.key3)));
    card.put<offsetof(C, player_captain_skill), sizeof C::player_captain_skill>(
        tagPlayerInfo::CaptainSkillFromWire(static_cast<int16_t>(r.s32("player_captain_skill").low16())));  // 67
    card.put<offsetof(C, player_first_skill_lv), sizeof C::player_first_skill_lv>(
        r.s32("player_first_skill_lv"));  // 71
    card.put<offsetof(C, player_second_skill_lv), sizeof C::player_second_skill_lv>(
        r.s32("player_second_skill_lv"));  // 75
    card.put<offsetof(C, player_captain_skill_lv), sizeof C::player_captain_skill_lv>(
        r.s32("player_captain_skill_lv"));  // 79
    card.put<offsetof(C, first_skill_try_count), sizeof C::first_skill_try_count>(
        r.s32("first_skill_try_count"));  // 83
    // 87 second_skill_try_count
    card.put<offsetof(C, second_skill_try_count), sizeof C::second_skill_try_count>(r.s32("first_skill_try_count"));
}
