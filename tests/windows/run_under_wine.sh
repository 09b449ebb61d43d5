#!/bin/sh
# A Windows test program under wine, in the prefix the journeys' fixture made
# (tests/journeys/wine_prefix.sh):
# `run_under_wine.sh PREFIX PROGRAM.exe [ARGUMENTS]`. Skipped (77) where wine, the prefix or the
# program is missing.
set -eu
prefix="$1"
program="$2"
shift 2
command -v wine >/dev/null 2>&1 || { echo "SKIP: wine is not installed"; exit 77; }
[ -f "$program" ] || { echo "SKIP: $program is not built (make windows)"; exit 77; }
[ -d "$prefix/drive_c" ] || { echo "SKIP: no wine prefix at $prefix"; exit 77; }
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY
exec wine "$program" "$@"
