// The player information popup: opening and re-opening, the card's fields from a squad entry and from a loose
// record, the skill slots by strengthen level, real player and screen, the captain tab, the management buttons,
// and closing with the touch lock.

#include <cstdio>

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CTopUI.h"
#include "CYvNet.h"
#include "PlayerInfoTestStage.h"
#include "stage/GlyphLabel.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"
#include "stage/Texture.h"

namespace {

using P = CPopupPlayerInfo;

// Fixture for what the popup displays. The helpers ask the popup for a label or sprite on each
// call, so a check after a refill or a reopening reads the current state. A typical test changes a
// squad card, opens the popup with InitPopup followed by SetPopupInfo, and reads the labels,
// frames and touch state. Changes to a card made while the popup is open show up after another
// SetPopupInfo.
class PlayerInfoPopupTest : public PlayerInfoStage {
public:
    stage::TextLabel* Label(int slot) { return Popup()->GetLabel(slot); }
    stage::LevelSprite* Sprite(const char* name) { return Popup()->GetLHSprite(name); }
    bool Shown(int slot) { return Label(slot)->isVisible(); }
};

// Gives the card values that differ from one another where possible, so a field that ends up in
// the wrong label or sprite is noticed. A second fill at the end covers the captain's mark and the
// portrait layout.
TEST_F(PlayerInfoPopupTest, ASquadCardFillsEveryField) {
    tagPlayerInfo& card = Card(3);
    std::snprintf(card.Tran_CN, sizeof(card.Tran_CN), "%s", "Marco Vale");
    card.UniformNum = 8;
    card.player_re_level = 7;
    card.player_potenial = 3;
    card.player_condition = 4;
    card.player_card_class = 2;
    card.CardCategory = 15;
    CPopupPlayerInfo* popup = OpenSquad(3, false);
    ASSERT_EQ(popup->parent(), scene->screen());
    EXPECT_EQ(popup->zOrder(), 60);
    // Opening takes the touch lock; what closing writes back depends on the scene.
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 1);

    EXPECT_EQ(Label(P::LABEL_SEASON)->string(), "2014");
    EXPECT_EQ(Label(P::LABEL_SEASON)->color(), (stage::Color3{53, 180, 148}));
    EXPECT_EQ(Label(P::LABEL_UNIFORM)->string(), "8");
    EXPECT_EQ(Label(P::LABEL_NAME)->string(), "Marco Vale");
    EXPECT_EQ(Label(P::LABEL_NAME)->position(), stage::Point(198, 687));
    EXPECT_EQ(Label(P::LABEL_LEAGUE)->string(), "Europe Reds");
    EXPECT_EQ(Label(P::LABEL_COUNTRY)->string(), "Spain");
    EXPECT_EQ(Label(P::LABEL_STRENGTHEN)->string(), "+7");
    // Every stat 63, + 7 at strengthen level 7, at condition 4 (120 %): 84, in his own line with no boost.
    EXPECT_EQ(Label(P::LABEL_POWER)->string(), "84");
    EXPECT_EQ(Label(P::LABEL_STAT_PASS)->string(), "84");
    EXPECT_EQ(Sprite("Grade")->frame(), 2);
    EXPECT_EQ(Sprite("Position")->frame(), POS_DF);
    EXPECT_EQ(Sprite("Text4")->frame(), POS_DF);  // index 3 of the 4-4-2 is a defender
    EXPECT_EQ(Sprite("Condition")->frame(), 4);
    // Counts the visible stars, which must equal the card's potential of 3, without asking which
    // of the five they are.
    int stars = 0;
    for (const char* s : {"Star0", "Star1", "Star2", "Star3", "Star4"}) stars += Sprite(s)->isVisible();
    EXPECT_EQ(stars, 3);
    EXPECT_FALSE(popup->m_pCaptain->isVisible());
    // Looks for the file name inside the key, so a directory in front of it does not matter.
    EXPECT_NE(popup->m_pFlag->texture()->key().find("flag012.png"), std::string::npos);
    // The flag keeps to its own place between the shirt number and the country's name.
    const stage::Rect flag = popup->m_pFlag->boundingBox();
    EXPECT_EQ(flag.size, stage::Size(30, 20));
    EXPECT_FALSE(flag.intersects(Label(P::LABEL_UNIFORM)->boundingBox()));
    EXPECT_FALSE(flag.intersects(Label(P::LABEL_COUNTRY)->boundingBox()));
    // So does the grade badge before the season's name.
    EXPECT_FALSE(Sprite("Grade")->boundingBox().intersects(Label(P::LABEL_SEASON)->boundingBox()));
    // The face is found by its tag, and the test stops if it is missing because the next lines
    // read through the pointer.
    stage::Node* face = popup->m_pMainLayer->childByTag(CPopupPlayerInfo::kFaceTag);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->position(), stage::Point(128, 663));
    EXPECT_FLOAT_EQ(face->scale(), 0.5f);
    EXPECT_FLOAT_EQ(Sprite("BodyMid1")->scaleY(), 57);
    EXPECT_EQ(popup->m_pFadeScreen->parent(), popup);
    // A negative order draws the dimming layer behind the popup's other children.
    EXPECT_EQ(popup->m_pFadeScreen->zOrder(), -1);
    // The skill tab opens first; "Category1" shows selected.
    EXPECT_EQ(Sprite("Category1")->frame(), 1);
    EXPECT_EQ(Sprite("Category2")->frame(), 0);
    EXPECT_NE(Screenshot("player_info_squad"), "");

    // The captain's card shows the mark; a portrait card (category 13) sits higher at full scale.
    Card(0).CardCategory = 13;
    // Refills the open popup for another card without a new InitPopup.
    popup->SetPopupInfo(0, nullptr);
    EXPECT_TRUE(popup->m_pCaptain->isVisible());
    // Fetches the face again instead of using the earlier pointer, as the refill may have replaced
    // the node.
    face = popup->m_pMainLayer->childByTag(CPopupPlayerInfo::kFaceTag);
    EXPECT_EQ(face->position(), stage::Point(128, 659));
    EXPECT_FLOAT_EQ(face->scale(), 1.0f);
}

// Uses the overload that takes a record instead of a squad index. The team and player pointers
// stay null, so power and stats must come from the record itself and not from a place in the squad
// line.
TEST_F(PlayerInfoPopupTest, ALooseRecordUsesItsOwnPowerAndStats) {
    tagPlayerInfo loose = MakeCard(77, 6001, 1, POS_FW, 70, 2, 1, CONDITION_NORMAL);
    loose.player_first_skill = 101;
    loose.player_first_skill_lv = 3;
    CPopupPlayerInfo* popup = Popup();
    // The second argument asks for the management buttons, yet the checks below expect no skill
    // buttons for a loose record.
    popup->InitPopup(scene->screen(), true, true, 200);
    popup->SetPopupInfo(loose);
    EXPECT_EQ(popup->m_pTeam, nullptr);
    EXPECT_EQ(popup->m_pPlayer, nullptr);
    // The expected text comes from the record's own calculation, so the check holds whatever
    // numbers MakeCard produces.
    EXPECT_EQ(Label(P::LABEL_POWER)->string(), std::to_string(loose.GetPowerCmp(false)));
    EXPECT_EQ(Label(P::LABEL_STAT_MAIN)->string(), std::to_string(loose.GetStat(STAT_MAIN, -1)));
    EXPECT_EQ(Sprite("Text4")->frame(), POS_FW);
    EXPECT_FALSE(popup->m_pCaptain->isVisible());
    // A loose record shows its skill without level or buttons.
    EXPECT_EQ(Label(P::LABEL_SKILL_TITLE_1)->string(), "Long Shot");
    EXPECT_FALSE(Shown(P::LABEL_SKILL_LEVEL_1));
    EXPECT_FALSE(Sprite("LevelupBtn1")->isVisible());
    EXPECT_FALSE(Sprite("UseSkillItem0")->isVisible());
}

// The popup is one lasting object. A second opening keeps the loaded layout and moves it to the
// new parent and order, so first-time work must not be repeated while the touch handlers must be
// set again.
TEST_F(PlayerInfoPopupTest, ReopeningReattachesAndRefills) {
    CPopupPlayerInfo* popup = OpenSquad(2, false);
    stage::LevelLoader* loader = popup->GetLoader();
    EXPECT_TRUE(popup->m_bFirstShow);
    // Enters another scene while the popup still belongs to the old one, so InitPopup has to move
    // it without a DisablePopup in between.
    KitScene* other = EnterScene();
    popup->InitPopup(other->screen(), false, false, 3000);
    popup->SetPopupInfo(5, nullptr);
    // The same loader pointer proves that the layout was not loaded a second time.
    EXPECT_EQ(popup->GetLoader(), loader);
    EXPECT_EQ(popup->parent(), other->screen());
    EXPECT_EQ(popup->zOrder(), 3000);
    EXPECT_FALSE(popup->m_bFirstShow);
    EXPECT_EQ(Label(P::LABEL_NAME)->string(), "Player 1005");
    // The handlers came back with the opening: Close works on the new screen.
    ASSERT_TRUE(d->tap("Close"));
    // Closing takes the popup off its parent but keeps the object, which is why later checks can
    // still read it.
    EXPECT_EQ(popup->parent(), nullptr);
    EXPECT_EQ(Clicks(), 1);
}

// Tries one index that is too large and one that is negative. Both calls must return without
// touching the stored index or the labels, so the popup goes on showing card 4.
TEST_F(PlayerInfoPopupTest, AnIndexOutsideTheSquadChangesNothing) {
    CPopupPlayerInfo* popup = OpenSquad(4, false);
    popup->SetPopupInfo(18, nullptr);
    popup->SetPopupInfo(-1, nullptr);
    EXPECT_EQ(popup->m_nPlayerIdx, 4);
    EXPECT_EQ(Label(P::LABEL_NAME)->string(), "Player 1004");
}

// Skill slots by card, screen and strengthen level.
TEST_F(PlayerInfoPopupTest, SkillSlotTable) {
    // One row holds the card's input and then the expected look of both slots. Rows are filled by
    // position, so a new field must be added to each row at the same place.
    struct Case {
        const char* what;
        int playerId;
        int level;  // strengthen level
        // -1 is an empty slot and -2 a lost skill. Their displays differ: at level 9 an empty slot
        // reads "Empty slot" with frame 0 on the use button, a lost skill reads "Locked" with
        // frame 2.
        int first, firstLevel, second, secondLevel;
        bool management;
        // first slot
        const char* firstTitle;  // "" none
        const char* firstEmpty;  // "" none
        int firstIcon;           // -1 hidden
        // The unlock hint depends on the slot holding no skill, not on the level: at level 6 an
        // empty first slot is open and still shows it.
        bool unlock6;
        int firstUse;  // -1 hidden, else frame
        // Wants a skill below its top level: level 3 can be raised, level 10 cannot. Outside
        // management it is false in any case.
        bool firstLvUp;
        // second slot
        const char* secondTitle;
        const char* secondEmpty;
        int secondIcon;
        bool unlock9;
        int secondUse;
        bool secondLvUp;
    };
    // The first slot opens at level 6 and the second at 9. The three ids from 31370 to 31400
    // ignore the stored skills: two show a fixed first skill even when the level is too low, the
    // third stays locked even at level 15, and none offers a button. In the last row 555 has
    // neither title nor icon but keeps its buttons.
    const Case cases[] = {
        {"locked at 5", 5001, 5,     -1, 1,        -1, 1,    true, "",   "Locked", 29,
         true,          -1,   false, "", "Locked", 29, true, -1,   false},
        {"open at 6, empty", 5001, 6,    -1, 1,    -1, 1, true, "", "Empty slot", 30, true, 0, false, "",
         "Locked",           29,   true, -1, false},
        {"a skill to change and raise",
         5001,
         9,
         101,
         3,
         102,
         10,
         true,
         "Long Shot",
         "",
         5,
         false,
         2,
         true,
         "Quick Feet",
         "",
         6,
         false,
         2,
         false},
        {"outside management no buttons",
         5001,
         9,
         101,
         3,
         -1,
         1,
         false,
         "Long Shot",
         "",
         5,
         false,
         -1,
         false,
         "",
         "Empty slot",
         30,
         true,
         -1,
         false},
        {"lost skill -2 at 9", 5001, 9,    -2, 1,    -1, 1, true, "", "Locked", 29, true, 2, false, "",
         "Empty slot",         30,   true, 0,  false},
        {"31370", 31370, 6,  101,   4,  102,      4,  true, "Iron Wall", "",
         12,      false, -1, false, "", "Locked", 29, true, -1,          false},
        {"31380 still locked",
         31380,
         5,
         101,
         4,
         102,
         4,
         true,
         "Golden Boot",
         "",
         13,
         false,
         -1,
         false,
         "",
         "Locked",
         29,
         true,
         -1,
         false},
        {"31400", 31400, 15, 101,   4,  102,      4,  true, "", "Locked",
         29,      true,  -1, false, "", "Locked", 29, true, -1, false},
        {"a skill the table does not know",
         5001,
         9,
         555,
         1,
         777,
         1,
         true,
         "",
         "",
         -1,
         false,
         2,
         true,
         "Long Shot",
         "",
         -1,
         false,
         2,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every row reuses card 6 and writes all the fields that the slots depend on, so nothing
        // carries over from the row before.
        tagPlayerInfo& card = Card(6);
        card.player_id = c.playerId;
        card.player_re_level = static_cast<uint8_t>(c.level);
        // The cast goes to a signed type, which keeps -1 and -2 intact.
        card.player_first_skill = static_cast<int16_t>(c.first);
        card.player_first_skill_lv = static_cast<uint8_t>(c.firstLevel);
        card.player_second_skill = static_cast<int16_t>(c.second);
        card.player_second_skill_lv = static_cast<uint8_t>(c.secondLevel);
        OpenSquad(6, c.management);

        // Puts both slots into the same shape, expected values beside the label slots and sprite
        // names that show them, so one loop body can check the two.
        const struct {
            const char* title;
            const char* empty;
            int icon;
            bool unlock;
            int use;
            bool lvUp;
            int titleSlot, levelSlot, textSlot, emptySlot, unlockSlot;
            const char *iconName, *useName, *lvUpName;
            int skillLevel;
        } slots[2] = {
            {c.firstTitle, c.firstEmpty, c.firstIcon, c.unlock6, c.firstUse, c.firstLvUp, P::LABEL_SKILL_TITLE_1,
             P::LABEL_SKILL_LEVEL_1, P::LABEL_SKILL_TEXT_1, P::LABEL_EMPTY_1, P::LABEL_UNLOCK_6, "pi_skillicon0",
             "UseSkillItem0", "LevelupBtn1", c.firstLevel},
            {c.secondTitle, c.secondEmpty, c.secondIcon, c.unlock9, c.secondUse, c.secondLvUp, P::LABEL_SKILL_TITLE_2,
             P::LABEL_SKILL_LEVEL_2, P::LABEL_SKILL_TEXT_2, P::LABEL_EMPTY_2, P::LABEL_UNLOCK_9, "pi_skillicon1",
             "UseSkillItem1", "LevelupBtn2", c.secondLevel},
        };
        for (int s = 0; s < 2; ++s) {
            SCOPED_TRACE(s == 0 ? "first slot" : "second slot");
            const auto& e = slots[s];
            // Tests the first character: an empty expected title means that the label must be
            // hidden.
            EXPECT_EQ(Shown(e.titleSlot), *e.title != 0);
            if (*e.title) {
                EXPECT_EQ(Label(e.titleSlot)->string(), e.title);
                EXPECT_TRUE(Shown(e.textSlot));
            }
            EXPECT_EQ(Shown(e.emptySlot), *e.empty != 0);
            if (*e.empty) {
                EXPECT_EQ(Label(e.emptySlot)->string(), e.empty);
            }
            EXPECT_EQ(Sprite(e.iconName)->isVisible(), e.icon >= 0);
            if (e.icon >= 0) {
                EXPECT_EQ(Sprite(e.iconName)->frame(), e.icon);
            }
            EXPECT_EQ(Shown(e.unlockSlot), e.unlock);
            EXPECT_EQ(Sprite(e.useName)->isVisible(), e.use >= 0);
            // Hiding the button is not enough; it must also stop taking touches, and a visible one
            // must take them.
            EXPECT_EQ(Sprite(e.useName)->isTouchDisabled(), e.use < 0);
            if (e.use >= 0) {
                EXPECT_EQ(Sprite(e.useName)->frame(), e.use);
            }
            EXPECT_EQ(Sprite(e.lvUpName)->isVisible(), e.lvUp);
            // The level shows beside a known skill's title only.
            EXPECT_EQ(Shown(e.levelSlot), e.lvUp && *e.title);
            if (e.lvUp && *e.title) {
                EXPECT_EQ(Label(e.levelSlot)->string(), " Lv." + std::to_string(e.skillLevel));
                stage::TextLabel* title = Label(e.titleSlot);
                // The level label starts exactly where the title ends, and the blank at the front
                // of " Lv.3" makes the gap. A title of another width therefore has to move it.
                EXPECT_FLOAT_EQ(Label(e.levelSlot)->positionX(), title->positionX() + title->contentSize().width);
            }
        }
        // The hint for level 10 belongs to the captain tab and must stay hidden on the skill tab.
        EXPECT_FALSE(Shown(P::LABEL_UNLOCK_10));
        EXPECT_FALSE(Sprite("Arrow0")->isVisible());
        EXPECT_FALSE(Sprite("Help0")->isVisible());
        // Closes the popup so that each row goes through a full opening.
        Popup()->DisablePopup();
    }
}

// The captain tab borrows the labels, icon and level-up button of the first slot and hides the
// second slot. The test therefore switches tabs repeatedly and also refills for other cards, to
// catch text or buttons left over from the other tab.
TEST_F(PlayerInfoPopupTest, CaptainTabShowsTheCaptainSkillAndTheButtonState) {
    tagPlayerInfo& card = Card(7);
    card.player_re_level = 11;
    card.player_captain_skill = 240;
    card.player_captain_skill_lv = 2;
    // Gives the first slot a skill as well, so the two tabs have different texts for the same
    // labels.
    card.player_first_skill = 101;
    card.player_first_skill_lv = 2;
    CPopupPlayerInfo* popup = OpenSquad(7, true);
    ASSERT_TRUE(d->tap("Category2"));
    EXPECT_EQ(popup->SelectedTab(), 1);
    EXPECT_EQ(Sprite("Category2")->frame(), 1);
    EXPECT_EQ(Label(P::LABEL_SKILL_TITLE_1)->string(), "Leader");
    EXPECT_EQ(Label(P::LABEL_SKILL_TEXT_1)->string(), "Team stats +2");  // the captain effect of level 2
    EXPECT_EQ(Label(P::LABEL_SKILL_LEVEL_1)->string(), " Lv.2");
    EXPECT_TRUE(Sprite("LevelupBtn1")->isVisible());
    EXPECT_FALSE(Shown(P::LABEL_SKILL_TITLE_2));
    EXPECT_FALSE(Sprite("pi_skillicon1")->isVisible());
    EXPECT_FALSE(Shown(P::LABEL_UNLOCK_9));
    EXPECT_TRUE(popup->m_pCaptainBtn->isVisible());
    EXPECT_EQ(popup->m_pCaptainBtn->frame(), 0);
    EXPECT_FALSE(popup->m_pCaptainBtn->isTouchDisabled());
    EXPECT_EQ(popup->m_pMsgBox->frame(), 0);
    EXPECT_NE(Screenshot("player_info_captain"), "");

    // Switching back and forth never leaves the other tab's description.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(d->tap("Category1"));
        EXPECT_EQ(Label(P::LABEL_SKILL_TITLE_1)->string(), "Long Shot");
        EXPECT_EQ(Label(P::LABEL_SKILL_TEXT_1)->string(), "Shoots from afar.");
        EXPECT_FALSE(popup->m_pCaptainBtn->isVisible());
        // The captain button is hidden on the skill tab and must not react to touches there
        // either.
        EXPECT_TRUE(popup->m_pCaptainBtn->isTouchDisabled());
        ASSERT_TRUE(d->tap("Category2"));
        EXPECT_EQ(Label(P::LABEL_SKILL_TEXT_1)->string(), "Team stats +2");
    }

    // The captain himself: the button is inactive. A captain skill at level 5 cannot be raised.
    Card(0).player_re_level = 10;  // not above 10: the captain slot is locked
    // Card 0 is the squad's captain. It gets no captain skill, so the locked slot and the inactive
    // button are checked together.
    Card(0).player_captain_skill = -1;
    popup->SetPopupInfo(0, nullptr);
    // Selects the captain tab explicitly after the refill, before the captain checks.
    popup->SetCategory(1);
    EXPECT_EQ(popup->m_pCaptainBtn->frame(), 2);
    EXPECT_TRUE(popup->m_pCaptainBtn->isTouchDisabled());
    EXPECT_EQ(popup->m_pCaptainBtnText->frame(), 2);
    EXPECT_EQ(Label(P::LABEL_EMPTY_1)->string(), "Locked");
    EXPECT_TRUE(Shown(P::LABEL_UNLOCK_10));
    // The borrowed first slot must swap its hint too: level 10 is shown and level 6 is not.
    EXPECT_FALSE(Shown(P::LABEL_UNLOCK_6));
    // The variable still refers to card 7. At captain level 5 both the button and the level label
    // vanish, although the skill itself remains.
    card.player_captain_skill_lv = 5;
    popup->SetPopupInfo(7, nullptr);
    popup->SetCategory(1);
    EXPECT_FALSE(Sprite("LevelupBtn1")->isVisible());
    EXPECT_FALSE(Shown(P::LABEL_SKILL_LEVEL_1));
}

// The buttons need three things together: the management scene as the next scene, a previous scene
// other than the elite world cup, and a caller that asks for them. Each of the last three rows
// breaks exactly one of these.
TEST_F(PlayerInfoPopupTest, ManagementButtonsOnlyInClubManagement) {
    struct Case {
        int next, prev;
        bool showManage;
        bool shown;
    };
    const Case cases[] = {
        {JQSCENE_MANAGEMENT, JQSCENE_HOME, true, true},
        {JQSCENE_MANAGEMENT, JQSCENE_ELITE_WORLDCUP, true, false},
        {JQSCENE_MANAGEMENT, JQSCENE_HOME, false, false},
        {JQSCENE_CARDOPEN, JQSCENE_HOME, true, false},
    };
    CGameData* data = CGameData::sharedGameData();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.next << " from " << c.prev << (c.showManage ? " manage" : ""));
        // Set again in each pass, together with both scenes, before InitPopup runs, so a row does
        // not depend on the one before.
        management = true;
        data->next_scene = c.next;
        data->prev_scene = c.prev;
        Popup()->InitPopup(PopupParent(), c.showManage, true, 60);
        Popup()->SetPopupInfo(8, nullptr);
        for (const char* name : {"Button1", "Button2", "Button1Text", "Button2Text"})
            EXPECT_EQ(Sprite(name)->isVisible(), c.shown) << name;
        // Closes between the rows, so that visibility from one row has to be set anew by the next
        // opening.
        Popup()->DisablePopup();
    }
}

// Strengthening uses up another card of the same player, so the count per player id decides: with
// 1 the button is inactive and the sparkle hidden, with 2 both come on.
TEST_F(PlayerInfoPopupTest, StrengthenButtonNeedsASecondCardOfThePlayer) {
    // Card 8 has the player id 5000 + 8 = 5008.
    CYvNet::getInstance()->player_id_count[5008] = 1;
    CPopupPlayerInfo* popup = OpenSquad(8, true);
    EXPECT_FALSE(popup->m_pPotential->isVisible());
    EXPECT_EQ(Sprite("Button2")->frame(), 2);
    EXPECT_EQ(Sprite("Button2Text")->frame(), 2);
    EXPECT_TRUE(Sprite("Button2")->isTouchDisabled());

    CYvNet::getInstance()->player_id_count[5008] = 2;
    // The new count takes effect through a refill, without closing the popup.
    popup->SetPopupInfo(8, nullptr);
    EXPECT_TRUE(popup->m_pPotential->isVisible());
    // Being visible is not enough here; the animation must be running as well.
    EXPECT_TRUE(popup->m_pPotential->isAnimationPlaying());
    EXPECT_EQ(Sprite("Button2")->frame(), 0);
    EXPECT_FALSE(Sprite("Button2")->isTouchDisabled());
}

// The value written to the touch lock on closing depends on the scene: 1 for the SLM scene and the
// two shops, 0 for home and market. Closing also recalculates the team power for the top bar and
// stops the light streaks.
TEST_F(PlayerInfoPopupTest, ClosingWritesTheTouchLockAndTellsTheTopBar) {
    // Creates the top bar first, because closing writes the power into its label.
    ASSERT_EQ(CTopUI::GetInstance()->InitTopUI(scene->screen(), 5), 1);
    const struct {
        int next;
        int lock;
    } cases[] = {
        {JQSCENE_HOME, 0}, {JQSCENE_SLM, 1}, {JQSCENE_SLP_SHOP, 1}, {JQSCENE_CONTRACT_SHOP, 1}, {JQSCENE_MARKET, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.next);
        CGameData::sharedGameData()->next_scene = c.next;
        Popup()->InitPopup(scene->screen(), false, false, 60);
        Popup()->SetPopupInfo(1, nullptr);
        // Checked in every pass, so that the lock after closing is known to come from the close
        // and not from an earlier row.
        EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 1);
        // The squad changed meanwhile: closing hands the bar the new power.
        CClubInfoManager::sharedClubInfoManager()->my_team.team_work = 50;
        Popup()->DisablePopup();
        EXPECT_EQ(CGameData::sharedGameData()->touch_lock, c.lock);
        // Cards 0 to 10 of 60 + i at strengthen level i (+i): 60 + 2i, 770 in all, / 11 = 70; teamwork 50 gives
        // 70 x (100 - 25) / 100 = 52.
        EXPECT_EQ(CTopUI::m_Inst->m_pPower->string(), "52");
        // The streaks must not keep running on a closed popup; the flag on the next line marks
        // that they have to be started again.
        EXPECT_EQ(Popup()->m_pELine[0]->numberOfRunningActions(), 0u);
        EXPECT_TRUE(Popup()->m_bRestartAnim);
    }
}

TEST_F(PlayerInfoPopupTest, TheDimmedBackTakesStrayTouchesAndTheLightStreaksRun) {
    CPopupPlayerInfo* popup = OpenSquad(2, false);
    const int before = Clicks();
    // The tap counts as handled although no button lies there, so the touch does not reach the
    // screen behind. It neither clicks nor closes the popup.
    EXPECT_TRUE(d->tap(stage::GlPt{20, 20}));
    EXPECT_EQ(Clicks(), before);
    EXPECT_EQ(popup->parent(), scene->screen());
    EXPECT_EQ(popup->m_pELine[0]->position(), stage::Point(700, 745));
    // Long enough for both streaks to have left their start: the first moves left from x 700, the
    // second right from -150.
    d->seconds(1.5);
    EXPECT_LT(popup->m_pELine[0]->positionX(), 700);
    EXPECT_GT(popup->m_pELine[1]->positionX(), -150);
    EXPECT_GT(popup->m_pELine[0]->opacity(), 0);
}

}  // namespace
