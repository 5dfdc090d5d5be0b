#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two running copies under one X server on one user base. A save in one is an outside change
# for the other: unchanged, it offers to read the base again (AutoReload=0); with unsaved changes
# of other users it merges the save into them, and its Save writes both, keeping what it replaced
# in users.brv.bak.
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
a=$(window_of 'User list [1/30]') || fail "the first copy's window did not appear"
b_pid=$(start b b); pids+=("$b_pid")
await "[ \$(captioned 'User list' | wc -l) = 2 ]" \
  || fail "the second copy's window did not appear"
b=$(captioned 'User list' | grep -vx "$a" | head -n 1)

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

# Both change it; the first saves again, and the second takes that save into its own unsaved
# changes without a question (other users), so that its Save writes both removals at once.
remove_user Delete "$b" 5 29
remove_user Delete "$a" 10 29
focus "$a"
xdotool key F2
await "! cmp -s '$base' '$work/first-save.brv'" || fail "the first copy did not save again"
cp "$base" "$work/second-save.brv"
await "[[ \"\$(xdotool getwindowname $b)\" == 'User list ['*'/27]'* ]]" \
  || fail "the second copy did not merge the first one's save (caption: $(caption "$b"))"
focus "$b"
xdotool key F2
await "[ \$(stat -c %s '$base') = $((27 * 624)) ]" || fail "the second copy's save did not write"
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

timeout 110 bash "$(dirname "$0")/../support/xvfbrun.sh" bash "$work/session.sh" "$work" \
  "$here/twocopies.sh"

base=$work/a/users.brv
record() { dd if="$1" bs=624 skip="$2" count=1 status=none; }
# The merge of both: the first save less the second copy's record 5 and the first's record 10.
cmp <(record "$work/first-save.brv" 0; record "$work/first-save.brv" 1;
      record "$work/first-save.brv" 2; record "$work/first-save.brv" 3;
      for i in 5 6 7 8; do record "$work/first-save.brv" $i; done
      for i in $(seq 10 28); do record "$work/first-save.brv" $i; done) "$base" \
  || { echo "e2e: the second copy's save is not the merge of both copies' removals" >&2; exit 1; }
# The backup holds what the second copy's save replaced: the first copy's second save.
cmp "$work/second-save.brv" "$work/a/users.brv.bak" \
  || { echo "e2e: the backup is not what the merged save replaced" >&2; exit 1; }
echo "e2e: a save in one running copy was noticed in the other and merged into its own save"
