#pragma once
// The market's one reach into the packet singleton: the three offer lists, the request values the market
// requests read, the price range of the last price reply, the received-card queue and the pay-info list of the
// purchase results. Every packet member the screen uses is named here once, so the screen's own files never
// spell a packet member.

#include <cstdint>
#include <vector>

#include "tagPlayerInfo.h"

class CYkRecvTarget;

class CMarketNet {
public:
    static std::vector<tagPlayerInfo>& RecommendList();  // replaced by 2561
    static std::vector<tagPlayerInfo>& SearchList();     // replaced by 2563
    static std::vector<tagPlayerInfo>& OwnSales();       // replaced by 2569

    // Body of 2562.
    static void SetSearch(int32_t cardId, int32_t level, int32_t skill);
    static int32_t SearchCardId();
    // Squad index that 2564 and 2566 read.
    static void SetRegisterIndex(int32_t squadIndex);
    // Index in the own sales that 2570 and 2572 read.
    static void SetOwnSaleIndex(int32_t index);
    // Serial that 2574 sends; -1 when no purchase is under way.
    static void SetBuySequence(int32_t serial);
    static int32_t BuySequence();

    // The price range of the last 2565.
    static int32_t Fee();
    static int32_t MaxPrice();
    static int32_t MinPrice();
    static int32_t MarketPrice();

    // The GP change of the last reply that set the GP.
    static int32_t GPChange();

    // The oldest received card into the own squad; its squad index, -1 when none waits.
    static int GetCardOpenPlayer();
    // Records of the last purchase result waiting to be credited.
    static std::size_t PayInfoCount();

    static void SetRecvTarget(CYkRecvTarget* target);
    // The packet singleton forgets the target when it is this one (the target is going away).
    static void ForgetRecvTarget(CYkRecvTarget* target);
    static void Send(uint16_t id);
};
