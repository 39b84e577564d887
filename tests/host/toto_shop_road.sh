#!/usr/bin/env bash
# toto_shop_road.sh HOST PATCH_SERVER GAME_PEER FOLDER [SHOTS]: the host on a fresh data folder against the local
# peers, into the TOTO ticket shop and a purchase there: home's event banner opens the TOTO screen, whose shop button
# opens the ticket shop on the peer's four products (10 balls for 3 tickets, three training items for 2, the ticket
# package for 4, an item sold once for 1); the first card opens the product popup, whose text is the ticket shop's
# own balls row's, its buy button sends the purchase, and the peer takes 3 of the account's 6 tickets and gives the
# balls: the shop's ticket balance shows 3, the top bar 15 balls, and the peer's wallet the same totals. Then a
# second card, the three training items for 2 tickets, is bought into the inventory, and the back button returns to
# the TOTO screen. The host's pictures of every settled screen and popup are kept in SHOTS when given.
set -euo pipefail
host=$1 server=$2 peer=$3 folder=$4 shots=${5:-}
source "$(dirname "$0")/road_lib.sh"

start_at_home 180
grep -q "game peer: wallet 500 diamonds, 30000 GP, 5 balls, 6 tickets" "$run/peer.err" || fail "not the sample wallet"
tap_name home_event_icon  # the event list: the one banner
arrive CHomeScene
tap_name banner0
arrive CTOTOScene
tap_name Shop
arrive CTOTOShopScene
echo "shot $run/shots/products-CTOTOShopScene.png" >&5
tap_name Body0  # 10 balls for 3 tickets
see CPopupBuyItem
# The popup's text is the ticket shop's own row's, which tells of tickets.
echo "nodes tickets" >&5
wait_for '^-  stage::TextLabel  [0-9.]+ [0-9.]+  -  "Balls for your matches, paid in tickets\."$' ||
  fail "the balls' popup does not tell of tickets"
tap_name Buy
arrive CTOTOShopScene
for i in $(seq 100); do grep -q "game peer: wallet .* 15 balls, 3 tickets" "$run/peer.err" && break; sleep 0.05; done
grep -q "game peer: wallet 500 diamonds, 30000 GP, 15 balls, 3 tickets" "$run/peer.err" ||
  fail "the peer's wallet does not hold the balls bought and the tickets left"
tap_name Close  # the popup stays open after a purchase of a product without a limit
arrive CTOTOShopScene
echo "shot $run/shots/balls-CTOTOShopScene.png" >&5
tap_name Body1  # three training items for 2 tickets
see CPopupBuyItem
tap_name Buy
arrive CTOTOShopScene
tap_name Close
arrive CTOTOShopScene
echo "shot $run/shots/items-CTOTOShopScene.png" >&5
tap_name Back
arrive CTOTOScene
end_road 3072 1826 1828
[ "$(grep -c "request 1828 " "$run/peer.err")" = 2 ] || fail "not two ticket-shop purchases"
grep -q "game peer: wallet 500 diamonds, 30000 GP, 15 balls, 1 tickets" "$run/peer.err" ||
  fail "the second purchase did not take its 2 tickets"
expect_all_served
expect_shots CTOTOShopScene.png CTOTOShopScene-CPopupBuyItem products-CTOTOShopScene balls-CTOTOShopScene \
  items-CTOTOShopScene
echo "the road bought 10 balls and three training items for tickets in the TOTO ticket shop"
