#!/usr/bin/env bash
# settings_road.sh HOST PATCH_SERVER GAME_PEER FOLDER [SHOTS]: the host on a fresh data folder against the local
# peers, through the settings screen's three tabs from home's menu button (it opens the options tab): the music
# switched off on the device and the push notices off on the peer (its answer ends the connecting overlay); the help
# tab and a topic's page; the coupon tab, where a code typed in lower case is sent upper-cased under the coupon
# cipher, the peer redeems it ("Coupon accepted: the reward is in your mailbox.") and the mailbox is refreshed, then
# a code the peer knows as expired is refused ("This coupon has expired.", the code left in the field). Back home, the
# mailbox lists the coupon's gift on top (a coin chest); taking it puts its 1,000 GP on the top bar (30,000 to
# 31,000). The device keeps both options off. The host's pictures of every settled screen and popup are kept in SHOTS
# when given.
set -euo pipefail
host=$1 server=$2 peer=$3 folder=$4 shots=${5:-}
source "$(dirname "$0")/road_lib.sh"

start_at_home 240
tap_name Menu
arrive CSettingScene
tap_name op_1_0  # the music's off
arrive CSettingScene
tap_name op_1_3  # the push notices' off: asked of the peer
arrive CSettingScene
echo "shot $run/shots/options-CSettingScene.png" >&5
tap_name TabButton0  # the help topics
arrive CSettingScene
echo "shot $run/shots/help-CSettingScene.png" >&5
tap_name Node0  # the first topic: its page
arrive CSettingScene
echo "shot $run/shots/topic-CSettingScene.png" >&5
tap_name TabButton2  # the coupon tab
arrive CSettingScene
tap_name st_coupon_txtbox  # the field takes the keyboard
arrive CSettingScene
echo "text localleague1" >&5
arrive CSettingScene
echo "shot $run/shots/typed-CSettingScene.png" >&5
tap_name pop_btn04  # redeemed: the toast, the field emptied
arrive CSettingScene
tap_name st_coupon_txtbox
arrive CSettingScene
echo "text OLDSEASON001" >&5
arrive CSettingScene
tap_name pop_btn04  # refused: the toast, the code kept
arrive CSettingScene
echo "shot $run/shots/refused-CSettingScene.png" >&5
tap_name Back
arrive CHomeScene
tap_name Mail
arrive CHomeScene
echo "shot $run/shots/posts-CHomeScene.png" >&5
tap_name iv_btn 10  # the top row: the coupon's gift
arrive CHomeScene
echo "shot $run/shots/gift-CHomeScene.png" >&5
end_road 266 538 540 524
expect_all_served
# The device keeps the music off and, the peer having taken it, the push notices off.
settings=$(find "$run/data" -name settings.kv | head -1)
[ -n "$settings" ] || fail "no settings file"
grep -qx "OP_BGM	b	false" "$settings" || fail "the music is not kept off"
grep -qx "PushOn	i	0" "$settings" || fail "the push notices are not kept off"
[ "$(grep -c "request 538 " "$run/peer.err")" = 2 ] || fail "not two coupons sent"
# The refresh follows the redeemed coupon only.
[ "$(grep -c "request 540 " "$run/peer.err")" = 1 ] || fail "not one mailbox refresh"
[ "$(ls "$run/shots" | grep -c "CSettingScene-CPopupNoticeTopUI")" -ge 2 ] || fail "not two coupon toasts"
expect_shots CSettingScene.png options-CSettingScene help-CSettingScene topic-CSettingScene typed-CSettingScene \
  refused-CSettingScene posts-CHomeScene gift-CHomeScene
echo "the road switched the options, read a help topic, redeemed a coupon, had an expired one refused and took the coupon's gift"
