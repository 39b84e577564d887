#!/usr/bin/env bash
# window_frames.sh [BUILD_DIR] [ROUNDS]: what the host's window costs a frame on the busiest screens: the Release
# host with --window at its 60 frames a second, under an X server of its own (Xvfb), on home, the squad's player
# list (a list of 20 cards and more) and a challenge-league match at normal speed; per screen the window's own line
# at the stop (frames offered, drawn and dropped, and the draw by the canvas plus the copy to the window: median, 99th
# percentile and worst), ROUNDS runs (default 3). A frame keeps the 60-a-second pace while draw and copy stay well
# under 16.7 ms and nothing is dropped.
# BUILD_DIR defaults to build-rel, configured and built here as Release when it is missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build-rel}
rounds=${2:-3}
if [ ! -x "$build/host/game-host" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
  cmake --build "$build" -j "$(nproc)" --target game_host game-peer patch-server
fi
host=$build/host/game-host server=$build/patch-server peer=$build/game-peer folder=$root/assets/patch
for tool in Xvfb xdotool; do command -v "$tool" > /dev/null || { echo "needs $tool (scripts/install)"; exit 1; }; done
source "$root/tests/host/road_lib.sh"
for n in $(seq 150 190); do
  [ -e "/tmp/.X11-unix/X$n" ] && continue
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 &
  pids+=($!)
  for i in $(seq 100); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.05; done
  [ -e "/tmp/.X11-unix/X$n" ] && { export DISPLAY=:$n; break; }
done
[ -n "${DISPLAY:-}" ] || { echo "no X server could be started"; exit 1; }

host_args=(--window)
for round in $(seq "$rounds"); do
  start_at_home 400
  sleep 5  # home as it stands, its banners moving
  tap_name Team
  arrive CHomeScene
  tap_name Player
  arrive CManagementScene
  sleep 5  # the player list
  echo back >&5
  arrive CHomeScene
  from_mode_panel League0 CEpisodeScene
  press 285 172  # stage 1
  arrive CChallengeLeagueScene
  press 300 305  # its first club
  arrive CEnteranceScene
  tap_name StartButton
  arrive CSimulScene
  sleep 20  # twenty seconds of the match at normal speed
  end_road
  echo "round $round:"
  grep -E '^\[host\] window (CHomeScene|CManagementScene|CSimulScene):' "$run/host.log" | sed 's/^\[host\] /  /'
done
