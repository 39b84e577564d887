// The server values that go over a card freshly built from the catalogue: a received card joining the own squad
// keeps its strengthen points and sale count from the record and the catalogue's skill levels and captain skill;
// another club's starter takes its skills with their levels from the record. Checked field by field and on the
// roads that use them (a bought market card into the squad, an opponent's starters into the opponent club).
#include "PacketBodyStage.h"

#include <string>
#include <vector>

#include "MC_net.h"

namespace {

class ServerValues : public PacketBodyStage {};

// A record whose every field differs from what the catalogue gives card 100101.
tagPlayerInfo Record() {
    tagPlayerInfo rec = tagPlayerInfo::MakeBlank();
    rec.player_seq = 9001;
    rec.player_cardId = 100101;
    rec.player_position = 3;
    rec.player_condition = 4;
    rec.player_potenial = 5;
    rec.player_card_class = 4;
    rec.player_re_level = 9;
    rec.player_key = 0;
    rec.player_cardtype = 6;
    rec.player_attrib = 7;
    rec.player_first_skill = 211;
    rec.player_second_skill = 222;
    rec.player_captain_skill = 250;
    rec.player_first_skill_lv = 3;
    rec.player_second_skill_lv = 4;
    rec.player_captain_skill_lv = 2;
    rec.player_re_point = 4321;
    rec.limit_sale_player_cnt = 6;
    for (int8_t& g : rec.preset_group) g = 1;
    return rec;
}

TEST_F(ServerValues, WhichServerValuesGoOverTheCatalogueCard) {
    const tagPlayerInfo fresh = club->MakePlayerInfo("100101", 0);
    ASSERT_EQ(fresh.player_cardId, 100101) << "the sample catalogue holds the card";
    const tagPlayerInfo rec = Record();
    struct Field {
        const char* name;
        int64_t (*get)(const tagPlayerInfo&);
        bool fromReceived;   // the record's value on a received card
        bool fromOtherClub;  // the record's value on another club's starter
    };
    const Field fields[] = {
        {"player_seq", [](const tagPlayerInfo& c) -> int64_t { return c.player_seq; }, true, true},
        {"player_position", [](const tagPlayerInfo& c) -> int64_t { return c.player_position; }, true, true},
        {"player_condition", [](const tagPlayerInfo& c) -> int64_t { return c.player_condition; }, true, true},
        {"player_potenial", [](const tagPlayerInfo& c) -> int64_t { return c.player_potenial; }, true, true},
        {"player_card_class", [](const tagPlayerInfo& c) -> int64_t { return c.player_card_class; }, true, true},
        {"player_re_level", [](const tagPlayerInfo& c) -> int64_t { return c.player_re_level; }, true, true},
        {"player_key", [](const tagPlayerInfo& c) -> int64_t { return c.player_key; }, true, true},
        {"player_cardtype", [](const tagPlayerInfo& c) -> int64_t { return c.player_cardtype; }, true, true},
        {"player_attrib", [](const tagPlayerInfo& c) -> int64_t { return c.player_attrib; }, true, true},
        {"player_first_skill", [](const tagPlayerInfo& c) -> int64_t { return c.player_first_skill; }, true, true},
        {"player_second_skill", [](const tagPlayerInfo& c) -> int64_t { return c.player_second_skill; }, true, true},
        {"preset_group", [](const tagPlayerInfo& c) -> int64_t { return c.preset_group[0] + 10 * c.preset_group[2]; },
         true, true},
        {"player_captain_skill", [](const tagPlayerInfo& c) -> int64_t { return c.player_captain_skill; }, false, true},
        {"player_first_skill_lv", [](const tagPlayerInfo& c) -> int64_t { return c.player_first_skill_lv; }, false,
         true},
        {"player_second_skill_lv", [](const tagPlayerInfo& c) -> int64_t { return c.player_second_skill_lv; }, false,
         true},
        {"player_captain_skill_lv", [](const tagPlayerInfo& c) -> int64_t { return c.player_captain_skill_lv; }, false,
         true},
        {"player_re_point", [](const tagPlayerInfo& c) -> int64_t { return c.player_re_point; }, true, false},
        {"limit_sale_player_cnt", [](const tagPlayerInfo& c) -> int64_t { return c.limit_sale_player_cnt; }, true,
         false},
    };
    tagPlayerInfo received = fresh;
    CYvNet::ApplyServerValues(received, rec, CYvNet::SERVER_VALUES_RECEIVED);
    tagPlayerInfo starter = fresh;
    CYvNet::ApplyServerValues(starter, rec, CYvNet::SERVER_VALUES_OTHER_CLUB);
    for (const Field& f : fields) {
        ASSERT_NE(f.get(fresh), f.get(rec)) << f.name << ": the record must differ from the catalogue";
        EXPECT_EQ(f.get(received), f.get(f.fromReceived ? rec : fresh)) << "received card, " << f.name;
        EXPECT_EQ(f.get(starter), f.get(f.fromOtherClub ? rec : fresh)) << "other club, " << f.name;
    }
    // Neither touches the catalogue part.
    EXPECT_STREQ(received.Tran_CN, fresh.Tran_CN);
    EXPECT_EQ(starter.base_stat[STAT_MAIN], fresh.base_stat[STAT_MAIN]);
    // An unplaced card joins as not placed.
    tagPlayerInfo unplaced = rec;
    unplaced.player_key = static_cast<int8_t>(255);
    tagPlayerInfo card = fresh;
    CYvNet::ApplyServerValues(card, unplaced, CYvNet::SERVER_VALUES_RECEIVED);
    EXPECT_EQ(card.player_key, 3);
}

TEST_F(ServerValues, ABoughtMarketCardKeepsItsStrengthenPointsAndSaleCountInTheSquad) {
    // The market purchase reply: GP, then the 43-byte market card record.
    Bytes body;
    body.s32(500);
    body.s32(777).s32(100101).s32(5001).u8(2).u8(1).u8(6).u8(7).u8(3).s32(4).s32(0).s32(8).u8(3);
    body.s32(211).s32(222).s32(4321).u8(6);
    ASSERT_TRUE(Reply(API_JQ_SC_BUY_SALE_TRANSFER_PLAYER, body));
    const int index = net->GetCardOpenPlayer();
    ASSERT_GE(index, 0);
    const tagPlayerInfo& card = club->my_team.squad[static_cast<std::size_t>(index)];
    EXPECT_EQ(card.player_seq, 777u);
    EXPECT_EQ(card.player_re_level, 8);
    EXPECT_EQ(card.player_first_skill, 211);
    EXPECT_EQ(card.player_second_skill, 222);
    EXPECT_EQ(card.player_re_point, 4321) << "the strengthen points the card was sold with";
    EXPECT_EQ(card.limit_sale_player_cnt, 6) << "the sales left to the card";
    EXPECT_EQ(card.player_first_skill_lv, 1) << "the catalogue's level";
}

TEST_F(ServerValues, EachReplyTracesTheGradeAndTheSaleCountUnderItsOwnLabels) {
    // The bytes after the strengthen level are the grade and the sale count in every reply; the free draw and the
    // pack opening trace the grade as "player_re_point", the latent card change the sale count as
    // "player_sale_limit", every other reply as the fields are named.
    struct Case {
        const char* name;
        uint16_t reply;
        Bytes before;  // the reply's fields before the card record
        const char* gradeLabel;
        const char* saleLabel;
    };
    const Case cases[] = {
        {"pack opening", 1797, Bytes(), "player_re_point", "limit_sale_player_cnt"},
        {"pack opening, several", 1835, Bytes().s32(1), "player_re_point", "limit_sale_player_cnt"},
        {"free draw", API_JQ_SC_USE_FREE_LOT, Bytes(), "player_re_point", "limit_sale_player_cnt"},
        {"latent card change", API_JQ_SC_LATENT_CARD_CHANGE, Bytes().s8(1), "player_card_class", "player_sale_limit"},
        {"chance card prize", API_JQ_SC_GET_CHANCE_CARD_ITEM,
         Bytes().s32(1).s32(2).s32(3).s32(4).s32(5).s32(6).s32(7).s32(8).u8(1), "player_card_class",
         "limit_sale_player_cnt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines;
        MC_knlSetListener(
            [](const char* line, void* out) { static_cast<std::vector<std::string>*>(out)->push_back(line); }, &lines);
        Bytes body = c.before;
        PutReceivedCard(body, 9001, 100101, 5001, 0, 4);
        body.u8(0).u8(0);
        const bool parsed = Reply(c.reply, body.str());
        MC_knlSetListener(nullptr, nullptr);
        ASSERT_TRUE(parsed);
        // The line after the strengthen level's names the grade (4), the next one the sale count (1).
        std::size_t at = 0;
        while (at < lines.size() && lines[at].find("] player_re_level __ 5") == std::string::npos) ++at;
        ASSERT_LT(at + 2, lines.size());
        const std::string number = lines[at].substr(0, lines[at].find(']'));
        const int field = std::stoi(number.substr(1));
        EXPECT_EQ(lines[at + 1], "[" + std::to_string(field + 1) + "] " + c.gradeLabel + " __ 4\r\n");
        EXPECT_EQ(lines[at + 2], "[" + std::to_string(field + 2) + "] " + c.saleLabel + " __ 1\r\n");
    }
}

}  // namespace
