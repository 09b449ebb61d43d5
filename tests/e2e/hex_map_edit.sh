# The hex map editor on the demo scenario in a real terminal: F3 opens it over the demo's map,
# the cursor moves, F1 edits the hex (country 31, player 7, name entry 4660), F10 packs it, Esc
# leaves, F9 saves. The file then differs from the demo in exactly those bytes.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"

e2e_make_demo
cp "$E2E_DIR/DEMO.SCN" "$E2E_TMP/expected.scn"

# Hex (4,3), shown as 3,2: the map block starts after the 22-byte header and four 97-byte
# players, and a hex is 6 bytes, 45 to a row.
hex_offset=$((22 + 4 * 97 + 6 * (4 - 1) + 270 * (3 - 1)))
patch() { printf "$2" | dd of="$E2E_TMP/expected.scn" bs=1 seek="$1" conv=notrunc status=none; }
patch "$hex_offset" '\377'                 # country 31 + 32 x player 7
patch $((hex_offset + 4)) '\064\022'       # name entry 4660, low byte first

e2e_start
e2e_keys F8
e2e_wait_at 35 9 "DEMO.SCN"
e2e_keys Enter
e2e_wait_gone "SCENARIO/"

e2e_keys F3
e2e_wait_at 31 1 " Edit Hex map data "
e2e_expect_at 3 2 "Play field : ("
e2e_expect_at 3 45 "o : City"
e2e_expect_at 63 4 "Hex(0,0)"
e2e_keys Right Right Right Down Down
e2e_wait_at 63 4 "Hex(3,2)"

e2e_keys F1 AltD 3 1 Down AltD 7 Up Up AltD 4 6 6 0 F10
e2e_wait_at 70 6 "(255)"
e2e_expect_at 63 8 "31"
e2e_expect_at 63 9 "7"
e2e_expect_at 63 41 "4660"

e2e_keys Esc
e2e_wait_for "Scenario workfile"
e2e_keys F9
e2e_wait_for "Scenario saved."
e2e_keys Esc
e2e_wait_gone "Scenario saved."

cmp "$E2E_DIR/DEMO.SCN" "$E2E_TMP/expected.scn" ||
  e2e_fail "the saved file is not the demo with hex (3,2) changed: $(cmp -l "$E2E_DIR/DEMO.SCN" "$E2E_TMP/expected.scn" | head -5)"

e2e_keys Esc
[ "$(e2e_wait_exit)" = 0 ] || e2e_fail "the program did not end with 0"
e2e_pass
