# Under tmux (TERM tmux-256color, whose entry names no keypad key) the keypad's Enter moves to the
# next field and its digits type, and a typed pound sign lands in a name field as its code page
# byte: the general map form on the demo scenario, saved, differs from the file loaded by the
# intro file name ("£.TXT") and the "made" field (1, typed on the keypad) only. Neither the
# keypad's Enter nor a typed letter beyond ASCII answers the box about unsaved changes.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"

e2e_make_demo

scn="$E2E_DIR/DEMO.SCN"
expected="$E2E_DIR/expected.bin"
cp "$scn" "$expected"
general_map=$((22 + 4 * 97 + 45 * 40 * 6))
e2e_patch_bytes "$expected" $((general_map + 20)) '\x9c.TXT\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0'
e2e_patch_bytes "$expected" $((general_map + 40)) '\x01'

e2e_start
e2e_load_typed DEMO.SCN KPEnter

e2e_keys F4
e2e_wait_for " Edit General map data "
e2e_terminal_keys KPEnter   # from the map file name to the intro file name
e2e_keys AltD
e2e_keys -l "£.TXT"
e2e_wait_at 14 4 "£.TXT···"
e2e_terminal_keys KPEnter   # on to "made"
e2e_keys AltD
e2e_terminal_keys KP1
e2e_wait_at 14 5 "1··"
e2e_keys F10
e2e_wait_gone " Edit General map data "

# The box about unsaved changes takes neither the keypad's Enter nor a typed y with diaeresis
# (nor one the code page lacks) for its Y: Esc then finds it still asking.
e2e_keys Esc
e2e_wait_for "that are not saved."
e2e_terminal_keys KPEnter
e2e_keys -l "ÿŸ"
e2e_keys Esc
e2e_wait_gone "that are not saved."
kill -0 "$(e2e_pid)" 2>/dev/null || e2e_fail "a key that is no answer ended the program"

e2e_save

cmp "$expected" "$scn" || e2e_fail "the saved file is not the loaded one with the two changes"
e2e_pass
