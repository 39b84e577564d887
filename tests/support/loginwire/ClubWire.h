#pragma once
// Wire forms of the user record, the club record and the player page, built field by field for the club
// suites, the title's suites and the local game peer.

#include <cstdint>
#include <utility>
#include <vector>

#include "ScriptedGameServer.h"

struct tagUserWire {
    int32_t user_seq = 77;
    int32_t level = 12;
    int64_t exp = 0x100000005LL;  // the low 32 bits are kept
    int32_t dia = 500;
    int32_t gp = 9000;
    uint8_t ball_space = 3;
    int32_t ball_all = 5;
    int64_t ball_time = 1700000100;
    uint8_t rank_gift = 1;
    int32_t rank_point = 1500;
    uint8_t grade = 3;  // 1-based on the wire
    uint8_t push = 1;
    int32_t review = 2;
    int8_t slm_status = 4;
    uint8_t slm_gift = 1;
    int32_t slp = 40;
    int64_t first_slm = 123;
    uint8_t double_chance = 1;
    int32_t buy_dia = 2;
    int32_t ticket = 6;
    uint8_t paying = 1;
    int32_t rank_count = 9;
    int32_t contracts[4] = {2, 0, 1, 0};
    int64_t block = -1;                                  // seconds left of the team-work block
    std::vector<std::pair<uint8_t, int32_t>> purchases;  // (chCheckMonth, value)
};

// 537: the newer form; 513: the old form (no is_push, rank_league_count or contracts).
gameserver::Bytes UserRecord(const tagUserWire& u, bool newForm);

struct tagClubWire {
    std::string name = "Northgate";
    int32_t emblem = 3;
    int32_t team_work = 80;
    uint8_t strategy[4] = {1, 2, 3, 4};
    uint8_t rank_emblem = 5;
    int32_t vip = 1;
    int64_t chat_length = -2;  // -2: the length of chat_id
    std::string chat_id = "chat-77";
    int32_t formation = 2;
    int32_t captain = 1002;
};

gameserver::Bytes ClubRecord(const tagClubWire& c);

struct tagPageCardWire {
    int32_t serial = 1;
    int32_t card_id = 100101;
    int32_t player_id = 5001;
    uint8_t position = 0;
    uint8_t key = 0;
    int32_t potential = 0x102;
    int32_t re_level = 3;
    uint8_t grade = 1;
    int32_t skills[2] = {0x10011, 12};
    int32_t re_point = 40;
    uint8_t sale_limit = 4;
    int32_t xy2 = -1, xy3 = -1;
    int32_t key2 = 2, key3 = 2;
    int32_t captain_skill = 0;
    int32_t levels[3] = {2, 3, 0x104};
    int32_t tries[2] = {1, 0x102};
};

// One 91-byte card of a player page.
gameserver::Bytes PageCard(const tagPageCardWire& c);
// A player page: count, cards, trailing byte.
gameserver::Bytes Page(const std::vector<tagPageCardWire>& cards, uint8_t firstNew = 0);
