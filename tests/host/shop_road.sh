#!/usr/bin/env bash
# shop_road.sh HOST PATCH_SERVER GAME_PEER FOLDER: the host on a fresh data folder against the local peers, into the
# item shop and a purchase paid with diamonds: home (the attendance board closed), the shop button, the second tab,
# its first card, the product popup's buy button; the game peer answers the lists and takes the price off its wallet.
set -euo pipefail
host=$1 server=$2 peer=$3 folder=$4
source "$(dirname "$0")/road_lib.sh"

start_at_home 120
tap_name Shop   # the shop button
arrive CShopScene
tap 188 112  # the second tab: diamonds and GP
arrive CShopScene
press 103 245  # its first card: the product popup
arrive CShopScene
tap 285 591  # the popup's buy button
arrive CShopScene
echo "shot $run/bought.png" >&5
end_road 1804 1792 1816 1794
expect_shots CShopScene.png CShopScene-
[ -s "$run/bought.png" ] || fail "no picture of the purchase"
echo "the road bought a product of the item shop with diamonds"
