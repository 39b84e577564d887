/*
 * Shows the outcome, ticket amount and payout of a bet for the user to confirm. The scene is built
 * on the first EnablePopup and refilled on each later one. The notice handles only the press of
 * its buttons; the release goes to the handler of the bet popup, which sends the bet or closes the
 * notice. It keeps no bet data beyond what its labels show.
 */
#include "CPopupTOTONotice.h"

#include <cstdio>

#include "CGameData.h"
#include "CPopupTOTOBatting.h"
#include "GameStrings.h"
#include "TotoRules.h"
#include "stage/Actions.h"
#include "stage/FileUtils.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"
#include "stage/Texture.h"
#include "stage/TextureStore.h"

namespace {
constexpr int kCaptionText = 2090004;
const char* const kEmblemPath = "Images/TOTO/Emblem";
}  // namespace

CPopupTOTONotice* CPopupTOTONotice::create() {
    auto* popup = new CPopupTOTONotice();
    popup->autorelease();
    return popup;
}

CPopupTOTONotice::~CPopupTOTONotice() {
    if (m_pLoader) m_pLoader->release();
}

// After the first use the notice is removed and added again, so the caller must hold a reference
// that outlasts the removal.
void CPopupTOTONotice::EnablePopup(CPopupTOTOBatting* parent, int choice, int32_t emblem, const std::string& name,
                                   int32_t amount, int64_t payout, Handler handler, bool touchLock, int z) {
    CGameData::sharedGameData()->touch_lock = touchLock ? 1 : 0;
    if (!m_pLoader) {
        InitPopUp(parent, z);
    } else {
        DisablePopUp(false);
        parent->addChild(this, z);
    }
    ResetPopup(parent, choice, emblem, name, amount, payout, handler);
}

// With no parent there is nothing to remove, and the touch lock is left as it is.
void CPopupTOTONotice::DisablePopUp(bool touchLock) {
    if (!parent()) return;
    stage::Ref<stage::Node> keep(this);
    removeFromParent();
    CGameData::sharedGameData()->touch_lock = touchLock ? 1 : 0;
}

void CPopupTOTONotice::InitPopUp(stage::Node* parent, int z) {
    parent->addChild(this, z);
    m_pContainer = stage::Layer::create();
    addChild(m_pContainer);
    m_pLoader = stage::LevelLoader::create("Levels/Popup_BattingNotice.plhs");
    m_pLoader->addObjects(m_pContainer);
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");

    stage::FileUtils::shared().addSearchPath(kEmblemPath);
    m_pFlag = stage::Sprite::create("totoflag012.png");
    stage::FileUtils::shared().removeSearchPath(kEmblemPath);
    // An empty sprite replaces a missing image, so the setup here and in ResetPopup has an object
    // to work on.
    if (!m_pFlag) m_pFlag = stage::Sprite::create();
    m_pFlag->setScale(0.5f);
    m_pFlag->setPosition({199, 535});
    m_pMainLayer->addChild(m_pFlag, 11);

    m_pName = stage::TextLabel::create("", "fonts/DFYuanW7-GBK.ttf", 14, {120, 16}, stage::HAlign::Center);
    m_pName->setPosition({199, 485});
    m_pMainLayer->addChild(m_pName, 11);
    m_pAmount = stage::TextLabel::create("", "fonts/DFYuanW7-GBK.ttf", 14, {120, 16}, stage::HAlign::Center);
    m_pAmount->setPosition({354, 485});
    m_pMainLayer->addChild(m_pAmount, 11);
    m_pCaption = stage::TextLabel::create(GetStringData(kCaptionText), "fonts/DFYuanW7-GBK.ttfBD", 20);
    m_pCaption->setPosition({216, 438});
    m_pMainLayer->addChild(m_pCaption, 11);
    m_pPayout = stage::TextLabel::create("", "fonts/DFYuanW7-GBK.ttfBD", 20);
    m_pPayout->setPosition({360, 438});
    m_pMainLayer->addChild(m_pPayout, 11);
}

void CPopupTOTONotice::ResetPopup(CPopupTOTOBatting* parent, int choice, int32_t emblem, const std::string& name,
                                  int32_t amount, int64_t payout, Handler handler) {
    for (const char* button : {"Close", "OK"}) {
        stage::LevelSprite* sprite = m_pLoader->sprite(button);
        // Clears the observers of the previous show before the new pair is registered, so that one
        // tap does not reach an old handler too.
        sprite->stopTouchObservers();
        sprite->onTouchBegan(this, &CPopupTOTONotice::EventPopupButtonDown);
        sprite->onTouchEnded(parent, handler);
    }
    m_pContainer->stopAllActions();
    m_pContainer->setScale(0.5f);
    m_pContainer->runAction(stage::act::sequence({stage::act::scaleTo(0.1, 1.1f), stage::act::scaleTo(0.1, 1.0f)}));

    stage::LevelSprite* drawMark = m_pLoader->sprite("Draw");
    // Choice 1 is the draw: the scene's own mark takes the flag's place and emblem is not read.
    // For the other two, emblem 7 loads "totoflag007.png".
    if (choice == 1) {
        drawMark->setVisible(true);
        m_pFlag->setVisible(false);
    } else {
        drawMark->setVisible(false);
        char file[40];
        std::snprintf(file, sizeof file, "totoflag%.3d.png", emblem);
        stage::FileUtils::shared().addSearchPath(kEmblemPath);
        stage::Sprite* probe = stage::Sprite::create(file);
        stage::FileUtils::shared().removeSearchPath(kEmblemPath);
        if (probe) {
            // Only texture and rectangle are taken from the temporary sprite, so the flag keeps
            // its scale and position.
            m_pFlag->setTexture(probe->texture());
            m_pFlag->setTextureRect(probe->textureRect());
        }
        m_pFlag->setVisible(true);
    }
    m_pName->setString(name);
    // These are the new tickets alone, while the payout is shown as the caller worked it out.
    m_pAmount->setString("x" + toto::Comma(amount));
    m_pPayout->setString(toto::Comma(payout));
}

void CPopupTOTONotice::EventPopupButtonDown(stage::TouchRecord* record) {
    stage::LevelSprite* sprite = record->levelSprite();
    if (!sprite) return;
    sprite->setFrame(1);
    // The caption is a separate sprite, so it changes frame together with its button; the bet
    // popup's release handler sets both back to 0.
    if (sprite->uniqueName() == "OK") m_pLoader->sprite("OKText")->setFrame(1);
}
