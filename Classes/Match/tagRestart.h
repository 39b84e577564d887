#pragma once
// tagSetPiece, the board's restart record: the restart now pending, its taker, the named players and the run targets.

#include "JqP3D.h"

struct tagSetPiece {
    int m_nKind;         // eSetPieceKind: 0 none, 1 throw-in, 2 free kick, 3 corner, 4 penalty, 6 goal kick
    int m_nTeam;         // side taking the restart, -1 none
    int m_nTaker;        // its slot 0-10, -1 none
    int m_nWait;         // logic steps before the restart may be taken
    JqP3D m_Spot;        // restart spot (the celebration point during a goal)
    int m_nPlayerA;      // fouler, offside player or first throw-in receiver, -1 none
    int m_nPlayerB;      // second throw-in receiver, -1 none
    int m_nMarkA;        // defender marking m_nPlayerA at a throw-in
    int m_nMarkB;        // defender marking m_nPlayerB
    JqP3D m_Target;      // run target of the throw-in taker, or the scorer during a goal
    int m_nReceiver;     // throw-in: the taker's team-mate nearest to m_Target, -1 otherwise
    float m_rcZoneA[4];  // run zone of m_nPlayerA: x, y, width, height in sub-units
    float m_rcZoneB[4];
};
