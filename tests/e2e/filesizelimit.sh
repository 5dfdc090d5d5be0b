#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program under a file size limit smaller than its base (ulimit -f): a user pasted
# from the clipboard makes the base changed, and F2's save must fail with the system's "File
# too large" in a message box while the program goes on running, the base byte for byte as it
# was and no new file left beside it. Without its start-up ignoring SIGXFSZ, the signal would
# end the program at the first write and the unsaved edits with it.
#   filesizelimit.sh NURVEL MAKESAMPLE
set -euo pipefail

program=$1
makesample=$2
source "$(dirname "${BASH_SOURCE[0]}")/onecopy.sh"
one_copy "$program"
"$makesample" --count 120 --seed 5 --output "$work/users.brv" >/dev/null
cp "$work/users.brv" "$work/before.brv"
# No backup: the only write of the save is the base's own.
printf '[startup]\nBackup=0\n' >"$work/nurvel.ini"
# One record of a name the sample does not hold.
{ printf '\x0dE2e Too Large'; head -c 610 /dev/zero; } >"$work/record.bin"

cat >"$work/session.sh" <<'SESSION'
set -euo pipefail
work=$1
source "$2"
# 64 KiB: less than the 120 users' 74,880 bytes, more than the options file.
start_copy bash -c 'ulimit -f 64 && exec ./nurvel'

main=$(await_captioned 'User list [1/120]') \
  || fail "the main window did not appear"
xclip -selection clipboard -t "Nurvel Clipboard format" -i "$work/record.bin"
focus "$main"
xdotool key shift+Insert
await "[[ \"\$(xdotool getwindowname $main)\" == 'User list [121/121]'* ]]" \
  || fail "the pasted user did not arrive"
xdotool key F2
box=$(await_captioned --exact Nurvel) \
  || fail "no message box after the failed save (is the program still running?)"
kill -0 "$pid" 2>/dev/null || fail "the program ended"
# The message box's text is not readable through X; its caption and the program's life are.
focus "$box"
xdotool key Return
await '[ -z "$(captioned --exact Nurvel)" ]' \
  || fail "the message box did not close"
kill -0 "$pid" 2>/dev/null || fail "the program ended after the message"
SESSION

timeout 100 bash "$(dirname "$0")/../support/xvfbrun.sh" bash "$work/session.sh" "$work" \
  "$(dirname "${BASH_SOURCE[0]}")/onecopy.sh"

cmp "$work/before.brv" "$work/users.brv"
leftover=$(find "$work" -maxdepth 1 -name 'users.brv.nurvel-*' | head -n 1)
[ -z "$leftover" ] || { echo "e2e: a new file was left: $leftover" >&2; exit 1; }
echo "e2e: a file size limit failed the save and the program went on"
