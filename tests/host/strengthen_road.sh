#!/usr/bin/env bash
# strengthen_road.sh HOST PATCH_SERVER GAME_PEER FOLDER [SHOTS]: the host on a fresh data folder against the local
# peers, through a card strengthening from home: the strengthen screen, the target picked in the card picker (the
# squad's first card, level +1), two materials picked from the three reserves the peer's sample account holds, the
# start button (its cost shown), the peer's answer (one level up) with the build result popup, its OK, and the
# material picker again, which offers the one reserve left; then home with the back button. The host's pictures of
# every settled screen and popup are kept in SHOTS when given.
set -euo pipefail
host=$1 server=$2 peer=$3 folder=$4 shots=${5:-}
source "$(dirname "$0")/road_lib.sh"

start_at_home 240
tap_name Enhance
arrive CStengthenScene
tap_name TR_LeftSelect  # the target slot: the picker lists the whole squad
arrive CStengthenScene
tap_name CardBody 0  # the first card
arrive CStengthenScene
tap_name tr_material_small  # the first material slot: the picker lists the reserves
arrive CStengthenScene
# The first two reserves (the picker's card views include hidden ones: the first shown is the second view).
tap_name CardBody 1
tap 236 307
arrive CStengthenScene
echo "shot $run/shots/materials-CStengthenScene.png" >&5
tap_name OKButton  # the materials confirmed: the cost and the next level show
arrive CStengthenScene
echo "shot $run/shots/ready-CStengthenScene.png" >&5
tap_name UpStartButton
# The result popup opens at the end of the build animation and the gauge's fill, a while after the answer.
see ResultTXT
expect_log "analytics event_stengthen_success"
tap_name OKButton  # the result popup's OK: the target is picked again at its new level
arrive CStengthenScene
echo "shot $run/shots/after-CStengthenScene.png" >&5
tap_name tr_material_small
arrive CStengthenScene
tap_name Close
arrive CStengthenScene
tap_name Back
arrive CHomeScene
end_road 1040
expect_all_served
expect_shots CStengthenScene.png materials-CStengthenScene ready-CStengthenScene after-CStengthenScene
echo "the road strengthened the first card with two reserves and came back home"
