#!/usr/bin/env bash
# The form through the whole program: two values typed, shown back in an
# alert, kept for the next visit of the form; then quit.
set -euo pipefail
dump=$(mktemp)
trap 'rm -f "$dump"' EXIT
printf 'fAnn\tBOS\t\rf\0D\rq\0Dy' | GX_HEADLESS=1 GX_SCREEN_DUMP="$dump" "$1" >/dev/null 2>&1
if ! grep -qF '║ Name: Ann  Team: BOS    ║' "$dump"; then
    printf 'no alert with the values:\n' >&2
    cat "$dump" >&2
    exit 1
fi
if [[ $(grep -cF 'Name: Ann  Team: BOS' "$dump") -lt 2 ]]; then
    echo "the values were not kept for the second visit" >&2
    exit 1
fi
