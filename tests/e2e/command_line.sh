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
  "--help;out;README.md;0"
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

# An argument's bytes reach the terminal only through the glyph table.
"$E2E_BINARY" A.SCN "$(printf 'B\033[2J')" 2>"$E2E_TMP/err"
got=$?
[ "$got" = 2 ] || e2e_fail "an argument with an escape byte: status $got, expected 2"
grep -qF "not expected: B←[2J" "$E2E_TMP/err" || e2e_fail "the argument is not named through the glyph table: $(cat -v "$E2E_TMP/err")"
! grep -q "$(printf '\033')" "$E2E_TMP/err" || e2e_fail "an escape byte of an argument reached standard error"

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
