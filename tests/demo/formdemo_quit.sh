#!/usr/bin/env bash
# q opens the wait box, F10 asks "Really quit?", y ends through the
# program's quit hook with exit 0.
set -uo pipefail
printf 'q\0Dy' | GX_HEADLESS=1 "$1" >/dev/null 2>&1
rc=$?
if [[ $rc -ne 0 ]]; then echo "exit $rc, expected 0" >&2; exit 1; fi
