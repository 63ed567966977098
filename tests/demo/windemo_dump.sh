#!/usr/bin/env bash
# One key closes the demo; the first screen dump shows the framed greeting.
# A dump is a header line and 25 rows with trailing blanks cut, taken at
# the key read and at exit.
set -euo pipefail
dump=$(mktemp)
trap 'rm -f "$dump"' EXIT
printf x | GX_HEADLESS=1 GX_SCREEN_DUMP=/dev/stdout "$1" >"$dump"
out=$(cat "$dump")
first=$(printf '%s\n' "$out" | sed -n '2,4p')
expected=$'╔═══════════╗\n║ Hello     ║\n╚═══════════╝'
if [[ "$first" != "$expected" ]]; then
    printf 'unexpected dump:\n%s\n' "$out" >&2
    exit 1
fi
headers=$(printf '%s\n' "$out" | sed -n '1p;27p')
if [[ "$headers" != $'--- screen (key) cursor 8,2 ---\n--- screen (exit) cursor 1,1 ---' ]]; then
    printf 'unexpected dump headers:\n%s\n' "$headers" >&2
    exit 1
fi
lines=$(wc -l <"$dump")
if [[ $lines -ne 52 ]]; then echo "$lines dump lines, expected two dumps of 26" >&2; exit 1; fi
if grep -q ' $' "$dump"; then echo "a dump row ends in a blank" >&2; exit 1; fi
