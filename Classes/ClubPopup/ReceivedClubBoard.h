#pragma once
// The step every screen takes before it opens the other-club popup: the club whose players just arrived is made
// the opponent club and put on the shared formation board, read-only and closed to touches.

namespace clubpopup {

void PutReceivedClubOnBoard();

}  // namespace clubpopup
