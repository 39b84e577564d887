#!/usr/bin/env bash
# rank_road.sh HOST PATCH_SERVER GAME_PEER FOLDER [SHOTS]: the host on a fresh data folder against the local peers,
# from home through the rank league's opponent search to kick-off: the mode button's panel, the rank league with the
# account's standing, its match button (the day's plays left and the league's hours checked by the peer), a ball
# spent, the match entrance searching (the start, a retry that finds a computer club of the sample catalogue), the
# found club shown beside the own with the start countdown, the start button, the items bought (none) and the match
# scene. The host's pictures of every settled screen and popup are kept in SHOTS when given.
set -euo pipefail
host=$1 server=$2 peer=$3 folder=$4 shots=${5:-}
source "$(dirname "$0")/road_lib.sh"

start_at_home 180
from_mode_panel League1 CRankingScene
tap_name Match
arrive CEnteranceScene
echo "shot $run/shots/found-CEnteranceScene.png" >&5
tap_name StartButton
arrive CSimulScene
end_road 2068 2078 2076 2070 2072 1286
[ "$(grep -c "request 2072 " "$run/peer.err")" = 1 ] || fail "not one retry of the search"
if grep -q "request 2060 " "$run/peer.err"; then fail "the search was given up"; fi
expect_all_served
expect_shots found-CEnteranceScene CRankingScene.png CSimulScene.png
echo "the road went from the rank league through its opponent search to kick-off"
