#!/usr/bin/env bash
# gift_road.sh HOST PATCH_SERVER GAME_PEER FOLDER [SHOTS]: the host on a fresh data folder against the local peers,
# to a friend's gift ball from home: the friends screen's search page, a recommended club invited (the peer makes it
# a friend), the friend list with its one friend and the ten balls the peer says may go today, the gift ball sent
# to it (the peer keeps it sent: nine left, the row's ball button shows it gone), and home again. The host's
# pictures of every settled screen and popup are kept in SHOTS when given.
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
tap_name Tab0
arrive CFriendScene
echo "shot $run/shots/friends-CFriendScene.png" >&5
tap_name BallButton
arrive CFriendScene
echo "shot $run/shots/sent-CFriendScene.png" >&5
echo back >&5
arrive CHomeScene
end_road 1536 1538 1546
expect_all_served
if grep -q "tap BallButton at .* not claimed" "$run/host.log"; then fail "the ball button took no tap"; fi
expect_log "analytics event_friend_invite" "analytics event_friend_send_ball"
expect_shots CFriendScene-CPopupNoticeTopUI friends-CFriendScene sent-CFriendScene
echo "the road invited a friend and sent it a gift ball"
