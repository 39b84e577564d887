/*
 * Installs itself as the random source when built and puts the earlier source back when destroyed,
 * so nested scripts must end in reverse order.
 */
#include "CRandScript.h"

#include <cstdlib>

CRandScript::CRandScript(std::initializer_list<long> draws) : m_Draws(draws), m_pPrevious(SetRandSource(this)) {}

CRandScript::~CRandScript() {
    SetRandSource(m_pPrevious);
}

void CRandScript::Add(long draw) {
    m_Draws.push_back(draw);
}

long CRandScript::Draw() {
    ++m_nDrawn;
    if (m_nNext < static_cast<int>(m_Draws.size())) return m_Draws[m_nNext++];
    return rand_stream::NextGenerated();
}
