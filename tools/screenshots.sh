#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's screenshots: the built program under Xvfb on a sample base, its main window and
# the tabbed edit dialog of the first user, as small PNGs.
#   tools/screenshots.sh [BUILD_DIR [OUTPUT_DIR]]    (defaults: build, doc/screenshots)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath "${1:-$here/build}")
out=$(realpath -m "${2:-$here/doc/screenshots}")
work=$(mktemp -d "${TMPDIR:-/tmp}/nurvel-shots-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# A copy of its own keeps its options beside it, away from the build tree's.
cp "$build/src/app/nurvel" "$work/nurvel"
"$build/tools/makesample" --count 60 --seed 1 --output "$work/users.brv" >/dev/null
cat >"$work/nurvel.ini" <<'INI'
[Sorting]
Sorting By=1
Sort Direction=1
Count=4
Field1=Name
Field2=Location
Field3=Calls
Field4=Last date
[defaults]
Field1Width=140
Field2Width=150
[startup]
FormWidth=560
FormHeight=330
FontName=DejaVu Sans
FontSize=9
INI

cat >"$work/session.sh" <<'SESSION'
set -euo pipefail
work=$1
out=$2
unset QT_QPA_PLATFORM
cd "$work"
./nurvel >"$work/nurvel.log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
fail() { echo "screenshots: $*" >&2; cat "$work/nurvel.log" >&2; exit 1; }
# shot WINDOW NAME: the window alone, in few colours so that the file stays small.
shot() {
  sleep 0.5
  import -window "$1" "$work/$2.png"
  convert "$work/$2.png" -strip -colors 64 "PNG8:$out/$2.png"
}
main=$(timeout 20 xdotool search --sync --onlyvisible --name '^User list \[1/60\]' | head -n 1) \
  || fail "the main window did not appear"
xdotool windowfocus --sync "$main"
shot "$main" mainwindow
xdotool key Return
edit=$(timeout 20 xdotool search --sync --onlyvisible --name '^Edit User' | head -n 1) \
  || fail "the edit dialog did not appear"
shot "$edit" editdialog
SESSION

timeout 100 xvfb-run -a -s "-screen 0 1280x800x24" bash "$work/session.sh" "$work" "$out"
ls -l "$out"/mainwindow.png "$out"/editdialog.png
