// The mailbox popup on the shared screen stage, hosted on a plain screen: the rows of each post kind with their
// texts, the list order and scrolling, the press band and the tap test, a notice read, a gift taken (the fade, the
// gap closing, the announcements of packages and cards), the scroll after a removal, and the reload; the local game
// peer's gifts on loopback, each named in its row and in its announcement.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CClubInfoManager.h"
#include "PacketsIds.h"
#include "LoginWire.h"
#include "JQSceneState.h"
#include "JQScene.h"
#include "CConnectLoadingUI.h"
#include "CHome.h"
#include "CGameData.h"
#include "CPopupGetItemUI.h"
#include "CPopupMailUI.h"
#include "CScreenSeams.h"
#include "CYvNet.h"
#include "GamePeer.h"
#include "HomeTestStage.h"
#include "PopupHostStage.h"
#include "RestClock.h"
#include "ScreenStage.h"
#include "stage/Layer.h"
#include "stage/ActionManager.h"
#include "stage/Actions.h"
#include "stage/LevelLoader.h"
#include "stage/NotificationCenter.h"
#include "stage/LevelSprite.h"
#include "stage/Scene.h"
#include "stage/ScrollPane.h"
#include "stage/GlyphLabel.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

namespace {

using Mail = CPopupMailUI;
using gameserver::Bytes;

// The announcement's steps: a grow past its size, back to it, then its first wait.
constexpr std::size_t kAnnouncementWait = 2;

tabMailListInfo Notice(int seq, const char* title, const char* text, bool read) {
    tabMailListInfo m{};
    m.db_seq = seq;
    m.post_kind = 0;
    m.status = read ? 1 : 0;
    std::strncpy(m.title, title, sizeof m.title - 1);
    std::strncpy(m.contents, text, sizeof m.contents - 1);
    return m;
}

tabMailListInfo Gift(int seq, int kind, int itemSeq, int itemId, int amount, int mailId, int days,
                     const char* sender = "Harbour FC") {
    tabMailListInfo m{};
    m.db_seq = seq;
    m.post_kind = 1;
    m.kind = static_cast<int8_t>(kind);
    m.item_seq = itemSeq;
    m.item_id = itemId;
    m.item_amount = amount;
    m.mail_id = mailId;
    m.leftday = days;
    std::strncpy(m.friend_team_name, sender, sizeof m.friend_team_name - 1);
    return m;
}

tagPlayerInfo Received(int cardId) {
    tagPlayerInfo p{};
    p.player_cardId = cardId;
    return p;
}

class MailboxTest : public PopupHostStage {
protected:
    static CClubInfoManager& club() { return *CClubInfoManager::sharedClubInfoManager(); }
    Mail* Open(const std::vector<tabMailListInfo>& posts) {
        net->mail_list = posts;
        Mail* mail = Mail::GetInstance();
        mail->ShowPopup(host, CPopupHandler(), true, 100);
        d->seconds(0.3);
        return mail;
    }
    static stage::Node* Row(int i) { return Mail::GetInstance()->RowAt(i); }
    static stage::LevelSprite* Button(int i) {
        return dynamic_cast<stage::LevelSprite*>(Row(i)->childByTag(Mail::kButtonTag));
    }
    static stage::LevelSprite* Tagged(int i, int tag) {
        return dynamic_cast<stage::LevelSprite*>(Row(i)->childByTag(tag));
    }
    // The texts of a row's labels in child order: title, days, body.
    std::vector<std::string> Labels(int i) {
        std::vector<std::string> out;
        for (stage::Node* child : Row(i)->children())
            if (auto* label = dynamic_cast<stage::TextLabel*>(child)) out.push_back(label->string());
        return out;
    }
    stage::TextLabel* DaysLabel(int i) {
        int k = 0;
        for (stage::Node* child : Row(i)->children())
            if (auto* label = dynamic_cast<stage::TextLabel*>(child))
                if (k++ == 1) return label;
        return nullptr;
    }
    // The screen box of the card widget's body in a card row.
    stage::Rect CardBodyBox(int i) {
        for (stage::Node* child : Row(i)->children())
            if (auto* layer = dynamic_cast<stage::Layer*>(child))
                for (stage::Node* part : layer->children())
                    if (auto* body = dynamic_cast<stage::LevelSprite*>(part); body && body->uniqueName() == "CardBody")
                        return ScreenBox(body);
        return stage::Rect();
    }
    static stage::Rect ScreenBox(const stage::Node* n) {
        return n->nodeToWorldTransform().apply(stage::Rect(0, 0, n->contentSize().width, n->contentSize().height));
    }
    // Reads the selected row as the home screen's reply state does.
    void Take(int i) {
        Mail* mail = Mail::GetInstance();
        mail->m_bBusy = true;
        mail->SetSelectIndex(i);
        mail->DeleteMail();
    }
};

TEST_F(MailboxTest, NoPostsShowAnEmptyListThatDoesNotScroll) {
    Mail* mail = Open({});
    EXPECT_EQ(mail->parent(), host);
    EXPECT_EQ(mail->GetMailCount(), 0);
    EXPECT_EQ(mail->GetNewMailCount(), 0);
    EXPECT_FLOAT_EQ(mail->GetScrollView()->contentOffset().y, 510);
    EXPECT_FALSE(mail->GetScrollView()->isTouchEnabled());
    EXPECT_TRUE(CGameData::sharedGameData()->touch_lock);
    mail->DisablePopUp(false);
    EXPECT_FALSE(mail->IsShow());
    EXPECT_FALSE(CGameData::sharedGameData()->touch_lock);
}

// Rows by post kind: texts, frames, the days label, and the read notice's look.
TEST_F(MailboxTest, RowsShowEachKindOfPostWithTheLastOnTop) {
    Mail* mail = Open({Notice(1, "Maintenance", "Back at noon.", false), Notice(2, "Old news", "Read it.", true),
                       Gift(3, 0, -1, 0, 0, 50, 3), Gift(4, 2, 4, 100101, 1, 10, 0), Gift(5, 3, 3, 302000, 2, 20, 7)});
    EXPECT_EQ(mail->GetMailCount(), 5);
    EXPECT_TRUE(mail->GetScrollView()->isTouchEnabled());
    EXPECT_FLOAT_EQ(mail->GetScrollView()->contentOffset().y, 510 - 5 * 210);
    // Post 4 (the last) is the top row.
    EXPECT_GT(Row(4)->position().y, Row(0)->position().y);
    EXPECT_FLOAT_EQ(Row(4)->position().y, 4 * 210);

    EXPECT_EQ(Labels(0), (std::vector<std::string>{"Maintenance", "", "Back at noon."}));
    EXPECT_TRUE(Button(0)->isVisible());
    EXPECT_EQ(Tagged(0, Mail::kPictureTag)->frame(), 0);
    // The read notice: no button, picture in frame 1; not counted.
    EXPECT_FALSE(Button(1)->isVisible());
    EXPECT_FALSE(Tagged(1, Mail::kButtonTextTag)->isVisible());
    EXPECT_EQ(Tagged(1, Mail::kPictureTag)->frame(), 1);
    EXPECT_EQ(mail->GetNewMailCount(), 4);
    // A gift without attachment: template texts filled with the sender (mail id 50), white days.
    EXPECT_EQ(Labels(2), (std::vector<std::string>{"Welcome back", "3 days", "Harbour FC invited you."}));
    EXPECT_EQ(Tagged(2, Mail::kButtonTextTag)->frame(), 0);
    // A card: the card's name goes into the text (mail id 10); 0 days in red.
    const std::vector<std::string> card = Labels(3);
    ASSERT_EQ(card.size(), 3u);
    EXPECT_EQ(card[1], "0 days");
    EXPECT_EQ(DaysLabel(3)->color().r, 255);
    EXPECT_EQ(DaysLabel(3)->color().g, 0);
    EXPECT_EQ(card[2], std::string("You received ") + club().MakePlayerInfo("100101", 0).Tran_CN + ".");
    EXPECT_EQ(Tagged(3, Mail::kButtonTextTag)->frame(), 2);
    // The card stands where a row's picture does: on its middle line, between the button and the title bar.
    const stage::Rect body = CardBodyBox(3);
    ASSERT_GT(body.size.height, 0);
    EXPECT_NEAR(body.origin.x + body.size.width / 2, Row(3)->convertToWorldSpace(stage::Point(220, 0)).x, 1.5f);
    EXPECT_LT(body.origin.y + body.size.height, ScreenBox(DaysLabel(3)).origin.y);
    EXPECT_GT(body.origin.y, ScreenBox(Button(3)).origin.y);
    // An item from a friend: sender and amount (mail id 20), the text's "\n" turned into a line break.
    EXPECT_EQ(Labels(4)[2], "Harbour FC sent you 2 GP.\nEnjoy!");
    Screenshot("home", "mailbox_rows");
}

// A row button takes a press only inside the list's band and a release only as a tap on the button.
TEST_F(MailboxTest, PressBandAndTapTest) {
    Open({Notice(1, "A", "a", false), Notice(2, "B", "b", false)});
    stage::LevelSprite* button = Button(1);
    const stage::Point at = d->pointOf(button);
    const float viewY = 853 - at.y;
    ASSERT_GE(viewY, Mail::kBandTop);
    ASSERT_LE(viewY, Mail::kBandBottom);
    int taps = 0;
    button->onTouchEnded(host, [&taps](stage::TouchRecord* r) {
        int index = -1;
        if (Mail::GetInstance()->RowButtonReleased(r, index)) ++taps;
    });
    struct Case {
        float drag;
        bool tap;
    } cases[] = {{0, true}, {9, true}, {10, false}, {-10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drag);
        taps = 0;
        d->touchBegan(stage::ViewPt{at.x, viewY}, 1);
        EXPECT_EQ(button->frame(), 1);
        EXPECT_EQ(Tagged(1, Mail::kButtonTextTag)->frame(), 1);
        d->touchEnded(1, stage::ViewPt{at.x, viewY + c.drag});
        EXPECT_EQ(taps, c.tap ? 1 : 0);
        EXPECT_EQ(button->frame(), 0);
        EXPECT_EQ(Tagged(1, Mail::kButtonTextTag)->frame(), 0);
    }
    // Busy: presses do nothing.
    Mail::GetInstance()->m_bBusy = true;
    d->touchBegan(stage::ViewPt{at.x, viewY}, 1);
    EXPECT_EQ(button->frame(), 0);
    d->touchEnded(1, stage::ViewPt{at.x, viewY});
}

TEST_F(MailboxTest, AReadNoticeTakesItsReadLookAndStays) {
    Mail* mail = Open({Notice(1, "A", "a", false), Gift(2, 1, 3, 302000, 1, 70, 2)});
    EXPECT_EQ(mail->GetNewMailCount(), 2);
    net->mail_list[0].status = 1;  // the read reply
    Take(0);
    EXPECT_FALSE(mail->m_bBusy);
    EXPECT_EQ(mail->GetSelectIndex(), -1);
    EXPECT_FALSE(Button(0)->isVisible());
    EXPECT_EQ(Tagged(0, Mail::kPictureTag)->frame(), 1);
    EXPECT_EQ(mail->GetMailCount(), 2);
    EXPECT_EQ(mail->GetNewMailCount(), 1);
}

// A taken gift fades for 0.3 s, then leaves: the rows above move down and renumber, what it carried is announced
// (package slots without an item skipped; each card of a card gift taken into the squad), and the list scrolls.
TEST_F(MailboxTest, ATakenGiftFadesAndTheRowsAboveCloseTheGap) {
    Mail* mail = Open({Gift(1, 1, 3, 302000, 1, 70, 2), Gift(2, 1, 5, 190007, 1, 70, 2),
                       Gift(3, 2, 4, 100101, 3, 10, 2), Gift(4, 1, -1, 0, 0, 70, 2), Notice(5, "E", "e", false)});
    CPopupGetItemUI* announce = CPopupGetItemUI::GetInstance();
    const std::size_t before = announce->QueuedCount();

    // The card gift (row 2) with three cards waiting in the packet layer.
    net->received_cards = {Received(100101), Received(100101), Received(100101)};
    stage::Node* above = Row(3);
    Take(2);
    EXPECT_TRUE(mail->m_bBusy);
    d->seconds(0.2);
    EXPECT_EQ(mail->GetMailCount(), 5);  // still fading
    d->seconds(0.15);
    EXPECT_EQ(mail->GetMailCount(), 4);
    EXPECT_FALSE(mail->m_bBusy);
    EXPECT_EQ(club().my_team.squad.size(), 3u);
    EXPECT_TRUE(net->received_cards.empty());
    EXPECT_EQ(announce->QueuedCount(), before + 3);
    EXPECT_EQ(above->tag(), 2);
    EXPECT_FLOAT_EQ(above->position().y, 2 * 210);
    ASSERT_EQ(net->mail_list.size(), 4u);
    EXPECT_EQ(net->mail_list[2].db_seq, 4);
    d->seconds(1);  // the animated scroll to the top
    EXPECT_FLOAT_EQ(mail->GetScrollView()->contentOffset().y, 510 - 4 * 210);

    // The package (row 1): slots 1, 3, 4 and 5 of package 190007 are announced, slot 2 has no item.
    const std::size_t beforePackage = announce->QueuedCount();
    Take(1);
    d->seconds(0.35);
    EXPECT_GE(announce->QueuedCount(), beforePackage + 1);
    EXPECT_EQ(mail->GetMailCount(), 3);

    // Two rows left: no scrolling, the top shown at once.
    Take(0);
    d->seconds(0.35);
    EXPECT_EQ(mail->GetMailCount(), 2);
    EXPECT_FALSE(mail->GetScrollView()->isTouchEnabled());  // two left: no scrolling
    EXPECT_FLOAT_EQ(mail->GetScrollView()->contentOffset().y, 510 - 2 * 210);

    // A gift whose type is negative announces nothing.
    const std::size_t beforeSilent = announce->QueuedCount();
    Take(0);
    d->seconds(0.35);
    EXPECT_EQ(announce->QueuedCount(), beforeSilent);
    EXPECT_EQ(mail->GetMailCount(), 1);
}

TEST_F(MailboxTest, TakingRowZeroOfFiveEndsAtTheBottom) {
    std::vector<tabMailListInfo> posts;
    for (int i = 0; i < 5; ++i) posts.push_back(Gift(i, 1, 3, 302000, 1, 70, 2));
    Mail* mail = Open(posts);
    Take(0);
    d->seconds(0.35);
    EXPECT_EQ(mail->GetMailCount(), 4);
    EXPECT_TRUE(mail->GetScrollView()->isTouchEnabled());
    for (int i = 0; i < 60; ++i) d->frames(1);  // the animated scroll
    EXPECT_FLOAT_EQ(mail->GetScrollView()->contentOffset().y, 0);
}

TEST_F(MailboxTest, ReloadBeforeAnyBuildDoesNothingAndAfterItRebuildsOnTheSavedOffset) {
    Mail* mail = Mail::GetInstance();
    Mail::m_bReloadMail = true;
    mail->ReloadMailList();
    EXPECT_EQ(mail->GetScrollView(), nullptr);
    EXPECT_TRUE(Mail::m_bReloadMail);

    std::vector<tabMailListInfo> posts;
    for (int i = 0; i < 4; ++i) posts.push_back(Notice(i, "N", "n", false));
    Open(posts);
    mail->GetScrollView()->setContentOffset({0, -100});
    net->mail_list.push_back(Notice(9, "New", "n", false));
    mail->ReloadMailList();
    EXPECT_FALSE(Mail::m_bReloadMail);
    EXPECT_EQ(mail->GetMailCount(), 5);
    mail->ShowPopupNoAni(host, CPopupHandler(), true, 100);
    EXPECT_FLOAT_EQ(mail->GetScrollView()->contentOffset().y, -100);
    EXPECT_EQ(mail->GetSelectIndex(), -1);
    EXPECT_FALSE(mail->m_bBusy);
}

// Screens outside the home reach the mailbox by notification: a refilled post list rebuilds a built mailbox, the
// title's entry asks for a rebuild at the next home entry.
TEST_F(MailboxTest, TheMailboxNotificationsReachTheBuiltMailbox) {
    stage::NotificationCenter& centre = stage::NotificationCenter::shared();
    Mail::m_bReloadMail = false;
    centre.post(CScreenSeams::kMailReloadNeededNotification);
    EXPECT_FALSE(Mail::m_bReloadMail);  // no mailbox yet
    Mail* mail = Open({Notice(1, "A", "a", false)});
    net->mail_list.push_back(Notice(2, "B", "b", false));
    centre.post(CScreenSeams::kReloadMailListNotification);
    EXPECT_EQ(mail->GetMailCount(), 2);
    centre.post(CScreenSeams::kMailReloadNeededNotification);
    EXPECT_TRUE(Mail::m_bReloadMail);
}

// The mailbox on the home screen against the scripted game server: a row's tap sends 524 with the post's kind and
// number through the home's reply states, the reply reads the notice and the overlay goes; Close updates the badge.
class MailboxHomeTest : public HomeTestStage {
protected:
    void SetUp() override {
        HomeTestStage::SetUp();
        if (HasFatalFailure()) return;
        HomeTestView::FirstAttendanceShown() = false;
        CGameData::sharedGameData()->fx_on = 1;
        net->today_attend_status = 1;
        Login();
    }
    static stage::LevelSprite* Button(int i) {
        return dynamic_cast<stage::LevelSprite*>(Mail::GetInstance()->RowAt(i)->childByTag(Mail::kButtonTag));
    }
};

TEST_F(MailboxHomeTest, ARowTapReadsThePostThroughTheHomesStatesAndCloseUpdatesTheBadge) {
    ASSERT_NE(EnterHome(), nullptr);
    net->mail_list = {Notice(77, "Maintenance", "Back at noon.", false), Gift(78, 1, 3, 302000, 1, 70, 2)};
    Mail::GetInstance()->ReloadMailList();
    ASSERT_TRUE(d->tap(stage::TouchTarget(view().HomeLoader()->findSprite("Mail"))));
    d->seconds(0.3);
    Mail* mail = Mail::m_Inst;
    ASSERT_TRUE(mail->IsShow());
    EXPECT_EQ(mail->GetNewMailCount(), 2);

    server->expect(API_JQ_CS_READ_POST).body(Bytes().s8(0).s32(77).str()).reply(API_JQ_CS_READ_POST + 1, 0);
    ASSERT_TRUE(d->tap(stage::TouchTarget(Button(0))));
    EXPECT_TRUE(mail->m_bBusy);
    for (int i = 0; i < 180 && (mail->m_bBusy || view().ReplyState() != 0); ++i) d->frames(1);
    EXPECT_EQ(server->stepsLeft(), 0u);
    EXPECT_FALSE(mail->m_bBusy);
    EXPECT_FALSE(CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown);
    EXPECT_FALSE(Button(0)->isVisible());
    EXPECT_EQ(mail->GetNewMailCount(), 1);

    ASSERT_TRUE(d->tap(stage::TouchTarget(mail->GetLHSprite("Close"))));
    d->seconds(0.2);
    EXPECT_FALSE(mail->IsShow());
    EXPECT_EQ(view().NewMailCountLabel()->string(), "1");
    EXPECT_TRUE(view().MailNew()->isVisible());
}

// The local game peer's mailbox on loopback, as the sample data names it: every gift row names what it carries
// (the balls, the legend-match points, the TOTO tickets and a contract as well as the shop's products), and taking
// a gift through the read request announces it under that name with its count.
class MailboxPeerTest : public HomeTestStage {
protected:
    void SetUp() override {
        HomeTestStage::SetUp();
        if (HasFatalFailure()) return;
        loginwire::ServeGamePeer(*server, loginwire::PeerAccount());
        Login();
        ASSERT_EQ(net->Send(API_JQ_CS_INFO_POST), 1);
        Settle();
        stage::Scene* scene = stage::Scene::create();
        d->runScene(scene);
        d->frames(1);
        host = stage::Layer::create();
        scene->addChild(host);
        CClubInfoManager::sharedClubInfoManager()->player_capacity = 60;
    }
    void Settle() {
        for (int i = 0; i < 120 && net->m_nState != NET_STATE_IDLE; ++i) d->frames(1);
        ASSERT_EQ(net->m_nState, NET_STATE_IDLE);
    }
    static int IndexOf(int dbSeq) {
        const std::vector<tabMailListInfo>& posts = CYvNet::getInstance()->mail_list;
        for (std::size_t i = 0; i < posts.size(); ++i)
            if (posts[i].db_seq == dbSeq) return static_cast<int>(i);
        return -1;
    }
    static std::string Body(int i) {
        std::vector<std::string> texts;
        for (stage::Node* child : Mail::GetInstance()->RowAt(i)->children())
            if (auto* label = dynamic_cast<stage::TextLabel*>(child)) texts.push_back(label->string());
        return texts.size() == 3 ? texts[2] : std::string();
    }
    // Shows row k at the top of the list.
    static void ScrollToRow(int k) {
        Mail::GetInstance()->GetScrollView()->setContentOffset({0, 510 - 210.0f * (k + 1)});
    }
    stage::Layer* host = nullptr;
};

TEST_F(MailboxPeerTest, EveryGiftNamesWhatItCarriesInItsRowAndWhenItIsTaken) {
    ASSERT_EQ(net->mail_list.size(), 10u);
    Mail* mail = Mail::GetInstance();
    mail->ShowPopup(host, CPopupHandler(), true, 100);
    d->seconds(0.3);
    CPopupGetItemUI* announce = CPopupGetItemUI::GetInstance();
    announce->AttachGetItemPopup(host, 200);

    struct Gift {
        int dbSeq;
        const char* row;
        const char* name;  // announced when taken; "" for gifts not taken here
        const char* count;
    };
    // Top row first, the order the gifts are taken in (a taken row leaves the rows below where they are).
    const Gift gifts[] = {
        {50, "You received Wim Yorke.", "", ""},
        {49, "You received Low contract.", "Low contract", "X1"},
        {48, "You received TOTO tickets.", "TOTO tickets", "X3"},
        {47, "You received Legend points.", "Legend points", "X25"},
        {46, "You received Starter Bundle.", "", ""},
        {45, "You received Training ticket.", "", ""},
        {44, "You received Match balls.", "Match balls", "X5"},
        {43, "You received Diamond Pouch.", "Diamond Pouch", "X30"},
        {42, "Harbour City sent you 5,000 GP.\nEnjoy!", "GP", "X5000"},
    };
    for (const Gift& g : gifts) {
        SCOPED_TRACE(g.dbSeq);
        ASSERT_GE(IndexOf(g.dbSeq), 0);
        EXPECT_EQ(Body(IndexOf(g.dbSeq)), g.row);
    }
    ScrollToRow(IndexOf(49));
    Screenshot("home", "mailbox_peer_contract_and_tickets");
    ScrollToRow(IndexOf(44));
    Screenshot("home", "mailbox_peer_balls_and_diamonds");

    for (const Gift& g : gifts) {
        if (!*g.name) continue;
        SCOPED_TRACE(g.name);
        const int i = IndexOf(g.dbSeq);
        net->select_mail_index = i;
        ASSERT_EQ(net->Send(API_JQ_CS_READ_POST), 1);
        Settle();
        EXPECT_EQ(net->select_mail_index, -1);
        mail->m_bBusy = true;
        mail->SetSelectIndex(i);
        mail->DeleteMail();
        d->seconds(0.4);  // the row's fade, then the announcement
        EXPECT_EQ(IndexOf(g.dbSeq), -1);
        ASSERT_TRUE(announce->m_bShowing);
        EXPECT_EQ(announce->m_pTextLabel->string(), g.name);
        EXPECT_EQ(announce->m_pCountLabel->string(), g.count);
        EXPECT_TRUE(announce->m_pItemIcon->isVisible());
        if (g.dbSeq == 44) {
            // The announcement starts once the row's fade has ended and pops up past its size and back: the shot
            // waits for the pop to end, the announcement at its size in the wait before it pops out.
            shots::RunToRest(*d);
            auto* pop =
                dynamic_cast<const stage::Sequence*>(stage::ActionManager::shared().byTag(-1, announce->m_pBody));
            ASSERT_NE(pop, nullptr) << "the announcement is still up";
            EXPECT_EQ(pop->current(), kAnnouncementWait);
            EXPECT_FLOAT_EQ(announce->m_pBody->scale(), 1);
            Screenshot("home", "mailbox_peer_balls_announced");
        }
        d->seconds(3);
        EXPECT_FALSE(announce->m_bShowing);
    }
    EXPECT_EQ(net->mail_list.size(), 4u);
    EXPECT_TRUE(server->failures().empty()) << ::testing::PrintToString(server->failures());
}

}  // namespace
