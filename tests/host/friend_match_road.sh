#!/usr/bin/env bash
# friend_match_road.sh HOST PATCH_SERVER GAME_PEER FOLDER [SHOTS]: the host on a fresh data folder against the local
# peers, from the friends list to the kick-off of a friendly match: the friends screen's search page, a recommended
# club invited (the peer makes it a friend), the friend list with its versus button, the match entrance against the
# friend's club (fetched from the peer), its start (a ball spent) and the match scene. The host's pictures of every
# settled screen and popup are kept in SHOTS when given.
set -euo pipefail
host=$1 server=$2 peer=$3 folder=$4 shots=${5:-}
source "$(dirname "$0")/road_lib.sh"

start_at_home 180
tap_name Friend
arrive CHomeScene
tap_name FFind
arrive CFriendScene
tap_name AddButton 0  # the first recommended club
arrive CFriendScene
tap_name Tab0  # the friend list
arrive CFriendScene
echo "shot $run/shots/friends-CFriendScene.png" >&5
tap_name VS
arrive CEnteranceScene
echo "shot $run/shots/friend-CEnteranceScene.png" >&5
tap_name StartButton
arrive CSimulScene
end_road 1536 1538 1550 1554
if grep -q "tap VS at .* not claimed" "$run/host.log"; then fail "the versus button took no tap"; fi
expect_all_served
expect_shots friends-CFriendScene friend-CEnteranceScene CSimulScene.png
echo "the road went from the friend list to the kick-off of a friendly match"
