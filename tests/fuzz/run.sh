#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a fuzz target for a number of seconds, starting from the committed seed corpus (which it
# does not change). Exits non-zero when the target crashes; the crashing input is left in the
# current directory as crash-*.
#   usage: run.sh FUZZER SECONDS
set -eu
if [ $# -ne 2 ]; then
    echo "usage: $0 FUZZER SECONDS" >&2
    exit 2
fi
Fuzzer=$1
Seconds=$2
Corpus=$(cd "$(dirname "$0")" && pwd)/corpus
Work=$(mktemp -d)
trap 'rm -rf "$Work"' EXIT
"$Fuzzer" -max_total_time="$Seconds" -max_len=20000 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "$Work" "$Corpus"
