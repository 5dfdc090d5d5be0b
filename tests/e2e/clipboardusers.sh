#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two running copies of the built program under one X server: three users selected in one with
# Shift+Down and copied (Ctrl+Ins) are on the X clipboard as a block of several users and as the
# first of them alone; pasted in the other (Shift+Ins) and saved there (F2), the three saved
# records must equal the copied ones byte for byte, and the rest of that base must be as it was.
#   clipboardusers.sh NURVEL MAKESAMPLE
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
bytes_of() { timeout 5 xclip -selection clipboard -t "$1" -o 2>/dev/null | wc -c; }

for copy in a b; do
  (cd "$work/$copy" && exec ./nurvel) >"$work/$copy.log" 2>&1 &
  pids+=($!)
done
a=$(window_of 'User list [1/30]') || fail "the first copy's window did not appear"
b=$(window_of 'User list [1/40]') || fail "the second copy's window did not appear"

# Rows 2 to 4 of the first copy (no sort: records 2 to 4 of its file).
focus "$a"
xdotool key --delay 100 Down shift+Down shift+Down
await "[[ \"\$(xdotool getwindowname $a)\" == 'User list [4/30]'* ]]" \
  || fail "row 4 did not become current (caption: $(caption "$a"))"
xdotool key ctrl+Insert
await "[ \"\$(bytes_of 'Nurvel Clipboard format (users)')\" = $((4 + 3 * 624)) ]" \
  || fail "the clipboard does not hold three users (got $(bytes_of 'Nurvel Clipboard format (users)'))"
[ "$(bytes_of 'Nurvel Clipboard format')" = 624 ] \
  || fail "the one-record format does not hold one record"
timeout 5 xclip -selection clipboard -t 'Nurvel Clipboard format' -o >"$work/one.bin"

focus "$b"
xdotool key shift+Insert
await "[[ \"\$(xdotool getwindowname $b)\" == 'User list [41/43]'* ]]" \
  || fail "the users were not pasted (caption: $(caption "$b"))"
[ -z "$(box)" ] || fail "the paste refused a user"
xdotool key F2
await "[ \"\$(stat -c %s '$work/b/users.brv')\" = $((43 * 624)) ]" \
  || fail "the second copy did not save 43 users"

for win in "$b" "$a"; do
  focus "$win"
  xdotool key alt+x
done
for pid in "${pids[@]}"; do
  ended "$pid" || fail "a copy did not end after Alt+X"
  wait "$pid" || fail "a copy ended with an error"
done
pids=()
SESSION

timeout 100 bash "$(dirname "$0")/../support/xvfbrun.sh" bash "$work/session.sh" "$work" "$here/twocopies.sh"

records() { dd if="$1" bs=624 skip="$2" count="$3" status=none; }
cmp <(records "$work/a/users.brv" 1 3) <(records "$work/b/users.brv" 40 3) \
  || { echo "e2e: the pasted records differ from the copied ones" >&2; exit 1; }
cmp <(records "$work/a/users.brv" 1 1) "$work/one.bin" \
  || { echo "e2e: the one-record format does not hold the first copied user" >&2; exit 1; }
cmp <(head -c $((40 * 624)) "$work/b/users.brv") "$work/b-before.brv" \
  || { echo "e2e: the users of the receiving base changed" >&2; exit 1; }
echo "e2e: three users copied in one running copy were pasted and saved in the other, byte for byte"
