#pragma once
// What the last reply that reported a balance changed it by (new total minus old), per balance of the user
// block; screens animate the gain with it. The challenge-league score report primes the GP and experience
// entries with the totals before its reply turns them into differences.

#include <cstdint>

struct tagBalanceChange {
    int32_t Dia;
    int32_t game_point;
    int32_t ball_all;
    int32_t SLP;
    int32_t ticket;
    int32_t low_contract;
    int32_t middle_contract;
    int32_t high_contract;
    int32_t special_contract;
    int32_t Exp;
};
