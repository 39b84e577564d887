#!/usr/bin/env bash
# mail_road.sh HOST PATCH_SERVER GAME_PEER FOLDER [SHOTS]: the host on a fresh data folder against the local peers,
# through the mailbox from home: the peer's ten posts listed (a player card on top, then a contract, tickets,
# legend-match points, a package, training tickets, balls, 30 diamonds, 5,000 GP from a friend's club and a
# notice), every gift taken from the top (the received-items popup announces each by its name, each row goes,
# the top bar shows the balls 10, the diamonds 530 and the GP 35,000), then the notice read (its button goes, the
# row stays); the mailbox closed and opened again: the read notice alone. (That the peer keeps what it gave and the
# notice read is its own suite's.) The host's pictures of every settled screen and popup are kept in SHOTS when given.
set -euo pipefail
host=$1 server=$2 peer=$3 folder=$4 shots=${5:-}
source "$(dirname "$0")/road_lib.sh"

start_at_home 240
tap_name Mail
arrive CHomeScene
echo "shot $run/shots/posts-CHomeScene.png" >&5
# The rows' buttons in list order: the last post is the top row, and the list shows the top after each gift goes.
tap_name iv_btn 9  # the player card
arrive CHomeScene
echo "shot $run/shots/card-CHomeScene.png" >&5
for row in 8 7 6 5 4 3 2 1; do  # the contract, the tickets, the points, the package, the items, balls, diamonds, GP
  tap_name iv_btn $row
  arrive CHomeScene
done
tap_name iv_btn 0  # the notice
arrive CHomeScene
echo "shot $run/shots/taken-CHomeScene.png" >&5
tap_name Close
arrive CHomeScene
tap_name Mail  # opened again: the read notice alone
arrive CHomeScene
echo "shot $run/shots/left-CHomeScene.png" >&5
count_named iv_btn
[ "$named" = 1 ] || fail "the mailbox holds more than the notice (iv_btn rows: $named)"
tap_name Close
arrive CHomeScene
end_road 522 524
[ "$(grep -c "request 524 " "$run/peer.err")" = 10 ] || fail "not every post was opened once"
expect_all_served
expect_shots posts-CHomeScene card-CHomeScene taken-CHomeScene left-CHomeScene
echo "the road took every gift of the mailbox, a player card first, and read its notice"
