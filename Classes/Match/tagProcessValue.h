#pragma once
// The board's working record, shared with the 22 players through a pointer. The board writes the analysis
// fields before each player decides; the shot prediction, pass tracking and keeper cut-scene fields are kept by
// the kick, pass and keeper code.

#include "JqP3D.h"

#include <cstdint>

struct tagProcessValue {
    int m_nShotNearFrm;        // ball steps until the predicted ball passes nearest the defending keeper
    JqP3D m_ShotNearPos;       // that point; x 0 = no shot prediction
    JqP3D m_ShotGoalPos;       // where the predicted ball crosses a goal line; x 0 = none
    JqP3D m_PlayerPredPos;     // deciding player's own position 8 steps ahead, while a high ball is forecast
    JqP3D m_BallPredPos;       // ball after 6 ball steps
    JqP3D m_BallReachPos;      // where a lofted ball can be met, else m_BallPredPos
    bool m_bOwnBall;           // the deciding player's side touched the ball last
    int m_nBallArea;           // zone (ePitchZone) of the ball from the deciding player's side
    int m_nBallDist;           // deciding player's distance to the ball
    int m_nAheadCount;         // players of the ball's side ahead of the ball
    int m_nBehindCount;        // players of the other side between the ball and the goal it is played at
    int m_nBallGoalDist;       // ball to the centre of the goal its side attacks
    int m_nForceFrm;           // pressure timer of the ball carrier, board steps
    int m_bKeeperAni;          // 2 a shot is followed, 1 a keeper cut-scene may show, 0 none
    int m_nKeeperAniTeam;      // side of the followed shooter, -1 none
    int m_nKeeperAniIdx;       // his slot, -1 none
    bool m_bKeeperAniHeader;   // the followed shot is a header
    int m_nPassTeam;           // side of the pass being followed
    int m_nPassIdx;            // its passer, -1 none
    int m_nAssistCode;         // 100 x touches left + passer slot, -1 none
    uint8_t m_nStepOverPhase;  // 1 a step-over began, 2 the analysis after it, 0 none
};
