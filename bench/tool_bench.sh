#!/usr/bin/env bash
# scntool as whole processes, beside /bin/true and xxd in the same run: start-up of every
# subcommand, the work of each on a 400-unit scenario, a merge of three of them beside a diff of
# two, check over 1,000 files, git log -p over a history of 99 commits. Printed as a Markdown
# table of medians and ratios.
#   bench/tool_bench.sh BUILD_DIR BIN_DIR     (make bench-tool; ROUNDS=3 by default)
# A loaded machine drifts while the benchmarks run, so they run in rounds, each round every
# benchmark once, and each median is taken over the runs of all rounds: the drift falls on all.
set -euo pipefail
build="$(cd "$1" && pwd)"
bin="$(cd "$2" && pwd)"
tool="$bin/scntool"
rounds="${ROUNDS:-3}"
for needed in hyperfine xxd git python3; do
  command -v "$needed" >/dev/null || { echo "tool_bench: $needed is needed (tools/build-packages.txt)" >&2; exit 1; }
done
work="$build/tool-bench"
files="$work/files"
results="$work/results"
out="$work/out"
rm -rf "$results" "$out" && mkdir -p "$results" "$out"

# The files, made once: DEMO400.SCN, random/, clean/, history/, merge/ (tools/make_bench_files.cpp),
# the dump to build from, and a repository of the 99 versions.
if [ ! -f "$files/repo/DEMO400.SCN" ] || [ ! -f "$files/merge/THEIRS.SCN" ]; then
  rm -rf "$files"
  "$build/make_bench_files" "$files"
  "$tool" dump "$files/DEMO400.SCN" -o "$files/DEMO400.json"
  repo="$files/repo"
  git init -q "$repo"
  echo '*.SCN diff=scn' >"$repo/.gitattributes"
  for version in "$files"/history/V*.SCN; do
    cp "$version" "$repo/DEMO400.SCN"
    git -C "$repo" add -A
    git -C "$repo" -c user.name=bench -c user.email=bench@localhost commit -qm "$(basename "$version")"
  done
fi
cd "$files"
random_files="$(echo random/*.SCN)"
clean_files="$(echo clean/*.SCN)"

# One benchmark a line: NAME RUNS-A-ROUND STATUS COMMAND (STATUS: what the command ends with).
# git log -p is cold: the history's repository keeps no textconv cache.
benchmarks="true 30 0 /bin/true
xxd 20 0 xxd DEMO400.SCN
start.version 30 0 $tool --version
start.dump 30 0 $tool dump --help
start.build 30 0 $tool build --help
start.diff 30 0 $tool diff --help
start.merge 30 0 $tool merge --help
start.check 30 0 $tool check --help
start.fields 30 0 $tool fields --help
start.units 30 0 $tool units --help
start.map 30 0 $tool map --help
dump 20 0 $tool dump DEMO400.SCN
dump.textconv 20 0 $tool dump --textconv DEMO400.SCN
build 20 0 $tool build DEMO400.json -o $out/built.scn
build.stdout 20 0 $tool build DEMO400.json -o -
diff.sides 20 1 $tool diff merge/OURS.SCN merge/THEIRS.SCN
merge 20 0 $tool merge merge/BASE.SCN merge/OURS.SCN merge/THEIRS.SCN -o $out/merged.scn
merge.stdout 20 0 $tool merge merge/BASE.SCN merge/OURS.SCN merge/THEIRS.SCN -o -
check 20 0 $tool check DEMO400.SCN
units.csv 20 0 $tool units --csv DEMO400.SCN
map.png 5 0 $tool map DEMO400.SCN --units -o $out/map.png
map.svg 5 0 $tool map DEMO400.SCN --units -o $out/map.svg
check.random 3 1 $tool check $random_files
check.clean 3 0 $tool check $clean_files
git.xxd 2 0 git -C repo -c diff.scn.textconv=xxd log -p
git.textconv 2 0 git -C repo -c diff.scn.textconv=$bin/scntool-textconv log -p"

for round in $(seq "$rounds"); do
  while read -r name runs status command; do
    # shellcheck disable=SC2086
    if $command >/dev/null 2>&1; then got=0; else got=$?; fi
    [ "$got" -eq "$status" ] || { echo "tool_bench: $name ends with $got, not $status" >&2; exit 1; }
    hyperfine -N -i --style none --warmup 1 --runs "$runs" --export-json "$results/$name.$round.json" \
      "$command" >/dev/null 2>&1
  done <<<"$benchmarks"
done

python3 - "$results" <<'PY'
import glob, json, os, statistics, sys
results = sys.argv[1]
def median_ms(name):
    times = []
    for path in glob.glob(os.path.join(results, name + ".*.json")):
        with open(path) as f:
            times += json.load(f)["results"][0]["times"]
    return statistics.median(times) * 1000
true, xxd = median_ms("true"), median_ms("xxd")
rows = [("/bin/true", "true", ""), ("xxd DEMO400.SCN", "xxd", ""),
        ("start: scntool --version", "start.version", "< 2x /bin/true")]
rows += [(f"start: scntool {s} --help", f"start.{s}", "< 2x /bin/true" if s != "map" else "")
         for s in ["dump", "build", "diff", "merge", "check", "fields", "units", "map"]]
rows += [("dump (the JSON, 1.35 MB)", "dump", ""), ("dump --textconv", "dump.textconv", ""),
         ("build (to a file, flushed to disk twice as every save is)", "build", "< 5 ms"),
         ("build, to standard output", "build.stdout", ""),
         ("diff of two sides that changed every unit and hex cell (4,400 lines)", "diff.sides", ""),
         ("merge of those two sides and their base, to standard output", "merge.stdout", "< 2x the diff"),
         ("merge, to a file (flushed to disk twice as every save is)", "merge", ""),
         ("check", "check", ""), ("units --csv", "units.csv", ""),
         ("map PNG with units", "map.png", "< 50 ms"), ("map SVG with units", "map.svg", "< 50 ms"),
         ("check, 1,000 random files", "check.random", "< 500 ms"),
         ("check, 1,000 clean files", "check.clean", "< 100 ms"),
         ("git log -p, 99 commits, textconv xxd", "git.xxd", ""),
         ("git log -p, 99 commits, textconv scntool-textconv", "git.textconv", "< 1.5x the log with xxd")]
print("| whole process (DEMO400.SCN: the demo, 400 units) | median ms | x /bin/true | x xxd | target |")
print("|---|---:|---:|---:|---|")
for label, name, target in rows:
    ms = median_ms(name)
    print(f"| {label} | {ms:.1f} | {ms / true:.2f} | {ms / xxd:.2f} | {target} |")
print(f"\nmerge of three 400-unit scenarios: {median_ms('merge.stdout') / median_ms('diff.sides'):.2f} x the diff of two")
print(f"git log -p with scntool-textconv: {median_ms('git.textconv') / median_ms('git.xxd'):.2f} x the log with xxd")
PY
