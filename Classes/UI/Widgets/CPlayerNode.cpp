/*
 * Copies ready-made card values into a row record through one of two fillers. Each filler leaves
 * some fields alone, so a record filled twice keeps what the second call does not set.
 */
#include "CPlayerNode.h"

int CPlayerNode::MakePlayerNode(int nodeType, int cardPosition, int entryPosition, int condition, int potential,
                                const std::string& name, const std::string& power, const std::string& strengthen,
                                int grade, int country, int cardCategory, int uniformNumber, const std::string& league,
                                const std::string& club, int realPlayerId) {
    m_nEntryPos = entryPosition;
    m_nCardPos = cardPosition;
    m_nCondition = condition;
    m_nNodeType = nodeType;
    m_strName = name;
    m_strPower = power;
    m_strStrengthen = strengthen;
    // "A" and "B" become "A B"; with an empty club the text still ends in the blank.
    m_strLeagueClub = league + " " + club;
    m_nPotential = potential;
    m_nGrade = grade;
    m_nCountry = country;
    m_nCardCategory = cardCategory;
    m_nUniformNum = uniformNumber;
    m_nPlayerID = realPlayerId;
    // Cleared on every call, so a caller that wants a flag sets it after this method, not before.
    m_bNew = 0;
    m_bCaptain = 0;
    return 1;
}

int CPlayerNode::MakeStrategyNode(int position, const std::string& strengthen, const std::string& name,
                                  const std::string& extra, const std::string& mainStat, const std::string& passStat,
                                  int grade) {
    m_nEntryPos = position;
    m_nCardPos = position;
    m_nNodeType = PNODE_STARTER;
    m_strStrengthen = strengthen;
    m_strName = name;
    m_strExtra = extra;
    m_strMainStat = mainStat;
    m_strPassStat = passStat;
    m_nGrade = grade;
    return 1;
}
