# The unit editor on the demo scenario in a real terminal: step to a unit, change its experience
# bar in the unit form, keep it with F10, leave, save; the file then differs from the one loaded
# by that byte and by the position the editor brought back onto the map, and by nothing else.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"

e2e_make_demo

scn="$E2E_DIR/DEMO.SCN"
unit_at() { echo $((11350 + 65 * ($1 - 1))); }

# Unit 3 deployed far off the map, at column 60: the editor pulls it back to column 44.
e2e_patch_bytes "$scn" $(($(unit_at 3) + 10)) '\x3c\x00'
e2e_patch_bytes "$scn" $(($(unit_at 3) + 33)) '\x02'
expected="$E2E_DIR/expected.bin"
cp "$scn" "$expected"
e2e_patch_bytes "$expected" $(($(unit_at 3) + 10)) '\x2c\x00'
e2e_patch_bytes "$expected" $(($(unit_at 2) + 32)) '\x07'  # unit 2's experience bar

e2e_start
e2e_load_typed DEMO.SCN

e2e_keys F5
e2e_wait_for " Edit Unit data "
e2e_expect_at 51 3 "Unit number      : 1    "
e2e_keys Down
e2e_wait_at 51 3 "Unit number      : 2    "
e2e_keys Down
e2e_wait_at 51 3 "Unit number      : 3    "
e2e_expect_at 70 2 "(44,"
e2e_keys Up
e2e_wait_at 51 3 "Unit number      : 2    "
e2e_expect_at 51 37 "Experince bar    : 1    "

e2e_keys F1
e2e_wait_at 70 33 "96·"
e2e_keys Down Down Down Down BS 7
e2e_wait_at 70 37 "7··"
e2e_keys F10
e2e_wait_at 70 37 "7    "
e2e_keys Esc
e2e_wait_for "Scenario workfile"
e2e_wait_gone " Edit Unit data "

e2e_save

cmp "$expected" "$scn" || e2e_fail "the saved file is not the loaded one with the two changes"
e2e_pass
