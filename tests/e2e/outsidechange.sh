#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two running copies under one X server on one user base. A save in one is an outside change
# for the other: unchanged, it offers to read the base again; with unsaved changes it says so
# once, and its Save asks before writing over the file ("Save anyway" here), keeping what it
# replaced in users.brv.bak.
#   outsidechange.sh NURVEL MAKESAMPLE
set -euo pipefail

program=$1
makesample=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/twocopies.sh"
two_copies "$program"
"$makesample" --count 30 --seed 31 --output "$work/a/users.brv" >/dev/null
cp "$work/a/users.brv" "$work/before.brv"
# Both copies ask before reading the base again.
printf '[startup]\nAutoReload=0\n' >"$work/a/nurvel.ini"
printf '[startup]\nUsersFileName=%s\nAutoReload=0\n' "$work/a/users.brv" >"$work/b/nurvel.ini"

cat >"$work/session.sh" <<'SESSION'
set -euo pipefail
work=$1
source "$2"
in_session
base=$work/a/users.brv

a_pid=$(start a a); pids+=("$a_pid")
a=$(window_of '^User list \[1/30\]') || fail "the first copy's window did not appear"
b_pid=$(start b b); pids+=("$b_pid")
await "[ \$(xdotool search --onlyvisible --name '^User list' | wc -l) = 2 ]" \
  || fail "the second copy's window did not appear"
b=$(xdotool search --onlyvisible --name '^User list' | grep -vx "$a" | head -n 1)

# The first removes a user and saves; the second, unchanged, reads the base again.
remove_user Delete "$a" 2 30
focus "$a"
xdotool key F2
await "[ \$(stat -c %s '$base') = $((29 * 624)) ]" || fail "the first copy did not save 29 users"
await_box || fail "the second copy did not offer to read the base again"
answer y
await "[[ \"\$(xdotool getwindowname $b)\" == 'User list ['*'/29]'* ]]" \
  || fail "the second copy did not read the base again (caption: $(caption "$b"))"
cp "$base" "$work/first-save.brv"

# Both change it; the first saves again, and the second, told once, asks at its Save.
remove_user Delete "$b" 5 29
remove_user Delete "$a" 10 29
focus "$a"
xdotool key F2
await "! cmp -s '$base' '$work/first-save.brv'" || fail "the first copy did not save again"
cp "$base" "$work/second-save.brv"
await_box || fail "the second copy, with unsaved changes, was not told"
answer Return
await_no_box || fail "the notice did not close"
focus "$b"
xdotool key F2
await_box || fail "the second copy's Save asked nothing"
answer s
await "! cmp -s '$base' '$work/second-save.brv'" || fail "Save anyway did not write"
# The first, unchanged since its save, is offered the second's base.
await_box || fail "the first copy was not offered the second's save"
answer n
await_no_box || fail "the offer did not close"
for win in "$a" "$b"; do
  focus "$win"
  xdotool key alt+x
done
ended "$a_pid" || fail "the first copy did not end"
ended "$b_pid" || fail "the second copy did not end"
pids=()
SESSION

timeout 110 xvfb-run -a -s "-screen 0 1280x800x24" bash "$work/session.sh" "$work" \
  "$here/twocopies.sh"

base=$work/a/users.brv
record() { dd if="$1" bs=624 skip="$2" count=1 status=none; }
# The second copy's base: the first save (record 1 gone) less its own record 5.
cmp <(head -c $((4 * 624)) "$work/first-save.brv") <(head -c $((4 * 624)) "$base") \
  || { echo "e2e: the second copy's save lost users before its own removal" >&2; exit 1; }
cmp <(record "$work/first-save.brv" 5) <(record "$base" 4) \
  || { echo "e2e: the second copy's save is not its own base" >&2; exit 1; }
[ "$(stat -c %s "$base")" = $((28 * 624)) ] || { echo "e2e: not 28 users" >&2; exit 1; }
# The backup holds what Save anyway replaced: the first copy's second save.
cmp "$work/second-save.brv" "$work/a/users.brv.bak" \
  || { echo "e2e: the backup is not what Save anyway replaced" >&2; exit 1; }
echo "e2e: a save in one running copy was noticed in the other, and its own save asked first"
