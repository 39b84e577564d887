#include "CPopupSkillUI.h"

#include <cstdio>

#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CPopupGetItemUI.h"
#include "CPopupNoticeUI.h"
#include "CTouchSwallowLayer.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JqStaticInstance.h"
#include "SkillRules.h"
#include "UIKitHelpers.h"
#include "stage/Actions.h"
#include "stage/Ease.h"
#include "stage/FileUtils.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"

namespace {

constexpr const char* kLevelFile = "Levels/Popup_SkillUI.plhs";
constexpr const char* kFont = "fonts/DFYuanW7-GBK.ttf";
constexpr const char* kEffectFolder = "ccb/SkillEffect";
constexpr const char* kDefaultTimeline = "Default Timeline";
constexpr int kButtonPriority = -128;
constexpr int kGetItemZ = 200;
constexpr int kNoticeZ = 100;
constexpr int kEffectZ = 2;
constexpr stage::Color3 kWhite{255, 255, 255};
constexpr stage::Color3 kRed{255, 0, 0};
constexpr stage::Point kLineStart[2] = {{700, 646}, {-150, 208}};
constexpr stage::Point kLineMove[2] = {{-850, 0}, {850, 0}};

CClubInfoManager& Club() {
    return *CClubInfoManager::sharedClubInfoManager();
}

bool SameColor(stage::Color3 a, stage::Color3 b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

// "DataSet_Skill" row of a skill: the icon frame and the name's text id; false when there is none.
bool SkillRow(int skill, int& frame, int& titleId) {
    stage::Dict* row = uikit::FirstRow("GameData.sqlite", "DataSet_Skill", "SkillID", std::to_string(skill));
    if (!row) return false;
    frame = row->getInt("ImageID");
    titleId = row->getInt("TitleID");
    return true;
}

std::string ItemPriceText(bool firstSkill, int count) {
    char bracket[32];
    std::snprintf(bracket, sizeof(bracket), "\n[%7d ]", count);
    return GetStringData(firstSkill ? CPopupSkillUI::kTextFirstItem : CPopupSkillUI::kTextSecondItem) + bracket;
}

}  // namespace

CPopupSkillUI* CPopupSkillUI::m_Inst = nullptr;

CPopupSkillUI* CPopupSkillUI::GetInstance() {
    return JqStaticInstance(m_Inst);
}

CPopupSkillUI::~CPopupSkillUI() {
    ReleaseEffect();
    if (m_pLoader) m_pLoader->release();
}

stage::LevelSprite* CPopupSkillUI::GetLHSprite(const std::string& name) const {
    return m_pLoader ? m_pLoader->findSprite(name) : nullptr;
}

void CPopupSkillUI::InitPopUp(stage::Node* parent, int z) {
    parent->addChild(this, z);
    m_pSwallowLayer = CTouchSwallowLayer::create();
    addChild(m_pSwallowLayer);
    m_pLoader = stage::LevelLoader::create(kLevelFile);
    m_pLoader->addObjects(m_pSwallowLayer);
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");
    m_pNameLabel =
        stage::TextLabel::create("", kFont, 18, stage::Size(400, 50), stage::HAlign::Center, stage::VAlign::Center);
    m_pNameLabel->setPosition(285, 416);
    m_pMainLayer->addChild(m_pNameLabel, 5);
    m_pInfoLabel =
        stage::TextLabel::create("", kFont, 16, stage::Size(400, 50), stage::HAlign::Center, stage::VAlign::Center);
    m_pInfoLabel->setPosition(285, 336);
    m_pInfoLabel->setColor(stage::Color3{91, 155, 221});
    m_pMainLayer->addChild(m_pInfoLabel, 5);
    for (int i = 0; i < 3; ++i) {
        stage::LevelSprite* button = m_pLoader->sprite("Skill" + std::to_string(i));
        m_pPriceLabel[i] = stage::TextLabel::create("1000", kFont, 16);
        m_pPriceLabel[i]->setAnchorPoint(stage::Point(1, 0.5f));
        m_pPriceLabel[i]->setPosition(button->positionX() + 80, button->positionY());
        m_pMainLayer->addChild(m_pPriceLabel[i], 6);
        button->setTouchPriority(kButtonPriority);
        button->setVisible(false);
        m_pLoader->sprite("SkillText" + std::to_string(i))->setVisible(false);
    }
    m_pLoader->sprite("Close")->setTouchPriority(kButtonPriority);
}

void CPopupSkillUI::Attach(stage::Node* parent, int z, bool busy, const stage::TouchObserverFn& handler) {
    if (m_pLoader) {
        DisablePopUp(false);
        parent->addChild(this, z);
    } else {
        InitPopUp(parent, z);
    }
    CGameData::sharedGameData()->touch_lock = busy ? 1 : 0;
    stage::LevelSprite* close = m_pLoader->sprite("Close");
    close->onTouchBegan(this, &CPopupSkillUI::EventButtonDown);
    close->onTouchEnded(this, handler);
}

void CPopupSkillUI::LayOutButtons(bool change, int grade, const stage::TouchObserverFn& handler) {
    const skillrules::tagPayButtons layout = skillrules::PayButtons(change, grade);
    for (int i = 0; i < 3; ++i) {
        stage::LevelSprite* button = m_pLoader->sprite("Skill" + std::to_string(i));
        stage::LevelSprite* caption = m_pLoader->sprite("SkillText" + std::to_string(i));
        button->setVisible(layout.shown[i]);
        button->setTouchDisabled(!layout.shown[i]);
        caption->setVisible(layout.shown[i]);
        m_pPriceLabel[i]->setVisible(layout.shown[i]);
        if (!layout.shown[i]) continue;
        uikit::SetFrameIfValid(button, 0);
        button->onTouchBegan(this, &CPopupSkillUI::EventButtonDown);
        button->onTouchEnded(this, handler);
        uikit::SetFrameIfValid(caption, layout.captionFrame[i]);
    }
    m_pLoader->sprite("SkillIcon1")->setVisible(change && grade <= 1);
    m_pLoader->sprite("SkillIcon2")->setVisible(change && grade >= 2);
    uikit::SetFrameIfValid(m_pLoader->sprite("Title"), change ? 0 : 1);
}

void CPopupSkillUI::SetPrice(int i, const std::string& text, bool red) {
    m_pPriceLabel[i]->setString(text);
    m_pPriceLabel[i]->setColor(red ? kRed : kWhite);
}

bool CPopupSkillUI::ShowChangeskillPopup(stage::Node* parent, tagPlayerInfo* player, bool firstSkill,
                                         stage::TouchObserverFn handler, bool busy, int z) {
    if (!parent || !player) return false;
    int gp = 0;
    int dia = 0;
    int items = 0;
    const int grade = player->player_card_class;
    const int tries = firstSkill ? player->first_skill_try_count : player->second_skill_try_count;
    // The price table's own lookup answers an absent row with zeros: the row is looked for first.
    if (!uikit::FirstRow("BallanceData.sqlite", "SkillData", "Count", std::to_string(tries + 1)) ||
        !GetSkillDataTable(grade, tries, gp, dia, items))
        return false;
    m_bFirstSkill = firstSkill;
    Attach(parent, z, busy, handler);
    LayOutButtons(true, grade, handler);
    const CClubInfoManager& club = Club();
    if (grade <= 1) {
        SetPrice(0, uikit::Decimal(gp), skillrules::PriceRed(club.game_point, gp));
    } else {
        const int held =
            club.GetInvenItemCnt(INVEN_TAB_OTHER, firstSkill ? skillrules::kChangeFirst : skillrules::kChangeSecond);
        SetPrice(1, ItemPriceText(firstSkill, items), skillrules::PriceRed(held, items));
        SetPrice(2, uikit::Decimal(dia), skillrules::PriceRed(club.Dia, dia));
    }
    stage::LevelSprite* icon = m_pLoader->sprite("pi_skillicon_01");
    const int skill = firstSkill ? player->player_first_skill : player->player_second_skill;
    int frame = 0;
    int titleId = 0;
    if (skill == skillrules::kUnknownSkill) {
        uikit::SetFrameIfValid(icon, kUnknownIconFrame);
        m_pNameLabel->setString(GetStringData(firstSkill ? kTextFirstItem : kTextSecondItem));
    } else if (SkillRow(skill, frame, titleId)) {
        uikit::SetFrameIfValid(icon, frame);
        m_pNameLabel->setString(GetStringData(titleId));
    } else {
        m_pNameLabel->setString("");
    }
    m_pInfoLabel->setString(GetStringData(kTextInfoChange));
    PopIn();
    return true;
}

void CPopupSkillUI::ShowSkillRepairPopup(stage::Node* parent, bool firstSkill, stage::TouchObserverFn handler,
                                         bool busy, int z) {
    if (!parent) return;
    m_bFirstSkill = firstSkill;
    Attach(parent, z, busy, handler);
    LayOutButtons(false, 0, handler);
    const int held =
        Club().GetInvenItemCnt(INVEN_TAB_OTHER, firstSkill ? skillrules::kRestoreFirst : skillrules::kRestoreSecond);
    SetPrice(0, ItemPriceText(firstSkill, 1), skillrules::RestoreRed(held));
    uikit::SetFrameIfValid(m_pLoader->sprite("pi_skillicon_01"), kRestoreIconFrame);
    m_pNameLabel->setString(GetStringData(firstSkill ? kTextFirstRestored : kTextSecondRestored));
    m_pInfoLabel->setString(GetStringData(kTextInfoRestore));
    PopIn();
}

void CPopupSkillUI::PopIn() {
    using namespace stage::act;
    m_pSwallowLayer->stopAllActions();
    m_pSwallowLayer->setScale(0.5f);
    m_pSwallowLayer->runAction(sequence({scaleTo(0.1, 1.1f), scaleTo(0.1, 1.0f)}));
    for (const char* name : {"Line0", "Line1"}) m_pLoader->sprite(name)->setOpacity(0);
    scheduleOnce(&CPopupSkillUI::ShowItemCard, 0);
    for (int i = 0; i < 2; ++i)
        uikit::RunStreak(m_pLoader->sprite("ELine" + std::to_string(i)), kLineStart[i], kLineMove[i]);
}

void CPopupSkillUI::ShowItemCard(float) {
    using namespace stage::act;
    const stage::Point from[2] = {{70, 313}, {557, 651}};
    const stage::Point to[2] = {{270, 513}, {370, 451}};
    for (int i = 0; i < 2; ++i) {
        stage::LevelSprite* line = m_pLoader->sprite("Line" + std::to_string(i));
        line->stopAllActions();
        line->setPosition(from[i]);
        line->setOpacity(0);
        line->runAction(spawn({fadeIn(0.4), moveTo(0.2, to[i])}));
    }
}

bool CPopupSkillUI::IsAbleButton(int button) const {
    if (button < 0 || button > 2 || !m_pPriceLabel[button]) return false;
    return !SameColor(m_pPriceLabel[button]->color(), kRed);
}

bool CPopupSkillUI::IsChangeMode() const {
    stage::LevelSprite* caption = GetLHSprite("SkillText0");
    return caption && caption->frame() == 2;
}

void CPopupSkillUI::DisablePopUp(bool busy) {
    if (!parent()) return;
    removeFromParent(true);
    CGameData::sharedGameData()->touch_lock = busy ? 1 : 0;
}

void CPopupSkillUI::EventButtonDown(stage::TouchRecord* record) {
    if ((CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown) ||
        (CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->parent()))
        return;
    stage::LevelSprite* s = record ? record->levelSprite() : nullptr;
    if (!s) return;
    uikit::SetFrameIfValid(s, s->frame() + 1);
    int n = -1;
    if (std::sscanf(s->uniqueName().c_str(), "Skill%d", &n) == 1 && n >= 0 && n <= 2) {
        stage::LevelSprite* caption = m_pLoader->sprite("SkillText" + std::to_string(n));
        uikit::SetFrameIfValid(caption, caption->frame() + 1);
    }
}

void CPopupSkillUI::EventButtonUp(stage::TouchRecord* record) {
    if ((CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown) ||
        (CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->parent()))
        return;
    stage::LevelSprite* s = record ? record->levelSprite() : nullptr;
    if (!s) return;
    uikit::SetFrameIfValid(s, s->frame() - 1);
    int n = -1;
    if (std::sscanf(s->uniqueName().c_str(), "Skill%d", &n) == 1 && n >= 0 && n <= 2) {
        stage::LevelSprite* caption = m_pLoader->sprite("SkillText" + std::to_string(n));
        uikit::SetFrameIfValid(caption, caption->frame() - 1);
    }
}

// Effects ------------------------------------------------------------------------------------------------------------

void CPopupSkillUI::ReleaseEffect() {
    if (m_pEffectReader) {
        if (m_pEffectReader->animationManager()) m_pEffectReader->animationManager()->clearDelegate();
        m_pEffectReader->release();
        m_pEffectReader = nullptr;
    }
    if (m_pEffectNode) {
        m_pEffectNode->removeFromParent(true);
        m_pEffectNode = nullptr;
    }
}

void CPopupSkillUI::StartEffect(int kind, const char* file) {
    ReleaseEffect();
    m_nEffectKind = kind;
    stage::FileUtils::shared().addSearchPath(kEffectFolder);
    m_pEffectReader = stage::TimelineReader::create();
    m_pEffectReader->retain();
    m_pEffectNode = m_pEffectReader->read(file, this);
    if (m_pEffectReader->animationManager()) {
        m_pEffectReader->animationManager()->setDelegate(this);
        m_pEffectReader->animationManager()->run(kDefaultTimeline);
    }
    if (m_pEffectNode) m_pMainLayer->addChild(m_pEffectNode, kEffectZ);
}

void CPopupSkillUI::IconInto(stage::Node* holder, int frame) {
    if (!holder) return;
    stage::Layer* layer = stage::Layer::create();
    layer->setAnchorPoint(stage::Point(0.5f, 0.5f));
    layer->setPosition(holder->contentSize().width / 2, holder->contentSize().height / 2);
    holder->addChild(layer);
    stage::LevelSprite* icon = m_pLoader->newSprite("pi_skillicon_lock", "IU_Image0", "UserInfo.pshs", nullptr);
    icon->prepareAnimation("IU_Skill", "UserInfo.pshs");
    icon->setAnchorPoint(stage::Point(0, 0));
    icon->setPosition(-icon->contentSize().width / 2, -icon->contentSize().height / 2);
    uikit::SetFrameClamped(icon, frame);
    layer->addChild(icon);
}

void CPopupSkillUI::HidePayButtons() {
    for (int i = 0; i < 3; ++i) {
        stage::LevelSprite* button = m_pLoader->sprite("Skill" + std::to_string(i));
        button->setVisible(false);
        button->setTouchDisabled(true);
        m_pLoader->sprite("SkillText" + std::to_string(i))->setVisible(false);
        m_pPriceLabel[i]->setVisible(false);
    }
    m_pLoader->sprite("SkillIcon1")->setVisible(false);
    m_pLoader->sprite("SkillIcon2")->setVisible(false);
}

void CPopupSkillUI::StartChangeSkill(int newSkill) {
    if (m_nEffectKind != EFFECT_NONE || !m_pLoader) return;
    stage::LevelSprite* icon = m_pLoader->sprite("pi_skillicon_01");
    const int oldFrame = icon->frame();
    StartEffect(EFFECT_CHANGE, "skill_change.ccbi");
    icon->setVisible(false);
    int frame = 0;
    int titleId = 0;
    SkillRow(newSkill, frame, titleId);
    if (m_pEffectNode) {
        IconInto(m_pEffectNode->childByTag(10), oldFrame);
        IconInto(m_pEffectNode->childByTag(11), frame);
    }
    uikit::SetFrameIfValid(icon, frame);
    m_nNewSkill = newSkill;
    stage::FileUtils::shared().removeSearchPath(kEffectFolder);
    HidePayButtons();
}

void CPopupSkillUI::StartSkillRepair() {
    if (m_nEffectKind != EFFECT_NONE || !m_pLoader) return;
    StartEffect(EFFECT_REPAIR, "skill_repair.ccbi");
    stage::FileUtils::shared().removeSearchPath(kEffectFolder);
    HidePayButtons();
}

void CPopupSkillUI::sequenceCompleted(const std::string&) {
    if (m_nEffectKind == EFFECT_NONE) return;
    const int kind = m_nEffectKind;
    ReleaseEffect();
    stage::LevelSprite* icon = m_pLoader->sprite("pi_skillicon_01");
    icon->setVisible(true);
    CYvNet* net = CYvNet::getInstance();
    stage::Node* host = parent();
    if (kind == EFFECT_REPAIR) {
        uikit::SetFrameIfValid(icon, kUnknownIconFrame);
        if (host) {
            CPopupGetItemUI* getItem = CPopupGetItemUI::GetInstance();
            getItem->AttachGetItemPopup(host, kGetItemZ);
            getItem->AddMessage(2, net->is_first_skill ? kTextFirstRestored : kTextSecondRestored, 0, 1);
        }
    } else if (net->skill_succ_flg == 1) {
        if (host) {
            CPopupGetItemUI* getItem = CPopupGetItemUI::GetInstance();
            getItem->AttachGetItemPopup(host, kGetItemZ);
            getItem->AddMessage(3, 0, m_nNewSkill, 1);
        }
    } else {
        CPopupNoticeUI::GetInstance()->ShowOKPopup(host, kTextNoChange, nullptr, nullptr, true, kNoticeZ, true);
    }
    m_nEffectKind = EFFECT_NONE;
    DisablePopUp(CGameData::sharedGameData()->touch_lock != 0);
}

void CPopupSkillUI::onExit() {
    if (m_pLoader) {
        for (const char* name : {"ELine0", "ELine1"})
            if (stage::LevelSprite* line = m_pLoader->findSprite(name)) line->stopAllActions();
        uikit::SetFrameIfValid(m_pLoader->findSprite("Skill0"), 0);
        uikit::SetFrameIfValid(m_pLoader->findSprite("SkillText0"), 0);
    }
    stage::Layer::onExit();
}
