#!/usr/bin/env bash
# rank_result_road.sh HOST PATCH_SERVER GAME_PEER FOLDER [SHOTS]: the host on a fresh data folder against the local
# peers, a whole rank-league match played through at the host's frame speed: the rank league's match button, the
# opponent search that finds a computer club, the start, the match scene until the final whistle (about a minute and
# a half of frames) and the match result screen, whose end report reaches the peer; then the same road with --fast
# (frames as fast as they compute, each a sixtieth of a second of the game's time), the match to its result within a
# minute. The clock pinned before the taps into the entrance and into the match, the two runs play the same match:
# their result screens are the same picture. The host's pictures of every settled screen and popup are kept in SHOTS
# when given.
set -euo pipefail
host=$1 server=$2 peer=$3 folder=$4 shots=${5:-}
source "$(dirname "$0")/road_lib.sh"

# match_to_result LIMIT: from home through the rank league's opponent search and the match, LIMIT seconds at most,
# to the result screen, whose end report reaches the peer.
match_to_result() {
  from_mode_panel League1 CRankingScene
  pin_clock
  tap_name Match
  arrive CEnteranceScene
  pin_clock
  tap_name StartButton
  arrive CSimulScene
  host_wait CGameResultScene "$1" || fail "the match never ended on its result screen within $1 s"
  grep "wait CGameResultScene: settled after" "$run/host.log"
  for i in $(seq 600); do grep -q "request 2074 " "$run/peer.err" && break; sleep 0.05; done
  end_road 2070 2072 1286 2074
  expect_all_served
  expect_shots CSimulScene.png CGameResultScene.png
}

start_at_home 280
match_to_result 200
host_args=(--fast)
start_at_home 120
match_to_result 60
same_result_screen "$work/run1" "$work/run2"
echo "the road played a rank-league match through to its result screen, at 60 frames a second and with --fast, to the"
echo "same result"
