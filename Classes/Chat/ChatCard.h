#pragma once
// The card a display record names: built from the game tables by its card id and given the record's potential,
// grade, skills, strengthen level and condition; its player name for the lines and the ticker; and the player
// information popup that a touch on a card link or a card notice opens.

#include <string>

#include "DisplayInfo.h"
#include "tagPlayerInfo.h"

namespace stage {
class Node;
}

namespace chatcard {

tagPlayerInfo CardOf(const Display_Info& record);
// The player name of a card id (strengthen level 0).
std::string PlayerName(int cardId);
// Opens the player information popup on the parent at z with the record's card.
void OpenPopup(stage::Node* parent, const Display_Info& record, int z);
// "#[]" replaced by the value from `from` on; the end of the replacement, or npos when there was no mark.
size_t ReplaceMark(std::string& text, const std::string& value, size_t from = 0);

// The marked-up text of a name or number notice (record types 3, 4 and 5) with its places filled in white;
// empty for other types.
std::string MarkedNotice(const Display_Info& record);

}  // namespace chatcard
