# Seeded random keys through the real program in a terminal that changes size now and then:
# it keeps running, Esc pressed again and again (and Y to let unsaved changes go) leads out with exit code 0 and the terminal
# given back, and nothing but the work file may have been written. The load picker (F8) is left
# out, so that no save can reach a file outside the scratch directory.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"

e2e_make_demo

e2e_start
e2e_keys F8
e2e_wait_at 35 9 "DEMO.SCN"
e2e_keys Enter
e2e_wait_gone "SCENARIO/"

keys=(F1 F1 F2 F2 F3 F3 F4 F4 F5 F5 F5 F6 F6 F7 F9 F10 F10 Enter Enter Enter Esc Esc
      Tab Tab ShiftTab Up Down Left Right Up Down Left Right PgUp PgDn Home End Ins Del BS
      CtrlLeft CtrlRight AltD AltE CtrlZ CtrlZ CtrlY y y n 0 1 5 9 -)
sizes=("80 50" "80 25" "60 20" "100 60" "80 50")
RANDOM=20261222
for round in $(seq 1 40); do
  batch=()
  for _ in $(seq 1 10); do batch+=("${keys[RANDOM % ${#keys[@]}]}"); done
  e2e_keys "${batch[@]}"
  if [ $((round % 8)) = 0 ]; then
    set -- ${sizes[RANDOM % ${#sizes[@]}]}
    e2e_tmux resize-window -t e2e -x "$1" -y "$2"
  fi
  kill -0 "$(e2e_pid)" 2>/dev/null || e2e_fail "the program ended in round $round"
done
e2e_tmux resize-window -t e2e -x 80 -y 50

# One Esc at a time: two that arrive together read as one Alt key, which is dropped. The box
# about unsaved changes is answered with Y: let them go.
# Each key waits until the screen shows it was read (or the program has ended) before the next.
ended() { ! kill -0 "$(e2e_pid)" 2>/dev/null; }
screen_moved_on() { ended || [ "$(e2e_screen)" != "$1" ]; }
for _ in $(seq 1 40); do
  ended && break
  before="$(e2e_screen)"
  if e2e_has_text "that are not saved."; then e2e_keys y; else e2e_keys Esc; fi
  e2e_poll 2 screen_moved_on "$before" || true  # an Esc that changes nothing is read all the same
done
[ "$(e2e_wait_exit 5)" = 0 ] || e2e_fail "Esc did not lead out of the program with exit code 0"
e2e_expect_terminal_back
[ "$(ls -A "$E2E_DIR" | tr '\n' ' ')" = "DEMO.MAP DEMO.SCN SCENARIO " ] ||
  e2e_fail "unexpected files beside the scenario: $(ls -A "$E2E_DIR")"
e2e_pass
