#!/usr/bin/env bash
# host_arguments.sh HOST ASSETS: arguments and folders the host cannot run with end at once with a one-line reason
# and a non-zero exit (a flag in the place of a value included): after a bad argument one more line says where the
# options are (the usage would bury the reason), and a file where a folder belongs is named as such; --help
# succeeds; SIGTERM is reported as itself; --clock sets the game's wall clock; an empty folder name is refused; the
# commands on standard input: help lists them, an unknown one gets one line, scenes lists the ids, nodes lists the
# shown nodes, a wait for a scene the game does not know is refused at once (a 60 s wait would outlast the run's
# limit), a wait that fails sets the exit status.
set -euo pipefail
host=$1 assets=$2
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
mkdir -p "$work/data" "$work/empty"
touch "$work/file"
fail=0
hint="game-host --help lists the options"

# args | exit code | text of the reason
cases=(
  "--seconds -5|2|--seconds takes a number of seconds, 0 or more (got -5)"
  "--seconds -1|2|--seconds takes a number of seconds, 0 or more (got -1)"
  "--seconds NaN|2|--seconds takes a number of seconds, 0 or more (got NaN)"
  "--seconds|2|--seconds needs a value"
  "--data --trace|2|--data needs a value"
  "--shots --seconds 5|2|--shots needs a value"
  "--width 0|2|--width takes a whole number of pixels from 1 to 16384 (got 0)"
  "--height x|2|--height takes a whole number of pixels from 1 to 16384 (got x)"
  "--clock -1|2|--clock takes whole seconds since 1970, from 0 to 253402300799 (got -1)"
  "--clock noon|2|--clock takes whole seconds since 1970, from 0 to 253402300799 (got noon)"
  "--clock|2|--clock needs a value"
  "--bogus|2|unknown argument --bogus"
  "--data $work/file|1|--data $work/file is a file, not a folder"
  "--assets $work/file|1|--assets $work/file is a file, not a folder"
  "--assets $work/missing|1|--assets $work/missing: no such folder"
  "--assets $work/empty|1|--assets $work/empty is empty"
  "--shots $work/file|1|--shots $work/file is a file, not a folder"
  "--shots $work/file/pictures|1|cannot make the --shots folder $work/file/pictures: $work/file is a file, not a folder"
  "--data $work/file/data|1|cannot make the data folder under $work/file/data: $work/file is a file, not a folder"
)
for c in "${cases[@]}"; do
  IFS='|' read -r args code text <<< "$c"
  # shellcheck disable=SC2086
  set +e
  out=$(timeout 60 "$host" --data "$work/data" --assets "$assets" $args < /dev/null 2>&1)
  got=$?
  set -e
  # The reason alone, and after a bad argument one line on where the options are: never the usage.
  want="game-host: $text"
  [[ $code == 2 ]] && want+=$'\n'"$hint"
  if [[ $got != "$code" ]] || [[ $out != "$want" ]]; then
    echo "FAIL [$args]: exit $got (want $code)"; echo "$out" | head -5; fail=1
  fi
done

# An empty folder name would be the working directory, and one of spaces alone would make a folder named by
# spaces: both refused like any other unusable value.
for value in "" "  "; do
  [[ -z $value ]] && kind="an empty" || kind="a blank"
  for flag in --data --assets --shots; do
    set +e
    out=$(cd "$work/empty" && timeout 60 "$host" --data "$work/data" --assets "$assets" "$flag" "$value" < /dev/null 2>&1)
    got=$?
    set -e
    if [[ $got != 2 ]] || [[ $out != "game-host: $flag takes a folder (got $kind value)"$'\n'"$hint" ]]; then
      echo "FAIL [$flag \"$value\"]: exit $got (want 2)"; echo "$out" | head -3; fail=1
    fi
  done
done
if [ -n "$(ls -A "$work/empty")" ]; then echo "FAIL: an empty or blank value made something in the working directory"; fail=1; fi

# SIGTERM: the host stops, says so, and exits 143; a wait it cuts short says how long it waited, not its limit.
mkfifo "$work/term.in"
"$host" --data "$work/data" --assets "$assets" < "$work/term.in" > "$work/term.log" 2>&1 &
pid=$!
exec 7> "$work/term.in"
# The command list comes from the frames once the wait after it has been taken up: then the wait runs.
printf 'help\nwait CHomeScene 60\n' >&7
for i in $(seq 400); do grep -q "clock T " "$work/term.log" && break; sleep 0.05; done
sleep 1
kill -TERM "$pid"
set +e; wait "$pid"; got=$?; set -e
exec 7>&-
if [[ $got != 143 ]] || ! grep -q "stopped (SIGTERM)" "$work/term.log"; then
  echo "FAIL [SIGTERM]: exit $got"; tail -3 "$work/term.log"; fail=1
fi
if ! grep -qE "^\[host\] wait CHomeScene: cut short after [0-9]+\.[0-9] s by the host's stop" "$work/term.log" ||
   grep -q "wait CHomeScene: failed after 60 s" "$work/term.log"; then
  echo "FAIL [SIGTERM]: the wait's line"; grep "wait " "$work/term.log"; fail=1
fi

# --help prints the usage on standard output and succeeds; no folder is made from the flags.
set +e
out=$(cd "$work" && timeout 60 "$host" --help 2> /dev/null)
got=$?
set -e
if [[ $got != 0 ]] || ! grep -q "^usage: game-host" <<< "$out"; then echo "FAIL [--help]: exit $got"; fail=1; fi
if [ -e "$work/--trace" ]; then echo "FAIL: a folder named --trace"; fail=1; fi

# help lists the commands; an unknown command gets one line; scenes lists the scene ids; a wait that cannot be met
# (for a scene or for a node shown) fails with its reason and makes the exit status 3; a wait for nothing shown is a
# bad command.
set +e
out=$( (echo help; echo bogus now; echo scenes; echo "wait SplashLayer 30"; echo nodes; echo "nodes a b"; echo "clock x"; echo "clock 1700000000"; echo "wait CNoSuchScene 60"; echo "wait shown"; echo "wait shown NoSuchPopup 1"
        echo "wait touchable NoSuchButton 1"; echo quit) |
       timeout 60 "$host" --data "$work/data" --assets "$assets" 2>&1)
got=$?
set -e
for want in "shot FILE          a PNG of the running scene" "tap NAME \[N\]" "wait SCENE \[S\]" \
            "^\[host\] unknown command: bogus (help lists the commands)$" "^6 JQSCENE_HOME$" "^30 JQSCENE_ELITE_WORLDCUP$" \
            "^\[host\] wait CNoSuchScene: refused, the game knows no scene of that name" "wait shown WORD \[S\]" \
            "nodes \[--all\] \[WORD\]" "text WORD          the text field holding the keyboard emptied" "^\[host\] [0-9]* nodes\? shown on SplashLayer (name, class, centre X Y, touch, text):$" "^Back  stage::LevelSprite  285.0 413.0  -$" \
            "^\[host\] bad command: wait shown (wait SCENE \[S\], wait shown WORD \[S\] or wait touchable NAME \[S\])$" \
            "^\[host\] wait shown NoSuchPopup: failed after 1 s" "wait touchable NAME \[S\]" \
            "^\[host\] wait touchable NoSuchButton: failed after 1 s" "^\[host\] bad command: nodes a b (nodes \[--all\] \[WORD\])$" \
            "^\[host\] bad command: clock x (clock T)$" "^stage: wall clock 2023-11-14 22:13:20, moving on with the frames$"; do
  if ! grep -q -- "$want" <<< "$out"; then echo "FAIL [commands]: missing $want"; fail=1; fi
done
if [[ $(grep -c "bogus" <<< "$out") != 1 ]]; then echo "FAIL [commands]: the unknown command took more than a line"; fail=1; fi
if [[ $got != 3 ]]; then echo "FAIL [commands]: exit $got after a failed wait (want 3)"; fail=1; fi
# names off / on switch the placeholder names; another word is refused.
out=$( (echo names off; echo names on; echo names sideways; echo quit) | timeout 60 "$host" --data "$work/data" --assets "$assets" 2>&1)
if ! grep -q "\[host\] names off" <<< "$out" || ! grep -q "\[host\] names on" <<< "$out" || ! grep -q "bad command: names sideways (names off|on)$" <<< "$out"; then
  echo "FAIL [names]"; echo "$out" | tail -5; fail=1
fi
# --clock: the game's wall clock starts at that second (local time, here UTC), whenever the host runs.
out=$( (echo quit) | TZ=UTC timeout 60 "$host" --data "$work/data" --assets "$assets" --clock 1700000000 2>&1)
if ! grep -q "wall clock 2023-11-14 22:13:20, moving on with the frames" <<< "$out"; then
  echo "FAIL [--clock]"; echo "$out" | head -5; fail=1
fi
[[ $fail == 0 ]] && echo "every bad argument refused with its reason"
exit $fail
