#!/usr/bin/env bash
# toto_road.sh HOST PATCH_SERVER GAME_PEER FOLDER [SHOTS]: the host on a fresh data folder against the local peers,
# through the TOTO from home: the title fetches the banner picture of the peer's one notice (it links to the TOTO)
# from the peer's picture host, home's event icon lists the banner, the banner opens the TOTO screen on the peer's
# three matches, and a bet of 3 tickets on the first open match is confirmed and answered (the ticket balance and the
# match's panel show it), then the back button returns home. The host's pictures of every settled screen and popup
# are kept in SHOTS when given.
set -euo pipefail
host=$1 server=$2 peer=$3 folder=$4 shots=${5:-}
source "$(dirname "$0")/road_lib.sh"

start_at_home 180
tap_name home_event_icon  # the event list: the one banner
arrive CHomeScene
tap_name banner0
arrive CTOTOScene
tap_name Button 0  # the lowest panel: the first match of the list, open for bets
arrive CTOTOScene
# The amount field of the first club's win takes the keyboard (its cursor blinks), then the bet button asks for the
# confirmation.
tap_name Input0
arrive CTOTOScene
echo "shot $run/shots/typing-CTOTOScene.png" >&5
echo "text 3" >&5
tap_name Batting0
arrive CTOTOScene
tap_name OK 1  # the confirmation's OK (the bet popup's own OK is the first): the bet goes to the peer
arrive CTOTOScene
tap_name OK 0  # the bet popup's OK: the panel shows the bet
arrive CTOTOScene
echo "shot $run/shots/bet-CTOTOScene.png" >&5
tap_name Back
arrive CHomeScene
# Again from the banner: the peer's match list holds the bet.
tap_name home_event_icon
arrive CHomeScene
tap_name banner0
arrive CTOTOScene
tap_name Back
arrive CHomeScene
end_road 260 3072 3074
grep -q "notice picture GET /notice/toto_banner.png" "$run/peer.err" || fail "the title never fetched the banner"
[ "$(grep -c "request 3072 " "$run/peer.err")" = 2 ] || fail "the TOTO screen was not entered twice"
expect_all_served
if ls "$run/shots" | grep -q "CTitleScene-CPopupNoticeUI"; then fail "the title reported a failed picture"; fi
find "$run/data" -name Notice_00.png -size +0 | grep -q . || fail "the banner picture was not stored"
expect_shots CHomeScene-CEventUI typing-CTOTOScene CTOTOScene.png CTOTOScene-CPopupTOTOBatting CTOTOScene-CPopupTOTONotice bet-CTOTOScene
echo "the road went from the event banner into the TOTO, bet three tickets on a match and found the bet kept"
