# The main screen in a real terminal: texts at their places, glyphs and colours, the alternate screen.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"
e2e_start

e2e_expect_at 3 2 "Ver 1.23"
e2e_expect_at 25 2 "BRAXMOR EXTRA SCENARIO EDITOR."
e2e_expect_at 66 2 "Dato 23/05/00"
e2e_expect_at 11 6 " Main Menu "
e2e_expect_at 5 8 "F1 : Scenario data."
e2e_expect_at 5 16 "F9 : Save."
e2e_expect_at 10 18 " ESC : Exit "
e2e_expect_at 51 6 " Note "
e2e_expect_at 37 15 "some unknown bits/byte to me."
e2e_expect_at 3 24 "Scenario workfile : NONE"
e2e_expect_at 1 1 "╔═══"
e2e_expect_at 1 5 "░░░░"
e2e_expect_at 3 6 "╔"
e2e_expect_at 29 18 "╝"

# Yellow (PC 14) on blue (PC 1) comes out as bright yellow (93) on blue (44).
row8="$(e2e_screen_colours | sed -n 8p)"
case "$row8" in
  *"[44m"*"[93mF1 : Scenario data."*) ;;
  *) e2e_fail "the menu line is not bright yellow on blue: $(printf '%q' "$row8")" ;;
esac

[ "$(e2e_pane '#{alternate_on}')" = 1 ] || e2e_fail "the program is not on the alternate screen"
[ "$(e2e_pane '#{cursor_flag}')" = 0 ] || e2e_fail "the cursor is shown at the main menu"
e2e_pass
