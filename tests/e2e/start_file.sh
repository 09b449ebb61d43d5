# `scnedit FILE` loads FILE at start as F8 would: the work-file line shows the name as given; a
# file that cannot be loaded shows the load's error box over the main menu, nothing is loaded
# and no file is made. A scenario opened from another folder finds its map file beside it.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"
e2e_make_demo

E2E_ARGS=(DEMO.SCN)
e2e_start
e2e_wait_at 3 24 "Scenario workfile : DEMO.SCN "
e2e_keys Esc
[ "$(e2e_wait_exit)" = 0 ] || e2e_fail "Esc did not end the program at once"
e2e_tmux kill-server

E2E_ARGS=(MISSING.SCN)
e2e_start
e2e_wait_for "Cannot load the scenario file"
e2e_has_text "MISSING.SCN" || e2e_fail "the box does not name the file"
e2e_expect_at 3 24 "Scenario workfile : NONE"
e2e_keys Esc
e2e_wait_gone "Cannot load the scenario file"
e2e_expect_at 3 24 "Scenario workfile : NONE"
e2e_keys F1
e2e_wait_for "You must load a scenario !!"
e2e_keys Esc
e2e_wait_gone "You must load a scenario !!"
e2e_keys Esc
[ "$(e2e_wait_exit)" = 0 ] || e2e_fail "Esc did not end the program"
[ ! -e "$E2E_DIR/MISSING.SCN" ] || e2e_fail "the missing file was made"
e2e_tmux kill-server

# The game's folder elsewhere: started from the scratch folder's parent, the map is found
# beside the scenario (DEMO.MAP lies in the demo's folder).
mkdir -p "$E2E_DIR/SCENARIO"
cp "$E2E_DIR/DEMO.SCN" "$E2E_DIR/SCENARIO/AWAY.SCN"
E2E_ARGS=(work/SCENARIO/AWAY.SCN)
e2e_start "$E2E_TMP"
e2e_wait_at 3 24 "Scenario workfile : work/SCENARIO/AWAY.SCN"
e2e_keys F3
e2e_wait_for "Play field : ("
e2e_pass
