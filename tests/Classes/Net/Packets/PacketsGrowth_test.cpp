// Card growth packets: strengthening in both forms, potential training, the skill level-up and the latent card
// change, each with its golden request and scripted reply, and the result flags the screens read.
#include "PacketsStage.h"

#include <map>

#include "PacketsGrowth.h"
#include "PacketsIds.h"
#include "PacketsReward.h"

namespace {

// The packet singleton, whose members these packets read and write.
CYvNet& S() {
    return *CYvNet::getInstance();
}

// Runs the growth packets against a scripted server: a test fills the squad and the CYvNet
// singleton, sends a request, and then reads the cards, the totals and the result flags. Requests
// name a card by its serial, while the tests reach it by squad index, so index 0 is serial 11 and
// index 2 is serial 13.
class GrowthPackets : public PacketsStage {
protected:
    // Three squad cards, serials 11..13, real players 5011..5013.
    void ThreeCards() {
        // Rebuilding the squad invalidates earlier pointers into it, so a test takes &Card(i) only
        // after this call.
        team().squad.clear();
        for (int i = 0; i < 3; ++i) {
            tagPlayerInfo c = tagPlayerInfo::MakeBlank();
            c.player_seq = static_cast<uint32_t>(11 + i);
            c.player_id = 5011 + i;
            // The starting potential that latent_changed is judged against: a reply with 2 leaves
            // the flag at 0, one with 3 sets it.
            c.player_potenial = 2;
            team().squad.push_back(c);
        }
    }
    tagPlayerInfo& Card(int i) { return team().squad[static_cast<std::size_t>(i)]; }

    // Reply 1041 (older) or 1063 (newer) with a strengthen level; the older form carries the captain skill.
    static Bytes Strengthen(bool older, uint8_t success, int level, uint8_t potential, int32_t captain = 250) {
        // The first skill is sent as 0x10021 but expected on the card as 0x21, which shows that
        // the upper bits are dropped. 777 and 55 are the new game point and Dia totals, not
        // amounts to add.
        Bytes b;
        b.u8(success).s32(17).u16(static_cast<uint16_t>(level)).s32(0x10021).s32(22).u8(potential).s32(777).s32(55);
        b.u8(1);
        if (older) b.u8(1).s32(captain);
        return b;
    }
};

TEST_F(GrowthPackets, EveryPacket) {
    ConnectNow();
    // Each case gives a name, the request, its setup, the exact request body, the reply and the
    // checks made after it. The newer strengthen also lists the event it must raise: its reply is
    // reported as 1041, so listeners need to know only the older number.
    RunCases({
        {"strengthen with materials", API_JQ_CS_UPDATE_STRENGTH_PLAYER,
         [this] {
             ThreeCards();
             S().strengthen_player_seq = 12;
             // The materials go out in list order, unsorted and with no count before them, and
             // money_flg follows as the last byte.
             S().player_stuff_seq_list = {13, 11};
             S().money_flg = 1;
             // A leftover skill from an earlier strengthening. The reply has to replace it, as the
             // check for 0x21 shows.
             S().new_skill_id = 5;
             S().strengthen_success = 1;
         },
         Bytes().s32(12).s32(13).s32(11).u8(1), Strengthen(true, 1, 6, 3),
         [this] {
             const tagPlayerInfo& c = Card(1);
             EXPECT_EQ(c.player_re_level, 6);
             EXPECT_EQ(c.player_potenial, 3);
             EXPECT_EQ(c.player_first_skill, 0x21);
             EXPECT_EQ(c.player_second_skill, 22);
             EXPECT_EQ(c.player_captain_skill, 250);
             EXPECT_EQ(c.player_re_point, 17);
             EXPECT_EQ(S().new_skill_id, 0x21) << "level 6 gives the first skill";
             EXPECT_EQ(S().strengthen_success, 1);
             EXPECT_EQ(S().latent_changed, 1);
             EXPECT_EQ(club().game_point, 777);
             EXPECT_EQ(club().Dia, 55);
             EXPECT_EQ(CPacketsReward::change().game_point, 0) << "the totals only";
             EXPECT_TRUE(net->mission_flg);
             EXPECT_TRUE(net->daily_mission_flg);
         }},
        {"potential training", API_JQ_CS_UPDATE_LATENT_STRENGTH_PLAYER,
         [this] {
             ThreeCards();
             S().strengthen_player_seq = 13;
             S().player_stuff_seq = 11;
         },
         Bytes().s32(13).s32(11).u8(0), Bytes().u8(1).u8(4).s32(100).s32(200).u8(1),
         [this] {
             EXPECT_EQ(Card(2).player_potenial, 4);
             EXPECT_EQ(S().latent_changed, 1);
             EXPECT_EQ(club().game_point, 100);
             EXPECT_EQ(club().Dia, 200);
             EXPECT_TRUE(net->daily_mission_flg);
         }},
        {"newer strengthen, answered as the older",
         API_JQ_CS_UPDATE_STRENGTH_PLAYER_V2,
         [this] {
             ThreeCards();
             S().strengthen_player_seq = 11;
             S().player_stuff_seq = 12;
             // Set to a value other than the reply's 17, so a point wrongly stored from the newer
             // form would be noticed.
             Card(0).player_re_point = 9;
         },
         Bytes().s32(11).s32(12).u8(0),
         Strengthen(false, 0, 10, 2),
         [this] {
             // The level is stored although the reply's success byte is 0; that byte only sets
             // strengthen_success.
             EXPECT_EQ(Card(0).player_re_level, 10);
             EXPECT_EQ(Card(0).player_re_point, 9) << "the newer form's point is not stored";
             EXPECT_EQ(Card(0).player_captain_skill, -1);
             EXPECT_EQ(S().new_skill_id, -1) << "no captain skill in the newer form";
             EXPECT_EQ(S().strengthen_success, 0);
             EXPECT_EQ(S().latent_changed, 0);
         },
         {"recv:1041"}},
        {"skill level-up", API_JQ_CS_SKILL_LEVEL_UP,
         [this] {
             ThreeCards();
             club().inventory[2] = {{1, 302000, 4}, {2, 310000, 5}};
             club().game_point = 1000;
             S().level_up_kind = 2;
             // Both pointers are taken after the squad and the inventory have been refilled, since
             // refilling may move the elements they point to. The item is the second in its list,
             // so a count written to the first would go to the wrong one.
             S().level_up_player = &Card(2);
             S().level_up_card_item = &club().inventory[2][1];
         },
         Bytes().u8(2).s32(13), Bytes().s32(600).s32(4).s32(0x107),
         [this] {
             EXPECT_EQ(club().game_point, 600);
             // The change is the new total less the old one, 600 - 1000 = -400, so a cost appears
             // as a negative number.
             EXPECT_EQ(CPacketsReward::change().game_point, -400);
             EXPECT_EQ(club().inventory[2][1].item_count, 4);
             EXPECT_EQ(club().inventory[2][0].item_count, 4) << "another item is not touched";
             // Only the low byte of the sent level is kept: 0x107 becomes 7. Kind 2 directs it to
             // the second skill.
             EXPECT_EQ(Card(2).player_second_skill_lv, 7);
         }},
        {"change event check", API_JQ_CS_LATENT_CARD_CHANGE_CHECK_EVENT, nullptr, "", Bytes().s8(-2),
         [] { EXPECT_EQ(S().check_flg, -2); }},
        {"cards allowed to change", API_JQ_CS_LATENT_CARD_CHECK,
         [] {
             S().latent_check_list = {{1, 2}};
         },
         "", Bytes().s32(2).s32(41).s32(42),
         [] {
             ASSERT_EQ(S().latent_check_list.size(), 2u) << "the request emptied the list";
             // The reply carries bare numbers, and each is stored as the first half of a pair
             // whose second half starts at 0.
             EXPECT_EQ(S().latent_check_list[1], (std::pair<int32_t, int32_t>{42, 0}));
         }},
        {"latent card change", API_JQ_CS_LATENT_CARD_CHANGE,
         [this] {
             ThreeCards();
             // The first argument is a squad index, not a serial: index 1 is the card with serial
             // 12, which the request then carries ahead of the new card's number.
             CPacketsGrowth::SetNaraEventChangePlayer(1, 100105);
         },
         Bytes().s32(12).s32(100105), Bytes().s8(1).raw(CardRecord(91, 100105, 5005, 1, 0, 3, 2, 4)).u8(1),
         [this] {
             EXPECT_EQ(S().check_flg, 1);
             EXPECT_EQ(S().change_out_player_seq, 12);
             // The received card is kept in change_player. Putting it into the squad is a separate
             // step, ChangeNaraEventPlayer, which the last two tests call after the reply.
             EXPECT_EQ(S().change_player.player_seq, 91u);
             EXPECT_EQ(S().change_player.player_re_level, 4);
             EXPECT_EQ(S().change_player.base_stat[0], 72) << "the catalogue's stats stay";
             EXPECT_TRUE(net->mission_flg);
         }},
    });
}

TEST_F(GrowthPackets, StrengthenLevelsAndSkills) {
    ConnectNow();
    // The default captain value matches the one in Strengthen, so a row names it only where it
    // differs or where the newer form leaves -1 on the card.
    struct Row {
        const char* name;
        bool older;
        int level;
        int32_t wantSkill;
        int32_t captainWire = 250;
        int wantCaptain = 250;  // the card's captain skill after the reply (the newer form leaves -1)
    };
    // The new skill depends on the level reached: 6 gives the first skill, 9 the second, and 10
    // the captain skill, which only the older form carries. Other levels give -1, and so does
    // level 10 when the captain skill sent is 0. The level is cut to its low byte before this
    // choice, so 0x106 counts as 6.
    const Row rows[] = {
        {"level 6: first skill", true, 6, 0x21},
        {"level 7: none", true, 7, -1},
        {"level 9: second skill", false, 9, 22, 250, -1},
        {"level 10, older: captain skill", true, 10, 250},
        {"level 10, newer: none", false, 10, -1, 250, -1},
        {"level 0x106 keeps the low byte", true, 0x106, 0x21},
        {"level 10, older, captain 0: none", true, 10, -1, 0, -1},
        {"level 7, older, captain 0: none", true, 7, -1, 0, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts afresh; otherwise a skill number or captain skill left by the row before
        // could satisfy the next check.
        ResetState();
        ThreeCards();
        S().strengthen_player_seq = 11;
        const uint16_t request = row.older ? API_JQ_CS_UPDATE_STRENGTH_PLAYER : API_JQ_CS_UPDATE_STRENGTH_PLAYER_V2;
        // The reply's number is the request's plus one in both forms. Success is 0 in every row,
        // so the new skill is reported whether or not the strengthening succeeded.
        server->expect(request).reply(static_cast<uint16_t>(request + 1), 0,
                                      Strengthen(row.older, 0, row.level, 2, row.captainWire));
        net->Send(request);
        EXPECT_EQ(S().new_skill_id, row.wantSkill);
        EXPECT_EQ(Card(0).player_captain_skill, row.wantCaptain);
        EXPECT_EQ(S().latent_changed, 0) << "the potential did not change";
    }

    // A card that left the squad: only the totals and flags change.
    ResetState();
    ThreeCards();
    // No card has serial 99, so the reply's level 6 and potential 5 have nowhere to go, while the
    // success flag and the totals are still taken.
    S().strengthen_player_seq = 99;
    server->expect(API_JQ_CS_UPDATE_STRENGTH_PLAYER)
        .reply(API_JQ_SC_UPDATE_STRENGTH_PLAYER, 0, Strengthen(true, 1, 6, 5));
    net->Send(API_JQ_CS_UPDATE_STRENGTH_PLAYER);
    EXPECT_EQ(club().game_point, 777);
    EXPECT_EQ(S().new_skill_id, -1);
    EXPECT_EQ(S().strengthen_success, 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Card(i).player_re_level, 0);

    // The older form with no materials is five bytes; a potential reply with status 0 changes only the totals.
    server->expect(API_JQ_CS_UPDATE_STRENGTH_PLAYER)
        .body(Bytes().s32(99).u8(0))
        .reply(API_JQ_SC_UPDATE_STRENGTH_PLAYER, 0, Strengthen(true, 0, 0, 0));
    net->Send(API_JQ_CS_UPDATE_STRENGTH_PLAYER);
    // Names a card that is in the squad, so the unchanged potential below comes from the status 0
    // and not from a failed lookup. The 9 in the reply is ignored, but the Dia total of 2 is
    // stored.
    S().strengthen_player_seq = 11;
    server->expect(API_JQ_CS_UPDATE_LATENT_STRENGTH_PLAYER)
        .reply(API_JQ_SC_UPDATE_LATENT_STRENGTH_PLAYER, 0, Bytes().u8(0).u8(9).s32(1).s32(2).u8(0));
    net->Send(API_JQ_CS_UPDATE_LATENT_STRENGTH_PLAYER);
    EXPECT_EQ(Card(0).player_potenial, 2);
    EXPECT_EQ(S().latent_changed, 0);
    EXPECT_EQ(club().Dia, 2);
}

TEST_F(GrowthPackets, SkillLevelUpKinds) {
    ConnectNow();
    // The kind picks which level the third reply field sets: 0 the captain skill, 1 the first, 2
    // the second. The other two must stay at their starting value of 1.
    struct Row {
        uint8_t kind;
        std::string tail;
        int wantCaptain, wantFirst, wantSecond;
    };
    const Row rows[] = {
        {0, Bytes().s32(3), 3, 1, 1},
        {1, Bytes().s32(4), 1, 4, 1},
        {2, Bytes().s32(5), 1, 1, 5},
        {3, "", 1, 1, 1},  // no third field is read
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("kind " + std::to_string(row.kind));
        ResetState();
        ThreeCards();
        S().level_up_kind = row.kind;
        S().level_up_player = &Card(0);
        server->expect(API_JQ_CS_SKILL_LEVEL_UP)
            .body(Bytes().u8(row.kind).s32(11))
            .reply(API_JQ_SC_SKILL_LEVEL_UP, 0, Bytes().s32(10).s32(0).raw(row.tail));
        net->Send(API_JQ_CS_SKILL_LEVEL_UP);
        EXPECT_EQ(Card(0).player_captain_skill_lv, row.wantCaptain);
        EXPECT_EQ(Card(0).player_first_skill_lv, row.wantFirst);
        EXPECT_EQ(Card(0).player_second_skill_lv, row.wantSecond);
    }

    // The squad and the inventory change before the reply: it still reaches the card and the item it was for.
    ResetState();
    ThreeCards();
    club().inventory[2] = {{2, 310000, 5}};
    S().level_up_kind = 1;
    S().level_up_player = &Card(2);
    S().level_up_card_item = &club().inventory[2][0];
    server->expect(API_JQ_CS_SKILL_LEVEL_UP)
        .body(Bytes().u8(1).s32(13))
        .reply(API_JQ_SC_SKILL_LEVEL_UP, 0, Bytes().s32(10).s32(4).s32(6));
    // Holds the request back, so the squad can change between Send and the reply. Setting
    // send_ready again and calling updatePing lets it go out.
    net->send_ready = false;
    net->Send(API_JQ_CS_SKILL_LEVEL_UP);
    // Moves serial 13 from index 2 to index 1, so the pointer saved in level_up_player no longer
    // points at a card in the squad. The reply can reach the right card only by its serial.
    team().squad.erase(team().squad.begin());
    net->send_ready = true;
    net->updatePing();
    EXPECT_EQ(Card(1).player_first_skill_lv, 6);
    EXPECT_EQ(club().inventory[2][0].item_count, 4);
}

TEST_F(GrowthPackets, LatentCardChangeReplacesTheCard) {
    ConnectNow();
    ThreeCards();
    // Two set-piece roles belong to the outgoing card and one to a card that stays. After the
    // change the first two must name serial 91, since 12 is no longer in the squad, and the third
    // must still name 11.
    team().take_penalty_player_seq = 12;
    team().take_corner_player_seq = 12;
    team().take_free_player_seq = 11;
    CPacketsGrowth::SetNaraEventChangePlayer(1, 100105);
    server->expect(API_JQ_CS_LATENT_CARD_CHANGE)
        .reply(API_JQ_SC_LATENT_CARD_CHANGE, 0, Bytes().s8(1).raw(CardRecord(91, 100105, 5005)).u8(0));
    net->Send(API_JQ_CS_LATENT_CARD_CHANGE);
    // Must follow the reply, because it puts the card received there in the place of the one
    // chosen by SetNaraEventChangePlayer.
    CPacketsGrowth::ChangeNaraEventPlayer();

    EXPECT_EQ(Card(1).player_seq, 91u);
    EXPECT_EQ(Card(1).player_cardId, 100105);
    // The new card's own skills, here none, take the place of the old card's; nothing is carried
    // over.
    EXPECT_EQ(Card(1).player_first_skill, -1);
    EXPECT_EQ(Card(1).player_second_skill, -1);
    EXPECT_EQ(team().take_penalty_player_seq, 91u);
    EXPECT_EQ(team().take_corner_player_seq, 91u);
    EXPECT_EQ(team().take_free_player_seq, 11u);
}

// The card counts per real player stay true to the squad across the change, a mend of a plain copy over the
// entry: that left the old player counted and the new one not, so until the next player-list load the squad
// list marked a player whose second card was gone as doubled and missed the mark of the one now doubled.
TEST_F(GrowthPackets, LatentCardChangeMovesOneCountFromTheOldPlayerToTheNew) {
    struct Case {
        const char* what;
        int newPlayer;
        std::map<int32_t, int32_t> before, after;
    };
    // The outgoing card is always real player 5012. In the first case 5012 goes from 2 to 1 and
    // 5005 from 1 to 2. In the second, 5012 falls from 1 to nothing and its entry is removed, not
    // kept at 0, while 5020 gets a new entry of 1. When both cards are the same player, the two
    // steps cancel out.
    const Case cases[] = {
        {"the old player's second card goes, the new one's second comes",
         5005,
         {{5012, 2}, {5005, 1}},
         {{5012, 1}, {5005, 2}}},
        {"the old player's last card goes, a new player starts at one",
         5020,
         {{5012, 1}, {5005, 2}},
         {{5005, 2}, {5020, 1}}},
        {"a card of the same real player leaves the count", 5012, {{5012, 2}}, {{5012, 2}}},
    };
    ConnectNow();
    for (const Case& c : cases) {
        // Puts player 5012 back at index 1, which the case before replaced.
        ThreeCards();
        // The counts are set by hand and need not match the three cards, so what is tested is the
        // step from one map to the next, not a recount of the squad.
        net->player_id_count = c.before;
        CPacketsGrowth::SetNaraEventChangePlayer(1, 100105);
        server->expect(API_JQ_CS_LATENT_CARD_CHANGE)
            .reply(API_JQ_SC_LATENT_CARD_CHANGE, 0, Bytes().s8(1).raw(CardRecord(91, 100105, c.newPlayer)).u8(0));
        net->Send(API_JQ_CS_LATENT_CARD_CHANGE);
        CPacketsGrowth::ChangeNaraEventPlayer();
        ASSERT_EQ(Card(1).player_id, c.newPlayer) << c.what;
        // Compares whole maps, so an entry left behind at 0 fails as well as a wrong count.
        EXPECT_EQ(net->player_id_count, (std::map<int32_t, int32_t>(c.after))) << c.what;
    }
}

}  // namespace
