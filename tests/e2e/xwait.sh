# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced inside the X session of every end-to-end test: waits on what the X server shows,
# each with a timeout, instead of fixed pauses. Qt reads the X events in order, so a key sent
# after the focus or a menu has arrived at the server reaches what the key is meant for.

source "$(dirname "${BASH_SOURCE[0]}")/../support/xcaption.sh"

# Runs COMMAND (a string, evaluated here) every 0.1 s until it succeeds; fails after 20 s.
await() {
  local deadline=$((SECONDS + 20))
  until eval "$1"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# Gives WINDOW the keyboard focus and waits until the server has it there.
focus() {
  xdotool windowfocus --sync "$1"
  await "[ \"\$(xdotool getwindowfocus 2>/dev/null)\" = '$1' ]"
}

# True while one of the program's popup menus is shown.
menu_shown() {
  local win
  for win in $(xdotool search --onlyvisible --class '^nurvel$' 2>/dev/null); do
    xprop -id "$win" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q POPUP_MENU && return 0
  done
  return 1
}

# Opens a menu of the focused main window with Alt+MENU and picks ITEM, both by their
# underlined letters.
menu_item() { # MENU ITEM
  xdotool key "alt+$1"
  await menu_shown || return 1
  xdotool key "$2"
}

# Waits until PID has ended.
ended() { await "! kill -0 $1 2>/dev/null"; }

# For a second after a save: each question it asks about a write of the other program not
# merged yet is answered with Merge and counted in questions. Uses the sourcing script's box
# and fail.
answer_merges() {
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    if [ -n "$(box)" ]; then
      questions=$((questions + 1))
      focus "$(box)"
      xdotool key m
      await '[ -z "$(box)" ]' || fail "the Merge answer did not close the question"
    fi
    sleep 0.1
  done
}
