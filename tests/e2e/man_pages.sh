# The manual pages render without a warning from man or groff, name what they must, and
# `make install` (cmake --install) puts them, the programs, the map's module and the README in
# their places.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"
command -v man >/dev/null && command -v groff >/dev/null || { echo "SKIP: man and groff are needed"; exit 77; }
pages="$(cd "$(dirname "$0")/../../man" && pwd)"

for page in scnedit scntool; do
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$pages/$page.1" >"$E2E_TMP/$page.txt" 2>"$E2E_TMP/$page.err" ||
    e2e_fail "man $page.1 failed"
  [ ! -s "$E2E_TMP/$page.err" ] || e2e_fail "$page.1 renders with warnings: $(cat "$E2E_TMP/$page.err")"
done
for heading in SYNOPSIS OPTIONS KEYS FILES ENVIRONMENT SIGNALS "EXIT STATUS" TERM ESCDELAY FILE.save; do
  grep -q "$heading" "$E2E_TMP/scnedit.txt" || e2e_fail "scnedit(1) lacks $heading"
done
for command in dump build diff check fields "EXIT STATUS"; do
  grep -q "$command" "$E2E_TMP/scntool.txt" || e2e_fail "scntool(1) lacks $command"
done

# One version: the manual pages' headers say what the programs print with --version.
for page in scnedit scntool; do
  program="$(dirname "$E2E_BINARY")/$page"
  [ -x "$program" ] || continue
  header="$(sed -n 's/^\.TH [A-Z]* 1 "[^"]*" "\([^"]*\)".*/\1/p' "$pages/$page.1")"
  version="$("$program" --version | head -n 1)"
  [ "$header" = "$version" ] || e2e_fail "$page.1 says \"$header\", $page --version \"$version\""
done

build_dir="${SCNEDIT_TOOL_DIR:-}"
if [ -n "$build_dir" ] && [ -f "$build_dir/cmake_install.cmake" ]; then
  cmake --install "$build_dir" --prefix "$E2E_TMP/root" >/dev/null || e2e_fail "cmake --install failed"
  for f in bin/scnedit bin/scntool bin/scntool-textconv share/man/man1/scnedit.1 share/man/man1/scntool.1 \
    share/doc/scnedit/README.md; do
    [ -f "$E2E_TMP/root/$f" ] || e2e_fail "make install did not install $f"
  done
  # The installed program's --help names the README where it was installed.
  "$E2E_TMP/root/bin/scnedit" --help | grep -qF "$E2E_TMP/root/share/doc/scnedit/README.md" ||
    e2e_fail "the installed --help does not name the installed README: $("$E2E_TMP/root/bin/scnedit" --help | tail -2)"
  # The installed scntool finds its picture module where it was installed.
  e2e_make_demo
  "$E2E_TMP/root/bin/scntool" map "$E2E_DIR/DEMO.SCN" -o "$E2E_DIR/demo.png" 2>"$E2E_TMP/map.err" ||
    e2e_fail "the installed scntool draws no map: $(cat "$E2E_TMP/map.err")"
fi
e2e_pass
