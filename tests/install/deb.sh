#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian package with apt-get, starts the installed program from its menu entry
# under Xvfb on a sample base as a user with a fresh home, leaves with Esc, and checks that the
# options went to ~/.config/nurvel/ and nothing into /usr/bin. Removes the package again unless
# it was installed before. Needs root.
#   deb.sh PACKAGE MAKESAMPLE
set -euo pipefail

deb=$(realpath "$1")
makesample=$2
id=org.nurvel.Nurvel
work=$(mktemp -d "${TMPDIR:-/tmp}/nurvel-deb-XXXXXX")
keep=false
dpkg-query -W -f='${Status}' nurvel 2>/dev/null | grep -q 'install ok installed' && keep=true
apt() { DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=300 "$@" >"$work/apt.log" 2>&1 \
  || { cat "$work/apt.log" >&2; return 1; }; }
cleanup() {
  $keep || apt remove nurvel || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "package: $*" >&2; exit 1; }

apt install "$deb"
[ -x /usr/bin/nurvel ] || fail "/usr/bin/nurvel is not installed"
/usr/bin/nurvel --version | grep -q '^Nurvel ' || fail "nurvel --version"
/usr/bin/nurvel-users --version | grep -q '^nurvel-users ' || fail "nurvel-users --version"
# The system's triggers took in the MIME type and the entry that opens it.
type=$(sed -n 's/^MimeType=\([^;]*\);$/\1/p' "/usr/share/applications/$id.desktop")
grep -q ":$type:\*\.brv" /usr/share/mime/globs2 || fail "the MIME database lacks *.brv"
if [ -f /usr/share/applications/mimeinfo.cache ]; then
  grep -q "^$type=.*$id.desktop" /usr/share/applications/mimeinfo.cache \
    || fail "the desktop database does not open $type with $id.desktop"
fi

mkdir -p "$work/home"
"$makesample" --count 50 --seed 3 --output "$work/base.brv" >/dev/null
command=$(sed -n 's/^Exec=//p' "/usr/share/applications/$id.desktop")
command=${command//%f/$work/base.brv}

cat >"$work/session.sh" <<'SESSION'
set -euo pipefail
work=$1
source "$2"
shift 2
x_name=package
unset QT_QPA_PLATFORM XDG_CONFIG_HOME
export HOME=$work/home
cd /
x_start "$work/nurvel.log" "$@"
x_window 'User list [1/50]' >/dev/null
x_quit Escape
SESSION
# shellcheck disable=SC2086 # the entry's command line, split as the desktop splits it
timeout 100 bash "$(dirname "$0")/../support/xvfbrun.sh" bash "$work/session.sh" "$work" \
  "$(dirname "$(realpath "$0")")/../support/xprogram.sh" $command

ini=$work/home/.config/nurvel/nurvel.ini
[ -f "$ini" ] || fail "no options file in ~/.config/nurvel/"
grep -q '^FormWidth=' "$ini" || fail "the options file holds no window size"
[ ! -e /usr/bin/nurvel.ini ] || fail "the installed program wrote /usr/bin/nurvel.ini"
echo "package: installed, started from its menu entry, options in ~/.config/nurvel/"
