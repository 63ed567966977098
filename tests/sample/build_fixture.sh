#!/bin/bash
# Makes the sample league for the tests afresh: sampleleague refuses a
# directory that is not empty.
set -e
rm -rf "$2"
"$1" "$2" >/dev/null
