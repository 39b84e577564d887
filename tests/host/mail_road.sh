#!/usr/bin/env bash
# mail_road.sh HOST PATCH_SERVER GAME_PEER FOLDER [SHOTS]: the host on a fresh data folder against the local peers,
# through the mailbox from home: the peer's three posts listed (30 diamonds on top, 5,000 GP from a friend's club,
# a notice), the diamonds taken (the received-items popup announces them, the row goes, the top bar shows 530), then
# the GP (35,000), then the notice read (its button goes, the row stays); the mailbox closed and opened again: the
# read notice alone. (That the peer keeps the gifts taken and the notice read is its own suite's.)
# The host's pictures of every settled screen and popup are kept in SHOTS when given.
set -euo pipefail
host=$1 server=$2 peer=$3 folder=$4 shots=${5:-}
source "$(dirname "$0")/road_lib.sh"

start_road 180
arrive CHomeScene
tap_name Close  # the attendance board
arrive CHomeScene
tap_name Mail
arrive CHomeScene
echo "shot $run/shots/posts-CHomeScene.png" >&5
# The rows' buttons in list order: the last post is the top row. Each taken gift leaves the rows above it one lower.
tap_name iv_btn 2  # the diamonds
arrive CHomeScene
tap_name iv_btn 1  # the GP
arrive CHomeScene
tap_name iv_btn 0  # the notice
arrive CHomeScene
echo "shot $run/shots/taken-CHomeScene.png" >&5
tap_name Close
arrive CHomeScene
tap_name Mail  # opened again: the read notice alone
arrive CHomeScene
echo "shot $run/shots/left-CHomeScene.png" >&5
tap_name iv_btn 1  # no second row
tap_name Close
arrive CHomeScene
end_road 522 524
[ "$(grep -c "request 524 " "$run/peer.err")" = 3 ] || fail "not every post was opened once"
if grep -q "game peer: refused" "$run/peer.err"; then fail "the peer refused a request of the road"; fi
grep -q "tap iv_btn: 1 nodes named iv_btn, no #1" "$run/host.log" || fail "the mailbox holds more than the notice"
expect_shots posts-CHomeScene taken-CHomeScene left-CHomeScene
echo "the road took the diamonds and the GP of the mailbox and read its notice"
