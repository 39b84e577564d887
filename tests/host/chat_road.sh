#!/usr/bin/env bash
# chat_road.sh HOST PATCH_SERVER GAME_PEER CHAT_PEER FOLDER: the host on a fresh data folder against the local game,
# chat and patch peers (the zones name the chat peer), one tap on the title's start button: the chat logs in after
# the club information, the home screen puts it into a chat room, and the ticker shows the peer's two greetings.
set -euo pipefail
host=$1 server=$2 peer=$3 chat=$4 folder=$5
source "$(dirname "$0")/road_lib.sh"

start_road 90
wait_for "ticker: record of type 0" || fail "no lobby notice on the ticker"
end_road
expect_log "chat: logging in to $chataddr" "chat: in the lobby" "scene: CHomeScene" "chat: in a chat room" \
           "ticker: record of type 3" "ticker: record of type 0"
grep -q "chat login" "$run/chat.out" || fail "the chat peer saw no login"
if grep -q "chat-77" "$run/host.log"; then fail "the member-info text was logged"; fi
echo "the chat logged in, entered a room from home and showed both greetings on the ticker"
