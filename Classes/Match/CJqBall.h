#pragma once
// The match ball. It flies, spins, bounces and rolls in integer steps, strikes the posts, stays in the net after a
// goal and rebounds from the fences around the pitch. It predicts its own flight by stepping itself ahead and then
// restoring its state from a scratch ball (m_pShadow), so a prediction never allocates and leaves the ball as it was.

#include "CJqObject.h"

class CJqBall : public CJqObject {
public:
    CJqBall();
    CJqBall(const CJqBall&) = delete;
    // Save and restore of the predictions: the position and every field below except m_pShadow (and m_nObjType).
    CJqBall& operator=(const CJqBall& other);

    // At rest on the centre spot, untouched, no prediction.
    void Init();
    // One ball step; 1 when the ball struck a post in it. With predict set there is no post check and no new
    // prediction at a bounce (the step of a prediction). The second flag is not used.
    int Update(bool predict, bool = false);
    // A kick by a player (team, line-up slot). Power 0 sets speed 0 and always applies; otherwise a repeat kick by the
    // last toucher is ignored while m_nTouchLock runs. The last flag is not used.
    void Force(int team, int slot, int angle, int power, int speedZ, int spin, bool = false);
    // A deflection off a player into a new heading; the sharper the turn the more speed it loses.
    void Bound(int team, int slot, int angle);
    // Where the ball will be: n = 1 (or less) is the current position, n = 7 the position after six steps.
    JqP3D GetPredictMovePos(int n);
    // Recomputes the drop point, end point and peak of the current flight (150 steps at most).
    void SetBoundPos();
    // Brings the ball forward along its current step until it reaches x, when x lies on that step.
    void StickMove(int x);

    // Frame checks. CheckGoalpost returns 1 when the ball struck a post and rebounded.
    int CheckGoalpost();
    void CheckGoalArea();    // keeps a scored ball inside the net
    void CheckGoalArea2();   // keeps a ball out of play from passing through the net's roof or sides
    void CheckSideFence();   // fences behind the goal lines
    void CheckUpperFence();  // fences beyond the touch lines

    int m_nDropX, m_nDropY;  // predicted drop point: first falling point below height 2560; (0, 0) = none
    int m_nStopX, m_nStopY;  // predicted end point: first landing or leaving the surround; (0, 0) = none
    int m_nPeakZ;            // highest point of the predicted flight in pitch units, -1 = none
    int m_nTouchTeam;        // team of the player who kicked or deflected it last
    int m_nTouchIdx;         // that player's line-up slot 0-10, -1 = none
    int m_nTouchLock;        // ball steps during which the last toucher cannot kick it again
    int m_nHardFrm;          // ball steps after a hard ball during which nobody controls it
    int m_nSpin;             // side spin; curves the flight and decays
    bool m_bHeld;            // a goalkeeper holds the ball
    int m_nHeldFrm;          // steps the keeper has held it
    int m_nHoldLen;          // steps the keeper may hold it
    CJqBall* m_pShadow;      // scratch ball of the predictions, not owned
};
