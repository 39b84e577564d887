/*
 * Shared machinery of the pickers: LoadLevel supplies the loader that CellFor builds new rows
 * from, FillRow writes a row's content, and Choose moves the selection. Labels and table indexes
 * run opposite to values, so both LabelOf and FillRow convert between them with the row count.
 */
#include "CMarketPickerLayer.h"

#include "CMarket.h"
#include "CMarketSelectTableViewCell.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"

// Covers a picker destroyed with its loader still held; after onExit the pointer is null and
// nothing is released twice.
CMarketPickerLayer::~CMarketPickerLayer() {
    if (m_pLoader) m_pLoader->release();
}

void CMarketPickerLayer::onExit() {
    m_vLabels.clear();
    if (m_pLoader) m_pLoader->release();
    // Null also lets LoadLevel load again on the next entry.
    m_pLoader = nullptr;
    m_pTable = nullptr;
    stage::Layer::onExit();
}

void CMarketPickerLayer::draw() {
    stage::Node::draw();
}

bool CMarketPickerLayer::LoadLevel() {
    if (m_pLoader) return false;
    m_pLoader = stage::LevelLoader::create(kLevel);
    m_pLoader->addObjects(this);
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");
    return true;
}

void CMarketPickerLayer::ScheduleParentRelease(float delay) {
    // The screen hides every picker as it enters, when nothing holds its touches yet: a popup opened before that
    // release comes sets a block of its own, which the release must leave standing.
    if (auto* market = dynamic_cast<CMarket*>(parent())) m_nParentBlock = market->TouchBlockCount();
    scheduleOnce(&CMarketPickerLayer::ParentTouchDelay, delay);
}

// With 3 stored at hiding, a popup that sets the block again makes the count 4, and the block
// stays.
void CMarketPickerLayer::ParentTouchDelay(float) {
    if (auto* market = dynamic_cast<CMarket*>(parent())) market->ReleaseTouchBlockOf(m_nParentBlock);
}

unsigned CMarketPickerLayer::numberOfCellsInTableView(stage::ListView*) {
    return m_nRowCount > 0 ? static_cast<unsigned>(m_nRowCount) : 0u;
}

std::string CMarketPickerLayer::LabelOf(int value) const {
    // With 5 rows, value 4 is label 0 and value 0 is label 4; value 5 gives -1 and so an empty
    // string.
    const int i = m_nRowCount - 1 - value;
    if (i < 0 || static_cast<std::size_t>(i) >= m_vLabels.size()) return std::string();
    return m_vLabels[static_cast<std::size_t>(i)];
}

CMarketSelectTableViewCell* CMarketPickerLayer::CellFor(stage::ListView* table, const marketpicker::tagPickerLook& look,
                                                        const marketpicker::tagPickerCell& made) {
    // A spare cell still shows its former row, so FillRow has to follow before it is used. The
    // cast relies on the table holding only cells made here.
    if (auto* spare = static_cast<CMarketSelectTableViewCell*>(table->dequeueCell())) return spare;
    CMarketSelectTableViewCell* cell = CMarketSelectTableViewCell::create();
    stage::Layer* layer = stage::Layer::create();
    cell->addChild(layer, 0, CMarketSelectTableViewCell::kLayerTag);
    stage::LevelSprite* sprite = m_pLoader->newSprite(made.sprite, "M_Image0", "Market.pshs", nullptr);
    sprite->prepareAnimation(made.anim, "Market.pshs");
    sprite->setAnchorPoint(stage::Point(0, 0));
    sprite->setPosition(0, 0);
    layer->addChild(sprite, 0, look.spriteTag);
    stage::TextLabel* label = stage::TextLabel::create("", made.font, made.fontSize);
    label->setPosition(made.labelAt);
    layer->addChild(label, 1, look.labelTag);
    return cell;
}

stage::LevelSprite* CMarketPickerLayer::FillRow(stage::ListCell* cell, unsigned idx,
                                                const marketpicker::tagPickerLook& look) {
    stage::Node* layer = cell->childByTag(CMarketSelectTableViewCell::kLayerTag);
    auto* sprite = static_cast<stage::LevelSprite*>(layer->childByTag(look.spriteTag));
    // The inverse of LabelOf: with 5 rows, index 0 carries value 4.
    const int value = m_nRowCount - 1 - static_cast<int>(idx);
    sprite->setUniqueName(std::to_string(value));
    static_cast<stage::TextLabel*>(layer->childByTag(look.labelTag))
        ->setString(idx < m_vLabels.size() ? m_vLabels[idx] : std::string());
    marketpicker::ShowCell(cell, look, value == m_nSelected);
    return sprite;
}

bool CMarketPickerLayer::Choose(stage::LevelSprite* sprite, int v, const marketpicker::tagPickerLook& look) {
    if (v == m_nSelected) return false;
    marketpicker::ShowRow(sprite, look, true);
    // Runs before m_nSelected changes, because it finds the old row by that value; afterwards it
    // would unselect the row just chosen.
    marketpicker::UnselectRow(m_pTable, m_nRowCount, m_nSelected, look);
    m_nSelected = v;
    return true;
}
