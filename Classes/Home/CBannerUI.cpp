/*
 * Runs an endless carousel by moving the whole layer left, one window width per step, while the
 * banners keep their places inside it. The banner that has just left is put behind the last one.
 * StartMove resets the step count, and StartAction is called again by its own action sequence when
 * a move has ended. The window must be set first and the banners added before StartMove, because
 * places and scales come from the window's size and the wrap-around from the number of children.
 */
#include "CBannerUI.h"

#include "stage/Actions.h"
#include "stage/GlRecord.h"
#include "stage/Sprite.h"
#include "stage/Texture.h"

CBannerUI* CBannerUI::create() {
    auto* strip = new CBannerUI();
    strip->autorelease();
    return strip;
}

bool CBannerUI::drawClip(stage::Rect& world) const {
    world = m_ClippingRect;
    return true;
}

void CBannerUI::visit() {
    stage::GlRecord& gl = stage::GlRecord::shared();
    gl.enableScissor(m_ClippingRect);
    stage::Layer::visit();
    gl.disableScissor();
}

void CBannerUI::AddBanner(stage::Node* banner) {
    if (!banner) return;
    const int count = static_cast<int>(children().size());
    const float width = m_ClippingRect.size.width;
    const float height = m_ClippingRect.size.height;
    banner->setPosition(width * static_cast<float>(count), 0);
    banner->setTag(count);
    if (auto* sprite = dynamic_cast<stage::Sprite*>(banner)) {
        if (stage::Texture* texture = sprite->texture()) {
            if (texture->pixelWidth() > 0) sprite->setScaleX(width / static_cast<float>(texture->pixelWidth()));
            if (texture->pixelHeight() > 0) sprite->setScaleY(height / static_cast<float>(texture->pixelHeight()));
        }
    }
    addChild(banner);
}

void CBannerUI::StartMove(float pause, float moveTime) {
    m_fPause = pause;
    m_fMoveTime = moveTime;
    m_nStep = 1;
    if (children().size() < 2) return;
    m_nStep = 0;
    StartAction();
}

void CBannerUI::StartAction() {
    using namespace stage::act;
    stopAllActions();
    runAction(sequence({delay(m_fPause), moveBy(m_fMoveTime, stage::Point(-m_ClippingRect.size.width, 0)),
                        callFunc(this, &CBannerUI::StartAction)}));
    const int n = static_cast<int>(children().size());
    if (m_nStep > 0 && n > 0) {
        // With 3 banners, step 1 puts banner 0 at 3 widths and step 4 puts it at 6, one place
        // behind the last banner at that moment.
        if (stage::Node* left = childByTag((m_nStep - 1) % n))
            left->setPositionX(m_ClippingRect.size.width * static_cast<float>(n + m_nStep - 1));
    }
    ++m_nStep;
}

int CBannerUI::GetBannerIndex() const {
    const int n = static_cast<int>(children().size());
    if (n == 0) return -1;  // no banner is in view
    // StartAction has already counted the step in progress, so step 1 means banner 0; the index
    // changes when a move has ended, not when it begins.
    return (m_nStep - 1) % n;
}
