#pragma once
// Group 0x09, chance card and pre-match items: the items bought just before a match starts, and the chance card
// the result screen offers after a match (show the three cards, then take the prize).

#include <cstddef>
#include <cstdint>

#include "PacketsReward.h"
#include "tagChanceCardInfo.h"

class CPacketReader;
class CPacketWriter;
class CYvNet;

class CPacketsChance {
public:
    static constexpr int kChanceRowBytes = 12;

    // The chance-card table of the club-information manager.
    static tagChanceCardInfo& table();
    static void Reset();

    // Prize kinds (u8) of reply 2307.
    static const tagRewardKind kPrizeKinds[];
    static const std::size_t kPrizeKindCount;

    static void API_JQ_CS_INFO_CHANCE_CARD_ITEM(CYvNet& net, CPacketWriter& w);
    static void API_JQ_CS_BUY_POSIT_ITEM(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_INFO_CHANCE_CARD_ITEM(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_GET_CHANCE_CARD_ITEM(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_BUY_POSIT_ITEM(CYvNet& net, CPacketReader& r, int replyId);
};
