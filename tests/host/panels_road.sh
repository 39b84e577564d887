#!/usr/bin/env bash
# panels_road.sh HOST PATCH_SERVER GAME_PEER FOLDER: the host on a fresh data folder against the local peers, into
# the screens of the home's panels, back home with the back key after each: the three leagues the mode button's
# panel offers besides the challenge (the legend-match league in its vote phase, the elite cup open for
# registration, the rank league with the account's standing) and the friend panel's search page (three
# recommendations).
set -euo pipefail
host=$1 server=$2 peer=$3 folder=$4
source "$(dirname "$0")/road_lib.sh"

start_at_home 180
# Each league from the mode button's panel, and home again with the back key.
for league in "League2 CSLegendMatchScene" "League3 CEliteWorldcupScene" "League1 CRankingScene"; do
  set -- $league
  from_mode_panel "$1" "$2"
  echo back >&5
  arrive CHomeScene
done
tap_name Friend  # the friend button: its panel
arrive CHomeScene
tap_name FFind   # the search page
arrive CFriendScene
end_road 2816 3584 3592 2068 2050 2052 2066 1542 1560 1562
expect_shots CSLegendMatchScene CEliteWorldcupScene CRankingScene CFriendScene
echo "the road went through the legend-match league, the elite cup, the rank league and the friends"
