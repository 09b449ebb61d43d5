# Ctrl-C, Ctrl-Z and Ctrl-\ are keys like any other; Esc at the main menu ends the program with
# exit code 0 and gives the terminal back.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"
e2e_start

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
e2e_pass
