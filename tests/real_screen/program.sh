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

click() { xdotool mousemove --sync "$1" "$2" click 1; }
shot() { [ -n "${KET_SHOTS:-}" ] && command -v import >/dev/null && import -window root "$KET_SHOTS/$1.png" || true; }
fail() { echo "program.sh: $1" >&2; cat "$work/log" >&2; exit 1; }
# Waits up to 30 s for a check to hold.
waitFor() {
  local what=$1 end=$((SECONDS + 30)); shift
  until "$@"; do
    ((SECONDS < end)) || fail "$what within 30 s"
    sleep 0.1
  done
}
# A window of the program is shown at SIZE (with the title TITLE); its id is
# left in $shown.
shownAt() {
  local w
  for w in $(xdotool search --onlyvisible --class Ketrano 2>/dev/null); do
    xdotool getwindowgeometry "$w" 2>/dev/null | grep -q "Geometry: $1\$" || continue
    [ -z "${2:-}" ] || [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$2" ] || continue
    shown=$w; return 0
  done
  return 1
}
desktopActive() { shownAt 800x600 Ketrano && [ "$(xdotool getactivewindow 2>/dev/null)" = "$shown" ]; }
unitDone() { [ "$(sed -n 2p "$progress" | tr -d '\r' | cut -c1)" = T ]; }

# Clicks given to a window that is shown wait in order until the program
# takes them; only a window that is not there yet would lose one.
coverShown() { xdotool search --onlyvisible --name Belmarq >/dev/null 2>&1; }
waitFor "the cover did not show" coverShown
click 346 326        # 单元学习
click 560 137        # unit 2: 进入学习, on the list the cover turns into
waitFor "the desktop did not show and take the focus" desktopActive
waitFor "the question panel did not show" shownAt 332x242
click 486 341        # 计划.txt
xdotool keydown ctrl; sleep 0.1; xdotool keydown c; sleep 0.1; xdotool keyup c; sleep 0.1; xdotool keyup ctrl
[ -n "${KET_SHOTS:-}" ] && sleep 1
shot program-ctrl-c
click 628 641        # 结束练习
waitFor "Ctrl+C did not complete unit 2's first question" unitDone
echo "unit 2 progress: $(sed -n 2p "$progress" | tr -d '\r')"
echo "1 passed, 0 failed"
