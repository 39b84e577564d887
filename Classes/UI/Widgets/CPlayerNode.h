#pragma once
// One player marker of the own-players list and of the strategy page: the card facts those screens draw in a
// row, copied out of the card when the row is made. A plain record without drawing of its own; the screens keep
// one per row and delete them with the screen.

#include <string>

// How the own-players list shows a row, from the card's squad group.
enum ePNodeType {
    PNODE_STARTER = 0,             // squad index 0..10
    PNODE_SUBSTITUTE = 1,          // squad index 11..17
    PNODE_RESERVE = 3,             // a reserve, nowhere in the other preset slots
    PNODE_RESERVE_STARTER = 4,     // a reserve that starts in another preset slot
    PNODE_RESERVE_SUBSTITUTE = 5,  // a reserve on the bench of another preset slot
};

class CPlayerNode {
public:
    CPlayerNode() = default;

    // A list row; league and club are joined with one blank, the two flags cleared. Returns 1.
    int MakePlayerNode(int nodeType, int cardPosition, int entryPosition, int condition, int potential,
                       const std::string& name, const std::string& power, const std::string& strengthen, int grade,
                       int country, int cardCategory, int uniformNumber, const std::string& league,
                       const std::string& club, int realPlayerId);
    // A set-piece taker row: the line is stored as both positions. Returns 1.
    int MakeStrategyNode(int position, const std::string& strengthen, const std::string& name, const std::string& extra,
                         const std::string& mainStat, const std::string& passStat, int grade);

    int m_nEntryPos = 0;   // ePosition of the formation spot
    int m_nCardPos = 0;    // ePosition of the card itself
    int m_nCondition = 0;  // eCardCondition
    int m_nNodeType = 0;   // ePNodeType
    std::string m_strName;
    std::string m_strPower;
    std::string m_strStrengthen;  // "+3"
    std::string m_strLeagueClub;  // league text, a blank, club text
    int m_nPotential = 0;         // stars 0..5
    int m_nGrade = 0;             // eCardGrade
    int m_nCountry = 0;
    int m_nCardCategory = 0;
    int m_nUniformNum = 0;
    int m_nPlayerID = 0;  // real-player id
    std::string m_strExtra;
    std::string m_strMainStat;
    std::string m_strPassStat;
    unsigned char m_bNew = 0;      // set by the list after making the row
    unsigned char m_bCaptain = 0;  // set by the list after making the row
};
