#!/usr/bin/env bash
# window_road.sh HOST PATCH_SERVER GAME_PEER FOLDER [SHOTS]: the host's window under an X server of the road's own
# (Xvfb), driven by X mouse events alone, as a person at the desktop would: the title's start button clicked, home
# reached, the attendance board closed by a click; a grab of the window (xwd) equal to the host's own shot of the
# same frame; then a challenge-league match from the mode panel to its result screen, every step a click or a press
# of the mouse at the node's place in the window (read from the host's nodes list), the match shortened by a click
# on its skip button. No tap line is sent. Then a run whose window is never clicked: Escape at home asks the exit
# question; the window destroyed outright by an X client stops the host. Skipped (exit 77) where no X server can be started.
set -euo pipefail
host=$1 server=$2 peer=$3 folder=$4 shots=${5:-}
here=$(dirname "$0")
for tool in Xvfb xdotool xwd; do
  command -v "$tool" > /dev/null || { echo "skipped: $tool is not installed (scripts/install installs it)"; exit 77; }
done
source "$here/road_lib.sh"

# Without a display, --window says so and the host runs on headless.
(unset DISPLAY; "$host" --window --seconds 1 --data "$work/headless" > "$work/headless.log" 2>&1) ||
  { cat "$work/headless.log"; echo "the host with --window and no display did not run"; exit 1; }
grep -q -- "--window: no display" "$work/headless.log" || { cat "$work/headless.log"; echo "no word of the missing display"; exit 1; }

# An X server of the road's own, on the first free display from :90, 1280 x 1024 so the window opens unscaled.
display=""
for n in $(seq 90 140); do
  if [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; then continue; fi
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp > "$work/xvfb-$n.log" 2>&1 &
  xpid=$!
  pids+=($xpid)
  for i in $(seq 100); do
    if [ -e "/tmp/.X11-unix/X$n" ] || ! kill -0 "$xpid" 2> /dev/null; then break; fi
    sleep 0.05
  done
  if [ -e "/tmp/.X11-unix/X$n" ] && kill -0 "$xpid" 2> /dev/null; then display=:$n; break; fi
done
[ -n "$display" ] || { echo "skipped: no X server could be started ($(tail -1 "$work"/xvfb-*.log 2> /dev/null))"; exit 77; }
export DISPLAY=$display

host_args=(--window)
start_by_hand=1
start_road 440
wid=$(xdotool search --sync --name '^game-host$' | head -1)
[ -n "$wid" ] || fail "no game-host window on $DISPLAY"
eval "$(xdotool getwindowgeometry --shell "$wid")"
[ "$WIDTH" = 569 ] && [ "$HEIGHT" = 853 ] || fail "the window is $WIDTH x $HEIGHT, not the design size"

# locate NAME [N]: $at becomes "X Y", the centre of the running scene's shown node of that name (the N-th of
# several, from 0), read from the host's nodes list ("" when it shows none).
listed=0
locate() {
  listed=$((listed + 1))
  echo "nodes $1" >&5
  await_lines '^\[host\] [0-9]+ nodes? shown on ' "$listed"
  at=$(awk -v n="$listed" -v name="$1" -v nth="${2:-0}" '
    /^\[host\] [0-9]+ nodes? shown on / { seen++; inside = (seen == n); next }
    /^\[/ { inside = 0 }
    inside { split($0, f, "  "); if (f[1] == name && found++ == nth) { split(f[3], xy, " "); print xy[1], xy[2]; exit } }
  ' "$run/host.log")
}
# click NAME [N]: an X mouse click at the node's place in the window; press_at X Y: a press held for a moment at a
# design point, as a finger does on a list row.
click() {
  locate "$@"
  [ -n "$at" ] || fail "no shown node named $1 to click"
  set -- $at
  xdotool mousemove --window "$wid" "${1%.*}" "${2%.*}" click 1
}
press_at() {
  xdotool mousemove --window "$wid" "$1" "$2" mousedown 1
  sleep 0.3
  xdotool mouseup 1
}

click pop_btn04
for i in $(seq 600); do grep -q "game peer: request" "$run/peer.err" && break; sleep 0.05; done
grep -q "game peer: request" "$run/peer.err" || fail "the click on the title's start button never logged in"
arrive CHomeScene
click Close  # the attendance board
arrive CHomeScene

# The window shows the frame a shot draws: with the frames held (pause), the grab and the shot are of one frame.
echo pause >&5
wait_for '^\[host\] paused' || fail "the host did not pause"
echo "shot $run/home.png" >&5
wait_for "^\[host\] shot $run/home.png" || fail "no shot of home"
# The window paints the last frame on its own thread: on a loaded machine that may take a moment.
for i in $(seq 20); do
  sleep 0.5
  xwd -id "$wid" -silent -out "$run/grab.xwd"
  python3 "$here/window_grab.py" "$run/grab.xwd" "$run/home.png" > "$run/grab.txt" && break
done
grep -q "^equal" "$run/grab.txt" || fail "grab and shot: $(cat "$run/grab.txt")"
echo resume >&5
wait_for '^\[host\] resumed' || fail "the host did not resume"

# A challenge-league match, home to its result, by the mouse alone.
click Mode
arrive CHomeScene
click League0
arrive CEpisodeScene
press_at 285 172  # stage 1
arrive CChallengeLeagueScene
press_at 300 305  # its first club
arrive CEnteranceScene
click StartButton
arrive CSimulScene
click gp_skip
host_wait CGameResultScene 300 || fail "the match never ended on its result screen"
for i in $(seq 600); do grep -q "request 1280 " "$run/peer.err" && break; sleep 0.05; done
if grep -q "^tap \|^\[host\] tap " "$run/host.log"; then fail "a tap command was used"; fi
end_road 1286 2308 1284 1280
expect_log "window 569 x 853" "window CHomeScene: " "window CSimulScene: "

# A window never clicked takes the keyboard from the start: Escape at home asks the exit question. Then the window
# destroyed outright (not closed by its button) stops the host, which says so.
# The pointer stands off the window (an X server with no window manager gives the keyboard to the window under it).
xdotool mousemove 1200 1000
start_road 200
for i in $(seq 200); do grep -q '^\[host\] window [0-9]* x [0-9]*' "$run/host.log" && break; sleep 0.05; done
xdotool key Escape  # at once, before any click: the title takes no back key
echo "tap pop_btn04" >&5
arrive CHomeScene
tap_name Close  # the attendance board
arrive CHomeScene
xdotool key Escape
see CPopupNoticeUI
expect_log "window: Escape, back key delivered"
xdotool search --name '^game-host$' windowclose
for i in $(seq 200); do kill -0 "$hostpid" 2> /dev/null || break; sleep 0.05; done
kill -0 "$hostpid" 2> /dev/null && fail "the host ran on after its window was destroyed"
expect_log "window gone (destroyed outside the host): stopping" "stopped (window gone)"
echo "the window road clicked from the title to home (grab $(cat "$run/grab.txt")) and played a match to its result;"
echo "a window never clicked took Escape, and one destroyed stopped the host"
