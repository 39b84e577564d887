#!/usr/bin/env bash
# login_road.sh HOST PATCH_SERVER GAME_PEER FOLDER: the host on a fresh data folder against both local peers, one
# tap on the title's start button (where the packaged layout puts it on a 569 x 853 screen): splash, patch, title, the login chain, the loading scene and the home scene; with the peer's account
# without a club the road ends in club creation.
set -euo pipefail
host=$1 server=$2 peer=$3 folder=$4
work=$(mktemp -d)
pids=()
trap 'exec 3>&- 4>&- 5>&- || true; for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT

road() {  # road NAME PEER_ARGS... ; leaves the host's log in $work/NAME.log
  local name=$1
  shift
  mkfifo "$work/$name.peer.in" "$work/$name.patch.in" "$work/$name.host.in"
  "$peer" "$@" < "$work/$name.peer.in" > "$work/$name.peer.out" 2> "$work/$name.peer.err" &
  pids+=($!)
  exec 3> "$work/$name.peer.in"
  for i in $(seq 100); do grep -q "game peer" "$work/$name.peer.out" 2>/dev/null && break; sleep 0.05; done
  local game
  game=$(sed -n 's/^game peer //p' "$work/$name.peer.out")
  [ -n "$game" ] || { echo "no game peer"; exit 1; }
  "$server" --folder "$folder" --game "$game" < "$work/$name.patch.in" > "$work/$name.patch.out" &
  pids+=($!)
  exec 4> "$work/$name.patch.in"
  for i in $(seq 100); do grep -q "patch server" "$work/$name.patch.out" 2>/dev/null && break; sleep 0.05; done
  export GAME_PATCH_SERVER=$(sed -n 's/^patch server //p' "$work/$name.patch.out")
  "$host" --seconds 40 --width 569 --height 853 --data "$work/$name.data" < "$work/$name.host.in" \
    > "$work/$name.log" 2>&1 &
  local hostpid=$!
  pids+=($hostpid)
  exec 5> "$work/$name.host.in"
  for i in $(seq 400); do grep -q "PlatformBridge::onLoginSuccess" "$work/$name.log" && break; sleep 0.05; done
  sleep 1
  echo "tap 285 553" >&5
  for i in $(seq 400); do grep -qE "scene: (CHomeScene|CLoginScene)" "$work/$name.log" && break; sleep 0.05; done
  echo quit >&5
  wait "$hostpid" || true
  exec 3>&- 4>&- 5>&-
}
expect() {
  grep -q -- "$2" "$work/$1.log" || { echo "$1: missing \"$2\""; cat "$work/$1.log"; exit 1; }
}

road club
for line in "scene: SplashLayer" "scene: PreInstallLayer" "scene: CTitleScene" "scene: CLoadingScene" \
            "scene: CHomeScene"; do
  expect club "$line"
done
for id in 262 536 516 568 520 1050 3592; do
  grep -q "request $id\$" "$work/club.peer.err" || { echo "club: request $id not seen"; cat "$work/club.peer.err"; exit 1; }
done
road noclub --no-club
expect noclub "scene: CLoginScene"
if grep -q "scene: CHomeScene" "$work/noclub.log"; then echo "no club: reached home"; exit 1; fi
if grep -q "request 568" "$work/noclub.peer.err"; then echo "no club: players asked for"; exit 1; fi
echo "the road reached home with a club and club creation without one"
