#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program on the X server of the environment (as xvfb-run gives it), writes a screenshot
# of its first window, says so in one line, and waits for the program until interrupted.
#   firstwindow.sh PROGRAM SCREENSHOT [ARGS...]
set -euo pipefail

program=$1
shot=$2
shift 2
log=${shot%.png}.log
"$program" "$@" >"$log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' INT TERM
window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1) || {
  echo "Nurvel showed no window within 30 seconds; its output is in $log" >&2
  kill "$pid" 2>/dev/null || true
  exit 1
}
sleep 0.5 # the first paint
import -window "$window" "$shot"
echo "No display: Nurvel runs inside a virtual X server ($DISPLAY); screenshot of its first window: $shot; Ctrl+C stops it"
status=0
wait "$pid" || status=$?
exit "$status"
