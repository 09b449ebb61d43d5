#!/usr/bin/env bash
# scntool.exe's start-up under wine beside `cmd /c exit` under wine, in one hyperfine run: what
# the program adds to wine's own start, which every Windows program under wine pays. Also the
# dump of the demo, for the work beside the start.
#   bench/wine_start.sh WINDOWS_DIR BIN_DIR     (make bench-wine; RUNS=20 by default)
# The prefix is the bench's own, under BIN_DIR, made by the journeys' wine_prefix.sh, whose
# wineserver stays up through the run (as it would between the commands of a git log under wine);
# it is ended after.
set -euo pipefail
windows="$(cd "$1" && pwd)"
bin="$(cd "$2" && pwd)"
runs="${RUNS:-20}"
for needed in wine hyperfine; do
  command -v "$needed" >/dev/null || { echo "wine_start: $needed is needed (tools/build-packages.txt)" >&2; exit 1; }
done
[ -f "$windows/scntool.exe" ] || { echo "wine_start: $windows/scntool.exe is not built (make windows)" >&2; exit 1; }
work="$bin/wine-bench"
mkdir -p "$work"
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY
sh "$(dirname "$0")/../tests/journeys/wine_prefix.sh" setup "$WINEPREFIX"
trap 'wineserver -k 2>/dev/null || true' EXIT
rm -rf "$work/demo" && "$bin/make_demo" "$work/demo" >/dev/null
cd "$work/demo"
hyperfine -N --style basic --warmup 3 --runs "$runs" --export-markdown "$work/wine_start.md" \
  -n "wine cmd /c exit" "wine cmd /c exit" \
  -n "wine scntool.exe --version" "wine $windows/scntool.exe --version" \
  -n "wine scntool.exe dump DEMO.SCN" "wine $windows/scntool.exe dump DEMO.SCN -o $work/demo/out.json"
cat "$work/wine_start.md"
