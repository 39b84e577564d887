#pragma once
// Finite-state-machine manager. The owner posts messages (a state number with parameters); the manager enters the
// posted state through the owner's InitFSMLogic and runs the current state once per DoFSMHandle through DoFSMLogic.
// A push rewrites the bottom message whenever there is one, so in practice a manager holds a single message for its
// whole life and posting while a state runs rewrites the parameters that state reads.

#include "AStack.h"
#include "tagFSMMsg.h"

class CFsmMgr {
public:
    typedef AStack<tagFSMMsg*, 10> MsgStack;

    // The manager's own values of m_nState; the owner's states are numbered from 1.
    enum eFsmMgrState {
        FSM_IDLE = -1,      // no state: DoFSMHandle runs nothing
        FSM_TAKE_NEXT = 0,  // the next DoFSMHandle takes the posted message and enters its state
    };

    CFsmMgr();
    virtual ~CFsmMgr();
    CFsmMgr(const CFsmMgr&) = delete;
    CFsmMgr& operator=(const CFsmMgr&) = delete;

    // Idle again (FSM_IDLE, no current message); posted messages stay.
    virtual void InitFSM();
    // Post: rewrite the bottom message with these values (its busy flag kept) or push a new one; returns the top
    // message, or null (nothing stored) for a state number below 1.
    virtual tagFSMMsg* PushFSM(tagFSMMsg* msg);
    virtual tagFSMMsg* PushFSM(int fsm, void* data, int p1, int p2, int p3, int p4, int p5) {
        // State 0 would make DoFSMHandle take the same message forever, -1 would run no state at all.
        if (fsm <= FSM_TAKE_NEXT) return nullptr;
        tagFSMMsg* msg = m_pStack->IsEmpty() ? PushFreshMessage() : m_pStack->Bottom();
        msg->m_nFsm = fsm;
        msg->m_pData = data;
        msg->m_nParam1 = p1;
        msg->m_nParam2 = p2;
        msg->m_nParam3 = p3;
        msg->m_nParam4 = p4;
        msg->m_nParam5 = p5;
        return m_pStack->Top();
    }
    virtual tagFSMMsg* TopFSM() { return m_pStack->IsEmpty() ? nullptr : m_pStack->Top(); }  // null: nothing posted
    virtual void PopFSM();
    // Leave the current state: the next DoFSMHandle takes the posted message, unless the current one is busy.
    virtual void NextFSM() {
        if (m_nState == FSM_IDLE || !m_pCurMsg || !m_pCurMsg->m_bBusy) m_nState = FSM_TAKE_NEXT;
    }
    virtual void CompleteFSM();
    // NextFSM and DoFSMHandle in one call: the posted state is entered and run at once.
    virtual void NextSpotFSM();
    virtual void InitFSMLogic() = 0;
    virtual void DoFSMLogic() = 0;

    // Makes the posted message current and enters its state; null when nothing is posted.
    tagFSMMsg* FSMHandle() {
        if (m_pStack->IsEmpty()) return nullptr;
        m_pCurMsg = TopFSM();
        m_nState = m_pCurMsg->m_nFsm;
        InitFSMLogic();
        return m_pCurMsg;
    }
    // Runs the current state once, entering the posted one first when the state is 0.
    void DoFSMHandle() {
        if (m_nState == FSM_IDLE) {
            m_pCurMsg = nullptr;
            return;
        }
        while (m_nState == FSM_TAKE_NEXT) {
            if (!FSMHandle()) return;
        }
        DoFSMLogic();
    }
    bool IsEmptyFSM() const { return m_pStack->IsEmpty(); }
    void ClearFSM() {}

    // The posted messages, used as through a pointer (m_pStack->Top(), *m_pStack) but held in place, so that the
    // hot post and take load no pointer first. Never null, never copied.
    class tagStackHandle {
    public:
        tagStackHandle() = default;
        tagStackHandle(const tagStackHandle&) = delete;
        tagStackHandle& operator=(const tagStackHandle&) = delete;
        MsgStack* operator->() const { return &m_Stack; }
        MsgStack& operator*() const { return m_Stack; }
        operator MsgStack*() const { return &m_Stack; }

    private:
        mutable MsgStack m_Stack;
    };

    tagStackHandle m_pStack;  // posted messages
    tagFSMMsg* m_pCurMsg;     // message of the current state (a record of the stack), null = none
    int m_nState;             // FSM_IDLE, FSM_TAKE_NEXT, otherwise the current state number

private:
    // A record for an empty stack (a popped one when there is one), pushed with its busy flag clear. Cold: it runs
    // once in a manager's life, and kept out of PushFSM it leaves the hot rewrite of the bottom record small.
    [[gnu::cold]] tagFSMMsg* PushFreshMessage();

    MsgStack m_Spare;  // popped records, reused by later pushes so the current message stays valid
};
