#!/usr/bin/env bash
# mission_road.sh HOST PATCH_SERVER GAME_PEER FOLDER [SHOTS]: the host on a fresh data folder against the local
# peers, through the missions from home: the peer's three missions listed (the middle one, "Daily scouting",
# cleared), its detail with the card it gives, the reward taken (the peer answers with the card and the popup asks
# for the missions again), and the list as the peer now keeps it: the two missions still open. The host's pictures
# of every settled screen and popup are kept in SHOTS when given.
set -euo pipefail
host=$1 server=$2 peer=$3 folder=$4 shots=${5:-}
source "$(dirname "$0")/road_lib.sh"

start_at_home 180
tap_name Mission
arrive CHomeScene
echo "shot $run/shots/list-CHomeScene.png" >&5
tap_name ms_panel 1  # the rows in list order
arrive CHomeScene
echo "shot $run/shots/detail-CHomeScene.png" >&5
tap_name GetButton
arrive CHomeScene
echo "shot $run/shots/taken-CHomeScene.png" >&5
count_named ms_panel
[ "$named" = 2 ] || fail "the ended mission is still listed (ms_panel rows: $named)"
tap_name Close
arrive CHomeScene
end_road 534 526
[ "$(grep -c "request 534 " "$run/peer.err")" -ge 2 ] || fail "the missions were not asked for again"
expect_all_served
expect_shots list-CHomeScene detail-CHomeScene taken-CHomeScene
echo "the road took the cleared mission's reward and found the peer listing the two missions still open"
