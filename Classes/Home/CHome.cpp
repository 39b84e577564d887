#include "CHome.h"

bool CHome::m_sIsFirst = false;

CHome* CHome::create() {
    auto* layer = new CHome();
    layer->autorelease();
    return layer;
}

CHome::CHome() = default;
CHome::~CHome() = default;

void CHome::onEnter() {
    stage::Layer::onEnter();
}

void CHome::onExit() {
    stage::Layer::onExit();
}

void CHome::draw() {}

void CHome::OnNetReceive(int) {}

void CHome::OnNetError(int, int) {}

void CHome::keyBackClicked() {}

void CHome::completedAnimationSequenceNamed(const std::string&) {}
