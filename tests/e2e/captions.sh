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

# The shown window, found by the start PATTERN of its caption, whose whole caption as a window
# manager shows it (_NET_WM_NAME) is TEXT.
window() { # PATTERN TEXT
  local w
  await "[ -n \"\$(xdotool search --onlyvisible --name '^$1' 2>/dev/null)\" ]" || return 1
  for w in $(xdotool search --onlyvisible --name "^$1"); do
    [ "$(xdotool getwindowname "$w")" = "$2" ] && { echo "$w"; return 0; }
  done
  return 1
}
shown_names() { for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do
  echo -n "'$(xdotool getwindowname "$w")' "; done; }

# The caption TEXT of the window found by PATTERN, which Esc then closes.
dialog() { # PATTERN TEXT
  local w
  w=$(window "$1" "$2") || fail "no window captioned '$2'; shown: $(shown_names)"
  focus "$w"
  xdotool key Escape
  await "! xdotool search --onlyvisible --name '^$1' >/dev/null" || fail "Esc did not close '$2'"
}

main=$(window 'User list \[1/3\]' 'User list [1/3]') \
  || fail "no window captioned 'User list [1/3]'; shown: $(shown_names)"
focus "$main"
xdotool key alt+i
dialog 'Information for' "Information for $work/users.brv"
focus "$main"
menu_item h a || fail "the Help menu did not open"
dialog 'About' 'About Nurvel'

focus "$main"
xdotool key Escape
ended "$pid" || fail "the program did not end after Esc"
trap - EXIT
wait "$pid" || fail "the program ended with an error"
SESSION

timeout 100 xvfb-run -a -s "-screen 0 1280x800x24" bash "$work/session.sh" "$work" \
  "$(dirname "${BASH_SOURCE[0]}")/onecopy.sh"
echo "e2e: the main window, the Information dialog and the about box show their own captions"
