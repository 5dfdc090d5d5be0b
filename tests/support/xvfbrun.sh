#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs COMMAND inside an X server of its own, as `xvfb-run -a` does, but safe when many tests
# start at once: xvfb-run picks the first display number without a lock file and then starts
# the server, so two tests can pick the same number, and one of them is left without a server.
# Here the server itself takes the number (it fails when another holds it), and a number is
# used only once a client holding this run's cookie has reached the server on it.
#   xvfbrun.sh COMMAND [ARG...]
set -euo pipefail

dir=$(mktemp -d "${TMPDIR:-/tmp}/nurvel-xvfb-XXXXXX")
server=
stop_server() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    server=
  fi
}
trap 'stop_server; rm -rf "$dir"' EXIT

export XAUTHORITY=$dir/Xauthority
: >"$XAUTHORITY"
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
# Runs in other roots (a chroot has a /tmp of its own) share the abstract socket names but not
# the lock files: a start spread by the process id makes such a clash rare, and the check below
# sends this run on to the next number when one happens.
first=$((100 + $$ % 800))
for number in $(seq "$first" 999) $(seq 100 $((first - 1))); do
  [ -e "/tmp/.X$number-lock" ] && continue
  xauth -q -f "$XAUTHORITY" add ":$number" . "$cookie"
  : >"$dir/ready"
  # -displayfd: the server writes its number there once it accepts clients.
  Xvfb ":$number" -screen 0 1280x800x24 -nolisten tcp -noreset -auth "$XAUTHORITY" -displayfd 3 \
    3>"$dir/ready" >"$dir/server.log" 2>&1 &
  server=$!
  for _ in $(seq 400); do
    kill -0 "$server" 2>/dev/null || break # another server took the number
    if [ -s "$dir/ready" ]; then
      # A server of another root may hold the number's abstract socket, which clients try
      # first; then this one says so, and clients holding this run's cookie cannot get in.
      if ! grep -qs 'failed to create listener' "$dir/server.log" &&
        DISPLAY=:$number xdpyinfo >/dev/null 2>&1; then
        export DISPLAY=:$number
        break 2
      fi
      break
    fi
    sleep 0.05
  done
  stop_server
done
if [ -z "$server" ]; then
  echo "xvfbrun: no X server could be started" >&2
  cat "$dir/server.log" >&2 || true
  exit 1
fi

status=0
"$@" || status=$?
exit "$status"
