#pragma once
// What the shop, purchase, item, rank, friend, legend and elite packets reach outside the packet singleton: the
// user block with the change entries of its balances, the level status of the last match report, the screens they
// call, the settings store.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "PacketsReward.h"
#include "tagPlayerInfo.h"

class CClubInfoManager;
class CYvNet;

// Balances of the user block that a reply may set together with their change field (the reward packets' balances
// under these names).
enum eBalance {
    BAL_DIA = BALANCE_DIA,
    BAL_GP = BALANCE_GP,
    BAL_BALL = BALANCE_BALL,
    BAL_SLP = BALANCE_SLP,
    BAL_TICKET = BALANCE_TICKET,
    BAL_LOW_CONTRACT = BALANCE_LOW_CONTRACT,
    BAL_MIDDLE_CONTRACT = BALANCE_MIDDLE_CONTRACT,
    BAL_HIGH_CONTRACT = BALANCE_HIGH_CONTRACT,
    BAL_SPECIAL_CONTRACT = BALANCE_SPECIAL_CONTRACT,
    BAL_EXP = BALANCE_EXP,
    BAL_COUNT = BALANCE_COUNT
};

class CPacketsLinks {
public:
    // Null only when the manager could not be built.
    static CClubInfoManager* Club();

    // Balances -------------------------------------------------------------------------------------------------
    static int32_t Balance(eBalance which);
    // The total takes the value; its change field becomes new - old.
    static void SetBalance(eBalance which, int32_t value);
    // The total takes the value; its change field is left.
    static void SetBalanceOnly(eBalance which, int32_t value);
    // Before a match report: the change field takes the current total, so the reply's value minus it is the gain.
    static void Prime(eBalance which);
    // The total takes the value; its change field becomes value - primed.
    static void SetPrimed(eBalance which, int32_t value);
    static int32_t& Change(eBalance which);
    // Level status and level-up GP of the last match report (the entries the challenge-league report also writes).
    static void SetLevelStatus(int status);
    static int LevelStatus();
    static void SetLevelUpGp(int32_t gp);

    // Screens and services -------------------------------------------------------------------------------------
    // Whether the running scene takes purchase results (a missing scene counts as yes).
    static bool RunningSceneTakesPurchaseResults();
    // Tells the installed squad-rows role (CSquadRowsRole) that the newest squad card joined.
    static void AddPlayerRow();
    // A "new" marker for a card serial.
    static void MarkNewPlayer(uint32_t serial);
    static std::string Setting(const char* key, const char* def);
    static int SettingInt(const char* key, int def);
    // Writes and flushes the settings store.
    static void SetSetting(const char* key, const std::string& value);

    // No squad-rows role (the packet suites' stage).
    static void Reset();
};
