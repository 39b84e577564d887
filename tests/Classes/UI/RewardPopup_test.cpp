// The reward popup: the queue (at most 30, about 1.8 s a message, the closing shrink on the last, a tap after
// 1.0 s), the content of every kind of message and the hand-over of the queue between screens.

#include <algorithm>
#include <functional>
#include <memory>

#include "MarkerWatch.h"
#include "XBPushAndPurchaseManager.h"
#include "stage/Dict.h"
#include "stage/NotificationCenter.h"
#include <string>
#include <utility>
#include <vector>

#include "XBPushAndPurchaseManager.h"
#include "CClubInfoManager.h"
#include "CPlayerCard.h"
#include "CPopupGetItemUI.h"
#include "UiKitStage.h"
#include "stage/GlyphLabel.h"
#include "stage/LevelSprite.h"
#include "stage/Menu.h"
#include "stage/Sound.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

namespace {

// Drives the reward popup singleton through a simulated clock and reads its widgets directly. A
// test attaches the popup to a screen, queues messages with AddMessage, then steps frames or
// seconds, because a message leaves the queue on a frame and not inside AddMessage. The tests
// share one timeline: the body starts at half size, a tap counts after 1.0 s, the next message
// takes over at 1.8 s, and the last one has shrunk away by 2.0 s. The fixture also counts the
// "new" markers raised while it is set up, and the sounds played, which serve as proof that a
// message really started.
class RewardPopupTest : public UiKitStage {
public:
    void SetUp() override {
        // The base stage is set up first, so the watch counts just what happens after that point.
        UiKitStage::SetUp();
        // Every "new" marker the popup sets reaches the push manager, which refreshes the home badges.
        watch = std::make_unique<MarkerWatch>([this] { ++marked; });
    }
    std::unique_ptr<MarkerWatch> watch;
    CPopupGetItemUI* Popup() { return CPopupGetItemUI::GetInstance(); }
    // Puts the popup on the current scene's screen before handing it back. A test that needs it
    // without a screen calls Popup() instead.
    CPopupGetItemUI* Attached() {
        Popup()->AttachGetItemPopup(scene->screen(), 200);
        return Popup();
    }
    // Counts the plays of one file among the recorded playEffect calls. The total is never reset
    // within a test, so successive checks compare running totals such as 1, 2, 3.
    int Sounds(const char* file) const {
        const auto files = stage::Sound::shared().filesOf("playEffect");
        return static_cast<int>(std::count(files.begin(), files.end(), file));
    }
    std::string Text() { return Popup()->m_pTextLabel->string(); }
    bool CardShown() { return Popup()->m_pCard->GetMainLayer()->isVisible(); }

    void TearDown() override {
        // The watch's callback writes to this fixture, so it is dropped before the stage beneath
        // it is taken down.
        watch.reset();
        UiKitStage::TearDown();
    }
    int marked = 0;
};

TEST_F(RewardPopupTest, ThreeMessagesShowInOrderAndOnlyTheLastShrinksAway) {
    CPopupGetItemUI* popup = Attached();
    popup->AddMessage(CPopupGetItemUI::KIND_TEXT, 700001, 0, 0);
    popup->AddMessage(CPopupGetItemUI::KIND_RECEIVED, 302000, 302000, 3);
    popup->AddMessage(CPopupGetItemUI::KIND_BOUGHT, 201000, 201000, 1);
    EXPECT_TRUE(popup->m_bShowing);
    EXPECT_TRUE(popup->m_pTouchMenu->isEnabled());
    // All three are still queued although the popup already counts as showing; the first one is
    // taken on the next frame, which leaves 2.
    EXPECT_EQ(popup->QueuedCount(), 3u);

    d->frames(1);
    EXPECT_EQ(Text(), "A present from the club!");
    EXPECT_EQ(Sounds("sound/2002.ogg"), 1);
    // The body starts at half size and grows, so this has to be read on the very first frame.
    EXPECT_FLOAT_EQ(popup->m_pBody->scale(), 0.5f);
    EXPECT_EQ(popup->QueuedCount(), 2u);

    // 1.8 s later the second message replaces the first at once (no shrink in between).
    d->seconds(1.7);
    EXPECT_EQ(Text(), "A present from the club!");
    EXPECT_FLOAT_EQ(popup->m_pBody->scale(), 1.0f);
    EXPECT_NE(Screenshot("reward_text"), "");
    // 1.7 s and 0.15 s add up to about 1.85 s, just past the 1.8 s change-over.
    d->seconds(0.15);
    EXPECT_EQ(Text(), "Condition item");
    EXPECT_EQ(Sounds("sound/2002.ogg"), 2);

    d->seconds(1.85);
    EXPECT_EQ(Text(), "Gold pack");
    EXPECT_EQ(Sounds("sound/2002.ogg"), 3);
    // The queue is already empty while the third message is still on show, so an empty queue does
    // not mean that the popup is idle.
    EXPECT_EQ(popup->QueuedCount(), 0u);

    // The last one grows and shrinks away between 1.8 and 2.0 s.
    d->seconds(1.85);
    EXPECT_GT(popup->m_pBody->scale(), 0.5f);
    EXPECT_TRUE(popup->m_bShowing);
    d->seconds(0.2);
    EXPECT_FLOAT_EQ(popup->m_pBody->scale(), 0.0f);
    EXPECT_FALSE(popup->m_bShowing);
    EXPECT_FALSE(popup->m_pTouchMenu->isEnabled());
    EXPECT_EQ(Sounds("sound/2002.ogg"), 3);
}

TEST_F(RewardPopupTest, ATapSkipsOnlyAfterTheFirstSecond) {
    CPopupGetItemUI* popup = Attached();
    popup->AddMessage(CPopupGetItemUI::KIND_TEXT, 700001, 0, 0);
    popup->AddMessage(CPopupGetItemUI::KIND_RECEIVED, 302000, 302000, 1);
    d->frames(1);
    d->seconds(0.5);
    // The popup takes the tap (nothing below gets it) but does nothing yet.
    EXPECT_TRUE(d->tap(popup->m_pFullButton));
    d->frames(1);
    EXPECT_EQ(Text(), "A present from the club!");
    EXPECT_EQ(Sounds("sound/2000.ogg"), 0);
    EXPECT_FALSE(popup->m_bTouchReady);

    // 0.5 s and 0.6 s make about 1.1 s, past the one-second guard.
    d->seconds(0.6);
    EXPECT_TRUE(popup->m_bTouchReady);
    EXPECT_TRUE(d->tap(popup->m_pFullButton));
    EXPECT_EQ(Sounds("sound/2000.ogg"), 1);
    // A skip drops the body to zero at once, without the shrink; the next message follows on the
    // next frame.
    EXPECT_FLOAT_EQ(popup->m_pBody->scale(), 0.0f);
    d->frames(1);
    EXPECT_EQ(Text(), "Condition item");
    // The guard starts again with each new message, so a quick double tap cannot skip two of them.
    // This is why another 1.1 s passes before the next tap.
    EXPECT_FALSE(popup->m_bTouchReady);

    // Skipping the last one ends the show at once.
    d->seconds(1.1);
    EXPECT_TRUE(d->tap(popup->m_pFullButton));
    // No frame runs between the tap and this check: with nothing left in the queue, the tap itself
    // ends the show and switches the menu off.
    EXPECT_FALSE(popup->m_bShowing);
    EXPECT_FALSE(popup->m_pTouchMenu->isEnabled());
    EXPECT_FALSE(d->tap(popup->m_pFullButton));  // no longer takes touches
}

TEST_F(RewardPopupTest, TheQueueHoldsAtMostThirtyMessages) {
    CPopupGetItemUI* popup = Attached();
    // The loop counter doubles as the item count, so the label tells which messages were kept.
    for (int i = 0; i < 35; ++i) popup->AddMessage(CPopupGetItemUI::KIND_RECEIVED, 302000, 302000, i);
    EXPECT_EQ(popup->QueuedCount(), 30u);
    d->frames(1);
    // "X0" is the first message added. The overflow therefore turns away the five newest, 30 to
    // 34, and keeps the oldest.
    EXPECT_EQ(popup->m_pCountLabel->string(), "X0");
    popup->AddMessage(CPopupGetItemUI::KIND_RECEIVED, 302000, 302000, 99);  // room again for one
    // The frame took one message and left 29, so the extra one fits and brings the queue back to
    // its limit of 30.
    EXPECT_EQ(popup->QueuedCount(), 30u);
}

TEST_F(RewardPopupTest, GpIconByAmount) {
    // Both edges of each amount band are covered: 99 still gives frame 37 and 100 gives 38, and
    // from 1000 upwards the frame stays 41.
    const std::pair<int, int> cases[] = {{0, 37},   {99, 37},  {100, 38}, {299, 38},  {300, 39},
                                         {499, 39}, {500, 40}, {999, 40}, {1000, 41}, {50000, 41}};
    CPopupGetItemUI* popup = Attached();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        EXPECT_EQ(CPopupGetItemUI::GpIconFrameOf(c.first), c.second);
        popup->AddMessage(CPopupGetItemUI::KIND_RECEIVED, 101000, 101000, c.first);
        d->frames(1);
        EXPECT_TRUE(popup->m_pItemIcon->isVisible());
        EXPECT_EQ(popup->m_pItemIcon->frame(), c.second);
        EXPECT_EQ(popup->m_pCountLabel->string(), "X" + std::to_string(c.first));
        EXPECT_TRUE(popup->m_pCountLabel->isVisible());
        EXPECT_EQ(Text(), "GP");
        EXPECT_FALSE(CardShown());
        // Longer than the 2.0 s a last message needs, so the next amount starts on an idle popup
        // and one frame is enough to show it.
        d->seconds(2.1);
    }
    EXPECT_EQ(marked, 0);  // category 0: no "new" marker
}

TEST_F(RewardPopupTest, ContentOfEveryKindOfMessage) {
    struct Case {
        const char* what;
        int kind, content, value, count;
        std::string text;
        // Which of the widgets must be visible. The icon frame below is compared just when its
        // icon is expected to show.
        bool card, itemIcon, countLabel, skillIcon;
        int iconFrame;   // item or skill icon, -1 none
        int gradeFrame;  // -1: hidden
        bool title, ribbon, titleSkill;
        // Belongs to whichever title the row shows: m_pTitle when title is set, m_pTitleSkill when
        // titleSkill is set. No row sets both.
        int titleFrame;
        std::vector<int> itemMarkers;  // "new" item markers set
    };
    // The kind 0 rows expect title frame 0 with the ribbon, the kind 1 rows title frame 1 without
    // it. Kinds 2 and 3 use the skill title instead. A picture that cannot be shown hides just the
    // icon: the row for 405000 still expects its text, its count and its marker.
    const Case cases[] = {
        {"text",
         2,
         700001,
         0,
         5,
         "A present from the club!",
         false,
         false,
         false,
         true,
         29,
         -1,
         false,
         false,
         true,
         1,
         {}},
        {"skill", 3, 0, 180, 1, "Iron Wall", false, false, false, true, 12, -1, false, false, true, 0, {}},
        {"skill without its picture",
         3,
         0,
         777,
         1,
         "Long Shot",
         false,
         false,
         false,
         false,
         -1,
         -1,
         false,
         false,
         true,
         0,
         {}},
        {"received item",
         0,
         302000,
         302000,
         2,
         "Condition item",
         false,
         true,
         true,
         false,
         10,
         -1,
         true,
         true,
         false,
         0,
         {302000}},
        {"bought position item",
         1,
         401032,
         401032,
         1,
         "Forward boots",
         false,
         true,
         true,
         false,
         15,
         1,
         true,
         false,
         false,
         1,
         {401032}},
        {"class 40",
         1,
         401040,
         401040,
         1,
         "Forward boots",
         false,
         true,
         true,
         false,
         16,
         2,
         true,
         false,
         false,
         1,
         {401040}},
        {"class without a grade, picture out of range",
         0,
         405000,
         405000,
         1,
         "Odd class",
         false,
         false,
         true,
         false,
         -1,
         -1,
         true,
         true,
         false,
         0,
         {405000}},
        {"diamonds", 0, 102000, 102000, 50, "Diamonds", false, true, true, false, 42, -1, true, true, false, 0, {}},
        {"newest squad card", 0, 100, 0, 1, "Player 1017", true, false, true, false, -1, -1, true, true, false, 0, {}},
        {"catalogue card", 1, 4, 90001, 1, "Aldo Brenner", true, false, true, false, -1, -1, true, false, false, 1, {}},
    };
    CPopupGetItemUI* popup = Attached();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The counter and the stored item alarms both outlive a message. Without clearing them,
        // the marker checks below would also see the rows before this one.
        marked = 0;
        XBPushAndPurchaseManager::getInstance()->RemoveDBAlarmSetData(XBPushAndPurchaseManager::kItem);
        popup->AddMessage(c.kind, c.content, c.value, c.count);
        d->frames(1);
        EXPECT_EQ(Text(), c.text);
        EXPECT_EQ(CardShown(), c.card);
        EXPECT_EQ(popup->m_pItemIcon->isVisible(), c.itemIcon);
        EXPECT_EQ(popup->m_pCountLabel->isVisible(), c.countLabel);
        EXPECT_EQ(popup->m_pSkillIcon->isVisible(), c.skillIcon);
        if (c.itemIcon) {
            EXPECT_EQ(popup->m_pItemIcon->frame(), c.iconFrame);
        }
        if (c.skillIcon) {
            EXPECT_EQ(popup->m_pSkillIcon->frame(), c.iconFrame);
        }
        // The grade's visibility has no flag of its own; a frame of -1 stands for hidden.
        EXPECT_EQ(popup->m_pGrade->isVisible(), c.gradeFrame >= 0);
        if (c.gradeFrame >= 0) {
            EXPECT_EQ(popup->m_pGrade->frame(), c.gradeFrame);
        }
        EXPECT_FALSE(popup->m_pEquipInfo[0]->isVisible());
        EXPECT_FALSE(popup->m_pEquipInfo[1]->isVisible());
        EXPECT_EQ(popup->m_pTitle->isVisible(), c.title);
        if (c.title) {
            EXPECT_EQ(popup->m_pTitle->frame(), c.titleFrame);
        }
        EXPECT_EQ(popup->m_pRibbon->isVisible(), c.ribbon);
        EXPECT_EQ(popup->m_pTitleSkill->isVisible(), c.titleSkill);
        if (c.titleSkill) {
            EXPECT_EQ(popup->m_pTitleSkill->frame(), c.titleFrame);
        }
        EXPECT_EQ(marked, static_cast<int>(c.itemMarkers.size()));
        for (int item : c.itemMarkers)
            EXPECT_TRUE(XBPushAndPurchaseManager::getInstance()->IsAlarmItemSeq(item)) << item;
        // Checks the reverse as well: a row without markers, such as the diamonds or a player
        // card, must leave no item alarm behind.
        EXPECT_EQ(XBPushAndPurchaseManager::getInstance()->IsAlarmItem(), !c.itemMarkers.empty());
        if (c.card) {
            EXPECT_EQ(popup->m_pCard->GetLabel(CPlayerCard::TAG_NAME)->string(), c.text);
            // This is the card layer's own scale, so it can be read while the body around it is
            // still growing.
            EXPECT_FLOAT_EQ(popup->m_pCard->GetMainLayer()->scale(), 1.2f);
        }
        // The world boxes compared below include the body's scale, so they are measured once it
        // has reached full size.
        d->seconds(0.3);  // past the bounce
        // The sparkle turns above the body: a glow the reward shows through, never a panel that hides it.
        ASSERT_NE(popup->m_pSparkle, nullptr);
        EXPECT_TRUE(popup->m_pSparkle->isVisible());
        // The glow is the sparkle's child with tag 0.
        auto* glow = popup->m_pSparkle->childByTag<stage::Sprite>(0);
        ASSERT_NE(glow, nullptr);
        EXPECT_GT(glow->opacity(), 0);
        EXPECT_LE(glow->opacity(), 128);
        if (c.card) {
            // The 1.2-scaled card stands in the popup's middle, between the title and the text.
            const stage::Rect body = popup->m_pCard->GetLHSprite("CardBody")->worldBoundingBox();
            EXPECT_NEAR(body.midX(), 285, 3);
            EXPECT_LT(body.maxY(), popup->m_pTitle->worldBoundingBox().minY());
            EXPECT_GT(body.minY(), popup->m_pTextLabel->worldBoundingBox().maxY());
        }
        // Screenshots are taken just for cards, skills and graded items.
        if (c.card || c.kind == 3 || c.gradeFrame >= 0) {
            std::string name = std::string("reward_") + c.what;
            // Turns the row's description into a plain name: "bought position item" gives
            // "reward_bought_position_item".
            for (char& ch : name) ch = ch == ' ' || ch == ',' ? '_' : ch;
            EXPECT_NE(Screenshot(name), "");
        }
        // With the 0.3 s above this makes 2.1 s, so the message is gone before the next row is
        // queued.
        d->seconds(1.8);
    }
}

TEST_F(RewardPopupTest, TheNewestCardOfAnEmptySquadShowsNoCard) {
    // The message names no particular card, since its value is 0, and relies on the squad to
    // supply the newest one. An empty squad must give a blank name and a hidden card, while the
    // count is still written.
    CClubInfoManager::sharedClubInfoManager()->my_team.squad.clear();
    CPopupGetItemUI* popup = Attached();
    popup->AddMessage(CPopupGetItemUI::KIND_RECEIVED, 100, 0, 1);
    d->frames(1);
    EXPECT_FALSE(CardShown());
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(popup->m_pCountLabel->string(), "X1");
}

TEST_F(RewardPopupTest, MessagesWaitForAScreenAndSurviveDetaching) {
    // Queued before any screen has the popup: nothing runs.
    CPopupGetItemUI* popup = Popup();
    popup->AddMessage(CPopupGetItemUI::KIND_TEXT, 700001, 0, 0);
    popup->AddMessage(CPopupGetItemUI::KIND_RECEIVED, 302000, 302000, 7);
    popup->AddMessage(CPopupGetItemUI::KIND_RECEIVED, 201000, 201000, 8);
    // Time passes without a screen, yet the queue stays whole and no message sound is played.
    d->seconds(1.0);
    EXPECT_EQ(popup->QueuedCount(), 3u);
    EXPECT_EQ(Sounds("sound/2002.ogg"), 0);

    Attached();
    d->frames(1);
    EXPECT_EQ(Text(), "A present from the club!");

    // The screen goes while the first message shows: it ends there; the rest show on the next screen.
    d->seconds(0.5);
    // Detaching ends the current message, which is not put back: the queue stays at 2 through the
    // next 3 s, more than a whole message would need.
    popup->DisablePopUp();
    EXPECT_EQ(popup->parent(), nullptr);
    EXPECT_FLOAT_EQ(popup->m_pBody->scale(), 0.0f);
    d->seconds(3.0);
    EXPECT_EQ(popup->QueuedCount(), 2u);

    KitScene* next = EnterScene();
    popup->AttachGetItemPopup(next->screen(), 50);
    EXPECT_EQ(popup->parent(), next->screen());
    d->frames(1);
    // The counts 7 and 8 tell the two remaining messages apart, so this shows that the order
    // survived the change of screen.
    EXPECT_EQ(popup->m_pCountLabel->string(), "X7");
    // Attaching elsewhere mid-message moves the rest along as well.
    KitScene* third = EnterScene();
    // There is no DisablePopUp this time: attaching to another screen while "X7" is up ends that
    // message, and "X8" follows on the first frame.
    popup->AttachGetItemPopup(third->screen(), 50);
    d->frames(1);
    EXPECT_EQ(popup->m_pCountLabel->string(), "X8");
    EXPECT_EQ(popup->QueuedCount(), 0u);
}

}  // namespace
