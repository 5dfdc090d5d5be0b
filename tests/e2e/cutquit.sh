#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A cut user and quitting, with two running copies under one X server. Without a clipboard
# manager, quitting the copy that cut a user says the user will be lost and lets it stay; the
# other copy then pastes the user, and the first quits without that question. With a clipboard manager, the same quit asks nothing, the
# manager takes the clipboard over, and the other copy pastes the user after the first is gone.
#   cutquit.sh NURVEL MAKESAMPLE CLIPBOARDMANAGER
set -euo pipefail

program=$1
makesample=$2
manager=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/twocopies.sh"
two_copies "$program"
"$makesample" --count 30 --seed 21 --output "$work/a/users.brv" >/dev/null
"$makesample" --count 40 --seed 22 --output "$work/b/users.brv" >/dev/null
cp "$work/a/users.brv" "$work/a-before.brv"

cat >"$work/session.sh" <<'SESSION'
set -euo pipefail
work=$1
manager=$2
source "$3"
in_session
cut_user() { remove_user shift+Delete "$@"; }
paste_and_save() { # WINDOW COUNT: the second copy pastes at its end and saves
  focus "$1"
  xdotool key shift+Insert
  await "[[ \"\$(xdotool getwindowname $1)\" == 'User list [$2/$2]'* ]]" \
    || fail "the cut user was not pasted (caption: $(caption "$1"))"
  xdotool key F2
  await "[ \"\$(stat -c %s '$work/b/users.brv')\" = $(($2 * 624)) ]" \
    || fail "the second copy did not save $2 users"
}

# Without a clipboard manager.
a_pid=$(start a a1); pids+=("$a_pid")
b_pid=$(start b b); pids+=("$b_pid")
a=$(window_of 'User list [1/30]') || fail "the first copy's window did not appear"
b=$(window_of 'User list [1/40]') || fail "the second copy's window did not appear"
cut_user "$a" 3 30
focus "$a"
xdotool key alt+x
await_box || fail "quitting with the cut user on the clipboard asked nothing"
answer s
await_no_box || fail "Stay did not close the question"
# A key the copy answers after the question: had Stay quit, it would be gone by then.
focus "$a"
xdotool key Down
await "[[ \"\$(xdotool getwindowname $a 2>/dev/null)\" == 'User list [4/29]'* ]]" \
  || fail "the copy did not go on after Stay (caption: $(caption "$a"))"
kill -0 "$a_pid" || fail "the copy quit although Stay was chosen"
paste_and_save "$b" 41
# The other copy took the clipboard over with the user: only the unsaved cut is asked about.
focus "$a"
xdotool key alt+x
await_box || fail "no question about the unsaved changes"
answer n
ended "$a_pid" || fail "the copy did not end after Quit and No"
cp "$work/b/users.brv" "$work/b-first.brv"

# With a clipboard manager: no question, and the user outlives its copy.
"$manager" >"$work/manager.log" 2>&1 &
pids+=($!)
await "grep -qx ready '$work/manager.log'" || fail "the clipboard manager did not start"
rm -f "$work/a/nurvel.ini" # so that it starts on row 1 again
a_pid=$(start a a2); pids+=("$a_pid")
a=$(window_of 'User list [1/30]') || fail "the first copy's window did not come back"
cut_user "$a" 4 30
focus "$a"
xdotool key F2
await "[ \"\$(stat -c %s '$work/a/users.brv')\" = $((29 * 624)) ]" \
  || fail "the first copy did not save 29 users"
xdotool key alt+x
ended "$a_pid" || fail "the copy asked something or did not end with a clipboard manager running"
grep -qx 'saved 624 bytes' "$work/manager.log" || fail "the clipboard manager got no user"
paste_and_save "$b" 42
focus "$b"
xdotool key alt+x
ended "$b_pid" || fail "the second copy did not end"
SESSION

timeout 110 bash "$(dirname "$0")/../support/xvfbrun.sh" bash "$work/session.sh" "$work" "$manager" \
  "$here/twocopies.sh"

record() { dd if="$1" bs=624 skip="$2" count=1 status=none; }
# The first run cut the third user and did not save; the second cut the fourth.
cmp <(record "$work/a-before.brv" 2) <(record "$work/b/users.brv" 40) \
  || { echo "e2e: the user pasted after Stay differs from the cut one" >&2; exit 1; }
cmp <(record "$work/a-before.brv" 3) <(record "$work/b/users.brv" 41) \
  || { echo "e2e: the user kept by the manager differs from the cut one" >&2; exit 1; }
cmp <(head -c $((3 * 624)) "$work/a-before.brv") <(head -c $((3 * 624)) "$work/a/users.brv") \
  || { echo "e2e: the first base lost other users" >&2; exit 1; }
echo "e2e: a cut user is asked about at quitting, and survives through a clipboard manager"
