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

# Answers what the window asks or tells about a write of the other program: a box (titled
# Nurvel) with Enter, which merges where the box asks and closes a notice; the conflicts
# dialog with all of this copy's values. Counts it in questions (the dialog in conflicts too);
# false when neither is shown. Uses the sourcing script's box and fail.
answer_one() {
  local win
  win=$(box)
  if [ -n "$win" ]; then
    questions=$((questions + 1))
    focus "$win"
    xdotool key Return
    await "! captioned Nurvel | grep -qx '$win'" || fail "Enter did not close the question"
    return 0
  fi
  win=$(captioned 'Merge conflicts' | head -n 1)
  [ -n "$win" ] || return 1
  questions=$((questions + 1))
  conflicts=$((${conflicts:-0} + 1))
  focus "$win"
  xdotool key alt+m Return
  await "! captioned 'Merge conflicts' | grep -qx '$win'" \
    || fail "the conflicts dialog did not close"
}

# F2 to WINDOW, each question on the way answered, until the save has put a new file in
# FILE's place. A notice of the watcher that came just before may take the F2: with nothing
# shown for 2 s and no file written, F2 again (a save with nothing to save does nothing).
save_answering() { # WINDOW FILE
  local before idle=0 deadline=$((SECONDS + 40))
  before=$(stat -c %i "$2")
  focus "$1"
  xdotool key F2
  until [ "$(stat -c %i "$2")" != "$before" ]; do
    ((SECONDS < deadline)) || fail "the save did not write $2"
    if answer_one; then
      idle=0
    elif ((++idle % 20 == 0)); then
      focus "$1"
      xdotool key F2
    else
      sleep 0.1
    fi
  done
}

# For a second after a save that may write nothing: each question it asks is answered.
answer_merges() {
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    answer_one || true
    sleep 0.1
  done
}
