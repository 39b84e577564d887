#!/usr/bin/env bash
# run_road.sh RUN BUILD [SHOTS]: the developer's own command, scripts/run (RUN), on the build as it stands (BUILD),
# its three peers started by it. A game-peer option it cannot take ends the run at once, named, with the peer's usage. Then
# a run with a peer option after "--" (--legend-club: the account's club is listed in the legend-match season): the
# title's start button, home, the legend-match league, where the own row's comment panel opens the comment input
# (a club that is not listed has no such row). Back home, the chat: a line typed and sent comes back from the chat
# peer under the account's club name, which the peer logs with the line's length and room, not its words; the
# card-link picker opens on the squad and a card tapped there is linked. The host's pictures of every settled
# screen and popup are kept in SHOTS when given.
# The steps are the road library's (its start_road starts the peers itself; here scripts/run does).
set -euo pipefail
script=$1 build=$2 shots=${3:-}
host=unused server=unused peer=unused folder=unused
source "$(dirname "$0")/road_lib.sh"
export RUN_PREBUILT=1 BUILD_DIR=$build

# An option the game peer does not know: the run stops before the host starts, with the peer's usage.
runs=$((runs + 1))
run=$work/run$runs
mkdir -p "$run"
status=0
"$script" --seconds 5 -- --no-such-option > "$run/host.log" 2>&1 < /dev/null || status=$?
touch "$run/peer.err"
[ "$status" = 1 ] || fail "an unknown peer option ended the run with $status, not 1"
expect_log "game-peer: unknown option --no-such-option" "usage: game-peer" "run: the game peer did not start"
if grep -q "\[host\]" "$run/host.log"; then fail "the host started after the peer refused its option"; fi

# start_run SECONDS PEER_ARGS...: scripts/run with the road's host options and the peer's after "--"; the title's
# start button once the title has settled. Every line of the run (peers and host) goes to host.log, which the
# library's checks of the peer read as peer.err too.
start_run() {
  local seconds=$1
  shift
  runs=$((runs + 1))
  run=$work/run$runs
  mkdir -p "$run"
  mkfifo "$run/host.in"
  waits=0
  "$script" --seconds "$seconds" --width 569 --height 853 --data "$run/data" --shots "$run/shots" \
    --clock 1700000000 -- "$@" < "$run/host.in" > "$run/host.log" 2>&1 &
  hostpid=$!
  pids+=($hostpid)
  exec 5> "$run/host.in"
  ln -s host.log "$run/peer.err"
  host_wait CTitleScene 60 || fail "the title never settled"
  echo "tap pop_btn04" >&5
  arrive CHomeScene
  tap_name Close  # the attendance board
  arrive CHomeScene
}

start_run 240 --legend-club
grep -q "^game peer 127.0.0.1:" "$run/host.log" || fail "no game peer line"
grep -q "^chat peer 127.0.0.1:" "$run/host.log" || fail "no chat peer line"
from_mode_panel League2 CSLegendMatchScene
tap_name MsgPanel 2  # the own row's comment panel: only a listed club has one
see CSLMInputLayer
echo back >&5  # the input closed
arrive CSLegendMatchScene
echo back >&5
arrive CHomeScene

# The chat: the home's mini chat opens the window; a line typed into its field and sent.
grep -q "chat login" "$run/host.log" || fail "the chat peer saw no login"
tap_name chat_minichat
arrive CHomeScene
tap_name chat_panel_bottom  # the input field takes the keyboard
arrive CHomeScene
echo "text Hello" >&5
tap_name chat_send_btn
arrive CHomeScene
wait_for "chat peer: relayed a chat line" || fail "the chat peer relayed no line"
echo "shot $run/shots/line-CHomeScene.png" >&5
# The card-link button: the picker builds its card views, then opens on the squad; its first card is linked.
tap_name chat_send_btn_1
see CPopupSelectCardUI
echo "shot $run/shots/picker-CHomeScene.png" >&5
tap 136 300  # the first card of the top row
arrive CHomeScene
for i in $(seq 200); do
  [ "$(grep -c "chat peer: relayed a chat line" "$run/host.log")" -ge 2 ] && break
  sleep 0.05
done
echo "shot $run/shots/card-CHomeScene.png" >&5
end_road 2816
expect_all_served
# "101Hello": the body kind, the VIP grade 1 as two digits, the text.
grep -q "chat peer: relayed a chat line of 8 bytes from Northgate (77) in room 7700000103" "$run/host.log" ||
  fail "the line was not relayed under the account's club name"
if grep "chat peer:" "$run/host.log" | grep -q "Hello"; then fail "the chat peer logged the line's words"; fi
[ "$(grep -c "chat peer: relayed a chat line of .* bytes from Northgate (77)" "$run/host.log")" -ge 2 ] ||
  fail "the card link was not relayed"
expect_shots CSLegendMatchScene-CSLMInputLayer line-CHomeScene picker-CHomeScene card-CHomeScene
echo "scripts/run refused an unknown peer option, took --legend-club to the game peer and chatted as Northgate"
