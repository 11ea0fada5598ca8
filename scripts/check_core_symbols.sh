#!/usr/bin/env bash
# Fails when the core library's objects reference a symbol of Qt Gui or Qt
# Widgets: the core stays usable (and testable) without either.
#   check_core_symbols.sh LIBKET_CORE LIBKET_COMMON QT6GUI_SO QT6WIDGETS_SO
set -euo pipefail
found=0
for archive in "$1" "$2"; do
  wanted=$(nm --undefined-only "$archive" | awk '{print $2}' | sort -u)
  for lib in "$3" "$4"; do
    hits=$(comm -12 <(echo "$wanted") <(nm -D --defined-only "$lib" | awk '{print $3}' | sed 's/@.*//' | sort -u))
    if [ -n "$hits" ]; then
      echo "$(basename "$archive") uses $(basename "$lib"):"
      echo "$hits" | c++filt | head -20
      found=1
    fi
  done
done
exit $found
