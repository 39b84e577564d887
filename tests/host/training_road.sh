#!/usr/bin/env bash
# training_road.sh HOST PATCH_SERVER GAME_PEER FOLDER [SHOTS]: the host on a fresh data folder against the local
# peers, through a team-work training from home: the management hub's training page, the five-minute slot started
# (its countdown from 00:04:59 and the finish-now price, 30 diamonds, show), finished at once (the question with the
# price, its OK: the peer takes the diamonds, 470 left), then collected (the team work counts up from 80 to 85);
# and the thirty-minute slot started and cancelled. The host's pictures of every settled screen and popup are kept in SHOTS when given.
set -euo pipefail
host=$1 server=$2 peer=$3 folder=$4 shots=${5:-}
source "$(dirname "$0")/road_lib.sh"

start_at_home 180
tap_name Team
arrive CHomeScene
tap_name Training
arrive CManagementScene
tap_name StartTR0
arrive CManagementScene
echo "shot $run/shots/running-CManagementScene.png" >&5
tap_name NowButton
arrive CManagementScene
tap_name OK
arrive CManagementScene
echo "shot $run/shots/finished-CManagementScene.png" >&5
tap_name CompleteBtn
arrive CManagementScene
echo "shot $run/shots/collected-CManagementScene.png" >&5
tap_name StartTR1
arrive CManagementScene
tap_name StartTR1  # the running slot's button cancels
arrive CManagementScene
echo "shot $run/shots/cancelled-CManagementScene.png" >&5
end_road 1032 1034 1036 1038
expect_all_served
[ "$(grep -c "request 1032 " "$run/peer.err")" = 2 ] || fail "not both trainings started"
expect_log "analytics event_training_complete_cash" "analytics event_training_cancel"
expect_shots CManagementScene-CPopupNoticeUI running-CManagementScene finished-CManagementScene \
  collected-CManagementScene cancelled-CManagementScene
echo "the road started a training, finished it for diamonds, collected it, and started and cancelled another"
