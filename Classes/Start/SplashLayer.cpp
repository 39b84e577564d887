/*
 * Shows the logo while the channel list and then the channel states are fetched, and replaces the
 * scene by one holding the patch layer. The fade and the second fetch each set a flag, and a
 * scheduled checker hands over once both are set, in whichever order they finish. A failed fetch
 * shows a popup instead, whose default OK adds a fresh splash to the same parent and lets this one
 * remove itself. Toast notifications are shown until the handover.
 */
#include "SplashLayer.h"

#include <cstdio>

#include "CGameData.h"
#include "ChannelManager.h"
#include "DownloadErrorPopup.h"
#include "GLVInstallAsync.h"
#include "PlatformBridge.h"
#include "PreInstallLayer.h"
#include "stage/Actions.h"
#include "stage/ColorLayer.h"
#include "stage/Dict.h"
#include "stage/Engine.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Log.h"
#include "stage/NotificationCenter.h"
#include "stage/Scene.h"
#include "stage/Sprite.h"
#include "stage/Text.h"
#include "stage/TouchObservers.h"

SplashLayer* SplashLayer::create() {
    auto* layer = new SplashLayer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

SplashLayer::~SplashLayer() {
    // The registered callback captures this layer, so it must not outlive it. The flag is already
    // false when the handover removed the observer.
    if (m_observing) stage::NotificationCenter::shared().removeObserver(this, kToastNotification);
    if (m_popup) m_popup->release();
}

bool SplashLayer::init() {
    const std::string device = PlatformBridge::shared()->getDeviceName();
    stage::log("%s", device.c_str());
    GLVInstallAsync::setIndex();
    m_popup = nullptr;
    addChild(stage::ColorLayer::create(stage::Color4{255, 255, 255, 255}));
    // Both flags are cleared before the fade and the fetch begin, because their callbacks set
    // them.
    m_statesDone = m_logoDone = false;
    ShowLogo();
    startNetworkConnect();
    schedule(&SplashLayer::finishChecker, 0.1);
    return true;
}

void SplashLayer::ShowLogo() {
    const stage::Size win = stage::Engine::shared().windowSize();
    stage::Sprite* logo = stage::Sprite::create(kLogo);
    if (!logo) logo = stage::Sprite::create();  // the splash still ends after its fade
    logo->setPosition(win.width / 2, win.height / 2);
    logo->setOpacity(0);
    // The fade's end, after 0.3 seconds, is what sets m_logoDone, so the action is needed even
    // when the sprite has no picture.
    logo->runAction(
        stage::act::sequence({stage::act::fadeIn(0.3), stage::act::callFunc(this, &SplashLayer::setSplashFinish)}));
    addChild(logo);
    stage::NotificationCenter::shared().addObserver(
        this, [this](stage::Object* payload) { showToast(payload); }, kToastNotification);
    m_observing = true;
}

void SplashLayer::setSplashFinish() {
    m_logoDone = true;
}

void SplashLayer::startNetworkConnect() {
    // The whole free-memory figure decides; showing a popup never changes the flag.
    CGameData::sharedGameData()->low_memory =
        CGameData::IsLowMemorySpace(PlatformBridge::shared()->getFreeMemorySpace()) ? 1 : 0;
    ChannelManager::sharedChannelManager()->refreshChannelList(this, &SplashLayer::refreshSuccess,
                                                               &SplashLayer::refreshError);
}

void SplashLayer::refreshSuccess(stage::Node*, void*) {
    stage::log("refreshSuccess");
    // The second fetch is started from an action on this layer rather than directly in the first
    // fetch's callback.
    runAction(stage::act::callFunc(this, &SplashLayer::runRefreshServerState));
}

void SplashLayer::runRefreshServerState() {
    ChannelManager::sharedChannelManager()->refreshChannelState(this, &SplashLayer::refreshSuccess1,
                                                                &SplashLayer::refreshError);
}

void SplashLayer::refreshSuccess1(stage::Node*, void*) {
    m_statesDone = true;
}

void SplashLayer::finishChecker(float) {
    // After a failed fetch m_statesDone stays false, so the checker keeps waiting and does not
    // change the scene under the popup.
    if (!m_statesDone || !m_logoDone) return;
    // Unscheduled before the handover, so the scene is replaced only once.
    unschedule(&SplashLayer::finishChecker);
    finishNetworkConnect();
}

void SplashLayer::finishNetworkConnect() {
    if (m_observing) {
        stage::NotificationCenter::shared().removeObserver(this, kToastNotification);
        m_observing = false;
    }
    dropPopup();
    m_state = State::HandedOver;
    stage::Scene* scene = stage::Scene::create();
    if (PreInstallLayer* patch = PreInstallLayer::create("")) scene->addChild(patch);
    stage::log("Finish SplashScreen");
    stage::Engine::shared().replaceScene(scene);
}

void SplashLayer::showToast(stage::Object* payload) {
    auto* dict = dynamic_cast<stage::Dict*>(payload);
    // Payloads of another type are ignored, as is a toast that arrives after the handover cleared
    // the flag.
    if (!dict || !m_observing) return;
    char name[64];
    // The number is padded to two digits: value 3 picks "Images/toastpop_03.png".
    std::snprintf(name, sizeof name, "Images/toastpop_%02d.png", dict->getInt("value"));
    const stage::Size win = stage::Engine::shared().windowSize();
    stage::Sprite* toast = stage::Sprite::create(name);
    if (!toast) return;  // an unreadable toast picture shows nothing
    toast->setPosition(win.width * 0.5f, win.height * 0.15f);
    toast->setOpacity(0);
    // A toast lives 4.6 seconds, 0.3 in, 4.0 shown and 0.3 out, and then removes itself.
    toast->runAction(stage::act::sequence({stage::act::fadeIn(0.3), stage::act::delay(4.0), stage::act::fadeOut(0.3),
                                           stage::act::callFuncN([](stage::Node* n) { n->removeFromParent(); })}));
    addChild(toast, 9999);
}

void SplashLayer::refreshError(stage::Node*, void* data) {
    // The pointer goes back to the base type first and only then down to the text type, since a
    // void pointer must be read as the type it was made from. Null gives an empty message.
    auto* text = static_cast<stage::Text*>(static_cast<stage::Object*>(data));
    const std::string message = text ? text->str() : std::string();
    stage::log("refreshError %s", message.c_str());
    showErrorPopup(message);
}

void SplashLayer::dropPopup() {
    if (m_popup) m_popup->release();
    m_popup = nullptr;
    // A popup replaced by a later one takes its layer along; else every popup would leave an empty layer.
    if (m_popupLayer) m_popupLayer->removeFromParent();
    m_popupLayer = nullptr;
    // Both sprites belong to the popup's document and must not be used once it is released.
    m_ok = m_okText = nullptr;
}

void SplashLayer::showErrorPopup(const std::string& text, ButtonHandler onOk) {
    // Any earlier popup goes first, since the members below are overwritten and its reference
    // would be lost.
    dropPopup();
    m_state = State::Error;
    DownloadErrorPopup p = DownloadErrorPopup::Show(this, text, DownloadErrorPopup::Layout::Normal);
    m_popup = p.loader;
    m_popupLayer = p.layer;
    m_ok = p.ok;
    m_okText = p.okText;
    m_ok->onTouchBegan(this, &SplashLayer::EventButtonDown);
    // Without a handler of its own, the popup's OK restarts the splash through EventButtonUp.
    m_ok->onTouchEnded(this, onOk ? onOk : &SplashLayer::EventButtonUp);
}

void SplashLayer::EventButtonDown(stage::TouchRecord* touch) {
    stage::LevelSprite* s = touch->levelSprite();
    if (!s) return;
    s->setFrame(1);
    if (s->uniqueName() == "OK" && m_okText) m_okText->setFrame(1);
}

void SplashLayer::EventButtonUp(stage::TouchRecord* touch) {
    stage::LevelSprite* s = touch->levelSprite();
    if (!s) return;
    s->setFrame(0);
    if (s->uniqueName() != "OK") return;
    // The new name makes a second release of the same button fail the test above, so one popup
    // adds only one fresh splash.
    s->setUniqueName("finish");
    if (m_okText) m_okText->setFrame(0);
    if (stage::Node* holder = parent()) {
        if (SplashLayer* fresh = SplashLayer::create()) holder->addChild(fresh);
    }
    // The old layer stays for 2.3 seconds beside the fresh one, then stops its actions and timers
    // and leaves the parent.
    runAction(stage::act::sequence({stage::act::delay(2.3), stage::act::callFuncN([](stage::Node* n) {
                                        n->stopAllActions();
                                        n->unscheduleAll();
                                        n->removeFromParent();
                                    })}));
    // The popup's objects go with its document; the touched sprite is among them, so it goes after this call.
    stage::LevelLoader* old = m_popup;
    // Cleared so that the destructor does not release the same popup a second time.
    m_popup = nullptr;
    m_ok = m_okText = nullptr;
    if (old) old->autorelease();
}
