# SIGTERM, SIGHUP and a crash end the program with the terminal given back.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"

for case in TERM:15 HUP:1 INT:2 SEGV:11 ABRT:6; do
  signal="${case%%:*}"
  e2e_start
  kill -s "$signal" "$(e2e_pid)"
  status="$(e2e_wait_exit 5)"
  [ "$status" = $((128 + ${case##*:})) ] || e2e_fail "SIG$signal: the program ended with $status"
  e2e_expect_terminal_back
  e2e_tmux kill-server
done
e2e_pass
