# The scenario data form on the demo scenario in a real terminal: walk down to the day, retype
# it, clear the brilliant-victory turns with Alt-D, keep with F10, save; the file then differs
# from the one loaded by those two fields only.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"

e2e_make_demo

scn="$E2E_DIR/DEMO.SCN"
expected="$E2E_DIR/expected.bin"
cp "$scn" "$expected"
e2e_patch_bytes "$expected" 8 '\x05\x00'  # DateDay 22 -> 5
e2e_patch_bytes "$expected" 14 '\x00'     # BrilliantTurns 18 -> 0

e2e_start
e2e_load_typed DEMO.SCN

e2e_keys F1
e2e_wait_for " Edit Scenario data "
e2e_expect_at 3 10 "Date day          : 22"
e2e_expect_at 23 13 "18·"
# The full field has its cursor on the last 2: BS takes the first, Del the second.
e2e_keys Down Down Down Down Down Down Down BS Del 5
e2e_wait_at 23 10 "5·"
e2e_keys Down Down Down AltD
e2e_wait_at 23 13 "···"
e2e_keys F10
e2e_wait_gone " Edit Scenario data "

e2e_save

cmp "$expected" "$scn" || e2e_fail "the saved file is not the loaded one with the two changes"
e2e_pass
