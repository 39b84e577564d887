/*
 * Runs a panel of strategy buttons grouped by kind, where releasing on another choice starts a
 * marker transition and the choice counts once that ends. EventStrategyBackTouchDrag previews
 * captions; EventStrategyBackTouchUp sets m_nPending and clears m_bReady to lock the kind;
 * finishMoveDragBtn unlocks it and hands the choice to SetStrategy and its observer. InitStrategy
 * must run before the panel is used. In slide mode an idle countdown on m_pMain calls MoveLayer,
 * while the slide itself runs on the layer, so either can be stopped without the other.
 */
#include "CStrategyLayer.h"

#include <cstdio>
#include <string>

#include "stage/Actions.h"
#include "stage/Ease.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Touch.h"
#include "stage/TouchObservers.h"

namespace {
constexpr const char* kLevelFile = "Levels/GAMEPLAY/PanelStrategy.plhs";

std::string NameOf(const char* format, int a, int b = 0) {
    char text[48];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}
}  // namespace

CStrategyLayer* CStrategyLayer::create() {
    auto* layer = new CStrategyLayer();
    layer->autorelease();
    return layer;
}

CStrategyLayer::~CStrategyLayer() {
    if (m_pLoader) m_pLoader->release();
}

void CStrategyLayer::onExit() {
    stopAllActions();
    if (m_pMain) m_pMain->stopAllActions();
    if (m_pLoader) {
        // Members are nulled before the level is released, so none points at a freed sprite; a
        // null m_pLoader also lets InitStrategy build the panel again.
        stage::LevelLoader* loader = m_pLoader;
        m_pLoader = nullptr;
        m_pMain = nullptr;
        for (auto& row : m_pButton)
            for (stage::LevelSprite*& s : row) s = nullptr;
        for (auto& row : m_pCaption)
            for (stage::LevelSprite*& s : row) s = nullptr;
        for (int k = 0; k < kKinds; ++k) m_pChoiceMarker[k] = m_pPendingMarker[k] = nullptr;
        m_pTitle = m_pTitleArrow = nullptr;
        loader->release();
    }
    stage::Layer::onExit();
}

bool CStrategyLayer::InitStrategy(int match, int attack, int defense, int pass, bool slide, int unused) {
    (void)unused;
    if (m_pLoader) return false;
    m_fActTimeRate = 1.0f;
    m_pLoader = stage::LevelLoader::create(kLevelFile);
    m_pLoader->addObjects(this);
    const int choices[kKinds] = {match, attack, defense, pass};
    for (int k = 0; k < kKinds; ++k) {
        // An out-of-range choice falls back to 1, so attack = -1 starts as 1. The current value
        // indexes m_pButton below and must be in range.
        m_nCurrent[k] = m_nPending[k] = choices[k] >= 0 && choices[k] < kChoices ? choices[k] : 1;
        m_bReady[k] = true;
    }
    m_bSlide = slide;
    m_pMain = m_pLoader->layer("MAIN_LAYER");
    m_pMain->setPosition(0, 0);

    for (int k = 0; k < kKinds; ++k) {
        m_pChoiceMarker[k] = m_pLoader->sprite(NameOf("gp_op_btn_click_%d", k));
        m_pChoiceMarker[k]->setTag(kChoiceMarkerTag + k);
        m_pPendingMarker[k] = m_pLoader->sprite(NameOf("gp_op_btn_click_%d_1", k));
        m_pPendingMarker[k]->setTag(kPendingMarkerTag + k);
        m_pPendingMarker[k]->setVisible(false);
        for (int c = 0; c < kChoices; ++c) {
            stage::LevelSprite* button = m_pLoader->sprite(NameOf("gp_op_btn%d_%d", k, c));
            // The tag carries kind and choice: kind 2, choice 1 gives kButtonTag + 7, and
            // KindOfButton gets 2 back from 7 / 3. The factor here and the divisor there must
            // agree.
            button->setTag(kButtonTag + 3 * k + c);
            button->onTouchBegan(this, &CStrategyLayer::EventStrategyBackTouchDrag);
            button->onTouchMoved(this, &CStrategyLayer::EventStrategyBackTouchDrag);
            button->onTouchEnded(this, &CStrategyLayer::EventStrategyBackTouchUp);
            m_pButton[k][c] = button;
            m_pCaption[k][c] = m_pLoader->sprite(NameOf("gp_btntxt%d_%d", k, c));
        }
    }
    for (int k = 0; k < kKinds; ++k) {
        m_pChoiceMarker[k]->setPosition(m_pButton[k][m_nCurrent[k]]->position());
        ShowCaptions(k, m_nCurrent[k]);
    }
    // Without slide mode m_pTitleArrow stays null, which makes MoveLayer and closeAction return at
    // once.
    if (m_bSlide) {
        m_pTitleArrow = m_pLoader->sprite("gp_op_titlearrow");
        m_pTitleArrow->setVisible(true);
        m_pTitle = m_pLoader->sprite("gp_op_title");
        m_pTitle->onTouchBegan(this, &CStrategyLayer::EventHidePanelTouchDown);
        m_pTitle->onTouchEnded(this, &CStrategyLayer::EventHidePanelTouchUp);
        m_bHidden = false;
        closeAction();
    }
    return true;
}

stage::LevelSprite* CStrategyLayer::Button(int kind, int choice) const {
    if (kind < 0 || kind >= kKinds || choice < 0 || choice >= kChoices) return nullptr;
    return m_pButton[kind][choice];
}

stage::LevelSprite* CStrategyLayer::Caption(int kind, int choice) const {
    if (kind < 0 || kind >= kKinds || choice < 0 || choice >= kChoices) return nullptr;
    return m_pCaption[kind][choice];
}

stage::LevelSprite* CStrategyLayer::ChoiceMarker(int kind) const {
    return kind >= 0 && kind < kKinds ? m_pChoiceMarker[kind] : nullptr;
}

stage::LevelSprite* CStrategyLayer::PendingMarker(int kind) const {
    return kind >= 0 && kind < kKinds ? m_pPendingMarker[kind] : nullptr;
}

void CStrategyLayer::SetStrategy(int kind, int choice) {
    if (kind < 0 || kind >= kKinds) return;
    m_nCurrent[kind] = choice;
    if (m_Observer) m_Observer(kind, choice);
}

// The argument runs against the name: true lets the buttons take touches and false blocks them.
// The title is left out, so it can still bring a hidden panel back.
void CStrategyLayer::SetDisable(bool enable) {
    setTouchEnabled(enable);
    for (int k = 0; k < kKinds; ++k) {
        if (m_pChoiceMarker[k]) m_pChoiceMarker[k]->setTouchDisabled(!enable);
        for (stage::LevelSprite* b : m_pButton[k])
            if (b) b->setTouchDisabled(!enable);
    }
}

void CStrategyLayer::SetDisableHideBtn(bool enable) {
    if (m_pTitle) m_pTitle->setTouchDisabled(!enable);
}

// The marker widens to full scale while moving to the x of the kind's first button, keeping its
// own y. On release it starts half a width to the left at x scale 0: with a width of 80 and x 200
// it goes from 160 to 200. This relies on the kind's buttons sharing one x.
void CStrategyLayer::RunGrow(int kind, float seconds) {
    stage::LevelSprite* marker = m_pPendingMarker[kind];
    const stage::Point target(m_pButton[kind][0]->positionX(), marker->positionY());
    marker->runAction(stage::act::sequence(
        {stage::act::spawn({stage::act::scaleTo(seconds, 1.0f, 1.0f), stage::act::moveTo(seconds, target)}),
         stage::act::callFuncN(this, &CStrategyLayer::finishMoveDragBtn)}));
}

void CStrategyLayer::SetActTimeRate(int speed) {
    switch (speed) {
        case 0:
            m_fActTimeRate = 1.0f;
            break;
        case 1:
            m_fActTimeRate = 0.25f;
            break;
        case 2:
            m_fActTimeRate = 0.125f;
            break;
        default:
            return;
    }
    for (int k = 0; k < kKinds; ++k) {
        stage::LevelSprite* marker = m_pPendingMarker[k];
        if (m_bReady[k] || !marker || marker->numberOfRunningActions() == 0) continue;
        // Stopping also drops the finish callback, which RunGrow adds again. At x scale 0.4 and
        // speed 1 the rest takes 0.6 * kChangeSeconds * 0.25.
        marker->stopAllActions();
        // What the transition has done stays done; only the rest follows the new speed.
        RunGrow(k, (1.0f - marker->scaleX()) * kChangeSeconds * m_fActTimeRate);
    }
}

bool CStrategyLayer::TakesTouches() const {
    // Every holder up the tree must show: in the match a hidden play layer (the formation board is open) leaves
    // the panel's sprites claiming touches that must do nothing.
    for (const stage::Node* n = this; n; n = n->parent())
        if (!n->isVisible()) return false;
    return true;
}

int CStrategyLayer::KindOfButton(const stage::Node* node) {
    if (!node) return -1;
    const int kind = (node->tag() - kButtonTag) / 3;
    // The test on the tag itself is needed because division rounds towards zero: a tag one below
    // kButtonTag gives -1 / 3 = 0 and would pass as kind 0.
    return node->tag() >= kButtonTag && kind < kKinds ? kind : -1;
}

// Uses where the finger is now, not the button first touched, and searches this kind's buttons
// alone. A finger can slide to a neighbour and release there; anywhere else gives -1.
int CStrategyLayer::ButtonUnder(int kind, const stage::TouchRecord* touch) const {
    if (!touch || !touch->touch) return -1;
    const stage::Point at = touch->touch->location();
    for (int c = 0; c < kChoices; ++c)
        if (m_pButton[kind][c] && m_pButton[kind][c]->isTouchedAt(at)) return c;
    return -1;
}

void CStrategyLayer::ShowCaptions(int kind, int choice) {
    for (int c = 0; c < kChoices; ++c)
        if (m_pCaption[kind][c]) m_pCaption[kind][c]->setFrame(c == choice ? 1 : 0);
}

void CStrategyLayer::EventStrategyBackTouchDrag(stage::TouchRecord* touch) {
    if (!touch || !TakesTouches()) return;
    const int kind = KindOfButton(touch->sprite);
    if (kind < 0) return;
    // The countdown stops before the m_bReady test, so touching a kind in transition also keeps
    // the panel from sliding away.
    RemovecloseAction();
    if (!m_bReady[kind]) return;
    const int under = ButtonUnder(kind, touch);
    for (int c = 0; c < kChoices; ++c)
        if (m_pCaption[kind][c]) m_pCaption[kind][c]->setFrame(c == under ? 1 : 0);
}

void CStrategyLayer::EventStrategyBackTouchUp(stage::TouchRecord* touch) {
    if (!touch || !TakesTouches()) return;
    const int kind = KindOfButton(touch->sprite);
    if (kind < 0 || !m_bReady[kind]) return;
    int e = ButtonUnder(kind, touch);
    // Releasing on the current choice counts as no choice, like a release off the buttons: the
    // captions changed by the drag are put back and no transition starts.
    if (e == m_nCurrent[kind]) e = -1;
    closeAction();
    if (e < 0) {
        ShowCaptions(kind, m_nCurrent[kind]);
        return;
    }
    stage::LevelSprite* choice = m_pChoiceMarker[kind];
    stage::LevelSprite* pending = m_pPendingMarker[kind];
    stage::LevelSprite* button = m_pButton[kind][e];
    choice->stopAllActions();
    choice->runAction(stage::act::fadeOut(kFadeSeconds));
    pending->stopAllActions();
    pending->setVisible(true);
    if (m_bSlide) {
        pending->setPosition(button->positionX() - choice->contentSize().width / 2, button->positionY());
        pending->setScale(0.0f, 1.0f);
        RunGrow(kind, kChangeSeconds * m_fActTimeRate);
    } else {
        pending->setPosition(button->position());
        pending->setOpacity(0);
        pending->runAction(stage::act::sequence(
            {stage::act::fadeIn(kFadeSeconds), stage::act::callFuncN(this, &CStrategyLayer::finishMoveDragBtn)}));
    }
    // Until finishMoveDragBtn the kind accepts no further choice, so m_nPending cannot change
    // under a running transition.
    m_bReady[kind] = false;
    m_nPending[kind] = e;
}

void CStrategyLayer::finishMoveDragBtn(stage::Node* node) {
    if (!node) return;
    const int kind = node->tag() - kPendingMarkerTag;
    if (kind < 0 || kind >= kKinds) return;
    m_bReady[kind] = true;
    stage::LevelSprite* pending = m_pPendingMarker[kind];
    stage::LevelSprite* choice = m_pChoiceMarker[kind];
    pending->setVisible(false);
    // The fade-out started on release may still run and would pull the opacity down again, so it
    // is stopped before the marker is restored at the pending marker's place.
    choice->stopAllActions();
    choice->setOpacity(255);
    choice->setScale(1.0f);
    choice->setPosition(pending->position());
    // Comes last, so the observer is called with the markers settled, the kind unlocked and
    // m_nCurrent updated.
    SetStrategy(kind, m_nPending[kind]);
}

void CStrategyLayer::MoveLayer() {
    if (!m_pTitleArrow) return;
    // The tag limits the stop to an earlier slide. The new move has an absolute target, so a tap
    // halfway turns the panel round from where it is.
    stopActionByTag(kSlideActionTag);
    stage::Action* slide = nullptr;
    if (m_bHidden) {
        m_pTitleArrow->setFlipY(false);
        slide = stage::act::easeExponentialOut(stage::act::moveTo(kSlideSeconds, stage::Point(0, 0)));
        slide->setTag(kSlideActionTag);
        runAction(slide);
        closeAction();
        SetDisable(true);
        m_bHidden = false;
    } else {
        m_pTitleArrow->setFlipY(true);
        slide = stage::act::easeExponentialOut(stage::act::moveTo(kSlideSeconds, stage::Point(0, kHiddenY)));
        slide->setTag(kSlideActionTag);
        runAction(slide);
        // MoveLayer is a toggle, so a countdown left running would bring the hidden panel back by
        // itself.
        RemovecloseAction();
        SetDisable(false);
        m_bHidden = true;
    }
}

void CStrategyLayer::closeAction() {
    if (!m_pTitleArrow || !m_pMain) return;
    // Clearing first leaves a single countdown however often this is called, and restarts the full
    // wait of kSlideAwaySeconds.
    m_pMain->stopAllActions();
    m_pMain->runAction(stage::act::sequence(
        {stage::act::delay(kSlideAwaySeconds), stage::act::callFunc(this, &CStrategyLayer::MoveLayer)}));
}

void CStrategyLayer::RemovecloseAction() {
    if (m_pMain && m_pMain->numberOfRunningActions() > 0) m_pMain->stopAllActions();
}

void CStrategyLayer::EventHidePanelTouchDown(stage::TouchRecord* touch) {
    (void)touch;
}

void CStrategyLayer::EventHidePanelTouchUp(stage::TouchRecord* touch) {
    (void)touch;
    if (numberOfRunningActions() == 0 && !isVisible()) return;
    if (!TakesTouches()) return;
    if (m_bSlide) MoveLayer();
}
