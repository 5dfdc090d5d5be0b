#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built program under its own X server on a generated base: with a Russian locale
# its window speaks Russian, with LANG=C the program's English, and with a Russian locale that
# need not be generated Russian still.
#   russian.sh NURVEL MAKESAMPLE
set -euo pipefail

program=$1
makesample=$2
source "$(dirname "${BASH_SOURCE[0]}")/onecopy.sh"
# ./nurvel.sh generates the locale; without it the program runs in the C locale.
locale -a 2>/dev/null | grep -qx ru_RU.utf8 \
  || { echo "e2e: the locale ru_RU.UTF-8 is missing (./nurvel.sh test generates it)" >&2; exit 1; }
one_copy "$program"
"$makesample" --count 12 --seed 3 --output "$work/users.brv" >/dev/null

cat >"$work/session.sh" <<'SESSION'
set -euo pipefail
work=$1
source "$2"
unset QT_QPA_PLATFORM
cd "$work"

# ru_UA.UTF-8 is a Russian locale the machine need not have: the language follows its name.
for run in "ru_RU.UTF-8|Список пользователей [1/12]" "C|User list [1/12]" \
  "ru_UA.UTF-8|Список пользователей [1/12]"; do
  locale=${run%%|*}
  caption=${run#*|}
  LANG=$locale LC_ALL=$locale LANGUAGE= ./nurvel >"$work/nurvel.log" 2>&1 &
  pid=$!
  main=$(await_captioned "$caption") \
    || { kill "$pid"; fail "with $locale no window is captioned '$caption'; shown: $(shown_captions)"; }
  focus "$main"
  xdotool key ctrl+q
  ended "$pid" || { kill "$pid"; fail "Ctrl+Q did not end the program ($locale)"; }
  wait "$pid" || fail "the program ended with an error ($locale)"
done
SESSION

timeout 100 bash "$(dirname "$0")/../support/xvfbrun.sh" bash "$work/session.sh" "$work" \
  "$(dirname "${BASH_SOURCE[0]}")/onecopy.sh"
echo "e2e: the window follows the locale's language"
