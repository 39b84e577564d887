/*
 * Keeps one overlay and its loaded layout for reuse. The first show goes through InitPopUp, which
 * loads the layout and fills the sprite pointers; later shows move the same node to the new parent
 * and restart its animation. Hiding detaches the node but keeps the layout.
 */
#include "CConnectLoadingUI.h"

#include "JqStaticInstance.h"

#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"

CConnectLoadingUI* CConnectLoadingUI::m_Inst = nullptr;

namespace {

constexpr const char* kLevelFile = "Levels/Connect.plhs";

}  // namespace

CConnectLoadingUI* CConnectLoadingUI::GetInstance() {
    return JqStaticInstance(m_Inst);
}

CConnectLoadingUI::CConnectLoadingUI() = default;

CConnectLoadingUI::~CConnectLoadingUI() {
    if (m_pLoader) m_pLoader->release();
}

void CConnectLoadingUI::onEnter() {
    stage::Layer::onEnter();
}

void CConnectLoadingUI::onExit() {
    // An overlay that leaves the stage together with its parent does not pass through
    // DisableConnectLayer, so the flag is cleared here too; left set, it would keep screens
    // ignoring their buttons.
    m_bShown = false;
    stage::Layer::onExit();
}

void CConnectLoadingUI::draw() {
    stage::Layer::draw();
}

void CConnectLoadingUI::InitPopUp(stage::Node* parent, int z) {
    m_bShown = true;
    if (parent) parent->addChild(this, z);
    m_pBackLayer = stage::Layer::create();
    addChild(m_pBackLayer);
    m_pLoader = stage::LevelLoader::create(kLevelFile);
    m_pLoader->addObjects(m_pBackLayer);
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");
    m_pAniSprite = m_pLoader->sprite("Ani");
    m_pAniSprite->setAnimationLoop(true);
    m_pAniSprite->restartAnimation();
    m_pAniSprite->scheduleUpdate();
}

void CConnectLoadingUI::EnableConnectLayer(stage::Node* parent, bool showBack, int z) {
    if (!m_pLoader) {
        InitPopUp(parent, z);
        m_pBackLayer->setVisible(showBack);
        return;
    }
    // Detaches from any earlier parent before the new addChild. This also clears m_bShown and
    // hides the sprite, so both are set again afterwards.
    DisableConnectLayer();
    m_bShown = true;
    if (parent) parent->addChild(this, z);
    m_pBackLayer->setVisible(showBack);
    m_pAniSprite->setVisible(true);
    m_pAniSprite->restartAnimation();
}

void CConnectLoadingUI::DisableConnectLayer() {
    m_bShown = false;
    if (!parent()) return;
    if (m_pAniSprite) {
        m_pAniSprite->setVisible(false);
        m_pAniSprite->pauseAnimation();
    }
    removeFromParent(false);
}
