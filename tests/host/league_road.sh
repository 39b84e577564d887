#!/usr/bin/env bash
# league_road.sh HOST PATCH_SERVER GAME_PEER FOLDER [SHOTS]: the host on a fresh data folder against the local peers,
# from the legend-match season's invitation to the kick-off of a league match: the account's club listed in the
# season's league phase (game-peer --legend-league), the legend-match screen with the invitation card (the club's
# rank this season), the card closed, the table with a versus button on each other club's row (none on the own), the
# top club challenged, the match entrance (the opponent fetched), its start (free of balls; the peer keeps the
# match played) and the match scene. The host's pictures of every settled screen and popup are kept in SHOTS when
# given.
set -euo pipefail
host=$1 server=$2 peer=$3 folder=$4 shots=${5:-}
source "$(dirname "$0")/road_lib.sh"

start_at_home 180 --legend-league
from_mode_panel League2 CSLegendMatchScene
see CSLMInvitation
echo "shot $run/shots/invited-CSLegendMatchScene.png" >&5
tap_name Btn0  # the invitation's button closes it
arrive CSLegendMatchScene
echo "shot $run/shots/table-CSLegendMatchScene.png" >&5
tap_name VSBtn 2  # the top row's (the rows come bottom up; the own row's is hidden)
arrive CEnteranceScene
tap_name StartButton
arrive CSimulScene
end_road 2816 1550 2824
expect_all_served
expect_shots invited-CSLegendMatchScene table-CSLegendMatchScene CEnteranceScene.png CSimulScene.png
echo "the road went from the legend-match invitation to the kick-off of a league match"
