#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a copy of the built program beside a generated user base under its own X server,
# types a user's name into the filter (Ctrl+K), removes the one user shown through the Users
# menu, saves with F2, empties the filter with Esc (which must not quit) and quits with a
# second Esc. The saved file must be the original without that user's 624 bytes.
#   filter.sh NURVEL MAKESAMPLE NURVEL-USERS
set -euo pipefail

program=$1
makesample=$2
users=$3
source "$(dirname "${BASH_SOURCE[0]}")/onecopy.sh"
one_copy "$program"
"$makesample" --count 150 --seed 11 --output "$work/users.brv" >/dev/null
cp "$work/users.brv" "$work/original.brv"

# The first user, in file order, whose ASCII name no other user's four filtered fields hold.
"$users" list "$work/users.brv" --fields Name,Alias,Location,Organization --sort none \
  --format csv | tail -n +2 >"$work/users.csv"
index=0
name=
while IFS= read -r line; do
  candidate=${line%%,*}
  if [[ $candidate =~ ^[A-Za-z\ ]+$ ]] && [ "$(grep -Fic -- "$candidate" "$work/users.csv")" = 1 ]; then
    name=$candidate
    break
  fi
  index=$((index + 1))
done <"$work/users.csv"
[ -n "$name" ] || { echo "e2e: no user with a name of its own" >&2; exit 1; }

cat >"$work/session.sh" <<'SESSION'
set -euo pipefail
work=$1
name=$2
source "$3"
start_copy

caption() { xdotool getwindowname "$main" 2>/dev/null || true; }
await_caption() { # PATTERN
  await "[[ \"\$(xdotool getwindowname $main)\" == $1* ]]" \
    || fail "the caption is '$(caption)', not $1"
}

main=$(await_captioned 'User list [1/150]') \
  || fail "the main window did not appear"
focus "$main"

xdotool key ctrl+k
xdotool type --delay 30 "$name"
await_caption "'User list [1/1]'"

# Users > Remove user, answered Yes; the filter then shows nobody.
menu_item u r || fail "the Users menu did not open"
box=$(await_captioned Nurvel) \
  || fail "Remove asked no question"
focus "$box"
xdotool key y
await_caption "'User list [0/0]'"

focus "$main"
xdotool key F2
await "[ \$(stat -c %s '$work/users.brv') -eq $((149 * 624)) ]" || fail "F2 did not save"

# Esc in the filter empties it and the program goes on; Esc in the grid quits.
xdotool key Escape
await_caption "'User list ['*'/149]'"
kill -0 "$pid" || fail "Esc in the filter ended the program"
xdotool key Escape
ended "$pid" \
  || fail "the program did not end after Esc in the grid"
trap - EXIT
wait "$pid" || fail "the program ended with an error"
SESSION

timeout 100 bash "$(dirname "$0")/../support/xvfbrun.sh" bash "$work/session.sh" "$work" "$name" \
  "$(dirname "${BASH_SOURCE[0]}")/onecopy.sh"

{
  head -c $((index * 624)) "$work/original.brv"
  tail -c +$(((index + 1) * 624 + 1)) "$work/original.brv"
} >"$work/expected.brv"
cmp "$work/expected.brv" "$work/users.brv"
echo "e2e: the filtered Remove took out exactly $name (record $index)"
