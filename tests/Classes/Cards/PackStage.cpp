/*
 * Prepares the shared state that the pack screen is entered with and hands back the running
 * screen. SetUp empties every inventory list and the selection, SelectRecord then fills one list,
 * and EnterPack comes last, since it stores the pack kind, item id and previous scene before it
 * enters.
 */
#include "PackStage.h"

#include "CCardOpen.h"
#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CYvNet.h"
#include "JQSceneState.h"
#include "PackReplies.h"

void PackStage::SetUp() {
    CardStage::SetUp();
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    club->player_capacity = 99;
    for (auto& list : club->inventory) list.clear();
    club->SetSelectedInvenItem(0, -1);
    net->card_kind = 0;
    net->received_cards.clear();
}

std::string PackStage::CardRecord(int serial, int cardId, int playerId, int grade, int position) {
    return gameserver::PackCardRecord(serial, cardId, playerId, grade, position);
}

std::string PackStage::OpenReply(const std::vector<std::string>& cards, int mission, int daily) {
    return gameserver::PackOpenReply(cards, mission, daily);
}

void PackStage::SelectRecord(int list, int item, int count, int before) {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    std::vector<tagInvenItem>& records = club->inventory[list];
    records.clear();
    // With before = 2 the fillers take indexes 0 and 1, so the wanted record lands at index 2, the
    // index selected below.
    for (int i = 0; i < before; ++i) records.push_back({900 + i, 555000 + i, 1});
    records.push_back({1000, item, count});
    club->SetSelectedInvenItem(list, before);
}

CCardOpen* PackStage::EnterPack(int kind, int prevScene) {
    CGameData* data = CGameData::sharedGameData();
    data->card_open_class = kind;
    net->SetUseItemID(kPackItem);
    data->prev_scene = prevScene;
    Enter(JQSCENE_CARDOPEN);
    pack = CCardOpen::m_Inst;
    return pack;
}
