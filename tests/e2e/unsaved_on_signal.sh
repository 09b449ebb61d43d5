# SIGHUP and SIGTERM with unsaved changes: the edited scenario is kept in DEMO.SCN.save beside
# the work file, which stays as it was; the terminal is given back, standard error names the
# copy, and the program ends by the signal. Without changes nothing is written. Closing the
# terminal itself (the pane) keeps the copy too.
. "$(dirname "$0")/lib_stop_copy.sh"

for case in HUP:1 TERM:15; do
  signal="${case%%:*}"
  e2e_start
  edit_in_form
  kill -s "$signal" "$(e2e_pid)"
  status="$(e2e_wait_exit 5)"
  [ "$status" = $((128 + ${case##*:})) ] || e2e_fail "SIG$signal: the program ended with $status"
  e2e_expect_terminal_back
  e2e_has_text "the unsaved changes are kept in DEMO.SCN.save" || e2e_fail "SIG$signal: the copy is not named"
  expect_copy "SIG$signal"
  expect_work_file_unchanged "SIG$signal"
  e2e_tmux kill-server

  e2e_start
  kill -s "$signal" "$(e2e_pid)"
  [ "$(e2e_wait_exit 5)" = $((128 + ${case##*:})) ] || e2e_fail "SIG$signal without changes"
  e2e_expect_terminal_back
  [ "$(ls -A "$E2E_DIR" | tr '\n' ' ')" = "DEMO.MAP DEMO.SCN SCENARIO " ] ||
    e2e_fail "SIG$signal without changes wrote: $(ls -A "$E2E_DIR")"
  e2e_tmux kill-server
done

# The general map form: a map name typed and left with Down is in the copy.
e2e_start
e2e_keys F4
e2e_wait_for " Edit General map data "
e2e_keys AltD N E W . M A P Down
e2e_wait_at 14 3 "NEW.MAP"
kill -s HUP "$(e2e_pid)"
[ "$(e2e_wait_exit 5)" = 129 ] || e2e_fail "SIGHUP in the general map form"
grep -aq 'NEW\.MAP' "$E2E_DIR/DEMO.SCN.save" || e2e_fail "the map name left in its field is not in the copy"
cmp -s "$E2E_DIR/DEMO.SCN" "$E2E_TMP/original.scn" || e2e_fail "the general map form: the work file was changed"
rm "$E2E_DIR/DEMO.SCN.save"
e2e_tmux kill-server

# A second copy does not replace the first.
touch "$E2E_DIR/DEMO.SCN.save"
e2e_start
edit_in_form
kill -s HUP "$(e2e_pid)"
e2e_wait_exit 5 >/dev/null
[ ! -s "$E2E_DIR/DEMO.SCN.save" ] || e2e_fail "DEMO.SCN.save was written over"
mv "$E2E_DIR/DEMO.SCN.save.1" "$E2E_DIR/DEMO.SCN.save.moved"
rm "$E2E_DIR/DEMO.SCN.save"
mv "$E2E_DIR/DEMO.SCN.save.moved" "$E2E_DIR/DEMO.SCN.save"
expect_copy "a second copy"
expect_work_file_unchanged "a second copy"
e2e_tmux kill-server

# A copy that cannot be made (the work file's folder is gone): the program says so and why,
# gives the terminal back and still ends by the signal.
mkdir "$E2E_DIR/GONE" && cp "$E2E_DIR/DEMO.SCN" "$E2E_DIR/GONE/DEMO.SCN"
E2E_ARGS=(GONE/DEMO.SCN)
e2e_start
edit_in_form
rm -r "$E2E_DIR/GONE"
kill -s HUP "$(e2e_pid)"
status="$(e2e_wait_exit 5)"
[ "$status" = 129 ] || e2e_fail "a copy that cannot be made: the program ended with $status"
e2e_expect_terminal_back
e2e_has_text "the unsaved changes could not be kept:" || e2e_fail "a copy that cannot be made is not reported"
[ "$(ls -A "$E2E_DIR" | tr '\n' ' ')" = "DEMO.MAP DEMO.SCN SCENARIO " ] || e2e_fail "left behind: $(ls -A "$E2E_DIR")"
e2e_tmux kill-server
E2E_ARGS=(DEMO.SCN)

# The terminal goes away under the program.
e2e_start
edit_in_form
pid="$(e2e_pid)"
e2e_tmux kill-server
e2e_poll 5 eval '! kill -0 "$pid" 2>/dev/null' || e2e_fail "the program outlived its terminal"
expect_copy "the terminal closed"
expect_work_file_unchanged "the terminal closed"
e2e_pass
