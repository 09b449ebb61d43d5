# scnedit.exe on wine's console: Ctrl-C with unsaved changes is what a hang-up is on a terminal.
# The edited scenario is kept in DEMO.SCN.save, the work file stays as it was, standard error
# names the copy, and the program ends as a console program stopped by Ctrl-C (0xC000013A, of
# which the exit status keeps 58). Without changes nothing is written. Run in the journeys' wine
# prefix (ctest gives WINEPREFIX); skipped where make windows has not built scnedit.exe. Wine
# gives a terminal's Ctrl-C, its SIGINT, to the program as the console's Ctrl-C: the signal goes
# to the program alone here, since from the pane it would end the pane's shell too.
. "$(dirname "$0")/lib_stop_copy.sh"
exe="${SCNEDIT_WINDOWS_DIR:-}/scnedit.exe"
[ -f "$exe" ] || { echo "SKIP: $exe is not built (make windows builds it)"; exit 77; }
command -v wine >/dev/null 2>&1 || { echo "SKIP: wine is not installed"; exit 77; }
[ -n "${WINEPREFIX:-}" ] || e2e_fail "WINEPREFIX is not set: the test never runs in ~/.wine"
export WINEDEBUG=-all
E2E_BINARY="$(command -v wine)"
E2E_ARGS=("$exe" DEMO.SCN)
kStoppedByCtrlC=58

e2e_start
edit_in_form
kill -s INT "$(e2e_pid)"
[ "$(e2e_wait_exit 10)" = "$kStoppedByCtrlC" ] || e2e_fail "Ctrl-C: the program ended otherwise"
e2e_has_text "the unsaved changes are kept in DEMO.SCN.save" || e2e_fail "Ctrl-C: the copy is not named"
expect_copy "Ctrl-C"
expect_work_file_unchanged "Ctrl-C"
e2e_tmux kill-server

e2e_start
kill -s INT "$(e2e_pid)"
[ "$(e2e_wait_exit 10)" = "$kStoppedByCtrlC" ] || e2e_fail "Ctrl-C without changes"
[ "$(ls -A "$E2E_DIR" | tr '\n' ' ')" = "DEMO.MAP DEMO.SCN SCENARIO " ] ||
  e2e_fail "Ctrl-C without changes wrote: $(ls -A "$E2E_DIR")"
e2e_pass
