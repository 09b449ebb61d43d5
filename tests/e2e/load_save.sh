# F8 then Enter loads the demo scenario (the highlight starts on the first scenario file); F9
# saves it: the box confirms, the file is replaced by a new one with the same bytes, and no
# temporary file is left beside it.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"

e2e_make_demo
cp "$E2E_DIR/DEMO.SCN" "$E2E_TMP/original.scn"
inode_before="$(stat -c %i "$E2E_DIR/DEMO.SCN")"

e2e_start
e2e_keys F8
e2e_wait_at 35 9 "DEMO.SCN"
e2e_expect_at 35 8 "SCENARIO/"
e2e_keys Enter
work_file_is_demo() { e2e_row 24 | grep -q 'Scenario workfile : .*/work/DEMO.SCN'; }
e2e_poll 5 work_file_is_demo || e2e_fail "the work-file line does not name the demo"
e2e_wait_gone "SCENARIO/"

e2e_keys F9
e2e_wait_at 33 9 "Scenario saved."
e2e_expect_at 27 10 "Scenario successful saved."
e2e_keys Esc
e2e_wait_gone "Scenario saved."

cmp -s "$E2E_DIR/DEMO.SCN" "$E2E_TMP/original.scn" || e2e_fail "the saved file differs from the loaded one"
[ "$(stat -c %i "$E2E_DIR/DEMO.SCN")" != "$inode_before" ] || e2e_fail "the file was not written"
[ "$(ls -A "$E2E_DIR" | tr '\n' ' ')" = "DEMO.MAP DEMO.SCN SCENARIO " ] ||
  e2e_fail "unexpected files beside the scenario: $(ls -A "$E2E_DIR")"

e2e_keys Esc
[ "$(e2e_wait_exit)" = 0 ] || e2e_fail "the program did not end with 0"
e2e_pass
