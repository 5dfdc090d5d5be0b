# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end tests that run two copies of the program under one X server.
# Before the X session: two_copies PROGRAM sets work to a fresh directory, removed at exit,
# holding a copy of the program in work/a and in work/b. Inside the session (sourced again
# there, with work set): the started copies' pids in pids, stopped at exit; fail, await and
# caption.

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
# Waits up to 20 s for a command to succeed.
await() { timeout 20 bash -c "until $1; do sleep 0.1; done"; }
caption() { xdotool getwindowname "$1" 2>/dev/null || true; }
