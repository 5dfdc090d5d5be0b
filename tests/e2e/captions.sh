#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a copy of the built program beside a generated user base under its own X server and
# reads the captions that the X server shows for the main window, the Information dialog and
# the about box: each is the window's own caption and nothing more.
#   captions.sh NURVEL MAKESAMPLE
set -euo pipefail

program=$1
makesample=$2
source "$(dirname "${BASH_SOURCE[0]}")/onecopy.sh"
one_copy "$program"
"$makesample" --count 3 --seed 5 --output "$work/users.brv" >/dev/null

cat >"$work/session.sh" <<'SESSION'
set -euo pipefail
work=$1
source "$2"
start_copy

# The shown window whose whole caption, as a window manager shows it, is TEXT; Esc closes it.
dialog() { # TEXT
  local w
  w=$(await_captioned --exact "$1") || fail "no window captioned '$1'; shown: $(shown_captions)"
  focus "$w"
  xdotool key Escape
  await "[ -z \"\$(captioned --exact '$1')\" ]" || fail "Esc did not close '$1'"
}

main=$(await_captioned --exact 'User list [1/3]') \
  || fail "no window captioned 'User list [1/3]'; shown: $(shown_captions)"
focus "$main"
xdotool key alt+i
dialog "Information for $work/users.brv"
focus "$main"
menu_item h a || fail "the Help menu did not open"
dialog 'About Nurvel'

focus "$main"
xdotool key Escape
ended "$pid" || fail "the program did not end after Esc"
trap - EXIT
wait "$pid" || fail "the program ended with an error"
SESSION

timeout 100 bash "$(dirname "$0")/../support/xvfbrun.sh" bash "$work/session.sh" "$work" \
  "$(dirname "${BASH_SOURCE[0]}")/onecopy.sh"
echo "e2e: the main window, the Information dialog and the about box show their own captions"
