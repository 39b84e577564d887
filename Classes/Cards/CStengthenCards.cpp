/*
 * Puts the picked cards on their slots and derives from them the gauge, power, rate and cost shown
 * before a build. The picker holds the selection as squad indexes; ShowCard (potential) and
 * Show_E_Card (strength) turn it into card views, set m_bCardShown and then call AfterCardsShown,
 * which reads those flags to choose the read-outs. Gauge and cost are given a goal and scheduled
 * callbacks count up to it. MakeReady opens the start button and StopUpgradeAni closes it again,
 * with m_bGlowRunning telling the two states apart. Changing the tab drops the whole selection.
 */
#include "UiConventions.h"
#include "CStengthen.h"

#include "CStengthenDefs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CPlayerCard.h"
#include "CPopupBuildResultUI.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupNoticeUI.h"
#include "CPopupPlayerInfo.h"
#include "CPopupSelectCardUI.h"
#include "CTopUI.h"
#include "CYvNet.h"
#include "CardDisplayText.h"
#include "GameStrings.h"
#include "JQScene.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "PacketsGrowth.h"
#include "PacketsIds.h"
#include "PlatformBridge.h"
#include "Rand.h"
#include "StrengthenOutcome.h"
#include "StrengthenRules.h"
#include "UIKitHelpers.h"
#include "ZKSQLiteHelper.h"
#include "stage/Actions.h"
#include "stage/Clock.h"
#include "stage/Ease.h"
#include "stage/Engine.h"
#include "stage/FileUtils.h"
#include "stage/LevelBatch.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Particles.h"
#include "stage/Shader.h"
#include "stage/Sprite.h"
#include "stage/Text.h"
#include "stage/Tintable.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"

using namespace stengthen_detail;

namespace {

// An empty slot shows its prompt; with the target slot empty the chance, power and rate read-outs go as well.
void ShowEmptySlot(stage::LevelLoader* loader, int index, stage::TextLabel* message, stage::TextLabel* (&power)[2]) {
    uikit::SetFrameIfValid(loader->sprite("Msg1"), index);
    // An emptied material slot stops here, so what is shown for a target that is still in place
    // stays.
    if (index != 0) return;
    for (const char* name : {"TR_SKILL_CHANCE", "TR_MSG_POWER"}) loader->sprite(name)->setVisible(false);
    for (stage::Node* child : loader->batch("TR_RATE_BATCH")->children()) child->setVisible(false);
    message->setVisible(false);
    power[0]->setVisible(false);
    power[1]->setVisible(false);
}

}  // namespace

// Card display ------------------------------------------------------------------------------------------------

void CStengthen::FillView(int view, int squadIndex, stage::Point firstAt, float scale) {
    // The index must name a squad card, because the result is dereferenced without a test.
    // ShowCard and Show_E_Card check InSquad first, and ShowMaterials prunes its list first.
    const tagPlayerInfo& card = *SquadCard(squadIndex);
    const tagTeamInfo& team = Club().my_team;
    // Only squad indexes 0 to 10 have a bonus entry; a card at 11 or above gets 0 and the array is
    // not read.
    const int bonus = squadIndex <= 10 ? team.bonus[squadIndex] : 0;
    const std::string power = Number(team.GetPlayerPower(squadIndex, 3, -1));
    CPlayerCard*& v = m_pCardView[view];
    // Each view is built once and then refreshed in place. The reference makes the new card land
    // in m_pCardView itself, and firstAt matters only on this first build.
    if (!v) {
        v = new CPlayerCard();
        v->MakePlayerCard(this, card.player_position, card.player_card_class, card.player_condition,
                          card.player_potenial, card.Tran_CN, power, card.player_re_level, CardPoint(firstAt),
                          card.CardCategory, card.face_image, bonus, scale);
        // Scaled about its bottom-left corner (a layer's own pivot is its centre): the first places at 1.2 are
        // written for that corner and stand the target and material cards on their slots.
        v->GetMainLayer()->setAnchorPoint(stage::Point(0, 0));
        // The home position is recorded once, straight after the build. Animations move the card
        // later, and the show and hide paths put it back to this point.
        m_ptCardHome[view] = v->GetMainLayer()->position();
    } else {
        v->RefreshCard(card.player_position, card.player_card_class, card.player_condition, card.player_potenial,
                       card.Tran_CN, power, card.player_re_level, card.CardCategory, card.face_image, bonus, scale);
    }
    v->GetMainLayer()->setScale(scale);
    if (stage::LevelSprite* shadow = v->GetLHSprite("Shadow")) shadow->setVisible(false);
}

// Works for a view that was never built: the flag is cleared either way. The card object is kept
// for the next FillView.
void CStengthen::HideView(int view) {
    m_bCardShown[view] = false;
    if (CPlayerCard* v = m_pCardView[view]) v->GetMainLayer()->setVisible(false);
}

void CStengthen::ShowCard(bool show, int index) {
    // An index from kHandOverBase up carries a squad index for the target slot: 100012 makes squad
    // card 12 the target and goes on as slot 0.
    if (index >= kHandOverBase) {
        m_pSelectCardUI->m_nTargetIndex = index % kHandOverBase;
        index = 0;
    }
    const int view = index == 0 ? VIEW_POT_TARGET : VIEW_POT_MATERIAL;
    const int squadIndex = index == 0 ? m_pSelectCardUI->m_nTargetIndex : m_pSelectCardUI->m_nMaterialIndex;
    // A selection that no longer names a squad card is treated like a request to hide, so a stale
    // index ends as an empty slot.
    if (!show || !InSquad(squadIndex)) {
        ShowEmptySlot(m_pLoader, index, m_pMsgLabel, m_pPowerLabel);
        m_bCardShown[view] = false;
        if (CPlayerCard* v = m_pCardView[view]) {
            v->GetMainLayer()->setVisible(false);
            StopUpgradeAni();
            uikit::SetFrameIfValid(m_pLoader->sprite("UpStartButton"), 0);
            // Both cards go home, not just the hidden one, since MakeReady bobs them as a pair and
            // the remaining card may be standing off its slot.
            for (int i : {VIEW_POT_TARGET, VIEW_POT_MATERIAL})
                if (m_pCardView[i]) m_pCardView[i]->GetMainLayer()->setPosition(m_ptCardHome[i]);
        }
        return;
    }
    FillView(view, squadIndex, kPotentialFirst[index == 0 ? 0 : 1], 1.2f);
    stage::Layer* layer = m_pCardView[view]->GetMainLayer();
    layer->setPosition(m_ptCardHome[view]);
    layer->setVisible(true);
    reorderChild(layer, kCardZ);
    // The flag has to be set before AfterCardsShown, which offers the build only when both
    // potential flags are true.
    m_bCardShown[view] = true;
    AfterCardsShown();
}

// Index 0 is the target and 1 to 6 are the materials. Hiding acts on the one view, 2 + index, so
// index 3 clears view 5. Showing any material index lays out the complete material list again.
void CStengthen::Show_E_Card(bool show, int index) {
    if (!show) {
        const int view = VIEW_STR_TARGET + index;
        ShowEmptySlot(m_pLoader, index, m_pMsgLabel, m_pPowerLabel);
        if (view >= VIEW_STR_TARGET && view < VIEW_COUNT) {
            m_bCardShown[view] = false;
            if (CPlayerCard* v = m_pCardView[view]) {
                v->GetMainLayer()->setVisible(false);
                StopUpgradeAni();
                uikit::SetFrameIfValid(m_pLoader->sprite("UpStartButton"), 0);
                for (int i : {VIEW_STR_TARGET, VIEW_STR_MATERIAL})
                    if (m_pCardView[i]) m_pCardView[i]->GetMainLayer()->setPosition(m_ptCardHome[i]);
            }
            // The gauge belongs to the target, so removing a material does not hide it here.
            if (index == 0) HideGauge();
        }
        return;
    }
    if (index == 0) {
        const int target = m_pSelectCardUI->m_nTargetIndex;
        if (!InSquad(target)) {
            // Goes through the hide branch, which returns without calling back, so this nests one
            // level at most.
            Show_E_Card(false, 0);
            return;
        }
        FillView(VIEW_STR_TARGET, target, kStrengthTargetFirst, 1.2f);
        stage::Layer* layer = m_pCardView[VIEW_STR_TARGET]->GetMainLayer();
        layer->setPosition(m_ptCardHome[VIEW_STR_TARGET]);
        layer->setVisible(true);
        reorderChild(layer, kCardZ);
        m_bCardShown[VIEW_STR_TARGET] = true;
    } else {
        ShowMaterials();
    }
    AfterCardsShown();
}

void CStengthen::ShowMaterials() {
    // All material views are hidden first and then filled from the front, so the slots stay
    // without gaps. With materials 14, 20 and 9, dropping 20 moves 9 from the third slot to the
    // second.
    for (int slot = 0; slot < kMaterialSlots; ++slot) HideView(VIEW_STR_MATERIAL + slot);
    std::vector<int>& list = m_pSelectCardUI->m_vecMaterialList;
    // A remembered index that no longer names a card counts as no card.
    list.erase(std::remove_if(list.begin(), list.end(), [this](int q) { return !InSquad(q); }), list.end());
    for (std::size_t i = 0; i < list.size() && i < static_cast<std::size_t>(kMaterialSlots); ++i) {
        const int view = VIEW_STR_MATERIAL + static_cast<int>(i);
        FillView(view, list[i], kStrengthMaterialFirst[i], 1.0f);
        CPlayerCard* v = m_pCardView[view];
        stage::Layer* layer = v->GetMainLayer();
        layer->setPosition(m_ptCardHome[view]);
        layer->setVisible(true);
        reorderChild(layer, kCardZ);
        if (stage::LevelSprite* cancel = v->GetLHSprite("tr_cancel_btn")) {
            // The slot is found from the sprite itself: a tag would collide with the card's label tags.
            cancel->setPositionX(kCancelShownX);
            cancel->onTouchBegan(this, &CStengthen::EventCancelCardDown);
            cancel->onTouchEnded(this, &CStengthen::EventCancelCardUp);
        }
        m_bCardShown[view] = true;
    }
    // Without materials there is nothing to build, so the ready state is undone. Clearing
    // m_bGlowRunning matters: MakeReady returns at once while it is set and would not open the
    // button for the next material.
    if (list.empty()) {
        m_pCostLabel->setVisible(false);
        uikit::SetFrameIfValid(m_pLoader->sprite("UpStartButton"), 0);
        m_pUpStartImage->stopAllActions();
        m_pUpStartImage->setVisible(false);
        m_bGlowRunning = false;
        m_pLoader->sprite("UpStartButton")->setTouchDisabled(true);
    }
}

// Expects the shown flags to be up to date. In the strength category no target leaves only a
// hidden gauge, a target alone gives the next level's preview, and a target with materials adds
// rate, cost and the start button. The potential category shows nothing until both cards are in
// place.
void CStengthen::AfterCardsShown() {
    for (int i : {VIEW_POT_TARGET, VIEW_POT_MATERIAL})
        if (m_pCardView[i]) m_pCardView[i]->GetMainLayer()->stopAllActions();
    const tagTeamInfo& team = Club().my_team;
    if (m_nCategory == CATEGORY_STRENGTH) {
        const bool targetShown = m_bCardShown[VIEW_STR_TARGET];
        UpdateGauge(targetShown);
        if (!targetShown) return;
        const int target = m_pSelectCardUI->m_nTargetIndex;
        const tagPlayerInfo& t = team.squad[static_cast<std::size_t>(target)];
        const std::vector<int>& list = m_pSelectCardUI->m_vecMaterialList;
        if (list.empty()) {
            stage::LevelSprite* chance = m_pLoader->sprite("TR_SKILL_CHANCE");
            // This runs again on every change of selection, so the old endless action is stopped
            // before another can be added.
            chance->stopAllActions();
            if (t.player_re_level == 5 || t.player_re_level == 8) {
                using namespace stage::act;
                chance->setVisible(true);
                // The pop takes 0.5 seconds in all and is followed by a 6 second rest, so it
                // repeats every 6.5 seconds.
                chance->runAction(repeatForever(sequence({scaleTo(0, 0), scaleTo(0.2, 1.2f), scaleTo(0.1, 0.9f),
                                                          scaleTo(0.1, 1.1f), scaleTo(0.1, 1.0f), delay(6.0)})));
            } else {
                chance->setVisible(false);
            }
            m_pLoader->sprite("TR_MSG_POWER")->setVisible(true);
            m_pLoader->sprite("Msg1")->setVisible(false);
            FillPreviewLabels();
            return;
        }
        stage::LevelSprite* rate = m_pLoader->sprite("TR_PLAYER_RATE");
        // Each pass sets the same sprite, so the frame left showing is the one for the last
        // material in the list.
        for (int q : list) {
            const tagPlayerInfo& m = team.squad[static_cast<std::size_t>(q)];
            rate->setVisible(true);
            uikit::SetFrameIfValid(rate, Club().GetStrengthenRate(t.player_re_level, t.player_card_class,
                                                                  m.player_re_level, m.player_card_class));
        }
        StartCost(
            strengthen::StrengthCost(Club(), t.player_card_class, t.player_re_level, static_cast<int>(list.size())));
        // Has to come before MakeReady, which sets m_bGlowRunning; after it the labels would never
        // be filled here.
        if (!m_bGlowRunning) FillPreviewLabels();
        MakeReady();
        return;
    }
    if (!m_bCardShown[VIEW_POT_TARGET] || !m_bCardShown[VIEW_POT_MATERIAL]) return;
    const tagPlayerInfo* t = SquadCard(m_pSelectCardUI->m_nTargetIndex);
    const tagPlayerInfo* m = SquadCard(m_pSelectCardUI->m_nMaterialIndex);
    if (!t || !m) return;
    // The whole batch becomes visible, but only the child named TR_RATE has a frame that depends
    // on the two cards.
    for (stage::Node* child : m_pLoader->batch("TR_RATE_BATCH")->children()) {
        child->setVisible(true);
        auto* s = dynamic_cast<stage::LevelSprite*>(child);
        if (s && s->uniqueName() == "TR_RATE")
            uikit::SetFrameIfValid(s, Club().GetPortenRate(t->player_card_class, m->player_card_class));
    }
    StartCost(strengthen::PotentialCost(Club(), t->player_card_class, t->player_re_level));
    MakeReady();
}

// Called with a null material, GetStengthenGuage gives the full mark; called with a card, it gives
// what that card adds. For a target with 30 points, a full mark of 100 and materials worth 40 and
// 50, the sum is 120 and is cut to 100. The base bar stands at 30 while the light bar runs from 30
// to 100.
void CStengthen::UpdateGauge(bool targetShown) {
    if (!targetShown) {
        HideGauge();
        return;
    }
    const tagTeamInfo& team = Club().my_team;
    const tagPlayerInfo& t = team.squad[static_cast<std::size_t>(m_pSelectCardUI->m_nTargetIndex)];
    m_fGaugeTarget = static_cast<float>(t.player_re_point);
    m_fGaugeNow = m_fGaugeTarget;
    m_fGaugeNeed = static_cast<float>(GetStengthenGuage(t, nullptr));
    for (int q : m_pSelectCardUI->m_vecMaterialList)
        m_fGaugeTarget += static_cast<float>(GetStengthenGuage(t, &team.squad[static_cast<std::size_t>(q)]));
    for (const char* name : {"TRPointGuageBack", "TRPointGuageLight", "TRPointGuage", "TRPointPanel", "TRPointText"})
        m_pLoader->sprite(name)->setVisible(true);
    m_fGaugeBase = static_cast<float>(t.player_re_point);
    SetBaseGaugeWidth(strengthen::GaugeWidth(m_fGaugeBase, m_fGaugeNeed));
    // Points beyond the full mark are not previewed, so the light bar ends at the full gauge.
    if (m_fGaugeTarget > m_fGaugeNeed) m_fGaugeTarget = m_fGaugeNeed;
    schedule(&CStengthen::ShowGuageAni1, 0);
}

// Sets the text for the next level and the power before and after: a card at level 4 is announced
// with 5, and the second power is computed for level 5. An index without a card leaves the labels
// as they were.
void CStengthen::FillPreviewLabels() {
    const tagPlayerInfo* t = SquadCard(m_pSelectCardUI->m_nTargetIndex);
    if (!t) return;
    std::string text =
        ZKSQLiteHelper::GetStringData(kTextNextLevel, stage::Text::create(Number(t->player_re_level + 1)));
    SetRemakeEnterLine(text);
    m_pMsgLabel->setString(text);
    const tagTeamInfo& team = Club().my_team;
    const int index = m_pSelectCardUI->m_nTargetIndex;
    m_pPowerLabel[0]->setString(Number(team.GetPlayerPower(index, 3, -1)));
    m_pPowerLabel[1]->setString(Number(team.GetPlayerPower(index, 3, t->player_re_level + 1)));
    m_pMsgLabel->setVisible(true);
    m_pPowerLabel[0]->setVisible(true);
    m_pPowerLabel[1]->setVisible(true);
}

// Every change of selection starts the count again from 0, even when the cost is the same.
void CStengthen::StartCost(int cost) {
    m_nCost = cost;
    m_nCostShown = 0;
    m_pCostLabel->setString("0");
    m_pCostLabel->setVisible(true);
    schedule(&CStengthen::ShowUpgradeCost, 0);
}

void CStengthen::MakeReady() {
    // Called on each refresh, so it must do nothing when already ready; otherwise a second endless
    // glow would be stacked on the first.
    if (m_bGlowRunning) return;
    using namespace stage::act;
    m_bGlowRunning = true;
    m_pUpStartImage->setOpacity(0);
    m_pUpStartImage->setVisible(true);
    m_pUpStartImage->runAction(repeatForever(sequence({fadeIn(1.0), fadeOut(1.0)})));
    stage::LevelSprite* start = m_pLoader->sprite("UpStartButton");
    uikit::SetFrameIfValid(start, 1);
    start->setTouchDisabled(false);
    if (m_nCategory == CATEGORY_POTENTIAL) {
        const stage::Point bob[2] = {{50, 0}, {-50, 0}};
        // Views 0 and 1 are the potential target and material. Both exist by now, as
        // AfterCardsShown gets here in this category only with both shown. The move and its
        // reverse cancel out, so the bob is centred on wherever the card stands when it starts.
        for (int i = 0; i < 2; ++i) {
            stage::Layer* layer = m_pCardView[i]->GetMainLayer();
            stage::FiniteAction* go = easeExponentialIn(moveBy(1.0, bob[i]));
            layer->runAction(repeatForever(sequence({go, go->reverse()})));
        }
    }
}

void CStengthen::ShowGuageAni1(float dt) {
    // A very long frame is skipped, as it would swallow the sweep: 0.9 seconds would add 1.08
    // times the goal in one step.
    if (dt > 0.5f) return;
    // The speed follows the goal: for a goal of 100 the bar gains 120 points a second, so 30 to
    // 100 takes about 0.6 seconds. With no materials the start equals the goal and the first
    // accepted call ends the sweep.
    m_fGaugeNow += m_fGaugeTarget * dt * 1.2f;
    if (m_fGaugeNow >= m_fGaugeTarget) {
        m_fGaugeNow = m_fGaugeTarget;
        unschedule(&CStengthen::ShowGuageAni1);
    }
    SetLightGaugeWidth(strengthen::GaugeWidth(m_fGaugeNow, m_fGaugeNeed));
    m_pLoader->sprite("TRPointGuageLight")->setOpacity(150);
}

void CStengthen::ShowUpgradeCost(float) {
    // Counts by calls, not by time: a cost of 12,000 shows 5,000, then 10,000, then 12,000. The
    // last step is clamped to the exact cost, ends the schedule and pulses the label once.
    m_nCostShown += 5000;
    if (m_nCostShown >= m_nCost) {
        m_nCostShown = m_nCost;
        unschedule(&CStengthen::ShowUpgradeCost);
        using namespace stage::act;
        stage::FiniteAction* pulse = scaleBy(0.1, 1.2f);
        m_pCostLabel->runAction(sequence({pulse, pulse->reverse()}));
    }
    char text[128];
    NumToCommaString(m_nCostShown, text, sizeof(text));
    m_pCostLabel->setString(text);
}

// Empties both categories at once, since the nine views cover both tabs. The picker's selection is
// cleared along with them, or the next refresh would bring the old cards back.
void CStengthen::ResetCardSlot() {
    for (int i = 0; i < VIEW_COUNT; ++i) HideView(i);
    for (int n = kMaterialSlots - 1; n >= 0; --n) m_pSelectCardUI->DelectCard(n);
    m_pSelectCardUI->ResetIndex(false);
    StopUpgradeAni();
    uikit::SetFrameIfValid(m_pLoader->sprite("UpStartButton"), 0);
    stage::LevelSprite* msg = m_pLoader->sprite("Msg1");
    msg->setVisible(true);
    // The prompt depends on m_nCategory, so a tab change must store the new category before
    // calling this.
    uikit::SetFrameIfValid(msg, m_nCategory == CATEGORY_POTENTIAL ? 1 : 0);
    msg->setPositionY(201);
    for (const char* name : {"TR_PLAYER_RATE", "TR_SKILL_CHANCE", "TR_MSG_POWER"})
        m_pLoader->sprite(name)->setVisible(false);
    for (stage::Node* child : m_pLoader->batch("TR_RATE_BATCH")->children()) child->setVisible(false);
    m_pPowerLabel[0]->setVisible(false);
    m_pPowerLabel[1]->setVisible(false);
    m_pMsgLabel->setVisible(false);
    HideGauge();
}

// Undoes MakeReady and StartCost. The button's frame is not changed here; callers that empty a
// slot set it to 0 themselves.
void CStengthen::StopUpgradeAni() {
    m_pUpStartImage->stopAllActions();
    m_pUpStartImage->setVisible(false);
    m_bGlowRunning = false;
    m_pLoader->sprite("UpStartButton")->setTouchDisabled(true);
    m_pCostLabel->setVisible(false);
    // Stops a count still under way, which would otherwise go on and pulse the hidden label.
    unschedule(&CStengthen::ShowUpgradeCost);
    SetInfoButton("LeftInfo", false);
    SetInfoButton("RightInfo", false);
}

void CStengthen::RefreshCategoryUI() {
    stage::LevelSprite* captions[2] = {m_pLoader->sprite("ts_playerst_txt"), m_pLoader->sprite("ts_potenst_txt")};
    for (int i = 0; i < 2; ++i) uikit::SetFrameIfValid(captions[i], i == m_nCategory ? 1 : 0);
    // The marker takes its position from the active caption, so it follows the level's layout
    // without a coordinate of its own.
    m_pLoader->sprite("TsCategory")->setPositionX(captions[m_nCategory == CATEGORY_POTENTIAL ? 1 : 0]->positionX());
    uikit::SetFrameIfValid(m_pLoader->sprite("ts_title_player"), m_nCategory);
}

void CStengthen::ShowEffectLine() {
    using namespace stage::act;
    // The two lines cross in opposite directions over the same stretch: 700 - 830 = -130 for the
    // first and -130 + 830 = 700 for the second. Each one is reset first, so the effect can be
    // restarted halfway.
    const float startX[2] = {700, -130};
    const float moveX[2] = {-830, 830};
    for (int i = 0; i < 2; ++i) {
        stage::LevelSprite* line = m_pLoader->sprite(i == 0 ? "Line1" : "Line2");
        line->stopAllActions();
        line->setPositionX(startX[i]);
        line->setOpacity(0);
        line->setVisible(true);
        line->runAction(sequence({uikit::StreakPass(stage::Point(moveX[i], 0)), hide()}));
    }
}

bool CStengthen::CheckSelectCard() {
    CPopupSelectCardUI* picker = m_pSelectCardUI;
    if (picker->IsVisibleCurIndexCard()) return false;
    // Material mode accepts the card at this point; the rules below apply only to choosing a
    // target.
    if (!picker->m_bTargetMode) return true;
    const int p = picker->m_nSelectIndex;
    if (p < 0 || p >= static_cast<int>(picker->m_vecCardList.size())) return false;
    // m_nSelectIndex is a position in the picker's list, and the entry there is the squad index:
    // position 2 in a list of 4, 9, 15 means squad card 15. A position outside the list or a
    // missing card is refused without a toast.
    const tagPlayerInfo* card = SquadCard(picker->m_vecCardList[static_cast<std::size_t>(p)]);
    if (!card) return false;
    const int refusal = strengthen::TargetRefusal(*card, m_nCategory);
    if (refusal != 0) {
        Toast(this, refusal);
        return false;
    }
    return true;
}

void CStengthen::ChangeCategory(int category) {
    const bool potential = category == CATEGORY_POTENTIAL;
    // The two batches are swapped by moving them sideways, not by visibility. This happens before
    // the test for an unchanged category, so a call with the current one still puts them in place,
    // while keeping the selection and playing no sound.
    m_pLoader->batch("TR_Enchant")->setPositionX(potential ? kHidden : 0);
    m_pLoader->batch("TR_PowerEnchant")->setPositionX(potential ? 0 : kHidden);
    if (m_nCategory == category) {
        RefreshCategoryUI();
        return;
    }
    // Must be stored before the next two calls, which read it for the captions and the prompt.
    m_nCategory = category;
    RefreshCategoryUI();
    ResetCardSlot();
    StopUpgradeAni();
    m_pGaugeEffect->setVisible(false);
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}
