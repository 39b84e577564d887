// The items page on the hub against the scripted game server: the lists (used-up records removed, rows and
// scrolling, card places), the pack badges by class, the position items' lines and equipped marks, elite-cup
// mode, the tab switch with its fades, the refresh after the block item's reply, and every kind of card tap:
// packs to the pack-opening scene, equipping on a line and the save when the tab is left (exact bytes), the
// go-to-shop offer, the tap test, the block item's confirmation and request, the skill items' card list and the
// tutorial's hook; screenshots of the three tabs.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CItemEquip.h"
#include "CItemEquipTables.h"
#include "CManagement.h"
#include "CPopupChangeSkillUI.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupNoticeUI.h"
#include "CTopUI.h"
#include "CYvNet.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "SquadPagesStage.h"
#include "XBPushAndPurchaseManager.h"
#include "stage/GlyphLabel.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/ScrollPane.h"
#include "stage/Sound.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"
#include "stage/TouchObservers.h"

using gameserver::Bytes;
using namespace itemequip;

namespace {

// One inventory record as a test writes it, an item code and how many are held. Hold adds the
// sequence number, so a test never has to choose one.
struct Held {
    int code;
    int count;
};

// Replaces a tab's whole inventory list rather than adding to it. Sequence numbers start at 100,
// 200 or 300 for tabs 0, 1 and 2 and rise by one, so records of different tabs stay distinct while
// a list has at most 100 entries. The page builds its cards on entry, so call this before
// EnterItems.
void Hold(int tab, const std::vector<Held>& items) {
    std::vector<tagInvenItem>& list = CClubInfoManager::sharedClubInfoManager()->inventory[tab];
    list.clear();
    int seq = 100 * (tab + 1);
    for (const Held& h : items) list.push_back({seq++, h.code, h.count});
}

// Hands out the live list, not a copy. A test uses it to change a count while the page is open,
// which the cards only show after a refresh. Element references do not survive a later Hold or a
// growing resize.
std::vector<tagInvenItem>& List(int tab) {
    return CClubInfoManager::sharedClubInfoManager()->inventory[tab];
}

// Packs of the sample rows (the badge table's classes) and the rest.
constexpr int kPackClass2 = 402001;
// This pack and the next go to the pack-opening scene by their picture when tapped, as kinds 80
// and 81, not by their class. The tutorial hook does read the class, which is 6 for the second
// one.
constexpr int kPackImage42 = 402042;
constexpr int kPackImage43 = 402043;
// Asks for more than level 15, the level the badge test gives the user, so its card shows the lock
// there.
constexpr int kLockedPack = 409020;
constexpr int kGkItem = 303100;
constexpr int kDfItem = 303101;
// Two codes for the forward line, so that equipping one while the other is on can be seen as a
// replacement.
constexpr int kFwItem = 303103;
constexpr int kSecondFwItem = 303113;
// Sits in the position items' tab but belongs to none of the four lines, so a tap on it has
// nowhere to equip.
constexpr int kNoLineItem = 303199;
constexpr int kContract = 308010;

}  // namespace

// Fixture that fills all three item tabs, opens the page through the hub and finds cards by tab
// and index. Most helpers ask the hub for the page again on each call, so they follow whatever the
// page currently holds; after the page is left, its views and card loaders are null.
class ItemEquipStage : public SquadPagesStage {
public:
    // The base set-up comes first because the lists and settings below are written over what it
    // leaves. Resetting the sound record last makes Clicks start from zero, which the tests that
    // compare it with a fixed number rely on.
    void SetUp() override {
        SquadPagesStage::SetUp();
        Hold(0, {{kPackClass2, 2}, {kPackImage42, 1}});
        Hold(1, {{kGkItem, 3}, {kDfItem, 6}, {kFwItem, 2}, {kSecondFwItem, 7}});
        Hold(2, {{kSkillRestoreFirst, 1}, {kBlockItem, 2}, {kContract, 1}});
        CGameData::sharedGameData()->fx_on = 1;
        stage::Sound::shared().reset();
    }

    // The scene in prev decides the page's mode: coming from JQSCENE_ELITE_WORLDCUP gives
    // elite-cup mode, the default gives the normal three tabs. One frame runs before the page is
    // returned, so the lists are already built for the caller.
    CItemEquip* EnterItems(int prev = JQSCENE_HOME) {
        CGameData::sharedGameData()->touch_lock = 0;  // the scene left before may have held it
        EnterHub(2, prev);
        d->frames(1);
        return CManagement::m_Inst->GetItemEquip();
    }
    CItemEquip* Page() const { return CManagement::m_Inst->GetItemEquip(); }
    // Looks among the direct children of the tab's container. One card owns several sprites there,
    // told apart by a base tag plus the card index: the card itself, its action button and its buy
    // button. Gives null when the tab has no container or no sprite carries the tag.
    stage::LevelSprite* Button(int tab, int tag) const {
        stage::Node* c = Page()->Container(tab);
        return c ? c->childByTag<stage::LevelSprite>(tag) : nullptr;
    }
    // Finds a named part inside the card's own level, such as "Grade" or "Used". The callers use
    // the result without a null check, so the card and the name must both exist.
    stage::LevelSprite* CardSprite(int tab, int i, const char* name) const {
        stage::LevelLoader* loader = Page()->CardLoader(tab, i);
        return loader ? loader->findSprite(name) : nullptr;
    }
    // An empty string stands for no card or no label, so a comparison with a text like "1pcs"
    // fails cleanly instead of reading through a null pointer.
    std::string CountLabel(int tab, int i) const {
        stage::LevelLoader* loader = Page()->CardLoader(tab, i);
        if (!loader) return "";
        auto* label = loader->layer("MAIN_LAYER")->childByTag<stage::TextLabel>(kCountLabelTag);
        return label ? label->string() : "";
    }
    // Presses tab k and lets go either on it or at a far corner, which must not switch. The ASSERT
    // only leaves this helper when it fails; the calling test goes on, so tests that depend on the
    // switch check CurrentTab themselves.
    void PageTab(int k, bool inside = true) {
        stage::LevelSprite* tab = Page()->TabSprite(k);
        ASSERT_NE(tab, nullptr);
        d->touchBegan(stage::TouchTarget(tab), 0);
        if (inside)
            d->touchEnded(0);
        else
            d->touchEnded(0, stage::TouchTarget(stage::GlPt{5, 5}));
        d->frames(1);
    }
    // Taps card i of the current tab (the release `dy` view points below the press).
    void TapCard(int i, float dy = 0) {
        // The card is looked up on the current tab, so a test has to switch tabs first. The press
        // always lands on the card's own touch point and only the release moves; y grows upwards
        // in these points, hence the subtraction for a release further down the view.
        stage::LevelSprite* card = Button(Page()->CurrentTab(), kCardButtonTag + i);
        ASSERT_NE(card, nullptr);
        const stage::Point at = d->pointOf(stage::TouchTarget(card));
        d->touchBegan(stage::TouchTarget(card), 0);
        d->touchEnded(0, stage::TouchTarget(stage::GlPt{at.x, at.y - dy}));
        d->frames(1);
    }
    // Counts every click sound since the last reset, tab switches included. Tests therefore either
    // take the count before a tap and compare the difference, or add up the tabs and cards they
    // touched.
    static int Clicks() {
        const auto files = stage::Sound::shared().filesOf("playEffect");
        return static_cast<int>(std::count(files.begin(), files.end(), "sound/2000.ogg"));
    }
    static bool NoticeUp() { return CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->m_bShow; }
    // The text counts only while the notice is up. The popup is a shared instance that can keep
    // its label after closing, so without the m_bShow test an old message could pass for a new
    // one.
    static std::string NoticeText() {
        CPopupNoticeUI* n = CPopupNoticeUI::m_Inst;
        return n && n->m_bShow && n->m_pLabel ? n->m_pLabel->string() : "";
    }
    static bool ToastUp() { return CPopupNoticeTopUI::m_Inst && CPopupNoticeTopUI::m_Inst->m_bShow; }
    static std::string ToastText() {
        CPopupNoticeTopUI* t = CPopupNoticeTopUI::m_Inst;
        return t && t->m_bShow && t->m_pLabel ? t->m_pLabel->string() : "";
    }
};

// Lists ----------------------------------------------------------------------------------------------------------

TEST_F(ItemEquipStage, ListsDropUsedUpRecordsAndLayOutRowsOfFour) {
    struct Row {
        int held;
        int rows;
        bool scrolls;
    };
    // The row count is the held count divided by four, rounded up. Scrolling starts once the rows
    // outgrow the 548 points of the view: two rows take 490 and stay still, three take 735 and
    // scroll.
    constexpr Row kRows[] = {{0, 0, false}, {1, 1, false}, {4, 1, false}, {5, 2, false},
                             {8, 2, false}, {9, 3, true},  {12, 3, true}};
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.held);
        std::vector<Held> packs;
        for (int i = 0; i < row.held; ++i) packs.push_back({kPackClass2, i + 1});
        // The used-up record goes to the front on purpose. If it stayed, every later card would
        // move by one place and the count labels below would no longer match. With nothing else
        // held, the list ends up empty and the empty mark must show.
        packs.insert(packs.begin(), {kPackImage42, 0});  // used up: removed on entry
        Hold(0, packs);
        CItemEquip* page = EnterItems();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(List(0).size(), static_cast<std::size_t>(row.held));
        stage::ScrollPane* view = page->ScrollView(0);
        ASSERT_NE(view, nullptr);
        EXPECT_FLOAT_EQ(view->container()->contentSize().height, 245.0f * static_cast<float>(row.rows));
        EXPECT_EQ(view->container()->tag(), kContainerTag);
        // Keeps the top row at the top of the view whatever the number of rows: one row gives an
        // offset of 303, three rows give -187.
        EXPECT_FLOAT_EQ(view->contentOffset().y, 548.0f - 245.0f * static_cast<float>(row.rows));
        EXPECT_EQ(view->isTouchEnabled(), row.scrolls);
        EXPECT_EQ(page->EmptyMark()->isVisible(), row.held == 0);
        for (int i = 0; i < row.held; ++i) {
            // Cards fill from the left and from the top, while y counts from the bottom of the
            // content. Card 5 of 9 is in column 1 of the second row: x0 = 44 + 118 = 162 and yb =
            // 245 * (3 - 1 - 1) = 245, so its button is at (226, 275).
            const float x0 = 44 + 118 * static_cast<float>(i % 4);
            const float yb = 245 * static_cast<float>(row.rows - 1 - i / 4);
            stage::LevelSprite* card = Button(0, i);
            ASSERT_NE(card, nullptr);
            EXPECT_EQ(card->uniqueName(), "Button" + std::to_string(i));
            EXPECT_FLOAT_EQ(card->positionX(), x0 + 64);
            EXPECT_FLOAT_EQ(card->positionY(), yb + 30);
            stage::Layer* main = page->CardLoader(0, i)->layer("MAIN_LAYER");
            EXPECT_EQ(main->tag(), kCardLayerTag);
            EXPECT_FLOAT_EQ(main->positionX(), x0);
            EXPECT_FLOAT_EQ(main->positionY(), yb + 50);
            EXPECT_EQ(CountLabel(0, i), std::to_string(i + 1) + "pcs");
        }
        int backs = 0;
        // The row backgrounds share one tag, so they are counted among the children instead of
        // being looked up one by one.
        for (stage::Node* child : view->container()->children()) backs += child->tag() == kRowBackTag;
        EXPECT_EQ(backs, row.rows);
        // Leaves the hub so that the next row of the table enters with a new list; the page only
        // reads and trims the inventory on entry.
        Enter(JQSCENE_LOADING);
        d->frames(1);
    }
}

TEST_F(ItemEquipStage, PackBadgesFollowTheClassTable) {
    // Each row of the badge table against a sample pack of that class; the table itself walks every class.
    struct Row {
        int code;
        int packClass;
        bool gradeShown;
        int gradeFrame;
        int scoutFrame;
    };
    // Expected grade and scout frames for each sample pack, given as plain numbers so that the
    // formula in the badge table is tested against them and not against itself. Class 20, for
    // example, must give scout frame 16 and class 42 frame 34.
    constexpr Row kRows[] = {
        {402001, 2, true, 2, 2},    {402002, 5, false, 0, 5}, {402003, 17, true, 1, 1},  {402004, 20, true, 0, 16},
        {402005, 25, false, 0, 21}, {402006, 39, true, 1, 1}, {402007, 42, true, 3, 34}, {402008, 45, false, 0, 45},
    };
    std::vector<Held> packs;
    for (const Row& row : kRows) packs.push_back({row.code, 1});
    packs.push_back({402009, 1});  // class -1 with the titled picture 7
    packs.push_back({kLockedPack, 1});
    Hold(0, packs);
    CClubInfoManager::sharedClubInfoManager()->Level = 15;
    EnterItems();
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        const Row& row = kRows[i];
        SCOPED_TRACE(row.code);
        // The same row is tested twice, first as data through scoutScale * class + scoutAdd and
        // then as the frame on the card. A failure thus tells whether the table or the drawing is
        // off.
        const ClassBadgeRow* badge = ClassBadgeOf(row.packClass);
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->gradeShown, row.gradeShown);
        EXPECT_EQ(badge->scoutScale * row.packClass + badge->scoutAdd, row.scoutFrame);
        const int card = static_cast<int>(i);
        EXPECT_EQ(CardSprite(0, card, "Grade")->isVisible(), row.gradeShown);
        if (row.gradeShown) {
            EXPECT_EQ(CardSprite(0, card, "Grade")->frame(), row.gradeFrame);
        }
        EXPECT_TRUE(CardSprite(0, card, "Scout")->isVisible());
        EXPECT_EQ(CardSprite(0, card, "Scout")->frame(), row.scoutFrame);
        EXPECT_FALSE(CardSprite(0, card, "Cost")->isVisible());
    }
    // Classes 4 to 15 hide the grade and show the pack of the class itself.
    for (int c = 4; c <= 15; ++c) {
        const ClassBadgeRow* badge = ClassBadgeOf(c);
        ASSERT_NE(badge, nullptr);
        EXPECT_FALSE(badge->gradeShown);
        EXPECT_EQ(badge->scoutScale * c + badge->scoutAdd, c);
    }
    // The eight sample packs take cards 0 to 7, so the pack of class -1 is card 8 and the locked
    // one card 9. The order of the push_back calls above must stay as it is for these indexes to
    // hold.
    const int titled = static_cast<int>(std::size(kRows));
    EXPECT_FALSE(CardSprite(0, titled, "Scout")->isVisible());
    EXPECT_TRUE(CardSprite(0, titled, "Title")->isVisible());
    EXPECT_EQ(CardSprite(0, titled, "Title")->frame(), 4);
    EXPECT_FLOAT_EQ(CardSprite(0, titled, "Title")->positionY(), 152);
    // A pack above the user's level: the locked picture and "Lv.15" whatever the level asked.
    const int locked = titled + 1;
    EXPECT_EQ(CardSprite(0, locked, "Body")->frame(), 7);
    EXPECT_TRUE(CardSprite(0, locked, "Lock")->isVisible());
    bool lockLabel = false;
    // The level label is searched by its text among all children of the card's layer, since the
    // count label and others are text labels too.
    for (stage::Node* child : Page()->CardLoader(0, locked)->layer("MAIN_LAYER")->children())
        if (auto* label = dynamic_cast<stage::TextLabel*>(child)) lockLabel |= label->string() == "Lv.15";
    EXPECT_TRUE(lockLabel);
    EXPECT_EQ(CardSprite(0, 0, "Body")->frame(), 2);
    EXPECT_EQ(CardSprite(0, 0, "Item")->frame(), 40);
    Screenshot("squad", "items_packs");
}

TEST_F(ItemEquipStage, NewMarksComeFromTheRepositoryMarkers) {
    // The marker is stored under the item code and before the page is entered. Code 402042 is card
    // 1 of the fixture's packs, so that card alone gets the icon and card 0 shows none.
    XBPushAndPurchaseManager::getInstance()->AddDBAlarmSetData("Item", kPackImage42);
    EnterItems();
    EXPECT_FALSE(CardSprite(0, 0, "Icon")->isVisible());
    EXPECT_TRUE(CardSprite(0, 1, "Icon")->isVisible());
    EXPECT_EQ(CardSprite(0, 1, "Icon")->frame(), 0);
}

TEST_F(ItemEquipStage, PositionItemsShowTheirLineAndTheEquippedMarkOfTheEditedBlock) {
    // Despite their names, these team fields hold item codes, not the sequence numbers of the
    // inventory records. A value of -1 means that the line has no item.
    squadpages::Team().df_item_seq = kDfItem;
    squadpages::Team().fw_item_seq = kSecondFwItem;
    CItemEquip* page = EnterItems();
    PageTab(1);
    ASSERT_EQ(page->CurrentTab(), 1);
    const int lines[] = {0, 1, 3, 3};
    const int adds[] = {1, 2, 4, 5};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(CardSprite(1, i, "Position")->isVisible());
        EXPECT_EQ(CardSprite(1, i, "Position")->frame(), lines[i]);
        EXPECT_EQ(CardSprite(1, i, "Add")->frame(), adds[i]);
        EXPECT_FALSE(CardSprite(1, i, "Grade")->isVisible());
        EXPECT_FALSE(Button(1, kBuyButtonTag + i)->isVisible());
    }
    // EquippedCard turns a line into the index of the card equipped on it, or -1 when there is
    // none. Card 2 is also a forward item but a different code, so only card 3 may carry the mark.
    EXPECT_EQ(page->EquippedCard(POS_GK), -1);
    EXPECT_EQ(page->EquippedCard(POS_DF), 1);
    EXPECT_EQ(page->EquippedCard(POS_FW), 3);
    EXPECT_TRUE(CardSprite(1, 1, "Used")->isVisible());
    EXPECT_TRUE(CardSprite(1, 3, "Used")->isVisible());
    EXPECT_FALSE(CardSprite(1, 2, "Used")->isVisible());
    EXPECT_EQ(Button(1, kActionButtonTag + 1)->frame(), kFrameEquipped);
    EXPECT_EQ(Button(1, kActionButtonTag + 0)->frame(), kFrameNormal);
    // The cards fade in for 0.3 seconds after a tab switch; waiting 0.4 gives a screenshot with
    // full opacity.
    d->seconds(0.4);
    Screenshot("squad", "items_position");
}

TEST_F(ItemEquipStage, OtherItemsLetOnlyTheUsableCodesBeTapped) {
    CItemEquip* page = EnterItems();
    PageTab(2);
    ASSERT_EQ(page->CurrentTab(), 2);
    EXPECT_TRUE(Button(2, 0)->isVisible());
    EXPECT_TRUE(Button(2, kActionButtonTag + 0)->isVisible());
    EXPECT_FALSE(Button(2, 2)->isVisible()) << "a contract cannot be used here";
    EXPECT_TRUE(Button(2, 2)->isTouchDisabled());
    EXPECT_FALSE(Button(2, kActionButtonTag + 2)->isVisible());
    EXPECT_EQ(CardSprite(2, 1, "Title")->frame(), 3);
    EXPECT_TRUE(CardSprite(2, 1, "Title")->isVisible());
    d->seconds(0.4);
    Screenshot("squad", "items_other");
}

// Tabs -----------------------------------------------------------------------------------------------------------

TEST_F(ItemEquipStage, TabSwitchFadesTheNewListInAndMovesTheOldAway) {
    CItemEquip* page = EnterItems();
    EXPECT_TRUE(page->TabSprite(0)->isVisible());
    EXPECT_EQ(page->TabText(0)->frame(), 1);
    EXPECT_FALSE(page->ScrollView(1)->isVisible());
    // A list that has not been shown yet waits at a different x from one that was switched away,
    // which is why this test uses both kHiddenViewX and kSwitchedOffX.
    EXPECT_FLOAT_EQ(page->ScrollView(1)->positionX(), kHiddenViewX);

    const int clicks = Clicks();
    PageTab(0);  // the current tab does nothing
    EXPECT_EQ(Clicks(), clicks);
    PageTab(1, false);  // released outside: the press look goes, the tab stays
    EXPECT_EQ(page->CurrentTab(), 0);
    EXPECT_FALSE(page->TabSprite(1)->isVisible());
    EXPECT_EQ(page->TabText(1)->frame(), 0);

    PageTab(1);
    EXPECT_EQ(page->CurrentTab(), 1);
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_FALSE(page->TabSprite(0)->isVisible());
    EXPECT_EQ(page->TabText(0)->frame(), 0);
    EXPECT_FALSE(page->ScrollView(0)->isVisible());
    EXPECT_FLOAT_EQ(page->ScrollView(0)->positionX(), kSwitchedOffX);
    EXPECT_TRUE(page->ScrollView(1)->isVisible());
    EXPECT_FLOAT_EQ(page->ScrollView(1)->positionX(), 0);
    // The cards fade in over 0.3 s.
    EXPECT_LT(Button(1, 0)->opacity(), 128);
    auto* count = page->CardLoader(1, 0)->layer("MAIN_LAYER")->childByTag<stage::TextLabel>(kCountLabelTag);
    EXPECT_LT(count->opacity(), 128);
    d->seconds(0.35);
    EXPECT_EQ(Button(1, 0)->opacity(), 255);
    EXPECT_EQ(count->opacity(), 255);
    EXPECT_FALSE(page->EmptyMark()->isVisible());

    // An empty tab shows the empty mark.
    Hold(2, {});
    Enter(JQSCENE_LOADING);
    d->frames(1);
    page = EnterItems();
    PageTab(2);
    EXPECT_TRUE(page->EmptyMark()->isVisible());
    EXPECT_FLOAT_EQ(page->ScrollView(2)->contentOffset().y, 548);
}

TEST_F(ItemEquipStage, EveryEntryStartsOnTheFirstTabWithFreshLists) {
    CItemEquip* page = EnterItems();
    PageTab(1);
    Enter(JQSCENE_LOADING);
    d->frames(1);
    // The page object itself outlives the visit, as the hub keeps it, so the old pointer can still
    // be asked. What it built for the visit, its views and card loaders, must be gone.
    EXPECT_EQ(page->ScrollView(0), nullptr);
    EXPECT_EQ(page->CardLoader(1, 0), nullptr);
    Hold(0, {{kPackClass2, 1}});
    page = EnterItems();
    EXPECT_EQ(page->CurrentTab(), 0);
    EXPECT_TRUE(page->TabSprite(0)->isVisible());
    EXPECT_FALSE(page->TabSprite(1)->isVisible());
    EXPECT_EQ(page->TabText(0)->frame(), 1);
    EXPECT_EQ(page->TabText(1)->frame(), 0);
    EXPECT_NE(page->CardLoader(0, 0), nullptr);
    // The first visit held two packs and this one holds one, so a second card could only be left
    // over from before.
    EXPECT_EQ(page->CardLoader(0, 1), nullptr);
}

TEST_F(ItemEquipStage, EliteCupModeShowsOnlyThePositionItemsAndEditsTheEliteTeam) {
    CGameData* data = CGameData::sharedGameData();
    squadpages::FillTeam(data->elite_cup_team, 18);
    data->elite_cup_team.fw_item_seq = kFwItem;
    // The normal team's forward line is emptied, so an equipped mark on card 2 can come from
    // nowhere but the elite-cup team.
    squadpages::Team().fw_item_seq = -1;
    CItemEquip* page = EnterItems(JQSCENE_ELITE_WORLDCUP);
    ASSERT_EQ(page->CurrentTab(), 1);
    EXPECT_TRUE(page->ScrollView(1)->isVisible());
    EXPECT_FLOAT_EQ(page->ScrollView(1)->positionX(), 0);
    EXPECT_EQ(page->CardLoader(0, 0), nullptr);
    EXPECT_EQ(page->CardLoader(2, 0), nullptr);
    EXPECT_FALSE(page->TabText(0)->isVisible());
    EXPECT_FALSE(page->TabText(2)->isVisible());
    EXPECT_FALSE(page->TabSprite(0)->isVisible());
    EXPECT_TRUE(page->TabSprite(1)->isVisible());
    EXPECT_EQ(page->TabText(1)->frame(), 1);
    EXPECT_EQ(page->EquippedCard(POS_FW), 2) << "the equipped marks come from the elite-cup team";
    PageTab(2);
    EXPECT_EQ(page->CurrentTab(), 1) << "no tab reacts";

    const int clicks = Clicks();
    TapCard(0);  // 3 held: refused
    EXPECT_TRUE(ToastUp());
    EXPECT_EQ(ToastText(), "Only items you hold five or more of can be used in the elite cup.");
    EXPECT_EQ(CPopupNoticeTopUI::m_Inst->parent(), CManagement::m_Inst);
    EXPECT_EQ(Clicks(), clicks);
    EXPECT_EQ(data->elite_cup_team.gk_item_seq, -1);
    TapCard(1);  // 6 held: equipped on the elite-cup team only
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_EQ(data->elite_cup_team.df_item_seq, kDfItem);
    EXPECT_EQ(squadpages::Team().df_item_seq, -1);
    EXPECT_TRUE(page->m_bChangePositionItem);
}

// Card taps ------------------------------------------------------------------------------------------------------

TEST_F(ItemEquipStage, PacksOpenInThePackOpeningSceneAsTheirKind) {
    struct Row {
        int code;
        int kind;
    };
    constexpr Row kRows[] = {{kPackClass2, 2}, {kPackImage42, 80}, {kPackImage43, 81}};
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.code);
        Hold(0, {{kLockedPack, 1}, {row.code, 1}});
        // Puts a different selection in place first. Otherwise a value left by the previous row
        // could satisfy the checks for list 0 and index 1 without the tap having set them.
        CClubInfoManager::sharedClubInfoManager()->SetSelectedInvenItem(2, -1);
        EnterItems();
        const int clicks = Clicks();
        TapCard(1);
        CGameData* data = CGameData::sharedGameData();
        EXPECT_EQ(Clicks(), clicks + 1);
        EXPECT_EQ(data->card_open_class, row.kind);
        EXPECT_EQ(net->item_id, row.code);
        EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->selected_inven_list, 0);
        EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->selected_inven_index, 1);
        EXPECT_EQ(data->next_scene, JQSCENE_CARDOPEN);
        EXPECT_EQ(g_pJqScene->GetSceneState(), JQSCENE_LOADING);
        d->frames(2);
        Enter(JQSCENE_LOADING);
        d->frames(1);
    }
}

TEST_F(ItemEquipStage, TutorialHookOpensTheFirstRecordByItsClassAndNothingOnAnEmptyList) {
    CGameData* data = CGameData::sharedGameData();
    Hold(0, {});
    CItemEquip* page = EnterItems();
    data->card_open_class = 0;
    page->TutorialFunc0();
    EXPECT_EQ(data->card_open_class, 0);
    EXPECT_EQ(data->next_scene, JQSCENE_MANAGEMENT);
    EXPECT_EQ(g_pJqScene->GetSceneState(), JQSCENE_MANAGEMENT);
    Enter(JQSCENE_LOADING);
    d->frames(1);

    Hold(0, {{kPackImage43, 1}, {kPackClass2, 1}});
    page = EnterItems();
    page->TutorialFunc0();
    // A tap on this same pack gives kind 81, as the test above expects; the hook gives 6. The two
    // roads to the pack-opening scene must not be merged without keeping this difference.
    EXPECT_EQ(data->card_open_class, 6) << "the hook reads the class, not the picture";
    EXPECT_EQ(net->item_id, kPackImage43);
    EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->selected_inven_index, 0);
    EXPECT_EQ(data->next_scene, JQSCENE_CARDOPEN);
    EXPECT_EQ(g_pJqScene->GetSceneState(), JQSCENE_LOADING);
    EXPECT_EQ(Clicks(), 0);
}

TEST_F(ItemEquipStage, EquipReplaceAndTakeOffOnALineThenTheTabsLeaveSavesTheBlock) {
    CItemEquip* page = EnterItems();
    PageTab(1);
    tagTeamInfo& team = squadpages::Team();
    // No group qualifies for a boost (every threshold above the squad), so the power comes from cards and items.
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    // The boost table belongs to the shared club manager and would stay changed for later tests.
    // The destructor puts the saved copy back however the test ends, also when an ASSERT returns
    // early.
    struct KeepBoostRows {
        CClubInfoManager* club;
        std::vector<std::array<int, 3>> saved;
        ~KeepBoostRows() { club->boost_rows = saved; }
    } keep{club, club->boost_rows};
    ASSERT_GE(club->boost_rows.size(), 8u);
    for (std::size_t row = 0; row < 8; ++row) club->boost_rows[row] = {99, 99, 99};
    // Works out the team's boost again after the thresholds have changed, before any tap reads it
    // and before the save below sends gp_boost.
    team.MakeBoost();
    struct Step {
        int card;
        int gk, df, fw;
        int usedMask;  // cards with the Used mark
    };
    // The steps build on each other and cannot be reordered. In usedMask, bit i stands for card i,
    // so 0b1001 means cards 0 and 3. After the fourth step the forward line is empty: taking an
    // item off does not bring back the one it had replaced.
    constexpr Step kSteps[] = {
        {2, -1, -1, kFwItem, 0b0100},             // equip the forward item
        {3, -1, -1, kSecondFwItem, 0b1000},       // a second forward item replaces it
        {0, kGkItem, -1, kSecondFwItem, 0b1001},  // another line keeps its own
        {3, kGkItem, -1, -1, 0b0001},             // tapping the equipped one takes it off
        {1, kGkItem, kDfItem, -1, 0b0011},
    };
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.card);
        TapCard(step.card);
        EXPECT_EQ(team.gk_item_seq, step.gk);
        EXPECT_EQ(team.df_item_seq, step.df);
        EXPECT_EQ(team.fw_item_seq, step.fw);
        for (int i = 0; i < 4; ++i) {
            const bool used = (step.usedMask >> i) & 1;
            EXPECT_EQ(CardSprite(1, i, "Used")->isVisible(), used) << i;
            EXPECT_EQ(Button(1, kActionButtonTag + i)->frame(), used ? kFrameEquipped : kFrameNormal) << i;
        }
    }
    EXPECT_TRUE(page->m_bChangePositionItem);
    EXPECT_EQ(Clicks(), 1 + 5);  // the tab, then each card
    // The club's power with the goalkeeper's and the defenders' items of effect 3 on cards of 70: 5 x 73 + 6 x 70 =
    // 785, / 11 = 71, at teamwork 100.
    EXPECT_EQ(CTopUI::GetInstance()->m_pPower->string(), "71");

    // The body holds the boost byte and then four item codes, with the goalkeeper's last and the
    // defenders' before it; the two empty lines go out as -1. It is scripted before the tab press
    // because leaving the page is what sends it.
    server->expect(API_JQ_CS_UPDATE_POSIT_ITEM)
        .body(Bytes().u8(team.gp_boost).s32(-1).s32(-1).s32(kDfItem).s32(kGkItem))
        .reply(API_JQ_CS_UPDATE_POSIT_ITEM + 1, 0, Bytes().u8(0));
    HubPress("TabButton0");
    Pump();
    ExpectServerDone();
    // Five taps lead to one request: equipping only changes the team and raises
    // m_bChangePositionItem, and the save on leaving clears it again.
    EXPECT_EQ(Requests(), std::vector<uint16_t>{API_JQ_CS_UPDATE_POSIT_ITEM});
    EXPECT_FALSE(page->m_bChangePositionItem);
}

TEST_F(ItemEquipStage, AnItemNamingNoLineEquipsNothing) {
    Hold(1, {{kNoLineItem, 3}, {kGkItem, 3}});
    CItemEquip* page = EnterItems();
    PageTab(1);
    // A copy, unlike the reference taken after the tap, so the two can differ if the tap changes
    // anything.
    const tagTeamInfo before = squadpages::Team();
    TapCard(0);
    const tagTeamInfo& team = squadpages::Team();
    EXPECT_EQ(team.gk_item_seq, before.gk_item_seq);
    EXPECT_EQ(team.df_item_seq, before.df_item_seq);
    EXPECT_EQ(team.mf_item_seq, before.mf_item_seq);
    EXPECT_EQ(team.fw_item_seq, before.fw_item_seq);
    EXPECT_FALSE(CardSprite(1, 0, "Used")->isVisible());
    for (int line = 0; line < 4; ++line) EXPECT_EQ(page->EquippedCard(line), -1);
    EXPECT_FALSE(page->m_bChangePositionItem) << "nothing to save";
    EXPECT_EQ(Clicks(), 2) << "the click only";
}

TEST_F(ItemEquipStage, AMovedFingerOrAPressOutsideTheBandUsesNothing) {
    CItemEquip* page = EnterItems();
    PageTab(1);
    struct Row {
        const char* what;
        float dy;
        bool used;
    };
    constexpr Row kRows[] = {{"10 points down scrolls", 10, false},
                             {"10 points up scrolls", -10, false},
                             {"9 points is still a tap", 9, true}};
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.what);
        // The rows share one visit, so the line, the button and the mark are set back each time. A
        // second tap on an item that is already equipped would take it off and turn the result
        // around.
        squadpages::Team().gk_item_seq = -1;
        Button(1, kActionButtonTag + 0)->setFrame(0);
        CardSprite(1, 0, "Used")->setVisible(false);
        TapCard(0, row.dy);
        EXPECT_EQ(squadpages::Team().gk_item_seq != -1, row.used);
        EXPECT_EQ(Button(1, 0)->frame(), 0) << "the pressed look returns";
        EXPECT_EQ(Button(1, kActionButtonTag + 0)->frame(), row.used ? kFrameEquipped : kFrameNormal);
    }
    // The press counts only inside the band of the lists' view (view y 223 to 775).
    struct Band {
        float y;
        bool counts;
    };
    constexpr Band kBand[] = {{222, false}, {223, true}, {775, true}, {776, false}};
    stage::LevelSprite* card = Button(1, 0);
    for (const Band& band : kBand) {
        SCOPED_TRACE(band.y);
        card->setFrame(0);
        // Calls the press handler directly with a made-up touch, because a real press would have
        // to hit the card and could not reach both edges of the band. Both edges count as inside:
        // 223 and 775 press the card, 222 and 776 do not.
        stage::Touch touch(7, {card->positionX(), band.y}, 853);
        stage::TouchRecord record{card, &touch};
        page->EventItemButtonDown(&record);
        EXPECT_EQ(card->frame(), band.counts ? 1 : 0);
    }
    card->setFrame(0);
}

TEST_F(ItemEquipStage, ABusyScreenIgnoresCardPresses) {
    EnterItems();
    // The lock is held only around the tap and released before the checks. Without it, this tap on
    // card 0 would open a pack, so an unchanged next_scene shows that the press was dropped.
    CGameData::sharedGameData()->touch_lock = 1;
    TapCard(0);
    CGameData::sharedGameData()->touch_lock = 0;
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_MANAGEMENT);
    EXPECT_EQ(Clicks(), 0);
}

TEST_F(ItemEquipStage, AUsedUpCardOffersTheShopOnTheTabAfterItsOwn) {
    // A position item stays tappable after its refresh; an other item only while no refresh ran (the refresh
    // takes its card away).
    struct Row {
        int tab;
        bool refresh;
        int shopTab;
    };
    constexpr Row kRows[] = {{1, true, 2}, {2, false, 3}};
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.tab);
        CItemEquip* page = EnterItems();
        PageTab(row.tab);
        // The count drops only after entry, since entering with a count of zero would remove the
        // record and leave no card to tap.
        List(row.tab)[0].item_count = 0;  // used up while on the page
        if (row.refresh) page->RefreshItem();
        const int clicks = Clicks();
        TapCard(0);
        EXPECT_EQ(Clicks(), clicks) << "no click for the offer";
        EXPECT_TRUE(NoticeUp());
        EXPECT_EQ(NoticeText(), "Not enough items. Visit the shop?");
        EXPECT_EQ(CGameData::sharedGameData()->scene_arg, row.shopTab);
        stage::LevelSprite* go = CPopupNoticeUI::m_Inst->m_pButton;
        ASSERT_NE(go, nullptr);
        Touch(go);
        EXPECT_FALSE(NoticeUp());
        EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_SHOP);
        EXPECT_EQ(g_pJqScene->GetSceneState(), JQSCENE_LOADING);
        EXPECT_EQ(Clicks(), clicks + 1);
        Enter(JQSCENE_LOADING);
        d->frames(1);
    }
}

TEST_F(ItemEquipStage, TheBlockItemAsksThenTheTopBarSendsItAndThePageRefreshes) {
    Hold(0, {{kPackClass2, 1}});
    Hold(2, {{kContract, 1}, {kBlockItem, 1}});
    CItemEquip* page = EnterItems();
    PageTab(2);
    // Stands for no block running, so the tap asks for confirmation. Once the server has accepted
    // the item, the same tap leads to the toast at the end of this test.
    net->left_team_work_item_time = -1;
    TapCard(1);
    ASSERT_TRUE(NoticeUp());
    EXPECT_EQ(NoticeText(), "Block team work for a day?");
    // Close sends nothing.
    Touch(CPopupNoticeUI::m_Inst->m_pClose);
    EXPECT_FALSE(NoticeUp());
    d->frames(5);
    EXPECT_TRUE(Requests().empty());

    TapCard(1);
    ASSERT_TRUE(NoticeUp());
    server->expect(API_JQ_CS_TEAM_WORK_ITEM).body("").reply(API_JQ_CS_TEAM_WORK_ITEM + 1, 0, "");
    Touch(CPopupNoticeUI::m_Inst->m_pOK);
    EXPECT_FALSE(NoticeUp());
    // Runs frames until the script is used up and the connection is idle again. The limit of 600
    // lets a reply that never comes fail in ExpectServerDone instead of looping forever.
    for (int i = 0; i < 600 && (server->stepsLeft() > 0 || net->m_nState != NET_STATE_IDLE); ++i) d->frames(1);
    ExpectServerDone();
    EXPECT_EQ(List(2)[1].item_count, 0);
    EXPECT_EQ(CountLabel(2, 1), "1pcs") << "the refresh waits a tenth of a second";
    // The record is already at zero here while the card still shows the old count. Waiting 0.15
    // seconds passes the delay of a tenth, after which the page refreshes itself without a call
    // from the test.
    d->seconds(0.15);
    EXPECT_EQ(CountLabel(2, 1), "0pcs");
    EXPECT_FALSE(Button(2, 1)->isVisible()) << "a used-up other item disappears";
    EXPECT_TRUE(Button(2, 1)->isTouchDisabled());
    EXPECT_FALSE(page->EmptyMark()->isVisible()) << "the contract is still held";

    // While the block runs the item only shows a toast.
    List(2)[1].item_count = 1;
    page->RefreshItem();
    EXPECT_TRUE(Button(2, 1)->isVisible());
    TapCard(1);
    EXPECT_FALSE(NoticeUp());
    EXPECT_TRUE(ToastUp());
    EXPECT_EQ(ToastText(), "Team work is already blocked.");
    d->frames(5);
    EXPECT_EQ(Requests(), std::vector<uint16_t>{API_JQ_CS_TEAM_WORK_ITEM});
}

TEST_F(ItemEquipStage, RefreshKeepsAUsedUpPositionItemAndDropsAUsedUpPack) {
    CItemEquip* page = EnterItems();
    List(0)[0].item_count = 0;
    List(1)[0].item_count = 0;
    // One call refreshes the cards of every tab, not just the visible one, and works on the
    // existing cards: nothing is removed or moved up as it would be on entry. A used-up pack is
    // hidden, while a used-up position item keeps its card and loses only its action button.
    page->RefreshItem();
    EXPECT_FALSE(Button(0, 0)->isVisible());
    EXPECT_FALSE(Button(0, kActionButtonTag)->isVisible());
    EXPECT_FALSE(Button(0, kBuyButtonTag)->isVisible());
    EXPECT_EQ(CountLabel(0, 0), "0pcs");
    EXPECT_TRUE(Button(1, 0)->isVisible());
    EXPECT_FALSE(Button(1, 0)->isTouchDisabled());
    EXPECT_FALSE(Button(1, kActionButtonTag)->isVisible());
    EXPECT_FALSE(Button(1, kBuyButtonTag)->isVisible());
    // A list shortened meanwhile: the cards beyond it are left alone.
    List(1).resize(1);
    page->RefreshItem();
    EXPECT_EQ(CountLabel(1, 3), "7pcs");
}

TEST_F(ItemEquipStage, SkillItemsOpenTheirCardListOncePerVisit) {
    Hold(2, {{kSkillRestoreFirst, 1}, {kSkillRestoreSecond, 1}, {kSkillChangeFirst, 1}, {kSkillChangeSecond, 1}});
    CItemEquip* page = EnterItems();
    PageTab(2);
    struct Row {
        int card;
        bool first;
        bool change;
    };
    // The four codes cover both flags of the popup in all combinations. Because one popup serves
    // them all, each tap has to set both flags anew, and a value left from the row before would
    // show up here.
    constexpr Row kRows[] = {{0, true, false}, {1, false, false}, {2, true, true}, {3, false, true}};
    CPopupChangeSkillUI* popup = nullptr;
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.card);
        TapCard(row.card);
        ASSERT_NE(page->SkillPopup(), nullptr);
        if (!popup) popup = page->SkillPopup();
        EXPECT_EQ(page->SkillPopup(), popup) << "made once";
        EXPECT_EQ(popup->parent(), CManagement::m_Inst);
        EXPECT_EQ(popup->m_bFirstSkill, row.first);
        EXPECT_EQ(popup->m_bChangeMode, row.change);
        EXPECT_FLOAT_EQ(popup->positionX(), 0);
        EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 1);
        // The list has to be closed before the next row, as it holds touch_lock while open and a
        // locked screen ignores card presses.
        popup->SetVisible(false, false, false);
        if (NoticeUp()) CPopupNoticeUI::m_Inst->DisablePopUp(false);  // the list's "no card" notice
    }
    Enter(JQSCENE_LOADING);
    d->frames(1);
    EXPECT_EQ(page->SkillPopup(), nullptr) << "dropped when the page leaves";
}

TEST_F(ItemEquipStage, TheStandAlonePageFillsItsSceneAndSavesNothing) {
    Enter(JQSCENE_ITEMEQUIP);
    d->seconds(0.6);
    JQScene* scene = g_pJqScene;
    ASSERT_NE(scene, nullptr);
    // Here the page is the first child of its own scene and not part of the hub, so Page() cannot
    // be used to reach it.
    auto* page = dynamic_cast<CItemEquip*>(scene->childAt(0));
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page->CardLoader(0, 0), nullptr);
    Enter(JQSCENE_LOADING);
    d->frames(3);
    // No item was changed during the visit, and leaving this scene must not send any request to
    // the server.
    EXPECT_TRUE(Requests().empty());
}
