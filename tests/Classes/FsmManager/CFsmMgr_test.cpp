/*
 * Drives the state manager through a subclass that logs its handler calls, so a test can compare
 * the order of entries and steps with a list of strings. Posting a message starts nothing by
 * itself: NextFSM or NextSpotFSM takes it up, and DoFSMHandle then enters the state and runs it.
 * The manager keeps a single message record that later posts rewrite, which is why the tests
 * compare pointers as well as values. The closing tests exercise AStack on its own, for growth and
 * for popping when empty.
 */
#include "AStack.h"
#include "CFsmMgr.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Owner that records every handler call as "init 4" / "do 4" and can run a hook inside a handler.
class CRecordingFsm : public CFsmMgr {
public:
    // Both handlers read the parameter through m_pCurMsg, so the manager must have set it before
    // calling them. The entry is logged before the hook runs, so a hook that chains to another
    // state still leaves its own line first.
    void InitFSMLogic() override {
        Log.push_back("init " + std::to_string(m_nState) + " p1=" + std::to_string(m_pCurMsg->m_nParam1));
        if (OnInit) OnInit(*this);
    }
    void DoFSMLogic() override {
        Log.push_back("do " + std::to_string(m_nState) + " p1=" + std::to_string(m_pCurMsg->m_nParam1));
        if (OnDo) OnDo(*this);
    }
    // Returns the manager's own record, or null for a state number below 1, so a result may be
    // dereferenced directly only after a valid number.
    tagFSMMsg* Post(int fsm, int p1 = 0) { return PushFSM(fsm, nullptr, p1, 0, 0, 0, 0); }

    std::vector<std::string> Log;
    std::function<void(CRecordingFsm&)> OnInit;
    std::function<void(CRecordingFsm&)> OnDo;
};

// Names the list type for use inside EXPECT_EQ; the extra parentheses around Calls{...} there keep
// its commas from splitting the macro's arguments.
typedef std::vector<std::string> Calls;

}  // namespace

TEST(CFsmMgr, FreshManagerIsIdleAndRunsNothing) {
    CRecordingFsm fsm;
    EXPECT_EQ(-1, fsm.m_nState);
    EXPECT_TRUE(fsm.IsEmptyFSM());
    fsm.Post(3);
    fsm.DoFSMHandle();
    EXPECT_TRUE(fsm.Log.empty()) << "an idle manager waits for NextFSM";
    EXPECT_EQ(nullptr, fsm.m_pCurMsg);
}

TEST(CFsmMgr, PushesRewriteTheOneMessage) {
    CRecordingFsm fsm;
    tagFSMMsg* first = fsm.PushFSM(4, nullptr, 1, 2, 3, 4, 5);
    // Set by hand so that the second push, which rewrites the other fields, can show that it
    // leaves this one alone.
    first->m_bBusy = true;
    int tag = 0;
    tagFSMMsg* second = fsm.PushFSM(7, &tag, 10, 20, 30, 40, 50);
    EXPECT_EQ(first, second);
    EXPECT_EQ(1, fsm.m_pStack->Count());
    EXPECT_EQ(7, second->m_nFsm);
    EXPECT_EQ(&tag, second->m_pData);
    EXPECT_EQ(10, second->m_nParam1);
    EXPECT_EQ(50, second->m_nParam5);
    EXPECT_TRUE(second->m_bBusy) << "the busy flag survives a rewrite";
    EXPECT_FALSE(fsm.IsEmptyFSM());

    tagFSMMsg copy;
    copy.m_nFsm = 2;
    copy.m_nParam3 = 33;
    copy.m_bBusy = false;
    EXPECT_EQ(first, fsm.PushFSM(&copy));
    EXPECT_EQ(2, first->m_nFsm);
    EXPECT_EQ(33, first->m_nParam3);
    EXPECT_TRUE(first->m_bBusy) << "the posted record's busy flag is not copied";
}

TEST(CFsmMgr, StateNumbersBelowOneAreRefused) {
    CRecordingFsm fsm;
    EXPECT_EQ(nullptr, fsm.Post(0));
    EXPECT_EQ(nullptr, fsm.Post(-1));
    EXPECT_TRUE(fsm.IsEmptyFSM());
    fsm.Post(5, 9);
    // The refused push must not touch the waiting record: state 5 and parameter 9 both stay.
    EXPECT_EQ(nullptr, fsm.Post(0, 1));
    EXPECT_EQ(5, fsm.TopFSM()->m_nFsm);
    EXPECT_EQ(9, fsm.TopFSM()->m_nParam1);
}

TEST(CFsmMgr, NextFsmOnAnEmptyManagerWaitsInStateZero) {
    CRecordingFsm fsm;
    // With nothing posted the state becomes 0 rather than -1. In that waiting state a later post
    // is picked up by DoFSMHandle alone, without a second NextFSM.
    fsm.NextFSM();
    EXPECT_EQ(0, fsm.m_nState);
    fsm.DoFSMHandle();
    EXPECT_EQ(0, fsm.m_nState);
    EXPECT_TRUE(fsm.Log.empty());
    fsm.Post(2);
    fsm.DoFSMHandle();
    EXPECT_EQ((Calls{"init 2 p1=0", "do 2 p1=0"}), fsm.Log);
}

TEST(CFsmMgr, PostThenNextSpotEntersAndRunsInOneCall) {
    CRecordingFsm fsm;
    fsm.Post(4, 1);
    fsm.NextSpotFSM();
    EXPECT_EQ((Calls{"init 4 p1=1", "do 4 p1=1"}), fsm.Log);
    EXPECT_EQ(4, fsm.m_nState);
    EXPECT_EQ(fsm.TopFSM(), fsm.m_pCurMsg);

    // Later steps run the state without entering it again.
    fsm.Log.clear();
    fsm.DoFSMHandle();
    fsm.DoFSMHandle();
    EXPECT_EQ((Calls{"do 4 p1=1", "do 4 p1=1"}), fsm.Log);
}

TEST(CFsmMgr, PostingWhileAStateRunsRewritesWhatItReads) {
    CRecordingFsm fsm;
    fsm.Post(4, 1);
    fsm.NextSpotFSM();
    fsm.Log.clear();
    fsm.Post(9, 2);  // no NextFSM: state 4 keeps running on the rewritten record
    fsm.DoFSMHandle();
    EXPECT_EQ((Calls{"do 4 p1=2"}), fsm.Log);
    EXPECT_EQ(9, fsm.m_pCurMsg->m_nFsm);

    // NextFSM alone re-enters the last posted state with its current parameters.
    fsm.Log.clear();
    fsm.NextFSM();
    fsm.DoFSMHandle();
    EXPECT_EQ((Calls{"init 9 p1=2", "do 9 p1=2"}), fsm.Log);
}

TEST(CFsmMgr, BusyStateIsLeftOnlyAfterComplete) {
    CRecordingFsm fsm;
    // The flag goes on the posted record before the state is entered; it blocks leaving state 6,
    // not entering it.
    fsm.Post(6)->m_bBusy = true;
    fsm.NextSpotFSM();
    ASSERT_EQ(6, fsm.m_nState);
    fsm.Post(8);
    // The post has already rewritten the record to 8, but the busy flag makes NextFSM keep
    // m_nState at 6, so the two numbers differ until CompleteFSM.
    fsm.NextFSM();
    EXPECT_EQ(8, fsm.m_pCurMsg->m_nFsm);
    EXPECT_EQ(6, fsm.m_nState) << "a busy message keeps its state";
    fsm.CompleteFSM();
    EXPECT_FALSE(fsm.m_pCurMsg->m_bBusy);
    fsm.Log.clear();
    fsm.NextSpotFSM();
    EXPECT_EQ((Calls{"init 8 p1=0", "do 8 p1=0"}), fsm.Log);
}

TEST(CFsmMgr, InitFsmMakesItIdleButKeepsThePostedMessage) {
    CRecordingFsm fsm;
    fsm.Post(3, 5);
    fsm.NextSpotFSM();
    fsm.InitFSM();
    EXPECT_EQ(-1, fsm.m_nState);
    EXPECT_EQ(nullptr, fsm.m_pCurMsg);
    EXPECT_FALSE(fsm.IsEmptyFSM());
    fsm.Log.clear();
    fsm.DoFSMHandle();
    EXPECT_TRUE(fsm.Log.empty());
    fsm.NextSpotFSM();
    EXPECT_EQ((Calls{"init 3 p1=5", "do 3 p1=5"}), fsm.Log);
}

TEST(CFsmMgr, AnInitHandlerCanChainToTheNextStateInTheSameCall) {
    CRecordingFsm fsm;
    fsm.OnInit = [](CRecordingFsm& f) {
        // The hook also runs on the entry to state 5, so without this test it would post and chain
        // again from there.
        if (f.m_nState == 3) {
            f.Post(5, 7);
            f.NextFSM();
        }
    };
    fsm.Post(3);
    fsm.NextSpotFSM();
    EXPECT_EQ((Calls{"init 3 p1=0", "init 5 p1=7", "do 5 p1=7"}), fsm.Log);
}

TEST(CFsmMgr, PopKeepsTheCurrentMessageValidAndItsRecordIsReused) {
    CRecordingFsm fsm;
    tagFSMMsg* msg = fsm.Post(4, 1);
    fsm.NextSpotFSM();
    fsm.PopFSM();
    EXPECT_TRUE(fsm.IsEmptyFSM());
    EXPECT_EQ(msg, fsm.m_pCurMsg);
    EXPECT_EQ(nullptr, fsm.TopFSM());
    fsm.Log.clear();
    fsm.DoFSMHandle();  // the current state still runs on its record
    EXPECT_EQ((Calls{"do 4 p1=1"}), fsm.Log);
    fsm.NextFSM();
    fsm.CompleteFSM();
    fsm.PopFSM();  // nothing to pop: no effect
    EXPECT_EQ(msg, fsm.Post(2, 3)) << "a popped record serves the next push";
    EXPECT_FALSE(msg->m_bBusy);
}

TEST(AStack, GrowsByDoublingAndKeepsItsItems) {
    // The second template argument is the inline capacity: ten items fit, the 11th doubles it to
    // 20 and the 21st to 40.
    AStack<int, 10> stack;
    EXPECT_EQ(10, stack.Capacity());
    for (int i = 0; i < 10; ++i) stack.Push(i);
    EXPECT_TRUE(stack.IsInline());
    stack.Push(10);
    EXPECT_EQ(20, stack.Capacity());
    EXPECT_FALSE(stack.IsInline());
    for (int i = 11; i < 21; ++i) stack.Push(i);
    EXPECT_EQ(40, stack.Capacity());
    EXPECT_EQ(21, stack.Count());
    for (int i = 0; i < 21; ++i) EXPECT_EQ(i, stack[i]);
    EXPECT_EQ(20, stack.Top());
    EXPECT_EQ(0, stack.Bottom());
}

TEST(AStack, PopOnEmptyFailsWithoutChange) {
    AStack<int, 2> stack;
    EXPECT_FALSE(stack.Pop());
    EXPECT_EQ(0, stack.Count());
    stack.Push(5);
    EXPECT_TRUE(stack.Pop());
    EXPECT_TRUE(stack.IsEmpty());
    EXPECT_FALSE(stack.Pop());
}
