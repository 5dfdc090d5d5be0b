#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two running copies of the built program under one X server, each beside its own generated
# user base: a user copied in one (Ctrl+Ins) is on the X clipboard as 624 bytes under
# "Nurvel Clipboard format", is pasted in the other (Shift+Ins) and saved there (F2); the saved
# record must equal the source record byte for byte, and the rest of that base must be as it was.
#   clipboard.sh NURVEL MAKESAMPLE
set -euo pipefail

program=$1
makesample=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/twocopies.sh"
two_copies "$program"
"$makesample" --count 30 --seed 11 --output "$work/a/users.brv" >/dev/null
"$makesample" --count 40 --seed 12 --output "$work/b/users.brv" >/dev/null
cp "$work/b/users.brv" "$work/b-before.brv"

cat >"$work/session.sh" <<'SESSION'
set -euo pipefail
work=$1
source "$2"
in_session
private_bytes() {
  timeout 5 xclip -selection clipboard -t "Nurvel Clipboard format" -o 2>/dev/null | wc -c
}

for copy in a b; do
  (cd "$work/$copy" && exec ./nurvel) >"$work/$copy.log" 2>&1 &
  pids+=($!)
done

a=$(await_captioned 'User list [1/30]') \
  || fail "the first copy's window did not appear"
b=$(await_captioned 'User list [1/40]') \
  || fail "the second copy's window did not appear"

# The third user of the first copy (no sort: the third record of its file) goes to the
# clipboard.
focus "$a"
xdotool key --delay 100 Down Down
# The caption is "User list [r/n]", with the application's name after it.
await "[[ \"\$(xdotool getwindowname $a)\" == 'User list [3/30]'* ]]" \
  || fail "row 3 was not selected (caption: $(caption "$a"))"
xdotool key ctrl+Insert
await "[ \"\$(timeout 5 xclip -selection clipboard -t 'Nurvel Clipboard format' -o 2>/dev/null | wc -c)\" = 624 ]" \
  || fail "the clipboard does not hold 624 bytes of the private format (got $(private_bytes))"
timeout 5 xclip -selection clipboard -t TARGETS -o | grep -qx 'Nurvel Clipboard format' \
  || fail "the private format is not among the clipboard's targets"

# Pasted at the end of the second copy's list and selected there; then saved.
focus "$b"
xdotool key shift+Insert
await "[[ \"\$(xdotool getwindowname $b)\" == 'User list [41/41]'* ]]" \
  || fail "the user was not pasted (caption: $(caption "$b"))"
xdotool key F2
await "[ \"\$(stat -c %s '$work/b/users.brv')\" = $((41 * 624)) ]" \
  || fail "the second copy did not save 41 users"

# Neither base has unsaved changes now: Alt+X leaves both without a question.
for win in "$b" "$a"; do
  focus "$win"
  xdotool key alt+x
done
for pid in "${pids[@]}"; do
  ended "$pid" \
    || fail "a copy did not end after Alt+X"
  wait "$pid" || fail "a copy ended with an error"
done
pids=()
SESSION

timeout 100 bash "$(dirname "$0")/../support/xvfbrun.sh" bash "$work/session.sh" "$work" "$here/twocopies.sh"

record() { dd if="$1" bs=624 skip="$2" count=1 status=none; }
cmp <(record "$work/a/users.brv" 2) <(record "$work/b/users.brv" 40) \
  || { echo "e2e: the pasted record differs from the copied one" >&2; exit 1; }
cmp <(head -c $((40 * 624)) "$work/b/users.brv") "$work/b-before.brv" \
  || { echo "e2e: the users of the receiving base changed" >&2; exit 1; }
cmp -s <(record "$work/a/users.brv" 2) <(record "$work/b-before.brv" 2) \
  && { echo "e2e: the two bases share the record; the seeds give no transfer to check" >&2; exit 1; }
echo "e2e: a user copied in one running copy was pasted and saved in the other, byte for byte"
