#include "CAnimationLayer.h"

CAnimationLayer* CAnimationLayer::create()
{
    auto* layer = new CAnimationLayer();
    layer->autorelease();
    return layer;
}

void CAnimationLayer::StartAnimationShoot(bool direction, bool sideOne, bool special, int variant)
{
    (void)direction;
    (void)special;
    (void)variant;
    m_nShotSide = sideOne ? 1 : 0;
    ++m_nShootRequests;
}

void CAnimationLayer::StartAnimationKeeper(bool side, bool dive, bool save, int variant)
{
    (void)side;
    (void)variant;
    m_bKeeperDive = dive;
    m_bGoalAni = !save;
    ++m_nKeeperRequests;
}
