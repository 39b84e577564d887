// The notice ticker on the test clock: a pull each second, the 6 s scroll, the queue order, the record types, no
// pull while the chat window shows, the touch band (none in a match), and the move to another screen.
#include <gtest/gtest.h>

#include "CDisPlay.h"
#include "CPopupPlayerInfo.h"
#include "ChatStage.h"

namespace {

using r4x::client::ver_01::Msg;

// A layer that answers yes to the ticker's question whether its host is a match, which moves the
// strip from 120 to 730 and stops it from taking touches.
class MatchStandIn : public stage::Layer, public CTickerMatchHost {
public:
    bool IsMatchLayer() const override { return true; }
};

class TickerTest : public ChatStage {
protected:
    // Attaching again moves the same ticker to the new layer, so a pointer from an earlier call
    // stays good.
    CDisPlay* Attach(stage::Node* layer) {
        R2X::m_Inst.EnableDisplayLayer(layer, 10);
        return R2X::m_Inst.Display();
    }
    // Puts the record straight into the queue, so the ticker can be tested without the room
    // sending anything.
    void Queue(const std::string& text) { R2X::m_Inst.DisplayQueue().push_back(Msg{0, text}); }
    // Everything the ticker shows now, its labels' texts in order.
    std::string Shown(CDisPlay* t) {
        std::string out;
        // A std::function, because the lambda has to call itself. Parents come before their
        // children, so a sentence built from several labels reads as one string.
        std::function<void(stage::Node*)> walk = [&](stage::Node* n) {
            for (stage::Node* c : n->children()) {
                if (auto* l = dynamic_cast<stage::TextLabel*>(c)) out += l->string();
                walk(c);
            }
        };
        walk(t->DisplayNode());
        return out;
    }
};

}  // namespace

TEST_F(TickerTest, RecordsScrollOneAtATimeInQueueOrderBySix) {
    CDisPlay* t = Attach(host);
    EXPECT_EQ(t->parent(), host);
    EXPECT_FLOAT_EQ(t->PosY(), 120);
    Queue("0/Server maintenance at 10:00");
    Queue("3/Tigers");
    // Stops at the frame where the first text appears, which makes start the beginning of the
    // scroll to within a frame.
    for (int i = 0; i < 61 && Shown(t).empty(); ++i) d->frames(1);  // the first pull: within a second
    const double start = d->now();
    EXPECT_EQ(Shown(t), "Server maintenance at 10:00");
    EXPECT_TRUE(t->BackPan()->isVisible());
    EXPECT_EQ(R2X::m_Inst.DisplayQueue().size(), 1u);
    // 2.5 s in: centred; it stands 1 s, then leaves in 2.5 s.
    d->seconds(2.55);
    // The node's x is the left edge of the text, so the centre depends on its width: 200 points
    // wide would stand at 284.5 - 100 = 184.5.
    const float w = t->LastWidth();
    EXPECT_NEAR(t->DisplayNode()->positionX(), 569 / 2.0f - w / 2, 1);
    // 3.45 s in, just before the pause ends at 3.5 s.
    d->seconds(0.9);
    EXPECT_NEAR(t->DisplayNode()->positionX(), 569 / 2.0f - w / 2, 1);
    EXPECT_FALSE(t->IsMoveEnd());
    // 5.95 s in: the text is past the left edge, but the 6 s scroll hasn't ended yet.
    d->seconds(2.5);
    EXPECT_FALSE(t->IsMoveEnd());
    EXPECT_LT(t->DisplayNode()->positionX(), 0);
    // The next record follows within a second of the end.
    d->seconds(1.05);
    EXPECT_LE(d->now() - start, 7.1);
    EXPECT_EQ(Shown(t), "Tigers tops the league this week!");
    // Long enough for the second scroll to end and for a pull to find the queue empty, which hides
    // the strip.
    d->seconds(7);
    EXPECT_TRUE(t->IsEmpty());
    EXPECT_FALSE(t->BackPan()->isVisible());
}

TEST_F(TickerTest, EachRecordTypeHasItsText) {
    CDisPlay* t = Attach(host);
    struct Row {
        const char* record;
        const char* shown;
        int stars;
    } rows[] = {
        {"0/Server maintenance at 10:00", "Server maintenance at 10:00", 0},
        {"1/Tigers/100102/3/5/1/7/2/9/4/250/1/2", "Great news! Tigers raised Bram Kessel to a new potential!", 3},
        {"1/Tigers/100102/0/5/1/7", "Great news! Tigers raised Bram Kessel to a new potential!", 0},
        {"2/Tigers/100103/3", "Lucky draw! Tigers opened a rare card: Ciro Dallan!", 0},
        {"3/Tigers", "Tigers tops the league this week!", 0},
        {"4/64/2", "Elite world cup: double rewards from the qualifiers to the final!", 0},
        {"4/16/8", "Elite world cup: double rewards from 16 clubs left to 8 clubs left!", 0},
        {"5/Tigers", "Tigers won the elite cup!", 0},
        {"6/1990004", "Server maintenance tonight", 0},
    };
    int n = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.record);
        Queue(r.record);
        // With the 3.4 s at the end of the loop a row takes 7.1 s, more than the longest wait of 1
        // s plus the 6 s scroll, so the next record starts on an empty strip.
        d->seconds(3.7);  // pulled within a second, then centred after 2.5 s
        EXPECT_EQ(Shown(t), r.shown);
        int stars = 0;
        // Stars are the sprites at scale 2 that aren't labels; their number is the record's
        // potential, 3 in the first type 1 row and 0 in the second.
        for (stage::Node* c : t->DisplayNode()->children())
            if (dynamic_cast<stage::Sprite*>(c) && !dynamic_cast<stage::TextLabel*>(c) && c->scale() == 2.0f) ++stars;
        EXPECT_EQ(stars, r.stars);
        Screenshot("chat", "ticker_" + std::to_string(n++));
        d->seconds(3.4);
    }
    // A record that lacks a piece shows nothing and is gone.
    Queue("2/Tigers");
    Queue("4/64");
    d->seconds(3);
    EXPECT_TRUE(R2X::m_Inst.DisplayQueue().empty());
}

TEST_F(TickerTest, NoPullWhileTheChatWindowShows) {
    CChattingUI* ui = InRoom();
    ASSERT_TRUE(ui->isVisible());
    CDisPlay* t = Attach(host);
    Queue("3/Tigers");
    // Time for three pulls, yet the record stays queued: it is held back while the window shows,
    // not lost.
    d->seconds(3);
    EXPECT_EQ(R2X::m_Inst.DisplayQueue().size(), 1u);
    EXPECT_EQ(Shown(t), "");
    ui->CloseChattingLayer();
    d->seconds(1.1);
    EXPECT_EQ(Shown(t), "Tigers tops the league this week!");
}

// The strip is centred at 120 from the bottom. Touches at 134 and 106 open the card and 136
// doesn't, and a record without a card opens nothing even at the centre.
TEST_F(TickerTest, ACardRecordOpensTheCardFromTheBandOutsideAMatch) {
    CDisPlay* t = Attach(host);
    struct Row {
        const char* record;
        float viewY;  // from the top
        bool opens;
    } rows[] = {
        {"2/Tigers/100103/3", 853 - 120, true},  {"2/Tigers/100103/3", 853 - 134, true},
        {"2/Tigers/100103/3", 853 - 136, false}, {"1/Tigers/100102/3/5/1/7", 853 - 106, true},
        {"0/Hello", 853 - 120, false},           {"3/Tigers", 853 - 120, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.record);
        // A popup left open by the row before would make this row look as if it had opened one.
        if (CPopupPlayerInfo::m_Inst && CPopupPlayerInfo::m_Inst->parent()) CPopupPlayerInfo::m_Inst->DisablePopup();
        Queue(r.record);
        d->seconds(1.1);
        d->touchBegan(stage::ViewPt{100, r.viewY});
        d->touchEnded(0);
        const bool open = CPopupPlayerInfo::m_Inst && CPopupPlayerInfo::m_Inst->parent() == host;
        EXPECT_EQ(open, r.opens);
        // Lets the scroll run out, so that the next row's touch meets its own record.
        d->seconds(6);
    }
    // On the in-match layer the strip stands at 730 and takes no touch.
    if (CPopupPlayerInfo::m_Inst && CPopupPlayerInfo::m_Inst->parent()) CPopupPlayerInfo::m_Inst->DisablePopup();
    MatchStandIn* match = new MatchStandIn();
    match->autorelease();
    scene->addChild(match);
    Attach(match);
    EXPECT_EQ(t->parent(), match);
    EXPECT_FLOAT_EQ(t->PosY(), 730);
    Queue("2/Tigers/100103/3");
    d->seconds(1.1);
    // 123 from the top is the strip's own height on this layer, so a miss can't be the reason that
    // nothing opens.
    d->touchBegan(stage::ViewPt{100, 853 - 730});
    d->touchEnded(0);
    EXPECT_FALSE(CPopupPlayerInfo::m_Inst && CPopupPlayerInfo::m_Inst->parent() == match);
}

TEST_F(TickerTest, MovedToAnotherScreenItsScrollIsCutAndItsTimerRestartsOnce) {
    CDisPlay* t = Attach(host);
    Queue("3/Tigers");
    Queue("5/Tigers");
    // The first record is on the strip and still scrolling when the layer is taken away.
    d->seconds(1.1);
    EXPECT_FALSE(t->IsMoveEnd());
    R2X::m_Inst.DisableDisplayLayer();
    EXPECT_EQ(t->parent(), nullptr);
    HomeStandIn* other = new HomeStandIn();
    other->autorelease();
    scene->addChild(other);
    Attach(other);
    EXPECT_TRUE(t->IsMoveEnd());
    EXPECT_EQ(Shown(t), "");
    d->seconds(1.05);
    // The record cut off by the move isn't shown again; the new screen goes on with the next one
    // in the queue.
    EXPECT_EQ(Shown(t), "Tigers won the elite cup!");  // one pull a second, not two
    EXPECT_TRUE(R2X::m_Inst.DisplayQueue().empty());
}
