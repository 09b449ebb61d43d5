# What the scripts of a stop signal with unsaved changes share: the demo as the work file, an
# edit stored while its form stays open, and the check of the copy the stop keeps.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"
e2e_make_demo
cp "$E2E_DIR/DEMO.SCN" "$E2E_TMP/original.scn"
E2E_ARGS=(DEMO.SCN)

# The first field of F1 typed and left with Down, so it is stored; the form stays open.
edit_in_form() {
  e2e_keys F1
  e2e_wait_for " Edit Scenario data "
  e2e_keys BS BS BS 7 7 Down
  e2e_wait_at 23 3 "77"
}

# DEMO.SCN.save holds the edit and every other byte as loaded; it is removed for the next case.
expect_copy() {
  [ -f "$E2E_DIR/DEMO.SCN.save" ] || e2e_fail "$1: no DEMO.SCN.save"
  [ "$(od -An -tu1 -N1 "$E2E_DIR/DEMO.SCN.save" | tr -d ' ')" = 77 ] || e2e_fail "$1: the copy lacks the edit"
  cmp -s -i 1 "$E2E_DIR/DEMO.SCN.save" "$E2E_TMP/original.scn" || e2e_fail "$1: the copy differs past the edit"
  rm "$E2E_DIR/DEMO.SCN.save"
}

expect_work_file_unchanged() {
  cmp -s "$E2E_DIR/DEMO.SCN" "$E2E_TMP/original.scn" || e2e_fail "$1: the work file was changed"
}
