#include "CStengthen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CPlayerCard.h"
#include "CPopupBuildResultUI.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupNoticeUI.h"
#include "CPopupPlayerInfo.h"
#include "CPopupSelectCardUI.h"
#include "CTopUI.h"
#include "CUIKitSeams.h"
#include "CYvNet.h"
#include "CardDisplayText.h"
#include "GameStrings.h"
#include "JQScene.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "PacketsGrowth.h"
#include "PacketsIds.h"
#include "PlatformBridge.h"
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

namespace {

constexpr const char* kLevelFile = "Levels/TrainingStrenthen.plhs";
constexpr const char* kTimelineFolder = "ccb/CardUpgrade";
constexpr const char* kDefaultTimeline = "Default Timeline";
constexpr const char* kTextFont = "fonts/DFYuanW7-GBK.ttfBD";
constexpr const char* kCostFont = "fonts/arialbd.ttf";
constexpr int kClickSound = 2000;
constexpr int kBuildSound = 2007;
constexpr int kChangeDoneSound = 2008;
constexpr int kFailSound = 2009;
constexpr int kGaugeSound = 2037;
constexpr int kStrengthSuccessSound = 2038;
constexpr int kStrengthFailSound = 2039;
constexpr int kToastZ = 50000;
constexpr float kToastSeconds = 2.0f;
constexpr int kConnectZ = 500;
constexpr int kCardZ = 30;
constexpr int kResultCardZ = 150;
constexpr int kMaterialSlots = 6;
constexpr int kSceneLoading = 5;
constexpr int kSceneHome = 6;
constexpr int kSceneSettings = 19;
constexpr int kHelpTopic = 4;
constexpr float kFullGauge = 250;
constexpr float kHidden = -1000;
constexpr float kCancelShownX = 33;
constexpr float kCancelHiddenX = -5000;
// CPlayerCard puts its main layer this far from the point it is built at.
constexpr stage::Point kCardShift{44, -1};
constexpr stage::Point kPotentialFirst[2] = {{146, -538}, {337, -538}};
constexpr stage::Point kStrengthTargetFirst{110, -533};
constexpr stage::Point kStrengthMaterialFirst[kMaterialSlots] = {{273, -329}, {367, -329}, {461, -329},
                                                                 {273, -455}, {367, -455}, {461, -455}};
constexpr stage::Point kResultCardAt{288, -465};
constexpr int kDisplayGrades[2] = {2, 3};  // Gold and Red potential successes are announced

// The sprites bound to the slot handlers.
constexpr const char* kTargetSlots[2] = {"LeftSelect", "TR_LeftSelect"};
constexpr const char* kMaterialSlotPrefix = "tr_material_small";

CClubInfoManager& Club() {
    return *CClubInfoManager::sharedClubInfoManager();
}

CGameData& Data() {
    return *CGameData::sharedGameData();
}

void Toast(stage::Node* parent, int textId) {
    CPopupNoticeTopUI::GetInstance()->ShowPopup<stage::Node>(parent, textId, nullptr, kToastZ, kToastSeconds);
}

std::string Number(int n) {
    return uikit::Decimal(n);
}

}  // namespace

CStengthen* CStengthen::create() {
    auto* layer = new CStengthen();
    layer->autorelease();
    return layer;
}

CStengthen::CStengthen() = default;

CStengthen::~CStengthen() {
    if (CYvNet* net = CYvNet::Peek())
        if (net->recv_target == this) net->recv_target = nullptr;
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
    CUIKitSeams::EnableDisplayLayer(this, 10);
    InitGUI();
    m_bCancelPressed = false;
    setKeypadEnabled(true);
    setTouchEnabled(true);
    CTopUI::GetInstance()->InitTopUI(this, 50);
    CUIKitSeams::AttachMissionPopup(this, 500);
    InitReset();

    CGameData& data = Data();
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
    if (!data.tutorial_finished) CUIKitSeams::EnableTutorialLayer(this, 510);
    scheduleUpdate();
    CYvNet::getInstance()->recv_target = this;
}

void CStengthen::onExit() {
    setKeypadEnabled(false);
    setTouchEnabled(false);
    CUIKitSeams::DisableDisplayLayer();
    CConnectLoadingUI::GetInstance()->DisableConnectLayer();
    if (CPopupPlayerInfo::m_Inst && CPopupPlayerInfo::m_Inst->parent()) CPopupPlayerInfo::m_Inst->DisablePopup();
    if (m_pBuildResultUI) {
        m_pBuildResultUI->release();
        m_pBuildResultUI = nullptr;
    }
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
    if (CYvNet* net = CYvNet::Peek())
        if (net->recv_target == this) net->recv_target = nullptr;
    stage::Layer::onExit();
    removeAllChildren(true);
}

void CStengthen::InitGUI() {
    if (m_pLoader) return;
    stage::FileUtils::shared().addSearchPath("Images");
    stage::Sprite* background = stage::Sprite::create("common_background.png");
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
    m_pCardLight->setBlendFunc(stage::BlendFunc{770, 1});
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
        s->setTouchDisabled(true);
    }
}

void CStengthen::BuildGrayCard() {
    if (m_pGrayCard) m_pGrayCard->Destroy();
    m_pGrayCard = new CPlayerCard();
    m_pGrayCard->MakePlayerCard(this, 0, 0, 2, 1, "NoName", "0", 0, CardPoint({240, -476}), 0, nullptr, 0, 1.0f);
    stage::Layer* layer = m_pGrayCard->GetMainLayer();
    layer->setPosition(285 + kCardShift.x, -472 + kCardShift.y);
    layer->setScale(1.2f);
    layer->setVisible(false);
    reorderChild(layer, 60);
    ApplyGrayShader(m_pGrayCard);
}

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
            s->retain();
            s->removeFromParent(false);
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
    m_pGaugeEffect->setBlendFunc(stage::BlendFunc{770, 1});
    m_pGaugeEffect->setPosition(kGaugeEffectX, 576);
    m_pGaugeEffect->setVisible(false);
    m_pMainLayer->addChild(m_pGaugeEffect, 5);
    using namespace stage::act;
    m_pGaugeEffect->runAction(repeatForever(sequence({scaleTo(0.06, 0.9f), scaleTo(0.06, 1.0f)})));
    for (const char* name : {"TRPointGuage", "TRPointGuageLight"})
        m_pLoader->sprite(name)->setAnchorPoint(stage::Point(0, 0.5f));
    HideGauge();
}

// Helpers ---------------------------------------------------------------------------------------------------------

stage::Point CStengthen::CardPoint(stage::Point p) const {
    return stage::Point(p.x, p.y - positionY());
}

bool CStengthen::InSquad(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < Club().my_team.squad.size();
}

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

// Card display ------------------------------------------------------------------------------------------------

void CStengthen::FillView(int view, int squadIndex, stage::Point firstAt, float scale) {
    const tagPlayerInfo& card = *SquadCard(squadIndex);
    const tagTeamInfo& team = Club().my_team;
    const int bonus = squadIndex <= 10 ? team.bonus[squadIndex] : 0;
    const std::string power = Number(team.GetPlayerPower(squadIndex, 3, -1));
    CPlayerCard*& v = m_pCardView[view];
    if (!v) {
        v = new CPlayerCard();
        v->MakePlayerCard(this, card.player_position, card.player_card_class, card.player_condition,
                          card.player_potenial, card.Tran_CN, power, card.player_re_level, CardPoint(firstAt),
                          card.CardCategory, card.face_image, bonus, scale);
        m_ptCardHome[view] = v->GetMainLayer()->position();
    } else {
        v->RefreshCard(card.player_position, card.player_card_class, card.player_condition, card.player_potenial,
                       card.Tran_CN, power, card.player_re_level, card.CardCategory, card.face_image, bonus, scale);
    }
    v->GetMainLayer()->setScale(scale);
    if (stage::LevelSprite* shadow = v->GetLHSprite("Shadow")) shadow->setVisible(false);
}

void CStengthen::HideView(int view) {
    m_bCardShown[view] = false;
    if (CPlayerCard* v = m_pCardView[view]) v->GetMainLayer()->setVisible(false);
}

void CStengthen::ShowCard(bool show, int index) {
    if (index >= kHandOverBase) {
        m_pSelectCardUI->m_nTargetIndex = index % kHandOverBase;
        index = 0;
    }
    const int view = index == 0 ? VIEW_POT_TARGET : VIEW_POT_MATERIAL;
    const int squadIndex = index == 0 ? m_pSelectCardUI->m_nTargetIndex : m_pSelectCardUI->m_nMaterialIndex;
    if (!show || !InSquad(squadIndex)) {
        uikit::SetFrameIfValid(m_pLoader->sprite("Msg1"), index);
        if (index == 0) {
            for (const char* name : {"TR_SKILL_CHANCE", "TR_MSG_POWER"}) m_pLoader->sprite(name)->setVisible(false);
            for (stage::Node* child : m_pLoader->batch("TR_RATE_BATCH")->children()) child->setVisible(false);
            m_pMsgLabel->setVisible(false);
            m_pPowerLabel[0]->setVisible(false);
            m_pPowerLabel[1]->setVisible(false);
        }
        m_bCardShown[view] = false;
        if (CPlayerCard* v = m_pCardView[view]) {
            v->GetMainLayer()->setVisible(false);
            StopUpgradeAni();
            uikit::SetFrameIfValid(m_pLoader->sprite("UpStartButton"), 0);
            for (int i : {VIEW_POT_TARGET, VIEW_POT_MATERIAL})
                if (m_pCardView[i]) m_pCardView[i]->GetMainLayer()->setPosition(m_ptCardHome[i]);
        }
        return;
    }
    FillView(view, squadIndex, kPotentialFirst[index == 0 ? 0 : 1], 1.2f);
    stage::Layer* layer = m_pCardView[view]->GetMainLayer();
    layer->setPosition(m_ptCardHome[view]);
    layer->setVisible(true);
    reorderChild(layer, kCardZ);
    m_bCardShown[view] = true;
    AfterCardsShown();
}

void CStengthen::Show_E_Card(bool show, int index) {
    if (!show) {
        const int view = VIEW_STR_TARGET + index;
        uikit::SetFrameIfValid(m_pLoader->sprite("Msg1"), index);
        if (index == 0) {
            for (const char* name : {"TR_SKILL_CHANCE", "TR_MSG_POWER"}) m_pLoader->sprite(name)->setVisible(false);
            for (stage::Node* child : m_pLoader->batch("TR_RATE_BATCH")->children()) child->setVisible(false);
            m_pMsgLabel->setVisible(false);
            m_pPowerLabel[0]->setVisible(false);
            m_pPowerLabel[1]->setVisible(false);
        }
        if (view >= VIEW_STR_TARGET && view < VIEW_COUNT) {
            m_bCardShown[view] = false;
            if (CPlayerCard* v = m_pCardView[view]) {
                v->GetMainLayer()->setVisible(false);
                StopUpgradeAni();
                uikit::SetFrameIfValid(m_pLoader->sprite("UpStartButton"), 0);
                for (int i : {VIEW_STR_TARGET, VIEW_STR_MATERIAL})
                    if (m_pCardView[i]) m_pCardView[i]->GetMainLayer()->setPosition(m_ptCardHome[i]);
            }
            if (index == 0) HideGauge();
        }
        return;
    }
    if (index == 0) {
        const int target = m_pSelectCardUI->m_nTargetIndex;
        if (!InSquad(target)) {
            Show_E_Card(false, 0);
            return;
        }
        FillView(VIEW_STR_TARGET, target, kStrengthTargetFirst, 1.2f);
        stage::Layer* layer = m_pCardView[VIEW_STR_TARGET]->GetMainLayer();
        layer->setPosition(m_ptCardHome[VIEW_STR_TARGET]);
        layer->setVisible(true);
        reorderChild(layer, kCardZ);
        m_bCardShown[VIEW_STR_TARGET] = true;
    } else {
        ShowMaterials();
    }
    AfterCardsShown();
}

void CStengthen::ShowMaterials() {
    for (int slot = 0; slot < kMaterialSlots; ++slot) HideView(VIEW_STR_MATERIAL + slot);
    std::vector<int>& list = m_pSelectCardUI->m_vecMaterialList;
    // A remembered index that no longer names a card counts as no card.
    list.erase(std::remove_if(list.begin(), list.end(), [this](int q) { return !InSquad(q); }), list.end());
    for (std::size_t i = 0; i < list.size() && i < static_cast<std::size_t>(kMaterialSlots); ++i) {
        const int view = VIEW_STR_MATERIAL + static_cast<int>(i);
        FillView(view, list[i], kStrengthMaterialFirst[i], 1.0f);
        CPlayerCard* v = m_pCardView[view];
        stage::Layer* layer = v->GetMainLayer();
        layer->setPosition(m_ptCardHome[view]);
        layer->setVisible(true);
        reorderChild(layer, kCardZ);
        if (stage::LevelSprite* cancel = v->GetLHSprite("tr_cancel_btn")) {
            // The slot is found from the sprite itself: a tag would collide with the card's label tags.
            cancel->setPositionX(kCancelShownX);
            cancel->onTouchBegan(this, &CStengthen::EventCancelCardDown);
            cancel->onTouchEnded(this, &CStengthen::EventCancelCardUp);
        }
        m_bCardShown[view] = true;
    }
    if (list.empty()) {
        m_pCostLabel->setVisible(false);
        uikit::SetFrameIfValid(m_pLoader->sprite("UpStartButton"), 0);
        m_pUpStartImage->stopAllActions();
        m_pUpStartImage->setVisible(false);
        m_bGlowRunning = false;
        m_pLoader->sprite("UpStartButton")->setTouchDisabled(true);
    }
}

void CStengthen::AfterCardsShown() {
    for (int i : {VIEW_POT_TARGET, VIEW_POT_MATERIAL})
        if (m_pCardView[i]) m_pCardView[i]->GetMainLayer()->stopAllActions();
    const tagTeamInfo& team = Club().my_team;
    if (m_nCategory == CATEGORY_STRENGTH) {
        const bool targetShown = m_bCardShown[VIEW_STR_TARGET];
        UpdateGauge(targetShown);
        if (!targetShown) return;
        const int target = m_pSelectCardUI->m_nTargetIndex;
        const tagPlayerInfo& t = team.squad[static_cast<std::size_t>(target)];
        const std::vector<int>& list = m_pSelectCardUI->m_vecMaterialList;
        if (list.empty()) {
            stage::LevelSprite* chance = m_pLoader->sprite("TR_SKILL_CHANCE");
            chance->stopAllActions();
            if (t.player_re_level == 5 || t.player_re_level == 8) {
                using namespace stage::act;
                chance->setVisible(true);
                chance->runAction(repeatForever(sequence({scaleTo(0, 0), scaleTo(0.2, 1.2f), scaleTo(0.1, 0.9f),
                                                          scaleTo(0.1, 1.1f), scaleTo(0.1, 1.0f), delay(6.0)})));
            } else {
                chance->setVisible(false);
            }
            m_pLoader->sprite("TR_MSG_POWER")->setVisible(true);
            m_pLoader->sprite("Msg1")->setVisible(false);
            FillPreviewLabels();
            return;
        }
        stage::LevelSprite* rate = m_pLoader->sprite("TR_PLAYER_RATE");
        for (int q : list) {
            const tagPlayerInfo& m = team.squad[static_cast<std::size_t>(q)];
            rate->setVisible(true);
            uikit::SetFrameIfValid(rate, Club().GetStrengthenRate(t.player_re_level, t.player_card_class,
                                                                  m.player_re_level, m.player_card_class));
        }
        StartCost(
            strengthen::StrengthCost(Club(), t.player_card_class, t.player_re_level, static_cast<int>(list.size())));
        if (!m_bGlowRunning) FillPreviewLabels();
        MakeReady();
        return;
    }
    if (!m_bCardShown[VIEW_POT_TARGET] || !m_bCardShown[VIEW_POT_MATERIAL]) return;
    const tagPlayerInfo* t = SquadCard(m_pSelectCardUI->m_nTargetIndex);
    const tagPlayerInfo* m = SquadCard(m_pSelectCardUI->m_nMaterialIndex);
    if (!t || !m) return;
    for (stage::Node* child : m_pLoader->batch("TR_RATE_BATCH")->children()) {
        child->setVisible(true);
        auto* s = dynamic_cast<stage::LevelSprite*>(child);
        if (s && s->uniqueName() == "TR_RATE")
            uikit::SetFrameIfValid(s, Club().GetPortenRate(t->player_card_class, m->player_card_class));
    }
    StartCost(strengthen::PotentialCost(Club(), t->player_card_class, t->player_re_level));
    MakeReady();
}

void CStengthen::UpdateGauge(bool targetShown) {
    if (!targetShown) {
        HideGauge();
        return;
    }
    const tagTeamInfo& team = Club().my_team;
    const tagPlayerInfo& t = team.squad[static_cast<std::size_t>(m_pSelectCardUI->m_nTargetIndex)];
    m_fGaugeTarget = static_cast<float>(t.player_re_point);
    m_fGaugeNow = m_fGaugeTarget;
    m_fGaugeNeed = static_cast<float>(GetStengthenGuage(t, nullptr));
    for (int q : m_pSelectCardUI->m_vecMaterialList)
        m_fGaugeTarget += static_cast<float>(GetStengthenGuage(t, &team.squad[static_cast<std::size_t>(q)]));
    for (const char* name : {"TRPointGuageBack", "TRPointGuageLight", "TRPointGuage", "TRPointPanel", "TRPointText"})
        m_pLoader->sprite(name)->setVisible(true);
    m_fGaugeBase = static_cast<float>(t.player_re_point);
    SetBaseGaugeWidth(strengthen::GaugeWidth(m_fGaugeBase, m_fGaugeNeed));
    if (m_fGaugeTarget > m_fGaugeNeed) m_fGaugeTarget = m_fGaugeNeed;
    schedule(&CStengthen::ShowGuageAni1, 0);
}

void CStengthen::FillPreviewLabels() {
    const tagPlayerInfo* t = SquadCard(m_pSelectCardUI->m_nTargetIndex);
    if (!t) return;
    std::string text =
        ZKSQLiteHelper::GetStringData(kTextNextLevel, stage::Text::create(Number(t->player_re_level + 1)));
    SetRemakeEnterLine(text);
    m_pMsgLabel->setString(text);
    const tagTeamInfo& team = Club().my_team;
    const int index = m_pSelectCardUI->m_nTargetIndex;
    m_pPowerLabel[0]->setString(Number(team.GetPlayerPower(index, 3, -1)));
    m_pPowerLabel[1]->setString(Number(team.GetPlayerPower(index, 3, t->player_re_level + 1)));
    m_pMsgLabel->setVisible(true);
    m_pPowerLabel[0]->setVisible(true);
    m_pPowerLabel[1]->setVisible(true);
}

void CStengthen::StartCost(int cost) {
    m_nCost = cost;
    m_nCostShown = 0;
    m_pCostLabel->setString("0");
    m_pCostLabel->setVisible(true);
    schedule(&CStengthen::ShowUpgradeCost, 0);
}

void CStengthen::MakeReady() {
    if (m_bGlowRunning) return;
    using namespace stage::act;
    m_bGlowRunning = true;
    m_pUpStartImage->setOpacity(0);
    m_pUpStartImage->setVisible(true);
    m_pUpStartImage->runAction(repeatForever(sequence({fadeIn(1.0), fadeOut(1.0)})));
    stage::LevelSprite* start = m_pLoader->sprite("UpStartButton");
    uikit::SetFrameIfValid(start, 1);
    start->setTouchDisabled(false);
    if (m_nCategory == CATEGORY_POTENTIAL) {
        const stage::Point bob[2] = {{50, 0}, {-50, 0}};
        for (int i = 0; i < 2; ++i) {
            stage::Layer* layer = m_pCardView[i]->GetMainLayer();
            stage::FiniteAction* go = easeExponentialIn(moveBy(1.0, bob[i]));
            layer->runAction(repeatForever(sequence({go, go->reverse()})));
        }
    }
}

void CStengthen::ShowGuageAni1(float dt) {
    if (dt > 0.5f) return;
    m_fGaugeNow += m_fGaugeTarget * dt * 1.2f;
    if (m_fGaugeNow >= m_fGaugeTarget) {
        m_fGaugeNow = m_fGaugeTarget;
        unschedule(&CStengthen::ShowGuageAni1);
    }
    SetLightGaugeWidth(strengthen::GaugeWidth(m_fGaugeNow, m_fGaugeNeed));
    m_pLoader->sprite("TRPointGuageLight")->setOpacity(150);
}

void CStengthen::ShowUpgradeCost(float) {
    m_nCostShown += 5000;
    if (m_nCostShown >= m_nCost) {
        m_nCostShown = m_nCost;
        unschedule(&CStengthen::ShowUpgradeCost);
        using namespace stage::act;
        stage::FiniteAction* pulse = scaleBy(0.1, 1.2f);
        m_pCostLabel->runAction(sequence({pulse, pulse->reverse()}));
    }
    char text[128];
    NumToCommaString(m_nCostShown, text, sizeof(text));
    m_pCostLabel->setString(text);
}

void CStengthen::ResetCardSlot() {
    for (int i = 0; i < VIEW_COUNT; ++i) HideView(i);
    for (int n = kMaterialSlots - 1; n >= 0; --n) m_pSelectCardUI->DelectCard(n);
    m_pSelectCardUI->ResetIndex(false);
    StopUpgradeAni();
    uikit::SetFrameIfValid(m_pLoader->sprite("UpStartButton"), 0);
    stage::LevelSprite* msg = m_pLoader->sprite("Msg1");
    msg->setVisible(true);
    uikit::SetFrameIfValid(msg, m_nCategory == CATEGORY_POTENTIAL ? 1 : 0);
    msg->setPositionY(201);
    for (const char* name : {"TR_PLAYER_RATE", "TR_SKILL_CHANCE", "TR_MSG_POWER"})
        m_pLoader->sprite(name)->setVisible(false);
    for (stage::Node* child : m_pLoader->batch("TR_RATE_BATCH")->children()) child->setVisible(false);
    m_pPowerLabel[0]->setVisible(false);
    m_pPowerLabel[1]->setVisible(false);
    m_pMsgLabel->setVisible(false);
    HideGauge();
}

void CStengthen::StopUpgradeAni() {
    m_pUpStartImage->stopAllActions();
    m_pUpStartImage->setVisible(false);
    m_bGlowRunning = false;
    m_pLoader->sprite("UpStartButton")->setTouchDisabled(true);
    m_pCostLabel->setVisible(false);
    unschedule(&CStengthen::ShowUpgradeCost);
    SetInfoButton("LeftInfo", false);
    SetInfoButton("RightInfo", false);
}

void CStengthen::RefreshCategoryUI() {
    stage::LevelSprite* captions[2] = {m_pLoader->sprite("ts_playerst_txt"), m_pLoader->sprite("ts_potenst_txt")};
    for (int i = 0; i < 2; ++i) uikit::SetFrameIfValid(captions[i], i == m_nCategory ? 1 : 0);
    m_pLoader->sprite("TsCategory")->setPositionX(captions[m_nCategory == CATEGORY_POTENTIAL ? 1 : 0]->positionX());
    uikit::SetFrameIfValid(m_pLoader->sprite("ts_title_player"), m_nCategory);
}

void CStengthen::ShowEffectLine() {
    using namespace stage::act;
    const float startX[2] = {700, -130};
    const float moveX[2] = {-830, 830};
    for (int i = 0; i < 2; ++i) {
        stage::LevelSprite* line = m_pLoader->sprite(i == 0 ? "Line1" : "Line2");
        line->stopAllActions();
        line->setPositionX(startX[i]);
        line->setOpacity(0);
        line->setVisible(true);
        line->runAction(sequence(
            {easeExponentialIn(spawn({moveBy(1.5, stage::Point(moveX[i], 0)), sequence({fadeIn(0.5), fadeOut(1.0)})})),
             hide()}));
    }
}

bool CStengthen::CheckSelectCard() {
    CPopupSelectCardUI* picker = m_pSelectCardUI;
    if (picker->IsVisibleCurIndexCard()) return false;
    if (!picker->m_bTargetMode) return true;
    const int p = picker->m_nSelectIndex;
    if (p < 0 || p >= static_cast<int>(picker->m_vecCardList.size())) return false;
    const tagPlayerInfo* card = SquadCard(picker->m_vecCardList[static_cast<std::size_t>(p)]);
    if (!card) return false;
    const int refusal = strengthen::TargetRefusal(*card, m_nCategory);
    if (refusal != 0) {
        Toast(this, refusal);
        return false;
    }
    return true;
}

void CStengthen::ChangeCategory(int category) {
    const bool potential = category == CATEGORY_POTENTIAL;
    m_pLoader->batch("TR_Enchant")->setPositionX(potential ? kHidden : 0);
    m_pLoader->batch("TR_PowerEnchant")->setPositionX(potential ? 0 : kHidden);
    if (m_nCategory == category) {
        RefreshCategoryUI();
        return;
    }
    m_nCategory = category;
    RefreshCategoryUI();
    ResetCardSlot();
    StopUpgradeAni();
    m_pGaugeEffect->setVisible(false);
    JqPlaySound(kClickSound, false, 0);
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
        if (data.scene_arg >= kHandOverBase) data.scene_arg = data.scene_arg / kHandOverBase - 1;
        std::swap(data.prev_scene, data.next_scene);
    } else {
        data.help_topic = kHelpTopic;
        data.prev_scene = data.next_scene;
        data.next_scene = kSceneSettings;
    }
    JqPlaySound(kClickSound, false, 0);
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
        RefreshCategoryUI();
        return;
    }
    ChangeCategory(s->uniqueName() == "Tab1" ? CATEGORY_POTENTIAL : CATEGORY_STRENGTH);
}

void CStengthen::EventSelectCardDown(stage::TouchRecord* record) {
    if (!isTouchEnabled() || m_bBusy || !record || m_bCancelPressed) return;
    uikit::SetFrameIfValid(record->levelSprite(), 1);
}

void CStengthen::OpenPicker(bool targetMode) {
    m_bBusy = true;
    m_pSelectCardUI->SetVisible(true, targetMode, m_nCategory);
    m_pSelectCardUI->RefreshCardList<CStengthen>(this, &CStengthen::EventPopupButtonUp, !targetMode, true);
    Data().touch_lock = 1;
    JqPlaySound(kClickSound, false, 0);
}

void CStengthen::EventSelectCardUp(stage::TouchRecord* record) {
    if (!isTouchEnabled() || m_bBusy || !record) return;
    stage::LevelSprite* s = record->levelSprite();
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
    if (name != "RightSelect") m_nMaterialSlot = name.size() == 17 ? 1 : (name.back() - '0') + 1;
    m_pGaugeEffect->setPositionX(kGaugeEffectX);
    m_pGaugeEffect->setVisible(false);
    OpenPicker(false);
}

void CStengthen::ClosePicker(bool sound) {
    m_pSelectCardUI->SetVisible(false, false, 0);
    m_bBusy = false;
    Data().touch_lock = 0;
    if (sound) JqPlaySound(kClickSound, false, 0);
}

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
        if (!picker->IsCardTap(record) || !CheckSelectCard()) return;
        picker->SelectCard();
        const bool empty = s->tag() == -1;
        if (picker->m_bTargetMode) {
            if (m_nCategory == CATEGORY_POTENTIAL)
                ShowCard(!empty, 0);
            else
                Show_E_Card(!empty, 0);
            SetInfoButton("LeftInfo", !empty);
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
    m_bCancelPressed = false;
    if (!ReleaseInside(record)) return;
    for (int slot = 0; slot < kMaterialSlots; ++slot) {
        CPlayerCard* v = m_pCardView[VIEW_STR_MATERIAL + slot];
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
    JqPlaySound(kClickSound, false, 0);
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
    if (Club().game_point - m_nCost < 0) {
        Toast(this, kTextShortGp);
        return;
    }
    uikit::SetFrameIfValid(s, 0);
    StopUpgradeAni();
    // The screen is busy before the request goes out: on an idle connection the reply arrives within the send.
    m_bBusy = true;
    Data().touch_lock = 1;
    JqPlaySound(kClickSound, false, 0);
    if (m_nCategory == CATEGORY_POTENTIAL) {
        StartUpgradeAni();
        m_nResult = -1;
        const tagPlayerInfo* t = SquadCard(m_pSelectCardUI->m_nTargetIndex);
        const tagPlayerInfo* m = SquadCard(m_pSelectCardUI->m_nMaterialIndex);
        CYvNet& req = *CYvNet::getInstance();
        req.strengthen_player_seq = t ? static_cast<int32_t>(t->player_seq) : -1;
        req.player_stuff_seq = m ? static_cast<int32_t>(m->player_seq) : -1;
        req.money_flg = Club().game_point < m_nCost ? 1 : 0;
        CYvNet::getInstance()->recv_target = this;
        CYvNet::getInstance()->Send(API_JQ_CS_UPDATE_LATENT_STRENGTH_PLAYER, true);
    } else {
        StartCardCCBBuild();
    }
}

void CStengthen::StartCardCCBBuild() {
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
    while (req.player_stuff_seq_list.size() < static_cast<std::size_t>(kMaterialSlots))
        req.player_stuff_seq_list.push_back(-1);
    req.money_flg = Club().game_point < m_nCost ? 1 : 0;
    JqPlaySound(kBuildSound, false, 0);
    CYvNet::getInstance()->recv_target = this;
    CYvNet::getInstance()->Send(API_JQ_CS_UPDATE_STRENGTH_PLAYER, true);
}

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
    m_nResult = (o.levelUp || o.potentialUp) ? 1 : 0;
    if (m_nCategory == CATEGORY_STRENGTH) scheduleOnce(&CStengthen::ShowNewAnimation, 0);
}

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
        m_pCardView[i]->GetMainLayer()->stopAllActions();
        m_pCardView[i]->GetMainLayer()->setPosition(m_ptCardHome[i]);
    }
    ShowCard(true, 0);
    ShowCard(true, 1);
    if (m_bCardShown[VIEW_POT_TARGET]) SetInfoButton("LeftInfo", true);
    if (m_bCardShown[VIEW_POT_MATERIAL]) SetInfoButton("RightInfo", true);
}

void CStengthen::ShowErrorToast(float) {
    const std::string text = ZKSQLiteHelper::GetStringData(kTextError, stage::Text::create(Number(m_nErrorCode)));
    CPopupNoticeTopUI::GetInstance()->ShowPopup<stage::Node>(this, text, 0, nullptr, kToastZ, kToastSeconds);
}

// Result sequence -------------------------------------------------------------------------------------------------

void CStengthen::StartUpgradeAni() {
    using namespace stage::act;
    CPlayerCard* target = m_pCardView[VIEW_POT_TARGET];
    CPlayerCard* material = m_pCardView[VIEW_POT_MATERIAL];
    if (!target || !material) return;
    const float d = std::fabs(target->GetMainLayer()->positionX() - m_ptCardHome[VIEW_POT_TARGET].x) / 50.0f;
    target->GetMainLayer()->stopAllActions();
    material->GetMainLayer()->stopAllActions();
    target->GetMainLayer()->runAction(sequence({easeOut(moveTo(d, m_ptCardHome[VIEW_POT_TARGET]), 1.0), delay(0.5),
                                                callFunc(this, &CStengthen::StartCCBBuild)}));
    material->GetMainLayer()->runAction(
        sequence({easeOut(moveTo(d, m_ptCardHome[VIEW_POT_MATERIAL]), 1.0), delay(0.5)}));
}

void CStengthen::StartCCBBuild() {
    RunReader(m_potentialBuild);
    if (!m_potentialBuild.root) return;
    m_pFollow[0] = m_potentialBuild.root->childByTag(0);
    m_pFollow[1] = m_potentialBuild.root->childByTag(1);
    m_nAniState = ANI_POTENTIAL_BUILD;
    m_potentialBuild.root->setVisible(true);
    scheduleOnce(&CStengthen::DisableCard, 0.8);
    m_bFollowAni = true;
    JqPlaySound(kBuildSound, false, 0);
}

void CStengthen::DisableCard(float) {
    for (int i = 0; i < VIEW_COUNT; ++i) HideView(i);
    m_bFollowAni = false;
}

void CStengthen::sequenceCompleted(const std::string&) {
    if (m_nAniState != ANI_POTENTIAL_BUILD) return;
    schedule(&CStengthen::UpdateUpgradeResultAni, 0);
    CConnectLoadingUI::GetInstance()->EnableConnectLayer(this, true, kConnectZ);
}

void CStengthen::ShowNewAnimation(float) {
    const int n = std::min(SelectedMaterialCount(), kMaterialSlots);
    if (m_nResult == 1) {
        m_nAniState = ANI_STRENGTH_SUCCESS;
        scheduleOnce(&CStengthen::DisableCard, 0.85);
    } else {
        m_nAniState = ANI_STRENGTH_FAILURE;
    }
    m_nBuildMaterials = n;
    if (n >= 1) {
        const Reader& r = m_strengthBuild[n - 1];
        RunReader(r);
        if (r.root) {
            stage::Node* holder = r.root->childByTag(99);
            for (int i = 0; i < n; ++i) m_pFollow[i] = holder ? holder->childByTag(i) : nullptr;
            r.root->setVisible(true);
        }
    }
    scheduleOnce(&CStengthen::ShowGuageEffect, 0.8);
    m_bFollowAni = true;
}

void CStengthen::ShowGuageEffect(float) {
    using namespace stage::act;
    m_pGaugeEffect->setOpacity(0);
    m_pGaugeEffect->setVisible(true);
    m_pGaugeEffect->runAction(sequence({delay(0.7), fadeIn(0.2)}));
    m_fGaugeNow = 0;
    schedule(&CStengthen::ShowGuageAnimation1, 0.001, stage::kRepeatForever, 1.0 + 0.05 * m_nBuildMaterials);
    runAction(repeatForever(sequence({moveTo(0.05, stage::Point(-1, 0)), moveTo(0.05, stage::Point(1, 0))})));
    JqPlaySound(kGaugeSound, false, 0);
}

void CStengthen::ShowGuageAnimation1(float dt) {
    if (dt > 0.5f) return;
    m_fGaugeNow += m_fGaugeTarget * dt * 1.2f;
    const bool done = m_fGaugeNow >= m_fGaugeTarget;
    if (done) m_fGaugeNow = m_fGaugeTarget;
    const float width = strengthen::GaugeWidth(m_fGaugeNow, m_fGaugeNeed);
    SetLightGaugeWidth(width);
    m_pGaugeEffect->setPositionX(width + kGaugeEffectX);
    if (!done) return;
    unschedule(&CStengthen::ShowGuageAnimation1);
    stopAllActions();
    setPosition(0, positionY());
    if (m_nResult != 0) {
        if (m_nAniState == ANI_STRENGTH_SUCCESS) schedule(&CStengthen::UpdateUpgradeResultAni, 0);
        return;
    }
    m_pGaugeEffect->runAction(stage::act::fadeOut(0.2));
    m_fGaugeNow = m_fGaugeTarget * (width / kFullGauge);
    schedule(&CStengthen::ShowGuageAnimation2, 0.001, stage::kRepeatForever, 0.5);
}

void CStengthen::ShowGuageAnimation2(float dt) {
    if (dt > 0.4f) return;
    m_fGaugeNow += m_fGaugeTarget * dt * 1.2f;
    SetBaseGaugeWidth(strengthen::GaugeWidth(m_fGaugeNow, m_fGaugeNeed));
    if (m_fGaugeNow < m_fGaugeTarget) return;
    unschedule(&CStengthen::ShowGuageAnimation2);
    m_fGaugeNow = 0;
    SetLightGaugeWidth(0);
    SetBaseGaugeWidth(0);
    using namespace stage::act;
    m_pCardLight->stopAllActions();
    m_pCardLight->setPosition(110, 399);
    m_pCardLight->setOpacity(255);
    m_pCardLight->setVisible(true);
    m_pCardLight->runAction(easeIn(fadeOut(1.0), 2.0));
    m_pParticle->restart();
    m_pParticle->setVisible(true);
    JqPlaySound(kStrengthFailSound, false, 0);
    StrengthFailureDone();
}

void CStengthen::StrengthFailureDone() {
    PlatformBridge::sendEventFlurry("event_stengthen_fail", false);
    EraseUsedMaterials();
    if (stage::Node* node = BuildNode(m_nBuildMaterials)) node->setVisible(false);
    ResetCardSlot();
    m_pSelectCardUI->ResetIndex(true);
    m_pBuildResultUI->SetVisible(false, m_nCategory, 0, false);
    m_nAniState = ANI_IDLE;
    m_nResult = -1;
    m_bBusy = false;
    AutoSelectLeftCard();
    CTopUI::GetInstance()->SetGP(Club().game_point, false);
    CTopUI::GetInstance()->SetDiamond(Club().Dia, false);
    Data().touch_lock = 0;
    m_bFollowAni = false;
}

void CStengthen::EraseUsedMaterials() {
    CPopupSelectCardUI* picker = m_pSelectCardUI;
    std::vector<int> used;
    if (m_nCategory == CATEGORY_POTENTIAL)
        used.push_back(picker->m_nMaterialIndex);
    else
        used = picker->m_vecMaterialList;
    strengthen::EraseMaterials(Club().my_team.squad, used, picker->m_nTargetIndex,
                               CYvNet::getInstance()->player_id_count);
    // The chosen materials are gone: no remembered index may name the cards that moved into their places.
    picker->m_vecMaterialList.clear();
    picker->m_nMaterialIndex = -1;
}

void CStengthen::SendDisplayText() {
    const tagPlayerInfo* t = SquadCard(m_pSelectCardUI->m_nTargetIndex);
    if (!t) return;
    const int grade = t->player_card_class;
    if (grade != kDisplayGrades[0] && grade != kDisplayGrades[1]) return;
    CYvNet* net = CYvNet::getInstance();
    net->display_text = carddisplay::MakeDisplayText(
        carddisplay::kKindPotentialSuccess, Club().my_team.team_name,
        {t->player_cardId, t->player_potenial, t->player_re_level, t->player_condition, t->player_first_skill,
         t->player_first_skill_lv, t->player_second_skill, t->player_second_skill_lv, t->player_captain_skill,
         t->player_captain_skill_lv, grade});
    net->Send(API_JQ_CS_REG_DISPLAY, false);
}

void CStengthen::UpdateUpgradeResultAni(float) {
    if (m_nResult == -1) return;
    CTopUI* top = CTopUI::GetInstance();
    top->SetGP(Club().game_point, false);
    top->SetDiamond(Club().Dia, false);
    const int target = m_pSelectCardUI->m_nTargetIndex;
    const int view = TargetView();
    if (m_nResult == 1) {
        PlatformBridge::sendEventFlurry("event_stengthen_success", false);
        m_pBuildResultUI->SetVisible(true, m_nCategory, target, false);
        RunReader(m_successDown);
        m_nAniState = ANI_SUCCESS_SHOWN;
        if (m_successDown.root) m_successDown.root->setVisible(true);
        RunReader(m_success);
        if (m_success.root) m_success.root->setVisible(true);
        if (InSquad(target)) {
            FillView(view, target, m_nCategory == CATEGORY_POTENTIAL ? kPotentialFirst[0] : kStrengthTargetFirst, 1.2f);
            stage::Layer* layer = m_pCardView[view]->GetMainLayer();
            layer->stopAllActions();
            layer->setVisible(true);
            layer->setPosition(kResultCardAt.x + kCardShift.x, kResultCardAt.y + kCardShift.y - positionY());
            if (stage::LevelSprite* shadow = m_pCardView[view]->GetLHSprite("Shadow")) shadow->setVisible(true);
            if (ReadStrengthenOutcome().potentialUp) m_pCardView[view]->EffectStar();
            reorderChild(layer, kResultCardZ);
        }
        const tagTeamInfo& team = Club().my_team;
        int sum = 0;
        for (int i = 0; i <= 10 && i < static_cast<int>(team.squad.size()); ++i) sum += team.GetPlayerPower(i, 3, -1);
        top->SetPower999((100 - (100 - team.team_work) / 2) * (sum / 11) / 100, false);
        if (m_nCategory == CATEGORY_POTENTIAL) {
            JqPlaySound(kChangeDoneSound, false, 0);
            SendDisplayText();
            if (m_potentialBuild.root) m_potentialBuild.root->setVisible(false);
        } else {
            if (stage::Node* node = BuildNode(m_nBuildMaterials)) node->setVisible(false);
            JqPlaySound(kStrengthSuccessSound, false, 0);
        }
    } else {
        PlatformBridge::sendEventFlurry("event_stengthen_fail", false);
        m_pBuildResultUI->SetVisible(true, m_nCategory, target, true);
        RunReader(m_fail);
        m_nAniState = ANI_FAILURE_SHOWN;
        if (m_fail.root) m_fail.root->setVisible(true);
        if (const tagPlayerInfo* t = SquadCard(target)) {
            m_pGrayCard->RefreshCard(t->player_position, t->player_card_class, t->player_condition, t->player_potenial,
                                     t->Tran_CN, Number(Club().my_team.GetPlayerPower(target, 3, -1)),
                                     t->player_re_level, t->CardCategory, t->face_image, 0, 1.2f);
            ApplyGrayShader(m_pGrayCard);
            m_pGrayCard->GetMainLayer()->setVisible(true);
        }
        JqPlaySound(m_nCategory == CATEGORY_POTENTIAL ? kFailSound : kStrengthFailSound, false, 0);
        if (m_nCategory == CATEGORY_POTENTIAL && m_potentialBuild.root) m_potentialBuild.root->setVisible(false);
    }
    EraseUsedMaterials();
    Data().touch_lock = 1;
    if (m_nCategory == CATEGORY_POTENTIAL) CConnectLoadingUI::GetInstance()->DisableConnectLayer();
    m_nResult = -1;
    unschedule(&CStengthen::UpdateUpgradeResultAni);
}

void CStengthen::ReturnTargetHome(bool stopMove) {
    const int view = TargetView();
    CPlayerCard* v = m_pCardView[view];
    if (!v) return;
    stage::Layer* layer = v->GetMainLayer();
    if (stopMove) layer->stopAllActions();
    layer->setPosition(m_ptCardHome[view]);
    layer->setVisible(true);
    reorderChild(layer, kCardZ);
    m_bCardShown[view] = true;
    SetInfoButton("LeftInfo", true);
}

void CStengthen::EventResultPopupButtonUp(stage::TouchRecord* record) {
    if (!isTouchEnabled() || !record) return;
    uikit::SetFrameIfValid(record->levelSprite(), 0);
    uikit::SetFrameIfValid(m_pBuildResultUI->GetLHSprite("OKText"), 0);
    if (!ReleaseInside(record)) return;
    m_pBuildResultUI->SelectOK();
    if (m_nAniState == ANI_SUCCESS_SHOWN) {
        for (Reader* r : {&m_successDown, &m_success})
            if (r->root) r->root->setVisible(false);
        m_fGaugeNow = 0;
        m_fGaugeBase = 0;
        SetLightGaugeWidth(0);
        SetBaseGaugeWidth(0);
        m_pGaugeEffect->setVisible(false);
    } else if (m_nAniState == ANI_FAILURE_SHOWN) {
        if (m_fail.root) m_fail.root->setVisible(false);
        m_pGrayCard->GetMainLayer()->setVisible(false);
    }
    m_nAniState = ANI_IDLE;
    ReturnTargetHome(false);
    m_pSelectCardUI->ResetIndex(true);
    ResetCardSlot();
    m_pBuildResultUI->SetVisible(false, m_nCategory, 0, false);
    m_pGaugeEffect->setVisible(false);
    m_bBusy = false;
    AutoSelectLeftCard();
    Data().touch_lock = 0;
    JqPlaySound(kClickSound, false, 0);
}

void CStengthen::CloseResultByBackKey() {
    m_pBuildResultUI->SelectOK();
    if (m_nAniState == ANI_SUCCESS_SHOWN) {
        for (Reader* r : {&m_successDown, &m_success})
            if (r->root) r->root->setVisible(false);
    } else if (m_nAniState == ANI_FAILURE_SHOWN) {
        if (m_fail.root) m_fail.root->setVisible(false);
        m_pGrayCard->GetMainLayer()->setVisible(false);
    }
    m_nAniState = ANI_IDLE;
    ReturnTargetHome(true);
    m_pSelectCardUI->ResetIndex(true);
    m_pBuildResultUI->SetVisible(false, m_nCategory, 0, false);
    m_pGaugeEffect->setVisible(false);
    m_bBusy = false;
    Data().touch_lock = 0;
}

void CStengthen::AutoSelectLeftCard() {
    CPopupSelectCardUI* picker = m_pSelectCardUI;
    picker->m_nCategory = m_nCategory;
    picker->m_bTargetMode = true;
    picker->RefreshCardList<CStengthen>(this, &CStengthen::EventPopupButtonUp, false, true);
    int found = -1;
    for (std::size_t p = 0; p < picker->m_vecCardList.size(); ++p) {
        const tagPlayerInfo* card = SquadCard(picker->m_vecCardList[p]);
        if (card && static_cast<int>(card->player_seq) == m_nTargetSerial) {
            found = static_cast<int>(p);
            break;
        }
    }
    if (found < 0) return;
    picker->m_nSelectIndex = found;
    if (CheckSelectCard()) {
        picker->TutorialSelectLeftCard();
        if (m_nCategory == CATEGORY_POTENTIAL)
            ShowCard(true, 0);
        else
            Show_E_Card(true, 0);
        SetInfoButton("LeftInfo", true);
        ShowEffectLine();
        picker->SetVisible(false, false, 0);
        return;
    }
    picker->m_bTargetMode = false;
    picker->SetVisible(false, false, 0);
    picker->ResetIndex(true);
    ResetCardSlot();
}

void CStengthen::RemakeGrayCard() {
    m_pBuildResultUI->SelectOK();
    if (m_nAniState == ANI_SUCCESS_SHOWN) {
        for (Reader* r : {&m_successDown, &m_success})
            if (r->root) r->root->setVisible(false);
    } else if (m_nAniState == ANI_FAILURE_SHOWN) {
        if (m_fail.root) m_fail.root->setVisible(false);
        m_pGrayCard->GetMainLayer()->setVisible(false);
        if (m_pCardView[VIEW_POT_TARGET]) {
            stage::Layer* layer = m_pCardView[VIEW_POT_TARGET]->GetMainLayer();
            layer->setPosition(m_ptCardHome[VIEW_POT_TARGET]);
            layer->setVisible(true);
            reorderChild(layer, kCardZ);
        }
        SetInfoButton("LeftInfo", true);
        m_pSelectCardUI->ResetIndex(true);
        ResetCardSlot();
        m_pBuildResultUI->SetVisible(false, m_nCategory, 0, false);
        m_bBusy = false;
        AutoSelectLeftCard();
        Data().touch_lock = 0;
    }
    m_nAniState = ANI_IDLE;
    m_bRemakeGray = false;
    BuildGrayCard();
    if (!Data().tutorial_finished) CUIKitSeams::BlackScreenOut();
}

void CStengthen::update(float) {
    if (m_bFollowAni) {
        if (m_nCategory == CATEGORY_POTENTIAL) {
            for (int i = 0; i < 2; ++i)
                if (m_pCardView[i] && m_pFollow[i])
                    m_pCardView[i]->GetMainLayer()->setPositionX(m_pFollow[i]->positionX());
        } else {
            const int n = std::min(SelectedMaterialCount(), kMaterialSlots);
            for (int i = 0; i < n; ++i) {
                CPlayerCard* v = m_pCardView[VIEW_STR_MATERIAL + i];
                if (v && m_pFollow[i])
                    v->GetMainLayer()->setPosition(m_pFollow[i]->positionX(), m_pFollow[i]->positionY() - 782);
            }
        }
    }
    if (m_bRemakeGray) RemakeGrayCard();
}

// Tutorial hooks ----------------------------------------------------------------------------------------------------

void CStengthen::TutorialFunc0() {
    ResetCardSlot();
    m_bBusy = true;
    m_pSelectCardUI->SetVisible(true, true, m_nCategory);
    m_pSelectCardUI->RefreshCardList<CStengthen>(this, &CStengthen::EventPopupButtonUp, false, true);
}

void CStengthen::TutorialFunc1() {
    m_pSelectCardUI->m_nSelectIndex = 10;
    m_pSelectCardUI->SelectCard();
    Show_E_Card(true, 0);
    SetInfoButton("LeftInfo", true);
    m_pSelectCardUI->SetVisible(false, false, 0);
    ShowEffectLine();
}

void CStengthen::TutorialFunc2() {
    m_bBusy = true;
    m_pSelectCardUI->SetVisible(true, false, m_nCategory);
    m_pSelectCardUI->RefreshCardList<CStengthen>(this, &CStengthen::EventPopupButtonUp, true, true);
}

void CStengthen::TutorialFunc3() {
    m_pSelectCardUI->TutorialFunc0();
    ShowEffectLine();
}

void CStengthen::TutorialFunc4() {
    Show_E_Card(true, 1);
    m_pSelectCardUI->SetVisible(false, false, 0);
    m_bBusy = false;
    Data().touch_lock = 0;
}

void CStengthen::TutorialFunc5() {
    StartCardCCBBuild();
    m_bBusy = true;
    Data().touch_lock = 1;
}

void CStengthen::TutorialFunc6() {
    for (Reader* r : {&m_successDown, &m_success, &m_fail})
        if (r->root) r->root->setVisible(false);
    m_nAniState = ANI_IDLE;
    SetInfoButton("LeftInfo", true);
    m_pSelectCardUI->ResetIndex(true);
    ResetCardSlot();
    m_pBuildResultUI->SetVisible(false, m_nCategory, 0, false);
    m_pGaugeEffect->setVisible(false);
    m_bBusy = false;
    if (CPlayerCard* v = m_pCardView[VIEW_STR_TARGET]) {
        v->GetMainLayer()->setPosition(m_ptCardHome[VIEW_STR_TARGET]);
        v->GetMainLayer()->setVisible(true);
        reorderChild(v->GetMainLayer(), kCardZ);
        m_bCardShown[VIEW_STR_TARGET] = true;
    }
}

void CStengthen::TutorialFunc7() {
    m_pLoader->batch("TR_Enchant")->setPositionX(kHidden);
    m_pLoader->batch("TR_PowerEnchant")->setPositionX(0);
    uikit::SetFrameIfValid(m_pLoader->sprite("ts_potenst_txt"), 0);
    m_nCategory = CATEGORY_POTENTIAL;
    RefreshCategoryUI();
    ResetCardSlot();
    StopUpgradeAni();
    m_pGaugeEffect->setVisible(false);
}

void CStengthen::TutorialFunc9() {
    m_pSelectCardUI->m_nSelectIndex = 10;
    m_pSelectCardUI->SelectCard();
    ShowCard(true, 0);
    SetInfoButton("LeftInfo", true);
    m_pSelectCardUI->SetVisible(false, false, 0);
    ShowEffectLine();
}

void CStengthen::TutorialFunc11() {
    m_pSelectCardUI->m_nSelectIndex = 0;
    m_pSelectCardUI->m_bTargetMode = false;
    m_pSelectCardUI->SelectCard();
    ShowCard(true, 1);
    SetInfoButton("RightInfo", true);
    m_pSelectCardUI->SetVisible(false, false, 0);
    ShowEffectLine();
}

void CStengthen::TutorialFunc12() {
    StartUpgradeAni();
    m_nResult = -1;
    m_bBusy = true;
    Data().touch_lock = 1;
    const tagPlayerInfo* t = SquadCard(m_pSelectCardUI->m_nTargetIndex);
    const tagPlayerInfo* m = SquadCard(m_pSelectCardUI->m_nMaterialIndex);
    CYvNet& req = *CYvNet::getInstance();
    req.strengthen_player_seq = t ? static_cast<int32_t>(t->player_seq) : -1;
    req.player_stuff_seq = m ? static_cast<int32_t>(m->player_seq) : -1;
    req.money_flg = Club().game_point < m_nCost ? 1 : 0;
    CYvNet::getInstance()->recv_target = this;
    CYvNet::getInstance()->Send(API_JQ_CS_UPDATE_LATENT_STRENGTH_PLAYER, true);
}

void CStengthen::TutorialFunc13() {
    CloseResultByBackKey();
    uikit::SetFrameIfValid(m_pLoader->sprite("UpStartButton"), 0);
    StopUpgradeAni();
    Data().touch_lock = 0;
}

int CStengthen::GetTutoLatencyCardIDX() const {
    return m_pSelectCardUI ? m_pSelectCardUI->GetTutorialLatencyCardIDX() : 0;
}
