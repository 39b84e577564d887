/*
 * Runs one reusable popup that announces a newly opened stage with an emblem, a text and a
 * timeline animation, then takes itself off the screen. ShowPopup builds the nodes on first use,
 * moves the instance to the given parent and schedules RealShow, which fills in the current stage
 * number and starts the bounce that ends in ClosePopup. The number is read from
 * episode_clear_count at the moment of showing. The container's scale doubles as the visibility
 * switch, with zero meaning hidden.
 */
#include "CPopupOpenChallenge.h"

#include <cstdio>
#include <string>

#include "CClubInfoManager.h"
#include "GameStrings.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "stage/Actions.h"
#include "stage/FileUtils.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"
#include "stage/Texture.h"
#include "stage/TextureStore.h"
#include "stage/TimelineReader.h"

CPopupOpenChallenge* CPopupOpenChallenge::m_Inst = nullptr;

namespace {

constexpr const char* kLevel = "Levels/Popup_OpenChallenge.plhs";
constexpr const char* kFont = "fonts/DFYuanW7-GBK.ttfBD";
constexpr const char* kAnimFolder = "ccb/GetItem";
constexpr const char* kAnimFile = "compensation_ani.ccbi";
constexpr int kTextOpened = 2010052;
constexpr int kSound = 2003;
constexpr float kAnimDrop = 91;

// The precision in %.3d pads with zeros to three digits, so stage 7 gives
// ChallengeIcon/cl_epipanel_emblem007.png.
std::string EmblemOf(int stage) {
    char path[64];
    std::snprintf(path, sizeof path, "ChallengeIcon/cl_epipanel_emblem%.3d.png", stage);
    return path;
}

}  // namespace

CPopupOpenChallenge* CPopupOpenChallenge::GetInstance() {
    if (!m_Inst) m_Inst = new CPopupOpenChallenge();
    return m_Inst;
}

// Detaches first, then gives up the reference from new, and clears m_Inst so that the next
// GetInstance builds a new popup.
void CPopupOpenChallenge::ResetInstance() {
    if (!m_Inst) return;
    m_Inst->removeFromParent(true);
    m_Inst->release();
    m_Inst = nullptr;
}

CPopupOpenChallenge::~CPopupOpenChallenge() {
    if (m_pLoader) m_pLoader->release();
    if (m_pReader) m_pReader->release();
}

void CPopupOpenChallenge::draw() {
    stage::Layer::draw();
}

void CPopupOpenChallenge::InitPopup() {
    m_pContainer = stage::Layer::create();
    addChild(m_pContainer);
    m_pLoader = stage::LevelLoader::create(kLevel);
    m_pLoader->addObjects(m_pContainer);
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");
    m_pContainer->setScale(0);
    m_pMessage = stage::TextLabel::create("", kFont, 18);
    m_pMessage->setPosition(285, 323);
    m_pMainLayer->addChild(m_pMessage);
    m_pEmblem = stage::Sprite::create(EmblemOf(CClubInfoManager::sharedClubInfoManager()->episode_clear_count));
    // An empty sprite stands in when the emblem image gives no sprite, so RealShow still has one
    // to set its texture on.
    if (!m_pEmblem) m_pEmblem = stage::Sprite::create();
    m_pEmblem->setPosition(285, 445);
    m_pMainLayer->addChild(m_pEmblem);
}

void CPopupOpenChallenge::onEnter() {
    stage::Layer::onEnter();
    stage::LevelSprite* body = m_pLoader->sprite("Body");
    body->setSwallow(true);
    body->onTouchBegan(this, &CPopupOpenChallenge::EventBodyDown);
    body->onTouchEnded(this, &CPopupOpenChallenge::EventBodyUp);
    stage::FileUtils& files = stage::FileUtils::shared();
    files.addSearchPath(kAnimFolder);
    if (!m_pReader) {
        m_pReader = stage::TimelineReader::create();
        m_pReader->retain();
    }
    if (m_pAnimation) m_pAnimation->removeFromParent(true);
    // onExit drops the animation, so each entry reads it again while the reader is kept. The cast
    // gives null for a root of another type, which the later uses check for.
    m_pAnimation = dynamic_cast<stage::TimelineNode*>(m_pReader->read(kAnimFile, this));
    files.removeSearchPath(kAnimFolder);
    if (m_pAnimation) {
        m_pAnimation->setVisible(false);
        addChild(m_pAnimation, 1);
        m_pAnimation->setPositionY(m_pAnimation->position().y - kAnimDrop);
    }
}

void CPopupOpenChallenge::onExit() {
    // A show still waiting for its delay must not fire after the popup has left the screen.
    unschedule(&CPopupOpenChallenge::RealShow);
    if (m_pContainer) {
        m_pContainer->stopAllActions();
        m_pContainer->setScale(0);
    }
    if (m_pAnimation) {
        m_pAnimation->removeFromParent(true);
        m_pAnimation = nullptr;
    }
    stage::Layer::onExit();
}

void CPopupOpenChallenge::ShowPopup(stage::Node* parent, float delay, int z) {
    if (!m_pLoader) InitPopup();
    // Detaching comes before addChild because a node has one parent at a time, and before
    // scheduleOnce because onExit would cancel the new timer.
    DisablePopUp();
    parent->addChild(this, z);
    CClubInfoManager::sharedClubInfoManager()->episode_cleared = 0;
    m_pContainer->setScale(0);
    scheduleOnce(&CPopupOpenChallenge::RealShow, delay);
}

void CPopupOpenChallenge::RealShow(float) {
    using namespace stage::act;
    const int opened = CClubInfoManager::sharedClubInfoManager()->episode_clear_count;
    std::string text = GetStringData(kTextOpened);
    // The first ##[] mark, four characters long, gives way to the number: "Stage ##[]" with 12
    // becomes "Stage 12". A text without the mark is shown unchanged.
    const std::size_t at = text.find("##[]");
    if (at != std::string::npos) text.replace(at, 4, std::to_string(opened));
    m_pMessage->setString(text);
    if (stage::Texture* texture = stage::TextureStore::shared().add(EmblemOf(opened))) m_pEmblem->setTexture(texture);
    m_pContainer->stopAllActions();
    m_pContainer->setScale(0.5f);
    // The steps add up to 3.4 seconds: 0.2 bouncing in, 3.0 standing, 0.2 shrinking, then an
    // instant drop to zero before ClosePopup.
    m_pContainer->runAction(
        sequence({scaleTo(0.1, 1.1f), scaleTo(0.1, 1.0f), delay(3.0), scaleTo(0.1, 1.1f), scaleTo(0.1, 0.5f),
                  scaleTo(0, 0), callFuncN(this, &CPopupOpenChallenge::ClosePopup)}));
    if (m_pAnimation) {
        m_pAnimation->setVisible(true);
        if (stage::TimelineManager* manager = m_pAnimation->manager()) manager->run("Default Timeline");
    }
    JqPlaySound(kSound, false, SOUND_TYPE_EFFECT);
}

void CPopupOpenChallenge::EventBodyDown(stage::TouchRecord*) {}

void CPopupOpenChallenge::EventBodyUp(stage::TouchRecord* record) {
    if (!IsTouchInside(record)) return;
    // This also cancels the ClosePopup at the end of the sequence, so the popup stays attached at
    // scale zero until the next ShowPopup detaches it or its parent goes.
    m_pContainer->stopAllActions();
    m_pContainer->setScale(0);
    if (m_pAnimation) m_pAnimation->setVisible(false);
}

void CPopupOpenChallenge::ClosePopup(stage::Node*) {
    DisablePopUp();
}

void CPopupOpenChallenge::DisablePopUp() {
    if (m_pContainer) m_pContainer->setScale(0);
    if (parent()) {
        // Removal drops the parent's reference while a method of this object is still running; the
        // extra one lasts until the autorelease pool drains.
        retain();
        removeFromParent(true);
        autorelease();
    }
}
