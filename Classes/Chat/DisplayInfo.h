#pragma once
// Display_Info: one parsed display record, the short "/"-separated text that announces something to every user
// (a chat-server notice, a rare card a user strengthened or drew, a game-server announcement). Piece 0 is the
// type, piece 1 is present in every record; empty pieces are dropped before counting. The ticker, the chat
// window's card links and notices, and the bridge's ticker queue all read records through it.
//
//   0/text   1/club/card/potential/level/condition/skill1/lv1/skill2/lv2/captain/captain lv/grade
//   2/club/card/grade   3/name   4/first/second   5/name   6/string id
//
// A record that lacks a piece its type needs is kept as invalid (IsValid false): its readers drop it.

#include <cstdint>
#include <string>
#include <vector>

// Appends every non-empty piece of the text between occurrences of the delimiter, in order (pieces cleared
// first). An empty delimiter gives the whole text as one piece.
void StringSplit(const std::string& text, const std::string& delimiter, std::vector<std::string>& pieces);

struct Display_Info {
    int32_t nType = 0;
    std::string strName;
    int32_t nCardID = 0;
    uint8_t byPotential = 0;
    uint8_t byGrade = 0;
    uint8_t byLevel = 0;
    uint8_t byCondition = 0;
    int16_t sSkill1 = -1;
    int16_t sSkill2 = -1;
    int16_t sSkill1Lv = 0;
    int16_t sSkill2Lv = 0;
    int16_t sCaptainSkill = -1;
    int16_t sCaptainSkillLv = 0;

    Display_Info() = default;
    explicit Display_Info(const std::string& text);

    // Every piece the record's type needs was present.
    bool IsValid() const { return m_bValid; }

private:
    bool m_bValid = false;
};
