#include "CFsmMgr.h"

CFsmMgr::CFsmMgr() : m_pStack(nullptr), m_pCurMsg(nullptr), m_nState(FSM_IDLE) {
    InitFSM();
}

CFsmMgr::~CFsmMgr() {
    for (int i = 0; i < m_pStack->Count(); ++i) delete (*m_pStack)[i];
    for (int i = 0; i < m_Spare.Count(); ++i) delete m_Spare[i];
    delete m_pStack;
}

void CFsmMgr::InitFSM() {
    m_nState = FSM_IDLE;
    if (!m_pStack) m_pStack = new MsgStack;
    m_pCurMsg = nullptr;
}

tagFSMMsg* CFsmMgr::PushFSM(tagFSMMsg* msg) {
    return PushFSM(msg->m_nFsm, msg->m_pData, msg->m_nParam1, msg->m_nParam2, msg->m_nParam3, msg->m_nParam4,
                   msg->m_nParam5);
}

tagFSMMsg* CFsmMgr::PushFSM(int fsm, void* data, int p1, int p2, int p3, int p4, int p5) {
    // State 0 would make DoFSMHandle take the same message forever, -1 would run no state at all.
    if (fsm <= FSM_TAKE_NEXT) return nullptr;
    tagFSMMsg* msg;
    if (!m_pStack->IsEmpty()) {
        msg = m_pStack->Bottom();
    } else {
        if (!m_Spare.IsEmpty()) {
            msg = m_Spare.Top();
            m_Spare.Pop();
        } else {
            msg = new tagFSMMsg;
        }
        msg->m_bBusy = false;
        m_pStack->Push(msg);
    }
    msg->m_nFsm = fsm;
    msg->m_pData = data;
    msg->m_nParam1 = p1;
    msg->m_nParam2 = p2;
    msg->m_nParam3 = p3;
    msg->m_nParam4 = p4;
    msg->m_nParam5 = p5;
    return m_pStack->Top();
}

tagFSMMsg* CFsmMgr::TopFSM() {
    return m_pStack->IsEmpty() ? nullptr : m_pStack->Top();
}

void CFsmMgr::PopFSM() {
    if (m_pStack->IsEmpty()) return;
    m_Spare.Push(m_pStack->Top());
    m_pStack->Pop();
}

void CFsmMgr::NextFSM() {
    if (m_nState == FSM_IDLE || !m_pCurMsg || !m_pCurMsg->m_bBusy) m_nState = FSM_TAKE_NEXT;
}

void CFsmMgr::CompleteFSM() {
    if (m_pCurMsg) m_pCurMsg->m_bBusy = false;
}

void CFsmMgr::NextSpotFSM() {
    NextFSM();
    DoFSMHandle();
}

tagFSMMsg* CFsmMgr::FSMHandle() {
    if (m_pStack->IsEmpty()) return nullptr;
    m_pCurMsg = TopFSM();
    m_nState = m_pCurMsg->m_nFsm;
    InitFSMLogic();
    return m_pCurMsg;
}

void CFsmMgr::DoFSMHandle() {
    if (m_nState == FSM_IDLE) {
        m_pCurMsg = nullptr;
        return;
    }
    while (m_nState == FSM_TAKE_NEXT) {
        if (!FSMHandle()) return;
    }
    DoFSMLogic();
}

bool CFsmMgr::IsEmptyFSM() const {
    return m_pStack->IsEmpty();
}
