/*
 * Shows the stages as a recycled list and leads to the one touched. onEnter takes the open stage
 * count and the trophy maxima, then builds the GUI and the list from them, so these values must be
 * in place before InitEpisodeList. Cell indices run against the stage numbers, and StageOfIndex
 * converts them. New cells go through BuildRow and reused ones through ReloadEpisode; both set the
 * emblem themselves and end in FillRow for the texts and the contract icon. Touching an open row
 * stores its number in CClubInfoManager, where InitEpisodeList finds it for scrolling.
 */
#include "CEpisode.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CEpisodeTableViewCell.h"
#include "CGameData.h"
#include "CPopupNoticeTopUI.h"
#include "CTopUI.h"
#include "CTutorialManagerUI.h"
#include "ChallengeStageRules.h"
#include "GameStrings.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "ZKSQLiteHelper.h"
#include "stage/Array.h"
#include "stage/Dict.h"
#include "stage/Engine.h"
#include "stage/FileUtils.h"
#include "stage/GlyphLabel.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"
#include "stage/Texture.h"
#include "stage/TextureStore.h"
#include "stage/TouchObservers.h"

namespace {

constexpr const char* kGameDb = "GameData.sqlite";
constexpr const char* kLevel = "Levels/Episode.plhs";
constexpr const char* kIconPath = "ChallengeIcon";
constexpr const char* kPanelImage = "Images/cl_episode_panel.png";
constexpr const char* kSheet = "ChallengeLeague.pshs";
constexpr const char* kSheetImage = "CL_Image0";
constexpr const char* kNumberFont = "fonts/ChallengeNumber.fnt";
constexpr const char* kProgressFont = "fonts/arialbd.ttf";
constexpr const char* kNameFont = "fonts/DFYuanW7-GBK.ttf";
constexpr int kStageNameBase = 2010000;
constexpr int kTextLocked = 2010049;
constexpr int kTutorialZ = 510;
constexpr int kTopRowFrom = 4;  // a current stage above this one scrolls the list to it

// An open stage's coloured emblem (found through the icon search path) or a locked stage's grey one.
std::string EmblemName(int stage, bool open, bool withFolder) {
    // Stage 7 gives cl_epipanel_emblem007.png when open, with ChallengeIcon/ in front if
    // withFolder is set, and Disable/cl_epipanel_emblem007_dis.png when locked, where withFolder
    // has no effect.
    char name[80];
    if (open)
        std::snprintf(name, sizeof name, "%scl_epipanel_emblem%.3d.png", withFolder ? "ChallengeIcon/" : "", stage);
    else
        std::snprintf(name, sizeof name, "Disable/cl_epipanel_emblem%.3d_dis.png", stage);
    return name;
}

// Falls back to an empty sprite, so callers can position it and add it without testing for a
// missing file.
stage::Sprite* SpriteOr(const std::string& file) {
    stage::Sprite* sprite = stage::Sprite::create(file);
    return sprite ? sprite : stage::Sprite::create();
}

}  // namespace

CEpisode* CEpisode::create() {
    auto* layer = new CEpisode();
    layer->autorelease();
    return layer;
}

CEpisode::~CEpisode() {
    // Only releases a loader that onExit has not already released and cleared.
    if (m_pLoader) m_pLoader->release();
}

void CEpisode::draw() {
    stage::Layer::draw();
}

void CEpisode::scrollViewDidScroll(stage::ScrollPane*) {}

void CEpisode::scrollViewDidZoom(stage::ScrollPane*) {}

void CEpisode::onEnter() {
    stage::Layer::onEnter();
    // Must precede InitEpisodeList: BuildRow names open emblems without their folder and relies on
    // this path to find them. onExit takes it away again.
    stage::FileUtils::shared().addSearchPath(kIconPath);
    stage::Sprite* background = SpriteOr("common_background.png");
    const stage::Size window = stage::Engine::shared().windowSize();
    background->setPosition(window.width / 2, window.height / 2);
    addChild(background, -100);
    setKeypadEnabled(true);

    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    club->match_mode = MATCH_CHALLENGE_LEAGUE;
    m_nOpenCount = club->episode_clear_count;

    // With 3 open stages the list still has 10 rows, 7 of them locked; with 14 open it has 14 and
    // none locked.
    m_nRowCount = std::max(m_nOpenCount, kMinRows);
    m_vTrophyMax.clear();
    if (stage::Array* rows = ZKSQLiteHelper::selectQuery(kGameDb, "StageData", nullptr, "rowid", true)) {
        for (stage::Object* o : *rows) {
            // Reading stops at the row count or at a row that carries query_result. Rows are asked
            // for by rowid, so entry 0 belongs to stage 1.
            if (static_cast<int>(m_vTrophyMax.size()) >= m_nRowCount) break;
            auto* row = dynamic_cast<stage::Dict*>(o);
            if (!row || row->has("query_result")) break;
            // Three trophies per club: a ClubCount of 8 gives 24. A row without the column still
            // adds a 0, which keeps later entries aligned with their stages.
            m_vTrophyMax.push_back(3 * (row->has("ClubCount") ? row->getInt("ClubCount") : 0));
        }
    }

    // InitGUI and BuildRow both take sprites from this loader, so it has to exist before either
    // runs.
    m_pLoader = stage::LevelLoader::create(kLevel);
    m_pLoader->addObjects(this);
    CTopUI::GetInstance()->InitTopUI(this, UI_Z_TOP_BAR);
    InitGUI();
    InitEpisodeList();
    if (!CGameData::sharedGameData()->tutorial_finished)
        CTutorialManagerUI::GetInstance()->EnableTutorialLayer(this, kTutorialZ);
}

void CEpisode::onExit() {
    stage::FileUtils::shared().removeSearchPath(kIconPath);
    if (m_pLoader) {
        m_pLoader->release();
        // Cleared after the release so that the destructor does not release it a second time.
        m_pLoader = nullptr;
    }
    stage::Layer::onExit();
}

void CEpisode::InitGUI() {
    stage::LevelSprite* back = m_pLoader->sprite("Back");
    back->onTouchBegan(this, &CEpisode::EventBottomButtonDown);
    back->onTouchEnded(this, &CEpisode::EventBottomButtonUp);
}

void CEpisode::InitEpisodeList() {
    // A second call keeps the list already built, with its scroll position.
    if (m_pTableView) return;
    m_pTableView = stage::ListView::create(this, {kCellWidth, kViewHeight});
    m_pTableView->setDirection(stage::ScrollDirection::Vertical);
    m_pTableView->setPosition(50, 80);
    m_pTableView->setDelegate(this);
    m_pTableView->reloadData();
    addChild(m_pTableView);

    // The current stage becomes the top row once it is past the first screenful; near the end the list shows
    // its last rows.
    const int current = CClubInfoManager::sharedClubInfoManager()->episode_level;
    if (current <= kTopRowFrom) return;
    // Four rows cover 632 of the 680 points. With 20 stages, stage 16 still has five rows from
    // itself down and can go on top; stage 17 has four, which would leave a gap below, so the list
    // goes to its end instead.
    if (current < m_nRowCount - 3) {
        stage::Point offset = m_pTableView->contentOffset();
        // Stage 10 moves the list by 9 * 158 = 1422 points from where reloadData leaves it.
        offset.y += static_cast<float>(current - 1) * kCellHeight;
        m_pTableView->setContentOffset(offset);
    } else {
        m_pTableView->setContentOffset({0, 0});
    }
}

unsigned CEpisode::numberOfCellsInTableView(stage::ListView*) {
    return static_cast<unsigned>(m_nRowCount);
}

stage::Size CEpisode::cellSizeForTable(stage::ListView*) {
    return {kCellWidth, kCellHeight};
}

stage::ListCell* CEpisode::tableCellAtIndex(stage::ListView* table, unsigned idx) {
    // A reused cell still carries the children BuildRow gave it, so it only needs new contents.
    // The cast holds because the cells handed to the list are made here as CEpisodeTableViewCell.
    if (auto* cell = static_cast<CEpisodeTableViewCell*>(table->dequeueCell())) {
        ReloadEpisode(cell, idx);
        return cell;
    }
    CEpisodeTableViewCell* cell = CEpisodeTableViewCell::create();
    BuildRow(cell, idx);
    return cell;
}

int CEpisode::TrophyMax(int stage) const {
    const int i = stage - 1;
    return i >= 0 && i < static_cast<int>(m_vTrophyMax.size()) ? m_vTrophyMax[static_cast<std::size_t>(i)] : 0;
}

const tagCEpisodeInfo* CEpisode::Record(int stage) const {
    // A locked stage yields null without a look at the progress, which also hides its contract
    // icon in FillRow.
    return IsOpen(stage) ? challenge::StageRecord(stage) : nullptr;
}

void CEpisode::BuildRow(CEpisodeTableViewCell* cell, unsigned idx) {
    using Tag = CEpisodeTableViewCell;
    const int n = StageOfIndex(idx);
    stage::Sprite* panel = SpriteOr(kPanelImage);
    // The panel's origin is its lower left corner, and the row's other children are placed
    // relative to it.
    panel->setAnchorPoint({0, 0});
    panel->setPosition(0, 0);
    cell->addChild(panel, 0, Tag::TAG_PANEL);

    // Even when the image is missing a sprite is stored under this tag, so ReloadEpisode can later
    // give it a texture.
    stage::Sprite* emblem = SpriteOr(EmblemName(n, IsOpen(n), false));
    emblem->setPosition(380, 82);
    panel->addChild(emblem, 0, Tag::TAG_EMBLEM);

    // Made without a parent, since addChild below attaches it to the panel under its tag.
    stage::LevelSprite* title = m_pLoader->newSprite("cl_epipanel_title", kSheetImage, kSheet, nullptr);
    title->setPosition(138, 104);
    panel->addChild(title, 0, Tag::TAG_TITLE);

    // Number, progress and name start empty; FillRow writes them at the end, as it does for reused
    // rows.
    stage::GlyphLabel* number = stage::GlyphLabel::create("", kNumberFont);
    number->setAnchorPoint({0, 0.5f});
    number->setPosition(162, 107);
    number->setScale(0.6f);
    panel->addChild(number, 0, Tag::TAG_NUMBER);

    stage::TextLabel* progress = stage::TextLabel::create("", kProgressFont, 16);
    progress->setPosition(150, 38);
    panel->addChild(progress, 0, Tag::TAG_PROGRESS);

    stage::TextLabel* name =
        stage::TextLabel::create("", kNameFont, 14, {250, 50}, stage::HAlign::Left, stage::VAlign::Top);
    name->setColor({36, 36, 36});
    name->setPosition(245, 68);
    panel->addChild(name, 0, Tag::TAG_NAME);

    stage::LevelSprite* contract = m_pLoader->newSprite("challenge_contract_icon", kSheetImage, kSheet, nullptr);
    contract->setPosition(35, 122);
    panel->addChild(contract, 0, Tag::TAG_CONTRACT);

    FillRow(cell, n);
}

void CEpisode::ReloadEpisode(CEpisodeTableViewCell* cell, unsigned idx) {
    const int n = StageOfIndex(idx);
    stage::Node* panel = cell->childByTag(CEpisodeTableViewCell::TAG_PANEL);
    if (!panel) return;
    // The sprite stays and only its texture changes. The texture store gets the path of an open
    // emblem with its folder, where BuildRow leaves that to the search path.
    if (auto* emblem = dynamic_cast<stage::Sprite*>(panel->childByTag(CEpisodeTableViewCell::TAG_EMBLEM)))
        if (stage::Texture* texture = stage::TextureStore::shared().add(EmblemName(n, IsOpen(n), true)))
            emblem->setTexture(texture);
    FillRow(cell, n);
}

void CEpisode::FillRow(CEpisodeTableViewCell* cell, int stage) {
    using Tag = CEpisodeTableViewCell;
    stage::Node* panel = cell->childByTag(Tag::TAG_PANEL);
    if (!panel) return;
    const tagCEpisodeInfo* record = Record(stage);
    if (auto* number = dynamic_cast<stage::GlyphLabel*>(panel->childByTag(Tag::TAG_NUMBER)))
        number->setString(std::to_string(stage));
    if (auto* progress = dynamic_cast<stage::TextLabel*>(panel->childByTag(Tag::TAG_PROGRESS))) {
        char text[32];
        // An open stage with a record shows the record's own sum and maximum. One without a record
        // shows 0 over the maximum from the stage table, like a locked stage.
        if (IsOpen(stage) && record)
            std::snprintf(text, sizeof text, "%d / %d", record->trophy_sum, record->trophy_max);
        else
            std::snprintf(text, sizeof text, "0 / %d", TrophyMax(stage));
        progress->setString(text);
    }
    // The name's string number follows from the stage: stage 7 takes 2010007.
    if (auto* name = dynamic_cast<stage::TextLabel*>(panel->childByTag(Tag::TAG_NAME)))
        name->setString(GetStringData(kStageNameBase + stage));
    if (stage::Node* contract = panel->childByTag(Tag::TAG_CONTRACT))
        contract->setVisible(record && record->contract_check != 0);
}

void CEpisode::tableCellTouched(stage::ListView*, stage::ListCell* cell) {
    if (!cell) return;
    // In a list of 10 rows, index 9 is stage 1 and index 0 is stage 10.
    const int n = m_nRowCount - static_cast<int>(cell->idx());
    if (!IsOpen(n)) {
        CPopupNoticeTopUI::GetInstance()->ShowPopup<CEpisode>(this, kTextLocked, nullptr, UI_Z_TOAST, kToastSeconds);
        return;
    }
    // Stored before the screen change; InitEpisodeList reads it to scroll back to this stage.
    CClubInfoManager::sharedClubInfoManager()->episode_level = n;
    JQScene::GoThroughLoading(this, JQSCENE_CHALLENGE);
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

namespace {

// The button and its caption ("%sText").
void SetButtonFrame(stage::LevelLoader* loader, stage::LevelSprite* button, int frame) {
    button->setFrame(frame);
    // The sprite Back pairs with BackText; a button with no such caption changes alone.
    if (stage::LevelSprite* caption = loader ? loader->findSprite(button->uniqueName() + "Text") : nullptr)
        caption->setFrame(frame);
}

}  // namespace

void CEpisode::EventBottomButtonDown(stage::TouchRecord* record) {
    if (stage::LevelSprite* button = record ? record->levelSprite() : nullptr) SetButtonFrame(m_pLoader, button, 1);
}

void CEpisode::EventBottomButtonUp(stage::TouchRecord* record) {
    stage::LevelSprite* button = record ? record->levelSprite() : nullptr;
    if (!button) return;
    SetButtonFrame(m_pLoader, button, 0);
    // The frame is reset before this test, so a finger lifted outside leaves the button unpressed
    // without acting on it.
    if (!IsTouchInside(record)) return;
    if (button->uniqueName() == "Back") JQScene::GoThroughLoading(this, JQSCENE_HOME);
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CEpisode::keyBackClicked() {
    // The back key counts only while this screen's scene is the running one and, by the next test,
    // once the tutorial is finished.
    if (stage::Engine::shared().runningScene() != g_pJqScene || !isRunning()) return;
    if (!CGameData::sharedGameData()->tutorial_finished) return;
    JQScene::GoThroughLoading(this, JQSCENE_HOME);
}
