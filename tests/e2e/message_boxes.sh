# F7 and F1 at the main menu open their boxes; other keys leave a box alone; Esc brings the
# screen back exactly.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"
e2e_start
before="$(e2e_screen_colours)"

e2e_keys F7
e2e_wait_at 19 8 "╔═════"
e2e_expect_at 37 8 " About "
e2e_expect_at 33 14 " ESC : Return "
e2e_keys Enter x F2 Up
e2e_keys Esc
e2e_wait_gone " About "
[ "$(e2e_screen_colours)" = "$before" ] || e2e_fail "the screen after the About box is not the one before"

e2e_keys F1
e2e_wait_at 27 9 "You must load a scenario !!"
e2e_expect_at 37 8 " ERROR "
e2e_expect_at 25 10 "before you can edit or view it."
e2e_keys a F3 Enter
e2e_keys Esc
e2e_wait_gone "You must load"
[ "$(e2e_screen_colours)" = "$before" ] || e2e_fail "the screen after the must-load box is not the one before"
e2e_pass
