# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end tests that run one copy of the program under its own X server.
# Before the X session: one_copy PROGRAM sets work to a fresh directory, removed at exit,
# holding a copy of the program. Inside the session (sourced again there, with work set):
# fail, the waits of xwait.sh and start_copy.

one_copy() {
  work=$(mktemp -d "${TMPDIR:-/tmp}/nurvel-e2e-XXXXXX")
  trap 'rm -rf "$work"' EXIT
  cp "$1" "$work/nurvel"
}

fail() { echo "e2e: $*" >&2; cat "$work/nurvel.log" >&2; exit 1; }
source "$(dirname "${BASH_SOURCE[0]}")/xwait.sh"

# Starts the copy in work (through COMMAND, when given, instead of ./nurvel itself), its output
# in nurvel.log and its pid in pid; it is stopped when the session ends.
start_copy() { # [COMMAND...]
  unset QT_QPA_PLATFORM
  cd "$work"
  "${@:-./nurvel}" >"$work/nurvel.log" 2>&1 &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true' EXIT
}
