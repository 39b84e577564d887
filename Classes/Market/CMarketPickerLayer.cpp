#include "CMarketPickerLayer.h"

#include "CMarket.h"
#include "stage/LevelLoader.h"

CMarketPickerLayer::~CMarketPickerLayer() {
    if (m_pLoader) m_pLoader->release();
}

void CMarketPickerLayer::onExit() {
    m_vLabels.clear();
    if (m_pLoader) m_pLoader->release();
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

void CMarketPickerLayer::ParentTouchDelay(float) {
    if (auto* market = dynamic_cast<CMarket*>(parent())) market->SetTouchBlock(false);
}

unsigned CMarketPickerLayer::numberOfCellsInTableView(stage::ListView*) {
    return m_nRowCount > 0 ? static_cast<unsigned>(m_nRowCount) : 0u;
}

std::string CMarketPickerLayer::LabelOf(int value) const {
    const int i = m_nRowCount - 1 - value;
    if (i < 0 || static_cast<std::size_t>(i) >= m_vLabels.size()) return std::string();
    return m_vLabels[static_cast<std::size_t>(i)];
}
