# A second SIGHUP or SIGTERM, as a window closed while the system shuts down sends them, however
# soon after the first: the program ends by the first, once the copy of the unsaved changes is
# whole and named, or once the save under way is done. A pair sent back to back is tried many
# times; then the work file carries 150 MB past its units, so that each write lasts long enough
# to be caught in the act.
. "$(dirname "$0")/lib_stop_copy.sh"
pair="$(e2e_tool stop_signal_pair)" || exit 77

# The field changed and the form left with F10, then the pair from one process, no gap between.
for try in $(seq 30); do
  e2e_start
  edit_in_form
  e2e_keys F10
  e2e_wait_gone " Edit Scenario data "
  "$pair" "$(e2e_pid)" || e2e_fail "try $try: the signals could not be sent"
  status="$(e2e_wait_exit 10)"
  [ "$status" = 129 ] || e2e_fail "try $try: the pair ended the program with $status, not by SIGHUP"
  e2e_has_text "the unsaved changes are kept in DEMO.SCN.save" || e2e_fail "try $try: the copy is not named"
  expect_copy "try $try"
done
e2e_expect_terminal_back
e2e_tmux kill-server

truncate -s 150M "$E2E_DIR/DEMO.SCN"
cp "$E2E_DIR/DEMO.SCN" "$E2E_TMP/original.scn"

# True while the program has a file of the work folder open: the copy or the save being written.
writing() { ls -l "/proc/$1/fd" 2>/dev/null | grep -qF -- "$E2E_DIR/"; }

e2e_start
pid="$(e2e_pid)"
edit_in_form
kill -s HUP "$pid"
e2e_poll 10 writing "$pid" || e2e_fail "the copy was never seen being written"
kill -s TERM "$pid"
status="$(e2e_wait_exit 20)"
[ "$status" = 129 ] || e2e_fail "SIGTERM while the copy was written: the program ended with $status, not by SIGHUP"
e2e_expect_terminal_back
e2e_has_text "the unsaved changes are kept in DEMO.SCN.save" || e2e_fail "SIGTERM while the copy was written: the copy is not named"
expect_copy "SIGTERM while the copy was written"
e2e_tmux kill-server

# The pair during F9: the save goes on to its end, the edit is in the work file, and nothing
# else is left behind.
e2e_start
pid="$(e2e_pid)"
edit_in_form
e2e_keys F10
e2e_wait_gone " Edit Scenario data "
e2e_keys F9
e2e_poll 10 writing "$pid" || e2e_fail "the save was never seen being written"
"$pair" "$pid"
status="$(e2e_wait_exit 20)"
[ "$status" = 129 ] || e2e_fail "SIGHUP and SIGTERM during F9: the program ended with $status, not by SIGHUP"
e2e_expect_terminal_back
[ "$(ls -A "$E2E_DIR" | tr '\n' ' ')" = "DEMO.MAP DEMO.SCN SCENARIO " ] || e2e_fail "left behind: $(ls -A "$E2E_DIR")"
[ "$(od -An -tu1 -N1 "$E2E_DIR/DEMO.SCN" | tr -d ' ')" = 77 ] || e2e_fail "the save was not made"
cmp -s -i 1 "$E2E_DIR/DEMO.SCN" "$E2E_TMP/original.scn" || e2e_fail "the saved work file is not whole"
e2e_pass
