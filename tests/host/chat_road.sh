#!/usr/bin/env bash
# chat_road.sh HOST PATCH_SERVER GAME_PEER CHAT_PEER FOLDER: the host on a fresh data folder against the local game,
# chat and patch peers (the zones name the chat peer), one tap on the title's start button: the chat logs in after
# the club information, the home screen puts it into a chat room, and the ticker shows the peer's two greetings.
set -euo pipefail
host=$1 server=$2 peer=$3 chat=$4 folder=$5
work=$(mktemp -d)
pids=()
trap 'exec 3>&- 4>&- 5>&- 6>&- || true; for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT

mkfifo "$work/peer.in" "$work/chat.in" "$work/patch.in" "$work/host.in"
"$peer" < "$work/peer.in" > "$work/peer.out" 2> "$work/peer.err" &
pids+=($!)
exec 3> "$work/peer.in"
"$chat" --user chat-77 77 "Local Lions" < "$work/chat.in" > "$work/chat.out" &
pids+=($!)
exec 6> "$work/chat.in"
for i in $(seq 100); do grep -q "game peer" "$work/peer.out" 2>/dev/null && grep -q "chat peer" "$work/chat.out" 2>/dev/null && break; sleep 0.05; done
game=$(sed -n 's/^game peer //p' "$work/peer.out")
chataddr=$(sed -n 's/^chat peer //p' "$work/chat.out")
[ -n "$game" ] && [ -n "$chataddr" ] || { echo "no game or chat peer"; exit 1; }
"$server" --folder "$folder" --game "$game" --chat "$chataddr" < "$work/patch.in" > "$work/patch.out" &
pids+=($!)
exec 4> "$work/patch.in"
for i in $(seq 100); do grep -q "patch server" "$work/patch.out" 2>/dev/null && break; sleep 0.05; done
export GAME_PATCH_SERVER=$(sed -n 's/^patch server //p' "$work/patch.out")
"$host" --seconds 60 --width 569 --height 853 --data "$work/data" < "$work/host.in" > "$work/host.log" 2>&1 &
hostpid=$!
pids+=($hostpid)
exec 5> "$work/host.in"
for i in $(seq 400); do grep -q "PlatformBridge::onLoginSuccess" "$work/host.log" && break; sleep 0.05; done
sleep 1
echo "tap 285 553" >&5
for i in $(seq 600); do grep -q "ticker: record of type 0" "$work/host.log" && break; sleep 0.05; done
echo quit >&5
wait "$hostpid" || true
for line in "chat: logging in to $chataddr" "chat: in the lobby" "scene: CHomeScene" "chat: in a chat room" \
            "ticker: record of type 3" "ticker: record of type 0"; do
  grep -q -- "$line" "$work/host.log" || { echo "missing \"$line\""; cat "$work/host.log"; exit 1; }
done
grep -q "chat login" "$work/chat.out" || { echo "the chat peer saw no login"; exit 1; }
if grep -q "chat-77" "$work/host.log"; then echo "the member-info text was logged"; exit 1; fi
echo "the chat logged in, entered a room from home and showed both greetings on the ticker"
