/*
 * Builds the opponent record from the received player list, then points the shared board at it,
 * reloads it and locks its touches, in that order.
 */
#include "ReceivedClubBoard.h"

#include "CClubInfoManager.h"
#include "CTeamManager.h"
#include "CYvNet.h"

namespace clubpopup {

void PutReceivedClubOnBoard() {
    CYvNet::getInstance()->MakeOppClubInfoFromRecvPlayerList();
    CTeamManager* board = CTeamManager::GetInstance();
    board->SetTeamInfoClub(&CClubInfoManager::sharedClubInfoManager()->opp_team, TYPE_SQUAD_MANAGEMENT, false, false);
    board->ReloadData();
    board->m_bLockTouch = true;
}

}  // namespace clubpopup
