#!/usr/bin/env bash
# market_road.sh HOST PATCH_SERVER GAME_PEER FOLDER: the host on a fresh data folder against the local peers, into the
# transfer market from home (the attendance board closed, the market button of a level-12 club): the game peer
# answers the recommended offers, which the market's first tab lists.
set -euo pipefail
host=$1 server=$2 peer=$3 folder=$4
source "$(dirname "$0")/road_lib.sh"

start_at_home 120
tap_name Market  # the market button
arrive CMarketScene
# The market's pages stand side by side beyond the screen's edge: nodes lists only what is on it.
echo "nodes" >&5
wait_for '^\[host\] [0-9]+ nodes shown on CMarketScene \(name, class, centre X Y, touch, text\):$' || fail "no nodes list"
listing=$(sed -n '/^\[host\] [0-9]* nodes shown on CMarketScene (name, class, centre X Y, touch, text):$/,/^\[/p' "$run/host.log")
# (A layer holding them is listed by the centre of its own box, which may stand beyond the edge.)
off=$(awk -F'  ' 'NF >= 4 && $2 != "stage::Layer" { split($3, xy, " "); if (xy[1] < 0 || xy[1] > 569 || xy[2] < 0 || xy[2] > 853) print }' <<< "$listing")
[ -z "$off" ] || fail "nodes lists market nodes off the screen: $(head -3 <<< "$off")"
echo "shot $run/offers.png" >&5
end_road 2560
[ -s "$run/offers.png" ] || fail "no picture of the offers"
echo "the road opened the transfer market on its recommended offers"
