#!/usr/bin/env bash
# panels_road.sh HOST PATCH_SERVER GAME_PEER FOLDER: the host on a fresh data folder against the local peers, into
# the screens of the home's panels, back home with the back key after each: the three leagues the mode button's
# panel offers besides the challenge (the legend-match league in its vote phase, the elite cup open for
# registration, the rank league with the account's standing) and the friend panel's search page (three
# recommendations).
set -euo pipefail
host=$1 server=$2 peer=$3 folder=$4
source "$(dirname "$0")/road_lib.sh"

# home_again N: the back key, then the N-th arrival at home.
home_again() {
  echo back >&5
  for i in $(seq 200); do [ "$(grep -c 'scene: CHomeScene$' "$run/host.log")" -ge "$1" ] && break; sleep 0.05; done
  [ "$(grep -c 'scene: CHomeScene$' "$run/host.log")" -ge "$1" ] || fail "the back key did not lead home"
  sleep 1.5
}

start_road 180
arrive CHomeScene
tap 509 72   # the attendance board's close button
sleep 1
tap 498 791  # the mode button: its panel
sleep 1
tap 346 661  # the legend-match league
arrive CSLegendMatchScene
home_again 2
tap 498 791
sleep 1
tap 469 661  # the elite cup
arrive CEliteWorldcupScene
home_again 3
tap 498 791
sleep 1
tap 223 661  # the rank league
arrive CRankingScene
home_again 4
tap 279 800  # the friend button: its panel
sleep 1
tap 497 522  # the search page
arrive CFriendScene
end_road 2816 3584 3592 2068 2050 2052 2066 1542 1560 1562
echo "the road went through the legend-match league, the elite cup, the rank league and the friends"
