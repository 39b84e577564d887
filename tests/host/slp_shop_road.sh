#!/usr/bin/env bash
# slp_shop_road.sh HOST PATCH_SERVER GAME_PEER FOLDER [SHOTS]: the host on a fresh data folder against the local
# peers, into the legend-point shop and a purchase there: home's mode panel, the legend-match league, its shop
# button; the shop's items tab lists the peer's product (10 balls for 30 legend points) under the account's 40
# points. Its card opens the product popup, whose buy button sends the purchase: the peer takes the points and gives
# the balls (the top bar's balls rise from 5 to 15). The popup stays open; a second buy is refused on the device
# ("You have only 10 legend points.": a toast, nothing sent). The popup closed, the back
# button returns to the league. The host's pictures of every settled screen and popup are kept in SHOTS when given.
set -euo pipefail
host=$1 server=$2 peer=$3 folder=$4 shots=${5:-}
source "$(dirname "$0")/road_lib.sh"

start_at_home 180
from_mode_panel League2 CSLegendMatchScene
tap_name Shop
arrive CSLPShopScene
tap_name Tab1  # the items
arrive CSLPShopScene
echo "shot $run/shots/items-CSLPShopScene.png" >&5
tap 103 440  # the product's card
see CPopupBuyItem
tap_name Buy
arrive CSLPShopScene
echo "shot $run/shots/bought-CSLPShopScene.png" >&5
tap_name Buy  # again: the points left are short
arrive CSLPShopScene
echo "shot $run/shots/short-CSLPShopScene.png" >&5
tap_name Close
arrive CSLPShopScene
tap_name Back
arrive CSLegendMatchScene
end_road 1814 1810 1812
[ "$(grep -c "request 1812 " "$run/peer.err")" = 1 ] || fail "not one legend-point purchase"
expect_all_served
expect_shots CSLPShopScene.png CSLPShopScene-CPopupNoticeTopUI items-CSLPShopScene bought-CSLPShopScene \
  short-CSLPShopScene
echo "the road bought 10 balls for 30 legend points and had a second purchase refused for want of points"
