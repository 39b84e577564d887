#!/usr/bin/env bash
# club_creation_road.sh HOST PATCH_SERVER GAME_PEER FOLDER [SHOTS]: the host on a fresh data folder against the local
# peers with an account that has no club yet (game-peer --no-club): club creation walked through (the tutorial's
# balloons passed by the taps that go on, the emblem taken, the proposed name kept, the club made and its first
# players shown), then home, where the tutorial's welcome balloon ("Welcome, manager! ...") has shown by the time the
# wait says home has settled, and stands in the host's picture of home; the top bar names the new club. The host's
# pictures of every settled screen and popup are kept in SHOTS when given.
set -euo pipefail
host=$1 server=$2 peer=$3 folder=$4 shots=${5:-}
source "$(dirname "$0")/road_lib.sh"

start_road 150 --no-club
arrive CLoginScene
for step in balloon emblem balloon name; do
  tap_name Button1  # the balloon's tap goes on; then this emblem, the proposed name
  arrive CLoginScene
done
tap_name OK  # the club is made
arrive CLoginScene
tap_name OK  # the founded club confirmed: its first players come in
arrive CLoginScene
tap_name Button1  # once they are in: into the game
arrive CHomeScene
echo "nodes Welcome" >&5
wait_for '^-  stage::TextLabel  285\.0 393\.0  -  "Welcome, manager! I will show you around your new club\."$' ||
  fail "the welcome balloon was not shown when home settled"
echo "nodes Northgate" >&5
wait_for '^-  stage::TextLabel  [0-9.]+ [0-9.]+  -  "Northgate"$' || fail "the top bar does not name the new club"
end_road
expect_all_served
for made in CREATE_TEAM CREATE_PLAYER; do
  [ "$(grep -c "request [0-9]* $made$" "$run/peer.err")" = 1 ] || fail "not one $made request"
done
home=$(ls "$run"/shots/*-CHomeScene.png | head -1)
[ -n "$home" ] || fail "no picture of home"
# Inside the balloon's frame the picture is the balloon's light paper, not the dark screen under it.
read -r r g b < <(python3 "$(dirname "$0")/png_pixel.py" "$home" 150 420)
[ "$r" -gt 200 ] && [ "$g" -gt 200 ] && [ "$b" -gt 200 ] || fail "the home picture has no balloon at 150 420 ($r $g $b)"
echo "the road created a club and came home to the tutorial's welcome balloon, in the picture too"
