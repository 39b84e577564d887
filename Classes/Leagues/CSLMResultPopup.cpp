/*
 * Lays out a reward panel from CYvNet's slm_reward and shows or hides it by moving it along x
 * rather than by adding and removing it. The labels are filled once, when InitGUI builds the
 * layout, so the reward must have arrived before the popup enters its screen; EnablePopup does not
 * refresh them. Opening takes the touch lock and starts the moving lines, and DisablePopup undoes
 * both.
 */
#include "CSLMResultPopup.h"

#include <string>

#include "UiConventions.h"
#include "CGameData.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "SLMPopupPanel.h"
#include "ZKSQLiteHelper.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Text.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"

namespace {

constexpr const char* kLevel = "Levels/Popup_SLM_Result.plhs";
constexpr const char* kFont = "fonts/DFYuanW7-GBK.ttf";
constexpr const char* kNumberFont = "fonts/arialbd.ttf";
constexpr int kSeasonText = 2030023;
constexpr int kStatusFirst = 2050048;
constexpr int kStatusSecond = 2050049;
constexpr int kRecordText = 2050014;
constexpr int kPointsText = 2050041;
constexpr int kGpFrame = 37;
constexpr int kSlpFrame = 74;

// Wraps a number as the text object that the string lookup puts into its placeholders.
stage::Text* T(int v) {
    return stage::Text::create(std::to_string(v));
}

}  // namespace

CSLMResultPopup* CSLMResultPopup::create() {
    auto* popup = new CSLMResultPopup();
    popup->autorelease();
    return popup;
}

CSLMResultPopup::~CSLMResultPopup() {
    if (m_pLoader) m_pLoader->release();
}

void CSLMResultPopup::onEnter() {
    stage::Layer::onEnter();
    // Builds only without a loader; onExit clears the pointer, so entering again makes a new
    // layout from the reward held at that time.
    if (!m_pLoader) InitGUI();
}

void CSLMResultPopup::onExit() {
    if (m_pLoader) m_pLoader->release();
    m_pLoader = nullptr;
    stage::Layer::onExit();
}

void CSLMResultPopup::InitGUI() {
    const tagSlmReward& w = CYvNet::getInstance()->slm_reward;
    m_pLoader = stage::LevelLoader::create(kLevel);
    m_pLoader->addObjects(this);
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");
    slm::TakeLines(m_pLoader, m_pLines);
    stage::LevelSprite* ok = m_pLoader->sprite("OK");
    ok->onTouchBegan(this, &CSLMResultPopup::EventCloseButtonDown);
    ok->onTouchEnded(this, &CSLMResultPopup::EventCloseButtonUp);
    m_pItems[0] = m_pLoader->sprite("Item0");
    m_pItems[1] = m_pLoader->sprite("Item1");
    m_pItems[0]->setFrame(kGpFrame);
    m_pItems[1]->setFrame(kSlpFrame);
    m_pLoader->sprite("Emblem")->setFrame(w.ranker_emblem);

    const std::string season = ZKSQLiteHelper::GetStringData(kSeasonText, T(w.season_year), T(w.season_count));
    // Status 0 and 1 have texts of their own; with any other value the line repeats the season
    // text.
    const std::string status = w.slm_status == 0   ? GetStringData(kStatusFirst)
                               : w.slm_status == 1 ? GetStringData(kStatusSecond)
                                                   : season;
    // Only -1 means that no GP belongs to the reward. An amount of 0 still gets its icon and the
    // label "0 GP".
    const bool gp = w.get_gp != -1;
    struct Label {
        eLabel slot;
        std::string text;
        const char* font;
        float size;
        bool left;
        stage::Point pos;
        stage::Color3 color;
    };
    // Each entry names its slot, so m_pLabels is filled by meaning and a skipped entry does not
    // shift the later ones. The SLP label stands at x 365 beside the GP label, or at 285.5 when it
    // is alone.
    const Label labels[] = {
        {LABEL_SEASON, season, kFont, 16, false, {323, 613}, {91, 189, 221}},
        {LABEL_STATUS, status, kFont, 16, false, {285.5f, 560}, {91, 189, 221}},
        {LABEL_RANK, std::to_string(w.ranker_rank), kNumberFont, 32, false, {96, 500}, {255, 255, 255}},
        {LABEL_NAME, w.ranker_teamname, kFont, 16, true, {190, 501}, {255, 255, 255}},
        {LABEL_RECORD,
         ZKSQLiteHelper::GetStringData(kRecordText, T(w.win), T(w.draw), T(w.lose)),
         kFont,
         14,
         true,
         {328, 501},
         {80, 195, 255}},
        {LABEL_POINTS,
         ZKSQLiteHelper::GetStringData(kPointsText, T(w.now_point)),
         kFont,
         14,
         true,
         {433, 501},
         {255, 156, 0}},
        {LABEL_GP, CommaString(w.get_gp) + " GP", kNumberFont, 18, false, {205, 278}, {255, 255, 255}},
        {LABEL_SLP,
         CommaString(w.get_slp) + " SLP",
         kNumberFont,
         18,
         false,
         {gp ? 365.0f : 285.5f, 278},
         {255, 255, 255}},
    };
    for (const Label& l : labels) {
        // The skipped slot stays null, which is what Label() hands out for it.
        if (l.slot == LABEL_GP && !gp) continue;
        stage::TextLabel* label = stage::TextLabel::create(l.text, l.font, l.size);
        // Texts of varying length, such as the club name, are pinned at their left edge so that
        // they grow to the right only; the others keep the label's own anchor.
        if (l.left) label->setAnchorPoint({0, 0.5f});
        label->setColor(l.color);
        label->setPosition(l.pos);
        m_pMainLayer->addChild(label);
        m_pLabels[l.slot] = label;
    }
    // The icons follow the labels: without GP the first one is hidden and the second moves to
    // 285.5, the x of the SLP label.
    if (!gp) {
        m_pItems[0]->setVisible(false);
        m_pItems[1]->setPositionX(285.5f);
    }
}

// Works before onEnter has built the layout too, since it builds it when needed; the lines must
// exist before StartLines gets them. The panel moves into view last.
void CSLMResultPopup::EnablePopup() {
    CGameData::sharedGameData()->SetTouchLock(true);
    if (!m_pLoader) InitGUI();
    slm::StartLines(m_pLines, 678, 119);
    setPositionX(0);
}

// Takes a time argument it does not use, so that scheduleOnce can call it directly. The popup
// stays a child of its screen, with its layout kept for another opening.
void CSLMResultPopup::DisablePopup(float) {
    CGameData::sharedGameData()->SetTouchLock(false);
    setPositionX(kHiddenX);
    slm::StopLines(m_pLines);
}

void CSLMResultPopup::EventCloseButtonDown(stage::TouchRecord* record) {
    record->levelSprite()->setFrame(1);
    if (m_pLoader) m_pLoader->sprite("OKText")->setFrame(1);
}

void CSLMResultPopup::EventCloseButtonUp(stage::TouchRecord* record) {
    record->levelSprite()->setFrame(0);
    if (m_pLoader) m_pLoader->sprite("OKText")->setFrame(0);
    // A release outside the button only restores its look.
    if (!IsTouchInside(record)) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    // The touch lock is held until the delay has passed, as DisablePopup is what gives it back.
    scheduleOnce(&CSLMResultPopup::DisablePopup, 0.1);
}
