#!/usr/bin/env bash
# vip_road.sh HOST PATCH_SERVER GAME_PEER FOLDER [SHOTS]: the host on a fresh data folder against the local peers,
# into the VIP shop and a purchase there: home's VIP button opens the item shop on its VIP tab, which lists the
# peer's VIP products (10 balls for 100 diamonds, 1,200 GP for 200) with their benefits' counters (ball packs 0/3,
# GP packs 0/3); the first product's card opens the product popup, its buy button sends the purchase, and the peer
# takes the diamonds and gives the balls: the top bar shows 400 diamonds and 15 balls; the popup closed, the
# counter shows 1/3. The host's pictures of every settled screen and popup are kept in SHOTS
# when given.
set -euo pipefail
host=$1 server=$2 peer=$3 folder=$4 shots=${5:-}
source "$(dirname "$0")/road_lib.sh"

start_at_home 180
tap_name VIP_Menu
arrive CShopScene
echo "shot $run/shots/vip-CShopScene.png" >&5
tap 103 550  # the first product's card
see CPopupBuyItem
tap_name Buy 1  # the popup's (the first is the grade package's, on the panel below)
arrive CShopScene
echo "shot $run/shots/bought-CShopScene.png" >&5
tap_name Close  # the popup stays open after the purchase
arrive CShopScene
echo "shot $run/shots/counted-CShopScene.png" >&5
end_road 1816 1824
[ "$(grep -c "request 1824 " "$run/peer.err")" = 1 ] || fail "not one VIP purchase"
expect_all_served
expect_shots CShopScene.png CShopScene-CPopupBuyItem vip-CShopScene bought-CShopScene counted-CShopScene
echo "the road bought 10 balls for 100 diamonds in the VIP shop"
