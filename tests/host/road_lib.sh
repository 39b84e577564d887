# Sourced by the road scripts: the local peers and the host on a fresh data folder, the host's standard input on
# descriptor 5, and the steps a road is made of, most of them the host's own commands (wait for a settled scene,
# tap a node by name). Needs host, server, peer and folder set (and chat for a chat peer; shots for a folder that
# keeps the host's pictures of every settled screen and popup). Each start_road makes a run folder of its own,
# $run: host.log, peer.err, chat.out, shots/.
work=$(mktemp -d)
pids=()
runs=0
# stop_children PID...: each that is still a child of this script, signalled and waited for, so that nothing of a
# run still writes into the work folder as it is removed. A process of an earlier run has ended and its number may
# already be another program's (the machine's numbers wrap around within a suite run): never signal it.
stop_children() {
  local p
  for p in "$@"; do
    if [ "$(awk '/^PPid:/ {print $2}' "/proc/$p/status" 2>/dev/null)" = "$$" ]; then
      kill "$p" 2>/dev/null || true
      wait "$p" 2>/dev/null || true
    fi
  done
  return 0
}
# The clean-up never fails a road that has passed (a failing command in an exit trap would set the road's status).
trap 'exec 3>&- 4>&- 5>&- 6>&- || true; stop_children "${pids[@]}"; rm -rf "$work" || true' EXIT

# start_road SECONDS [PEER_ARGS...]: the peers, then the host running at most SECONDS (with the options of the
# host_args array, when set), logged in once the title's start button is tapped.
start_road() {
  local seconds=$1
  shift
  runs=$((runs + 1))
  run=$work/run$runs
  mkdir -p "$run"
  mkfifo "$run/peer.in" "$run/patch.in" "$run/host.in"
  "$peer" "$@" < "$run/peer.in" > "$run/peer.out" 2> "$run/peer.err" &
  waits=0
  pids+=($!)
  exec 3> "$run/peer.in"
  local chat_args=()
  if [ -n "${chat:-}" ]; then
    mkfifo "$run/chat.in"
    "$chat" --user chat-77 77 "Local Lions" < "$run/chat.in" > "$run/chat.out" &
    pids+=($!)
    exec 6> "$run/chat.in"
    for i in $(seq 100); do grep -q "chat peer" "$run/chat.out" 2>/dev/null && break; sleep 0.05; done
    chataddr=$(sed -n 's/^chat peer //p' "$run/chat.out")
    [ -n "$chataddr" ] || { echo "no chat peer"; exit 1; }
    chat_args=(--chat "$chataddr")
  fi
  for i in $(seq 100); do grep -q "game peer" "$run/peer.out" 2>/dev/null && break; sleep 0.05; done
  local game
  game=$(sed -n 's/^game peer //p' "$run/peer.out")
  [ -n "$game" ] || { echo "no game peer"; exit 1; }
  "$server" --folder "$folder" --game "$game" "${chat_args[@]}" < "$run/patch.in" > "$run/patch.out" &
  pids+=($!)
  exec 4> "$run/patch.in"
  for i in $(seq 100); do grep -q "patch server" "$run/patch.out" 2>/dev/null && break; sleep 0.05; done
  export GAME_PATCH_SERVER=$(sed -n 's/^patch server //p' "$run/patch.out")
  # The game's wall clock starts at the peer's server time, whenever the road runs: the pictures show the same times.
  "$host" --seconds "$seconds" --width 569 --height 853 --data "$run/data" --shots "$run/shots" --clock 1700000000 \
    ${host_args[@]+"${host_args[@]}"} < "$run/host.in" > "$run/host.log" 2>&1 &
  hostpid=$!
  pids+=($hostpid)
  exec 5> "$run/host.in"
  # The title's start button once the title has settled (its zones known); a road that sets start_by_hand
  # presses it its own way. The login it starts gets as long as a wait (a loaded machine).
  host_wait CTitleScene "$road_wait" || fail "the title never settled"
  [ -z "${start_by_hand:-}" ] || return 0
  echo "tap pop_btn04" >&5
  for i in $(seq $((road_wait * 20))); do grep -q "game peer: request" "$run/peer.err" && return 0; sleep 0.05; done
  fail "the title's start button never logged in"
}
# start_at_home SECONDS [PEER_ARGS...]: start_road, then the home screen settled, the attendance board it opens
# with closed.
start_at_home() {
  start_road "$@"
  arrive CHomeScene
  tap_name Close  # the attendance board
  arrive CHomeScene
}
fail() {
  echo "$1"
  cat "$run/host.log"
  cat "$run/peer.err"
  exit 1
}
# wait_for PATTERN: up to 60 s (a loaded machine) for the host's log to hold a line matching the extended pattern.
wait_for() {
  for i in $(seq 1200); do grep -qE "$1" "$run/host.log" && return 0; sleep 0.05; done
  return 1
}
# await_lines PATTERN N: up to 20 s for the host's log to hold N lines matching the extended pattern (the answer
# to the N-th command that prints one, such as a nodes list); the caller then reads what is there and judges it.
await_lines() {
  for i in $(seq 400); do
    [ "$(grep -cE "$1" "$run/host.log")" -ge "$2" ] && break
    sleep 0.05
  done
}
# host_wait SCENE [SECONDS]: the host's own wait (the commands after it are held); false when it failed. A wait is
# long (ROAD_WAIT, 120 s by default): a road that works settles in seconds, and a loaded machine (a whole suite
# beside the road) must not turn a slow road into a failed one.
road_wait=${ROAD_WAIT:-120}
waits=0
host_wait() {
  waits=$((waits + 1))
  echo "wait $1 ${2:-$road_wait}" >&5
  for i in $(seq $((${2:-$road_wait} * 20 + 200))); do
    [ "$(grep -c '^\[host\] wait ' "$run/host.log")" -ge "$waits" ] && break
    sleep 0.05
  done
  grep '^\[host\] wait ' "$run/host.log" | sed -n "${waits}p" | grep -q ": settled after"
}
# see WORD [SECONDS]: the running scene has settled showing a node of that name or class (a popup that opens long
# after the command that set it off).
see() {
  host_wait "shown $1" "${2:-$road_wait}" || fail "never saw $1 shown"
}
# arrive SCENE: the scene runs and has settled.
arrive() {
  host_wait "$1" "$road_wait" || fail "never reached $1 settled"
}
# tap_name NAME [N]: the node of that name on the running scene (the N-th of several); the running scene settles
# again after it.
tap_name() {
  echo "tap $*" >&5
}
# count_named NAME: $named becomes how many running nodes of the scene bear that name, read from the host's
# "nodes --all NAME" list (a tap by name would wait for one more to show).
lists=0
count_named() {
  lists=$((lists + 1))
  echo "nodes --all $1" >&5
  await_lines '^\[host\] [0-9]+ nodes? running on ' "$lists"
  named=$(awk -v n="$lists" -v name="$1" '
    /^\[host\] [0-9]+ nodes? running on / { seen++; inside = (seen == n); next }
    /^\[/ { inside = 0 }
    inside { split($0, f, "  "); if (f[1] == name) count++ }
    END { print count + 0 }
  ' "$run/host.log")
}
# press X Y: a press held for a moment, as a finger does on a list row or a card.
press() {
  echo "down 1 $1 $2" >&5
  sleep 0.3
  echo "up 1 $1 $2" >&5
}
tap() {
  echo "tap $1 $2" >&5
}
# expect_log TEXT...: each text must stand in the host's log.
expect_log() {
  for line in "$@"; do grep -q -- "$line" "$run/host.log" || fail "missing \"$line\""; done
}
# end_road IDS...: the host told to quit unless it has stopped; every request id given must have reached the game peer, and none may
# have gone unanswered.
end_road() {
  # A host that has stopped by itself (appDestroy) reads no more commands.
  if kill -0 "$hostpid" 2>/dev/null; then echo quit >&5; fi
  wait "$hostpid" || true
  exec 3>&- 4>&- 5>&- 6>&- || true
  for id in "$@"; do
    grep -qE "request $id( |\$)" "$run/peer.err" || fail "request $id not seen"
  done
  if grep -q "game peer: no answer" "$run/peer.err"; then fail "a request went unanswered"; fi
  if grep -q "query failed" "$run/host.log"; then fail "a database query failed"; fi
  if grep -q "no node named" "$run/host.log"; then fail "a tap named no node"; fi
  # Each picture goes with its notes (who took it, the layout check's findings) for the contact sheet.
  if [ -n "${shots:-}" ] && [ -d "$run/shots" ]; then
    mkdir -p "$shots"
    for f in "$run/shots"/*.png; do
      [ -e "$f" ] || continue
      local stem kept
      stem=$(basename "$f" .png)
      kept="$(basename "$0" .sh)-$runs-$stem"
      cp "$f" "$shots/$kept.png"
      for note in test layout; do
        if [ -e "$run/shots/.$stem.$note" ]; then cp "$run/shots/.$stem.$note" "$shots/.$kept.$note"; fi
      done
    done
  fi
}
# expect_shots NAME...: the host took a picture whose file name holds each name.
expect_shots() {
  for name in "$@"; do ls "$run/shots" | grep -qF -- "$name" || fail "no picture of $name"; done
}
# expect_all_served: the game peer refused no request of the road.
expect_all_served() {
  if grep -q "game peer: refused" "$run/peer.err"; then fail "the peer refused a request of the road"; fi
}
# potential_picked: from home into the strengthen screen's potential tab, the squad's first card the target and the
# first reserve shown its material, ready to start.
potential_picked() {
  tap_name Enhance
  arrive CStengthenScene
  tap_name Tab1  # the potential tab
  arrive CStengthenScene
  tap_name LeftSelect  # the target slot: the picker lists the whole squad
  arrive CStengthenScene
  tap_name CardBody 0  # the first card
  arrive CStengthenScene
  tap_name RightSelect  # the material slot: the picker lists the reserves
  arrive CStengthenScene
  tap_name CardBody 1  # the first reserve shown (the picker's first card view is hidden)
  arrive CStengthenScene
}
# pin_clock: the game's wall clock back to the second the roads start it at. Every loading screen seeds the random
# stream from the clock's second: the one before the screen that draws the opponent (the rank league's entrance, a
# challenge stage's clubs) and the one before the match. How many frames a road takes to get there depends on its pace
# and the host's speed: a road that pins the clock just before the tap into each of them plays the same match at any
# pace.
pin_clock() {
  echo "clock 1700000000" >&5
}
# same_result_screen RUN_A RUN_B: the two runs' pictures of the match result screen hold the same pixels (the score,
# the goals, the coach's advice).
same_result_screen() {
  local a b
  a=$(ls "$1"/shots/*-CGameResultScene.png 2>/dev/null | head -n 1 || true)
  b=$(ls "$2"/shots/*-CGameResultScene.png 2>/dev/null | head -n 1 || true)
  [ -f "$a" ] && [ -f "$b" ] || fail "a run has no picture of the result screen"
  cmp -s "$a" "$b" || fail "the two runs' result screens differ: $a and $b"
}
# from_mode_panel LEAGUE SCENE: from home, the mode button's panel and its league button LEAGUE (League0 the
# challenge league, League1 the rank league, League2 the legend-match league, League3 the elite cup) to SCENE. A tap
# that meets the home's minute refresh does nothing (its connecting overlay takes the touch; with --fast the refresh
# comes every few seconds): once the home has settled again the tap is made again, three times at the most.
from_mode_panel() {
  local try
  for try in 1 2 3; do
    tap_name Mode
    if host_wait "shown $1" 60; then
      tap_name "$1"
      host_wait "$2" 60 && return 0
    fi
    arrive CHomeScene
  done
  fail "never reached $2 from the mode panel"
}
