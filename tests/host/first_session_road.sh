#!/usr/bin/env bash
# first_session_road.sh RUN BUILD README: the README's first session as a newcomer pastes it, all its lines at once,
# into the developer's own command, scripts/run (RUN), on the build as it stands (BUILD): the tap on the title's
# start button, sent before the splash and the patch have passed, waits for the title to show the button and
# reaches home, whose nodes it lists; the quiet log has no line of the texture cache's listing. Then taps that
# change nothing, each said so in one line: the title's panel (no touch reaches it), and at home the grade's
# picture (a touch the screen claims and does nothing with); with --verbose the texture cache's listing is there.
set -euo pipefail
script=$1 build=$2 readme=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export RUN_PREBUILT=1 BUILD_DIR=$build
fail() {
  echo "$1"
  cat "$work/run.log"
  exit 1
}

# The README's line, as it stands there: printf '...' | scripts/run
line=$(grep -m1 -E "^printf '[^']*' \| scripts/run$" "$readme") || { echo "the README has no first session to paste"; exit 1; }
commands=${line#printf \'}
commands=${commands%%\'*}
[[ $commands == *"tap pop_btn04"* ]] || { echo "the README's first session taps no start button: $line"; exit 1; }
status=0
# shellcheck disable=SC2059
printf "$commands" | timeout 280 "$script" --data "$work/data" > "$work/run.log" 2>&1 || status=$?
[ "$status" = 0 ] || fail "the README's first session ended with $status"
grep -qE '^\[host\] tap pop_btn04 at [0-9.]+ [0-9.]+ claimed$' "$work/run.log" || fail "the start button was not tapped"
grep -q '^\[host\] wait CHomeScene: settled after ' "$work/run.log" || fail "home was never reached"
grep -qE '^\[host\] [0-9]+ nodes shown on CHomeScene \(name, class, centre X Y, touch, text\):$' "$work/run.log" ||
  fail "nodes listed nothing of home"
grep -qE '^Mode  stage::LevelSprite  [0-9.]+ [0-9.]+  touch$' "$work/run.log" || fail "home's mode button is not listed"
if grep -q "texture: " "$work/run.log"; then fail "the quiet log has texture lines"; fi

# Taps that change nothing: one line each.
status=0
printf 'tap title_panel\ntap pop_btn04\nwait CHomeScene\ntap Close\nwait CHomeScene\ntap Grade\nwait CHomeScene\nquit\n' |
  timeout 280 "$script" --verbose --data "$work/data2" > "$work/run.log" 2>&1 || status=$?
[ "$status" = 0 ] || fail "the second session ended with $status"
grep -qE '^\[host\] tap title_panel at [0-9.]+ [0-9.]+ not claimed$' "$work/run.log" ||
  fail "the title's panel was not tapped, or its tap was claimed"
grep -q '^\[host\] tap Grade: claimed, but nothing changed within 30 frames (the same scene, the same screen, no request)$' \
  "$work/run.log" || fail "the grade's tap did not say it changed nothing"
[ "$(grep -c "nothing changed within" "$work/run.log")" = 1 ] || fail "a tap that changed something said it did not"
grep -qE '^stage: texture: [0-9]+ textures$' "$work/run.log" || fail "--verbose has no texture cache listing"
echo "the README's first session pasted at once reached home and listed it; taps that did nothing said so"
