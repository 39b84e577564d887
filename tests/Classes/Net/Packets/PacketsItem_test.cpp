// Card packs into the received cards and out into the squad, and the item-use packets.
#include "CGameData.h"
#include "CSquadRowsRole.h"
#include "PacketsClub.h"
#include "PacketsMarket.h"
#include "PacketsSquad.h"
#include "PacketsLinks.h"
#include "PacketBodyStage.h"
#include "PlatformBridge.h"
#include "XBPushAndPurchaseManager.h"

namespace {

class ItemPackets : public PacketBodyStage {};

std::string OpenV2(int32_t count, const std::vector<int32_t>& seqs, bool flags = true) {
    Bytes b;
    b.s32(count);
    for (int32_t seq : seqs) PutReceivedCard(b, seq, 100101, 5001, 0, 2);
    if (flags) b.u8(0).u8(1);
    return b.str();
}

}  // namespace

TEST_F(ItemPackets, OpenedCardsLeaveTheQueueInOrder) {
    net->item_id = 600100;
    net->card_kind = 1;
    EXPECT_EQ(Build(1834), Bytes().s32(600100).s8(1).str());
    EXPECT_EQ(Build(1796), Bytes().s32(600100).s8(1).str());

    struct CountingRows : CSquadRowsRole {
        int rows = 0;
        void CardJoinedSquad() override { ++rows; }
    } counting;
    CSquadRowsRole::Install(&counting);
    int& rows = counting.rows;
    const int n = static_cast<int>(club->my_team.squad.size());
    ASSERT_TRUE(Reply(1835, OpenV2(3, {31, 32, 33})));
    EXPECT_EQ(net->player_count, 3);
    EXPECT_TRUE(net->daily_mission_flg);
    EXPECT_EQ(net->player_id_count[5001], 3);
    EXPECT_EQ(net->GetCardOpenPlayer(), n);
    EXPECT_EQ(net->GetCardOpenPlayer(), n + 1);
    EXPECT_EQ(net->GetCardOpenPlayer(), n + 2);
    EXPECT_EQ(net->GetCardOpenPlayer(), -1);
    EXPECT_EQ(net->player_id_count[5001], 3);  // counted when queued, not when taken
    EXPECT_EQ(rows, 3);
    const tagPlayerInfo& card = club->my_team.squad.back();
    EXPECT_EQ(card.player_seq, 33u);
    EXPECT_STREQ(card.Tran_CN, "Aldo Brenner");  // the catalogue part
    EXPECT_EQ(card.player_card_class, 2);        // the server's class over the catalogue's
    EXPECT_EQ(card.player_first_skill, -1);
    EXPECT_TRUE(XBPushAndPurchaseManager::getInstance()->IsAlarmPlayerSeq(33));
    CSquadRowsRole::Install(nullptr);
}

TEST_F(ItemPackets, PackOpeningAndFreeDrawShareTheirKindAndCount) {
    // The market's free draw and the card packs use one flag byte and one count: the card-opening screen reads
    // the count after either road.
    CYvNet::getInstance()->card_kind = -1;
    EXPECT_EQ(net->card_kind, -1);
    ASSERT_TRUE(Reply(1835, OpenV2(2, {41, 42})));
    EXPECT_EQ(CYvNet::getInstance()->player_count, 2);
}

TEST_F(ItemPackets, ShortOpeningQueuesOnlyWhatArrived) {
    // The count promises five cards, the body ends after two: the screen reveals the two that were queued.
    ASSERT_TRUE(Reply(1835, OpenV2(5, {1, 2}, false)));
    EXPECT_EQ(net->received_cards.size(), 2u);
    EXPECT_EQ(net->player_count, 2);
}

TEST_F(ItemPackets, UnplacedCardsEnterAsNotPlacedAndTheEliteCopyFollowsAWholeClub) {
    struct Case {
        std::size_t eliteBefore;
        std::size_t eliteAfter;
    };
    for (const Case c : {Case{11, 11}, Case{18, 19}, Case{0, 0}}) {
        CGameData::sharedGameData()->elite_cup_team.squad.assign(c.eliteBefore, tagPlayerInfo::MakeBlank());
        Bytes b;
        PutReceivedCard(b, 70, 100101, 5001, 255, 1).u8(0).u8(0);
        ASSERT_TRUE(Reply(1797, b));
        const int index = net->GetCardOpenPlayer();
        ASSERT_GE(index, 0);
        EXPECT_EQ(club->my_team.squad[static_cast<std::size_t>(index)].player_key, 3);
        EXPECT_EQ(CGameData::sharedGameData()->elite_cup_team.squad.size(), c.eliteAfter) << c.eliteBefore;
    }
}

// The skill card and the item it spends are looked up by serial and server row when the reply arrives, so they
// are found in the squad and the inventory as those lists stand then.
TEST_F(ItemPackets, SkillRestoreAndChange) {
    tagPlayerInfo squadCard = tagPlayerInfo::MakeBlank();
    squadCard.player_seq = 501;
    club->my_team.squad.assign(1, squadCard);
    club->inventory[2].assign(1, tagInvenItem{1, 305090, 3});
    const auto card = [&]() -> tagPlayerInfo& { return club->my_team.squad.at(0); };
    const auto item = [&]() -> tagInvenItem& { return club->inventory[2].at(0); };
    net->skill_player_seq = 501;
    net->use_inven_db_seq = 1;
    net->is_first_skill = false;
    EXPECT_EQ(Build(1840), Bytes().s32(501).s8(1).str());
    ASSERT_TRUE(Reply(1841, Bytes().s32(12).s32(65535)));
    EXPECT_EQ(card().player_first_skill, 12);
    EXPECT_EQ(card().player_second_skill, -1);
    EXPECT_EQ(item().item_count, 2);
    item().item_count = 0;
    ASSERT_TRUE(Reply(1841, Bytes().s32(12).s32(13)));
    EXPECT_EQ(item().item_count, 0);  // never below nothing

    struct Case {
        int8_t kind;
        int32_t countAfter;
    };
    for (const Case c : {Case{1, 4}, Case{0, 9}, Case{2, 9}}) {
        item().item_count = 9;
        net->use_item_kind = c.kind;
        net->is_first_skill = true;
        EXPECT_EQ(Build(1842), Bytes().s32(501).s8(0).s8(c.kind).str());
        club->Dia = 100;
        ASSERT_TRUE(Reply(1843, Bytes().s32(0x10021).s32(22).s32(777).s32(4).s32(80).s32(0x102).s32(3).s32(1)));
        EXPECT_EQ(item().item_count, c.countAfter) << int(c.kind);
        EXPECT_EQ(net->item, 4);
        EXPECT_EQ(card().player_first_skill, 0x21);
        EXPECT_EQ(card().first_skill_try_count, 2);
        EXPECT_EQ(card().second_skill_try_count, 3);
        EXPECT_EQ(club->game_point, 777);
        EXPECT_EQ(CPacketsLinks::Change(BAL_DIA), -20);
        EXPECT_EQ(net->skill_succ_flg, 1);
    }
}

// An inventory reply that rebuilds the lists between a skill request and its reply (the request waited in the
// queue behind 530): the reply lowers the item's new record, found by its server row, and writes nothing freed.
TEST_F(ItemPackets, ASkillReplyAfterTheInventoryWasRebuiltFindsTheItemAgain) {
    tagPlayerInfo squadCard = tagPlayerInfo::MakeBlank();
    squadCard.player_seq = 502;
    club->my_team.squad.assign(1, squadCard);
    club->inventory[2].assign(1, tagInvenItem{7, 305090, 3});
    net->skill_player_seq = 502;
    net->use_inven_db_seq = 7;
    net->is_first_skill = true;
    // 531: two items, the skill item now second in its tab with 5 left.
    Bytes inventory;
    inventory.s32(2);
    inventory.s32(6).u8(1).u8(0).u8(2).s32(305080).s32(1);
    inventory.s32(7).u8(1).u8(0).u8(2).s32(305090).s32(5);
    ASSERT_TRUE(Reply(531, inventory));
    ASSERT_EQ(club->inventory[2].size(), 2u);
    ASSERT_TRUE(Reply(1841, Bytes().s32(14).s32(15)));
    EXPECT_EQ(club->inventory[2][1].item_count, 4);
    EXPECT_EQ(club->inventory[2][0].item_count, 1);
    EXPECT_EQ(club->my_team.squad[0].player_first_skill, 14);

    // The card gone from the squad (a squad rebuild without it): nothing is written, the item is still spent.
    club->my_team.squad.clear();
    ASSERT_TRUE(Reply(1841, Bytes().s32(16).s32(17)));
    EXPECT_EQ(club->inventory[2][1].item_count, 3);
}

TEST_F(ItemPackets, TeamWorkBlockLastsADayOfServerTime) {
    ASSERT_TRUE(Reply(1845, ""));
    EXPECT_EQ(CYvNet::getInstance()->left_team_work_item_time, 86400);  // before any login

    net->server_time_base = 1700000000500;
    net->local_time_base = PlatformBridge::shared()->getElapsedTime();
    ASSERT_TRUE(Reply(1845, ""));
    EXPECT_EQ(CYvNet::getInstance()->left_team_work_item_time, 1700086400);
}

TEST_F(ItemPackets, PositionChange) {
    CYvNet::getInstance()->player_seq = 4242;
    net->player_position = 0x103;
    EXPECT_EQ(Build(1798), Bytes().s32(4242).u8(3).str());
    ASSERT_TRUE(Reply(1799, Bytes().u8(2)));
    EXPECT_TRUE(net->mission_flg);
    EXPECT_EQ(target.received, (std::vector<int>{1799}));
}
