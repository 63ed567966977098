#!/usr/bin/env bash
# q and Enter leave the wait box; back at the menu the keys have ended:
# exit 250 with the menu on stderr.
set -uo pipefail
err=$(printf 'q\r' | GX_HEADLESS=1 "$1" 2>&1 >/dev/null)
rc=$?
if [[ $rc -ne 250 ]]; then echo "exit $rc, expected 250" >&2; exit 1; fi
for line in '╡ Form Demo ╞' '<f>  Fill in a form' '<q>  Quit'; do
    if ! grep -qF "$line" <<<"$err"; then
        printf 'menu missing from stderr (%s):\n%s\n' "$line" "$err" >&2
        exit 1
    fi
done
if grep -qF 'Press <Enter> to continue' <<<"$err"; then
    printf 'the wait box is still up:\n%s\n' "$err" >&2
    exit 1
fi
