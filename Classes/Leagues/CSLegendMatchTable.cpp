// The legend-match team table: the rows of the shown list (the main data in the current season, the final table
// otherwise) and their buttons. Data row 0 is the top row; the table counts its cells from the bottom.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CPopupNoticeTopUI.h"
#include "CSLMInputLayer.h"
#include "CSLMVotePopup.h"
#include "CSLegendMatch.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "PacketsIds.h"
#include "ZKSQLiteHelper.h"
#include "stage/Actions.h"
#include "stage/Ease.h"
#include "stage/Engine.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Text.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"
#include "stage/View.h"

namespace {

constexpr const char* kNodeLevel = "Levels/SLM_Node.plhs";
constexpr const char* kFont = "fonts/DFYuanW7-GBK.ttfBD";
constexpr const char* kRankFont = "fonts/arialbd.ttf";
constexpr int kPointUnit = 1070008;
constexpr int kVotesText = 2050004;
constexpr int kRecordText = 2050014;
constexpr int kPointsText = 2050041;
constexpr int kNoComment = 2050043;
constexpr int kGpShort = 1230009;

// Child tags that join BuildRow to FillRowTexts: the first adds a row's labels under them, the
// second finds the labels again by tag on a refresh.
enum eRowTag { TAG_RANK = 100, TAG_NAME = 200, TAG_RECORD = 300, TAG_POINTS = 400, TAG_COMMENT = 500 };

// Turns the touch's bottom-up y into a distance from the top, the measure kBandTop and kBandBottom
// use. With the fallback height of 853, a touch at y 490 gives 363, the band's upper edge.
float ViewY(const stage::Touch* touch) {
    const float h = stage::Engine::shared().view() ? stage::Engine::shared().view()->designSize().height : 853;
    return h - touch->location().y;
}

// Pads to at least three characters, so 7 becomes two spaces and a 7, while 1234 keeps its four
// digits.
std::string Padded(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%3d", v);
    return buf;
}

// The own club is recognised by its name, not by its uin. The comparison is bounded by the row's
// field size, so a name that fills the field without a terminator is not read past its end.
bool IsOwnClub(const tagSlmRanker& r) {
    const char* own = CClubInfoManager::sharedClubInfoManager()->my_team.team_name;
    return std::strncmp(r.teamname, own, sizeof r.teamname) == 0;
}

CYvNet& Net() {
    return *CYvNet::getInstance();
}

// Visibility and touch are set apart because a button can be shown yet closed, as the vote button
// is once the user has voted.
void Arm(stage::LevelSprite* sprite, bool shown, bool enabled) {
    sprite->setVisible(shown);
    sprite->setTouchDisabled(!enabled);
}

}  // namespace

stage::Size CSLegendMatch::cellSizeForTable(stage::ListView*) {
    return {kCellWidth, kCellHeight};
}

// The flip between cell index and data row subtracts from this same count, so the table must be
// reloaded when it changes or shown cells would map to other rows.
unsigned CSLegendMatch::numberOfCellsInTableView(stage::ListView*) {
    return static_cast<unsigned>(m_nRowCount);
}

// Goes from data row to cell by undoing the bottom-up count, then from the cell's tag to its
// loader. A row scrolled out of view has no shown cell and gives null.
stage::LevelLoader* CSLegendMatch::RowLoader(int r) const {
    if (!m_pTable) return nullptr;
    for (stage::ListCell* cell : m_pTable->shownCells()) {
        if (m_nRowCount - 1 - static_cast<int>(cell->idx()) != r) continue;
        const int k = cell->tag();
        if (k >= 0 && k < static_cast<int>(m_vRowLoaders.size())) return m_vRowLoaders[static_cast<std::size_t>(k)];
    }
    return nullptr;
}

void CSLegendMatch::BuildRow(stage::ListCell* cell) {
    stage::LevelLoader* loader = stage::LevelLoader::createFromCache(kNodeLevel);
    loader->addObjects(cell);
    // The tag is the index the loader is about to get in m_vRowLoaders, so it must be taken before
    // the push. The first cell gets 0, the second 1; reordering the vector would break the link.
    cell->setTag(static_cast<int>(m_vRowLoaders.size()));
    m_vRowLoaders.push_back(loader);
    stage::Layer* row = loader->layer("MAIN_LAYER");
    row->setPositionX(0);
    struct Label {
        int tag;
        const char* font;
        float size;
        bool colored;
        stage::Color3 color;
        stage::Point pos;
        bool centred;
    };
    const Label labels[] = {
        {TAG_RANK, kRankFont, 32, false, {255, 255, 255}, {85.5f, 78}, true},
        {TAG_NAME, kFont, 16, false, {255, 255, 255}, {184.5f, 99}, false},
        {TAG_RECORD, kFont, 14, true, {80, 195, 255}, {184.5f, 76}, false},
        {TAG_POINTS, kFont, 14, true, {255, 156, 0}, {m_bVoteKind ? 273.5f : 319.5f, 76}, false},
        {TAG_COMMENT, kFont, 15, true, {126, 211, 255}, {80.5f, 32}, false},
    };
    for (const Label& l : labels) {
        stage::TextLabel* label = stage::TextLabel::create("-", l.font, l.size);
        // Anchoring at the left middle lets texts of different length start at the same x; the
        // rank keeps the default anchor and stays centred on its position.
        if (!l.centred) label->setAnchorPoint({0, 0.5f});
        if (l.colored) label->setColor(l.color);
        label->setPosition(l.pos);
        label->setTag(l.tag);
        row->addChild(label, 0);
    }
    stage::LevelSprite* vs = loader->sprite("VSBtn");
    stage::LevelSprite* vote = loader->sprite("VoteBtn");
    stage::LevelSprite* info = loader->sprite("InfoBtn");
    Arm(vs, !m_bVoteKind, !m_bVoteKind);
    Arm(vote, m_bVoteKind, m_bVoteKind);
    Arm(info, true, true);
}

stage::ListCell* CSLegendMatch::tableCellAtIndex(stage::ListView* list, unsigned idx) {
    stage::ListCell* cell = list->dequeueCell();
    // A dequeued cell keeps its tag, loader and labels from its earlier row, so the nodes are
    // built once and RefreshNode must overwrite whatever differs between rows.
    if (!cell) {
        cell = stage::ListCell::create();
        BuildRow(cell);
    }
    RefreshNode(cell, idx);
    return cell;
}

void CSLegendMatch::RefreshNode(stage::ListCell* cell, unsigned idx) {
    const int k = cell->tag();
    if (k < 0 || k >= static_cast<int>(m_vRowLoaders.size())) return;
    stage::LevelLoader* loader = m_vRowLoaders[static_cast<std::size_t>(k)];
    // Cells count from the bottom and data from the top: with 32 rows, cell 31 is data row 0 and
    // cell 0 is data row 31.
    const int r = m_nRowCount - 1 - static_cast<int>(idx);
    const tagSlmRanker* row = Row(r);
    if (!row) return;
    const int status = Net().slm_main.slm_status;
    const bool own = IsOwnClub(*row);

    // The row's panel (the own club's lit and banded, in a season the user voted in also a row of vote status 0),
    // then its buttons, which follow the season, the league's kind and its status, then its texts.
    ShowRowPanel(loader, *row, own);
    ArmRowButtons(loader, *row, own, status);
    FillRowTexts(loader, *row);
}

void CSLegendMatch::ShowRowPanel(stage::LevelLoader* loader, const tagSlmRanker& row, bool own) {
    stage::LevelSprite* panel = loader->sprite("Panel");
    stage::LevelSprite* mine = loader->sprite("PanelMine");
    stage::LevelSprite* band = loader->sprite("Band");
    // The own club is tested first, so its row gets band frame 0 even when its vote status would
    // also match the next case, which uses frame 1.
    if (own) {
        panel->setVisible(false);
        mine->setVisible(true);
        mine->scheduleUpdate();
        band->setVisible(true);
        band->setFrame(0);
    } else if (m_bCurrentSeason && m_bVoted && row.vote_status == 0) {
        panel->setVisible(false);
        mine->setVisible(true);
        band->setVisible(true);
        band->setFrame(1);
    } else {
        // The lit panel and band are hidden explicitly because a reused cell may still show them
        // from the own club's row.
        panel->setVisible(true);
        mine->setVisible(false);
        band->setVisible(false);
    }
    loader->sprite("Emblem")->setFrame(row.emblem);
}

// The row's buttons, wired again on every refresh: the club info always; in this season's vote league the vote
// button (closed in status 1, else showing the user's vote) and, in status 1, the own club's comment arrow while
// it has no comment; in this season's match league VS in status 1 against another club whose match is open; in a
// past season nothing more.
void CSLegendMatch::ArmRowButtons(stage::LevelLoader* loader, const tagSlmRanker& row, bool own, int status) {
    stage::LevelSprite* arrow = loader->sprite("MoveArrow");
    arrow->setVisible(false);

    stage::LevelSprite* msg = loader->sprite("MsgPanel");
    stage::LevelSprite* vs = loader->sprite("VSBtn");
    stage::LevelSprite* vote = loader->sprite("VoteBtn");
    stage::LevelSprite* info = loader->sprite("InfoBtn");
    // A row handed back for reuse has left the stage, which forgets its observers.
    for (stage::LevelSprite* b : {vs, vote, info, msg}) {
        b->onTouchBegan(this, &CSLegendMatch::EventPanelButtonDown);
        b->onTouchEnded(this, &CSLegendMatch::EventPanelButtonUp);
    }
    // Closed by default on a refresh, so a cell reused from the own club's row does not keep an
    // open comment button; the comment case below opens it again.
    msg->setTouchDisabled(true);
    Arm(info, true, true);
    if (m_bCurrentSeason && m_bVoteKind) {
        Arm(vs, false, false);
        if (status == 1) {
            Arm(vote, false, false);
        } else if (m_bVoted) {
            // After the vote the button stays visible as a marker but takes no touch: frame 3 for
            // a vote status of -1, frame 2 for other values.
            Arm(vote, true, false);
            vote->setFrame(row.vote_status == -1 ? 3 : 2);
        } else {
            Arm(vote, true, true);
            vote->setFrame(0);
        }
        if (status == 1 && own && std::strcmp(row.comment, "-1") == 0 && arrow->numberOfRunningActions() == 0) {
            msg->setTouchDisabled(false);
            arrow->setVisible(true);
            using namespace stage::act;
            // Half a second down by 6 and half a second back, so a cycle ends where it began and
            // the repeat does not drift.
            auto* down = stage::act::easeInOut(moveBy(0.5, {0, -6}), 2);
            arrow->runAction(repeatForever(sequence({down, down->reverse()})));
        } else {
            arrow->stopAllActions();
        }
    } else if (m_bCurrentSeason) {
        Arm(vote, false, false);
        // Match status 0 shows VS open with frame 0, and 1 shows it closed with frame 2. Other
        // values, the own club's row and other league statuses hide it.
        if (status == 1 && !own && (row.match_status == 0 || row.match_status == 1)) {
            Arm(vs, true, row.match_status == 0);
            vs->setFrame(row.match_status == 0 ? 0 : 2);
        } else {
            Arm(vs, false, false);
        }
    } else {
        Arm(vs, false, false);
        Arm(vote, false, false);
    }
}

// Rank, name, the record (or league points) and the points (or votes) of the league's kind, and the comment,
// dimmed when the club has none.
void CSLegendMatch::FillRowTexts(stage::LevelLoader* loader, const tagSlmRanker& row) {
    stage::Layer* layer = loader->layer("MAIN_LAYER");
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d", row.rank);
    layer->childByTag<stage::TextLabel>(TAG_RANK)->setString(buf);
    layer->childByTag<stage::TextLabel>(TAG_NAME)->setString(row.teamname);
    auto* record = layer->childByTag<stage::TextLabel>(TAG_RECORD);
    auto* points = layer->childByTag<stage::TextLabel>(TAG_POINTS);
    auto T = [](const std::string& s) { return stage::Text::create(s); };
    // This is the same test ArmRowButtons uses for the vote league, so texts and buttons agree. A
    // past season falls to the other branch and shows wins, draws, losses and points.
    if (m_bCurrentSeason && m_bVoteKind) {
        record->setString(std::to_string(row.rank_league_point) + GetStringData(kPointUnit));
        points->setString(ZKSQLiteHelper::GetStringData(kVotesText, T(Padded(row.vote_count))));
    } else {
        record->setString(
            ZKSQLiteHelper::GetStringData(kRecordText, T(Padded(row.win)), T(Padded(row.draw)), T(Padded(row.lose))));
        points->setString(ZKSQLiteHelper::GetStringData(kPointsText, T(Padded(row.now_point))));
    }
    points->setPositionX(319.5f);
    auto* comment = layer->childByTag<stage::TextLabel>(TAG_COMMENT);
    comment->setColor({126, 211, 255});
    // The text "-1" stands for no comment, the same mark ArmRowButtons tests. Both branches set
    // the opacity, since a reused label would otherwise keep the dimmed 128 of an earlier row.
    if (std::strcmp(row.comment, "-1") == 0) {
        comment->setOpacity(128);
        comment->setString(GetStringData(kNoComment));
    } else {
        comment->setOpacity(255);
        comment->setString(row.comment);
    }
}

// Climbs from the touched sprite through its parents to the enclosing cell, so it works however
// deep the sprite sits in the row's level.
int CSLegendMatch::DataRowOf(stage::Node* sprite) const {
    for (stage::Node* n = sprite; n; n = n->parent())
        if (auto* cell = dynamic_cast<stage::ListCell*>(n)) {
            // A cell without an index must be caught before the cast and subtraction, which would
            // turn the marker into a meaningless row number.
            if (cell->idx() == stage::ListCell::kNoIndex) return -1;
            return m_nRowCount - 1 - static_cast<int>(cell->idx());
        }
    return -1;
}

void CSLegendMatch::EventPanelButtonDown(stage::TouchRecord* record) {
    if (Busy() || !m_pTable || !m_pTable->isVisible()) return;
    // Keeps the starting point for EventPanelButtonUp, which measures the drag from it and checks
    // it against the band again.
    m_ptTouchDown = {record->touch->location().x, ViewY(record->touch)};
    if (m_ptTouchDown.y >= kBandTop && m_ptTouchDown.y <= kBandBottom) record->levelSprite()->setFrame(1);
}

void CSLegendMatch::EventPanelButtonUp(stage::TouchRecord* record) {
    if (Busy() || !m_pTable || !m_pTable->isVisible()) return;
    stage::LevelSprite* sprite = record->levelSprite();
    // The pressed frame is undone before the tap is judged, so a touch that turns out to be a
    // scroll or ends off the button does not leave it pressed.
    sprite->setFrame(0);
    // The band test uses where the touch began, so buttons of rows scrolled beyond the visible
    // band do not react.
    if (m_ptTouchDown.y < kBandTop || m_ptTouchDown.y > kBandBottom) return;
    if (!sprite->isTouchedAt(record->touch->location())) return;
    // Vertical travel tells a tap from a scroll of the list. The cast drops the fraction, so a
    // move of 5.9 counts as 5 against kTapSlop.
    const int moved = static_cast<int>(std::fabs(ViewY(record->touch) - m_ptTouchDown.y));
    if (moved > kTapSlop) return;
    const int d = DataRowOf(sprite);
    const tagSlmRanker* row = Row(d);
    // Must come before d is used below, where it indexes the ranker arrays directly.
    if (!row) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    CYvNet& net = Net();
    // The four buttons share this handler, so the sprite's name in the level picks the action;
    // renaming one in the level would leave its taps without effect.
    const std::string& name = sprite->uniqueName();
    if (name == "VoteBtn") {
        const int gp = CClubInfoManager::sharedClubInfoManager()->game_point;
        // Having exactly the cost is enough: 10000 opens the vote popup, 9999 shows the notice
        // with the current points. Nothing is deducted here.
        if (gp < kVoteCost) {
            CPopupNoticeTopUI::GetInstance()->ShowPopup<CSLegendMatch>(
                this, ZKSQLiteHelper::GetStringData(kGpShort, stage::Text::create(std::to_string(gp))), 0, nullptr,
                UI_Z_TOAST, 2.0f);
            return;
        }
        // The chosen row is stored before the popup is created, so the index is already in place
        // for the vote that follows.
        net.slm_ranker_index = d;
        addChild(CSLMVotePopup::create(), UI_Z_POPUP);
    } else if (name == "InfoBtn") {
        // The club is named differently per request: by uin in the vote league, by row index in
        // the match league, and by the final table's uin in a past season. The field must be set
        // before SendWaiting sends the request.
        if (m_bVoteKind) {
            net.other_seq = net.slm_main.rankers[d].uin;
            SendWaiting(API_JQ_CS_INFO_OTHER);
        } else if (m_bCurrentSeason) {
            net.slm_ranker_index = d;
            SendWaiting(API_JQ_CS_INFO_SLM_TEAM_DATA);
        } else {
            net.other_seq = net.slm_top_rank.rankers[d].uin;
            SendWaiting(API_JQ_CS_INFO_END_SLM_TEAM_DATA);
        }
    } else if (name == "VSBtn") {
        // The overlay goes up first, then the opponent's uin and the match mode are stored, and
        // the scene change comes last so that the entrance starts with both set.
        CConnectLoadingUI::GetInstance()->EnableConnectLayer(this, true, UI_Z_OVERLAY);
        net.other_seq = net.slm_main.rankers[d].uin;
        CClubInfoManager::sharedClubInfoManager()->match_mode = MATCH_LEGEND_LEAGUE;
        JQScene::GoThroughLoading(this, JQSCENE_ENTERANCE);
    } else if (name == "MsgPanel") {
        // Reached when ArmRowButtons has opened the panel: the vote league in status 1, on the own
        // club's row while it has no comment.
        addChild(CSLMInputLayer::create(), UI_Z_POPUP);
    }
}
