#!/bin/bash
# Without a directory, or with an unknown option, sampleleague prints its
# usage and fails.
prog="$1"
for args in "" "--unattended" "--quick x" "a b"; do
    # shellcheck disable=SC2086
    out=$("$prog" $args 2>&1) && { echo "sampleleague $args succeeded"; exit 1; }
    grep -q "^usage: sampleleague \[--unattended\] <directory>" <<<"$out" || { echo "no usage for '$args': $out"; exit 1; }
done
exit 0
