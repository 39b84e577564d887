#pragma once
// The shot and goalkeeper cut-scene layer of the match scene. The board runs no logic step while a cut-scene
// plays (m_nAniState other than -1, 20 or 8). Until the cut-scene files are played here, a start request is
// only counted and the layer stays idle, so the match goes on without pausing.

#include "stage/Layer.h"

class CAnimationLayer : public stage::Layer {
public:
    static CAnimationLayer* create();

    // A shot cut-scene: the side's attack direction, whether side 1 shoots, a header, the variant (-1 = random).
    void StartAnimationShoot(bool direction, bool sideOne, bool special, int variant);
    // The keeper's answer after a shot cut-scene: his side, a dive, a save, the variant (-1 = random).
    void StartAnimationKeeper(bool side, bool dive, bool save, int variant);
    // The board may step: idle, waiting for the keeper, or the value 8.
    bool IsIdle() const { return m_nAniState == 20 || m_nAniState == -1 || m_nAniState == 8; }

    int m_nAniState = -1;   // -1 idle, 0 shot, 1 ball, 20 waiting for the keeper, 3 keeper
    int m_nShotSide = 0;    // side of the last shot cut-scene
    bool m_bGoalAni = false;
    bool m_bKeeperDive = false;
    int m_nShootRequests = 0;   // shot cut-scenes asked for
    int m_nKeeperRequests = 0;  // keeper cut-scenes asked for
};
