#!/bin/bash
# Two runs give the same bytes, wherever they run and however the
# directory is named; a run into a directory that is not empty is refused
# and changes nothing; --unattended changes environ.opt alone (the clubs'
# manager files among what stays the same).
prog="$1"
work="$2"
fail() { echo "$*"; exit 1; }

rm -rf "$work" && mkdir -p "$work/elsewhere" || fail "cannot prepare $work"
cd "$work" || fail "no $work"
"$prog" s1 >/dev/null || fail "first run failed"
mkdir s2 && (cd elsewhere && "$prog" "$work/s2/" >/dev/null) || fail "second run failed"
[ "$(find s1 -name '*.MGR' | wc -l)" = 6 ] || fail "not a manager file for each club"
out=$(diff -r s1 s2) || fail "the two runs differ: $out"
[ -z "$out" ] || fail "diff printed: $out"

err=$("$prog" s1 2>&1) && fail "a rerun into s1 was not refused"
grep -q "is not empty" <<<"$err" || fail "refusal without its reason: $err"
diff -r s1 s2 >/dev/null || fail "the refused rerun changed s1"

mkdir dotted && touch dotted/.keep
"$prog" dotted >/dev/null 2>&1 && fail "a directory holding a dot file was taken"
touch plain
"$prog" plain >/dev/null 2>&1 && fail "a plain file was taken as the directory"
"$prog" missing/deeper >/dev/null 2>&1 && fail "a directory under a missing one was made"

"$prog" --unattended s3 >/dev/null || fail "unattended run failed"
out=$(diff -rq s1 s3)
[ "$out" = "Files s1/environ.opt and s3/environ.opt differ" ] || fail "unattended run differs in: $out"
bytes() { od -An -tx1 "$1" | tr -d ' \n'; }
# colour, delay 250, games shown, human managers, roster check
[ "$(bytes s1/environ.opt)" = "0100fa000000000100000100" ] || fail "environ.opt: $(bytes s1/environ.opt)"
# colour, no delay, silent, the computer manages both clubs, roster check
[ "$(bytes s3/environ.opt)" = "010000000000000002020100" ] || fail "unattended environ.opt: $(bytes s3/environ.opt)"
exit 0
