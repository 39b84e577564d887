#include "CTraining.h"

CTraining* CTraining::create() {
    auto* layer = new CTraining();
    layer->autorelease();
    return layer;
}

void CTraining::SetShowLayer(bool show) {
    m_bShown = show;
    setVisible(show);
    m_Calls.push_back(show ? "show" : "hide");
}

void CTraining::RefreshTraining() {
    m_Calls.push_back("refresh");
}
