#!/usr/bin/env bash
# host_commands_road.sh HOST PATCH_SERVER GAME_PEER CHAT_PEER FOLDER: the host's own commands and its quiet log on a
# road to home with the chat peer (whose two notices run on the ticker): home settles within 180 frames (3 s at 60 a
# second) of its scene line, the ticker and the mission banner passing over it; `nodes WORD` lists the shown nodes
# holding WORD with their centres, touches and texts; the back key at home asks the game's own exit question, its Cancel leaves the host at home, and `text WORD`
# replaces what a field holds (a wrong coupon typed first, then the right one, which the peer redeems); the back key
# again and the question's OK end the host by appDestroy, with exit status 0. Without --verbose the log has no line
# per missing picture and none per local push or unanswered shell call, and one line at the end counts the pictures;
# with --verbose the lines are there and the summary names each picture once.
set -euo pipefail
host=$1 server=$2 peer=$3 chat=$4 folder=$5
source "$(dirname "$0")/road_lib.sh"

start_road 180
arrive CHomeScene
after=$(grep -m1 '^\[host\] wait CHomeScene: settled' "$run/host.log" | sed -n 's/.*, \([0-9]*\) frames after its scene line$/\1/p')
[ -n "$after" ] || fail "the wait line does not count the frames after the scene line"
[ "$after" -le 180 ] || fail "home settled $after frames after its scene line (more than 3 s at 60 a second)"
tap_name Close  # the attendance board
arrive CHomeScene

# nodes WORD: the mode button with its centre and its touches, and the count line before it.
echo "nodes Mode" >&5
wait_for '^Mode  stage::LevelSprite  498\.0 791\.0  touch$' || fail "nodes Mode did not list the mode button"
expect_log "^\[host\] 1 node shown on CHomeScene holding Mode (name, class, centre X Y, touch, text):$"
# What a player sees, and --all the rest: the mode panel's info stands off the screen, the received-items popup is
# kept hidden by a zero scale (its "X0" count and its "NoName" card).
echo "nodes --all Mode" >&5
wait_for '^ModeInfo  stage::LevelSprite  2520\.0 433\.0  -$' || fail "nodes --all did not list the off-screen node"
echo "nodes" >&5
wait_for '^\[host\] [0-9]+ nodes shown on CHomeScene \(name, class, centre X Y, touch, text\):$' || fail "no nodes list"
listing=$(sed -n '/^\[host\] [0-9]* nodes shown on CHomeScene (name, class, centre X Y, touch, text):$/,/^\[/p' "$run/host.log")
if grep -qE '"X0"|NoName' <<< "$listing"; then fail "nodes lists the hidden popup's texts"; fi
# (A layer holding them is listed by the centre of its own box, which may stand beyond the edge.)
off=$(awk -F'  ' 'NF >= 4 && $2 != "stage::Layer" { split($3, xy, " "); if (xy[1] < 0 || xy[1] > 569 || xy[2] < 0 || xy[2] > 853) print }' <<< "$listing")
[ -z "$off" ] || fail "nodes lists nodes off the screen: $off"
echo "nodes --all NoName" >&5
wait_for 'NoName' || fail "nodes --all did not list the hidden popup's card"
# The back key at home: the game's exit question; Cancel ("Close") keeps the host at home.
echo back >&5
see CPopupNoticeUI
tap_name Close
arrive CHomeScene
echo "nodes OK" >&5
wait_for '^\[host\] 0 nodes shown on CHomeScene holding OK' || fail "the exit question stayed after Cancel"

# text WORD replaces what the field holds: with the wrong code typed first, only the right one is sent.
tap_name Menu
arrive CSettingScene
tap_name TabButton2  # the coupon tab
arrive CSettingScene
tap_name st_coupon_txtbox  # the field takes the keyboard
arrive CSettingScene
echo "text OLDSEASON001" >&5
echo "text localleague1" >&5
arrive CSettingScene
echo "nodes TextInput" >&5
wait_for '^\[host\] 1 node shown on CSettingScene holding TextInput' || fail "no text field listed"
grep -A1 '^\[host\] 1 node shown on CSettingScene holding TextInput' "$run/host.log" | grep -q '  "localleague1"$' ||
  fail "the field does not hold the second word alone"
tap_name pop_btn04  # redeemed: the mailbox is refreshed
arrive CSettingScene
tap_name Back
arrive CHomeScene

# The back key again and the question's OK: the game ends the activity, the host stops with it.
echo back >&5
see CPopupNoticeUI
tap_name OK
wait "$hostpid" || fail "the host ended with a non-zero status after the exit question's OK"
grep -q "^\[host\] stopped (appDestroy)" "$run/host.log" || fail "the host did not stop by appDestroy"
end_road 538 540
expect_all_served
[ "$(grep -c "request 538 " "$run/peer.err")" = 1 ] || fail "not one coupon sent"
[ "$(grep -c "request 540 " "$run/peer.err")" = 1 ] || fail "the coupon was not redeemed (no mailbox refresh)"

# The quiet log.
if grep -q "not found, using a" "$run/host.log"; then fail "a line per missing picture without --verbose"; fi
if grep -qE "^\[host\] (local push|unanswered)" "$run/host.log"; then fail "shell chatter without --verbose"; fi
grep -qE "^\[host\] [0-9]+ pictures missing from the assets, drawn as placeholders \(--verbose names them\)$" \
  "$run/host.log" || fail "no summary of the missing pictures"
quiet=$run

# With --verbose: a line per missing picture as it is first drawn and per local push, and the summary names them.
host_args=(--verbose)
start_road 120
arrive CHomeScene
end_road
grep -q "^stage: texture: .* not found, using a 64x64 placeholder$" "$run/host.log" || fail "no line per missing picture"
grep -q "^\[host\] local push " "$run/host.log" || fail "no local push lines with --verbose"
count=$(sed -n 's/^\[host\] \([0-9]*\) pictures missing from the assets, drawn as placeholders:$/\1/p' "$run/host.log")
[ -n "$count" ] || fail "no summary naming the missing pictures"
listed=$(sed -n '/pictures missing from the assets, drawn as placeholders:$/,/^\[host\] stopped/p' "$run/host.log" | sed '1d;$d' | wc -l)
[ "$listed" = "$count" ] || fail "the summary counts $count pictures and names $listed"
[ "$(grep -c "not found, using a 64x64 placeholder$" "$run/host.log")" = "$count" ] || fail "not one line per missing picture"
run=$quiet
echo "home settled in $after frames; nodes, the exit question's Cancel and OK and text replacing worked"
