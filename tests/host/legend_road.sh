#!/usr/bin/env bash
# legend_road.sh HOST PATCH_SERVER GAME_PEER FOLDER [SHOTS]: the host on a fresh data folder against the local peers,
# into the legend-match league's vote phase twice. First as a voter: the vote button of the top club opens the vote
# question, its OK sends the vote (the peer takes its 10,000 GP and keeps it), and the table comes back with the vote
# counted. Then with the account's club listed in the season (game-peer --legend-club): its row's comment panel
# opens the comment input, a comment typed and confirmed is stored by the peer, and the table shows it. The host's
# pictures of every settled screen and popup are kept in SHOTS when given.
set -euo pipefail
host=$1 server=$2 peer=$3 folder=$4 shots=${5:-}
source "$(dirname "$0")/road_lib.sh"

start_at_home 180
from_mode_panel League2 CSLegendMatchScene
tap_name VoteBtn 2  # the top row's (the rows' buttons come bottom up)
arrive CSLegendMatchScene
tap_name OK  # the question's OK: the vote leaves 0.1 s later, then the table is asked for again
arrive CSLegendMatchScene
echo "shot $run/shots/voted-CSLegendMatchScene.png" >&5
echo back >&5
arrive CHomeScene
end_road 2816 2818
expect_all_served
[ "$(grep -c "request 2816 " "$run/peer.err")" -ge 2 ] || fail "the table was not asked for again after the vote"
expect_shots CSLegendMatchScene.png CSLegendMatchScene-CSLMVotePopup voted-CSLegendMatchScene

start_at_home 180 --legend-club
from_mode_panel League2 CSLegendMatchScene
tap_name MsgPanel 2  # the own row's comment panel (the first of the four is the champion panel, hidden)
arrive CSLegendMatchScene
# The input box takes the keyboard (its caret blinks); the first button checks the text and asks for the
# confirmation, the second time it stores the comment.
tap_name Box
arrive CSLegendMatchScene
echo "text Onwards" >&5
arrive CSLegendMatchScene
echo "shot $run/shots/typed-CSLegendMatchScene.png" >&5
tap_name Btn0
arrive CSLegendMatchScene
echo "shot $run/shots/confirm-CSLegendMatchScene.png" >&5
tap_name Btn0
arrive CSLegendMatchScene
echo "shot $run/shots/commented-CSLegendMatchScene.png" >&5
echo back >&5
arrive CHomeScene
end_road 2816 2820
[ "$(grep -c "request 2816 " "$run/peer.err")" -ge 2 ] || fail "the table was not asked for again after the comment"
expect_all_served
expect_shots CSLegendMatchScene-CSLMInputLayer typed-CSLegendMatchScene confirm-CSLegendMatchScene commented-CSLegendMatchScene
echo "the road voted in the legend-match league and, as a listed club, stored its comment"
