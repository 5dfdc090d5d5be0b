#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch DESTDIR under /usr and checks the tree as a desktop sees
# it: the programs, a valid desktop entry and metainfo, a MIME package that maps users.brv
# and *.brv to the entry's type, the icons at their sizes, the manual pages, and the version
# in the metainfo and the package's changelog.
#   tree.sh BUILD_DIR APP_ID VERSION
set -euo pipefail

build=$1
id=$2
version=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/nurvel-install-XXXXXX")
trap 'rm -rf "$work"' EXIT
DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
usr=$work/root/usr
failures=0
fail() { echo "install tree: $*" >&2; failures=$((failures + 1)); }

for f in bin/nurvel share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
  share/mime/packages/$id.xml share/icons/hicolor/scalable/apps/$id.svg \
  share/icons/hicolor/48x48/apps/$id.png share/icons/hicolor/128x128/apps/$id.png \
  share/man/man1/nurvel.1.gz bin/nurvel-users share/man/man1/nurvel-users.1.gz; do
  [ -f "$usr/$f" ] || fail "missing /usr/$f"
done
[ -x "$usr/bin/nurvel" ] || fail "/usr/bin/nurvel is not executable"
"$usr/bin/nurvel-users" --version | grep -q '^nurvel-users ' || fail "nurvel-users --version"

desktop-file-validate "$usr/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml" >"$work/appstream.log" 2>&1 \
  || { cat "$work/appstream.log" >&2; fail "appstreamcli validate"; }

desktop=$usr/share/applications/$id.desktop
grep -qx "Exec=nurvel %f" "$desktop" || fail "the desktop entry does not pass %f"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry's icon is not $id"
type=$(sed -n 's/^MimeType=\([^;]*\);$/\1/p' "$desktop")
[ -n "$type" ] || fail "the desktop entry names no MIME type"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
  "$usr/share/metainfo/$id.metainfo.xml" || fail "the metainfo launches another entry"

# The MIME database built from the package alone maps both names to the entry's type.
cp -r "$usr/share/mime" "$work/mime"
update-mime-database "$work/mime" 2>/dev/null
for glob in users.brv '\*.brv'; do
  grep -Eq "^[0-9]+:$type:$glob(:|\$)" "$work/mime/globs2" || fail "$glob is not $type"
done

for size in 48 128; do
  file -b "$usr/share/icons/hicolor/${size}x$size/apps/$id.png" | grep -q "PNG image data, $size x $size" \
    || fail "the ${size} px icon is not a ${size}x${size} PNG"
done
for page in nurvel nurvel-users; do
  gzip -dc "$usr/share/man/man1/$page.1.gz" | grep -q "^\.TH \"$page\" \"1\"" || fail "$page(1) is no manual page"
done

# The newest release comes first in both.
release=$(grep -o '<release version="[^"]*"' "$usr/share/metainfo/$id.metainfo.xml" | head -n 1)
[ "$release" = "<release version=\"$version\"" ] || fail "the metainfo's newest release is not $version"
gzip -dc "$usr/share/doc/nurvel/changelog.gz" | head -n 1 | grep -q "^nurvel ($version) " \
  || fail "the package's changelog does not start with $version"
# The newest release is dated as the changelog's newest entry.
date=$(gzip -dc "$usr/share/doc/nurvel/changelog.gz" | sed -n 's/^ -- .*>  \(.*\)$/\1/p' | head -n 1)
released=$(grep -o '<release version="[^"]*" date="[^"]*"' "$usr/share/metainfo/$id.metainfo.xml" |
  head -n 1 | sed 's/.* date="\(.*\)"/\1/')
[ -n "$date" ] && [ "$(date -u -d "$date" +%F)" = "$released" ] \
  || fail "the metainfo's newest release is dated $released, the changelog's entry '$date'"

[ "$failures" -eq 0 ]
