/*
 * Shows one club's league record and a scrolling list of its fixtures, from which the user's own
 * club can start an open match. EnablePopup points m_pData at the team data held by CYvNet, fills
 * the labels and schedules ListReload; the table then calls back for its cells, and ReloadPanel
 * fills each one from m_pData. Closing moves the popup aside to kHiddenX and leaves it attached,
 * so it can be enabled again, while onExit drops the loaded level and the next onEnter rebuilds
 * it. A VS tap leads to the entrance scene, and the close button may make the league screen fetch
 * its data again.
 */
#include "CSLMInfoPopup.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CSLMInfoTableViewCell.h"
#include "CSLMRules.h"
#include "CSLegendMatch.h"
#include "SLMPopupPanel.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "ZKSQLiteHelper.h"
#include "stage/Actions.h"
#include "stage/Engine.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Text.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"
#include "stage/View.h"

namespace {

constexpr const char* kLevel = "Levels/Popup_SLM_Info.plhs";
constexpr const char* kFont = "fonts/DFYuanW7-GBK.ttf";
constexpr const char* kNumberFont = "fonts/arialbd.ttf";
constexpr int kRecordText = 2050014;
constexpr int kPointsText = 2050041;
constexpr int kGoalsText = 2050015;
constexpr int kNoteText = 2050047;
constexpr float kListX = 60;

stage::Text* T(int v) {
    return stage::Text::create(std::to_string(v));
}

// Flips the touch's y so that it counts down from the top, as the band limits do: at a height of
// 853, a touch at y 800 gives 53. The 853 serves when there is no view.
float ViewY(const stage::Touch* touch) {
    const float h = stage::Engine::shared().view() ? stage::Engine::shared().view()->designSize().height : 853;
    return h - touch->location().y;
}

}  // namespace

CSLMInfoPopup* CSLMInfoPopup::create() {
    auto* popup = new CSLMInfoPopup();
    popup->autorelease();
    return popup;
}

CSLMInfoPopup::~CSLMInfoPopup() {
    if (m_pLoader) m_pLoader->release();
}

void CSLMInfoPopup::onEnter() {
    stage::Layer::onEnter();
    m_nRowCount = 0;
    if (!m_pLoader) InitGUI();
    // The popup starts closed, so its swallow must not hold back touches meant for the screen
    // below until EnablePopup turns it on.
    slm::StopSwallowing(m_pSwallow);
}

void CSLMInfoPopup::onExit() {
    m_pData = nullptr;
    if (m_pLoader) m_pLoader->release();
    m_pLoader = nullptr;
    // Clearing the pointer makes InitSelectList build a new table after the next entry; it returns
    // early while one is set.
    m_pTable = nullptr;
    stage::Layer::onExit();
}

void CSLMInfoPopup::InitGUI() {
    if (!m_pSwallow) m_pSwallow = slm::AddSwallow(this);
    m_pLoader = stage::LevelLoader::create(kLevel);
    m_pLoader->addObjects(this);
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");
    slm::TakeLines(m_pLoader, m_pLines);
    ArmClose();
    struct Label {
        const char* font;
        float size;
        bool colored;
        stage::Point pos;
    };
    const Label labels[] = {{kFont, 16, false, {129, 765}},       {kFont, 14, true, {129, 740}},
                            {kFont, 14, true, {251, 740}},        {kFont, 14, true, {342, 740}},
                            {kNumberFont, 20, false, {157, 712}}, {kNumberFont, 20, false, {364, 712}}};
    // The place in the array is the index EnablePopup uses through the LABEL_ constants, so
    // reordering the entries would put texts in the wrong spots. The anchor at the left edge lets
    // longer texts grow to the right.
    for (int i = 0; i < 6; ++i) {
        stage::TextLabel* label = stage::TextLabel::create("-", labels[i].font, labels[i].size);
        label->setAnchorPoint({0, 0.5f});
        if (labels[i].colored) label->setColor({80, 195, 255});
        label->setPosition(labels[i].pos);
        m_pMainLayer->addChild(label);
        m_pLabels[i] = label;
    }
}

// Called again on each EnablePopup, after SwallowBelow, so that the close button registers later
// than the swallow, as the rows' VS buttons do.
void CSLMInfoPopup::ArmClose() {
    stage::LevelSprite* close = m_pLoader->sprite("Close");
    close->onTouchBegan(this, &CSLMInfoPopup::EventCloseButtonDown);
    close->onTouchEnded(this, &CSLMInfoPopup::EventCloseButtonUp);
}

void CSLMInfoPopup::EnablePopup(int) {
    CGameData::sharedGameData()->SetTouchLock(true);
    if (!m_pLoader) return;
    const tagSlmTeam& t = CYvNet::getInstance()->slm_team;
    // This is a pointer into the shared data, not a copy, so a change to slm_team shows up in rows
    // filled afterwards. The row count, however, stays as taken here.
    m_pData = &t;
    // The fixtures received; the places past them hold nothing.
    m_nRowCount = slm::ClampCount(t.slm_team_count, kSlmFixtures);
    m_bOpen = true;
    // The rows' VS buttons register again as the table reloads, after the swallow.
    slm::SwallowBelow(m_pSwallow);
    ArmClose();
    InitSelectList();
    slm::TableInFront(m_pTable, m_nRowCount > kScrollRows);

    slm::StartLines(m_pLines, 795, 56);
    m_pLoader->sprite("Emblem")->setFrame(t.ranker_emblem);
    m_pLabels[LABEL_NAME]->setString(t.ranker_teamname);
    m_pLabels[LABEL_RECORD]->setString(ZKSQLiteHelper::GetStringData(kRecordText, T(t.win), T(t.draw), T(t.lose)));
    m_pLabels[LABEL_POINTS]->setString(ZKSQLiteHelper::GetStringData(kPointsText, T(t.now_point)));
    m_pLabels[LABEL_GOALS]->setString(ZKSQLiteHelper::GetStringData(kGoalsText, T(t.goal_point)));
    // A value of -1 means there is nothing to show and hides both the label and its panel; 0 still
    // counts as an amount and is shown.
    const bool gp = t.get_gp != -1;
    m_pLabels[LABEL_GP]->setVisible(gp);
    m_pLoader->sprite("sl_pop_panel_sub01")->setVisible(gp);
    if (gp) m_pLabels[LABEL_GP]->setString(CommaString(t.get_gp));
    const bool slp = t.get_slp != -1;
    m_pLabels[LABEL_SLP]->setVisible(slp);
    m_pLoader->sprite("sl_pop_panel_sub02")->setVisible(slp);
    if (slp) m_pLabels[LABEL_SLP]->setString(CommaString(t.get_slp));
    // ReloadPanel reads this flag to decide on the VS buttons, so it has to be set before
    // ListReload runs.
    m_bOwnClub = CClubInfoManager::sharedClubInfoManager()->user_seq == t.ranker_uin;

    setPositionX(0);
    // The table waits out of view until ListReload, a moment later, brings it in with its new
    // rows.
    m_pTable->setPositionX(kHiddenX);
    scheduleOnce(&CSLMInfoPopup::ListReload, 0.01);
}

void CSLMInfoPopup::InitSelectList() {
    if (m_pTable) return;
    m_pTable = slm::MakeTable(this, this, m_pMainLayer, {kListWidth, kListHeight}, kListX);
}

void CSLMInfoPopup::ListReload(float) {
    if (m_pTable) slm::ShowTableFromTop(m_pTable, kListX, m_nRowCount, kRowHeight);
}

void CSLMInfoPopup::DisablePopup() {
    CGameData::sharedGameData()->SetTouchLock(false);
    slm::StopSwallowing(m_pSwallow);
    m_bOpen = false;
    // m_pData is left set here; only onExit clears it.
    setPositionX(kHiddenX);
    slm::StopLines(m_pLines);
}

unsigned CSLMInfoPopup::numberOfCellsInTableView(stage::ListView*) {
    return static_cast<unsigned>(m_nRowCount);
}

stage::Size CSLMInfoPopup::cellSizeForTable(stage::ListView*) {
    return {kListWidth, kRowHeight};
}

// Builds the row's widgets only when there is no cell to reuse, and finds them later by tag. A
// reused cell still carries its former fixture, so whatever differs between rows belongs in
// ReloadPanel. The score and the note share one spot, and win_status decides which of them is
// seen.
stage::ListCell* CSLMInfoPopup::tableCellAtIndex(stage::ListView* list, unsigned idx) {
    stage::ListCell* cell = list->dequeueCell();
    if (!cell) {
        cell = CSLMInfoTableViewCell::create();
        stage::Layer* row = slm::AddRowPanel(cell, m_pLoader, TAG_LAYER, TAG_PANEL);
        stage::LevelSprite* emblem = m_pLoader->newSprite("0011", "em_Image0", "Emblem.pshs", row);
        emblem->prepareAnimation("em_Emblem", "Emblem.pshs");
        emblem->setScale(0.35f);
        emblem->setPosition(38, 35);
        emblem->setTag(TAG_EMBLEM);
        stage::TextLabel* name =
            stage::TextLabel::create("", kFont, 16, {120, 16}, stage::HAlign::Left, stage::VAlign::Center);
        name->setPosition(130, 36);
        name->setTag(TAG_NAME);
        row->addChild(name);
        stage::TextLabel* score = stage::TextLabel::create("", kNumberFont, 36);
        score->setPosition(246, 34);
        score->setTag(TAG_SCORE);
        row->addChild(score);
        stage::LevelSprite* result = m_pLoader->newSprite("fr_win", "Popup_Friend", "Popup.pshs", row);
        result->prepareAnimation("PU_QMatchResult", "Popup.pshs");
        result->setPosition(326, 35);
        result->setTag(TAG_RESULT);
        stage::LevelSprite* vs = m_pLoader->newSprite("fr_vs_normal", "Friend_Node", "Friend.pshs", row);
        vs->prepareAnimation("FR_Node_VS_Button", "Friend.pshs");
        vs->setPosition(402, 36);
        vs->setTag(TAG_VS);
        stage::TextLabel* note = stage::TextLabel::create(GetStringData(kNoteText), kFont, 16);
        note->setColor({255, 108, 0});
        note->setPosition(246, 34);
        note->setTag(TAG_NOTE);
        row->addChild(note);
    }
    ReloadPanel(cell, idx);
    return cell;
}

void CSLMInfoPopup::ReloadPanel(stage::ListCell* cell, unsigned idx) {
    stage::Node* row = cell->childByTag(TAG_LAYER);
    // The list runs backwards through the fixtures, with the last one received on top: of 5 rows,
    // idx 0 shows matches[4] and idx 4 shows matches[0].
    const int k = m_nRowCount - 1 - static_cast<int>(idx);
    if (!row || !m_pData || k < 0 || k >= m_nRowCount) return;
    const tagSlmMatch& f = m_pData->matches[k];
    row->childByTag<stage::LevelSprite>(TAG_EMBLEM)->setFrame(f.emblem);
    row->childByTag<stage::TextLabel>(TAG_NAME)->setString(f.other_teamname);
    auto* score = row->childByTag<stage::TextLabel>(TAG_SCORE);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d-%d", f.my_score, f.other_score);
    score->setString(buf);
    // A win_status of -1 is a match without a result, so score and result stay hidden. With 3 the
    // note takes the score's place, while the result sprite remains visible.
    score->setVisible(f.win_status != -1 && f.win_status != 3);
    auto* result = row->childByTag<stage::LevelSprite>(TAG_RESULT);
    result->setVisible(f.win_status != -1);
    // Status 0 gives frame 0, status 1 gives frame 2, and the others, 3 included, give frame 1.
    result->setFrame(f.win_status == 0 ? 0 : f.win_status == 1 ? 2 : 1);
    auto* vs = row->childByTag<stage::LevelSprite>(TAG_VS);
    // The name carries the fixture index to EventListButtonUp, which turns it back into a number.
    // It has to be renewed on each fill because cells are reused.
    vs->setUniqueName(std::to_string(k));
    vs->onTouchBegan(this, &CSLMInfoPopup::EventListButtonDown);
    vs->onTouchEnded(this, &CSLMInfoPopup::EventListButtonUp);
    // The button appears only for the user's own club and a match_status other than -1. Once there
    // is a result it stays visible on frame 2 but takes no touches.
    const bool shown = m_bOwnClub && f.match_status != -1;
    const bool open = f.win_status == -1;
    vs->setVisible(shown);
    vs->setTouchDisabled(!shown || !open);
    vs->setFrame(open ? 0 : 2);
    row->childByTag(TAG_NOTE)->setVisible(f.win_status == 3);
}

// Finds the row of fixture k with the same reversed index as ReloadPanel. Only cells now shown are
// searched, so a fixture scrolled out of view gives null.
stage::Node* CSLMInfoPopup::RowOf(int k) const {
    if (!m_pTable) return nullptr;
    for (stage::ListCell* cell : m_pTable->shownCells())
        if (m_nRowCount - 1 - static_cast<int>(cell->idx()) == k) return cell->childByTag(TAG_LAYER);
    return nullptr;
}

void CSLMInfoPopup::EventListButtonDown(stage::TouchRecord* record) {
    // The start point is stored even outside the band, because EventListButtonUp tests it to
    // ignore the same touches that got no pressed frame here.
    m_ptTouchDown = {record->touch->location().x, ViewY(record->touch)};
    if (m_ptTouchDown.y >= kBandTop && m_ptTouchDown.y <= kBandBottom) record->levelSprite()->setFrame(1);
}

void CSLMInfoPopup::EventListButtonUp(stage::TouchRecord* record) {
    if (m_ptTouchDown.y < kBandTop || m_ptTouchDown.y > kBandBottom) return;
    stage::LevelSprite* vs = record->levelSprite();
    const int k = std::atoi(vs->uniqueName().c_str());
    vs->setFrame(0);
    // A finger that moved up or down by more than kTapSlop was scrolling the list, not tapping.
    // The cast cuts the fraction, so a move of 10.9 counts as 10; sideways movement is not
    // measured.
    const int moved = static_cast<int>(std::fabs(ViewY(record->touch) - m_ptTouchDown.y));
    if (!IsTouchInside(record) || moved > kTapSlop) return;
    if (!m_pData || k < 0 || k >= m_nRowCount) return;
    const int32_t other = m_pData->matches[k].uin;
    DisablePopup();
    // The opponent and the match mode go into the shared objects before the scene change starts,
    // so that they are in place when the entrance scene comes up.
    CYvNet::getInstance()->other_seq = other;
    CClubInfoManager::sharedClubInfoManager()->match_mode = MATCH_LEGEND_LEAGUE;
    JQScene::GoThroughLoading(this, JQSCENE_ENTERANCE);
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CSLMInfoPopup::EventCloseButtonDown(stage::TouchRecord* record) {
    record->levelSprite()->setFrame(1);
}

void CSLMInfoPopup::EventCloseButtonUp(stage::TouchRecord* record) {
    record->levelSprite()->setFrame(0);
    if (!IsTouchInside(record)) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    bool changed = false;
    if (m_pData) {
        // The first row of the table (all 32 places) with the shown club decides.
        for (const tagSlmRanker& r : CYvNet::getInstance()->slm_main.rankers) {
            if (r.uin != m_pData->ranker_uin) continue;
            // A difference in wins, draws or losses means the league table is out of step with
            // this popup: 3-1-0 in the table against 4-1-0 here asks for a reload. Points and
            // goals are not compared, and a club missing from the table counts as unchanged.
            changed = r.win != m_pData->win || r.draw != m_pData->draw || r.lose != m_pData->lose;
            break;
        }
    }
    using namespace stage::act;
    // The short delay leaves the button's released frame visible before the popup goes.
    runAction(
        sequence({delay(0.1), callFunc(this, changed ? &CSLMInfoPopup::CloseAndReload : &CSLMInfoPopup::CloseOnly)}));
}

void CSLMInfoPopup::CloseOnly() {
    DisablePopup();
}

void CSLMInfoPopup::CloseAndReload() {
    DisablePopup();
    // Only a CSLegendMatch parent is asked to fetch again; under another parent this just closes.
    if (auto* screen = dynamic_cast<CSLegendMatch*>(parent())) screen->SendFirstIn();
}
