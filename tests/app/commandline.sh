#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's command line without a display: --help and --version print and exit 0, an
# unknown option or a second file exit 2 with a message on stderr; none of them starts the
# window or writes an options file.
#   commandline.sh NURVEL VERSION
set -euo pipefail

work=$(mktemp -d "${TMPDIR:-/tmp}/nurvel-cmdline-XXXXXX")
trap 'rm -rf "$work"' EXIT
cp "$1" "$work/nurvel"
version=$2
failures=0

# run EXPECTED_STATUS STDOUT_PATTERN STDERR_PATTERN ARGS...: patterns are grep -E, "" for empty.
run() {
  local want=$1 out=$2 err=$3 status=0
  shift 3
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/nurvel" "$@" \
    >"$work/out" 2>"$work/err" || status=$?
  local problem=""
  [ "$status" -eq "$want" ] || problem="exit status $status, not $want"
  if [ -z "$out" ]; then [ ! -s "$work/out" ] || problem="$problem; unexpected stdout"
  else grep -Eq -- "$out" "$work/out" || problem="$problem; stdout lacks /$out/"; fi
  if [ -z "$err" ]; then [ ! -s "$work/err" ] || problem="$problem; unexpected stderr"
  else grep -Eq -- "$err" "$work/err" || problem="$problem; stderr lacks /$err/"; fi
  if [ -n "$problem" ]; then
    echo "nurvel $*: ${problem#; }" >&2
    sed 's/^/  stdout: /' "$work/out" >&2
    sed 's/^/  stderr: /' "$work/err" >&2
    failures=$((failures + 1))
  fi
}

run 0 "^Nurvel ${version//./\\.}\$" "" --version
run 0 "^Nurvel ${version//./\\.}\$" "" -v
run 0 'Usage: .*nurvel \[options\] \[file\]' "" --help
run 0 'Usage: .*nurvel \[options\] \[file\]' "" -h
# Qt's own options pass the parser and are left to the application object.
run 0 "^Nurvel " "" -platform offscreen --version
run 2 "" "^nurvel: Unknown option 'bogus'\.\$" --bogus
run 2 "" "^nurvel: Unknown option 'x'\.\$" -x one.brv
run 2 "" "only one user base file" one.brv two.brv
run 2 "" "Try 'nurvel --help'" --version=3

[ ! -e "$work/nurvel.ini" ] || { echo "an options file was written" >&2; failures=$((failures + 1)); }
[ "$failures" -eq 0 ]
