#!/usr/bin/env bash
# contract_road.sh HOST PATCH_SERVER GAME_PEER FOLDER [SHOTS]: the host on a fresh data folder against the local
# peers, into the contract shop and an exchange there: the peer lists a second notice (game-peer --contract-notice)
# whose banner in home's event list opens the contract shop; the shop shows the account's contracts (read left to
# right high 1, middle 0, low 2, special 0) and the peer's three products, of which the one priced in middle
# contracts cannot be exchanged. The first product (60 diamonds for a low and a high contract) opens the exchange
# popup; its OK sends the exchange, the peer takes the contracts and gives the diamonds: the counts drop to 0 and 1,
# the top bar's diamonds rise from 500 to 560, the received-item popup names the diamonds, and the first product,
# its high contract no longer covered, cannot be exchanged again. The back button returns home. The host's pictures
# of every settled screen and popup are kept in SHOTS when given.
set -euo pipefail
host=$1 server=$2 peer=$3 folder=$4 shots=${5:-}
source "$(dirname "$0")/road_lib.sh"

# exchangeable N: the N-th product's exchange button (named by its index) takes touches; not_exchangeable N: it
# does not (the host's wait for it gives up after a few seconds).
exchangeable() {
  host_wait "touchable $1" 60 || fail "product $1 cannot be exchanged"
}
not_exchangeable() {
  if host_wait "touchable $1" 3; then fail "product $1 can be exchanged"; fi
}

start_at_home 180 --contract-notice
tap_name home_event_icon  # the event list: the TOTO's banner, then the contract shop's
arrive CHomeScene
tap_name banner1
arrive CContractShopScene
exchangeable 0
exchangeable 1
not_exchangeable 2
tap 373 351  # the first product's exchange button
see CPopupExchangeItem
tap_name OK  # the popup's OK: the exchange goes to the peer
see CPopupGetItemUI  # it names the diamonds; the shop below shows the new counts and the top bar's 560
echo "shot $run/shots/exchanged-CContractShopScene.png" >&5
arrive CContractShopScene
not_exchangeable 0
exchangeable 1
tap_name Back
arrive CHomeScene
end_road 1836 1838
[ "$(grep -c "request 1838 " "$run/peer.err")" = 1 ] || fail "not one exchange"
expect_all_served
expect_shots CContractShopScene.png CContractShopScene-CPopupExchangeItem exchanged-CContractShopScene
echo "the road exchanged a low and a high contract for 60 diamonds in the contract shop and came back home"
