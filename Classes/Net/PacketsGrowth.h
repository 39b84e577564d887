#pragma once
// Card growth: strengthening with material cards (two forms), potential training, the skill level-up with the
// level-up card item, and the latent card change event that swaps a squad card for a catalogue card. The parsers
// write the result into the squad card and leave flags for the screens' result animations.

#include <cstdint>
#include <utility>
#include <vector>

#include "tagPlayerInfo.h"

class CPacketReader;
class CPacketWriter;
class CYvNet;
struct tagInvenItem;

class CPacketsGrowth {
public:
    static constexpr int32_t kLevelUpCardItem = 310000;  // the level-up card, inventory tab 2

    struct State {
        int32_t strengthen_player_seq = 0;           // the card strengthened or trained
        int32_t player_stuff_seq = 0;                // the material of the newer form and of potential training
        std::vector<int32_t> player_stuff_seq_list;  // materials of the older form (the screen allows 6)
        uint8_t money_flg = 0;                       // 1 when the GP total is below the shown cost
        uint8_t strengthen_success = 0;
        uint8_t latent_changed = 0;                  // the reply changed the card's potential
        int32_t new_skill_id = -1;                   // skill gained at strengthen levels 6, 9, 10; -1 none
        uint8_t level_up_kind = 0;                   // 0 captain skill, 1 first, 2 second
        tagPlayerInfo* level_up_player = nullptr;    // a squad card, set by the player popup
        tagInvenItem* level_up_card_item = nullptr;  // its tab-2 record of item 310000, null when none is held
        int8_t check_flg = 0;
        int32_t change_index = 0;            // squad index the latent card change replaces
        int32_t change_out_player_seq = -1;  // that card's serial, taken when the request is built
        int32_t change_in_player_card_id = 0;
        tagPlayerInfo change_player{};                               // the new card
        std::vector<std::pair<int32_t, int32_t>> latent_check_list;  // (card serial, power) allowed to change

        // What the skill level-up request was built for; its reply is applied to these, not to the pointers.
        uint32_t level_up_sent_seq = 0;
        int32_t level_up_sent_item_index = -1;  // index in tab 2, -1 none
        int32_t level_up_sent_item_seq = 0;
    };

    static void SetNaraEventChangePlayer(int32_t squadIndex, int32_t cardId);
    static void ChangeNaraEventPlayer();

    static void API_JQ_CS_UPDATE_STRENGTH_PLAYER(CYvNet& net, CPacketWriter& w);
    static void API_JQ_CS_UPDATE_LATENT_STRENGTH_PLAYER(CYvNet& net, CPacketWriter& w);  // also 1062
    static void API_JQ_CS_SKILL_LEVEL_UP(CYvNet& net, CPacketWriter& w);
    static void API_JQ_CS_LATENT_CARD_CHECK(CYvNet& net, CPacketWriter& w);
    static void API_JQ_CS_LATENT_CARD_CHANGE(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_UPDATE_STRENGTH_PLAYER(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_UPDATE_LATENT_STRENGTH_PLAYER(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_UPDATE_STRENGTH_PLAYER_V2(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_SKILL_LEVEL_UP(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_LATENT_CARD_CHANGE_CHECK_EVENT(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_LATENT_CARD_CHECK(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_LATENT_CARD_CHANGE(CYvNet& net, CPacketReader& r, int replyId);

private:
    static void ReadStrengthenResult(CYvNet& net, CPacketReader& r, bool olderForm);
    static void ClearResultFlags();
};
