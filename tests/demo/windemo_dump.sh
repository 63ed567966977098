#!/usr/bin/env bash
# One key closes the demo; the first screen dump shows the framed greeting.
set -euo pipefail
out=$(printf x | GX_HEADLESS=1 GX_SCREEN_DUMP=/dev/stdout "$1")
first=$(printf '%s\n' "$out" | sed -n '2,4p')
expected=$'╔═══════════╗\n║ Hello     ║\n╚═══════════╝'
if [[ "$first" != "$expected" ]]; then
    printf 'unexpected dump:\n%s\n' "$out" >&2
    exit 1
fi
