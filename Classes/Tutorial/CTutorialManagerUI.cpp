/*
 * Builds the tutorial overlay once and moves that same node from screen to screen, with a fresh
 * arrow on each attach. EnableTutorialLayer locks taps and schedules ShowNextTutorialStep for the
 * next frame; a tap accepted by either menu item does the same through AcceptTouch. SetNextStep
 * schedules the other half, NextStepReady. The lock flag, the arrow's visibility and the level and
 * step numbers are the state these paths share. InitTutorial has to run before BuildArrow, since
 * the arrow hangs on the touch layer made there.
 */
#include "CTutorialManagerUI.h"

#include <string>

#include "UiConventions.h"
#include "CTouchSwallowLayer.h"
#include "JqSound.h"
#include "JqStaticInstance.h"
#include "PlatformBridge.h"
#include "stage/Canvas.h"
#include "stage/FileUtils.h"
#include "stage/Menu.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"
#include "stage/Texture.h"
#include "stage/TimelineReader.h"

CTutorialManagerUI* CTutorialManagerUI::m_Inst = nullptr;

namespace {

constexpr const char* kImageFolder = "Images/Tutorial";
constexpr const char* kArrowFolder = "ccb/Tutorial";
constexpr const char* kArrowFile = "arrowani.ccbi";
constexpr const char* kArrowSequence = "Default Timeline";
constexpr const char* kFadeImage = "FadeScreen.png";
constexpr const char* kManagerImage = "tutorial_manager.png";
constexpr const char* kBalloonImage = "balloon.png";
constexpr const char* kFont = "fonts/DFYuanW7-GBK.ttf";
constexpr const char* kIPadName = "iPad";

const stage::Point kCentre(285, 426);
const stage::Point kButtonParked(320, -500);
const stage::Point kManagerAway(412, -500);
const stage::Point kManagerReset(419, -500);
const stage::Point kBalloonAt(285, 450);
const stage::Point kLabelAt(285, 460);
const stage::Point kArrowAt(254, -500);
constexpr float kFadeItemScale = 20;
constexpr int kArrowZ = 1;
constexpr int kButtonMenuZ = 10;

// GL blend factors.

}  // namespace

CTutorialManagerUI* CTutorialManagerUI::GetInstance() {
    return JqStaticInstance(m_Inst);
}

CTutorialManagerUI::CTutorialManagerUI() = default;

CTutorialManagerUI::~CTutorialManagerUI() {
    DestroyArrow();
}

// Stage ---------------------------------------------------------------------------------------------------------

void CTutorialManagerUI::onEnter() {
    stage::Layer::onEnter();
    stage::FileUtils::shared().addSearchPath(kImageFolder);
}

void CTutorialManagerUI::onExit() {
    // Undoes onEnter: the image folder is on the search path only while the overlay is on stage,
    // apart from the build in InitTutorial.
    stage::FileUtils::shared().removeSearchPath(kImageFolder);
    DestroyArrow();
    stage::Layer::onExit();
}

void CTutorialManagerUI::draw() {
    stage::Layer::draw();
}

// Runs from onExit, the destructor and before each build, so both pointers are cleared to make a
// repeated call do nothing. The release matches the retain in BuildArrow.
void CTutorialManagerUI::DestroyArrow() {
    if (m_pArrowReader) {
        if (stage::TimelineManager* manager = m_pArrowReader->animationManager()) manager->clearDelegate();
        m_pArrowReader->release();
        m_pArrowReader = nullptr;
    }
    if (m_pArrowNode) {
        m_pArrowNode->removeFromParent(true);
        m_pArrowNode = nullptr;
    }
}

// Attach and detach -------------------------------------------------------------------------------------------

void CTutorialManagerUI::EnableTutorialLayer(stage::Node* layer, int z) {
    if (!layer) return;
    if (!m_bInitTutorial) {
        // The device offsets are decided once, on the first attach.
        m_fOffsetX = 0;
        m_fOffsetY = 0;
        if (PlatformBridge::shared()->getDeviceName() == kIPadName) {
            m_fOffsetX = kIPadOffsetX;
            m_fOffsetY = kIPadOffsetY;
        }
        // Set before InitTutorial, which copies it into the fade sprite's opacity.
        m_fFadeOpacity = kFadeOpacity;
        InitTutorial(layer, z);
    } else {
        // The old parent has to be left before the new one can take the overlay. Leaving also
        // drops pending runs, so the script is scheduled only after the attach.
        DisableTutorialLayer();
        layer->addChild(this, z);
    }
    BuildArrow();
    // Taps stay ignored until the staging lifts the lock.
    m_bLockTouch = true;
    scheduleOnce(&CTutorialManagerUI::ShowNextTutorialStep, 0);
}

void CTutorialManagerUI::BuildArrow() {
    // An overlay attached to a screen that is not on the stage yet keeps the arrow it has until it leaves.
    DestroyArrow();
    stage::FileUtils& files = stage::FileUtils::shared();
    files.addSearchPath(kArrowFolder);
    m_pArrowReader = stage::TimelineReader::create();
    m_pArrowReader->retain();
    m_pArrowNode = m_pArrowReader->read(kArrowFile);
    if (stage::TimelineManager* manager = m_pArrowReader->animationManager()) manager->run(kArrowSequence);
    if (m_pArrowNode) {
        m_pTouchLayer->addChild(m_pArrowNode, kArrowZ);
        m_pArrowNode->setPosition(kArrowAt);
        m_pArrowNode->setAnchorPoint(stage::Point(0.5f, 0.5f));
        // Hidden at first, because a visible arrow makes EventTouchFadeScreen ignore taps.
        m_pArrowNode->setVisible(false);
    }
    files.removeSearchPath(kArrowFolder);
}

void CTutorialManagerUI::DisableTutorialLayer() {
    if (parent()) removeFromParent(true);
}

void CTutorialManagerUI::InitTutorial(stage::Node* layer, int z) {
    // Attaching comes first: if the layer is running, onEnter has then added the image folder and
    // isRunning below is true, so the folder is not added twice.
    layer->addChild(this, z);
    m_pTouchLayer = CTouchSwallowLayer::create();
    addChild(m_pTouchLayer);
    m_bInitTutorial = true;

    // The images are found through the folder the overlay adds on entering; a screen not yet on the stage gets the
    // folder for the build.
    stage::FileUtils& files = stage::FileUtils::shared();
    const bool folderForBuild = !isRunning();
    if (folderForBuild) files.addSearchPath(kImageFolder);

    m_pFadeMenu = stage::Menu::create();
    m_pFadeMenu->setPosition(kCentre);
    m_pFadeItem = stage::ImageItem::create(kFadeImage, kFadeImage, "", this, &CTutorialManagerUI::EventTouchFadeScreen);
    // If the image is missing, an empty sprite stands in, since the pointer is used below without
    // a null check. The other image parts follow the same pattern.
    if (!m_pFadeItem)
        m_pFadeItem = stage::ImageItem::create(stage::Sprite::create(), nullptr, nullptr, this,
                                               [this](stage::Object* s) { EventTouchFadeScreen(s); });
    m_pFadeItem->setOpacity(0);
    m_pFadeItem->setScale(kFadeItemScale);
    m_pFadeMenu->addItem(m_pFadeItem);
    m_pTouchLayer->addChild(m_pFadeMenu);

    m_pButtonMenu = stage::Menu::create();
    // Off screen until a MoveButton action places it over a control.
    m_pButtonMenu->setPosition(kButtonParked);
    m_pButtonItem = stage::ImageItem::create(kFadeImage, kFadeImage, "", this, &CTutorialManagerUI::EventTouchButton);
    if (!m_pButtonItem)
        m_pButtonItem = stage::ImageItem::create(stage::Sprite::create(), nullptr, nullptr, this,
                                                 [this](stage::Object* s) { EventTouchButton(s); });
    m_pButtonItem->setOpacity(0);
    m_pButtonMenu->addItem(m_pButtonItem);
    m_pTouchLayer->addChild(m_pButtonMenu, kButtonMenuZ);

    m_pFadeSprite = stage::Sprite::create(kFadeImage, stage::Rect(0, 0, 1280, 1280));
    if (!m_pFadeSprite) m_pFadeSprite = stage::Sprite::create();
    m_pFadeSprite->setPosition(kCentre);
    m_pFadeSprite->setColor(stage::Color3{0, 0, 0});
    // An opacity of 102 out of 255 darkens the screen by 40 percent.
    m_pFadeSprite->setOpacity(static_cast<std::uint8_t>(m_fFadeOpacity));
    m_pTouchLayer->addChild(m_pFadeSprite);

    m_pManagerSprite = stage::Sprite::create(kManagerImage);
    if (!m_pManagerSprite) m_pManagerSprite = stage::Sprite::create();
    m_pManagerSprite->setPosition(kManagerAway);
    m_pTouchLayer->addChild(m_pManagerSprite);

    m_pBalloonSprite = stage::Sprite::create(kBalloonImage);
    if (!m_pBalloonSprite) m_pBalloonSprite = stage::Sprite::create();
    m_pBalloonSprite->setPosition(kBalloonAt);
    m_pTouchLayer->addChild(m_pBalloonSprite);

    m_pBalloonLabel =
        stage::TextLabel::create("", kFont, 20, stage::Size(420, 130), stage::HAlign::Center, stage::VAlign::Center);
    m_pBalloonLabel->setPosition(kLabelAt);
    m_pBalloonLabel->setColor(stage::Color3{54, 53, 53});
    m_pTouchLayer->addChild(m_pBalloonLabel);

    if (folderForBuild) files.removeSearchPath(kImageFolder);
}

// Resets and screen calls ---------------------------------------------------------------------------------------

void CTutorialManagerUI::Reset(int level) {
    m_nTutorialLevel = level;
    m_nTutorialStep = 0;
    // Level and step are set even before the first attach; the rest needs the built parts, and the
    // manager sprite tells whether they exist.
    if (!m_pManagerSprite) return;
    // A script or staging run left from the old level would otherwise act on the new one.
    unscheduleAll();
    m_pManagerSprite->stopAllActions();
    m_pManagerSprite->setPosition(kManagerReset);
}

void CTutorialManagerUI::ResetTutorial() {
    Reset(kFirstLevel);
}

void CTutorialManagerUI::ResetTutorialLevel0() {
    Reset(0);
}

void CTutorialManagerUI::SetNextStep(float delay) {
    scheduleOnce(&CTutorialManagerUI::NextStepReady, delay);
}

void CTutorialManagerUI::BlackScreenOut() {
    // The hole is only hidden here and the pointer stays; RemoveHole is what takes it away. With
    // the arrow hidden, an unlocked tap on the fade screen counts again.
    if (m_pHoleSprite) m_pHoleSprite->setVisible(false);
    if (m_pArrowNode) m_pArrowNode->setVisible(false);
}

// Touches -------------------------------------------------------------------------------------------------------

void CTutorialManagerUI::EventTouchButton(stage::Object*) {
    // Unlike the fade screen, this item also works while the arrow is visible, as it lies over the
    // highlighted control.
    if (m_bLockTouch) return;
    AcceptTouch();
}

void CTutorialManagerUI::EventTouchFadeScreen(stage::Object*) {
    if (m_bLockTouch) return;
    // While a control is highlighted only a touch on it advances the tutorial.
    if (m_pArrowNode && m_pArrowNode->isVisible()) return;
    AcceptTouch();
}

void CTutorialManagerUI::AcceptTouch() {
    // Locked at once, so a second tap before the next frame is dropped and the row runs once.
    m_bLockTouch = true;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    scheduleOnce(&CTutorialManagerUI::ShowNextTutorialStep, 0);
}

// The hole ------------------------------------------------------------------------------------------------------

stage::Sprite* CTutorialManagerUI::MaskedSpriteWithSprite(stage::Sprite* textureSprite, stage::Sprite* maskSprite) {
    if (!textureSprite || !maskSprite) return nullptr;
    const stage::Size size = maskSprite->contentSize();
    // Centred so that the mask covers the canvas from corner to corner. The caller's position of
    // textureSprite is kept and decides which part shows through.
    maskSprite->setPosition(size.width / 2, size.height / 2);
    stage::Canvas* canvas = stage::Canvas::create(static_cast<float>(static_cast<int>(size.width)),
                                                  static_cast<float>(static_cast<int>(size.height)));
    if (!canvas) return nullptr;
    // The mask is copied as it is; the texture then keeps its colour only where the mask is opaque.
    maskSprite->setBlendFunc(stage::BlendFunc{stage::kGlOne, stage::kGlZero});
    if (maskSprite->texture()) maskSprite->texture()->setAliasTexParameters();
    textureSprite->setBlendFunc(stage::BlendFunc{stage::kGlDstAlpha, stage::kGlZero});
    // The order matters: the mask writes the alpha that the texture's blend then reads. Where it
    // is 0 the texture's colour is multiplied by 0, where it is 1 it stays whole; drawn last, the
    // mask would overwrite the picture.
    canvas->begin();
    canvas->drawNode(maskSprite);
    canvas->drawNode(textureSprite);
    canvas->end();
    stage::Sprite* result = stage::Sprite::createWithTexture(canvas->texture());
    if (!result) return nullptr;
    // Render textures are stored bottom-up, so the sprite is flipped to stand upright.
    result->setFlipY(true);
    // The render texture's pixels live as long as the canvas: the sprite keeps it as a hidden child.
    canvas->setVisible(false);
    result->addChild(canvas);
    return result;
}

void CTutorialManagerUI::RemoveHole() {
    if (!m_pHoleSprite) return;
    m_pHoleSprite->removeFromParent(true);
    // Cleared so that BlackScreenOut and the next RemoveHole do not touch a removed sprite.
    m_pHoleSprite = nullptr;
}
