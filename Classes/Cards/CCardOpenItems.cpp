// The two item sub-scenes of the pack screen: condition items raise one squad card's condition a step per use
// (the arrows walk through the squad), a position item gives a card one of the three other positions.
#include "UiConventions.h"
#include "CCardOpen.h"

#include "CCardOpenDefs.h"

#include <cstdio>

#include "CPlayerCard.h"
#include "CPopupNoticeUI.h"
#include "CTutorialManagerUI.h"
#include "CYvNet.h"
#include "CardOpenRules.h"
#include "GVXLLoader.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "PacketsIds.h"
#include "stage/Actions.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"

using namespace cardopen_detail;

namespace {

// One unit above kHiddenY (-100), so a button resting at -100 passes the less-than test in
// EventArrowButtonUp, while one standing at kButtonY (48) does not.
constexpr float kStartHiddenY = -99;  // the StartButton stands below this after a use

}  // namespace

// The price of one use, read from column 0 of the row for the card's class. Without a table the
// price is 0, and the shortage test in UseConditionItems (owned < needed) then lets the use
// through.
int CCardOpen::NeedItemsFor(const tagPlayerInfo& card) const {
    GVXLLoader* table = Club().condition_loader.get();
    return table ? table->GetVal(card.player_card_class, 0) : 0;
}

// Shows which part of the squad the card stands in: indexes 0 to 10 give frame 0, 11 to 17 frame
// 1, and 18 upward frame 2.
void CCardOpen::SetEntryFrame() {
    stage::LevelSprite* entry = m_pLoader->sprite("Entry");
    uikit::SetFrameClamped(entry, m_nSquadIndex <= 10 ? 0 : (m_nSquadIndex <= 17 ? 1 : 2));
    entry->setVisible(true);
}

// Fetches the card again by index instead of trusting the old m_pPlayer. With no card at the index
// the view keeps its last picture and m_pPlayer stays null, which the callers test for.
void CCardOpen::ShowConditionCard() {
    m_pPlayer = SquadCard(m_nSquadIndex);
    if (!m_pPlayer) return;
    ShowCardInView(*m_pPlayer, m_nSquadIndex, kItemScale, Club().my_team.GetPlayerPower(m_nSquadIndex, 3, -1),
                   m_pPlayer->player_position);
}

// Creates the nodes once; InitConditionScene skips this when m_bConditionSceneBuilt is set. The
// label strings are placeholders that InitConditionScene replaces, and the touch handlers are
// attached separately in LoadItemAnimations.
void CCardOpen::BuildConditionNodes() {
    m_pConditionText =
        MakeSprite("pi_pop_btntxt01", "CO_Image0", kSheet, "CO_Text2", m_pMainLayer, {kButtonX, kButtonY}, 2);
    m_pNeedLabel = stage::TextLabel::create("x3", kNumberFont, 30);
    m_pNeedLabel->setPosition(355, 268);
    m_pMainLayer->addChild(m_pNeedLabel, 1);
    m_pOwnedLabel = stage::TextLabel::create("x30", kNumberFont, 30);
    m_pOwnedLabel->setPosition(355, 195);
    m_pMainLayer->addChild(m_pOwnedLabel, 1);
    m_pArrow[0] = MakeSprite("cl_episodearrow", "CL_Image0", "ChallengeLeague.pshs", "CL_Arrow", m_pMainLayer,
                             {130, 540}, 0, "Arrow0");
    m_pArrow[1] = MakeSprite("cl_episodearrow", "CL_Image0", "ChallengeLeague.pshs", "CL_Arrow", m_pMainLayer,
                             {439, 540}, 0, "Arrow1");
    // Both arrows use the same picture, so the right one is mirrored. Index 0 is the arrow that
    // lowers the squad index, index 1 the one that raises it.
    m_pArrow[1]->setFlipX(true);
    m_pBuyRecovery = MakeSprite("common_ballplus", "TopUI_Back1", "TopUI.pshs", "TopUI_SlotPlus", m_pMainLayer,
                                {430, 193}, 0, "BuyRecovery");
    m_bConditionSceneBuilt = true;
}

// Creates the nodes of the position scene once, guarded by m_bPositionSceneBuilt. The button texts
// start on a placeholder frame, and SetPositionButtons picks the real ones from the card's
// position.
void CCardOpen::BuildPositionNodes() {
    m_pPositionText =
        MakeSprite("pi_pop_btntxt02", "CO_Image0", kSheet, "CO_Text3", m_pMainLayer, {kButtonX, kButtonY}, 2);
    for (int i = 0; i < 3; ++i) {
        char name[16];
        std::snprintf(name, sizeof(name), "Posi%d", i);
        // The three buttons stand at x 135, 285 and 435. Each text shares its button's point but
        // has z 1, so it draws above it.
        const stage::Point at(135.0f + 150.0f * static_cast<float>(i), 279);
        m_pPosButton[i] = MakeSprite("pi_pop_positionbtn", "CO_Image0", kSheet, "CO_PosiBT", m_pMainLayer, at, 0, name);
        std::snprintf(name, sizeof(name), "Posi%dText", i);
        m_pPosText[i] =
            MakeSprite("pi_pop_position_gk", "CO_Image0", kSheet, "CO_BTPosition", m_pMainLayer, at, 1, name);
    }
    m_pItemIcon = MakeSprite("sh_itemcard_special002", "Icon_Image0", "ItemIcon.pshs", nullptr, m_pMainLayer,
                             {253, 139}, 0, "ItemIcon");
    m_pItemIcon->setScale(0.8f);
    m_pItemCountLabel = stage::TextLabel::create("x0", kNumberFont, 40);
    m_pItemCountLabel->setPosition(340, 142);
    m_pMainLayer->addChild(m_pItemCountLabel, 1);
    m_bPositionSceneBuilt = true;
}

// Attaches the handlers and loads the timelines of the current mode. The nodes are used without a
// null check, so the matching Build method has to run before this one.
void CCardOpen::LoadItemAnimations() {
    if (m_nMode == cardopen::kModeCondition) {
        for (stage::LevelSprite* arrow : m_pArrow) {
            arrow->onTouchBegan(this, &CCardOpen::EventArrowButtonDown);
            arrow->onTouchEnded(this, &CCardOpen::EventArrowButtonUp);
        }
        m_pBuyRecovery->onTouchBegan(this, &CCardOpen::EventBottomButtonDown);
        m_pBuyRecovery->onTouchEnded(this, &CCardOpen::EventBottomButtonUp);
        for (int n = 1; n <= 4; ++n) {
            char file[32];
            std::snprintf(file, sizeof(file), "pi_condition_0%d.ccbi", n);
            Reader& r = m_condition[n - 1];
            // The slot is released before it is filled again, because the assignment below
            // overwrites what it held.
            ReleaseReader(r);
            r = ReadTimeline(kItemFolder, file, 30, true);
            // Each timeline is raised by its own content height, here with 3 more; a timeline
            // without a root is left alone, and the later loops over m_condition test for that
            // too.
            if (r.root) r.root->setPosition(0, r.root->contentSize().height + 3);
        }
    } else {
        for (stage::LevelSprite* button : m_pPosButton) {
            button->onTouchBegan(this, &CCardOpen::EventSelectPositionDown);
            button->onTouchEnded(this, &CCardOpen::EventSelectPositionUp);
        }
        ReleaseReader(m_position);
        m_position = ReadTimeline(kItemFolder, "pi_position.ccbi", 30, true);
        if (m_position.root) m_position.root->setPosition(0, m_position.root->contentSize().height);
    }
}

// Condition ----------------------------------------------------------------------------------------------------------

void CCardOpen::InitConditionScene() {
    CGameData& data = Data();
    if (!data.tutorial_finished) CTutorialManagerUI::GetInstance()->EnableTutorialLayer(this, kTutorialZ);
    if (!m_bConditionSceneBuilt) BuildConditionNodes();
    m_nSquadSize = static_cast<int>(Club().my_team.squad.size());
    // The wanted index is clamped into the squad, the lower bound first. With 18 cards a target of
    // 25 becomes 17; with an empty squad it ends at -1, and the code below then works with a null
    // card and a need of 0.
    m_nSquadIndex = data.card_open_target;
    if (m_nSquadIndex < 0) m_nSquadIndex = 0;
    if (m_nSquadIndex >= m_nSquadSize) m_nSquadIndex = m_nSquadSize - 1;
    m_pPlayer = SquadCard(m_nSquadIndex);
    // From here on the scene keeps its own count of owned items. UseConditionItems lowers this
    // copy when it sends, and the inventory itself changes in ConditionReplied.
    m_nOwnedItems = Club().GetEtcIvenConditionItemNum();
    m_nNeedItems = m_pPlayer ? NeedItemsFor(*m_pPlayer) : 0;
    ShowConditionCard();
    m_pNeedLabel->setString(Times(m_nNeedItems));
    m_pOwnedLabel->setString(Times(m_nOwnedItems));
    m_pNeedLabel->setVisible(true);
    m_pOwnedLabel->setVisible(true);
    m_pConditionText->setVisible(true);
    for (const char* title : {"Title1-0", "Title1-1", "Title1-2", "Title1-3", "ConditionLine"})
        uikit::SetShown(m_pLoader->sprite(title), true);
    // Both arrows are switched on before one may be hidden below, because an earlier visit can
    // have left either of them hidden and untouchable.
    for (stage::LevelSprite* s : {m_pArrow[0], m_pArrow[1], m_pBuyRecovery}) {
        s->setVisible(true);
        SetTouchOn(s, true);
    }
    if (m_nSquadIndex <= 0) {
        m_pArrow[0]->setVisible(false);
        SetTouchOn(m_pArrow[0], false);
    } else if (m_nSquadIndex >= m_nSquadSize - 1) {
        m_pArrow[1]->setVisible(false);
        SetTouchOn(m_pArrow[1], false);
    }
    m_pCardShadow->setVisible(true);
    SetEntryFrame();
}

// Checks the use, sends the request and locks touches; ConditionReplied and
// ConditionAnimationEnded finish the work. The tutorial passes true, which skips the touch lock
// test, the full-condition toast and the click sound, but not the state, item and condition
// checks.
void CCardOpen::UseConditionItems(bool fromTutorial) {
    if (!fromTutorial && Data().touch_lock) return;
    m_pPlayer = SquadCard(m_nSquadIndex);
    if (!m_pPlayer || m_nState != STATE_IDLE) return;
    // The shortage is tested before the condition, so a card at the top condition still leads to
    // the shop popup when the items are too few.
    if (m_nOwnedItems < m_nNeedItems) {
        CPopupNoticeUI::GetInstance()->ShowGotoShopPopup(this, kTextShortItems, &CCardOpen::EventPopupButtonUp, true,
                                                         kNoticeZ);
        return;
    }
    // Conditions 0 to 3 can be raised and 4 is the top, matching the limit in
    // ConditionAnimationEnded.
    if (m_pPlayer->player_condition > 3) {
        // A card at the top condition gets nothing (the tutorial's step without the toast).
        if (!fromTutorial) Toast(this, kTextConditionFull);
        return;
    }
    for (Reader& r : m_condition)
        if (r.root) r.root->setVisible(false);
    // The shown count drops at once, before the reply, so the label agrees with the request that
    // is about to go out.
    m_nOwnedItems -= m_nNeedItems;
    m_pOwnedLabel->setString(Times(m_nOwnedItems));
    m_pOwnedLabel->setVisible(true);
    SetTouchOn(m_pStartButton, false);
    SlideOut(m_pStartButton, kButtonY, false);
    SlideOut(m_pConditionText, kButtonY, false);
    // The state leaves STATE_IDLE before the request is sent, so a second call returns at the
    // state check above, even from the tutorial, which ignores the touch lock.
    m_nState = STATE_CONDITION_SENT;
    CYvNet* net = CYvNet::getInstance();
    // The request takes its card from this field of the shared net object, so it must be set
    // before Send.
    net->player_seq = static_cast<int32_t>(m_pPlayer->player_seq);
    schedule(&CCardOpen::CheckState);
    // Held through the reply and the animation; ConditionAnimationEnded releases it. Until then
    // the arrows cannot move m_nSquadIndex, which the later steps use to find the card again.
    Data().touch_lock = 1;
    if (!fromTutorial) JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    net->recv_target = this;
    net->Send(API_JQ_CS_UPDATE_CONDITION_PLAYER, true);
}

void CCardOpen::TutorialFunc0() {
    UseConditionItems(true);
}

// Runs once the use is answered: stops the polling, takes the items out of the real inventory and
// starts the animation for the condition the card had before the raise.
void CCardOpen::ConditionReplied() {
    unschedule(&CCardOpen::CheckState);
    m_nState = STATE_IDLE;
    CClubInfoManager& club = Club();
    const int list = club.selected_inven_list;
    // The selection must name one of the three inventory lists and a valid start index; otherwise
    // the inventory stays untouched and the animation still follows.
    if (list >= 0 && list <= 2 && club.selected_inven_index >= 0)
        cardopen::TakeConditionItems(club.inventory[list], club.selected_inven_index, m_nNeedItems);
    m_pPlayer = SquadCard(m_nSquadIndex);
    const int condition = m_pPlayer ? m_pPlayer->player_condition : -1;
    const int animation = cardopen::ConditionAnimation(condition);
    if (animation == 0) {
        // No animation for a condition outside 0 to 3: its end steps run now.
        m_nRevealTier = 0;
        ConditionAnimationEnded();
        return;
    }
    // The tier carries the old condition to the end of the animation: 0 to 3 become 4 to 7.
    // Condition 2 gives tier 6, for example. The range stays clear of the pack reveal's 1 to 3 and
    // the position item's 8.
    m_nRevealTier = condition + 4;
    // Set before the timeline runs, because sequenceCompleted drops an end that arrives while the
    // flag is false.
    m_bItemAnimRunning = true;
    RunReader(m_condition[animation - 1]);
    JqPlaySound(kConditionSound, false, SOUND_TYPE_EFFECT);
}

// Raises the local card by one step, redraws it and decides whether another use can be offered.
// ConditionReplied also calls it directly with tier 0, in which case the card is redrawn but not
// raised.
void CCardOpen::ConditionAnimationEnded() {
    m_bItemAnimRunning = false;
    m_pPlayer = SquadCard(m_nSquadIndex);
    if (m_pPlayer && m_nRevealTier >= 4 && m_nRevealTier <= 7 && m_pPlayer->player_condition < 4)
        ++m_pPlayer->player_condition;
    ShowConditionCard();
    // Tier 7 means the card went from 3 to 4, the top, so the button stays away even with items
    // left. At tier 6 the card is now at 3 and the button returns if the items suffice.
    if (m_nOwnedItems >= m_nNeedItems && m_nRevealTier != 7) {
        SetTouchOn(m_pStartButton, true);
        SlideIn(m_pStartButton, kButtonY, 0.4, false);
        SlideIn(m_pConditionText, kButtonY, 0.4, false);
    }
    Data().touch_lock = 0;
}

// At an end of the squad the arrow that leads outward is hidden; between the ends both are
// switched on, which brings back the one hidden earlier.
void CCardOpen::SetArrows() {
    if (m_nSquadIndex <= 0) {
        m_pArrow[0]->setVisible(false);
        SetTouchOn(m_pArrow[0], false);
    } else if (m_nSquadIndex >= m_nSquadSize - 1) {
        m_pArrow[1]->setVisible(false);
        SetTouchOn(m_pArrow[1], false);
    } else {
        for (stage::LevelSprite* arrow : m_pArrow) {
            arrow->setVisible(true);
            SetTouchOn(arrow, true);
        }
    }
}

void CCardOpen::EventArrowButtonDown(stage::TouchRecord* record) {
    if (!record || Data().touch_lock) return;
    uikit::SetFrameIfValid(record->levelSprite(), 1);
}

void CCardOpen::EventArrowButtonUp(stage::TouchRecord* record) {
    if (!record || Data().touch_lock) return;
    stage::LevelSprite* s = record->levelSprite();
    if (!s) return;
    // The pressed look is undone before the inside test, so a finger that slides off the arrow
    // still leaves it in its normal frame.
    uikit::SetFrameIfValid(s, 0);
    if (!IsTouchInside(record)) return;
    // The step stops at both ends instead of wrapping round: in a squad of 18, index 17 stays 17
    // and index 0 stays 0.
    if (s == m_pArrow[0])
        m_nSquadIndex = m_nSquadIndex - 1 < 0 ? 0 : m_nSquadIndex - 1;
    else
        m_nSquadIndex = m_nSquadIndex + 1 > m_nSquadSize - 1 ? m_nSquadSize - 1 : m_nSquadIndex + 1;
    SetArrows();
    // An animation left visible by the previous card's use would otherwise stand over the new
    // card.
    for (Reader& r : m_condition)
        if (r.root) r.root->setVisible(false);
    ShowConditionCard();
    m_pCardShadow->setScaleX(0);
    m_pCardShadow->runAction(stage::act::scaleTo(0.1, 1.0f, 1.0f));
    // The price depends on the card's class, so it is read again for the new card. This must
    // follow ShowConditionCard, which sets m_pPlayer.
    m_nNeedItems = m_pPlayer ? NeedItemsFor(*m_pPlayer) : 0;
    m_pNeedLabel->setString(Times(m_nNeedItems));
    // After a use the button may have stayed off the screen, because the old card was full or the
    // items ran short. A change of card brings it back, and UseConditionItems repeats both checks.
    // The slides still running are stopped first so they don't pull against the new ones.
    if (m_pStartButton->positionY() < kStartHiddenY) {
        SetTouchOn(m_pStartButton, true);
        m_pStartButton->stopAllActions();
        m_pConditionText->stopAllActions();
        SlideIn(m_pStartButton, kButtonY, 0.4, false);
        SlideIn(m_pConditionText, kButtonY, 0.4, false);
    }
    SetEntryFrame();
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

// Position ---------------------------------------------------------------------------------------------------------

void CCardOpen::SetPositionButtons() {
    m_pPlayer = SquadCard(m_nSquadIndex);
    const int position = m_pPlayer ? m_pPlayer->player_position : 0;
    for (int i = 0; i < 3; ++i) {
        uikit::SetFrameIfValid(m_pPosButton[i], 0);
        uikit::SetFrameIfValid(m_pPosText[i], cardopen::PositionTextFrame(i, position));
    }
    uikit::SetFrameIfValid(m_pPosButton[m_nSelectedPosition], 1);
    uikit::SetFrameIfValid(m_pPosText[m_nSelectedPosition],
                           cardopen::PositionTextFrame(m_nSelectedPosition, position) + 1);
}

void CCardOpen::InitPositionScene() {
    if (!m_bPositionSceneBuilt) BuildPositionNodes();
    const int size = static_cast<int>(Club().my_team.squad.size());
    m_nSquadIndex = Data().card_open_target;
    if (m_nSquadIndex < 0) m_nSquadIndex = 0;
    if (m_nSquadIndex >= size) m_nSquadIndex = size - 1;
    m_pPlayer = SquadCard(m_nSquadIndex);
    // The power is kept in m_nPower because ChangePosition draws the card with this same number
    // after the new position is set.
    m_nPower = m_pPlayer ? Club().my_team.GetPlayerPower(m_nSquadIndex, 3, -1) : 0;
    if (m_pPlayer) ShowCardInView(*m_pPlayer, m_nSquadIndex, kItemScale, m_nPower, m_pPlayer->player_position);
    m_nPositionItems = InvenCount();
    m_pItemCountLabel->setString(Times(m_nPositionItems));
    stage::LevelSprite* now = m_pLoader->sprite("NowPosition");
    uikit::SetFrameClamped(now, m_pPlayer ? m_pPlayer->player_position : 0);
    now->setVisible(true);
    // Reset before SetPositionButtons, which uses it as the index of the button to highlight.
    m_nSelectedPosition = 0;
    SetPositionButtons();
    m_pItemCountLabel->setVisible(true);
    m_pItemIcon->setVisible(true);
    for (int i = 0; i < 3; ++i) {
        m_pPosButton[i]->setVisible(true);
        SetTouchOn(m_pPosButton[i], true);
        m_pPosText[i]->setVisible(true);
    }
    for (const char* title : {"Title2-0", "Title2-1", "Title2-2", "Title2-3"})
        uikit::SetShown(m_pLoader->sprite(title), true);
    m_pPositionText->setVisible(true);
    m_pCardShadow->setVisible(true);
}

void CCardOpen::EventSelectPositionDown(stage::TouchRecord* record) {
    if (!record || Data().touch_lock) return;
    for (int i = 0; i < 3; ++i) {
        // The selected button is skipped because it already shows its highlighted frames; adding 1
        // again would move its text to a wrong frame.
        if (record->sprite != m_pPosButton[i] || i == m_nSelectedPosition) continue;
        uikit::SetFrameIfValid(m_pPosButton[i], 1);
        uikit::SetFrameIfValid(m_pPosText[i], m_pPosText[i]->frame() + 1);
    }
}

void CCardOpen::EventSelectPositionUp(stage::TouchRecord* record) {
    if (!record || Data().touch_lock) return;
    for (int i = 0; i < 3; ++i) {
        if (record->sprite != m_pPosButton[i] || i == m_nSelectedPosition) continue;
        uikit::SetFrameIfValid(m_pPosButton[i], 0);
        // Takes back the step of the touch down before it is known whether the tap counts. A text
        // at plain frame 4 goes to 5 on touch down, back to 4 here, and to 5 again if the finger
        // is still inside.
        uikit::SetFrameIfValid(m_pPosText[i], m_pPosText[i]->frame() - 1);
        if (!IsTouchInside(record)) return;
        uikit::SetFrameIfValid(m_pPosButton[i], 1);
        uikit::SetFrameIfValid(m_pPosText[i], m_pPosText[i]->frame() + 1);
        // The old selection loses its highlight before m_nSelectedPosition changes, since that
        // index is the way to find it.
        stage::LevelSprite* old = m_pPosText[m_nSelectedPosition];
        uikit::SetFrameIfValid(m_pPosButton[m_nSelectedPosition], 0);
        uikit::SetFrameIfValid(old, old->frame() - 1);
        m_nSelectedPosition = i;
        JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
        return;
    }
}

// Sends the chosen position for the card. The steps mirror UseConditionItems: the scene's own
// count drops now, the inventory item in PositionReplied, and the touch lock holds until
// PositionAnimationEnded.
void CCardOpen::ChangePositionStart() {
    if (Data().touch_lock || m_nState != STATE_IDLE) return;
    if (m_nPositionItems < 1) {
        CPopupNoticeUI::GetInstance()->ShowGotoShopPopup(this, kTextShortItems, &CCardOpen::EventPopupButtonUp, true,
                                                         kNoticeZ);
        return;
    }
    --m_nPositionItems;
    m_pItemCountLabel->setString(Times(m_nPositionItems));
    m_pItemCountLabel->setVisible(true);
    SetTouchOn(m_pStartButton, false);
    SlideOut(m_pStartButton, kButtonY, false);
    SlideOut(m_pPositionText, kButtonY, false);
    m_nState = STATE_POSITION_SENT;
    CYvNet* net = CYvNet::getInstance();
    // The choice is stored nowhere but in the frame of the selected text. ChangePosition decodes
    // the same frame later, so the frame must stay unchanged until then; the touch lock sees to
    // that.
    net->player_position = cardopen::PositionOfFrame(m_pPosText[m_nSelectedPosition]->frame());
    schedule(&CCardOpen::CheckState);
    Data().touch_lock = 1;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    net->recv_target = this;
    net->Send(API_JQ_CS_CHANGE_PLAYER_POSITION, true);
}

void CCardOpen::PositionReplied() {
    unschedule(&CCardOpen::CheckState);
    m_nState = STATE_IDLE;
    if (tagInvenItem* item = InvenItem())
        if (item->item_count > 0) --item->item_count;
    // Tier 8 tells sequenceCompleted that the running timeline belongs to the position item.
    m_nRevealTier = 8;
    m_bItemAnimRunning = true;
    RunReader(m_position);
    // The card changes 2.4 seconds into the animation, not at its end.
    scheduleOnce(&CCardOpen::ChangePosition, 2.4);
    JqPlaySound(kPositionSound, false, SOUND_TYPE_EFFECT);
}

// Writes the new position into the local card and redraws it. It has to run before
// PositionAnimationEnded, which rebuilds the button texts from the card's position.
void CCardOpen::ChangePosition(float) {
    m_pPlayer = SquadCard(m_nSquadIndex);
    if (!m_pPlayer) return;
    const int position = cardopen::PositionOfFrame(m_pPosText[m_nSelectedPosition]->frame());
    m_pPlayer->player_position = static_cast<uint8_t>(position);
    uikit::SetFrameClamped(m_pLoader->sprite("NowPosition"), position);
    ShowCardInView(*m_pPlayer, m_nSquadIndex, kItemScale, m_nPower, position);
}

void CCardOpen::PositionAnimationEnded() {
    m_bItemAnimRunning = false;
    if (m_nPositionItems > 0) {
        SetTouchOn(m_pStartButton, true);
        SlideIn(m_pStartButton, kButtonY, 0.4, false);
        SlideIn(m_pPositionText, kButtonY, 0.4, false);
    }
    // The card's position has changed, so the buttons now offer a different set of three. The
    // selected slot stays the same, but its text may name another position.
    SetPositionButtons();
    Data().touch_lock = 0;
}

// Sends the end of a timeline to the matching method by m_nRevealTier. The name is ignored, and
// the flag filters out ends that don't belong to a running item animation.
void CCardOpen::sequenceCompleted(const std::string&) {
    if (!m_bItemAnimRunning) return;
    if (m_nRevealTier >= 4 && m_nRevealTier <= 7)
        ConditionAnimationEnded();
    else if (m_nRevealTier == 8)
        PositionAnimationEnded();
}

void CCardOpen::LeaveItemScenes() {
    // Cleared first, so an end reported while leaving does not start the end steps.
    m_bItemAnimRunning = false;
    if (m_nMode == cardopen::kModeCondition) {
        m_nSquadIndex = -1;
        m_nNeedItems = 0;
        m_nOwnedItems = 0;
        m_nSquadSize = 0;
        for (Reader& r : m_condition) ReleaseReader(r);
        // The text is null if the scene was never built, so it is tested before use.
        if (m_pConditionText) {
            m_pConditionText->stopAllActions();
            m_pConditionText->setPosition(kButtonX, kButtonY);
            m_pConditionText->setVisible(false);
        }
        uikit::SetShown(m_pLoader->sprite("Entry"), false);
    } else if (m_nMode == cardopen::kModePosition) {
        m_nPositionItems = 0;
        m_nSelectedPosition = 0;
        ReleaseReader(m_position);
        if (m_pPositionText) {
            m_pPositionText->stopAllActions();
            m_pPositionText->setPosition(kButtonX, kButtonY);
            m_pPositionText->setVisible(false);
        }
    }
    // The start button serves the pack scene too, so a slide in progress is stopped and the button
    // goes back to its home place, ready for touches.
    m_pStartButton->stopAllActions();
    SetTouchOn(m_pStartButton, true);
    m_pStartButton->setPosition(kButtonX, kButtonY);
    stage::LevelSprite* back = m_pLoader->sprite("Back");
    SetTouchOn(back, false);
    back->setVisible(false);
    uikit::SetShown(m_pLoader->sprite("BackText"), false);
}
