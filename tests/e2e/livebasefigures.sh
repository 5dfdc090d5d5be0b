#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the live-board tests of a build tree TIMES times each (four at once) and prints, per
# run, the median and the range of each figure they print: sysop edits, BBS updates and new
# users kept of those tried, and the questions shown (the conflicts dialogs among them). A
# failed run is listed with its reason.
#   livebasefigures.sh BUILD_DIR [TIMES]
set -euo pipefail

build=$1
times=${2:-5}
out=$(mktemp -d "${TMPDIR:-/tmp}/nurvel-figures-XXXXXX")
failed=false
for ((i = 1; i <= times; i++)); do
  ctest --test-dir "$build" -V -j4 -R '^e2e_livebase' >"$out/run$i.txt" 2>&1 || failed=true
done
cat "$out"/run*.txt | awk '
  function add(key, value) { n[key]++; v[key, n[key]] = value }
  # The verdict: "1/4 Test #84: e2e_livebase_renamedelete ....   Passed   13.85 sec"
  / Test +#[0-9]+: e2e_livebase/ {
    match($0, /#[0-9]+/)
    number = substr($0, RSTART + 1, RLENGTH - 1)
    match($0, /e2e_livebase[a-z_]*/)
    run = substr($0, RSTART, RLENGTH)
    name[number] = run
    if ($0 ~ /Passed/) ok[run]++
    else failed[run]++
    next
  }
  # A test'\''s own lines, "84: e2e: ...": its figures, or why it failed.
  /^[0-9]+: e2e: / {
    split($0, head, ":")
    number = head[1]
    line = substr($0, length(number) + 7)
    if (line !~ /lost nothing/) why[number] = why[number] "\n    " line
    while (match(line, /(sysop edits kept|BBS updates kept|new users kept) [0-9]+\/[0-9]+/)) {
      item = substr(line, RSTART, RLENGTH)
      line = substr(line, RSTART + RLENGTH)
      split(item, words, " ")
      split(words[4], pair, "/")
      add(number SUBSEP words[1] " " words[2] " kept", pair[1])
      add(number SUBSEP words[1] " " words[2] " tried", pair[2])
    }
    if (match(line, /questions shown [0-9]+/)) {
      split(substr(line, RSTART, RLENGTH), words, " ")
      add(number SUBSEP "questions shown", words[3])
    }
    if (match(line, /conflicts dialogs [0-9]+/)) {
      split(substr(line, RSTART, RLENGTH), words, " ")
      add(number SUBSEP "conflicts dialogs", words[3])
    }
  }
  function stats(key,   count, i, j, t, a) {
    count = n[key]
    if (!count) return "-"
    for (i = 1; i <= count; i++) a[i] = v[key, i]
    for (i = 2; i <= count; i++)
      for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
    return sprintf("%s (range %s..%s)", count % 2 ? a[(count + 1) / 2] : (a[count / 2] + a[count / 2 + 1]) / 2, a[1], a[count])
  }
  END {
    split("sysop edits kept,sysop edits tried,BBS updates kept,BBS updates tried,new users kept,new users tried,questions shown,conflicts dialogs", keys, ",")
    for (number in name) {
      run = name[number]
      printf "%s: %d passed, %d failed\n", run, ok[run], failed[run]
      for (k = 1; k <= 8; k++) printf "  %-18s median %s\n", keys[k], stats(number SUBSEP keys[k])
      if (why[number]) printf "  failures:%s\n", why[number]
    }
  }'
# The whole output stays for a look at a failure.
if $failed; then echo "some runs failed; their output is in $out"; else rm -rf "$out"; fi
