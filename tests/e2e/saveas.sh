#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a copy of the built program beside a generated user base under its own X server,
# saves the base under a new name through the File menu and the real file dialog, leaves with
# Alt+X, and compares the two files byte for byte.
#   saveas.sh NURVEL MAKESAMPLE
set -euo pipefail

program=$1
makesample=$2
source "$(dirname "${BASH_SOURCE[0]}")/onecopy.sh"
one_copy "$program"
"$makesample" --count 120 --seed 7 --output "$work/users.brv" >/dev/null

# Everything that needs the display runs inside xvfb-run, which ends the server afterwards.
cat >"$work/session.sh" <<'SESSION'
set -euo pipefail
work=$1
source "$2"
start_copy


main=$(await_captioned 'User list [1/120]') \
  || fail "the main window did not appear"
focus "$main"

# File menu, then "Save &As...".
menu_item f a || fail "the File menu did not open"
dialog=$(await_captioned "Save ") \
  || fail "the save dialog did not appear"
[[ $(caption_of "$dialog") == *'/users.brv As' ]] || fail "the save dialog is '$(caption_of "$dialog")'"
focus "$dialog"
# No extension typed: the dialog adds ".brv".
xdotool type --delay 30 copy
xdotool key Return
await "[ -s '$work/copy.brv' ]" \
  || fail "copy.brv was not written"

# The caption follows the saved base; then Alt+X leaves without a question.
focus "$main"
xdotool key alt+x
ended "$pid" \
  || fail "the program did not end after Alt+X"
trap - EXIT
wait "$pid" || fail "the program ended with an error"
SESSION

timeout 100 bash "$(dirname "$0")/../support/xvfbrun.sh" bash "$work/session.sh" "$work" \
  "$(dirname "${BASH_SOURCE[0]}")/onecopy.sh"

cmp "$work/users.brv" "$work/copy.brv"
grep -qx "UsersFileName=$work/copy.brv" "$work/nurvel.ini" \
  || { echo "e2e: the options do not name the saved base" >&2; exit 1; }
echo "e2e: Save As wrote an identical copy"
