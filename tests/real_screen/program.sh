#!/usr/bin/env bash
# The program itself on a 1024 x 768 virtual screen (run through
# scripts/xscreen.sh), driven by the X server's test extension as a person
# drives it: the cover's unit tile, unit 2, its first question answered by
# a click and Ctrl+C held as a person holds it, the panel's end button, and
# the unit's progress file must record the question done.
#
#   program.sh KETRANO MKSAMPLE
set -euo pipefail
ketrano=$1; mksample=$2
work=$(mktemp -d)
pid=""
cleanup() { [ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

"$mksample" "$work/module" >/dev/null
progress="$work/module/ksdata/288893.rar"
# Unit 2 with no question done yet.
sed -i '2s/^[TF]*/FFFFFFFFFF/' "$progress"

KETRANO_HOME="$work/module" "$ketrano" >"$work/log" 2>&1 &
pid=$!

click() { xdotool mousemove --sync "$1" "$2"; sleep 0.2; xdotool click 1; sleep "${3:-1}"; }
shot() { [ -n "${KET_SHOTS:-}" ] && command -v import >/dev/null && import -window root "$KET_SHOTS/$1.png" || true; }

for _ in $(seq 100); do
  xdotool search --onlyvisible --name 'Belmarq' >/dev/null 2>&1 && break
  sleep 0.1
done
sleep 1
click 346 326        # 单元学习
click 560 137 2      # unit 2: 进入学习
click 486 341        # 计划.txt
xdotool keydown ctrl; sleep 0.1; xdotool keydown c; sleep 0.1; xdotool keyup c; sleep 0.1; xdotool keyup ctrl
sleep 1
shot program-ctrl-c
click 628 641 2      # 结束练习
line=$(sed -n 2p "$progress" | tr -d '\r')
echo "unit 2 progress: $line"
if [ "${line:0:1}" != T ]; then
  echo "program.sh: Ctrl+C did not complete unit 2's first question" >&2
  cat "$work/log" >&2
  exit 1
fi
echo "1 passed, 0 failed"
