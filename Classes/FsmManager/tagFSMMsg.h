#pragma once
// One posted state-machine message: the state to enter and its parameters.

struct tagFSMMsg {
    int m_nFsm = 0;           // state number to enter, 1 or more (0 and -1 belong to the manager)
    void* m_pData = nullptr;  // optional pointer for the state; the match states leave it null
    int m_nParam1 = 0;        // p1 .. p5 of the state
    int m_nParam2 = 0;
    int m_nParam3 = 0;
    int m_nParam4 = 0;
    int m_nParam5 = 0;
    bool m_bBusy = false;  // the state may not be left yet; CompleteFSM clears it
};
