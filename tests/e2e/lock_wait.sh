# F9 while another program holds the work file's lock: row 24 says what the save waits for, and
# a hang-up during the wait keeps the copy of the unsaved changes at once, not once the wait is
# over.
. "$(dirname "$0")/lib_stop_copy.sh"
hold="$(e2e_tool hold_lock)" || exit 77

"$hold" "$E2E_DIR/DEMO.SCN" >"$E2E_TMP/held" &
holder=$!
trap 'kill "$holder" 2>/dev/null; e2e_cleanup' EXIT
e2e_poll 5 grep -q held "$E2E_TMP/held" || e2e_fail "the other program did not get the lock"

e2e_start
e2e_keys F1
e2e_wait_for " Edit Scenario data "
e2e_keys BS BS BS 7 7 F10
e2e_wait_gone " Edit Scenario data "
e2e_keys F9
e2e_wait_for " Waiting for another program to let go of " 2
[[ "$(e2e_row 24)" == *"let go of DEMO.SCN ..."* ]] || e2e_fail "row 24 does not name the file: $(e2e_row 24)"
sent="$(date +%s%N)"
kill -s HUP "$(e2e_pid)"
status="$(e2e_wait_exit 10)"
took_ms=$((($(date +%s%N) - sent) / 1000000))
[ "$status" = 129 ] || e2e_fail "SIGHUP during the wait: the program ended with $status"
[ "$took_ms" -lt 1500 ] || e2e_fail "the copy waited for the lock: the program ended $took_ms ms after SIGHUP"
e2e_expect_terminal_back
e2e_has_text "the unsaved changes are kept in DEMO.SCN.save" || e2e_fail "the copy is not named"
expect_copy "SIGHUP during the wait"
expect_work_file_unchanged "SIGHUP during the wait"
e2e_pass
