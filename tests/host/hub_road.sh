#!/usr/bin/env bash
# hub_road.sh HOST PATCH_SERVER GAME_PEER FOLDER [SHOTS]: the host on a fresh data folder against the local peers,
# driven by the host's own commands (tap by name, wait for a settled scene) through the hub's screens that the game
# peer serves beyond the login: the strengthen screen, the management hub's items page with the two card packs the
# peer holds for the account, both opened on the pack screen (a card dealt for each), the elite cup's registration
# (its question confirmed, and answered by the peer) and the friends screen's invitation of a recommended club
# (answered with the new friend, not refused: the toast says it was sent). The host's pictures of every settled
# screen and popup are kept in SHOTS when given.
set -euo pipefail
host=$1 server=$2 peer=$3 folder=$4 shots=${5:-}
source "$(dirname "$0")/road_lib.sh"

home() {
  echo back >&5
  arrive CHomeScene
}

start_at_home 240

tap_name Enhance
arrive CStengthenScene
home

tap_name Team
arrive CHomeScene
tap_name Item
arrive CManagementScene
tap 108 440  # the use button of the first item, the peer's two card packs
arrive CCardOpenScene
tap_name StartButton  # opens them one after the other: the peer deals a card of the catalogue for each
for i in $(seq 600); do [ "$(grep -c "request 1834 " "$run/peer.err")" -ge 2 ] && break; sleep 0.05; done
arrive CCardOpenScene
# The back key leaves once the run has ended: the pack screen takes touches on its exit button again only then.
host_wait "touchable OK" 60 || fail "the pack screen's exit button never came back"
echo back >&5
arrive CManagementScene
home

from_mode_panel League3 CEliteWorldcupScene
tap_name Join  # the registration question
arrive CEliteWorldcupScene
tap_name OK
arrive CEliteWorldcupScene
home

tap_name Friend
arrive CHomeScene
tap_name FFind
arrive CFriendScene
tap_name AddButton 0  # the first recommended club
arrive CFriendScene
home

end_road 1834 3586 1538
[ "$(grep -c "request 1834 " "$run/peer.err")" = 2 ] || fail "not both packs opened"
expect_all_served
expect_shots CStengthenScene.png CManagementScene.png CCardOpenScene.png CEliteWorldcupScene.png CEliteWorldcupScene-CPopupNoticeUI \
  CFriendScene.png CFriendScene-CPopupNoticeTopUI
echo "the road went through the strengthen screen, opened two card packs, registered for the elite cup and invited a friend"
