#!/usr/bin/env bash
# Fails when a file includes from a layer above its own.  The layers, lowest
# first: common; core; forms and platform; the windows (frontend scene layout
# desktop panel demo); then what stands on top (app, tools, updater,
# testsupport, tests, bench).  A layer may include itself and anything below.
set -euo pipefail
cd "$(dirname "$0")/.."
allowed() {  # the folders a layer may include from
  case "$1" in
    common) echo "common" ;;
    core) echo "common core" ;;
    platform) echo "common core platform" ;;
    forms) echo "common core platform forms" ;;
    frontend|scene|layout|desktop|panel|demo) echo "common core platform forms frontend scene layout desktop panel demo" ;;
    *) echo "*" ;;
  esac
}
status=0
for layer in common core platform forms frontend scene layout desktop panel demo; do
  [ -d "$layer" ] || continue
  ok=" $(allowed "$layer") "
  while IFS=: read -r file line inc; do
    dir=${inc#*\"}; dir=${dir%%/*}
    case "$ok" in *" $dir "*) ;; *)
      echo "$file:$line: $layer includes from $dir: $inc"; status=1 ;;
    esac
  done < <(grep -rn --include='*.cpp' --include='*.h' '^#include "[a-z]*/' "$layer" || true)
done
# The core and the common layer: Qt Core only.
if grep -rnE '^#include <Qt?(Gui|Widgets|[A-Za-z]*(Pixmap|Image|Painter|Widget|Font|Color|Icon|Cursor|Brush|Pen|Palette|Screen|Window|GuiApplication))\b' common core; then
  echo "common/ and core/ use Qt Core only"; status=1
fi
exit $status
