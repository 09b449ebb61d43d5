# A terminal smaller than the screen shows what fits and the size needed; growing it again
# brings the whole screen back; no size, however small, ends the program.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"
e2e_start
full="$(e2e_screen_colours)"

e2e_tmux resize-window -t e2e -x 80 -y 20
e2e_wait_for "needs 80 x 25"
e2e_expect_at 1 1 "╔═══"
e2e_expect_at 11 6 " Main Menu "
e2e_expect_at 40 19 "░░░"

e2e_tmux resize-window -t e2e -x 60 -y 30
e2e_wait_at 3 24 "Scenario workfile : NONE"
e2e_wait_at 1 30 " Terminal too small: this screen needs 80 x 25"

for size in "5 2" "1 1" "100 60"; do
  set -- $size
  e2e_tmux resize-window -t e2e -x "$1" -y "$2"
done
e2e_tmux resize-window -t e2e -x 80 -y 50
e2e_wait_gone "needs 80 x"
e2e_poll 5 eval '[ "$(e2e_screen_colours)" = "$full" ]' || e2e_fail "the screen is not whole again"

e2e_keys F7
e2e_wait_for " About "
e2e_pass
