/*
 * Shows the friend list in a scrolling table whose cells are built on demand and reused. Entering
 * the stage builds the table, which asks tableCellAtIndex for cells; a new one goes through
 * BuildNode, and new and reused cells alike end in RefreshNode, which reads the record from the
 * packet singleton. m_nRows fixes the number of rows until Refill replaces the table, and
 * m_vLoaders holds one loader per built row so that its sprites can be found again.
 */
#include "CRankFriendTableView.h"

#include <cstdio>
#include <cstring>

#include "CClubInfoManager.h"
#include "CYvNet.h"
#include "JqHelpers.h"
#include "RankRules.h"
#include "stage/Actions.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"

namespace {

constexpr const char* kRowLevel = "Levels/Ranking_Node.plhs";
constexpr const char* kNumFont = "fonts/arialbd.ttf";
constexpr const char* kNameFont = "fonts/DFYuanW7-GBK.ttfBD";
constexpr stage::Color3 kOwnName{0, 174, 255};
constexpr stage::Color3 kWhite{255, 255, 255};
constexpr int kMedals = 3;

bool IsOwnClub(const tagRankLeagueFriend& f) {
    // The own club is recognised by its team name alone, compared exactly.
    return std::strcmp(f.teamname, CClubInfoManager::sharedClubInfoManager()->my_team.team_name) == 0;
}

void Hop(stage::Node* emblem) {
    using namespace stage::act;
    // Waits four seconds, then makes two hops of height 10 within one second, and repeats until
    // the actions are stopped.
    emblem->runAction(repeatForever(sequence({delay(4.0), jumpBy(1.0, {0, 0}, 10, 2)})));
}

std::string PointText(int point) {
    // Zero and negative points show a dash instead of a number.
    if (point < 1) return "-";
    char buf[50];
    NumToCommaString(point, buf, sizeof buf);
    return buf;
}

}  // namespace

CRankFriendTableView::CRankFriendTableView(int rows, stage::Point position, stage::Size size)
    : m_position(position), m_size(size), m_nRows(rows < 0 ? 0 : rows) {
    autorelease();
}

CRankFriendTableView::~CRankFriendTableView() {
    for (stage::LevelLoader* loader : m_vLoaders) loader->release();
}

void CRankFriendTableView::onEnter() {
    stage::Layer::onEnter();
    if (!m_pTable) BuildTable();
}

void CRankFriendTableView::BuildTable() {
    m_pTable = stage::ListView::create(this, m_size);
    m_pTable->setDirection(stage::ScrollDirection::Vertical);
    m_pTable->setPosition(m_position);
    m_pTable->setDelegate(this);
    m_pTable->reloadData();
    addChild(m_pTable);
}

void CRankFriendTableView::onExit() {
    for (stage::LevelLoader* loader : m_vLoaders) loader->release();
    // Cleared so that neither the destructor nor Refill releases these loaders again.
    m_vLoaders.clear();
    stage::Layer::onExit();
}

stage::Size CRankFriendTableView::cellSizeForTable(stage::ListView*) {
    return {474, 72};
}

unsigned CRankFriendTableView::numberOfCellsInTableView(stage::ListView*) {
    return static_cast<unsigned>(m_nRows);
}

void CRankFriendTableView::tableCellTouched(stage::ListView*, stage::ListCell*) {}

// A new table for the new count, opened at its top as a table built with it would be.
void CRankFriendTableView::Refill(int rows) {
    m_nRows = rows < 0 ? 0 : rows;
    if (!m_pTable) return;  // built with this count on entering the stage
    // The old table goes first, with its cells, and only then the loaders that served its rows.
    // BuildTable starts with an empty vector and fills it again.
    m_pTable->removeFromParent(true);
    m_pTable = nullptr;
    for (stage::LevelLoader* loader : m_vLoaders) loader->release();
    m_vLoaders.clear();
    BuildTable();
}

void CRankFriendTableView::SetTableOffset(float y) {
    if (m_pTable) m_pTable->setContentOffset({0, y}, false);
}

stage::ListCell* CRankFriendTableView::tableCellAtIndex(stage::ListView* list, unsigned idx) {
    if (stage::ListCell* cell = list->dequeueCell()) {
        RefreshNode(cell, idx);
        return cell;
    }
    return BuildNode(idx);
}

// Loads a row level, moves its main layer into a new cell and adds the three labels that
// RefreshNode later finds by tag.
stage::ListCell* CRankFriendTableView::BuildNode(unsigned idx) {
    stage::ListCell* cell = stage::ListCell::create();
    stage::LevelLoader* loader = stage::LevelLoader::createFromCache(kRowLevel);
    loader->addObjects(this);
    stage::Layer* row = loader->layer("MAIN_LAYER");
    // The row is briefly without a parent; this reference keeps it alive until the cell has taken
    // it.
    row->retain();
    row->removeFromParent(true);
    row->setTag(0);
    cell->addChild(row);
    row->release();
    row->setPositionX(0);
    // Must come before RefreshNode below, which searches this vector and returns without filling
    // the row if its loader is missing.
    m_vLoaders.push_back(loader);

    stage::TextLabel* place = stage::TextLabel::create("", kNumFont, 20);
    place->setPosition(54, 41);
    place->setColor({76, 164, 255});
    place->setTag(kPlaceTag);
    row->addChild(place);
    stage::TextLabel* name = stage::TextLabel::create("", kNameFont, 14);
    name->setAnchorPoint({0, 0.5f});
    name->setPosition(172, 43);
    name->setTag(kNameTag);
    row->addChild(name);
    stage::TextLabel* point = stage::TextLabel::create("", kNumFont, 24);
    // Anchored at the right edge, so points of different length line up at x = 430, while names
    // start at x = 172.
    point->setAnchorPoint({1, 0.5f});
    point->setPosition(430, 41);
    point->setColor({0, 240, 255});
    point->setTag(kPointTag);
    row->addChild(point);
    RefreshNode(cell, idx);
    return cell;
}

void CRankFriendTableView::RefreshNode(stage::ListCell* cell, unsigned idx) {
    stage::Node* row = cell->childByTag(0);
    if (!row) return;
    stage::LevelLoader* loader = nullptr;
    for (stage::LevelLoader* l : m_vLoaders)
        if (l->layer("MAIN_LAYER") == row) loader = l;
    if (!loader) return;
    const auto& friends = CYvNet::getInstance()->m_vRankLeagueFriend;
    // Signed arithmetic, so a result below zero can be tested instead of wrapping. With 10 rows,
    // index 9 shows record 0 and index 0 shows record 9.
    const long r = static_cast<long>(m_nRows) - 1 - static_cast<long>(idx);
    const bool has = r >= 0 && r < static_cast<long>(friends.size());
    // A record that no longer exists (the list shrank since the table was built): an empty row.
    for (stage::Node* child : row->children()) child->setVisible(has);
    if (!has) return;
    const tagRankLeagueFriend f = friends[static_cast<std::size_t>(r)];
    auto* place = row->childByTag<stage::TextLabel>(kPlaceTag);
    stage::LevelSprite* medal = loader->sprite("Medal");
    // The loop above made medal and number both visible, so each branch hides one of them: records
    // 0 to 2 get medal frames 0 to 2, and record 3 gets the text \"4\".
    if (r < kMedals) {
        medal->setFrame(static_cast<int>(r));
        medal->setVisible(true);
        place->setVisible(false);
    } else {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%ld", r + 1);
        place->setString(buf);
        medal->setVisible(false);
        place->setVisible(true);
    }
    const bool own = IsOwnClub(f);
    stage::LevelSprite* emblem = loader->sprite("Emblem");
    emblem->setFrame(f.emblem);
    // A reused cell may still be hopping for the own club's former row. Stopping first keeps other
    // clubs still and prevents a second hop from being stacked on the first.
    emblem->stopAllActions();
    emblem->setPositionX(118);
    if (own) Hop(emblem);
    // Read as a signed byte, so a stored 255 becomes -1 before the grade check.
    const int grade = static_cast<int8_t>(f.grade);
    if (rankrules::HasGrade(grade)) loader->sprite("RankText")->setFrame(grade);
    auto* name = row->childByTag<stage::TextLabel>(kNameTag);
    name->setString(f.teamname);
    name->setColor(own ? kOwnName : kWhite);
    row->childByTag<stage::TextLabel>(kPointTag)->setString(PointText(f.point));
}
