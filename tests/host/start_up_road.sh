#!/usr/bin/env bash
# start_up_road.sh HOST PATCH_SERVER FOLDER: two runs of the host on one fresh data folder.
set -euo pipefail
host=$1 server=$2 folder=$3
work=$(mktemp -d)
# The patch server, if it is still this script's child (an ended one's number may be another program's by now).
stop_server() {
  [ -n "${pid:-}" ] && [ "$(awk '/^PPid:/ {print $2}' "/proc/$pid/status" 2>/dev/null)" = "$$" ] && kill "$pid" 2>/dev/null
  return 0
}
trap 'stop_server; rm -rf "$work" || true' EXIT
mkfifo "$work/in"
"$server" --folder "$folder" < "$work/in" > "$work/server.out" &
pid=$!
exec 3> "$work/in"
for i in $(seq 100); do grep -q "patch server" "$work/server.out" 2>/dev/null && break; sleep 0.05; done
export GAME_PATCH_SERVER=$(sed -n 's/^patch server //p' "$work/server.out")
[ -n "$GAME_PATCH_SERVER" ] || { echo "no patch server"; exit 1; }

run() {
  "$host" --seconds 6 --data "$work/data" > "$work/run$1.log" 2>&1 < /dev/null
}
expect() {
  grep -q -- "$2" "$work/run$1.log" || { echo "run $1: missing \"$2\""; cat "$work/run$1.log"; exit 1; }
}
run 1
for line in "scene: SplashLayer" 'zone 1 "Zone One": state 0' "scene: PreInstallLayer" "patch progress 100%" \
            "scene: CTitleScene"; do
  expect 1 "$line"
done
run 2
expect 2 "scene: CTitleScene"
if grep -q "patch progress" "$work/run2.log"; then echo "run 2 downloaded again"; cat "$work/run2.log"; exit 1; fi
echo "both runs reached the title; the second downloaded nothing"
