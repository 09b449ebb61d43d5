# A second SIGHUP or SIGTERM, as a window closed while the system shuts down sends them: while
# the copy of the unsaved changes is being written it waits until the copy is whole, and the
# program ends by the first; while no copy is being written (here, during an F9 of a large file)
# it ends the program at once, leaving no temporary file. The work file carries 150 MB past its
# units so that each write lasts long enough to be caught in the act.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"
e2e_make_demo
truncate -s 150M "$E2E_DIR/DEMO.SCN"
cp "$E2E_DIR/DEMO.SCN" "$E2E_TMP/original.scn"
E2E_ARGS=(DEMO.SCN)

# True while the program has a file of the work folder open: the work file read for its bytes
# past the units, or the new file being written.
writing() { ls -l "/proc/$1/fd" 2>/dev/null | grep -qF -- "$E2E_DIR/"; }

e2e_start
e2e_wait_at 3 24 "Scenario workfile : DEMO.SCN "
pid="$(e2e_pid)"
! writing "$pid" || e2e_fail "the program holds a file of the work folder open at the main menu"
e2e_keys F1
e2e_wait_for " Edit Scenario data "
e2e_keys BS BS BS 7 7 Down
e2e_wait_at 23 3 "77"
kill -s HUP "$pid"
e2e_poll 10 writing "$pid" || e2e_fail "the copy was never seen being written"
kill -s TERM "$pid"
status="$(e2e_wait_exit 20)"
[ "$status" = 129 ] || e2e_fail "SIGTERM while the copy was written: the program ended with $status, not by SIGHUP"
e2e_expect_terminal_back
e2e_has_text "the unsaved changes are kept in DEMO.SCN.save" || e2e_fail "the copy is not named"
[ "$(od -An -tu1 -N1 "$E2E_DIR/DEMO.SCN.save" | tr -d ' ')" = 77 ] || e2e_fail "the copy lacks the edit"
cmp -s -i 1 "$E2E_DIR/DEMO.SCN.save" "$E2E_TMP/original.scn" || e2e_fail "the copy is not whole"
rm "$E2E_DIR/DEMO.SCN.save"
e2e_tmux kill-server

e2e_start
e2e_wait_at 3 24 "Scenario workfile : DEMO.SCN "
pid="$(e2e_pid)"
inode="$(stat -c %i "$E2E_DIR/DEMO.SCN")"
e2e_keys F9
e2e_poll 10 writing "$pid" || e2e_fail "the save was never seen being written"
kill -s HUP "$pid"
kill -s TERM "$pid"
status="$(e2e_wait_exit 20)"
[ "$status" = 143 ] || e2e_fail "SIGHUP and SIGTERM during F9: the program ended with $status, not at once by SIGTERM"
e2e_expect_terminal_back
[ "$(ls -A "$E2E_DIR" | tr '\n' ' ')" = "DEMO.MAP DEMO.SCN SCENARIO " ] || e2e_fail "left behind: $(ls -A "$E2E_DIR")"
cmp -s "$E2E_DIR/DEMO.SCN" "$E2E_TMP/original.scn" || e2e_fail "the work file was changed"
[ "$(stat -c %i "$E2E_DIR/DEMO.SCN")" = "$inode" ] || e2e_fail "the save went on to its end"
e2e_pass
