#!/usr/bin/env bash
# Starts the real window on the present display, clicks its way into a game and out again, and ends it with a signal.
# What the clicks did is read back from the saved data. Usage: window_check.sh BIN_FOLDER
set -euo pipefail
bin=$(realpath "$1")
home=$(mktemp -d)
trap 'kill "${game:-}" 2>/dev/null || true; rm -rf "$home"' EXIT

# At a stage point. The window is kept at half the stage's size.
click() {
  xdotool mousemove --window "$window" $(($1 / 2)) $(($2 / 2)) click 1
  sleep 0.8
}

stored() {
  python3 -c 'import sqlite3, sys
print(sqlite3.connect(sys.argv[1]).execute("SELECT value FROM preferences WHERE key = ?", sys.argv[2:]).fetchone()[0])' \
    "$home/tolvani/preferences.sqlite" "$1" 2>/dev/null || true
}

expect() {
  for _ in {1..100}; do
    [[ $(stored "$1") == "$2" ]] && return
    sleep 0.3
  done
  echo "window check: $1 is $(stored "$1"), not $2" >&2
  exit 1
}

cd /
XDG_DATA_HOME=$home LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 LANGUAGE='' SDL_AUDIODRIVER=dummy "$bin/tolvani" 2>"$home/log" &
game=$!
expect CurrentLanguage German
expect FirstTime 0 # the menu has started
window=$(timeout 30 xdotool search --sync --onlyvisible --name 'Tolvani Brain Games')
xdotool windowsize "$window" 540 1020
sleep 0.5

for _ in 1 2 3 4; do click 996 850; done # on to the Flex category
click 540 1700                           # SELECT
click 540 1515                           # START, on BrainShift's card
expect CurrentLevel 3

click 120 120  # pause
click 540 1210 # quit, which comes back to the card
click 120 120  # back to the categories
expect Catagory Flex

kill -TERM "$game"
wait "$game"
if grep -E '^(error|warning)' "$home/log"; then exit 1; fi
echo "window check: passed"
