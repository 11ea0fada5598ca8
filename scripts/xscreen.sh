#!/usr/bin/env bash
# Runs a command on a private virtual X screen with a small window manager,
# as a user's desktop would have it, and cleans up after it.
#
#   scripts/xscreen.sh [--no-wm] WIDTHxHEIGHT -- COMMAND [ARGS...]
#
# --no-wm leaves the screen without a window manager, as a kiosk session
# that starts the program alone has it.
#
# The X server picks a free display number itself, so runs side by side
# never share a screen.  The command runs with QT_QPA_PLATFORM=xcb and its
# own XDG_RUNTIME_DIR; its exit status is the script's.
set -euo pipefail
wm=openbox
if [ "${1:-}" = "--no-wm" ]; then wm=""; shift; fi
size=${1:?size WIDTHxHEIGHT}
shift
[ "${1:-}" = "--" ] && shift
[ $# -ge 1 ] || { echo "xscreen: no command given" >&2; exit 2; }

work=$(mktemp -d)
xpid=""; wpid=""
cleanup() {
  # A window manager a test held up is let go first, or it would not end.
  [ -n "$wpid" ] && kill -CONT "$wpid" 2>/dev/null && kill "$wpid" 2>/dev/null || true
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null || true
  [ -n "$xpid" ] && wait "$xpid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 "${size}x24" -dpi 96 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xpid=$!
exec 3>&-
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xpid" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
  sleep 0.05
done
[ -s "$work/display" ] || { echo "xscreen: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
if [ -n "$wm" ]; then
  # openbox reads its settings from the home folder: give it an empty one.
  HOME="$work/home" openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wpid=$!
  # A test may hold the window manager up, as a busy machine does.
  export KET_WM_PID=$wpid
  # The window manager is up when it owns the screen's manager selection.
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
  done
fi

export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$work/runtime"
unset QT_FONT_DPI QT_SCALE_FACTOR
set +e
"$@"
status=$?
set -e
exit $status
