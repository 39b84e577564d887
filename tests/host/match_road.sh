#!/usr/bin/env bash
# match_road.sh HOST PATCH_SERVER GAME_PEER FOLDER: the host on a fresh data folder against the local peers, on to
# kick-off of a challenge-league match: the title's start button, home (the attendance board closed), the mode
# button's panel, the challenge league, stage 1, its first club, the entrance's start button; the game peer answers
# the items bought (none) and the stage's start, and the match scene runs.
set -euo pipefail
host=$1 server=$2 peer=$3 folder=$4
source "$(dirname "$0")/road_lib.sh"

start_at_home 150
from_mode_panel League0 CEpisodeScene
press 285 172  # stage 1
arrive CChallengeLeagueScene
press 300 305  # its first club
arrive CEnteranceScene
tap_name StartButton  # the start button
arrive CSimulScene
end_road 1286 2308 1284
echo "the road reached kick-off of a challenge-league match"
