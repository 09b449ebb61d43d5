# The program runs on the alternate screen; Ctrl-C, Ctrl-Z and Ctrl-\ are keys like any other;
# Esc at the main menu ends the program with exit code 0 and gives the terminal back; a key
# during the exit animation ends it at once.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"
e2e_start
[ "$(e2e_pane '#{alternate_on}')" = 1 ] || e2e_fail "the program is not on the alternate screen"

e2e_terminal_keys C-c C-z 'C-\'
e2e_keys F7
e2e_wait_for " About "
e2e_has_ended && e2e_fail "a control key ended the program"
e2e_keys Esc
e2e_wait_gone " About "

e2e_keys Esc
status="$(e2e_wait_exit 10)"
[ "$status" = 0 ] || e2e_fail "exit code $status"
e2e_expect_terminal_back
e2e_tmux kill-server

# A key while the sign runs along row 12 (1.2 s of the animation) ends the animation at once, with
# the terminal given back as after the whole of it.
e2e_start
e2e_keys Esc
e2e_wait_for "∞"
pressed=$(($(date +%s%N) / 1000000))
e2e_keys a
e2e_wait_exit 5 >/dev/null
ended=$(($(date +%s%N) / 1000000))
[ $((ended - pressed)) -lt 800 ] || e2e_fail "the animation went on for $((ended - pressed)) ms after the key"
e2e_expect_terminal_back
e2e_pass
