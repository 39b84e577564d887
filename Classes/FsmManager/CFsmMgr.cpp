/*
 * Keeps message records in two stacks, posted and spare, and moves them between the two instead of
 * freeing them.
 */
#include "CFsmMgr.h"

CFsmMgr::CFsmMgr() : m_pCurMsg(nullptr), m_nState(FSM_IDLE) {
    InitFSM();
}

CFsmMgr::~CFsmMgr() {
    // A record is in only one of the stacks at a time, so each is deleted once.
    for (int i = 0; i < m_pStack->Count(); ++i) delete (*m_pStack)[i];
    for (int i = 0; i < m_Spare.Count(); ++i) delete m_Spare[i];
}

void CFsmMgr::InitFSM() {
    m_nState = FSM_IDLE;
    m_pCurMsg = nullptr;
}

tagFSMMsg* CFsmMgr::PushFSM(tagFSMMsg* msg) {
    return PushFSM(msg->m_nFsm, msg->m_pData, msg->m_nParam1, msg->m_nParam2, msg->m_nParam3, msg->m_nParam4,
                   msg->m_nParam5);
}

tagFSMMsg* CFsmMgr::PushFreshMessage() {
    tagFSMMsg* msg;
    if (!m_Spare.IsEmpty()) {
        msg = m_Spare.Top();
        m_Spare.Pop();
    } else {
        msg = new tagFSMMsg;
    }
    // A reused record may still carry its old busy flag, which would hold up NextFSM.
    msg->m_bBusy = false;
    m_pStack->Push(msg);
    return msg;
}

void CFsmMgr::PopFSM() {
    if (m_pStack->IsEmpty()) return;
    m_Spare.Push(m_pStack->Top());
    m_pStack->Pop();
}

void CFsmMgr::CompleteFSM() {
    if (m_pCurMsg) m_pCurMsg->m_bBusy = false;
}

void CFsmMgr::NextSpotFSM() {
    NextFSM();
    DoFSMHandle();
}
