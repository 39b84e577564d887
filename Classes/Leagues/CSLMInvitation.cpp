/*
 * Builds a one-button card from the main data held by CYvNet and removes itself when dismissed.
 * The mode is read while onEnter builds the card and picks the picture, the date, the message and
 * the colours together, so a later SetMode changes nothing on screen. The button closes through a
 * short delayed action and the back key at once; both end in RemoveSelf.
 */
#include "CSLMInvitation.h"

#include <string>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CSLMRules.h"
#include "CTouchSwallowLayer.h"
#include "CYvNet.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "ZKSQLiteHelper.h"
#include "stage/Actions.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Text.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"

namespace {

constexpr const char* kLevel = "Levels/SLM_Invitation.plhs";
constexpr const char* kFont = "fonts/DFYuanW7-GBK.ttfBD";
constexpr int kDateMode1 = 2050045;
constexpr int kDateMode0 = 2050046;
constexpr int kRankText = 2050002;
constexpr int kVoteText = 2050003;
constexpr int64_t kDay = 86400;

// Turns a number into the text object that GetStringData takes to fill a placeholder.
stage::Text* T(int v) {
    return stage::Text::create(std::to_string(v));
}

}  // namespace

CSLMInvitation* CSLMInvitation::create() {
    auto* invitation = new CSLMInvitation();
    invitation->autorelease();
    return invitation;
}

CSLMInvitation::~CSLMInvitation() {
    if (m_pLoader) m_pLoader->release();
}

// Looks the own user number up among the rankers and returns the rank stored in the first matching
// slot, not the slot's index.
int CSLMInvitation::OwnRank() {
    const tagSlmMain& m = CYvNet::getInstance()->slm_main;
    const int32_t me = CClubInfoManager::sharedClubInfoManager()->user_seq;
    for (const tagSlmRanker& r : m.rankers)
        if (r.uin == me) return r.rank;
    return slm::kRankNotListed;
}

void CSLMInvitation::onEnter() {
    stage::Layer::onEnter();
    setKeypadEnabled(true);
    // A live layout means the card is already filled; building again would add a second set of
    // labels.
    if (m_pLoader) return;
    CTouchSwallowLayer* swallow = CTouchSwallowLayer::create();
    addChild(swallow);
    m_pLoader = stage::LevelLoader::create(kLevel);
    m_pLoader->addObjects(swallow);
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");
    stage::LevelSprite* button = m_pLoader->sprite("Btn0");
    button->setTouchPriority(kButtonPriority);
    button->onTouchBegan(this, &CSLMInvitation::EventBtnButtonDown);
    button->onTouchEnded(this, &CSLMInvitation::EventBtnButtonUp);
    m_pLoader->sprite("Invitation")->setFrame(m_bMode1 ? 1 : 0);

    const tagSlmMain& m = CYvNet::getInstance()->slm_main;
    m_pLabels[0] = stage::TextLabel::create(std::to_string(m.season_count), "fonts/arial.ttf", 90);
    m_pLabels[0]->setPosition(337, 506);
    // The day is added in seconds before the split into month and day, so month ends come out
    // right: a left_time on 31 March reads 1 April in mode 1 and 31 March in mode 0.
    const slm::tagLocalDate date = slm::LocalDate(m_bMode1 ? m.left_time + kDay : m.left_time);
    m_pLabels[1] = stage::TextLabel::create(
        ZKSQLiteHelper::GetStringData(m_bMode1 ? kDateMode1 : kDateMode0, T(date.month), T(date.day)), kFont, 15);
    m_pLabels[1]->setColor(m_bMode1 ? stage::Color3{127, 67, 24} : stage::Color3{24, 72, 127});
    m_pLabels[1]->setAnchorPoint({0, 1});
    m_pLabels[1]->setPosition(83, 456);
    // Only the mode 1 text has a placeholder, so the rank is looked up in that mode alone.
    m_pLabels[2] = stage::TextLabel::create(
        m_bMode1 ? ZKSQLiteHelper::GetStringData(kRankText, T(OwnRank())) : ZKSQLiteHelper::GetStringData(kVoteText),
        kFont, 15, {0, 0}, stage::HAlign::Left, stage::VAlign::Top);
    m_pLabels[2]->setColor(m_bMode1 ? stage::Color3{42, 0, 46} : stage::Color3{0, 40, 65});
    m_pLabels[2]->setAnchorPoint({0, 0});
    m_pLabels[2]->setPosition(83, 337);
    for (stage::TextLabel* label : m_pLabels) m_pMainLayer->addChild(label);
}

// The loader pointer is cleared after the release so that the destructor does not release it a
// second time.
void CSLMInvitation::onExit() {
    if (m_pLoader) m_pLoader->release();
    m_pLoader = nullptr;
    stage::Layer::onExit();
}

// Stops the actions first, so that a close still waiting from the button cannot run again after
// the back key has removed the card.
void CSLMInvitation::RemoveSelf() {
    stopAllActions();
    unscheduleAll();
    removeFromParent(true);
}

void CSLMInvitation::EventBtnButtonDown(stage::TouchRecord* record) {
    record->levelSprite()->setFrame(1);
    if (m_pLoader) m_pLoader->sprite("BtnText0")->setFrame(1);
}

void CSLMInvitation::EventBtnButtonUp(stage::TouchRecord* record) {
    record->levelSprite()->setFrame(0);
    if (m_pLoader) m_pLoader->sprite("BtnText0")->setFrame(0);
    // A release outside the button only restores its look; the card stays.
    if (!IsTouchInside(record)) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    using namespace stage::act;
    runAction(sequence({delay(0.1), callFunc(this, &CSLMInvitation::RemoveSelf)}));
}

void CSLMInvitation::keyBackClicked() {
    // Without a parent the card is already removed and the key has nothing to close.
    if (parent()) RemoveSelf();
}
