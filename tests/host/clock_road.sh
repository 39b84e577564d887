#!/usr/bin/env bash
# clock_road.sh RUN BUILD: scripts/run (RUN) on the build as it stands (BUILD) with the host's --clock set to a year
# that is not the machine's: scripts/run starts the peers' clocks there too, so the dates the game peer serves agree
# with the game's. The account has no club yet: club creation shows the day the club is founded; then home, the TOTO
# from the event banner (its rounds' dates) and the legend-match league (its season's year). Each of the three lists
# its pinned year's dates and nothing of the machine's year.
set -euo pipefail
script=$1 build=$2
host=unused server=unused peer=unused folder=unused
source "$(dirname "$0")/road_lib.sh"
export RUN_PREBUILT=1 BUILD_DIR=$build

now_year=$(date -u +%Y)
clock=1700000000 pinned=2023  # 2023-11-14 22:13:20 UTC
if [ "$now_year" = "$pinned" ]; then clock=1500000000 pinned=2017; fi

# start_run PEER_ARGS...: scripts/run with the pinned clock and the game peer's arguments after "--"; every line of the
# run (peers and host) goes to host.log, which the library's checks of the peer read as peer.err too.
start_run() {
  runs=$((runs + 1))
  run=$work/run$runs
  mkdir -p "$run"
  mkfifo "$run/host.in"
  listed=0
  waits=0
  "$script" --seconds 200 --width 569 --height 853 --data "$run/data" --clock "$clock" -- "$@" \
    < "$run/host.in" > "$run/host.log" 2>&1 &
  hostpid=$!
  pids+=($hostpid)
  exec 5> "$run/host.in"
  ln -s host.log "$run/peer.err"
}

# year_check WHERE: the running scene lists the pinned year and nothing of the machine's.
year_check() {
  count_shown "$now_year"
  [ "$shown" = 0 ] || fail "$1 shows the machine's year $now_year"
  count_shown "$pinned"
  [ "$shown" -gt 0 ] || fail "$1 shows no date of the pinned year $pinned"
}
# count_shown WORD: $shown becomes the count of the host's "nodes WORD" list.
listed=0
count_shown() {
  listed=$((listed + 1))
  echo "nodes $1" >&5
  await_lines '^\[host\] [0-9]+ nodes? shown on .* holding ' "$listed"
  shown=$(grep -E '^\[host\] [0-9]+ nodes? shown on .* holding ' "$run/host.log" | sed -n "${listed}p" |
    sed -E 's/^\[host\] ([0-9]+) .*/\1/')
  [ -n "$shown" ] || fail "no nodes list for $1"
}

# Club creation: the day the club is founded.
start_run --no-club
tap_name pop_btn04
arrive CLoginScene
for step in balloon emblem balloon name; do
  tap_name Button1  # the balloon's tap goes on; then this emblem, the proposed name
  arrive CLoginScene
done
tap_name OK  # the club is made: the day it is founded shows
arrive CLoginScene
year_check "club creation"
end_road

# The TOTO's rounds and the legend-match season.
start_run
tap_name pop_btn04
arrive CHomeScene
tap_name Close  # the attendance board
arrive CHomeScene
tap_name home_event_icon
arrive CHomeScene
tap_name banner0
arrive CTOTOScene
year_check "the TOTO"
tap_name Back
arrive CHomeScene
from_mode_panel League2 CSLegendMatchScene
year_check "the legend-match league"
end_road
echo "with --clock in $pinned no screen showed the machine's year $now_year: the peers took the host's clock"
