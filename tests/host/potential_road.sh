#!/usr/bin/env bash
# potential_road.sh HOST PATCH_SERVER GAME_PEER FOLDER [SHOTS]: the host on a fresh data folder against the local
# peers, through a potential training from home: the strengthen screen's potential tab, the target picked in the
# card picker (the squad's first card), one material picked from the reserves the peer's sample account holds, the
# start button (its cost shown: the balance's step for the target, 6,000 GP), the peer's answer (the potential one
# up, the GP taken: the top bar drops from 30,000 to 24,000) with the build result popup, its OK; then home with the
# back button. The host's pictures of every settled screen and popup are kept in SHOTS when given.
set -euo pipefail
host=$1 server=$2 peer=$3 folder=$4 shots=${5:-}
source "$(dirname "$0")/road_lib.sh"

start_at_home 240
potential_picked
echo "shot $run/shots/ready-CStengthenScene.png" >&5
tap_name UpStartButton
see ResultTXT
tap_name OKButton  # the result popup's OK
arrive CStengthenScene
echo "shot $run/shots/after-CStengthenScene.png" >&5
tap_name Back
arrive CHomeScene
end_road 1060
[ "$(grep -c "request 1060 " "$run/peer.err")" = 1 ] || fail "not one potential training"
expect_all_served
expect_shots ready-CStengthenScene after-CStengthenScene
echo "the road trained the first card's potential with a reserve for the balance's GP and came back home"
