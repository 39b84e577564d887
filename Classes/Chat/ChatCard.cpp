/*
 * Turns a parsed display record into things to show: a full card for the popup, a player name, or
 * a notice text with its marks filled in. Card data starts from the club manager's tables, looked
 * up by card id, and the record's own values are laid over it.
 */
#include "ChatCard.h"

#include "CClubInfoManager.h"
#include "CPopupPlayerInfo.h"
#include "GameStrings.h"

#include <cstring>

namespace chatcard {

tagPlayerInfo CardOf(const Display_Info& r) {
    tagPlayerInfo card{};
    // The whole struct is assigned here, so this has to come before the record's values are set.
    // Without a manager the card starts zeroed.
    if (CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager())
        card = club->MakePlayerInfo(std::to_string(r.nCardID).c_str(), 0);
    card.player_potenial = r.byPotential;
    card.player_card_class = r.byGrade;
    card.player_first_skill = r.sSkill1;
    card.player_first_skill_lv = static_cast<uint8_t>(r.sSkill1Lv);
    card.player_second_skill = r.sSkill2;
    card.player_second_skill_lv = static_cast<uint8_t>(r.sSkill2Lv);
    card.player_captain_skill = r.sCaptainSkill;
    card.player_captain_skill_lv = static_cast<int8_t>(r.sCaptainSkillLv);
    card.player_re_level = r.byLevel;
    card.player_condition = r.byCondition;
    return card;
}

std::string PlayerName(int cardId) {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    if (!club) return std::string();
    tagPlayerInfo card = club->MakePlayerInfo(std::to_string(cardId).c_str(), 0);
    // strnlen stops at the array's end, so a name that fills Tran_CN without a terminator is still
    // read within bounds.
    return std::string(card.Tran_CN, strnlen(card.Tran_CN, sizeof card.Tran_CN));
}

void OpenPopup(stage::Node* parent, const Display_Info& record, int z) {
    if (!parent) return;
    CPopupPlayerInfo* popup = CPopupPlayerInfo::GetInstance();
    popup->InitPopup(parent, false, true, z);
    popup->SetPopupInfo(CardOf(record));
}

// For "A #[] B" and "Kim" the mark is at 2 and the result is 5, just after the name. Passing that
// as the next from keeps inserted text from being searched.
size_t ReplaceMark(std::string& text, const std::string& value, size_t from) {
    size_t at = text.find("#[]", from);
    if (at == std::string::npos) return std::string::npos;
    text.replace(at, 3, value);
    return at + value.size();
}

std::string MarkedNotice(const Display_Info& d) {
    // Wraps a piece in colour markup: "Kim" becomes "*255255255Kim*".
    auto white = [](const std::string& piece) { return "*255255255" + piece + "*"; };
    if (d.nType == 3 || d.nType == 5) {
        std::string t = GetStringData(d.nType == 3 ? 2120006 : 2120008);
        ReplaceMark(t, white(d.strName));
        return t;
    }
    if (d.nType == 4) {
        std::string t = GetStringData(2120022);
        // Type 4 carries its two numbers in the skill fields. The values 64 and 2 have strings of
        // their own; others are printed followed by string 2120023.
        std::string first =
            d.sSkill1 == 64 ? GetStringData(2120010) : std::to_string(d.sSkill1) + GetStringData(2120023);
        std::string second =
            d.sSkill2 == 2 ? GetStringData(2120015) : std::to_string(d.sSkill2) + GetStringData(2120023);
        size_t next = ReplaceMark(t, white(first));
        ReplaceMark(t, white(second), next == std::string::npos ? t.size() : next);
        return t;
    }
    return std::string();
}

}  // namespace chatcard
