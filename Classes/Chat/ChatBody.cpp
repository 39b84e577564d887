/*
 * Builds and takes apart the text of a chat line, whose leading characters say what follows. The
 * readers work by fixed position: kind at 0, grade at 1 and 2, content from 3, so the writers must
 * keep those widths.
 */
#include "ChatBody.h"

#include <cstdio>

#include "tagPlayerInfo.h"

namespace chatbody {

namespace {
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
}  // namespace

int Kind(const std::string& body) {
    return !body.empty() && IsDigit(body[0]) ? body[0] - '0' : 0;
}

bool Grade(const std::string& body, int& grade) {
    // On failure the caller's grade is left untouched.
    if (body.size() < 3 || !IsDigit(body[1]) || !IsDigit(body[2])) return false;
    grade = (body[1] - '0') * 10 + (body[2] - '0');
    return true;
}

std::string Content(const std::string& body) {
    return body.size() > 3 ? body.substr(3) : std::string();
}

// Grades 0 to 99 give exactly the two characters that Grade and Content count on.
std::string VipDigits(int grade) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%d%d", grade / 10, grade % 10);
    return digits;
}

std::string WorldBody(int vipGrade, const std::string& text) {
    return "1" + VipDigits(vipGrade) + text;
}

std::string WhisperBody(const std::string& text) {
    return "2" + text;
}

std::string CardBody(int vipGrade, const std::string& clubName, const tagPlayerInfo& card) {
    char record[512];
    // The order must match case 1 of the Display_Info constructor, which reads pieces by index.
    // Records over 511 characters are cut.
    std::snprintf(record, sizeof record, "1/%s/%d/%d/%d/%d/%d/%d/%d/%d/%d/%d/%d", clubName.c_str(), card.player_cardId,
                  card.player_potenial, card.player_re_level, card.player_condition, card.player_first_skill,
                  card.player_first_skill_lv, card.player_second_skill, card.player_second_skill_lv,
                  card.player_captain_skill, card.player_captain_skill_lv, card.player_card_class);
    return "4" + VipDigits(vipGrade) + record;
}

std::string NoticeBody(const std::string& record) {
    return "5" + record;
}

}  // namespace chatbody
