# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end tests that run two copies of the program under one X server.
# Before the X session: two_copies PROGRAM sets work to a fresh directory, removed at exit,
# holding a copy of the program in work/a and in work/b. Inside the session (sourced again
# there, with work set): the started copies' pids in pids, stopped at exit, the waits of
# xwait.sh and the steps below.

two_copies() {
  work=$(mktemp -d "${TMPDIR:-/tmp}/nurvel-e2e-XXXXXX")
  trap 'rm -rf "$work"' EXIT
  for copy in a b; do
    mkdir "$work/$copy"
    cp "$1" "$work/$copy/nurvel"
  done
}

in_session() {
  unset QT_QPA_PLATFORM
  pids=()
  trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done' EXIT
}

fail() {
  echo "e2e: $*" >&2
  cat "$work"/*.log >&2 || true
  exit 1
}
source "$(dirname "${BASH_SOURCE[0]}")/xwait.sh"
caption() { caption_of "$1"; }

# The program's message boxes are titled "Nurvel"; its main windows "User list [...]".
box() { captioned Nurvel | head -n 1; }
await_box() { await '[ -n "$(captioned Nurvel)" ]'; }
await_no_box() { await '[ -z "$(captioned Nurvel)" ]'; }
answer() { # KEY: the button's underlined letter, in the box on top; waits until it has closed
  local win
  win=$(box)
  [ -n "$win" ] || fail "no message box to answer with $1"
  focus "$win"
  xdotool key "$1"
  await "! captioned Nurvel | grep -qx '$win'" \
    || fail "the box answered with $1 did not close"
}
start() { # COPY LOG: starts the copy, prints its pid
  (cd "$work/$1" && exec ./nurvel) >"$work/$2.log" 2>&1 &
  echo $!
}
window_of() { # CAPTION-START
  await_captioned "$1"
}
# KEY WINDOW ROW COUNT: selects the row with the arrow keys, then removes its user with KEY
# (Del, or Shift+Del to cut it), answering Yes.
remove_user() {
  focus "$2"
  local now
  now=$(caption "$2" | sed -n 's/^User list \[\([0-9]*\)\/.*/\1/p')
  for ((i = now; i < $3; i++)); do xdotool key Down; done
  for ((i = now; i > $3; i--)); do xdotool key Up; done
  await "[[ \"\$(xdotool getwindowname $2)\" == 'User list [$3/$4]'* ]]" \
    || fail "row $3 was not selected (caption: $(caption "$2"))"
  xdotool key "$1"
  await_box || fail "$1 asked no question"
  answer y
  await "[[ \"\$(xdotool getwindowname $2)\" == 'User list ['*'/$(($4 - 1))]'* ]]" \
    || fail "the user was not removed (caption: $(caption "$2"))"
}
