# The terminal's cursor stands where the form's cursor is, also after a redraw that leaves the
# cursor in place (Alt-E's question answered "n" repaints row 24 and nothing else).
. "$(dirname "$0")/lib.sh"
e2e_init "$1"

e2e_make_demo

e2e_start
e2e_keys F8
e2e_wait_for "F2:Name"
e2e_keys Enter
e2e_wait_gone "F2:Name"
e2e_keys F1
e2e_wait_for " Edit Scenario data "
e2e_keys Down
e2e_poll 5 eval '[ "$(e2e_pane "#{cursor_flag}")" = 1 ]' || e2e_fail "no cursor in the form"
before="$(e2e_pane '#{cursor_x},#{cursor_y}')"
e2e_keys AltE
e2e_wait_for "Erase all entries!"
e2e_keys n
e2e_wait_gone "Erase all entries!"
e2e_poll 2 eval '[ "$(e2e_pane "#{cursor_x},#{cursor_y}")" = "$before" ]' ||
  e2e_fail "cursor at $(e2e_pane '#{cursor_x},#{cursor_y}'), expected $before"
e2e_pass
