# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that drive a program on an X server (inside xvfb-run).
#   x_start LOG COMMAND...  starts COMMAND in the background, output to LOG; killed on exit
#   x_window TEXT           prints the first visible window whose caption starts with TEXT,
#                           waiting up to 20 s, else fails
#   x_quit KEY              focuses the last window found, sends KEY, and waits for the
#                           program to end with status 0
x_fail() {
  echo "${x_name:-x}: $*" >&2
  cat "$x_log" >&2
  exit 1
}

x_start() {
  x_log=$1
  shift
  "$@" >"$x_log" 2>&1 &
  x_pid=$!
  trap 'kill "$x_pid" 2>/dev/null || true' EXIT
}

source "$(dirname "${BASH_SOURCE[0]}")/xcaption.sh"

x_window() {
  x_last=$(await_captioned "$1") || x_fail "no window captioned '$1...'; shown: $(shown_captions)"
  echo "$x_last"
}

x_quit() {
  local window
  window=$(xdotool search --onlyvisible --pid "$x_pid" | head -n 1)
  xdotool windowfocus --sync "$window"
  sleep 0.3
  xdotool key "$1"
  timeout 20 bash -c "while kill -0 $x_pid 2>/dev/null; do sleep 0.1; done" \
    || x_fail "the program did not end after $1"
  trap - EXIT
  wait "$x_pid" || x_fail "the program ended with an error"
}
