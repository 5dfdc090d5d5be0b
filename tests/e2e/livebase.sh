#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A live board: a stand-in BBS (bbssim) rewrites callers' records in place and appends
# sign-ups while the sysop removes three other users one by one (or, with "same", gives three
# callers a new location), saving after each. The file at the end holds every sysop edit,
# every caller's last call and every sign-up. Prints the figures and how many questions the
# window asked.
#   livebase.sh NURVEL MAKESAMPLE BBSSIM [same]
set -euo pipefail

program=$1
makesample=$2
bbssim=$3
mode=${4:-other}
source "$(dirname "${BASH_SOURCE[0]}")/onecopy.sh"
one_copy "$program"
cp "$bbssim" "$work/bbssim"
"$makesample" --count 40 --seed 41 --output "$work/users.brv" >/dev/null
if [ "$mode" = same ]; then
  "$work/bbssim" names "$work/users.brv" 20 21 22 >"$work/removed.txt"
else
  "$work/bbssim" names "$work/users.brv" 1 2 3 >"$work/removed.txt"
fi
echo "$mode" >"$work/mode.txt"

cat >"$work/session.sh" <<'SESSION'
set -euo pipefail
work=$1
source "$2"
start_copy
box() { captioned Nurvel | head -n 1; }
caption() { caption_of "$main"; }
main=$(await_captioned 'User list [1/40]') \
  || fail "the main window did not appear"
# Callers: records 20 to 39; four sign-ups among 48 writes, one every 0.25 s.
"$work/bbssim" run "$work/users.brv" "$work/bbs.log" 20 39 4 48 250 &
bbs=$!
questions=0
while IFS= read -r name; do
  focus "$main"
  xdotool key ctrl+k ctrl+a
  xdotool type --delay 20 "$name"
  await "[[ \"\$(xdotool getwindowname $main)\" == 'User list [1/1]'* ]]" \
    || fail "the filter did not find $name (caption: $(caption))"
  # The one row shown, clicked, takes the focus from the filter.
  xdotool mousemove --window "$main" 50 70 click 1
  if [ "$(cat "$work/mode.txt")" = same ]; then
    # Its edit dialog: the location (after the name) typed over, OK by Enter.
    xdotool key Return
    await "[ -n \"\$(captioned 'Edit user')\" ]" \
      || fail "the edit dialog did not open"
    focus "$(captioned 'Edit user' | head -n 1)"
    xdotool key Tab ctrl+a
    xdotool type --delay 20 "Sysop's town"
    xdotool key Return
    await "[ -z \"\$(captioned 'Edit user')\" ]" \
      || fail "the edit dialog did not close"
  else
    xdotool key Delete
    await '[ -n "$(box)" ]' || fail "Remove asked no question"
    focus "$(box)"
    xdotool key y
    await "[[ \"\$(xdotool getwindowname $main)\" == 'User list [0/0]'* ]]" \
      || fail "$name was not removed (caption: $(caption))"
  fi
  focus "$main"
  xdotool key F2
  answer_merges
done <"$work/removed.txt"
wait "$bbs"
# The last writes are read again by the unchanged window, or merged into its edits and saved.
sleep 2
focus "$main"
xdotool key ctrl+k ctrl+a BackSpace
xdotool key F2
sleep 1
while [ -n "$(box)" ]; do
  questions=$((questions + 1))
  focus "$(box)"
  xdotool key m
  sleep 0.5
done
echo "$questions" >"$work/questions.txt"
focus "$main"
xdotool key alt+x
ended "$pid" || fail "the program did not end"
SESSION

timeout 110 bash "$(dirname "$0")/../support/xvfbrun.sh" bash "$work/session.sh" "$work" \
  "$(dirname "${BASH_SOURCE[0]}")/onecopy.sh"

mapfile -t removed <"$work/removed.txt"
if [ "$mode" = same ]; then
  for i in "${!removed[@]}"; do removed[i]="${removed[i]}=Sysop's town"; done
fi
figures=$("$work/bbssim" check "$work/users.brv" "$work/bbs.log" "${removed[@]}") \
  || { echo "e2e: $figures" >&2; exit 1; }
echo "e2e: a live board lost nothing: $figures, questions shown $(cat "$work/questions.txt")"
