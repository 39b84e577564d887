/*
 * Runs the popup as a chain of timers: MakePopup builds the nodes and schedules LevelUpNumberAni,
 * which schedules BallAni, which starts the repeating TeamWorkAni, which at 100 schedules
 * ClosePopupAni. Each link starts the next, so the release of the touch lock at the end depends on
 * all the steps before it. The popup is also the data source of its own reel, so the cell order in
 * tableCellAtIndex and the offsets from OffsetForLevel must agree. m_eStep records the stage
 * reached.
 */
#include "CPopupLevelUpUI.h"

#include <cstdio>

#include "UiConventions.h"
#include "CGameData.h"
#include "JqSound.h"
#include "stage/Actions.h"
#include "stage/FileUtils.h"
#include "stage/GlyphLabel.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"

namespace {

constexpr const char* kLevelFile = "Levels/Popup_LevelUp.plhs";
constexpr const char* kReelFont = "fonts/LevelUpFont.fnt";
constexpr const char* kLabelFont = "fonts/arialbd.ttf";
constexpr const char* kBackgroundFolder = "ccb/LevelUp";
constexpr const char* kBackgroundFile = "levelupbackground.ccbi";
constexpr int kLabelZ = 10;
constexpr int kReelLabelTag = 1;

std::string Number(int value) {
    char text[16];
    std::snprintf(text, sizeof(text), "%d", value);
    return text;
}

// Scale steps of a pop: to each scale in its time, one after the other.
stage::FiniteAction* Pulse(std::initializer_list<std::pair<double, float>> steps) {
    std::vector<stage::FiniteAction*> list;
    for (const auto& s : steps) list.push_back(stage::act::scaleTo(s.first, s.second));
    return stage::act::sequence(list);
}

}  // namespace

CPopupLevelUpUI::CPopupLevelUpUI() = default;

CPopupLevelUpUI::~CPopupLevelUpUI() {
    if (m_pBackgroundReader) {
        // The manager was given this popup as delegate, so the link is cut before the release in
        // case the manager outlives it.
        if (stage::TimelineManager* manager = m_pBackgroundReader->animationManager()) manager->clearDelegate();
        m_pBackgroundReader->release();
        m_pBackgroundReader = nullptr;
    }
    if (m_pBackground) {
        m_pBackground->removeFromParent();
        m_pBackground->release();
        m_pBackground = nullptr;
    }
    if (m_pLoader) m_pLoader->release();
}

CPopupLevelUpUI* CPopupLevelUpUI::create() {
    auto* popup = new CPopupLevelUpUI();
    popup->autorelease();
    return popup;
}

void CPopupLevelUpUI::onEnter() {
    stage::Layer::onEnter();
}

void CPopupLevelUpUI::onExit() {
    stage::Layer::onExit();
}

void CPopupLevelUpUI::draw() {
    stage::Layer::draw();
}

bool CPopupLevelUpUI::MakePopup(stage::Node* parent, void* world, int oldLevel, int balls, int teamwork,
                                Callback callback) {
    // The loader doubles as the mark that the popup is made.
    if (m_pLoader) return false;
    m_nOldLevel = oldLevel;
    m_nBallCount = balls;
    m_nTeamwork = teamwork;
    if (parent) parent->addChild(this, UI_Z_POPUP);

    m_pContentLayer = stage::Layer::create();
    addChild(m_pContentLayer);
    m_pLoader = stage::LevelLoader::create(kLevelFile);
    m_pLoader->addObjects(m_pContentLayer, world);
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");

    m_pTeamworkLabel = stage::TextLabel::create("", kLabelFont, 20);
    // Anchored at its right edge, so the number grows to the left when it goes from 99 to 100.
    m_pTeamworkLabel->setAnchorPoint(stage::Point(1.0f, 0.5f));
    m_pTeamworkLabel->setPosition(328, 345);
    m_pMainLayer->addChild(m_pTeamworkLabel, kLabelZ);
    m_pGauge = m_pLoader->sprite("Guage");
    // Anchored at its left edge, so the bar grows to the right as SetTeamwork widens its texture
    // cut.
    m_pGauge->setAnchorPoint(stage::Point(0.0f, 0.5f));

    for (int i = 0; i < kBalls; ++i) {
        m_pBall[i] = m_pLoader->sprite("Ball" + std::to_string(i));
        m_pBall[i]->setVisible(i < m_nBallCount);
    }

    m_pLevelReel = stage::ListView::create(this, stage::Size(kRowWidth, kRowHeight));
    m_pLevelReel->setDelegate(this);
    m_pLevelReel->setDirection(stage::ScrollDirection::Vertical);
    m_pLevelReel->setPosition(180, 430);
    m_pLevelReel->reloadData();
    // Jumps without animation: level 12 gives 80 * 12 - 80 * 60 = -3840, and level 60 gives 0.
    m_pLevelReel->setContentOffset(stage::Point(0, OffsetForLevel(m_nOldLevel)), false);
    m_pLevelReel->setTouchEnabled(true);
    m_pMainLayer->addChild(m_pLevelReel, kLabelZ);

    SetTeamwork(m_nTeamwork);

    m_pContentLayer->setScale(0);
    m_pContentLayer->runAction(Pulse({{0.2, 1.1f}, {0.1, 0.9f}, {0.1, 1.0f}}));
    scheduleOnce(&CPopupLevelUpUI::LevelUpNumberAni, 1.5);

    CGameData::sharedGameData()->SetTouchLock(true);
    if (callback) m_pCallback = callback;
    JqPlaySound(kOpenSound, false, SOUND_TYPE_EFFECT);
    m_eStep = LEVELUP_OPENING;
    return true;
}

void CPopupLevelUpUI::LevelUpNumberAni(float) {
    if (!m_pBackgroundReader) {
        stage::FileUtils& files = stage::FileUtils::shared();
        // The folder is on the search path just for this read, so its file names can't affect
        // later lookups.
        files.addSearchPath(kBackgroundFolder);
        m_pBackgroundReader = stage::TimelineReader::create();
        m_pBackgroundReader->retain();
        m_pBackground = m_pBackgroundReader->read(kBackgroundFile, this);
        if (m_pBackground) {
            m_pBackground->retain();
            m_pBackground->setPosition(53, 425);
            m_pMainLayer->addChild(m_pBackground, 2);
        }
        if (stage::TimelineManager* manager = m_pBackgroundReader->animationManager()) manager->setDelegate(this);
        files.removeSearchPath(kBackgroundFolder);
    }
    // Adds one row height, 80, to the offset, so the reel moves by exactly one level.
    m_pLevelReel->setContentOffset(stage::Point(0, OffsetForLevel(m_nOldLevel + 1)), true);
    scheduleOnce(&CPopupLevelUpUI::BallAni, 2.0);
    JqPlaySound(kRollSound, false, SOUND_TYPE_EFFECT);
    m_eStep = LEVELUP_ROLLED;
}

void CPopupLevelUpUI::BallAni(float) {
    m_eStep = LEVELUP_BALLS;
    // Five or more balls leave nothing to pop in, and a negative count is treated as none.
    if (m_nBallCount <= 4) {
        const int first = m_nBallCount < 0 ? 0 : m_nBallCount;
        for (int b = first; b < kBalls; ++b) {
            const int i = b - first;
            stage::LevelSprite* ball = m_pBall[b];
            ball->setScale(0);
            ball->setVisible(true);
            ball->runAction(stage::act::sequence({stage::act::delay(0.2 * i), stage::act::scaleTo(0.1, 1.2f),
                                                  stage::act::scaleTo(0.1, 0.9f), stage::act::scaleTo(0.1, 1.0f)}));
        }
        // The wait grows with the missing balls: with 3 present it is 0.4 * 2 = 0.8 s, while the
        // last ball starts at 0.2 s and settles at 0.5 s.
        schedule(&CPopupLevelUpUI::TeamWorkAni, 0.01, stage::kRepeatForever, 0.4 * (kBalls - first));
    } else {
        schedule(&CPopupLevelUpUI::TeamWorkAni, 0.01);
    }
}

void CPopupLevelUpUI::TeamWorkAni(float) {
    m_eStep = LEVELUP_COUNTING;
    // Adds one point a tick; a start value of 100 or more is pulled back to 100 on the first tick.
    ++m_nTeamwork;
    if (m_nTeamwork > 99) {
        m_nTeamwork = 100;
        // Stops the repeat first, or each further tick would run this ending again and call back
        // once more.
        unschedule(stage::TimerKey(&CPopupLevelUpUI::TeamWorkAni));
        m_pContentLayer->runAction(stage::act::sequence(
            {stage::act::delay(1.0), stage::act::scaleTo(0.1, 1.1f), stage::act::scaleTo(0.1, 0.8f)}));
        // 1.2 s is the length of the pulse above: 1.0 + 0.1 + 0.1.
        scheduleOnce(&CPopupLevelUpUI::ClosePopupAni, 1.2);
        stage::Node* owner = parent();
        if (m_pCallback && owner) {
            // The call is timed on the parent and captures a copy instead of this, so it doesn't
            // depend on the popup staying alive.
            const Callback callback = m_pCallback;
            owner->scheduleOnce(
                "CPopupLevelUpUI.callback", [owner, callback](float dt) { (owner->*callback)(dt); }, 0);
        }
        m_eStep = LEVELUP_FULL;
    }
    SetTeamwork(m_nTeamwork);
}

void CPopupLevelUpUI::ClosePopupAni(float) {
    CGameData::sharedGameData()->SetTouchLock(false);
    m_eStep = LEVELUP_CLOSED;
    // Comes last, since removal can drop the last reference and destroy the popup.
    removeFromParent();
}

void CPopupLevelUpUI::SetTeamwork(int value) {
    if (m_pGauge) {
        // Cuts the texture instead of scaling it: 50 gives a width of 68, 100 the full 136.
        const stage::Rect rect = m_pGauge->textureRect();
        m_pGauge->setTextureRect(stage::Rect(rect.origin.x, rect.origin.y,
                                             static_cast<float>(value) / 100.0f * kGaugeWidth, rect.size.height));
    }
    if (m_pTeamworkLabel) m_pTeamworkLabel->setString(Number(value));
}

stage::Size CPopupLevelUpUI::cellSizeForTable(stage::ListView*) {
    return stage::Size(kRowWidth, kRowHeight);
}

stage::ListCell* CPopupLevelUpUI::tableCellAtIndex(stage::ListView* list, unsigned idx) {
    // Rows run from the top level down: row 0 is level 60, row 59 is level 1.
    const std::string text = Number(kLevels - static_cast<int>(idx));
    if (stage::ListCell* cell = list->dequeueCell()) {
        // A reused cell still shows its former level, so its label gets the new text.
        if (auto* label = dynamic_cast<stage::GlyphLabel*>(cell->childByTag(kReelLabelTag))) label->setString(text);
        return cell;
    }
    stage::ListCell* cell = stage::ListCell::create();
    stage::GlyphLabel* label = stage::GlyphLabel::create(text, kReelFont);
    label->setPosition(105, 55);
    cell->addChild(label, kLabelZ, kReelLabelTag);
    return cell;
}

unsigned CPopupLevelUpUI::numberOfCellsInTableView(stage::ListView*) {
    return kLevels;
}
