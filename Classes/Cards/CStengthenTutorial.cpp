// The strengthen screen's part of the tutorial: each step does what the user's tap on the highlighted control
// would, without sounds and without the GP check. First a strength build of card 10 with the tutorial's card as
// its one material, then the potential training of card 10 with the first listed material. The picker answers
// which list position holds the tutorial's card, so the overlay can highlight it.

#include "CStengthen.h"

#include "CStengthenDefs.h"

#include "CGameData.h"
#include "CPlayerCard.h"
#include "CPopupBuildResultUI.h"
#include "CPopupSelectCardUI.h"
#include "UIKitHelpers.h"
#include "stage/LevelBatch.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Sprite.h"

using namespace stengthen_detail;

namespace {
constexpr int kTutorialTargetPosition = 10;   // the last outfield starter in squad order
constexpr int kTutorialMaterialPosition = 0;  // the first listed (usable cards come first)
}  // namespace

void CStengthen::TutorialOpenPicker(bool targetMode) {
    m_bBusy = true;
    m_pSelectCardUI->SetVisible(true, targetMode, m_nCategory);
    m_pSelectCardUI->RefreshCardList<CStengthen>(this, &CStengthen::EventPopupButtonUp, !targetMode, true);
}

void CStengthen::TutorialPickTarget() {
    CPopupSelectCardUI* picker = m_pSelectCardUI;
    picker->m_nSelectIndex = kTutorialTargetPosition;
    picker->SelectCard();
    if (m_nCategory == CATEGORY_POTENTIAL)
        ShowCard(true, 0);
    else
        Show_E_Card(true, 0);
    // No info button for a card that is not there (a list shorter than the tutorial expects).
    if (m_bCardShown[TargetView()]) SetInfoButton("LeftInfo", true);
    picker->SetVisible(false, false, 0);
    ShowEffectLine();
}

// Strength: the picker for the target.
void CStengthen::TutorialFunc0() {
    ResetCardSlot();
    TutorialOpenPicker(true);
}

// Card 10 becomes the strength target.
void CStengthen::TutorialFunc1() {
    TutorialPickTarget();
}

// The picker for the material.
void CStengthen::TutorialFunc2() {
    TutorialOpenPicker(false);
}

// The picker marks the tutorial's card as the chosen material.
void CStengthen::TutorialFunc3() {
    m_pSelectCardUI->TutorialFunc0();
    ShowEffectLine();
}

// The chosen material shows in its slot; the picker closes and input is free again.
void CStengthen::TutorialFunc4() {
    Show_E_Card(true, 1);
    m_pSelectCardUI->SetVisible(false, false, 0);
    m_bBusy = false;
    Data().touch_lock = 0;
}

// The strength build starts and its request goes out.
void CStengthen::TutorialFunc5() {
    StartCardCCBBuild();
}

// The strength result is cleared away; the target stays in its slot.
void CStengthen::TutorialFunc6() {
    HideShownResult();
    SetInfoButton("LeftInfo", true);
    m_pSelectCardUI->ResetIndex(true);
    ResetCardSlot();
    m_pBuildResultUI->SetVisible(false, m_nCategory, 0, false);
    m_pGaugeEffect->setVisible(false);
    m_bBusy = false;
    if (CPlayerCard* v = m_pCardView[VIEW_STR_TARGET]) {
        stage::Layer* layer = v->GetMainLayer();
        layer->setPosition(m_ptCardHome[VIEW_STR_TARGET]);
        layer->setVisible(true);
        reorderChild(layer, kCardZ);
        m_bCardShown[VIEW_STR_TARGET] = true;
    }
}

// The potential category, with empty slots.
void CStengthen::TutorialFunc7() {
    m_nCategory = CATEGORY_POTENTIAL;
    m_pLoader->batch("TR_Enchant")->setPositionX(kHidden);
    m_pLoader->batch("TR_PowerEnchant")->setPositionX(0);
    uikit::SetFrameIfValid(m_pLoader->sprite("ts_potenst_txt"), 0);
    RefreshCategoryUI();
    ResetCardSlot();
    StopUpgradeAni();
    m_pGaugeEffect->setVisible(false);
}

// Potential: the picker for the target.
void CStengthen::TutorialFunc8() {
    ResetCardSlot();
    TutorialOpenPicker(true);
}

// Card 10 becomes the potential target.
void CStengthen::TutorialFunc9() {
    TutorialPickTarget();
}

// The picker for the material.
void CStengthen::TutorialFunc10() {
    TutorialOpenPicker(false);
}

// The first listed card becomes the potential material.
void CStengthen::TutorialFunc11() {
    CPopupSelectCardUI* picker = m_pSelectCardUI;
    picker->m_nSelectIndex = kTutorialMaterialPosition;
    picker->m_bTargetMode = false;
    picker->SelectCard();
    ShowCard(true, 1);
    if (m_bCardShown[VIEW_POT_MATERIAL]) SetInfoButton("RightInfo", true);
    picker->SetVisible(false, false, 0);
    ShowEffectLine();
}

// The potential training starts and its request goes out.
void CStengthen::TutorialFunc12() {
    // Busy before the request: on an idle connection the reply arrives within the send.
    m_bBusy = true;
    Data().touch_lock = 1;
    SendPotential();
}

// The potential result is cleared away and input is free again.
void CStengthen::TutorialFunc13() {
    CloseResultByBackKey();
    uikit::SetFrameIfValid(m_pLoader->sprite("UpStartButton"), 0);
    StopUpgradeAni();
    Data().touch_lock = 0;
}

int CStengthen::GetTutoLatencyCardIDX() {
    return m_pSelectCardUI ? m_pSelectCardUI->GetTutorialLatencyCardIDX() : 0;
}
