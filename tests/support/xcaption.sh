# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that look for windows on an X server by their captions. A caption is
# read as a window manager reads it, from _NET_WM_NAME (UTF-8 whatever the locale), and
# compared as text. The legacy WM_NAME, which `xdotool search --name` matches with a regular
# expression, holds the caption in the program's locale encoding: without that locale on the
# machine its non-ASCII letters come out garbled and no pattern finds the window.

# The caption of WINDOW, from _NET_WM_NAME; nothing for a window without one.
caption_of() { # WINDOW
  LC_ALL=C.UTF-8 xprop -id "$1" -notype _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p' |
    sed 's/\\\(["\\]\)/\1/g'
}

# The shown windows whose caption begins with TEXT, or is TEXT with --exact, one a line.
captioned() { # [--exact] TEXT
  local exact=false w name
  if [ "$1" = --exact ]; then
    exact=true
    shift
  fi
  for w in $(xdotool search --onlyvisible --class . 2>/dev/null); do
    name=$(caption_of "$w")
    if $exact; then
      [ "$name" = "$1" ] && echo "$w"
    else
      [[ $name == "$1"* ]] && echo "$w"
    fi
  done
  return 0
}

# The first shown window captioned TEXT... (or exactly TEXT with --exact), once there is one
# within 20 s; fails without one.
await_captioned() { # [--exact] TEXT
  local deadline=$((SECONDS + 20)) found
  while :; do
    found=$(captioned "$@" | head -n 1)
    [ -n "$found" ] && { echo "$found"; return 0; }
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# The captions of every shown window, quoted, for a failure report.
shown_captions() {
  local w
  for w in $(xdotool search --onlyvisible --class . 2>/dev/null); do
    echo -n "'$(caption_of "$w")' "
  done
}
