# The command line, as a table: each argument list with the stream it writes to, a text found
# there, and the exit status; first without a terminal (pipes), then in one (tmux). --help and
# --version need no terminal; usage errors go to standard error with status 2.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"

version="scnedit $(sed -n 's/^project(scnedit VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")"
# arguments (|-separated) ; stream ; text ; status
cases=(
  "--version;out;$version;0"
  "--help;out;Usage: scnedit [OPTIONS] [FILE];0"
  "--help;out;F8 load;0"
  "-h;out;--no-mouse;0"
  "--bogus;err;Usage: scnedit [--no-mouse] [FILE];2"
  "--bogus;err;not expected: --bogus;2"
  "A.SCN|B.SCN;err;not expected: B.SCN;2"
  "--no-mouse|A.SCN|B.SCN;err;Usage: scnedit;2"
)

split_args() { IFS='|' read -r -a args <<<"$1"; }

# Without a terminal: nothing is printed on the other stream.
for c in "${cases[@]}"; do
  IFS=';' read -r arglist stream text status <<<"$c"
  split_args "$arglist"
  "$E2E_BINARY" "${args[@]}" >"$E2E_TMP/out" 2>"$E2E_TMP/err" </dev/null
  got=$?
  [ "$got" = "$status" ] || e2e_fail "scnedit $arglist: status $got, expected $status"
  grep -qF -- "$text" "$E2E_TMP/$stream" || e2e_fail "scnedit $arglist: \"$text\" not on std$stream: $(cat "$E2E_TMP/$stream")"
  other=out; [ "$stream" = out ] && other=err
  [ ! -s "$E2E_TMP/$other" ] || e2e_fail "scnedit $arglist wrote on std$other: $(cat "$E2E_TMP/$other")"
done

# Run from the build tree, --help names no README: it is not installed beside the program.
"$E2E_BINARY" --help >"$E2E_TMP/out"
! grep -q README "$E2E_TMP/out" || e2e_fail "--help from the build tree names a README: $(grep README "$E2E_TMP/out")"

# Output that cannot be written ends with status 1 and says so.
for arg in --help --version; do
  for target in full closed; do
    if [ "$target" = full ]; then "$E2E_BINARY" "$arg" >/dev/full 2>"$E2E_TMP/err"; else "$E2E_BINARY" "$arg" >&- 2>"$E2E_TMP/err"; fi
    got=$?
    [ "$got" = 1 ] || e2e_fail "scnedit $arg with standard output $target: status $got, expected 1"
    grep -q "^scnedit: write error: " "$E2E_TMP/err" || e2e_fail "scnedit $arg with standard output $target: $(cat "$E2E_TMP/err")"
  done
done
grep -qF "write error: the disk is full" <("$E2E_BINARY" --help 2>&1 >/dev/full) || e2e_fail "a full disk is not named"

# An argument's bytes reach the terminal only through the glyph table.
"$E2E_BINARY" A.SCN "$(printf 'B\033[2J')" 2>"$E2E_TMP/err"
got=$?
[ "$got" = 2 ] || e2e_fail "an argument with an escape byte: status $got, expected 2"
grep -qF "not expected: B←[2J" "$E2E_TMP/err" || e2e_fail "the argument is not named through the glyph table: $(cat -v "$E2E_TMP/err")"
! grep -q "$(printf '\033')" "$E2E_TMP/err" || e2e_fail "an escape byte of an argument reached standard error"
# So do a right-to-left override and a C1 control (the one-byte CSI), which are well-formed UTF-8.
"$E2E_BINARY" A.SCN "$(printf 'B\342\200\256C\302\233')" 2>"$E2E_TMP/err"
grep -qF "not expected: BΓÇ«C┬¢" "$E2E_TMP/err" || e2e_fail "a bidirectional override is not shown by its glyphs: $(cat -v "$E2E_TMP/err")"
! grep -q "$(printf '\342\200\256')\|$(printf '\302\233')" "$E2E_TMP/err" || e2e_fail "a bidirectional override or a C1 control reached standard error"

# In a terminal: the same answers, and the program does not take the screen for them.
E2E_READY_TEXT="[scnedit ended:"
for c in "--version;out;$version;0" "--help;out;Esc end;0" "--bogus;err;Try 'scnedit --help';2"; do
  IFS=';' read -r arglist stream text status <<<"$c"
  split_args "$arglist"
  E2E_ARGS=("${args[@]}")
  e2e_start
  got="$(e2e_wait_exit 5)"
  [ "$got" = "$status" ] || e2e_fail "scnedit $arglist in a terminal: status $got"
  e2e_has_text "$text" || e2e_fail "scnedit $arglist in a terminal: \"$text\" not shown"
  e2e_expect_terminal_back
  e2e_tmux kill-server
done
# A terminal type that is not known is named through the glyph table too.
printf '#!/bin/sh\nTERM="$(printf "x\\033[2J\\342\\200\\256")" exec "%s" 2>"%s"\n' "$E2E_BINARY" "$E2E_TMP/term_err" >"$E2E_TMP/odd_term"
chmod +x "$E2E_TMP/odd_term"
saved_binary="$E2E_BINARY"
E2E_BINARY="$E2E_TMP/odd_term" E2E_ARGS=()
e2e_start
got="$(e2e_wait_exit 5)"
[ "$got" = 1 ] || e2e_fail "an unknown terminal type: status $got, expected 1"
grep -qF 'the terminal type "x←[2JΓÇ«" is not known here' "$E2E_TMP/term_err" ||
  e2e_fail "the terminal type is not named through the glyph table: $(cat -v "$E2E_TMP/term_err")"
e2e_tmux kill-server
E2E_BINARY="$saved_binary"
# The mouse is the program's, unless --no-mouse leaves it to the terminal.
E2E_READY_TEXT="Scenario workfile"
for case in ":1" "--no-mouse:0"; do
  E2E_ARGS=(${case%%:*})
  e2e_start
  [ "$(e2e_pane '#{mouse_any_flag}')" = "${case##*:}" ] || e2e_fail "scnedit ${case%%:*}: mouse reporting is $(e2e_pane '#{mouse_any_flag}')"
  e2e_keys Esc
  e2e_wait_exit >/dev/null
  e2e_tmux kill-server
done
e2e_pass
