#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A live board: a stand-in BBS (bbssim) rewrites callers' records in place and appends
# sign-ups while the sysop edits users one by one, saving after each. The edits, by MODE:
#   other         three users who do not call removed
#   same          three callers given a new location
#   renamedelete  a caller and another user renamed, two users removed, and a caller's
#                 location edited and left unsaved while the board purges a user before it
#                 (every later record moves up) and renames that caller in place; the callers
#                 the sysop renamed call on under their new names. One true conflict on
#                 purpose: a caller the sysop renames, unsaved, while the board renames it
#                 too; the window asks, and the sysop keeps the sysop's name
# The file at the end holds every sysop edit, every caller's last call under its current name,
# the board's own renames and purges and every sign-up, and no name twice. Prints the figures
# and how many questions the window asked.
#   livebase.sh NURVEL MAKESAMPLE BBSSIM [MODE]
set -euo pipefail

program=$1
makesample=$2
bbssim=$3
mode=${4:-other}
source "$(dirname "${BASH_SOURCE[0]}")/onecopy.sh"
one_copy "$program"
cp "$bbssim" "$work/bbssim"
"$makesample" --count 40 --seed 41 --output "$work/users.brv" >/dev/null
name() { "$work/bbssim" names "$work/users.brv" "$1"; }
# The sysop's edits, one a line: KIND<tab>NAME[<tab>NEW NAME[<tab>THE BOARD'S NEW NAME]].
board=()
case $mode in
  other) for i in 1 2 3; do printf 'remove\t%s\n' "$(name "$i")"; done ;;
  same) for i in 20 21 22; do printf 'location\t%s\n' "$(name "$i")"; done ;;
  renamedelete)
    printf 'rename\t%s\t%s\n' "$(name 25)" "Daniel Carter Sr"
    printf 'remove\t%s\n' "$(name 3)"
    printf 'conflict\t%s\t%s\t%s\n' "$(name 20)" "Karen Sysop" "Karen Board"
    printf 'held\t%s\n' "$(name 30)"
    printf 'rename\t%s\t%s\n' "$(name 2)" "Jenny Moss"
    printf 'remove\t%s\n' "$(name 4)"
    board=("follow=$work/renames.txt" "maintain=$work/maintain" purge=10
      "rename=30>Richard Mitchell Jr" "rename=20>Karen Board")
    ;;
  *) echo "e2e: no mode $mode" >&2; exit 2 ;;
esac >"$work/edits.txt"
: >"$work/renames.txt"
if ((${#board[@]})); then printf '%s\n' "${board[@]}"; fi >"$work/board.txt"

cat >"$work/session.sh" <<'SESSION'
set -euo pipefail
work=$1
source "$2"
start_copy
box() { captioned Nurvel | head -n 1; }
caption() { caption_of "$main"; }
main=$(await_captioned 'User list [1/40]') \
  || fail "the main window did not appear"
# Callers: records 20 to 39; four sign-ups among 48 writes, one every 0.25 s.
mapfile -t board <"$work/board.txt"
"$work/bbssim" run "$work/users.brv" "$work/bbs.log" 20 39 4 48 250 "${board[@]}" &
bbs=$!
questions=0
# The edit dialog of the one user shown: the field after the name (the location) or the name
# itself typed over, OK by Enter.
edit_field() { # TABS TEXT
  xdotool key Return
  await "[ -n \"\$(captioned 'Edit user')\" ]" || fail "the edit dialog did not open"
  focus "$(captioned 'Edit user' | head -n 1)"
  for ((t = 0; t < $1; t++)); do xdotool key Tab; done
  xdotool key ctrl+a
  xdotool type --delay 20 "$2"
  xdotool key Return
  await "[ -z \"\$(captioned 'Edit user')\" ]" || fail "the edit dialog did not close"
}
# Renames saved by the next save, each OLD>NEW: the callers follow them once it is done.
unsaved=()
while IFS=$'\t' read -r kind name new theirs; do
  focus "$main"
  xdotool key ctrl+k ctrl+a
  xdotool type --delay 20 "$name"
  await "[[ \"\$(xdotool getwindowname $main)\" == 'User list [1/1]'* ]]" \
    || fail "the filter did not find $name (caption: $(caption))"
  # The one row shown, clicked, takes the focus from the filter.
  xdotool mousemove --window "$main" 50 70 click 1
  case $kind in
    location) edit_field 1 "Sysop's town" ;;
    held)
      edit_field 1 "Sysop's town"
      touch "$work/maintain"
      await "[ \$(grep -c '^rename ' '$work/bbs.log') = $(printf '%s\n' "${board[@]}" | grep -c '^rename=') ]" \
        || fail "the board did not rename its callers"
      # Merged into the unsaved edits, the new name takes the row out of the filter; or, with
      # a conflict among them, a notice says that Save will ask.
      await "[[ \"\$(xdotool getwindowname $main)\" == 'User list [0/0]'* ]] || [ -n \"\$(box)\" ]" \
        || fail "the board's rename reached the window neither merged nor noticed"
      ;;
    rename)
      edit_field 0 "$new"
      unsaved+=("$name>$new")
      ;;
    conflict)
      edit_field 0 "$new"
      unsaved+=("$name>$new" "$theirs>$new")
      continue
      ;;
    remove)
      xdotool key Delete
      await '[ -n "$(box)" ]' || fail "Remove asked no question"
      focus "$(box)"
      xdotool key y
      await "[[ \"\$(xdotool getwindowname $main)\" == 'User list [0/0]'* ]]" \
        || fail "$name was not removed (caption: $(caption))"
      ;;
  esac
  focus "$main"
  save_answering "$main" "$work/users.brv"
  # Once saved, the caller logs in under the new name.
  if ((${#unsaved[@]})); then printf '%s\n' "${unsaved[@]}" >>"$work/renames.txt"; fi
  unsaved=()
done <"$work/edits.txt"
wait "$bbs"
# The window holds no edit of its own now; a last save asks about the board's last writes
# if it has not read them yet.
focus "$main"
xdotool key ctrl+k ctrl+a BackSpace F2
answer_merges
echo "$questions" >"$work/questions.txt"
echo "${conflicts:-0}" >"$work/conflicts.txt"
focus "$main"
xdotool key alt+x
ended "$pid" || fail "the program did not end"
SESSION

timeout 110 bash "$(dirname "$0")/../support/xvfbrun.sh" bash "$work/session.sh" "$work" \
  "$(dirname "${BASH_SOURCE[0]}")/onecopy.sh"

edits=()
while IFS=$'\t' read -r kind name new theirs; do
  case $kind in
    remove) edits+=("$name") ;;
    location | held) edits+=("$name=Sysop's town") ;;
    rename | conflict) edits+=("$name>$new") ;;
  esac
done <"$work/edits.txt"
# The true conflict is asked, never decided in silence.
if grep -q '^conflict' "$work/edits.txt" && [ "$(cat "$work/conflicts.txt")" = 0 ]; then
  echo "e2e: $mode: the window did not ask about the user both sides renamed" >&2
  exit 1
fi
figures=$("$work/bbssim" check "$work/users.brv" "$work/bbs.log" "${edits[@]}") \
  || { echo "e2e: $mode: $figures" >&2; exit 1; }
echo "e2e: $mode: a live board lost nothing: $figures, questions shown $(cat "$work/questions.txt") (conflicts dialogs $(cat "$work/conflicts.txt"))"
