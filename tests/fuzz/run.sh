#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a fuzz target NAME_fuzz for a number of seconds, starting from its committed seed corpus
# corpus/NAME/ (which it does not change). Exits non-zero when the target fails; the failing
# input is left in the current directory as crash-*, and libFuzzer's report goes to stderr.
#   usage: run.sh FUZZER SECONDS [LIBFUZZER OPTIONS...]
set -eu
if [ $# -lt 2 ]; then
    echo "usage: $0 FUZZER SECONDS [OPTIONS...]" >&2
    exit 2
fi
Fuzzer=$1
Seconds=$2
shift 2
Name=$(basename "$Fuzzer" _fuzz)
Corpus=$(cd "$(dirname "$0")" && pwd)/corpus/$Name
Work=$(mktemp -d)
trap 'rm -rf "$Work"' EXIT
"$Fuzzer" -max_total_time="$Seconds" -max_len=20000 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "$@" "$Work" "$Corpus"
