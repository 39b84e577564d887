#!/usr/bin/env bash
# potential_fail_road.sh HOST PATCH_SERVER GAME_PEER FOLDER [SHOTS]: the host on a fresh data folder against a game
# peer whose potential trainings fail (game-peer --potential-fails), through a failed potential training from home,
# twice: the strengthen screen's potential tab, the squad's first card as the target, the reserve of the same
# footballer as the material, the start button, the peer's answer (the GP and the material spent, the potential as
# it was) with the failure: the gray copy of the target and the build result popup. The first run closes it with
# the popup's OK, the second by leaving the game for the background and coming back, which closes it as OK would
# and builds the gray card again; both end on the screen with the target picked again, then home with the back
# button. The host's pictures of every settled screen and popup are kept in SHOTS when given.
set -euo pipefail
host=$1 server=$2 peer=$3 folder=$4 shots=${5:-}
source "$(dirname "$0")/road_lib.sh"

# fail_training: from home to the failure shown.
fail_training() {
  start_at_home 180 --potential-fails
  potential_picked
  tap_name UpStartButton
  see ResultTXT
  expect_log "analytics event_stengthen_fail"
  if grep -q "analytics event_stengthen_success" "$run/host.log"; then fail "a failed training showed a success"; fi
  echo "shot $run/shots/failed-CStengthenScene.png" >&5
}
# back_home: the screen after the failure closed, then home.
back_home() {
  arrive CStengthenScene
  echo "shot $run/shots/closed-CStengthenScene.png" >&5
  tap_name Back
  arrive CHomeScene
  end_road 1060
  [ "$(grep -c "request 1060 " "$run/peer.err")" = 1 ] || fail "not one potential training"
  expect_all_served
  expect_shots failed-CStengthenScene closed-CStengthenScene
}

fail_training
tap_name OKButton  # the result popup's OK
back_home

fail_training
echo pause >&5
echo resume >&5
wait_for "^\[host\] resumed" || fail "the host never came back from the background"
back_home
echo "the road failed a potential training twice, closed once with OK and once by the return from the background"
