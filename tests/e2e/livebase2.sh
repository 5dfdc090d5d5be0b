#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A live board and two running copies on its base: the stand-in BBS (bbssim) rewrites callers'
# records and appends sign-ups while each copy removes three users of its own, saving after
# each removal. The file at the end holds both copies' removals, every caller's last call and
# every sign-up. Prints the figures and how many questions the windows asked.
#   livebase2.sh NURVEL MAKESAMPLE BBSSIM
set -euo pipefail

program=$1
makesample=$2
bbssim=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/twocopies.sh"
two_copies "$program"
cp "$bbssim" "$work/bbssim"
"$makesample" --count 40 --seed 43 --output "$work/a/users.brv" >/dev/null
"$work/bbssim" names "$work/a/users.brv" 1 2 3 >"$work/a-removes.txt"
"$work/bbssim" names "$work/a/users.brv" 5 6 7 >"$work/b-removes.txt"
printf '[startup]\nUsersFileName=%s\n' "$work/a/users.brv" >"$work/b/nurvel.ini"

cat >"$work/session.sh" <<'SESSION'
set -euo pipefail
work=$1
source "$2"
in_session
a_pid=$(start a a); pids+=("$a_pid")
a=$(window_of 'User list [1/40]') || fail "the first copy's window did not appear"
b_pid=$(start b b); pids+=("$b_pid")
await "[ \$(captioned 'User list' | wc -l) = 2 ]" \
  || fail "the second copy's window did not appear"
b=$(captioned 'User list' | grep -vx "$a" | head -n 1)
# Side by side, so that a click on one never lands on the other.
xdotool windowmove --sync "$a" 0 0
xdotool windowmove --sync "$b" 640 0
"$work/bbssim" run "$work/a/users.brv" "$work/bbs.log" 20 39 4 48 250 &
bbs=$!
questions=0
remove_and_save() { # WINDOW NAME
  focus "$1"
  xdotool key ctrl+k ctrl+a
  xdotool type --delay 20 "$2"
  await "[[ \"\$(xdotool getwindowname $1)\" == 'User list [1/1]'* ]]" \
    || fail "the filter did not find $2 (caption: $(caption "$1"))"
  xdotool mousemove --window "$1" 50 70 click 1
  xdotool key Delete
  await '[ -n "$(box)" ]' || fail "Remove asked no question"
  focus "$(box)"
  xdotool key y
  await "[[ \"\$(xdotool getwindowname $1)\" == 'User list [0/0]'* ]]" \
    || fail "$2 was not removed (caption: $(caption "$1"))"
  focus "$1"
  xdotool key ctrl+k ctrl+a BackSpace
  save_answering "$1" "$work/a/users.brv"
}
for i in 1 2 3; do
  remove_and_save "$a" "$(sed -n "${i}p" "$work/a-removes.txt")"
  remove_and_save "$b" "$(sed -n "${i}p" "$work/b-removes.txt")"
done
wait "$bbs"
# Neither copy holds an edit of its own now; a last save asks about the board's last writes if
# one has not read them yet.
for win in "$a" "$b"; do
  focus "$win"
  xdotool key F2
  answer_merges
done
echo "$questions" >"$work/questions.txt"
echo "${conflicts:-0}" >"$work/conflicts.txt"
for win in "$a" "$b"; do
  focus "$win"
  xdotool key alt+x
done
ended "$a_pid" || fail "the first copy did not end"
ended "$b_pid" || fail "the second copy did not end"
pids=()
SESSION

timeout 110 bash "$(dirname "$0")/../support/xvfbrun.sh" bash "$work/session.sh" "$work" \
  "$here/twocopies.sh"

mapfile -t removed < <(cat "$work/a-removes.txt" "$work/b-removes.txt")
figures=$("$work/bbssim" check "$work/a/users.brv" "$work/bbs.log" "${removed[@]}") \
  || { echo "e2e: twocopies: $figures" >&2; exit 1; }
echo "e2e: twocopies: a live board lost nothing: $figures, questions shown $(cat "$work/questions.txt") (conflicts dialogs $(cat "$work/conflicts.txt"))"
