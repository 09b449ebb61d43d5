# Undo and redo in a real terminal: Ctrl-Z and Ctrl-Y reach the program as keys (raw mode, no
# suspend). A unit field changed in the unit form is undone and redone in the unit editor, undone
# again at the main menu, and the file saved then is the file loaded, byte for byte.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"

e2e_make_demo
scn="$E2E_DIR/DEMO.SCN"
loaded="$E2E_DIR/loaded.bin"
cp "$scn" "$loaded"

e2e_start
e2e_load_typed DEMO.SCN

e2e_keys F5
e2e_wait_for " Edit Unit data "
bar_before="$(e2e_text_at 70 37 5)"
e2e_keys F1
e2e_wait_at 70 33 "100"
e2e_keys Down Down Down Down BS BS BS 2 3 4
e2e_wait_at 70 37 "234"
e2e_keys F10
e2e_wait_at 70 37 "234  "

e2e_keys CtrlZ
e2e_wait_for "Undone: Unit 1: Experince bar"
e2e_expect_at 70 37 "$bar_before"
e2e_keys CtrlY
e2e_wait_for "Redone: Unit 1: Experince bar"
e2e_expect_at 70 37 "234  "
e2e_keys Esc
e2e_wait_for "Scenario workfile"
e2e_wait_gone " Edit Unit data "

e2e_keys CtrlZ
e2e_wait_for "Undone: Unit 1: Experince bar"
e2e_save
e2e_expect_at 3 24 "Scenario workfile : "

cmp "$loaded" "$scn" || e2e_fail "the file saved after the undo is not the file loaded"
e2e_pass
