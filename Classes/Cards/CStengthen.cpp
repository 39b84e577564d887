/*
 * Drives the screen that uses up squad cards to improve one target card, in two categories that
 * share the handlers, the card picker and the result popup. A slot tap opens the picker, a tap
 * there fills the slot, and the start button sends the request. The strength category waits for
 * the reply before its animation; the potential category starts its animation first and lets the
 * result catch up. m_bBusy and touch_lock hold off input meanwhile, and m_nResult carries the
 * outcome: -1 while open, then 0 or 1.
 */
#include "CStengthen.h"

#include "UiConventions.h"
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
#include "CPopupMissionNoticeUI.h"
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
#include "R2X.h"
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

CStengthen* CStengthen::create() {
    auto* layer = new CStengthen();
    layer->autorelease();
    return layer;
}

CStengthen::CStengthen() = default;

// Covers a layer destroyed without onExit, which otherwise has already released these and set the
// pointers to null. The net object must forget this layer, or a late reply would be delivered to a
// deleted object.
CStengthen::~CStengthen() {
    CYvNet::ForgetRecvTarget(this);
    for (CPlayerCard*& view : m_pCardView)
        if (view) {
            view->Destroy();
            view = nullptr;
        }
    if (m_pGrayCard) m_pGrayCard->Destroy();
    if (m_pBuildResultUI) m_pBuildResultUI->release();
    if (m_pSelectCardUI) m_pSelectCardUI->release();
    if (m_pLoader) m_pLoader->release();
}

// Lifecycle ------------------------------------------------------------------------------------------------------

void CStengthen::onEnter() {
    stage::Layer::onEnter();
    R2X::m_Inst.EnableDisplayLayer(this, 10);
    // InitGUI loads the layout in which InitReset looks up its sprites, so it has to run first.
    InitGUI();
    m_bCancelPressed = false;
    setKeypadEnabled(true);
    setTouchEnabled(true);
    CTopUI::GetInstance()->InitTopUI(this, 50);
    CPopupMissionNoticeUI::GetInstance()->AttachMissionPopup(this, 500);
    InitReset();

    CGameData& data = Data();
    // An argument of kHandOverBase or more brings a card along: the screen opens in the potential
    // category, the strength batch is moved out of view, and ShowCard gets the argument itself.
    // The info button and the effect line wait on m_bCardShown, so they stay off if no card came
    // of it.
    if (data.scene_arg >= kHandOverBase) {
        m_nCategory = CATEGORY_POTENTIAL;
        m_pLoader->batch("TR_Enchant")->setPositionX(kHidden);
        m_pLoader->batch("TR_PowerEnchant")->setPositionX(0);
        uikit::SetFrameIfValid(m_pLoader->sprite("ts_playerst_txt"), 0);
        uikit::SetFrameIfValid(m_pLoader->sprite("ts_potenst_txt"), 1);
        RefreshCategoryUI();
        ResetCardSlot();
        StopUpgradeAni();
        m_pGaugeEffect->setVisible(false);
        ShowCard(true, data.scene_arg);
        if (m_bCardShown[VIEW_POT_TARGET]) {
            SetInfoButton("LeftInfo", true);
            ShowEffectLine();
        }
    }
    if (!data.tutorial_finished) CTutorialManagerUI::GetInstance()->EnableTutorialLayer(this, 510);
    scheduleUpdate();
    // Comes last, so a reply delivered to this layer finds its layout and popups built.
    CYvNet::getInstance()->recv_target = this;
}

void CStengthen::onExit() {
    setKeypadEnabled(false);
    setTouchEnabled(false);
    R2X::m_Inst.DisableDisplayLayer();
    CConnectLoadingUI::GetInstance()->DisableConnectLayer();
    // This popup was added to the parent, so removing this layer's own children would leave it on
    // the screen.
    if (CPopupPlayerInfo::m_Inst && CPopupPlayerInfo::m_Inst->parent()) CPopupPlayerInfo::m_Inst->DisablePopup();
    if (m_pBuildResultUI) {
        m_pBuildResultUI->release();
        m_pBuildResultUI = nullptr;
    }
    // The delegate is cleared before the reader is released, so an animation manager that outlives
    // it cannot report the end of a timeline to this layer. Resetting the struct drops the stale
    // pointers.
    for (Reader* r : {&m_potentialBuild, &m_successDown, &m_success, &m_fail}) {
        if (r->reader) {
            if (r->reader->animationManager()) r->reader->animationManager()->clearDelegate();
            r->reader->release();
        }
        if (r->root) r->root->removeFromParent(true);
        *r = Reader{};
    }
    for (Reader& r : m_strengthBuild) {
        if (r.reader) {
            if (r.reader->animationManager()) r.reader->animationManager()->clearDelegate();
            r.reader->release();
        }
        if (r.root) r.root->removeFromParent(true);
        r = Reader{};
    }
    for (CPlayerCard*& view : m_pCardView)
        if (view) {
            view->Destroy();
            view = nullptr;
        }
    if (m_pGrayCard) {
        m_pGrayCard->Destroy();
        m_pGrayCard = nullptr;
    }
    if (m_pSelectCardUI) {
        m_pSelectCardUI->removeFromParent(true);
        m_pSelectCardUI->release();
        m_pSelectCardUI = nullptr;
    }
    if (m_pLoader) {
        m_pLoader->release();
        m_pLoader = nullptr;
    }
    CYvNet::ForgetRecvTarget(this);
    stage::Layer::onExit();
    removeAllChildren(true);
}

void CStengthen::InitGUI() {
    if (m_pLoader) return;
    // The image folder joins the search path only while this method runs; it is removed at the end
    // so that later lookups by bare file name are not answered from it.
    stage::FileUtils::shared().addSearchPath("Images");
    stage::Sprite* background = stage::Sprite::create("common_background.png");
    // A missing picture is replaced by an empty sprite, so the lines after it can use the pointer
    // without a check.
    if (!background) background = stage::Sprite::create();
    const stage::Size window = stage::Engine::shared().windowSize();
    background->setPosition(window.width / 2, window.height / 2);
    addChild(background, -100);

    m_pLoader = stage::LevelLoader::create(kLevelFile);
    m_pLoader->addObjects(this);
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");

    m_pCostLabel = stage::TextLabel::create("0", kCostFont, 24);
    m_pCostLabel->setAnchorPoint(stage::Point(1, 0.5f));
    m_pCostLabel->setPosition(393.5f, 114);
    m_pCostLabel->setVisible(false);
    m_pMainLayer->addChild(m_pCostLabel, 20);
    m_pMsgLabel = stage::TextLabel::create("", kTextFont, 20);
    m_pMsgLabel->setColor(stage::Color3{0, 210, 255});
    m_pMsgLabel->setPosition(284.5f, 215);
    m_pMsgLabel->setVisible(false);
    m_pMainLayer->addChild(m_pMsgLabel, 20);
    const float powerX[2] = {352, 407};
    for (int i = 0; i < 2; ++i) {
        m_pPowerLabel[i] = stage::TextLabel::create("0", kTextFont, 16);
        m_pPowerLabel[i]->setPosition(powerX[i], 189);
        m_pPowerLabel[i]->setVisible(false);
        m_pMainLayer->addChild(m_pPowerLabel[i], 20);
    }

    m_pCardLight = stage::Sprite::create("card_light.png");
    if (!m_pCardLight) m_pCardLight = stage::Sprite::create();
    m_pCardLight->setBlendFunc(stage::BlendFunc{stage::kGlSrcAlpha, stage::kGlOne});
    m_pCardLight->setPosition(190, 464);
    m_pCardLight->setVisible(false);
    addChild(m_pCardLight, 35);
    m_pParticle = stage::ParticleSystem::create("extensions/pef_01.plist");
    m_pParticle->setPositionType(stage::ParticlePositionType::Free);
    m_pParticle->setPosition(110, 338);
    m_pParticle->setVisible(false);
    addChild(m_pParticle, 35);
    stage::FileUtils::shared().removeSearchPath("Images");
}

void CStengthen::InitReset() {
    if (!m_pSelectCardUI) {
        m_pSelectCardUI = new CPopupSelectCardUI();
        m_pSelectCardUI->MakePopup<CStengthen>(this, &CStengthen::EventPopupButtonUp, false);
    }
    if (!m_pBuildResultUI) {
        m_pBuildResultUI = new CPopupBuildResultUI();
        m_pBuildResultUI->MakePopup<CStengthen>(this, &CStengthen::EventResultPopupButtonUp);
    }
    BindHandlers();
    BuildGrayCard();
    BuildAnimations();
    BuildGauge();
    m_pLoader->batch("TR_Enchant")->setPositionX(0);
    m_pLoader->batch("TR_PowerEnchant")->setPositionX(kHidden);
    RefreshCategoryUI();
    SeedRand(static_cast<long>(stage::Clock::nowSeconds()));
}

void CStengthen::BindHandlers() {
    for (const char* name : {"Back", "Help"}) {
        stage::LevelSprite* s = m_pLoader->sprite(name);
        s->onTouchBegan(this, &CStengthen::EventBottomButtonDown);
        s->onTouchEnded(this, &CStengthen::EventBottomButtonUp);
    }
    for (const char* name : {"Tab0", "Tab1"}) {
        stage::LevelSprite* s = m_pLoader->sprite(name);
        s->onTouchBegan(this, &CStengthen::EventCategoryDown);
        s->onTouchEnded(this, &CStengthen::EventCategoryUp);
    }
    std::vector<stage::LevelSprite*> slots = {m_pLoader->sprite(kTargetSlots[0]), m_pLoader->sprite(kTargetSlots[1]),
                                              m_pLoader->sprite("RightSelect")};
    // Material slots are found by the 17-character prefix of their names, so the layout may hold
    // several. EventSelectCardUp later reads the slot number from what follows the prefix.
    for (stage::LevelSprite* s : m_pLoader->allSprites())
        if (s->uniqueName().compare(0, 17, kMaterialSlotPrefix) == 0) slots.push_back(s);
    for (stage::LevelSprite* s : slots) {
        s->onTouchBegan(this, &CStengthen::EventSelectCardDown);
        s->onTouchEnded(this, &CStengthen::EventSelectCardUp);
    }
    stage::LevelSprite* start = m_pLoader->sprite("UpStartButton");
    start->onTouchBegan(this, &CStengthen::EventStartButtonDown);
    start->onTouchEnded(this, &CStengthen::EventStartButtonUp);
    start->setTouchDisabled(true);
    if (!m_pUpStartImage) {
        m_pUpStartImage = m_pLoader->createSprite("UpStartButton", start->parent());
        m_pUpStartImage->setUniqueName("UpStartImage");
        uikit::SetFrameIfValid(m_pUpStartImage, 2);
        m_pUpStartImage->setVisible(false);
    }
    for (const char* name : {"LeftInfo", "RightInfo"}) {
        stage::LevelSprite* s = m_pLoader->sprite(name);
        s->onTouchBegan(this, &CStengthen::EventInfoButtonDown);
        s->onTouchEnded(this, &CStengthen::EventInfoButtonUp);
        // SetInfoButton turns touches on again, together with visibility, once the slot has a
        // card.
        s->setTouchDisabled(true);
    }
}

void CStengthen::BuildGrayCard() {
    if (m_pGrayCard) m_pGrayCard->Destroy();
    m_pGrayCard = new CPlayerCard();
    m_pGrayCard->MakePlayerCard(this, 0, 0, 2, 1, "NoName", "0", 0, CardPoint({240, -476}), 0, nullptr, 0, 1.0f);
    stage::Layer* layer = m_pGrayCard->GetMainLayer();
    // Scaled about its bottom-left corner, as the card views are: its place at 1.2 centres it on the screen.
    layer->setAnchorPoint(stage::Point(0, 0));
    layer->setPosition(kGrayCardAt);
    layer->setScale(1.2f);
    layer->setVisible(false);
    reorderChild(layer, 60);
    ApplyGrayShader(m_pGrayCard);
}

// Turns a card view gray: sprites that hang from another parent move directly under the card's
// layer, and then each gets the shader. The move and the tints happen even when the shader could
// not be created, so the tinted parts are still dimmed then.
void CStengthen::ApplyGrayShader(CPlayerCard* card) {
    stage::Layer* layer = card->GetMainLayer();
    stage::Shader* shader = stage::Shader::create("PositionTextureColor", "Shader/GrayScale.fsh");
    if (shader) {
        shader->addAttribute("a_position", 0);
        shader->addAttribute("a_texCoord", 2);
        shader->link();
        shader->updateUniforms();
    }
    for (stage::LevelSprite* s : card->GetLoader()->allSprites()) {
        if (s->parent() != layer) {
            const int z = s->zOrder();
            // The parent may hold the only reference, so the sprite is kept alive between leaving
            // the old parent and joining the new one.
            s->retain();
            s->removeFromParent(false);
            // These two sink by 11 to lie below the face, which is set to -10 further down: a
            // sprite at z 0 lands on -11. The others keep their z.
            const bool sunk = s->uniqueName() == "CardLevel" || s->uniqueName() == "Player";
            layer->addChild(s, sunk ? z - 11 : z);
            s->release();
        }
        if (shader) stage::setShaderProgram(s, shader);
    }
    const stage::Color3 tints[3] = {{128, 128, 128}, {128, 128, 128}, {50, 50, 50}};
    for (int tag = 1; tag <= 3; ++tag)
        if (auto* tint = dynamic_cast<stage::Tintable*>(layer->childByTag(tag))) tint->setColor(tints[tag - 1]);
    if (card->m_pFace) {
        stage::LevelSprite* player = card->GetLHSprite("Player");
        if (player) card->m_pFace->setPosition(player->position());
        card->m_pFace->setZOrder(-10);
        if (shader) stage::setShaderProgram(card->m_pFace, shader);
    }
}

// Reads one timeline file and hangs its root, hidden, under this layer, shifted by dy: a root at y
// 0 loaded with -80 sits at -80. The caller owns the retained reader and must release it, as
// onExit does. A file whose root is not a TimelineNode gives a null root, so test it before use.
CStengthen::Reader CStengthen::LoadReader(const std::string& file, float dy, int z, bool reportEnd) {
    Reader r;
    r.reader = stage::TimelineReader::create();
    r.reader->retain();
    r.root = dynamic_cast<stage::TimelineNode*>(r.reader->read(file, this));
    // Only the potential build's end moves the result on; the other files' ends (their runs at load among them)
    // must not.
    if (reportEnd && r.reader->animationManager()) r.reader->animationManager()->setDelegate(this);
    if (r.root) {
        r.root->setPosition(0, r.root->positionY() + dy);
        r.root->setVisible(false);
        addChild(r.root, z);
    }
    return r;
}

void CStengthen::RunReader(const Reader& r) {
    if (r.reader && r.reader->animationManager()) r.reader->animationManager()->run(kDefaultTimeline);
}

void CStengthen::BuildAnimations() {
    if (m_potentialBuild.reader) return;
    stage::FileUtils& files = stage::FileUtils::shared();
    files.addSearchPath(kTimelineFolder);
    m_potentialBuild = LoadReader("card_buildany001.ccbi", -80, 100, true);
    // The array place is the number of materials less one: buildany_02card.ccbi, the build for two
    // cards, lies at place 1, where BuildNode looks for it.
    for (int n = 1; n <= kMaterialSlots; ++n) {
        char name[32];
        std::snprintf(name, sizeof(name), "buildany_0%dcard.ccbi", n);
        m_strengthBuild[n - 1] = LoadReader(name, 10, 100, false);
    }
    m_successDown = LoadReader("card_build_success_down.ccbi", 0, 100, false);
    m_success = LoadReader("card_build_success.ccbi", 0, 200, false);
    m_fail = LoadReader("card_build_fail.ccbi", 0, 100, false);
    files.removeSearchPath(kTimelineFolder);
}

void CStengthen::BuildGauge() {
    if (m_pGaugeEffect) return;
    stage::FileUtils::shared().addSearchPath("Images");
    m_pGaugeEffect = stage::Sprite::create("tr_gauge_effect.png");
    stage::FileUtils::shared().removeSearchPath("Images");
    if (!m_pGaugeEffect) m_pGaugeEffect = stage::Sprite::create();
    m_pGaugeEffect->setBlendFunc(stage::BlendFunc{stage::kGlSrcAlpha, stage::kGlOne});
    m_pGaugeEffect->setPosition(kGaugeEffectX, 576);
    m_pGaugeEffect->setVisible(false);
    m_pMainLayer->addChild(m_pGaugeEffect, 5);
    using namespace stage::act;
    // Pulses between 0.9 and full size, 0.12 seconds a round. The action starts here once, so
    // showing the effect later needs only setVisible.
    m_pGaugeEffect->runAction(repeatForever(sequence({scaleTo(0.06, 0.9f), scaleTo(0.06, 1.0f)})));
    // Both bars are pinned at their left end, so a change of width moves only the right end.
    for (const char* name : {"TRPointGuage", "TRPointGuageLight"})
        m_pLoader->sprite(name)->setAnchorPoint(stage::Point(0, 0.5f));
    HideGauge();
}

// Helpers ---------------------------------------------------------------------------------------------------------

stage::Point CStengthen::CardPoint(stage::Point p) const {
    // Children are placed relative to this layer, so its own y is taken off to reach the wanted
    // height in the parent: with the layer at 30, a y of 464 becomes 434.
    return stage::Point(p.x, p.y - positionY());
}

// Picker indexes can be -1 or outlast a change of the squad, hence this test before the vector is
// read: with 5 cards, 0 to 4 pass while -1 and 5 fail.
bool CStengthen::InSquad(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < Club().my_team.squad.size();
}

// The pointer leads into the squad vector itself and may dangle once that vector changes size, so
// use it at once and keep the serial instead.
tagPlayerInfo* CStengthen::SquadCard(int index) const {
    return InSquad(index) ? &Club().my_team.squad[static_cast<std::size_t>(index)] : nullptr;
}

int CStengthen::GetStengthenGuage(const tagPlayerInfo& target, const tagPlayerInfo* material) const {
    return strengthen::GaugePoints(target, material, &strengthen::LevelUpCardPoints);
}

stage::LevelSprite* CStengthen::GetLHSprite(const std::string& name) const {
    return m_pLoader ? m_pLoader->sprite(name) : nullptr;
}

bool CStengthen::ReleaseInside(stage::TouchRecord* record) const {
    return IsTouchInside(record);
}

void CStengthen::SetInfoButton(const char* name, bool on) {
    stage::LevelSprite* s = m_pLoader->sprite(name);
    s->setVisible(on);
    s->setTouchDisabled(!on);
}

int CStengthen::SelectedMaterialCount() const {
    return m_pSelectCardUI ? static_cast<int>(m_pSelectCardUI->m_vecMaterialList.size()) : 0;
}

stage::Node* CStengthen::BuildNode(int materials) const {
    if (materials == 0) return m_potentialBuild.root;
    return materials >= 1 && materials <= kMaterialSlots ? m_strengthBuild[materials - 1].root : nullptr;
}

stage::Node* CStengthen::ResultNode(int which) const {
    return which == 0 ? m_successDown.root : (which == 1 ? m_success.root : m_fail.root);
}

float CStengthen::LightGaugeWidth() const {
    stage::LevelSprite* s = m_pLoader ? m_pLoader->findSprite("TRPointGuageLight") : nullptr;
    return s ? s->textureRect().size.width : 0;
}

float CStengthen::BaseGaugeWidth() const {
    stage::LevelSprite* s = m_pLoader ? m_pLoader->findSprite("TRPointGuage") : nullptr;
    return s ? s->textureRect().size.width : 0;
}

// Changes the visible part of the texture, not the scale, so the bar is cut off rather than
// squeezed.
void CStengthen::SetLightGaugeWidth(float width) {
    stage::LevelSprite* s = m_pLoader->sprite("TRPointGuageLight");
    stage::Rect rect = s->textureRect();
    rect.size.width = width;
    s->setTextureRect(rect);
}

void CStengthen::SetBaseGaugeWidth(float width) {
    stage::LevelSprite* s = m_pLoader->sprite("TRPointGuage");
    stage::Rect rect = s->textureRect();
    rect.size.width = width;
    s->setTextureRect(rect);
}

void CStengthen::HideGauge() {
    for (const char* name : {"TRPointGuageBack", "TRPointGuage", "TRPointGuageLight", "TRPointPanel", "TRPointText"})
        m_pLoader->sprite(name)->setVisible(false);
    m_fGaugeBase = 0;
    m_fGaugeNow = 0;
    SetLightGaugeWidth(0);
}

// Handlers --------------------------------------------------------------------------------------------------------

void CStengthen::EventBottomButtonDown(stage::TouchRecord* record) {
    if (m_bBusy || !record) return;
    stage::LevelSprite* s = record->levelSprite();
    uikit::SetFrameIfValid(s, 1);
    uikit::SetFrameIfValid(m_pLoader->sprite(s->uniqueName() + "Text"), 1);
}

void CStengthen::EventBottomButtonUp(stage::TouchRecord* record) {
    if (m_bBusy || !record) return;
    stage::LevelSprite* s = record->levelSprite();
    uikit::SetFrameIfValid(s, 0);
    uikit::SetFrameIfValid(m_pLoader->sprite(s->uniqueName() + "Text"), 0);
    if (!ReleaseInside(record)) return;
    CGameData& data = Data();
    JQScene* scene = findParent<JQScene>(this);
    if (s->uniqueName() == "Back") {
        // Takes the handed-over part back out of the argument. If the base were 1000, 3005 would
        // become 3005 / 1000 - 1, which is 2.
        if (data.scene_arg >= kHandOverBase) data.scene_arg = data.scene_arg / kHandOverBase - 1;
        // While this screen runs, next_scene holds its own id, so the swap makes the previous
        // screen the goal and this one the way back. Help keeps the id as prev_scene too, but
        // makes the settings scene the goal.
        std::swap(data.prev_scene, data.next_scene);
    } else {
        data.help_topic = kHelpTopic;
        data.prev_scene = data.next_scene;
        data.next_scene = kSceneSettings;
    }
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    if (scene) scene->SetState(kSceneLoading);
}

void CStengthen::EventCategoryDown(stage::TouchRecord* record) {
    if (m_bBusy || !record) return;
    stage::LevelSprite* s = record->levelSprite();
    uikit::SetFrameIfValid(s, 1);
    uikit::SetFrameIfValid(m_pLoader->sprite(s->uniqueName() == "Tab0" ? "ts_playerst_txt" : "ts_potenst_txt"), 1);
}

void CStengthen::EventCategoryUp(stage::TouchRecord* record) {
    if (m_bBusy || !record) return;
    stage::LevelSprite* s = record->levelSprite();
    uikit::SetFrameIfValid(s, 0);
    if (!ReleaseInside(record)) {
        // The press also lit the caption, so an abandoned press needs the captions redrawn for the
        // unchanged category.
        RefreshCategoryUI();
        return;
    }
    ChangeCategory(s->uniqueName() == "Tab1" ? CATEGORY_POTENTIAL : CATEGORY_STRENGTH);
}

void CStengthen::EventSelectCardDown(stage::TouchRecord* record) {
    // m_bCancelPressed keeps a touch that began on a card's cancel button from pressing the slot
    // as well.
    if (!isTouchEnabled() || m_bBusy || !record || m_bCancelPressed) return;
    uikit::SetFrameIfValid(record->levelSprite(), 1);
}

// Marks the screen busy so that the buttons beneath the list do not respond; ClosePicker is the
// counterpart and must follow on each way out. In target mode the list fills the left slot,
// otherwise a material slot.
void CStengthen::OpenPicker(bool targetMode) {
    m_bBusy = true;
    m_pSelectCardUI->SetVisible(true, targetMode, m_nCategory);
    m_pSelectCardUI->RefreshCardList<CStengthen>(this, &CStengthen::EventPopupButtonUp, !targetMode, true);
    Data().touch_lock = 1;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CStengthen::EventSelectCardUp(stage::TouchRecord* record) {
    if (!isTouchEnabled() || m_bBusy || !record) return;
    stage::LevelSprite* s = record->levelSprite();
    // Frame 1 is the mark left by EventSelectCardDown. Without it the press was refused there, and
    // the release must not open the picker.
    if (!s || s->frame() != 1) return;
    uikit::SetFrameIfValid(s, 0);
    if (!ReleaseInside(record)) return;
    const std::string& name = s->uniqueName();
    if (name == kTargetSlots[0] || name == kTargetSlots[1]) {
        ResetCardSlot();
        m_nCost = 0;
        OpenPicker(true);
        return;
    }
    if (m_pSelectCardUI->m_nTargetIndex == -1) {
        Toast(this, kTextNoTarget);
        return;
    }
    // Slot numbers start at 1, as 0 is the target in Show_E_Card. The bare 17-character name is
    // slot 1; a longer name gives its last digit plus one, so a trailing 2 means slot 3.
    if (name != "RightSelect") m_nMaterialSlot = name.size() == 17 ? 1 : (name.back() - '0') + 1;
    m_pGaugeEffect->setPositionX(kGaugeEffectX);
    m_pGaugeEffect->setVisible(false);
    OpenPicker(false);
}

void CStengthen::ClosePicker(bool sound) {
    m_pSelectCardUI->SetVisible(false, false, 0);
    m_bBusy = false;
    Data().touch_lock = 0;
    if (sound) JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

// Settles the slots when the picker closes without a new choice. SelectCancel runs first and the
// indexes are read after it: a slot whose index is still set keeps its card, and only -1 empties
// it.
void CStengthen::PickerCancel(bool fromBackKey) {
    CPopupSelectCardUI* picker = m_pSelectCardUI;
    picker->SelectCancel();
    if (picker->m_bTargetMode) {
        if (picker->m_nTargetIndex == -1) {
            if (m_nCategory == CATEGORY_POTENTIAL)
                ShowCard(false, 0);
            else
                Show_E_Card(false, 0);
            SetInfoButton("LeftInfo", false);
        }
    } else if (picker->m_nMaterialIndex == -1) {
        if (m_nCategory == CATEGORY_POTENTIAL) {
            ShowCard(false, 1);
        } else if (fromBackKey) {
            Show_E_Card(false, m_nMaterialSlot);
        } else {
            // The Close button drops the whole material list, where the back key clears just the
            // slot being filled. Removal runs from the highest slot down, so it cannot renumber a
            // slot still to be removed.
            for (int n = kMaterialSlots - 1; n >= 0; --n) picker->DelectCard(n);
            Show_E_Card(true, 1);
        }
        SetInfoButton("RightInfo", false);
    }
}

void CStengthen::EventPopupButtonUp(stage::TouchRecord* record) {
    CPopupSelectCardUI* picker = m_pSelectCardUI;
    if (!isTouchEnabled() || !record || !picker->IsShown()) return;
    stage::LevelSprite* s = record->levelSprite();
    if (!s) return;
    const std::string& name = s->uniqueName();
    if (name == "CardBody") {
        // A scroll, or a card that CheckSelectCard refuses, ends here with the picker still open;
        // the choice is stored only after both tests.
        if (!picker->IsCardTap(record) || !CheckSelectCard()) return;
        picker->SelectCard();
        // A tag of -1 marks an entry without a card: picking it empties the slot and switches the
        // info button off.
        const bool empty = s->tag() == -1;
        if (picker->m_bTargetMode) {
            if (m_nCategory == CATEGORY_POTENTIAL)
                ShowCard(!empty, 0);
            else
                Show_E_Card(!empty, 0);
            SetInfoButton("LeftInfo", !empty);
            // The target's serial is kept beside its squad index, as the index can point at
            // another card once the squad changes.
            if (const tagPlayerInfo* card = SquadCard(picker->m_nTargetIndex))
                m_nTargetSerial = static_cast<int>(card->player_seq);
        } else {
            if (m_nCategory == CATEGORY_POTENTIAL)
                ShowCard(!empty, 1);
            else
                Show_E_Card(!empty, m_nMaterialSlot);
            SetInfoButton("RightInfo", !empty);
        }
        if (!empty) ShowEffectLine();
    } else if (name == "OKButton") {
        uikit::SetFrameIfValid(s, 0);
        if (!ReleaseInside(record)) return;
        Show_E_Card(true, 1);
    } else if (name == "Close") {
        uikit::SetFrameIfValid(s, 0);
        if (!ReleaseInside(record)) return;
        PickerCancel(false);
    } else {
        return;
    }
    ClosePicker(true);
}

void CStengthen::EventCancelCardDown(stage::TouchRecord* record) {
    if (!isTouchEnabled() || m_bBusy || !record) return;
    m_bCancelPressed = true;
    uikit::SetFrameIfValid(record->levelSprite(), 1);
}

void CStengthen::EventCancelCardUp(stage::TouchRecord* record) {
    if (!isTouchEnabled() || m_bBusy || !record) return;
    stage::LevelSprite* s = record->levelSprite();
    uikit::SetFrameIfValid(s, 0);
    // Cleared ahead of the inside test, so dragging off the button does not leave the slots
    // blocked.
    m_bCancelPressed = false;
    if (!ReleaseInside(record)) return;
    for (int slot = 0; slot < kMaterialSlots; ++slot) {
        CPlayerCard* v = m_pCardView[VIEW_STR_MATERIAL + slot];
        // The cancel buttons have the same name in the different card views, so the sprite pointer
        // tells which slot was meant.
        if (v && v->GetLHSprite("tr_cancel_btn") == s) {
            m_pSelectCardUI->DelectCard(slot);
            break;
        }
    }
    Show_E_Card(true, 1);
}

void CStengthen::EventInfoButtonDown(stage::TouchRecord* record) {
    if (!isTouchEnabled() || m_bBusy || !record) return;
    uikit::SetFrameIfValid(record->levelSprite(), 1);
}

void CStengthen::EventInfoButtonUp(stage::TouchRecord* record) {
    if (!isTouchEnabled() || m_bBusy || !record) return;
    stage::LevelSprite* s = record->levelSprite();
    uikit::SetFrameIfValid(s, 0);
    if (!ReleaseInside(record)) return;
    const int index =
        s->uniqueName() == "LeftInfo" ? m_pSelectCardUI->m_nTargetIndex : m_pSelectCardUI->m_nMaterialIndex;
    if (InSquad(index) && parent()) {
        CPopupPlayerInfo* popup = CPopupPlayerInfo::GetInstance();
        popup->InitPopup(parent(), true, true, 60);
        popup->SetPopupInfo(index, nullptr);
    }
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CStengthen::EventStartButtonDown(stage::TouchRecord* record) {
    if (!isTouchEnabled() || m_bBusy || !record) return;
    uikit::SetFrameIfValid(record->levelSprite(), 2);
}

void CStengthen::EventStartButtonUp(stage::TouchRecord* record) {
    if (!isTouchEnabled() || m_bBusy || !record) return;
    stage::LevelSprite* s = record->levelSprite();
    uikit::SetFrameIfValid(s, 1);
    if (!ReleaseInside(record)) return;
    // A balance equal to the cost passes, since 500 - 500 is not below 0. On a shortfall the
    // button stays at frame 1 and the screen is not yet busy, so it can be pressed again.
    if (Club().game_point - m_nCost < 0) {
        Toast(this, kTextShortGp);
        return;
    }
    uikit::SetFrameIfValid(s, 0);
    StopUpgradeAni();
    // The screen is busy before the request goes out: on an idle connection the reply arrives within the send.
    m_bBusy = true;
    Data().touch_lock = 1;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    if (m_nCategory == CATEGORY_POTENTIAL)
        SendPotential();
    else
        StartCardCCBBuild();
}

// Starts the animation before asking the server, so the build plays while the reply is on its way.
// m_nResult is set to -1 ahead of Send, because a reply arriving within the send would otherwise
// have its result overwritten.
void CStengthen::SendPotential() {
    StartUpgradeAni();
    m_nResult = -1;
    const tagPlayerInfo* t = SquadCard(m_pSelectCardUI->m_nTargetIndex);
    const tagPlayerInfo* m = SquadCard(m_pSelectCardUI->m_nMaterialIndex);
    CYvNet& req = *CYvNet::getInstance();
    req.strengthen_player_seq = t ? static_cast<int32_t>(t->player_seq) : -1;
    req.player_stuff_seq = m ? static_cast<int32_t>(m->player_seq) : -1;
    req.money_flg = Club().game_point < m_nCost ? 1 : 0;
    req.recv_target = this;
    req.Send(API_JQ_CS_UPDATE_LATENT_STRENGTH_PLAYER, true);
}

// Sends the target and the material list of the strength category. Unlike SendPotential it starts
// no build animation: the connection layer covers the wait, and FinishMissionChain schedules
// ShowNewAnimation once the replies are in.
void CStengthen::StartCardCCBBuild() {
    // Moves the cancel buttons out of reach, so that no material is taken back while the request
    // is out.
    for (int slot = 0; slot < kMaterialSlots; ++slot)
        if (CPlayerCard* v = m_pCardView[VIEW_STR_MATERIAL + slot])
            if (stage::LevelSprite* cancel = v->GetLHSprite("tr_cancel_btn")) cancel->setPositionX(kCancelHiddenX);
    m_bBusy = true;
    Data().touch_lock = 1;
    m_nResult = -1;
    CConnectLoadingUI::GetInstance()->EnableConnectLayer(this, true, kConnectZ);
    const tagPlayerInfo* t = SquadCard(m_pSelectCardUI->m_nTargetIndex);
    CYvNet& req = *CYvNet::getInstance();
    req.strengthen_player_seq = t ? static_cast<int32_t>(t->player_seq) : -1;
    req.player_stuff_seq_list.clear();
    for (int q : m_pSelectCardUI->m_vecMaterialList)
        if (const tagPlayerInfo* m = SquadCard(q))
            req.player_stuff_seq_list.push_back(static_cast<int32_t>(m->player_seq));
    // Fills the list up to kMaterialSlots entries: with serials 11 and 12 chosen it holds 11, 12
    // and then -1 in the places left over.
    while (req.player_stuff_seq_list.size() < static_cast<std::size_t>(kMaterialSlots))
        req.player_stuff_seq_list.push_back(-1);
    req.money_flg = Club().game_point < m_nCost ? 1 : 0;
    JqPlaySound(kBuildSound, false, SOUND_TYPE_EFFECT);
    CYvNet::getInstance()->recv_target = this;
    CYvNet::getInstance()->Send(API_JQ_CS_UPDATE_STRENGTH_PLAYER, true);
}

// One press closes one thing: a notice, else the result popup, else the picker; with none of them
// open the screen goes home, not to the previous scene as Back does. The key does nothing while
// another scene runs, before the tutorial is finished or while the connection layer shows.
void CStengthen::backPressed() {
    JQScene* scene = findParent<JQScene>(this);
    if (!scene || stage::Engine::shared().runningScene() != scene || !Data().tutorial_finished) return;
    if (CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown) return;
    const std::vector<stage::Node*> kids = children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        if (auto* notice = dynamic_cast<CPopupNoticeUI*>(*it)) {
            if (stage::Node* child = notice->childByTag(10)) child->removeFromParent(true);
            notice->DisablePopUp(false);
            return;
        }
    }
    if (m_pBuildResultUI && m_pBuildResultUI->IsVisible()) {
        CloseResultByBackKey();
        return;
    }
    if (!m_pSelectCardUI->IsShown()) {
        CGameData& data = Data();
        data.prev_scene = data.next_scene;
        data.next_scene = kSceneHome;
        scene->SetState(kSceneLoading);
        return;
    }
    PickerCancel(true);
    ClosePicker(false);
}

// Replies ---------------------------------------------------------------------------------------------------------

void CStengthen::FinishMissionChain() {
    CConnectLoadingUI::GetInstance()->DisableConnectLayer();
    const tagStrengthenOutcome o = ReadStrengthenOutcome();
    // One rise is enough for success: 1 when the level or the potential went up, 0 when neither
    // did.
    m_nResult = (o.levelUp || o.potentialUp) ? 1 : 0;
    // Strength starts its animation from the scheduler, outside the net callback. Potential needs
    // no start here, as SendPotential set its build going before the request.
    if (m_nCategory == CATEGORY_STRENGTH) scheduleOnce(&CStengthen::ShowNewAnimation, 0);
}

// Chains the replies: a strengthening reply may call for the mission list, that one for the daily
// list, and the last one asked for ends the wait. With both flags set, three replies arrive before
// FinishMissionChain runs; with neither, it runs at the first.
void CStengthen::OnNetReceive(int replyId) {
    CYvNet* net = CYvNet::getInstance();
    switch (replyId) {
        case API_JQ_SC_UPDATE_STRENGTH_PLAYER:
            if (net->mission_flg)
                net->Send(API_JQ_CS_INFO_MISSION, false);
            else if (net->daily_mission_flg)
                net->Send(API_JQ_CS_INFO_DAILY_MISSION, false);
            else
                FinishMissionChain();
            break;
        // The latent reply looks only at the daily flag. While the daily list is awaited m_nResult
        // stays -1, so the result remains open for the running build; without that list it is
        // stored here.
        case API_JQ_SC_UPDATE_LATENT_STRENGTH_PLAYER:
            if (net->daily_mission_flg) {
                net->Send(API_JQ_CS_INFO_DAILY_MISSION, false);
            } else {
                const tagStrengthenOutcome o = ReadStrengthenOutcome();
                m_nResult = (o.levelUp || o.potentialUp) ? 1 : 0;
            }
            break;
        case API_JQ_SC_INFO_MISSION:
            if (net->daily_mission_flg)
                net->Send(API_JQ_CS_INFO_DAILY_MISSION, false);
            else
                FinishMissionChain();
            break;
        case API_JQ_SC_INFO_DAILY_MISSION:
            FinishMissionChain();
            break;
        default:
            break;
    }
}

// The command decides how far a failure reaches. An unrelated command only takes off the
// connection layer, a mission error still lets the confirmed result through, and an error of the
// strengthening itself ends the busy state and puts m_nResult back to -1.
void CStengthen::OnNetError(int cmd, int code) {
    CConnectLoadingUI::GetInstance()->DisableConnectLayer();
    if (cmd != API_JQ_SC_UPDATE_STRENGTH_PLAYER && cmd != API_JQ_SC_UPDATE_LATENT_STRENGTH_PLAYER &&
        cmd != API_JQ_SC_INFO_MISSION && cmd != API_JQ_SC_INFO_DAILY_MISSION)
        return;
    m_nErrorCode = code;
    scheduleOnce(&CStengthen::ShowErrorToast, 0.1);
    if (cmd == API_JQ_SC_INFO_MISSION || cmd == API_JQ_SC_INFO_DAILY_MISSION) {
        // The strengthening itself was confirmed and the server used the cards: the result goes on as after the
        // last mission reply.
        Data().touch_lock = 0;
        FinishMissionChain();
        return;
    }
    m_bBusy = false;
    m_nResult = -1;
    unschedule(&CStengthen::UpdateUpgradeResultAni);
    // Only the potential category has a build running before its reply; the strength build has not
    // begun yet.
    if (cmd == API_JQ_SC_UPDATE_LATENT_STRENGTH_PLAYER) AbortPotentialBuild();
}

void CStengthen::AbortPotentialBuild() {
    // Nothing of the build may wait for a result that will not come.
    unschedule(&CStengthen::DisableCard);
    m_bFollowAni = false;
    if (m_potentialBuild.root) m_potentialBuild.root->setVisible(false);
    m_nAniState = ANI_IDLE;
    Data().touch_lock = 0;
    for (int i : {VIEW_POT_TARGET, VIEW_POT_MATERIAL}) {
        if (!m_pCardView[i]) continue;
        // Actions are stopped before the card is put back, or a move still running would carry it
        // off its home place again.
        m_pCardView[i]->GetMainLayer()->stopAllActions();
        m_pCardView[i]->GetMainLayer()->setPosition(m_ptCardHome[i]);
    }
    ShowCard(true, 0);
    ShowCard(true, 1);
    if (m_bCardShown[VIEW_POT_TARGET]) SetInfoButton("LeftInfo", true);
    if (m_bCardShown[VIEW_POT_MATERIAL]) SetInfoButton("RightInfo", true);
}

// The scheduler passes only the time step, so the code travels in m_nErrorCode; a second error
// within the 0.1 seconds of delay replaces it.
void CStengthen::ShowErrorToast(float) {
    const std::string text = ZKSQLiteHelper::GetStringData(kTextError, stage::Text::create(Number(m_nErrorCode)));
    CPopupNoticeTopUI::GetInstance()->ShowPopup<stage::Node>(this, text, 0, nullptr, UI_Z_TOAST, kToastSeconds);
}
