#!/usr/bin/env bash
# market_search_road.sh HOST PATCH_SERVER GAME_PEER FOLDER [SHOTS]: the host on a fresh data folder against the local
# peers, into the transfer market's search: its tab lists the catalogue cards of the form as it opens (the search
# button with no filter set), the top one (Xander Young) is chosen, and the game peer answers that card's two
# offers, not the four recommended ones; the top offer is bought and the received-player popup announces the card
# as it was offered. The host's pictures of every settled screen and popup are kept in SHOTS
# when given.
set -euo pipefail
host=$1 server=$2 peer=$3 folder=$4 shots=${5:-}
source "$(dirname "$0")/road_lib.sh"

start_at_home 180
tap_name Market
arrive CMarketScene
tap_name Tab1  # the search
arrive CMarketScene
tap_name SearchButton
arrive CMarketScene
echo "shot $run/shots/catalogue-CMarketScene.png" >&5
tap 442 370  # the top catalogue card's button
arrive CMarketScene
echo "shot $run/shots/offers-CMarketScene.png" >&5
tap 442 444  # the top offer's buy button (its card strengthened to +2)
arrive CMarketScene
tap 284 673  # the trade popup's buy button
arrive CMarketScene
echo "shot $run/shots/bought-CMarketScene.png" >&5
end_road 2560 2562 2574
expect_all_served
expect_shots catalogue-CMarketScene offers-CMarketScene CPopupGetItemUI bought-CMarketScene
echo "the road searched the market for a catalogue card, found its offers and bought the top one"
