# Sourced by the road scripts: the local game and patch peers and the host on a fresh data folder, the host's
# standard input on descriptor 5, and the steps a road is made of. Needs host, server, peer and folder set.
work=$(mktemp -d)
pids=()
trap 'exec 3>&- 4>&- 5>&- || true; for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT

# start_road SECONDS: the peers, then the host running at most SECONDS, logged in once the title's start button is
# tapped.
start_road() {
  mkfifo "$work/peer.in" "$work/patch.in" "$work/host.in"
  "$peer" < "$work/peer.in" > "$work/peer.out" 2> "$work/peer.err" &
  pids+=($!)
  exec 3> "$work/peer.in"
  for i in $(seq 100); do grep -q "game peer" "$work/peer.out" 2>/dev/null && break; sleep 0.05; done
  local game
  game=$(sed -n 's/^game peer //p' "$work/peer.out")
  [ -n "$game" ] || { echo "no game peer"; exit 1; }
  "$server" --folder "$folder" --game "$game" < "$work/patch.in" > "$work/patch.out" &
  pids+=($!)
  exec 4> "$work/patch.in"
  for i in $(seq 100); do grep -q "patch server" "$work/patch.out" 2>/dev/null && break; sleep 0.05; done
  export GAME_PATCH_SERVER=$(sed -n 's/^patch server //p' "$work/patch.out")
  "$host" --seconds "$1" --width 569 --height 853 --data "$work/data" < "$work/host.in" > "$work/host.log" 2>&1 &
  hostpid=$!
  pids+=($hostpid)
  exec 5> "$work/host.in"
  for i in $(seq 400); do grep -q "PlatformBridge::onLoginSuccess" "$work/host.log" && break; sleep 0.05; done
  sleep 1
  echo "tap 285 553" >&5  # the title's start button
}
fail() {
  echo "$1"
  cat "$work/host.log"
  cat "$work/peer.err"
  exit 1
}
# arrive SCENE: waits for the scene's line, then lets its entering settle.
arrive() {
  for i in $(seq 600); do grep -q "scene: $1\$" "$work/host.log" && break; sleep 0.05; done
  grep -q "scene: $1\$" "$work/host.log" || fail "never reached $1"
  sleep 1.5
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
# end_road IDS...: the host told to quit; every request id given must have reached the game peer.
end_road() {
  echo quit >&5
  wait "$hostpid" || true
  exec 3>&- 4>&- 5>&-
  for id in "$@"; do
    grep -q "request $id\$" "$work/peer.err" || fail "request $id not seen"
  done
  if grep -q "game peer: no answer" "$work/peer.err"; then fail "a request went unanswered"; fi
}
