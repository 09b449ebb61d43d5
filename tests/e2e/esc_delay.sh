# A lone Esc acts after 25 ms, or after ESCDELAY milliseconds where the user has set it: an
# Alt-letter typed slowly on a slow link then still arrives as one key.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"
e2e_use_tool key_probe "Key codes"

codes() { printf ' %s ' "$(e2e_row 3)"; }
elapsed_ms() { echo $(($(date +%s%N) / 1000000 - $1)); }

# Without ESCDELAY: Esc is a key at once.
unset ESCDELAY
e2e_start
start=$(($(date +%s%N) / 1000000))
e2e_terminal_keys Escape
e2e_poll 5 eval '[[ "$(codes)" == *" 27 " ]]' || e2e_fail "a lone Esc gave no key"
took=$(elapsed_ms "$start")
[ "$took" -lt 1000 ] || e2e_fail "a lone Esc took $took ms without ESCDELAY"

# With ESCDELAY=1500: an Esc and a letter 300 ms apart are Alt and that letter, and a lone Esc
# waits the whole delay before it acts.
export ESCDELAY=1500
e2e_start
e2e_terminal_keys Escape
sleep 0.3  # the gap under test, not a wait for the program
e2e_terminal_keys d
e2e_poll 5 eval '[[ "$(codes)" == *" 160 " ]]' || e2e_fail "Esc and d within ESCDELAY were not Alt-D"
start=$(($(date +%s%N) / 1000000))
e2e_terminal_keys Escape
e2e_poll 5 eval '[[ "$(codes)" == *" 160 27 " ]]' || e2e_fail "a lone Esc gave no key under ESCDELAY"
took=$(elapsed_ms "$start")
[ "$took" -ge 1400 ] || e2e_fail "a lone Esc acted after $took ms, before ESCDELAY's 1500"
e2e_pass
