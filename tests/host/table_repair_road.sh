#!/usr/bin/env bash
# table_repair_road.sh HOST PATCH_SERVER GAME_PEER FOLDER: damaged tables on a device installed from an older
# patch whose resource list did not name the tables. The first run installs from that older patch (FOLDER without
# its tables); then the motion table in the data folder's resources is cut to half and the condition table to 14
# bytes. The second run, against the patch on FOLDER less its condition table (its list does not name it), reaches
# the title, which stops at the damaged-download notice; its OK keeps both cut copies aside and runs the patch, and
# the fresh title opens the whole packaged copies, logs in, and the road goes on to the kick-off of a
# challenge-league match that plays.
set -euo pipefail
host=$1 server=$2 peer=$3 sample=$4
source "$(dirname "$0")/road_lib.sh"

# The older patch: the sample without the match tables.
folder=$work/older
cp -r "$sample" "$folder"
rm -f "$folder"/Resources/data/Xls*.dat
mkfifo "$work/older.in"
"$server" --folder "$folder" < "$work/older.in" > "$work/older.out" &
pids+=($!)
exec 7> "$work/older.in"
for i in $(seq 100); do grep -q "patch server" "$work/older.out" 2>/dev/null && break; sleep 0.05; done
GAME_PATCH_SERVER=$(sed -n 's/^patch server //p' "$work/older.out") \
  "$host" --seconds 8 --width 569 --height 853 --data "$work/data" < /dev/null > "$work/first.log" 2>&1 || true
exec 7>&-
grep -q "scene: CTitleScene" "$work/first.log" || { echo "the first run never reached the title"; cat "$work/first.log"; exit 1; }

# The motion table in the data folder's resources, cut to half, and the condition table cut to 14 bytes.
resources=$(find "$work/data" -type d -name Resources | head -n 1)
[ -n "$resources" ] || { echo "no resources folder in the data folder"; exit 1; }
packaged=$(dirname "$host")/../assets/bundle/data/XlsAniTable.dat
condition=$(dirname "$host")/../assets/bundle/data/XlsCondition.dat
size=$(stat -c %s "$packaged")
mkdir -p "$resources/data"
head -c $((size / 2)) "$packaged" > "$resources/data/XlsAniTable.dat"
head -c 14 "$condition" > "$resources/data/XlsCondition.dat"
cp "$resources/data/XlsAniTable.dat" "$work/ani.cut"
cp "$resources/data/XlsCondition.dat" "$work/condition.cut"

# The second run on the same data folder, against the patch that names the tables but the condition table.
folder=$work/current
cp -r "$sample" "$folder"
rm -f "$folder"/Resources/data/XlsCondition.dat
runs=$((runs + 1))
run=$work/run$runs
mkdir -p "$run"
mkfifo "$run/peer.in" "$run/patch.in" "$run/host.in"
"$peer" < "$run/peer.in" > "$run/peer.out" 2> "$run/peer.err" &
pids+=($!)
exec 3> "$run/peer.in"
for i in $(seq 100); do grep -q "game peer" "$run/peer.out" 2>/dev/null && break; sleep 0.05; done
game=$(sed -n 's/^game peer //p' "$run/peer.out")
"$server" --folder "$folder" --game "$game" < "$run/patch.in" > "$run/patch.out" &
pids+=($!)
exec 4> "$run/patch.in"
for i in $(seq 100); do grep -q "patch server" "$run/patch.out" 2>/dev/null && break; sleep 0.05; done
export GAME_PATCH_SERVER=$(sed -n 's/^patch server //p' "$run/patch.out")
mkdir -p "$run/data"
cp -r "$work/data/." "$run/data/"
"$host" --seconds 150 --width 569 --height 853 --data "$run/data" < "$run/host.in" > "$run/host.log" 2>&1 &
hostpid=$!
pids+=($hostpid)
exec 5> "$run/host.in"

wait_for "data/XlsAniTable.dat failed to load" || fail "the damaged table was not found"
wait_for "data/XlsCondition.dat failed to load" || fail "the damaged club table was not found"
wait_for "title popup: " || fail "no notice on the title"
sleep 1
grep -q "PlatformBridge::onLoginSuccess" "$run/host.log" && fail "the title logged in with a damaged table"
tap 285 618  # the notice's OK (compact layout)
wait_for "match tables and club tables damaged: the resource patch runs again" || fail "OK did not run the patch"
wait_for "PlatformBridge::onLoginSuccess" || fail "the title after the patch never logged in"
[ "$(grep -c "data/XlsCondition.dat failed to load" "$run/host.log")" -eq 1 ] || fail "the damaged club table was not said once"
data=$run/data/${resources#"$work/data/"}/data
cmp -s "$work/ani.cut" "$data/XlsAniTable.dat.damaged" || fail "the cut motion table was not kept aside"
cmp -s "$work/condition.cut" "$data/XlsCondition.dat.damaged" || fail "the cut condition table was not kept aside"
# The server's list names the motion table as packaged: the packaged copy serves, and nothing shadows it.
[ ! -e "$data/XlsAniTable.dat" ] && [ ! -e "$data/XlsCondition.dat" ] || fail "a table copy still shadows the packaged one"
for attempt in $(seq 10); do
  sleep 1
  tap 285 553  # the title's start button
  for i in $(seq 100); do grep -q "game peer: request" "$run/peer.err" && break 2; sleep 0.05; done
done
arrive CHomeScene
tap 509 72   # the attendance board's close button
sleep 1
tap 498 791  # the mode button: its panel
sleep 1
tap 100 661  # the panel's challenge league
arrive CEpisodeScene
press 285 172  # stage 1
arrive CChallengeLeagueScene
press 300 305  # its first club
arrive CEnteranceScene
tap 285 791  # the start button
arrive CSimulScene
# A match that plays: two pictures of the pitch three seconds apart differ.
sleep 2
echo "shot $run/match1.png" >&5
sleep 3
echo "shot $run/match2.png" >&5
for i in $(seq 100); do [ -s "$run/match2.png" ] && break; sleep 0.05; done
[ -s "$run/match1.png" ] && [ -s "$run/match2.png" ] || fail "no pictures of the match"
cmp -s "$run/match1.png" "$run/match2.png" && fail "the match stands still"
end_road 1286 2308 1284
echo "the damaged table: notice, OK, the table fetched again, and a challenge-league match from kick-off"
