#!/usr/bin/env bash
# scntool map of the demo with its units, PNG and SVG, as whole processes beside /bin/true and
# `scntool --version` (hyperfine). Usage: bench/map_command.sh [SCNTOOL] [MAKE_DEMO]
set -euo pipefail
tool=$(realpath "${1:-build/bench/scntool}")
make_demo=$(realpath "${2:-build/release/make_demo}")
command -v hyperfine >/dev/null || { echo "map_command.sh: hyperfine is not installed" >&2; exit 1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$make_demo" "$dir" >/dev/null
cd "$dir"
hyperfine -N --warmup 3 --runs "${RUNS:-30}" --export-markdown "$dir/table.md" \
  /bin/true "$tool --version" "$tool map DEMO.SCN -o demo.png --units" "$tool map DEMO.SCN -o demo.svg --units" >/dev/null
cat "$dir/table.md"
echo
for f in demo.png demo.svg; do echo "$f: $(stat -c %s "$f") bytes"; done
