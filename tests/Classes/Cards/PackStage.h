#pragma once
// The stage of the pack screen's suites: the card screens' stage (own squad of 30, logged in at the scripted
// game server), an inventory record selected as the screens that enter the pack screen select it, the entry
// into the pack scene from a given previous scene, and the wire records of the open and purchase replies.

#include <string>

#include "CardStage.h"
#include "ScriptedGameServer.h"

class CCardOpen;

class PackStage : public CardStage {
public:
    static constexpr int kPackItem = 401002;

    void SetUp() override;

    // One received card record (31 bytes): serial, catalogue card, real player, grade; condition 2.
    static std::string CardRecord(int serial, int cardId, int playerId, int grade, int position = 1);
    // Reply 1835: the cards, then the mission and daily-mission flags.
    static std::string OpenReply(const std::vector<std::string>& cards, int mission = 0, int daily = 0);
    static std::string NoMissions() { return gameserver::Bytes().s32(0); }

    // Puts a record of the pack item with that count into inventory list `list` (after `before` other records)
    // and selects it.
    void SelectRecord(int list, int item, int count, int before = 0);
    // Enters the pack scene with that card pack kind from that previous scene and lets the fade finish.
    CCardOpen* EnterPack(int kind, int prevScene);
    CCardOpen* pack = nullptr;
};
