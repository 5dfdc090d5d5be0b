#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program under Xvfb, started with a relative base name beside another base: it
# opens the named one (its user count shows in the caption), leaves with Esc, and the options
# file still names no base, as before the start.
#   startfile.sh NURVEL MAKESAMPLE
set -euo pipefail

work=$(mktemp -d "${TMPDIR:-/tmp}/nurvel-startfile-XXXXXX")
trap 'rm -rf "$work"' EXIT
cp "$1" "$work/nurvel"
mkdir "$work/bases"
"$2" --count 30 --seed 1 --output "$work/users.brv" >/dev/null
"$2" --count 17 --seed 2 --output "$work/bases/given.brv" >/dev/null

cat >"$work/session.sh" <<'SESSION'
set -euo pipefail
work=$1
source "$2"
x_name=startfile
unset QT_QPA_PLATFORM
cd "$work/bases"
x_start "$work/nurvel.log" ../nurvel given.brv
x_window 'User list [1/17]' >/dev/null
x_quit Escape
SESSION
timeout 100 bash "$(dirname "$0")/../support/xvfbrun.sh" bash "$work/session.sh" "$work" "$(dirname "$0")/../support/xprogram.sh"

grep -qx 'UsersFileName=' "$work/nurvel.ini" || {
  echo "startfile: the options file names a base:" >&2
  grep UsersFileName "$work/nurvel.ini" >&2
  exit 1
}
