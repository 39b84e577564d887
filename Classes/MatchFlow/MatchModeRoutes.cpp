/*
 * Finds a mode's row in one constant table; each public function reads one column of it and
 * replaces a missing row with its default.
 */
#include "MatchModeRoutes.h"

#include "JQSceneState.h"
#include "ModelTypes.h"
#include "PacketsIds.h"

namespace matchmode {

namespace {

struct tagModeRoute {
    int mode;
    int screen;
    int startRequest;
    int endRequest;
};
// Rows are searched from the top, so a second row for the same mode would have no effect.
constexpr tagModeRoute kRoutes[] = {
    {MATCH_FRIEND, JQSCENE_FRIEND, API_JQ_CS_START_MATCH_FRIEND, API_JQ_CS_END_MATCH_FRIEND},
    {MATCH_RANK_LEAGUE, JQSCENE_RANKING, 0, API_JQ_CS_END_RANK_LEAGUE_MATCH_V2},
    {MATCH_CHALLENGE_LEAGUE, JQSCENE_CHALLENGE, API_JQ_CS_START_CH_LEAGUE, API_JQ_CS_UPDATE_RESULT_CH_SCORE},
    {MATCH_LEGEND_LEAGUE, JQSCENE_SLM, API_JQ_CS_START_SLM_LEAGUE_MATCH, API_JQ_CS_END_SLM_LEAGUE_MATCH},
};

// The pointer leads into the static table and stays valid for the whole run.
const tagModeRoute* RouteOf(int mode) {
    for (const tagModeRoute& route : kRoutes)
        if (route.mode == mode) return &route;
    return nullptr;
}

}  // namespace

int ScreenOf(int matchMode) {
    const tagModeRoute* route = RouteOf(matchMode);
    return route ? route->screen : JQSCENE_HOME;
}

int StartRequestOf(int matchMode) {
    const tagModeRoute* route = RouteOf(matchMode);
    return route ? route->startRequest : 0;
}

int EndRequestOf(int matchMode) {
    const tagModeRoute* route = RouteOf(matchMode);
    return route ? route->endRequest : 0;
}

}  // namespace matchmode
