#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a copy of the built program under its own X server on a generated base with one user
# of a name of its own in the middle, finds that user with the filter, removes it, saves,
# takes the removal back with Edit > Undo and saves again: the file must be the original, byte
# for byte, the user back in its place.
#   undo.sh NURVEL MAKESAMPLE
set -euo pipefail

program=$1
makesample=$2
source "$(dirname "${BASH_SOURCE[0]}")/onecopy.sh"
one_copy "$program"
"$makesample" --count 150 --seed 5 --output "$work/sample.brv" >/dev/null
# Record 41: the name, length byte first, and every other byte 0.
{
  head -c $((40 * 624)) "$work/sample.brv"
  printf '\013Zyxwvut Qpr'
  head -c $((624 - 12)) /dev/zero
  tail -c +$((40 * 624 + 1)) "$work/sample.brv"
} >"$work/users.brv"
cp "$work/users.brv" "$work/original.brv"

cat >"$work/session.sh" <<'SESSION'
set -euo pipefail
work=$1
source "$2"
start_copy

caption() { xdotool getwindowname "$main" 2>/dev/null || true; }
await_caption() { # PATTERN
  await "[[ \"\$(xdotool getwindowname $main)\" == $1* ]]" \
    || fail "the caption is '$(caption)', not $1"
}
await_size() { # RECORDS
  await "[ \$(stat -c %s '$work/users.brv') -eq $(($1 * 624)) ]" \
    || fail "the base does not hold $1 users"
}

main=$(await_captioned 'User list [1/151]') \
  || fail "the main window did not appear"
focus "$main"

xdotool key ctrl+k
xdotool type --delay 30 zyxwvut
await_caption "'User list [1/1]'"

# Users > Remove user, answered Yes, then F2.
menu_item u r || fail "the Users menu did not open"
box=$(await_captioned Nurvel) \
  || fail "Remove asked no question"
focus "$box"
xdotool key y
await_caption "'User list [0/0]'"
focus "$main"
xdotool key F2
await_size 150

# Edit > Undo brings the user back into the filtered grid; F2 writes it where it was.
menu_item e u || fail "the Edit menu did not open"
await_caption "'User list [1/1]'"
xdotool key F2
await_size 151

# Esc empties the filter, the second quits without a question: nothing is left unsaved.
xdotool key Escape
await_caption "'User list ['*'/151]'"
xdotool key Escape
ended "$pid" || fail "the program did not end after Esc"
trap - EXIT
wait "$pid" || fail "the program ended with an error"
SESSION

timeout 100 bash "$(dirname "$0")/../support/xvfbrun.sh" bash "$work/session.sh" "$work" \
  "$(dirname "${BASH_SOURCE[0]}")/onecopy.sh"

cmp "$work/original.brv" "$work/users.brv"
echo "e2e: the undone removal saved the original base again"
