#pragma once
// Scripted draws for tests: while it lives it is the installed random source and hands out the given raw values in
// order (Rand(n) then returns value % n); once they are used up the draws come from the generator again.

#include "Rand.h"

#include <initializer_list>
#include <vector>

class CRandScript : public CRandSource {
public:
    CRandScript(std::initializer_list<long> draws = {});
    ~CRandScript() override;
    CRandScript(const CRandScript&) = delete;
    CRandScript& operator=(const CRandScript&) = delete;

    void Add(long draw);
    long Draw() override;

    int Drawn() const { return m_nDrawn; }                                   // draws taken so far
    int Left() const { return static_cast<int>(m_Draws.size()) - m_nNext; }  // scripted draws not yet taken

private:
    std::vector<long> m_Draws;
    int m_nNext = 0;
    int m_nDrawn = 0;
    CRandSource* m_pPrevious;  // restored when the script ends
};
