/*
 * Builds the manager screen and changes it in response to touches. onEnter loads the level and
 * then fills the main layer with the manager list, the work rows, the costume strip and the
 * labels, in an order in which later steps use layers made by earlier ones. The touch handlers
 * find their sprites by name in the loader and keep two indexes: the manager on show and the main
 * manager. Choosing another manager fades the picture out, swaps it while it is invisible and
 * fades it in again. The work rows and the costume strip both stay alive, and the one not in use
 * is moved out of view.
 */
#include "CManagerHome.h"

#include <cstdio>
#include <cstdlib>

#include "UiConventions.h"
#include "CGameData.h"
#include "CTopUI.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "findParent.h"
#include "stage/Actions.h"
#include "stage/Ease.h"
#include "stage/Engine.h"
#include "stage/FileUtils.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Shader.h"
#include "stage/TextLabel.h"
#include "stage/TextureStore.h"
#include "stage/Touch.h"

namespace {
constexpr const char* kLevelFile = "Levels/ManagerHome.plhs";
constexpr const char* kSheet = "ManagerHome.pshs";
constexpr const char* kSearchPath = "Images/Manager";
constexpr const char* kLabelFont = "fonts/DFYuanW7-GBK.ttfBD";
constexpr const char* kPriceFont = "fonts/arialbd.ttf";
// Shared by the picture and the silhouette, so that the silhouette covers the picture exactly.
constexpr stage::Point kPicturePoint{389, 390};

// The costume strip: slot 1 in front, 0 and 2 smaller and behind.
struct tagCostumeSlot {
    float scale;
    float pictureScale;
    // Distance of the in-use badge below the slot's centre: with the centre at y 110 the front
    // badge sits at 50 and the side badges at 60.
    float badgeBelow;
    // Depth of the panel alone. At -10 a side panel lies behind its own picture and badges, which
    // use -5 to -2, and all of these lie behind the front slot at 0.
    int backZ;
};
constexpr tagCostumeSlot kCostumeSlots[3] = {{0.8f, 0.27f, 50, -10}, {1.0f, 0.33f, 60, 0}, {0.8f, 0.27f, 50, -10}};

// Returns null for a missing record, so a handler needs only one test before it uses the sprite.
stage::LevelSprite* SpriteOf(stage::TouchRecord* record) {
    return record ? record->levelSprite() : nullptr;
}
}  // namespace

CManagerHome* CManagerHome::create() {
    auto* layer = new CManagerHome();
    // The new layer is autoreleased, so the caller has to add it to a parent or retain it to keep
    // it.
    layer->autorelease();
    return layer;
}

CManagerHome::~CManagerHome() {
    // Covers a layer destroyed while it still holds the loader; after onExit the pointer is null
    // and nothing is released twice.
    if (m_pLoader) m_pLoader->release();
}

// Manager 2 in costume 1 gives "Manager2/Manager2_1.png", found through the search path that
// onEnter adds. Even with the widest 32-bit numbers the text needs 54 bytes, so it fits the
// buffer.
std::string CManagerHome::PicturePath(int manager, int costume) {
    char path[64];
    std::snprintf(path, sizeof(path), "Manager%d/Manager%d_%d.png", manager, manager, costume);
    return path;
}

// Callers use the result without a test, so a name passed here must exist in the level. Where a
// sprite may be absent, the code calls findSprite and checks for null.
stage::LevelSprite* CManagerHome::Take(const char* name) {
    return m_pLoader->sprite(name);
}

void CManagerHome::onEnter() {
    stage::Layer::onEnter();
    // Added before the first picture is created, since the manager pictures are named relative to
    // this folder.
    stage::FileUtils::shared().addSearchPath(kSearchPath);
    const stage::Size win = stage::Engine::shared().windowSize();
    m_pBackground = stage::Sprite::create("mg_background.png");
    if (m_pBackground) {
        m_pBackground->setPosition({win.width / 2, win.height / 2});
        addChild(m_pBackground, -10);
    }
    // This layer owes the loader one release, given in onExit or else in the destructor.
    m_pLoader = stage::LevelLoader::createFromCache(kLevelFile);
    m_pLoader->addObjects(this);
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");
    m_pPicture = stage::Sprite::create(PicturePath(m_nSelected, m_nCostume[m_nSelected]));
    // An empty sprite stands in when the picture cannot be loaded, so later texture changes and
    // actions always have a node to work on.
    if (!m_pPicture) m_pPicture = stage::Sprite::create();
    m_pPicture->setPosition(kPicturePoint);
    m_pPicture->setOpacity(0);
    // Starts invisible, waits half a second and fades in over one second, so it is fully shown
    // after 1.5 seconds.
    m_pPicture->runAction(stage::act::sequence({stage::act::delay(0.5), stage::act::fadeIn(1.0)}));
    m_pMainLayer->addChild(m_pPicture, 5);
    m_pSilhouette = stage::Sprite::create(PicturePath(m_nSelected, 0));
    if (!m_pSilhouette) m_pSilhouette = stage::Sprite::create();
    m_pSilhouette->setPosition(kPicturePoint);
    // Stays hidden until a manager that is not owned is chosen. Its depth of 6 puts it over the
    // picture at 5.
    m_pSilhouette->setVisible(false);
    m_pMainLayer->addChild(m_pSilhouette, 6);
    CTopUI::GetInstance()->InitTopUI(this, 50);
    // The three steps after this one need sprites or layers that exist by then; InitLabel in
    // particular adds a label to the costume layer and must come after InitCostumeList.
    InitGUI();
    InitManagerList();
    InitCostumeList();
    InitLabel();
}

void CManagerHome::onExit() {
    if (m_pLoader) {
        m_pLoader->release();
        // Cleared so that the destructor does not release the loader a second time.
        m_pLoader = nullptr;
    }
    stage::FileUtils::shared().removeSearchPath(kSearchPath);
    stage::Layer::onExit();
}

void CManagerHome::InitGUI() {
    // The three bottom buttons share one pair of handlers, which tell them apart by unique name.
    for (const char* name : {"Back", "SetMain", "BuyManager"}) {
        stage::LevelSprite* s = Take(name);
        s->onTouchBegan(this, &CManagerHome::EventBottomButtonDown);
        s->onTouchEnded(this, &CManagerHome::EventBottomButtonUp);
    }
    for (const char* name : {"SetMainText", "MainCheck", "BuyManagerText", "Diamond", "Mid_RightClick"}) Take(name);
    Take("Mid_LeftClick")->setVisible(true);
    for (int t = 0; t < 2; ++t) {
        char name[16];
        std::snprintf(name, sizeof(name), "Mid_Tab%d", t);
        stage::LevelSprite* s = Take(name);
        // Frame 1 is the lit state. Tab 0 starts lit, matching the work rows that are in view at
        // the start.
        s->setFrame(t == 0 ? 1 : 0);
        s->onTouchBegan(this, &CManagerHome::EventMidTabDown);
        s->onTouchEnded(this, &CManagerHome::EventMidTabUp);
    }
    // The rows get a layer of their own so that a tab change can move them all by setting one
    // position.
    m_pWorkLayer = stage::Layer::create();
    m_pMainLayer->addChild(m_pWorkLayer);
    for (int k = 0; k < 3; ++k) {
        // Each row lies 96 below the one before, which puts the three buttons at y 361, 265 and
        // 169.
        const float dy = 96.0f * static_cast<float>(k);
        stage::LevelSprite* work = m_pLoader->newSprite("mg_managerbtn", "MG_H_Image0", kSheet, m_pWorkLayer);
        work->prepareAnimation("MG_H_WorkBtn", kSheet);
        work->setPosition({183, 361 - dy});
        work->onTouchBegan(this, &CManagerHome::EventPressDown);
        work->onTouchEnded(this, &CManagerHome::EventPressUp);
        stage::LevelSprite* clock = m_pLoader->newSprite("mg_managerbtn_clock", "MG_H_Image0", kSheet, m_pWorkLayer);
        clock->prepareAnimation("MG_H_Time", kSheet);
        clock->setPosition({146, 349 - dy});
        stage::TextLabel* item = stage::TextLabel::create("Item Card - 1", kLabelFont, 16, {200, 128});
        item->setColor({69, 31, 0});
        item->setPosition({183, 370 - dy});
        m_pWorkLayer->addChild(item, 1);
        stage::TextLabel* time = stage::TextLabel::create("01:00:00", kLabelFont, 16, {200, 128});
        time->setColor({255, 212, 0});
        time->setPosition({195, 349 - dy});
        m_pWorkLayer->addChild(time, 1);
    }
    for (const char* name : {"Arrow0", "Arrow1"}) {
        stage::LevelSprite* s = Take(name);
        s->onTouchBegan(this, &CManagerHome::EventArrowDown);
        s->onTouchEnded(this, &CManagerHome::EventArrowUp);
        // The arrows belong to the costume tab and take no touches until EventMidTabUp opens it.
        s->setTouchDisabled(true);
    }
    // The button and its two captions lie on the same point and start hidden. Only the button gets
    // touch handlers; the captions are just shown or hidden over it.
    const struct {
        const char* name;
        const char* anim;
    } costumeButtons[] = {{"iv_btn", "IV_Button0"}, {"iv_btn_equip", "IV_EquipText"}, {"iv_btn_buy", "IV_BuyText"}};
    for (const auto& b : costumeButtons) {
        stage::LevelSprite* s = m_pLoader->newSprite(b.name, "IV_Image0", "ItemEquip.pshs", m_pMainLayer);
        s->prepareAnimation(b.anim, "ItemEquip.pshs");
        s->setPosition({183, 135});
        s->setVisible(false);
        // Compared as std::string because == on two char pointers would compare addresses, not
        // text.
        if (std::string(b.name) == "iv_btn") {
            s->onTouchBegan(this, &CManagerHome::EventPressDown);
            s->onTouchEnded(this, &CManagerHome::EventPressUp);
            s->setTouchDisabled(true);
        }
    }
}

void CManagerHome::InitManagerList() {
    stage::Layer* container = stage::Layer::create();
    // Tab i starts at kTabWidth times i, so this width holds all tabs side by side without a gap.
    container->setContentSize({kTabWidth * kManagers, 62});
    for (int i = 0; i < kManagers; ++i) {
        const stage::Point at{kTabWidth * static_cast<float>(i), 0};
        stage::LevelSprite* tab = m_pLoader->newSprite("mg_category_mpanel", "MG_H_Image0", kSheet, container);
        tab->prepareAnimation("MG_H_TabBtn", kSheet);
        // The name carries the index: EventManagerListUp reads "Select3" back as 3, so the two
        // formats must stay in step.
        tab->setUniqueName("Select" + std::to_string(i));
        tab->setAnchorPoint({0, 0});
        tab->setPosition(at);
        tab->onTouchBegan(this, &CManagerHome::EventManagerListDown);
        tab->onTouchEnded(this, &CManagerHome::EventManagerListUp);
        char path[64];
        std::snprintf(path, sizeof(path), "Manager%d/Manager%d_Tab.png", i, i);
        // A missing tab picture is left out, and the tab beneath it still works.
        if (stage::Sprite* picture = stage::Sprite::create(path)) {
            picture->setAnchorPoint({0, 0});
            picture->setPosition(at);
            container->addChild(picture, 1);
        }
        if (!IsOwned(i)) {
            stage::LevelSprite* lock =
                m_pLoader->newSprite("mg_category_mpanel_lock", "MG_H_Image0", kSheet, container);
            lock->setAnchorPoint({0, 0});
            lock->setPosition(at);
            // Depth 2 draws the lock over the tab picture at 1, while the selection frame and the
            // main marker at 3 stay on top of it.
            container->reorderChild(lock, 2);
        }
    }
    m_pSelectFrame = m_pLoader->newSprite("mg_category_mpanel_select", "MG_H_Image0", kSheet, container);
    m_pSelectFrame->setAnchorPoint({0, 0});
    m_pSelectFrame->setPosition({0, 0});
    container->reorderChild(m_pSelectFrame, 3);
    m_pMainMarker = m_pLoader->newSprite("mg_category_mpanel_main", "MG_H_Image0", kSheet, container);
    m_pMainMarker->setAnchorPoint({0, 0});
    m_pMainMarker->setPosition({kTabWidth * static_cast<float>(m_nMain), 0});
    container->reorderChild(m_pMainMarker, 3);
    m_pManagerList = stage::ScrollPane::create({462, 62}, container);
    m_pManagerList->setDirection(stage::ScrollDirection::Horizontal);
    // The pane shows a window 462 wide; it is given the full container size so that the remaining
    // tabs can be scrolled to.
    m_pManagerList->setContentSize(container->contentSize());
    m_pManagerList->setPosition({52, 697});
    m_pManagerList->setDelegate(this);
    m_pManagerList->setContentOffset({0, 0});
    m_pMainLayer->addChild(m_pManagerList, 10);
}

void CManagerHome::InitCostumeList() {
    m_pCostumeLayer = stage::Layer::create();
    // Parked far to the left because the work tab is open first. EventMidTabUp sets x to 0 to
    // bring it in.
    m_pCostumeLayer->setPositionX(-2000);
    m_pMainLayer->addChild(m_pCostumeLayer);
    stage::Layer* container = stage::Layer::create();
    container->setContentSize({249, 222});
    m_pCostumeContainer = container;
    for (int j = 0; j < 3; ++j) {
        const tagCostumeSlot& slot = kCostumeSlots[j];
        // The slots stand 83 apart, at x 0, 83 and 166, and three of these steps make up the
        // container width of 249.
        const stage::Point at{83.0f * static_cast<float>(j), 110};
        const bool front = j == 1;
        // Creates one sprite of a slot and tags it, so it can later be found in the container by
        // tag. Tags are a base plus the slot number, so the bases must lie at least three apart to
        // stay distinct.
        const auto place = [&](const char* name, int tag, float scale, stage::Point p, int z) {
            stage::LevelSprite* s = m_pLoader->newSprite(name, "MG_H_Image0", kSheet, container);
            s->setTag(tag);
            s->setScale(scale);
            s->setPosition(p);
            container->reorderChild(s, z);
        };
        place("mg_costume_panel", kCostumePanelTag + j, slot.scale, at, slot.backZ);
        if (stage::Sprite* picture = stage::Sprite::create(PicturePath(j, 0))) {
            picture->setTag(kCostumePictureTag + j);
            picture->setScale(slot.pictureScale);
            picture->setPosition(at);
            container->addChild(picture, front ? 0 : -5);
        }
        place("mg_costume_panel_use", kCostumeUseTag + j, slot.scale, {at.x, at.y - slot.badgeBelow}, front ? 0 : -4);
        place("mg_costume_panel_lock", kCostumeLockTag + j, slot.scale, at, front ? 0 : -3);
        // Only the front slot shows a price; the side slots get a lock icon instead.
        if (front) {
            stage::LevelSprite* ball =
                m_pLoader->newSprite("common_goldenball", "TopUI_Back1", "TopUI.pshs", container);
            ball->setTag(kCostumeBallTag);
            ball->setPosition({at.x + 30, at.y - 35});
            stage::TextLabel* price = stage::TextLabel::create("950", kPriceFont, 22);
            // Anchored at the right edge, so a longer price grows to the left. Its right end stays
            // at x 98, clear of the ball's centre at 113.
            price->setAnchorPoint({1, 0.5f});
            price->setPosition({at.x + 15, at.y - 35});
            price->setTag(kCostumePriceTag);
            container->addChild(price);
        } else {
            place("mg_costume_panel_lockicon", kCostumeLockIconTag + j, slot.scale, at, -2);
        }
    }
    m_pCostumeView = stage::ScrollPane::create({265, 222}, container);
    m_pCostumeView->setDirection(stage::ScrollDirection::Horizontal);
    m_pCostumeView->setContentSize(container->contentSize());
    m_pCostumeView->setPosition({50, 169});
    m_pCostumeView->setDelegate(this);
    // The strip cannot be dragged by hand.
    m_pCostumeView->setTouchEnabled(false);
    m_pCostumeView->setContentOffset({50, 0});
    m_pCostumeLayer->addChild(m_pCostumeView, 10);
    // Slot 0 shows as worn, slots 1 and 2 as locked.
    for (int tag : {kCostumeUseTag + 1, kCostumeUseTag + 2, kCostumeLockTag, kCostumeLockIconTag})
        if (stage::Node* n = container->childByTag(tag)) n->setVisible(false);
}

void CManagerHome::InitLabel() {
    char text[64];
    std::snprintf(text, sizeof(text), "활동 중 : %d / %d", 0, 3);
    stage::TextLabel* active = stage::TextLabel::create(text, kLabelFont, 16);
    active->setColor({80, 187, 255});
    active->setAnchorPoint({0, 0.5f});
    active->setPosition({54, 682});
    m_pMainLayer->addChild(active, 13);
    std::snprintf(text, sizeof(text), "보유코스츔 갯수: %d개", 1);
    stage::TextLabel* count = stage::TextLabel::create(text, kLabelFont, 16);
    count->setColor({80, 187, 255});
    count->setPosition({183, 415});
    // Added to the costume layer, so it comes and goes with that tab, while the label above sits
    // on the main layer and stays on both.
    m_pCostumeLayer->addChild(count);
    m_pSpeech = stage::TextLabel::create("...", kLabelFont, 16, {200, 128});
    m_pSpeech->setPosition({187, 580});
    m_pMainLayer->addChild(m_pSpeech, 13);
    m_pPrice = stage::TextLabel::create("950", kPriceFont, 28);
    m_pPrice->setAnchorPoint({1, 0.5f});
    m_pPrice->setPosition({429, 281});
    // Shown by EventManagerListUp once a manager that is not owned is chosen.
    m_pPrice->setVisible(false);
    m_pMainLayer->addChild(m_pPrice, 13);
}

// Buttons --------------------------------------------------------------------------------------------------------

void CManagerHome::EventBottomButtonDown(stage::TouchRecord* record) {
    stage::LevelSprite* s = SpriteOf(record);
    if (!s) return;
    s->setFrame(1);
    // A caption is named after its button, "SetMain" with "SetMainText" for example, and is lit
    // along with it. A button without a caption is accepted.
    if (stage::LevelSprite* text = m_pLoader->findSprite(s->uniqueName() + "Text")) text->setFrame(1);
}

void CManagerHome::EventBottomButtonUp(stage::TouchRecord* record) {
    stage::LevelSprite* s = SpriteOf(record);
    if (!s) return;
    // Reset before the inside test, so that a finger lifted elsewhere also leaves the button and
    // its caption unlit.
    s->setFrame(0);
    if (stage::LevelSprite* text = m_pLoader->findSprite(s->uniqueName() + "Text")) text->setFrame(0);
    if (!IsTouchInside(record)) return;
    const std::string& name = s->uniqueName();
    if (name == "Back") {
        JQScene::GoThroughLoading(this, JQSCENE_HOME);
    } else if (name == "SetMain") {
        // Leaves the same state EventManagerListUp sets up for an owned main manager: the button
        // hidden and deaf to touches, the check mark shown. The marker in the list moves to the
        // new main tab.
        m_nMain = m_nSelected;
        m_pMainMarker->setPosition({kTabWidth * static_cast<float>(m_nMain), 0});
        s->setVisible(false);
        s->setTouchDisabled(true);
        Take("SetMainText")->setVisible(false);
        Take("MainCheck")->setVisible(true);
    }
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CManagerHome::EventManagerListDown(stage::TouchRecord* record) {
    // Remembered so that the release can tell a tap from a drag.
    if (record && record->touch) m_ptTouchDown = record->touch->locationInView();
}

void CManagerHome::EventManagerListUp(stage::TouchRecord* record) {
    stage::LevelSprite* s = SpriteOf(record);
    if (!s || !record->touch) return;
    const int moved = static_cast<int>(std::abs(record->touch->locationInView().y - m_ptTouchDown.y));
    if (moved > kTapSlop) return;
    // The release point is converted into the tab's own space, so the bounds test holds wherever
    // the list has been scrolled to.
    const stage::Point local = s->convertToNodeSpace(record->touch->location());
    const stage::Size size = s->contentSize();
    if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height) return;
    int n = -1;
    // The index is checked against the range before it is used to reach into the per-manager data.
    // A tap on the manager already on show changes nothing and plays no sound.
    if (std::sscanf(s->uniqueName().c_str(), "Select%d", &n) != 1 || n < 0 || n >= kManagers || n == m_nSelected)
        return;
    m_pSelectFrame->setPositionX(s->positionX());
    m_nSelected = n;
    // One of three states follows: not owned shows the price and the buy controls, owned but not
    // main shows SetMain, and owned and main shows the check mark.
    const bool owned = IsOwned(n);
    m_pPrice->setVisible(!owned);
    stage::LevelSprite* buy = Take("BuyManager");
    buy->setVisible(!owned);
    buy->setTouchDisabled(owned);
    Take("BuyManagerText")->setVisible(!owned);
    Take("Diamond")->setVisible(!owned);
    stage::LevelSprite* setMain = Take("SetMain");
    const bool canSetMain = owned && n != m_nMain;
    setMain->setVisible(canSetMain);
    setMain->setTouchDisabled(!canSetMain);
    Take("SetMainText")->setVisible(canSetMain);
    Take("MainCheck")->setVisible(owned && n == m_nMain);
    // Stops a fade still running, including the first one from onEnter, so that two actions do not
    // both drive the opacity.
    m_pPicture->stopAllActions();
    stage::FiniteAction* out = stage::act::easeOut(stage::act::fadeOut(0.2), 2);
    m_pPicture->runAction(
        stage::act::sequence({out, stage::act::callFunc([this] { ManagerOutFinished(); }), out->reverse()}));
    // The speech only fades out here; ManagerOutFinished brings it back once the new text is set.
    m_pSpeech->runAction(stage::act::easeOut(stage::act::fadeOut(0.2), 2));
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CManagerHome::ManagerOutFinished() {
    // Read at the moment of the swap rather than passed in, so the picture follows the latest
    // choice.
    const int n = m_nSelected;
    if (IsOwned(n)) {
        m_pPicture->setTexture(stage::TextureStore::shared().add(PicturePath(n, m_nCostume[n])));
        m_pSilhouette->setVisible(false);
        m_pSpeech->setString("...");
    } else {
        // A manager that is not owned is shown in costume 0. Picture and silhouette get the same
        // texture, so their outlines match.
        stage::Texture* texture = stage::TextureStore::shared().add(PicturePath(n, 0));
        m_pPicture->setTexture(texture);
        m_pSilhouette->setTexture(texture);
        m_pSilhouette->setVisible(true);
        stage::Shader* shader = stage::Shader::create("PositionTextureColor", "Shader/BlackColor.fsh");
        // Attribute slots are bound before the link because in OpenGL a binding takes effect only
        // when the program is linked.
        shader->addAttribute("a_position", 0);
        shader->addAttribute("a_texCoord", 2);
        shader->link();
        shader->updateUniforms();
        stage::setShaderProgram(m_pSilhouette, shader);
        m_pSpeech->setString(kNotOwnedSpeech);
    }
    m_pSpeech->runAction(stage::act::easeIn(stage::act::fadeIn(0.2), 2));
}

void CManagerHome::EventMidTabDown(stage::TouchRecord* record) {
    stage::LevelSprite* s = SpriteOf(record);
    int t = -1;
    // The open tab is already lit, so a press on it is ignored; the release handler makes the same
    // test.
    if (!s || std::sscanf(s->uniqueName().c_str(), "Mid_Tab%d", &t) != 1 || t == m_nMidTab) return;
    s->setFrame(1);
}

void CManagerHome::EventMidTabUp(stage::TouchRecord* record) {
    stage::LevelSprite* s = SpriteOf(record);
    int t = -1;
    if (!s || std::sscanf(s->uniqueName().c_str(), "Mid_Tab%d", &t) != 1 || t < 0 || t > 1 || t == m_nMidTab) return;
    if (!IsTouchInside(record)) {
        // Only the tab that is not open can get here, so unlighting it never darkens the open one.
        s->setFrame(0);
        return;
    }
    m_nMidTab = t;
    // Everything below follows from this one value, which keeps the highlights, the layers and the
    // button states in step with the open tab.
    const bool costume = t == 1;
    Take("Mid_LeftClick")->setVisible(!costume);
    Take("Mid_RightClick")->setVisible(costume);
    Take("Mid_Tab0")->setFrame(costume ? 0 : 1);
    Take("Mid_Tab1")->setFrame(costume ? 1 : 0);
    // The two layers trade places: the one in use goes to x 0 and the other to -2000. Nothing is
    // rebuilt, so both keep their content.
    m_pWorkLayer->setPositionX(costume ? -2000 : 0);
    m_pCostumeLayer->setPositionX(costume ? 0 : -2000);
    for (const char* name : {"Arrow0", "Arrow1"}) {
        stage::LevelSprite* arrow = Take(name);
        arrow->setVisible(costume);
        // Touch is switched together with visibility, so that a hidden arrow does not react.
        arrow->setTouchDisabled(!costume);
    }
    if (stage::LevelSprite* b = m_pLoader->findSprite("iv_btn")) {
        b->setVisible(costume);
        b->setTouchDisabled(!costume);
    }
    // The equip caption shares its point with the buy caption, so it stays hidden and the two
    // never overlap.
    if (stage::LevelSprite* b = m_pLoader->findSprite("iv_btn_equip")) b->setVisible(false);
    if (stage::LevelSprite* b = m_pLoader->findSprite("iv_btn_buy")) b->setVisible(costume);
}

void CManagerHome::EventArrowDown(stage::TouchRecord* record) {
    if (stage::LevelSprite* s = SpriteOf(record)) s->setFrame(1);
}

void CManagerHome::EventArrowUp(stage::TouchRecord* record) {
    stage::LevelSprite* s = SpriteOf(record);
    if (!s) return;
    // The arrow is unlit wherever the finger lifts; the sound comes only for a release on the
    // arrow itself.
    s->setFrame(0);
    if (IsTouchInside(record)) JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CManagerHome::EventPressDown(stage::TouchRecord* record) {
    if (stage::LevelSprite* s = SpriteOf(record)) s->setFrame(1);
}

// Serves the work rows and the costume button alike and restores the normal frame without testing
// where the finger was lifted.
void CManagerHome::EventPressUp(stage::TouchRecord* record) {
    if (stage::LevelSprite* s = SpriteOf(record)) s->setFrame(0);
}
