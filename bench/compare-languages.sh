#!/usr/bin/env bash
# Runs the same small programs in the player's interpreter, in Lua 5.4 and in Python 3 and prints the
# seconds each took, side by side. The interpreter's time counts the run of the program's command only;
# Lua's and Python's count their whole process (their start-up is a few milliseconds).
#   bench/compare-languages.sh [BIN]   BIN: the folder of qarven-time (default build/release/bin)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
bin="${1:-$here/../build/release/bin}"
programs="$here/programs"

seconds() {  # the wall time of a command, in seconds
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null
    end=$(date +%s.%N)
    awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }'
}

printf '%-10s %10s %10s %10s %14s %14s\n' program qarven lua5.4 python3 qarven/lua qarven/python
for name in loop fib strings; do
    q=$("$bin/qarven-time" "$programs/$name.qv" run)
    l=$(seconds lua5.4 "$programs/$name.lua")
    p=$(seconds /usr/bin/python3 "$programs/$name.py")
    awk -v n="$name" -v q="$q" -v l="$l" -v p="$p" \
        'BEGIN { printf "%-10s %10.3f %10.3f %10.3f %14.2f %14.2f\n", n, q, l, p, q / l, q / p }'
done
