#pragma once
// One side of the match as the board keeps it: its attack direction, its nearest player to the ball, the pass
// receiver and offside line from the team analysis, the node tags of its players and its own copy of the club.

#include "tagTeamInfo.h"

struct tagGameTeamInfo {
    bool m_bDirection = false;     // true: attacks the goal at +x
    int m_nNearIdx = -1;           // slot nearest to the ball's reach point, -1 none
    unsigned int m_nNearDist = 0;  // his distance to it
    int m_nKeeperMark = -1;        // slot watched by the keeper, -1 none
    int m_nReceiverIdx = -1;       // designated pass receiver, -1 none
    int m_nLastLineX = 0;          // x of the rearmost active outfield player (the offside line)
    int m_nNodeTag[11] = {};       // node tag of each slot's player
    tagTeamInfo m_Info;            // the club and its squad, owned

    // Offsets of a formation spot on the formation diagram: 0..380 across, larger y further forward.
    int GetPlayerRelativePosX(int spot) const {
        return spot < 0 || spot >= SPOT_COUNT ? 0 : static_cast<int>(m_Info.spot[spot].x * 19.0f - 57.0f);
    }
    int GetPlayerRelativePosY(int spot) const {
        return spot < 0 || spot >= SPOT_COUNT ? 0 : static_cast<int>(386.0f - m_Info.spot[spot].y * 22.0f);
    }
};
