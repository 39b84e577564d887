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
    virtual tagFSMMsg* PushFSM(int fsm, void* data, int p1, int p2, int p3, int p4, int p5);
    virtual tagFSMMsg* TopFSM();  // null when nothing is posted
    virtual void PopFSM();
    // Leave the current state: the next DoFSMHandle takes the posted message, unless the current one is busy.
    virtual void NextFSM();
    virtual void CompleteFSM();
    // NextFSM and DoFSMHandle in one call: the posted state is entered and run at once.
    virtual void NextSpotFSM();
    virtual void InitFSMLogic() = 0;
    virtual void DoFSMLogic() = 0;

    // Makes the posted message current and enters its state; null when nothing is posted.
    tagFSMMsg* FSMHandle();
    // Runs the current state once, entering the posted one first when the state is 0.
    void DoFSMHandle();
    bool IsEmptyFSM() const;
    void ClearFSM() {}

    MsgStack* m_pStack;    // posted messages, owned
    tagFSMMsg* m_pCurMsg;  // message of the current state (a record of the stack), null = none
    int m_nState;          // FSM_IDLE, FSM_TAKE_NEXT, otherwise the current state number

private:
    MsgStack m_Spare;  // popped records, reused by later pushes so the current message stays valid
};
