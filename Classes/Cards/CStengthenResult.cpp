/*
 * Plays a card upgrade from the build animation to its result, then puts the screen back to idle.
 * Potential upgrades pass through StartUpgradeAni, StartCCBBuild and sequenceCompleted, then poll
 * UpdateUpgradeResultAni until m_nResult leaves -1. Strengthening passes through ShowNewAnimation,
 * ShowGuageEffect and ShowGuageAnimation1; result 1 goes on to UpdateUpgradeResultAni, while
 * result 0 takes ShowGuageAnimation2 to StrengthFailureDone and needs no OK press. m_nAniState
 * records the stage, and update() keeps the cards on the animation's nodes while m_bFollowAni is
 * set. Used materials leave the squad before the target is searched for again by serial.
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
#include "CTutorialManagerUI.h"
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

// Result sequence -------------------------------------------------------------------------------------------------

void CStengthen::StartUpgradeAni() {
    using namespace stage::act;
    CPlayerCard* target = m_pCardView[VIEW_POT_TARGET];
    CPlayerCard* material = m_pCardView[VIEW_POT_MATERIAL];
    if (!target || !material) return;
    // The target's distance from home sets the time for both cards, so they arrive together: 100
    // units off gives 2 seconds, and a card already home gives 0.
    const float d = std::fabs(target->GetMainLayer()->positionX() - m_ptCardHome[VIEW_POT_TARGET].x) / 50.0f;
    target->GetMainLayer()->stopAllActions();
    material->GetMainLayer()->stopAllActions();
    // Only the target's sequence carries the callback, so the build starts once, half a second
    // after the cards arrive.
    target->GetMainLayer()->runAction(sequence({easeOut(moveTo(d, m_ptCardHome[VIEW_POT_TARGET]), 1.0), delay(0.5),
                                                callFunc(this, &CStengthen::StartCCBBuild)}));
    material->GetMainLayer()->runAction(
        sequence({easeOut(moveTo(d, m_ptCardHome[VIEW_POT_MATERIAL]), 1.0), delay(0.5)}));
}

// Without a loaded root it stops before the state changes, so sequenceCompleted will not start
// waiting for a result.
void CStengthen::StartCCBBuild() {
    RunReader(m_potentialBuild);
    if (!m_potentialBuild.root) return;
    // Tags 0 and 1 match the target and material views in that order; update() pairs them by
    // index.
    m_pFollow[0] = m_potentialBuild.root->childByTag(0);
    m_pFollow[1] = m_potentialBuild.root->childByTag(1);
    m_nAniState = ANI_POTENTIAL_BUILD;
    m_potentialBuild.root->setVisible(true);
    // The cards must be hidden and following stopped at the same moment, which is why DisableCard
    // does both.
    scheduleOnce(&CStengthen::DisableCard, 0.8);
    m_bFollowAni = true;
    JqPlaySound(kBuildSound, false, SOUND_TYPE_EFFECT);
}

void CStengthen::DisableCard(float) {
    for (int i = 0; i < VIEW_COUNT; ++i) HideView(i);
    m_bFollowAni = false;
}

// Completions are ignored in any state but the potential build, since other animations run through
// readers too. The result may not have arrived yet, so a per-frame poll starts and the connect
// layer covers the wait.
void CStengthen::sequenceCompleted(const std::string&) {
    if (m_nAniState != ANI_POTENTIAL_BUILD) return;
    schedule(&CStengthen::UpdateUpgradeResultAni, 0);
    CConnectLoadingUI::GetInstance()->EnableConnectLayer(this, true, kConnectZ);
}

// m_nResult must already be known here, because anything other than 1 is staged as a failure. On
// success the cards vanish after 0.85 seconds; on failure they go on following until
// StrengthFailureDone.
void CStengthen::ShowNewAnimation(float) {
    const int n = std::min(SelectedMaterialCount(), kMaterialSlots);
    if (m_nResult == 1) {
        m_nAniState = ANI_STRENGTH_SUCCESS;
        scheduleOnce(&CStengthen::DisableCard, 0.85);
    } else {
        m_nAniState = ANI_STRENGTH_FAILURE;
    }
    // Kept because EraseUsedMaterials clears the picker's list, and the build node still has to be
    // found by this count afterwards.
    m_nBuildMaterials = n;
    if (n >= 1) {
        // There is one animation per material count, stored from zero: three materials play
        // m_strengthBuild[2]. With no material, nothing plays but the gauge still runs.
        const Reader& r = m_strengthBuild[n - 1];
        RunReader(r);
        if (r.root) {
            stage::Node* holder = r.root->childByTag(99);
            // A missing holder stores null, which update() skips, so no pointer from an earlier
            // build stays in use.
            for (int i = 0; i < n; ++i) m_pFollow[i] = holder ? holder->childByTag(i) : nullptr;
            r.root->setVisible(true);
        }
    }
    scheduleOnce(&CStengthen::ShowGuageEffect, 0.8);
    m_bFollowAni = true;
}

void CStengthen::ShowGuageEffect(float) {
    using namespace stage::act;
    m_pGaugeEffect->setOpacity(0);
    m_pGaugeEffect->setVisible(true);
    // The glow is fully visible after 0.9 seconds, before the gauge can start moving.
    m_pGaugeEffect->runAction(sequence({delay(0.7), fadeIn(0.2)}));
    m_fGaugeNow = 0;
    // The start is delayed by 0.05 seconds per material: one material waits 1.05 seconds, six wait
    // 1.3.
    schedule(&CStengthen::ShowGuageAnimation1, 0.001, stage::kRepeatForever, 1.0 + 0.05 * m_nBuildMaterials);
    // Shakes the whole screen by one unit to each side until ShowGuageAnimation1 stops it.
    runAction(repeatForever(sequence({moveTo(0.05, stage::Point(-1, 0)), moveTo(0.05, stage::Point(1, 0))})));
    JqPlaySound(kGaugeSound, false, SOUND_TYPE_EFFECT);
}

void CStengthen::ShowGuageAnimation1(float dt) {
    // A frame longer than half a second is dropped, so a stall cannot make the gauge jump.
    if (dt > 0.5f) return;
    // Growth is 120% of the target per second, so any target takes about 0.83 seconds. With a
    // target of 100 and steps of 0.1 seconds, each adds 12 and the ninth is clamped from 108 to
    // 100.
    m_fGaugeNow += m_fGaugeTarget * dt * 1.2f;
    const bool done = m_fGaugeNow >= m_fGaugeTarget;
    if (done) m_fGaugeNow = m_fGaugeTarget;
    const float width = strengthen::GaugeWidth(m_fGaugeNow, m_fGaugeNeed);
    SetLightGaugeWidth(width);
    m_pGaugeEffect->setPositionX(width + kGaugeEffectX);
    if (!done) return;
    unschedule(&CStengthen::ShowGuageAnimation1);
    // Ends the endless shake, which may have stopped off centre, so x goes back to 0.
    stopAllActions();
    setPosition(0, positionY());
    if (m_nResult != 0) {
        if (m_nAniState == ANI_STRENGTH_SUCCESS) schedule(&CStengthen::UpdateUpgradeResultAni, 0);
        return;
    }
    m_pGaugeEffect->runAction(stage::act::fadeOut(0.2));
    // Starts the second fill in proportion to the width already shown: a width of 100 out of 250
    // with a target of 50 starts at 20.
    m_fGaugeNow = m_fGaugeTarget * (width / kFullGauge);
    schedule(&CStengthen::ShowGuageAnimation2, 0.001, stage::kRepeatForever, 0.5);
}

// Fills the base gauge up to the target for a failed strengthening, then empties both gauges,
// plays the failure effects and hands over to StrengthFailureDone.
void CStengthen::ShowGuageAnimation2(float dt) {
    if (dt > 0.4f) return;
    m_fGaugeNow += m_fGaugeTarget * dt * 1.2f;
    SetBaseGaugeWidth(strengthen::GaugeWidth(m_fGaugeNow, m_fGaugeNeed));
    if (m_fGaugeNow < m_fGaugeTarget) return;
    unschedule(&CStengthen::ShowGuageAnimation2);
    m_fGaugeNow = 0;
    SetLightGaugeWidth(0);
    SetBaseGaugeWidth(0);
    using namespace stage::act;
    m_pCardLight->stopAllActions();
    m_pCardLight->setPosition(110, 399);
    m_pCardLight->setOpacity(255);
    m_pCardLight->setVisible(true);
    m_pCardLight->runAction(easeIn(fadeOut(1.0), 2.0));
    m_pParticle->restart();
    m_pParticle->setVisible(true);
    JqPlaySound(kStrengthFailSound, false, SOUND_TYPE_EFFECT);
    StrengthFailureDone();
}

// Cleans up directly, as no popup will do it. Slots and picker indices are reset before
// AutoSelectLeftCard, which would otherwise have its new selection wiped.
void CStengthen::StrengthFailureDone() {
    PlatformBridge::sendEventFlurry("event_stengthen_fail", false);
    EraseUsedMaterials();
    if (stage::Node* node = BuildNode(m_nBuildMaterials)) node->setVisible(false);
    ResetCardSlot();
    m_pSelectCardUI->ResetIndex(true);
    m_pBuildResultUI->SetVisible(false, m_nCategory, 0, false);
    m_nAniState = ANI_IDLE;
    m_nResult = -1;
    m_bBusy = false;
    AutoSelectLeftCard();
    CTopUI::GetInstance()->SetGP(Club().game_point, false);
    CTopUI::GetInstance()->SetDiamond(Club().Dia, false);
    Data().touch_lock = 0;
    m_bFollowAni = false;
}

// Potential uses the single material index, strengthening the whole list. Squad indices read
// before this call may name other cards after it.
void CStengthen::EraseUsedMaterials() {
    CPopupSelectCardUI* picker = m_pSelectCardUI;
    std::vector<int> used;
    if (m_nCategory == CATEGORY_POTENTIAL)
        used.push_back(picker->m_nMaterialIndex);
    else
        used = picker->m_vecMaterialList;
    strengthen::EraseMaterials(Club().my_team.squad, used, picker->m_nTargetIndex,
                               CYvNet::getInstance()->player_id_count);
    // The chosen materials are gone: no remembered index may name the cards that moved into their places.
    picker->m_vecMaterialList.clear();
    picker->m_nMaterialIndex = -1;
}

// Reads the target by squad index, so it must run before EraseUsedMaterials shifts the squad.
void CStengthen::SendDisplayText() {
    const tagPlayerInfo* t = SquadCard(m_pSelectCardUI->m_nTargetIndex);
    if (!t) return;
    const int grade = t->player_card_class;
    if (grade != kDisplayGrades[0] && grade != kDisplayGrades[1]) return;
    CYvNet* net = CYvNet::getInstance();
    net->display_text = carddisplay::MakeDisplayText(
        carddisplay::kKindPotentialSuccess, Club().my_team.team_name,
        {t->player_cardId, t->player_potenial, t->player_re_level, t->player_condition, t->player_first_skill,
         t->player_first_skill_lv, t->player_second_skill, t->player_second_skill_lv, t->player_captain_skill,
         t->player_captain_skill_lv, grade});
    net->Send(API_JQ_CS_REG_DISPLAY, false);
}

// Runs each frame until a result arrives, then shows it once: resetting m_nResult and unscheduling
// at the end prevent a second pass.
void CStengthen::UpdateUpgradeResultAni(float) {
    if (m_nResult == -1) return;
    CTopUI* top = CTopUI::GetInstance();
    top->SetGP(Club().game_point, false);
    top->SetDiamond(Club().Dia, false);
    const int target = m_pSelectCardUI->m_nTargetIndex;
    const int view = TargetView();
    if (m_nResult == 1) {
        PlatformBridge::sendEventFlurry("event_stengthen_success", false);
        m_pBuildResultUI->SetVisible(true, m_nCategory, target, false);
        RunReader(m_successDown);
        m_nAniState = ANI_SUCCESS_SHOWN;
        if (m_successDown.root) m_successDown.root->setVisible(true);
        RunReader(m_success);
        if (m_success.root) m_success.root->setVisible(true);
        if (InSquad(target)) {
            FillView(view, target, m_nCategory == CATEGORY_POTENTIAL ? kPotentialFirst[0] : kStrengthTargetFirst, 1.2f);
            stage::Layer* layer = m_pCardView[view]->GetMainLayer();
            // A leftover move would pull the card away from the place set below.
            layer->stopAllActions();
            layer->setVisible(true);
            // The layer is a child of this screen, so the screen's own y is subtracted to keep the
            // card at a fixed place: with the screen at -100, -465 becomes -365.
            layer->setPosition(kResultCardAt.x, kResultCardAt.y - positionY());
            if (stage::LevelSprite* shadow = m_pCardView[view]->GetLHSprite("Shadow")) shadow->setVisible(true);
            if (ReadStrengthenOutcome().potentialUp) m_pCardView[view]->EffectStar();
            reorderChild(layer, kResultCardZ);
        }
        const tagTeamInfo& team = Club().my_team;
        int sum = 0;
        for (int i = 0; i <= 10 && i < static_cast<int>(team.squad.size()); ++i) sum += team.GetPlayerPower(i, 3, -1);
        // Half of the missing team work is taken off the average power of the first eleven. With
        // team work 80 and a sum of 1100, 90% of 100 gives 90; the divisions drop fractions.
        top->SetPower999((100 - (100 - team.team_work) / 2) * (sum / 11) / 100, false);
        if (m_nCategory == CATEGORY_POTENTIAL) {
            JqPlaySound(kChangeDoneSound, false, SOUND_TYPE_EFFECT);
            SendDisplayText();
            if (m_potentialBuild.root) m_potentialBuild.root->setVisible(false);
        } else {
            if (stage::Node* node = BuildNode(m_nBuildMaterials)) node->setVisible(false);
            JqPlaySound(kStrengthSuccessSound, false, SOUND_TYPE_EFFECT);
        }
    } else {
        PlatformBridge::sendEventFlurry("event_stengthen_fail", false);
        m_pBuildResultUI->SetVisible(true, m_nCategory, target, true);
        RunReader(m_fail);
        m_nAniState = ANI_FAILURE_SHOWN;
        if (m_fail.root) m_fail.root->setVisible(true);
        if (const tagPlayerInfo* t = SquadCard(target)) {
            m_pGrayCard->RefreshCard(t->player_position, t->player_card_class, t->player_condition, t->player_potenial,
                                     t->Tran_CN, Number(Club().my_team.GetPlayerPower(target, 3, -1)),
                                     t->player_re_level, t->CardCategory, t->face_image, 0, 1.2f);
            ApplyGrayShader(m_pGrayCard);
            m_pGrayCard->GetMainLayer()->setVisible(true);
        }
        JqPlaySound(m_nCategory == CATEGORY_POTENTIAL ? kFailSound : kStrengthFailSound, false, SOUND_TYPE_EFFECT);
        if (m_nCategory == CATEGORY_POTENTIAL && m_potentialBuild.root) m_potentialBuild.root->setVisible(false);
    }
    // Comes after the card, power and display text are done, since they all use indices from
    // before the removal.
    EraseUsedMaterials();
    Data().touch_lock = 1;
    // Only the potential path raised this layer, in sequenceCompleted.
    if (m_nCategory == CATEGORY_POTENTIAL) CConnectLoadingUI::GetInstance()->DisableConnectLayer();
    m_nResult = -1;
    unschedule(&CStengthen::UpdateUpgradeResultAni);
}

// Undoes the result placement: home position, visibility and the normal z order. stopMove also
// cancels running actions that could carry the card off again.
void CStengthen::ReturnTargetHome(bool stopMove) {
    const int view = TargetView();
    CPlayerCard* v = m_pCardView[view];
    if (!v) return;
    stage::Layer* layer = v->GetMainLayer();
    if (stopMove) layer->stopAllActions();
    layer->setPosition(m_ptCardHome[view]);
    layer->setVisible(true);
    reorderChild(layer, kCardZ);
    m_bCardShown[view] = true;
    SetInfoButton("LeftInfo", true);
}

void CStengthen::EventResultPopupButtonUp(stage::TouchRecord* record) {
    if (!isTouchEnabled() || !record) return;
    // The pressed look is cleared before the inside test, so sliding off the button also restores
    // it.
    uikit::SetFrameIfValid(record->levelSprite(), 0);
    uikit::SetFrameIfValid(m_pBuildResultUI->GetLHSprite("OKText"), 0);
    if (!ReleaseInside(record)) return;
    m_pBuildResultUI->SelectOK();
    if (m_nAniState == ANI_SUCCESS_SHOWN) {
        for (Reader* r : {&m_successDown, &m_success})
            if (r->root) r->root->setVisible(false);
        m_fGaugeNow = 0;
        m_fGaugeBase = 0;
        SetLightGaugeWidth(0);
        SetBaseGaugeWidth(0);
        m_pGaugeEffect->setVisible(false);
    } else if (m_nAniState == ANI_FAILURE_SHOWN) {
        if (m_fail.root) m_fail.root->setVisible(false);
        m_pGrayCard->GetMainLayer()->setVisible(false);
    }
    m_nAniState = ANI_IDLE;
    ReturnTargetHome(false);
    m_pSelectCardUI->ResetIndex(true);
    ResetCardSlot();
    m_pBuildResultUI->SetVisible(false, m_nCategory, 0, false);
    m_pGaugeEffect->setVisible(false);
    m_bBusy = false;
    AutoSelectLeftCard();
    Data().touch_lock = 0;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CStengthen::HideShownResult() {
    if (m_nAniState == ANI_SUCCESS_SHOWN) {
        for (Reader* r : {&m_successDown, &m_success})
            if (r->root) r->root->setVisible(false);
    } else if (m_nAniState == ANI_FAILURE_SHOWN) {
        if (m_fail.root) m_fail.root->setVisible(false);
        m_pGrayCard->GetMainLayer()->setVisible(false);
    }
    m_nAniState = ANI_IDLE;
}

void CStengthen::CloseResultByBackKey() {
    m_pBuildResultUI->SelectOK();
    HideShownResult();
    ReturnTargetHome(true);
    m_pSelectCardUI->ResetIndex(true);
    m_pBuildResultUI->SetVisible(false, m_nCategory, 0, false);
    m_pGaugeEffect->setVisible(false);
    m_bBusy = false;
    Data().touch_lock = 0;
}

// Selects the upgraded card again by its serial, because its squad index may have changed when
// materials were erased. Category and target mode are set first, as the list is rebuilt from the
// picker.
void CStengthen::AutoSelectLeftCard() {
    CPopupSelectCardUI* picker = m_pSelectCardUI;
    picker->m_nCategory = m_nCategory;
    picker->m_bTargetMode = true;
    picker->RefreshCardList<CStengthen>(this, &CStengthen::EventPopupButtonUp, false, true);
    int found = -1;
    for (std::size_t p = 0; p < picker->m_vecCardList.size(); ++p) {
        const tagPlayerInfo* card = SquadCard(picker->m_vecCardList[p]);
        if (card && static_cast<int>(card->player_seq) == m_nTargetSerial) {
            found = static_cast<int>(p);
            break;
        }
    }
    if (found < 0) return;
    // This is a position in the picker's list, not a squad index: if the list holds squad cards 4,
    // 7 and 9 and the target is 7, it is 1.
    picker->m_nSelectIndex = found;
    if (CheckSelectCard()) {
        picker->TutorialSelectLeftCard();
        if (m_nCategory == CATEGORY_POTENTIAL)
            ShowCard(true, 0);
        else
            Show_E_Card(true, 0);
        SetInfoButton("LeftInfo", true);
        ShowEffectLine();
        picker->SetVisible(false, false, 0);
        return;
    }
    // The card is listed but no longer accepted, so the picker closes and the slots are left
    // empty.
    picker->m_bTargetMode = false;
    picker->SetVisible(false, false, 0);
    picker->ResetIndex(true);
    ResetCardSlot();
}

// Closes a shown result before rebuilding the gray card, which the failure display uses. Clearing
// m_bRemakeGray makes update() run this once per request.
void CStengthen::RemakeGrayCard() {
    m_pBuildResultUI->SelectOK();
    if (m_nAniState == ANI_SUCCESS_SHOWN) {
        for (Reader* r : {&m_successDown, &m_success})
            if (r->root) r->root->setVisible(false);
    } else if (m_nAniState == ANI_FAILURE_SHOWN) {
        if (m_fail.root) m_fail.root->setVisible(false);
        m_pGrayCard->GetMainLayer()->setVisible(false);
        if (m_pCardView[VIEW_POT_TARGET]) {
            stage::Layer* layer = m_pCardView[VIEW_POT_TARGET]->GetMainLayer();
            layer->setPosition(m_ptCardHome[VIEW_POT_TARGET]);
            layer->setVisible(true);
            reorderChild(layer, kCardZ);
        }
        SetInfoButton("LeftInfo", true);
        m_pSelectCardUI->ResetIndex(true);
        ResetCardSlot();
        m_pBuildResultUI->SetVisible(false, m_nCategory, 0, false);
        m_bBusy = false;
        AutoSelectLeftCard();
        Data().touch_lock = 0;
    }
    m_nAniState = ANI_IDLE;
    m_bRemakeGray = false;
    BuildGrayCard();
    if (!Data().tutorial_finished) CTutorialManagerUI::GetInstance()->BlackScreenOut();
}

void CStengthen::update(float) {
    if (m_bFollowAni) {
        if (m_nCategory == CATEGORY_POTENTIAL) {
            // Potential cards follow sideways only and keep their own height.
            for (int i = 0; i < 2; ++i)
                if (m_pCardView[i] && m_pFollow[i])
                    m_pCardView[i]->GetMainLayer()->setPositionX(m_pFollow[i]->positionX());
        } else {
            // Strengthening materials follow on both axes, shifted down by 782: a node at y 300
            // puts its card at -482.
            const int n = std::min(SelectedMaterialCount(), kMaterialSlots);
            for (int i = 0; i < n; ++i) {
                CPlayerCard* v = m_pCardView[VIEW_STR_MATERIAL + i];
                if (v && m_pFollow[i])
                    v->GetMainLayer()->setPosition(m_pFollow[i]->positionX(), m_pFollow[i]->positionY() - 782);
            }
        }
    }
    if (m_bRemakeGray) RemakeGrayCard();
}
