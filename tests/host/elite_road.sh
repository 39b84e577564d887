#!/usr/bin/env bash
# elite_road.sh HOST PATCH_SERVER GAME_PEER FOLDER [SHOTS]: the host on a fresh data folder against a game peer whose
# elite cup stands at a later stage (game-peer --elite-status N), the account's club registered and drawn: from home
# through the mode button's panel into the elite cup, once a run for the round of 32 (status 3: the 32 clubs drawn),
# the bracket of 16 (status 5: the clubs that went through marked), the final four (status 8) and a cup day's
# results (status 9: the day fetched from the peer), and home again with the back key. The host's pictures of every
# settled screen and popup are kept in SHOTS when given.
set -euo pipefail
host=$1 server=$2 peer=$3 folder=$4 shots=${5:-}
source "$(dirname "$0")/road_lib.sh"

for status in 3 5 8 9; do
  start_at_home 120 --elite-status "$status"
  from_mode_panel League3 CEliteWorldcupScene
  echo "shot $run/shots/status$status-CEliteWorldcupScene.png" >&5
  echo back >&5
  arrive CHomeScene
  if [ "$status" = 9 ]; then end_road 3584 3590; else end_road 3584; fi
  expect_all_served
  expect_shots "status$status-CEliteWorldcupScene"
done
echo "the road went through the elite cup's round of 32, bracket, final four and a cup day's results"
