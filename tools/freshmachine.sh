#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the test command as a new user would on a fresh Debian 12: in a chroot of a minimal
# Debian 12 root with nothing installed by hand, on a clean clone of this checkout's HEAD.
#   tools/freshmachine.sh ROOT [TARBALL]
# ROOT is a new folder; TARBALL a tar of a root made with
#   debootstrap --variant=minbase bookworm DIR && tar -C DIR -cf TARBALL .
# Without TARBALL the root is made here with debootstrap. Needs root. The test's output goes
# to ROOT.log; the exit status is the test's.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: $0 ROOT [TARBALL]" >&2
  exit 2
fi
root=$(realpath -m "$1")
tarball=${2:-}
log=$root.log
if [ "$(id -u)" -ne 0 ]; then
  echo "$0: chroot and mount need root" >&2
  exit 2
fi
if [ -e "$root" ]; then
  echo "$0: $root exists; give a new folder, so that the machine is a fresh one" >&2
  exit 2
fi

mkdir -p "$root"
if [ -n "$tarball" ]; then
  tar -C "$root" -xf "$tarball"
else
  debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian
fi
# A root without package sources gets the host's; the name server is the host's.
if ! grep -qs '^deb ' "$root/etc/apt/sources.list" &&
  [ -z "$(ls -A "$root/etc/apt/sources.list.d" 2>/dev/null)" ]; then
  cp /etc/apt/sources.list.d/*.sources "$root/etc/apt/sources.list.d/"
fi
cp -L /etc/resolv.conf "$root/etc/resolv.conf"

mounted=()
# Stops what the test left running inside the root (an X server, a D-Bus daemon), by pid.
stop_leftovers() {
  local p
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/root" 2>/dev/null)" = "$root" ] && kill "${p#/proc/}" 2>/dev/null
  done
  sleep 1
}
unmount_all() {
  local i
  stop_leftovers
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount "${mounted[i]}" || umount -l "${mounted[i]}"
  done
}
trap unmount_all EXIT
# Each bind is made private, so that the tmpfs mounted on the chroot's /dev/shm stays out of
# the host's /dev/shm where mounts are shared.
bind() {
  mount --bind "$1" "$root$1"
  mounted+=("$root$1")
  mount --make-private "$root$1"
}
mount -t proc proc "$root/proc"
mounted+=("$root/proc")
bind /sys
bind /dev
bind /dev/pts
mount -t tmpfs tmpfs "$root/dev/shm"
mounted+=("$root/dev/shm")
mount -t tmpfs tmpfs "$root/tmp"
mounted+=("$root/tmp")

# A clone, so that only what is committed is tested.
git clone -q "$here" "$root/root/nurvel"
echo "fresh machine: $root, $(git -C "$root/root/nurvel" log -1 --format='%h %s'); log in $log"
status=0
chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  bash -c 'cd /root/nurvel && ./nurvel.sh test' > "$log" 2>&1 || status=$?
echo "fresh machine: ./nurvel.sh test exited with $status"
exit "$status"
