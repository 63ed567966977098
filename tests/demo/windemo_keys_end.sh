#!/usr/bin/env bash
# With no keys at all the demo ends with 250 and shows its screen on stderr.
set -uo pipefail
err=$(GX_HEADLESS=1 "$1" </dev/null 2>&1 >/dev/null)
rc=$?
if [[ $rc -ne 250 ]]; then echo "exit $rc, expected 250" >&2; exit 1; fi
if ! grep -q '║ Hello     ║' <<<"$err"; then
    printf 'screen missing from stderr:\n%s\n' "$err" >&2
    exit 1
fi
