#!/usr/bin/env bash
# fast_match_road.sh HOST PATCH_SERVER GAME_PEER FOLDER [SHOTS]: a challenge-league match at normal speed (one logic
# step a tick, about 17,700 frames: five minutes at 60 a second) played twice with --fast, each within a minute, from
# home through stage 1's first club and the entrance to the match result screen, whose score report reaches the peer.
# The second road lingers a few seconds at home and on the entrance, thousands of frames with --fast; with the clock
# pinned before the taps into the stage's clubs (where the opponent is drawn) and into the match both play the same
# match: their result screens are the same picture. The host's pictures of every settled screen and popup are kept in
# SHOTS when given.
set -euo pipefail
host=$1 server=$2 peer=$3 folder=$4 shots=${5:-}
source "$(dirname "$0")/road_lib.sh"

# pinned_press X Y: a held press whose release (which opens the next screen) comes right after the clock is pinned;
# with --fast the hold itself is hundreds of frames.
pinned_press() {
  echo "down 1 $1 $2" >&5
  sleep 0.3
  pin_clock
  echo "up 1 $1 $2" >&5
}
# match_to_result LINGER: from home through the challenge league's first stage and club to the match result, LINGER
# seconds of the road's own at home and on the entrance.
match_to_result() {
  sleep "$1"
  from_mode_panel League0 CEpisodeScene
  pinned_press 285 172  # stage 1: its clubs' screen, where a tap on a club draws its kit colour
  arrive CChallengeLeagueScene
  press 300 305  # its first club
  arrive CEnteranceScene
  sleep "$1"
  pin_clock
  tap_name StartButton
  arrive CSimulScene
  host_wait CGameResultScene 60 || fail "the match never ended on its result screen within a minute"
  grep "wait CGameResultScene: settled after" "$run/host.log"
  for i in $(seq 600); do grep -q "request 1280 " "$run/peer.err" && break; sleep 0.05; done
  end_road 2308 1284 1280
  expect_all_served
  expect_shots CSimulScene.png CGameResultScene.png
}

host_args=(--fast)
start_at_home 150
match_to_result 0
start_at_home 150
match_to_result 3
same_result_screen "$work/run1" "$work/run2"
echo "the road played a normal-speed challenge-league match to its result twice with --fast, each within a minute, to"
echo "the same result"
