#!/usr/bin/env bash
# Fails when a program carries code of the test support: test doubles and
# recorders live in ket_testsupport, and the programs keep only the seams
# they plug into.
#   check_program_links.sh LIBKET_TESTSUPPORT PROGRAM...
set -euo pipefail
support=$1
shift
# What the test support itself defines (its inline helpers are weak and may
# be shared with anyone, so only the strong symbols count).
defined=$(nm --defined-only -g "$support" 2>/dev/null | awk 'NF == 3 && $2 ~ /^[TDBR]$/ {print $3}' | sort -u)
if [ -z "$defined" ]; then
  echo "no symbols read from $support"
  exit 1
fi
found=0
for program in "$@"; do
  hits=$(comm -12 <(echo "$defined") <(nm --defined-only "$program" | awk 'NF == 3 {print $3}' | sort -u))
  if [ -n "$hits" ]; then
    echo "$(basename "$program") carries the test support's:"
    echo "$hits" | c++filt | head -20
    found=1
  fi
done
exit $found
