/*
 * Shows a popup list of clubs and turns a tap on a row into a request whose reply opens a second
 * popup with that club's squad. EnablePopup fixes the row count on first use, moves the popup into
 * place and lets ListReload fill the list a moment later. The list callbacks build or reuse cells,
 * and ReloadPanel stores each row's record index as a tag that the touch handlers read back.
 * Network errors are only noted by the callback and shown by the next draw. While the squad popup
 * is up, m_bSquadShown blocks the list and the close button.
 */
#include "CRankTopInfoPopup.h"

#include <cmath>
#include <cstdio>

#include "UiConventions.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CPopupNoticeTopUI.h"
#include "CSLMInfoTableViewCell.h"
#include "CPopupTeamInfo.h"
#include "ReceivedClubBoard.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "PacketsIds.h"
#include "RankRules.h"
#include "UIKitHelpers.h"
#include "stage/Actions.h"
#include "stage/Engine.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"
#include "stage/View.h"

namespace {

constexpr const char* kLevel = "Levels/Popup_SLM_Info.plhs";
constexpr float kRowHeight = 72;
constexpr float kListHeight = 632;
constexpr float kListX = 60;
// The popup and its table are hidden by moving them to this x and not by visibility, so they stay
// in the scene.
constexpr float kHiddenX = 2000;
constexpr int kPointUnitText = 1070008;

// Set when tableCellAtIndex builds a cell and looked up in ReloadPanel without a null check, so
// each tag needs its child in every cell.
enum RowTag {
    TAG_PANEL = 0,
    TAG_EMBLEM = 1,
    TAG_NAME = 2,
    TAG_POINT = 3,
    TAG_GRADE = 4,
    TAG_RANK = 5,
    TAG_RANK_EMBLEM = 6,
    TAG_VIP = 7
};

float ViewY(const stage::Touch* touch) {
    // Without a view the height falls back to 853; a touch at y 700 then gives 153, which lies
    // above the list's band.
    const float h = stage::Engine::shared().view() ? stage::Engine::shared().view()->designSize().height : 853;
    return h - touch->location().y;  // view coordinates grow downwards
}

}  // namespace

CRankTopInfoPopup* CRankTopInfoPopup::create() {
    auto* popup = new CRankTopInfoPopup();
    popup->autorelease();
    return popup;
}

CRankTopInfoPopup::~CRankTopInfoPopup() {
    // Comes first so that the network singleton cannot deliver a reply to a destroyed popup.
    CYvNet::ForgetRecvTarget(this);
    if (m_pTeamInfoPopup) m_pTeamInfoPopup->release();
    if (m_pLoader) m_pLoader->release();
}

void CRankTopInfoPopup::onEnter() {
    stage::Layer::onEnter();
    // EnablePopup makes the same check, so whichever runs first builds the layout and the other
    // leaves it alone.
    if (!m_pLoader) InitGUI();
}

void CRankTopInfoPopup::InitGUI() {
    m_pLoader = stage::LevelLoader::create(kLevel);
    m_pLoader->addObjects(this);
    m_pMain = m_pLoader->layer("MAIN_LAYER");
    m_pLines[0] = m_pLoader->sprite("ELine0");
    m_pLines[1] = m_pLoader->sprite("ELine1");
    m_pLoader->sprite("rm_poptitle")->setVisible(true);
    m_pLoader->sprite("sl_pop_panel_sub01")->setVisible(false);
    m_pLoader->sprite("sl_pop_panel_sub02")->setVisible(false);
    m_pLoader->sprite("pop_shadow")->setPositionY(709);
    stage::LevelSprite* close = m_pLoader->sprite("Close");
    close->onTouchBegan(this, &CRankTopInfoPopup::EventCloseButtonDown);
    close->onTouchEnded(this, &CRankTopInfoPopup::EventCloseButtonUp);
    m_pTeamInfoPopup = CPopupTeamInfo::create();
    // Balanced by the release in the destructor; the popup is reused for every club shown.
    m_pTeamInfoPopup->retain();
    m_pTeamInfoPopup->MakePopup(this, nullptr, [this](stage::TouchRecord* r) { EventTeamInfoPopupButtonUp(r); });
}

void CRankTopInfoPopup::onExit() {
    // Until EnablePopup binds the list again, ReloadPanel treats every row as empty.
    m_bBound = false;
    CYvNet::ForgetRecvTarget(this);
    stage::Layer::onExit();
}

void CRankTopInfoPopup::draw() {
    stage::Layer::draw();
    // -1 means nothing is pending. OnNetError leaves a text id here, and resetting it after the
    // call shows the toast once.
    if (m_nToast < 0) return;
    CPopupNoticeTopUI::GetInstance()->ShowPopup<CRankTopInfoPopup>(this, m_nToast, nullptr, UI_Z_TOAST, 2.0f);
    m_nToast = -1;
}

void CRankTopInfoPopup::EnablePopup(int) {
    CGameData::sharedGameData()->SetTouchLock(true);
    m_bBound = true;
    if (!m_pLoader) InitGUI();
    // Runs at the first opening only. Later openings keep both table and row count, even if the
    // club list has changed size; ReloadPanel checks each index against the current list.
    if (!m_pTable) {
        m_nRows = static_cast<int>(CYvNet::getInstance()->m_vRankLeagueTopClub.size());
        m_pTable = stage::ListView::create(this, {448, kListHeight});
        m_pTable->setPosition(kListX, 80);
        m_pTable->setDelegate(this);
        m_pTable->reloadData();
        m_pMain->addChild(m_pTable);
        // Eight rows take 8 * 72 = 576 of the 632 points and need no scrolling; nine take 648.
        if (m_nRows <= 8) m_pTable->setTouchEnabled(false);
    }
    // DisablePopup stops both streaks, so each opening has to start them again.
    uikit::RunStreak(m_pLines[0], {700, 795}, {-850, 0});
    uikit::RunStreak(m_pLines[1], {-150, 56}, {850, 0});
    m_pLoader->sprite("Emblem")->setVisible(false);
    setPositionX(0);
    // The table waits off screen until ListReload has set its offset and contents.
    m_pTable->setPositionX(kHiddenX);
    scheduleOnce(&CRankTopInfoPopup::ListReload, 0.01);
}

void CRankTopInfoPopup::ListReload(float) {
    m_pTable->setPositionX(kListX);
    // Puts the top of the content at the top of the view. With 20 rows the offset is 632 - 1440 =
    // -808; with 5 rows it is 632 - 360 = 272.
    m_pTable->setContentOffset({0, kListHeight - kRowHeight * static_cast<float>(m_nRows)}, false);
    m_pTable->reloadData();
}

void CRankTopInfoPopup::DisablePopup() {
    CGameData::sharedGameData()->SetTouchLock(false);
    setPositionX(kHiddenX);
    // The lines are still null if the layout has not been built yet.
    for (stage::LevelSprite* line : m_pLines)
        if (line) line->stopAllActions();
}

stage::Size CRankTopInfoPopup::cellSizeForTable(stage::ListView*) {
    return {448, kRowHeight};
}

unsigned CRankTopInfoPopup::numberOfCellsInTableView(stage::ListView*) {
    return static_cast<unsigned>(m_nRows);
}

stage::ListCell* CRankTopInfoPopup::tableCellAtIndex(stage::ListView* list, unsigned idx) {
    stage::ListCell* cell = list->dequeueCell();
    // Only the children are made here; everything that depends on the record is set in
    // ReloadPanel, because a reused cell still shows its former club.
    if (!cell) {
        cell = CSLMInfoTableViewCell::create();
        stage::Layer* row = stage::Layer::create();
        row->setTag(0);
        cell->addChild(row);
        stage::LevelSprite* panel = m_pLoader->newSprite("sl_pop_panel_01", "SLM_ListPanel", "SLM.pshs", row);
        panel->setAnchorPoint({0, 0});
        panel->setPosition(0, 0);
        panel->setTag(TAG_PANEL);
        // An invisible carrier for the record index. It must stay the panel's first child, since
        // it is fetched with childAt(0).
        stage::Node* index = stage::Node::create();
        panel->addChild(index);
        stage::LevelSprite* emblem = m_pLoader->newSprite("0011", "em_Emblem", "Emblem.pshs", row);
        emblem->setPosition(99, 35);
        emblem->setScale(0.35f);
        emblem->setTag(TAG_EMBLEM);
        stage::TextLabel* rank = stage::TextLabel::create("", "fonts/arialbd.ttf", 32);
        rank->setPosition(44, 36);
        rank->setTag(TAG_RANK);
        row->addChild(rank);
        stage::TextLabel* name = stage::TextLabel::create("", "fonts/DFYuanW7-GBK.ttf", 16, {120, 16},
                                                          stage::HAlign::Left, stage::VAlign::Center);
        name->setAnchorPoint({0, 0.5f});
        name->setPosition(183, 36);
        name->setTag(TAG_NAME);
        row->addChild(name);
        stage::TextLabel* point = stage::TextLabel::create("", "fonts/arialbd.ttf", 18);
        point->setAnchorPoint({1, 0.5f});
        point->setPosition(426, 34);
        point->setColor({80, 195, 255});
        point->setTag(TAG_POINT);
        row->addChild(point);
        stage::LevelSprite* grade = m_pLoader->newSprite("rm_rank_rookie", "RM_RankTxt", "RankingQZ.pshs", row);
        grade->setPosition(386, 35);
        grade->setTag(TAG_GRADE);
        stage::LevelSprite* rankEmblem =
            m_pLoader->newSprite("grade_icon_bronze", "TopUI_RankEmblem", "TopUI.pshs", row);
        rankEmblem->setPosition(140, 36);
        rankEmblem->setTag(TAG_RANK_EMBLEM);
        stage::LevelSprite* vip = m_pLoader->newSprite("vipicon_01_small", "TopUI_VIPEmblem", "TopUI.pshs", row);
        vip->setPosition(161, 36);
        vip->setTag(TAG_VIP);
    }
    ReloadPanel(cell, idx);
    return cell;
}

void CRankTopInfoPopup::ReloadPanel(stage::ListCell* cell, unsigned idx) {
    stage::Node* row = cell->childByTag(0);
    const auto& clubs = CYvNet::getInstance()->m_vRankLeagueTopClub;
    // Cells count from the bottom and records from the top: with 10 rows, idx 9 shows record 0 and
    // idx 0 shows record 9.
    const int r = m_nRows - 1 - static_cast<int>(idx);
    const bool has = m_bBound && r >= 0 && r < static_cast<int>(clubs.size());
    // Sets all children alike first; the grade, rank emblem and VIP sprites are adjusted below, so
    // this must come before them.
    for (stage::Node* child : row->children()) child->setVisible(has);
    auto* panel = row->childByTag<stage::LevelSprite>(TAG_PANEL);
    panel->onTouchBegan(this, &CRankTopInfoPopup::EventListButtonDown);
    panel->onTouchEnded(this, &CRankTopInfoPopup::EventListButtonUp);
    // Written for empty rows too, so a reused cell never keeps the index of its former record.
    panel->childAt(0)->setTag(r);
    if (!has) return;
    const tagRankLeagueTopClub& c = clubs[static_cast<std::size_t>(r)];
    row->childByTag<stage::LevelSprite>(TAG_EMBLEM)->setFrame(c.emblem);
    row->childByTag<stage::TextLabel>(TAG_NAME)->setString(c.teamname);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d", static_cast<int8_t>(c.rank));
    row->childByTag<stage::TextLabel>(TAG_RANK)->setString(buf);
    NumToCommaString(c.point, buf, sizeof buf);
    row->childByTag<stage::TextLabel>(TAG_POINT)->setString(std::string(buf) + GetStringData(kPointUnitText));
    auto* grade = row->childByTag<stage::LevelSprite>(TAG_GRADE);
    if (rankrules::HasGrade(static_cast<int8_t>(c.grade))) grade->setFrame(static_cast<int8_t>(c.grade));
    // Takes back the blanket setVisible above: the grade sprite has its frame set but is not
    // shown.
    grade->setVisible(false);
    auto* rankEmblem = row->childByTag<stage::LevelSprite>(TAG_RANK_EMBLEM);
    rankEmblem->setVisible(rankrules::HasEmblem(c.rank_emblem));
    if (rankrules::HasEmblem(c.rank_emblem)) rankEmblem->setFrame(c.rank_emblem);
    auto* vip = row->childByTag<stage::LevelSprite>(TAG_VIP);
    vip->setVisible(c.vip_level > 0);
    // Frames start at 0 and levels at 1, so level 1 uses frame 0; level 0 hides the icon.
    if (c.vip_level > 0) vip->setFrame(static_cast<int>(c.vip_level) - 1);
}

void CRankTopInfoPopup::EventListButtonDown(stage::TouchRecord* record) {
    if (m_bSquadShown) return;
    // Stored before the band test, because the release handler repeats that test on this point.
    m_touchDown = {record->touch->location().x, ViewY(record->touch)};
    if (m_touchDown.y < kBandLow || m_touchDown.y > kBandHigh) return;
    record->levelSprite()->setFrame(1);
}

void CRankTopInfoPopup::EventListButtonUp(stage::TouchRecord* record) {
    if (m_bSquadShown || m_touchDown.y < kBandLow || m_touchDown.y > kBandHigh) return;
    stage::LevelSprite* panel = record->levelSprite();
    const int r = panel->childAt(0) ? panel->childAt(0)->tag() : -1;
    // Restored before the tap is judged, so a row that was dragged also loses its pressed look.
    panel->setFrame(0);
    // The cast drops the fraction, so a move of 9.8 points counts as 9 and is still a tap.
    const int moved = static_cast<int>(std::fabs(ViewY(record->touch) - m_touchDown.y));
    if (!IsTouchInside(record) || moved > kTapSlop) return;
    const auto& clubs = CYvNet::getInstance()->m_vRankLeagueTopClub;
    // The list can have changed since the row was filled, so the index is checked again.
    if (r < 0 || r >= static_cast<int>(clubs.size())) return;
    CYvNet* net = CYvNet::getInstance();
    // Send is given only the command id, so the wanted club is left here beforehand.
    net->other_seq = clubs[static_cast<std::size_t>(r)].seq;
    CConnectLoadingUI::GetInstance()->EnableConnectLayer(this, true, UI_Z_OVERLAY);
    // Set before sending so that the reply and any error come to this popup.
    net->recv_target = this;
    net->Send(API_JQ_CS_INFO_OTHER, false);
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CRankTopInfoPopup::OnNetReceive(int replyId) {
    // A reply's id is the request's id plus one. The squad is opened from a timer and not inside
    // the network callback.
    if (replyId == API_JQ_CS_INFO_OTHER + 1) scheduleOnce(&CRankTopInfoPopup::ShowOtherTeamSquard, 0.01);
}

void CRankTopInfoPopup::OnNetError(int, int) {
    m_nToast = kErrorToast;
    CConnectLoadingUI::GetInstance()->DisableConnectLayer();
}

void CRankTopInfoPopup::ShowOtherTeamSquard(float) {
    CYvNet* net = CYvNet::getInstance();
    // The board is filled before the popup that displays it becomes visible.
    clubpopup::PutReceivedClubOnBoard();
    CConnectLoadingUI::GetInstance()->DisableConnectLayer();
    m_pTeamInfoPopup->SetVisible(true, net->other_level, false);
    CGameData::sharedGameData()->SetTouchLock(true);
    m_bSquadShown = true;
}

void CRankTopInfoPopup::EventTeamInfoPopupButtonUp(stage::TouchRecord* record) {
    stage::LevelSprite* b = record->levelSprite();
    // The record may carry no sprite here, hence the null checks.
    if (b) b->setFrame(0);
    if (!IsTouchInside(record)) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    if (b && b->name() == "Close") scheduleOnce(&CRankTopInfoPopup::CloseTeamInfoPopup, 0.2);
}

void CRankTopInfoPopup::CloseTeamInfoPopup(float) {
    // Lets the list and the close button react again; the touch lock stays, because the list popup
    // is still open.
    m_bSquadShown = false;
    m_pTeamInfoPopup->SetVisible(false, 0, false);
}

void CRankTopInfoPopup::EventCloseButtonDown(stage::TouchRecord* record) {
    if (!m_bSquadShown) record->levelSprite()->setFrame(1);
}

void CRankTopInfoPopup::EventCloseButtonUp(stage::TouchRecord* record) {
    if (m_bSquadShown) return;
    record->levelSprite()->setFrame(0);
    if (!IsTouchInside(record)) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    // DisablePopup runs a tenth of a second after the release, as the last step of the action.
    runAction(
        stage::act::sequence({stage::act::delay(0.1), stage::act::callFunc(this, &CRankTopInfoPopup::DisablePopup)}));
}
