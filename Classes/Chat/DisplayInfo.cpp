/*
 * Parses "/"-separated announcement text into a record. The text is split into non-empty pieces,
 * the first chooses the type, and the type decides which pieces are required and which may be
 * absent. Validity is set only at the very end, so an early return leaves the record invalid.
 */
#include "DisplayInfo.h"

#include <climits>
#include <cstdlib>

namespace {

// A piece read as the C library reads a decimal number, held inside int.
int32_t Number(const std::string& piece) {
    // Text without a leading number gives 0, and "99999999999" is held at INT_MAX.
    long long v = std::strtoll(piece.c_str(), nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int32_t>(v);
}

}  // namespace

void StringSplit(const std::string& text, const std::string& delimiter, std::vector<std::string>& pieces) {
    pieces.clear();
    // An empty delimiter would match at start without moving it on, and the loop below would never
    // end.
    if (delimiter.empty()) {
        if (!text.empty()) pieces.push_back(text);
        return;
    }
    size_t start = 0;
    for (;;) {
        size_t at = text.find(delimiter, start);
        std::string piece = text.substr(start, at == std::string::npos ? std::string::npos : at - start);
        if (!piece.empty()) pieces.push_back(piece);
        if (at == std::string::npos) break;
        start = at + delimiter.size();
    }
}

Display_Info::Display_Info(const std::string& text) {
    std::vector<std::string> p;
    StringSplit(text, "/", p);
    // Type and first value are needed by all types; "0/" has just one piece and stays invalid.
    if (p.size() < 2) return;
    nType = Number(p[0]);
    strName = p[1];
    auto has = [&](size_t i) { return i < p.size(); };
    switch (nType) {
        case 1:
            // Pieces 2 to 6 are required, later ones optional. "1/Reds/501/5/10/3/7" is valid with
            // first skill 7, its level 0 and the other skills at -1.
            if (!has(6)) return;
            nCardID = Number(p[2]);
            byPotential = static_cast<uint8_t>(Number(p[3]));
            byLevel = static_cast<uint8_t>(Number(p[4]));
            byCondition = static_cast<uint8_t>(Number(p[5]));
            sSkill1 = static_cast<int16_t>(Number(p[6]));
            if (has(7)) sSkill1Lv = static_cast<int16_t>(Number(p[7]));
            if (has(8)) sSkill2 = static_cast<int16_t>(Number(p[8]));
            if (has(9)) sSkill2Lv = static_cast<int16_t>(Number(p[9]));
            if (has(10)) sCaptainSkill = static_cast<int16_t>(Number(p[10]));
            if (has(11)) sCaptainSkillLv = static_cast<int16_t>(Number(p[11]));
            if (has(12)) byGrade = static_cast<uint8_t>(Number(p[12]));
            break;
        case 2:
            if (!has(2)) return;
            nCardID = Number(p[2]);
            if (has(3)) byGrade = static_cast<uint8_t>(Number(p[3]));
            break;
        case 4:
            if (!has(2)) return;
            // For type 4, piece 1 is a number, held both as text in strName and here.
            sSkill1 = static_cast<int16_t>(Number(p[1]));
            sSkill2 = static_cast<int16_t>(Number(p[2]));
            break;
        default:
            break;
    }
    m_bValid = true;
}
