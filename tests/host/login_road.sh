#!/usr/bin/env bash
# login_road.sh HOST PATCH_SERVER GAME_PEER FOLDER: the host on a fresh data folder against both local peers, one
# tap on the title's start button (where the packaged layout puts it on a 569 x 853 screen): splash, patch, title,
# the login chain, the loading scene and the home scene; with the peer's account without a club the road ends in
# club creation.
set -euo pipefail
host=$1 server=$2 peer=$3 folder=$4
source "$(dirname "$0")/road_lib.sh"

start_road 90
wait_for "scene: (CHomeScene|CLoginScene)" || fail "neither home nor club creation"
end_road 262 536 516 568 520 1050 3592
expect_log "scene: SplashLayer" "scene: PreInstallLayer" "scene: CTitleScene" "scene: CLoadingScene" \
           "scene: CHomeScene"

start_road 90 --no-club
wait_for "scene: (CHomeScene|CLoginScene)" || fail "neither home nor club creation"
end_road
expect_log "scene: CLoginScene"
if grep -q "scene: CHomeScene" "$run/host.log"; then fail "no club: reached home"; fi
if grep -q "request 568" "$run/peer.err"; then fail "no club: players asked for"; fi
echo "the road reached home with a club and club creation without one"
