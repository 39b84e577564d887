#!/usr/bin/env bash
# match_road.sh HOST PATCH_SERVER GAME_PEER FOLDER: the host on a fresh data folder against the local peers, on to
# kick-off of a challenge-league match: the title's start button, home (the attendance board closed), the mode
# button's panel, the challenge league, stage 1, its first club, the entrance's start button; the game peer answers
# the items bought (none) and the stage's start, and the match scene runs.
set -euo pipefail
host=$1 server=$2 peer=$3 folder=$4
work=$(mktemp -d)
pids=()
trap 'exec 3>&- 4>&- 5>&- || true; for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT

mkfifo "$work/peer.in" "$work/patch.in" "$work/host.in"
"$peer" < "$work/peer.in" > "$work/peer.out" 2> "$work/peer.err" &
pids+=($!)
exec 3> "$work/peer.in"
for i in $(seq 100); do grep -q "game peer" "$work/peer.out" 2>/dev/null && break; sleep 0.05; done
game=$(sed -n 's/^game peer //p' "$work/peer.out")
[ -n "$game" ] || { echo "no game peer"; exit 1; }
"$server" --folder "$folder" --game "$game" < "$work/patch.in" > "$work/patch.out" &
pids+=($!)
exec 4> "$work/patch.in"
for i in $(seq 100); do grep -q "patch server" "$work/patch.out" 2>/dev/null && break; sleep 0.05; done
export GAME_PATCH_SERVER=$(sed -n 's/^patch server //p' "$work/patch.out")
"$host" --seconds 90 --width 569 --height 853 --data "$work/data" < "$work/host.in" > "$work/host.log" 2>&1 &
hostpid=$!
pids+=($hostpid)
exec 5> "$work/host.in"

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
press() {  # a press held for a moment, as a finger does on a list row
  echo "down 1 $1 $2" >&5
  sleep 0.3
  echo "up 1 $1 $2" >&5
}

for i in $(seq 400); do grep -q "PlatformBridge::onLoginSuccess" "$work/host.log" && break; sleep 0.05; done
sleep 1
echo "tap 285 553" >&5   # the title's start button
arrive CHomeScene
echo "tap 509 72" >&5    # the attendance board's close button
sleep 1
echo "tap 469 673" >&5   # the mode button: its panel
sleep 1
echo "tap 70 512" >&5    # the panel's challenge league
arrive CEpisodeScene
press 285 172            # stage 1
arrive CChallengeLeagueScene
press 300 305            # its first club
arrive CEnteranceScene
echo "tap 285 775" >&5   # the start button
arrive CSimulScene
echo quit >&5
wait "$hostpid" || true
exec 3>&- 4>&- 5>&-
for id in 1286 2308 1284; do
  grep -q "request $id\$" "$work/peer.err" || fail "request $id not seen"
done
echo "the road reached kick-off of a challenge-league match"
