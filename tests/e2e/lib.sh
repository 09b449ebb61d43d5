# Shared helpers for the end-to-end tests: the real binary in tmux, driven by real key sequences.
# Source it from a test script: `. "$(dirname "$0")/lib.sh"`. Every wait polls; none sleeps blindly.
#
#   e2e_init BINARY          Skip (exit 77) when tmux is missing; check the binary; make a scratch
#                            directory $E2E_DIR (removed at exit) and arrange for the server to be
#                            killed at exit. Call it first.
#   e2e_tool NAME            The path of the tool NAME (built from tools/NAME.cpp, e.g. make_demo),
#                            or status 77 when it is not built: `demo="$(e2e_tool make_demo)" || exit 77`.
#   e2e_make_demo            Write the demo scenario (DEMO.SCN and its map files) into $E2E_DIR.
#   e2e_patch_bytes FILE OFFSET BYTES
#                            Overwrite bytes of FILE at OFFSET with BYTES (printf escapes).
#   e2e_use_tool NAME READY  Run the tool NAME (built from tools/NAME.cpp) instead of the binary in
#                            the next e2e_start, which then waits for the text READY; skips (77)
#                            when the tool cannot be found.
#   e2e_start [DIR]          Start the binary in a private tmux server (80 x 50, escape-time 0,
#                            TERM tmux-256color, no status line) in DIR (default $E2E_DIR), and wait
#                            until it shows its first screen. When the program ends, the pane stays
#                            open with a line "[scnedit ended: CODE, terminal modes kept|changed]".
#                            The binary gets the words of the array E2E_ARGS as its arguments.
#   e2e_pid                  The process id of the running program (for kill -s ...).
#   e2e_keys KEY...          Press keys by the names of tests/support/key_names.h, the table the
#                            C++ tests use too (F1, Esc, Up, CtrlLeft, AltD, BS); a single character
#                            types itself; `e2e_keys -l TEXT` types TEXT literally.
#   e2e_read_key_table       Read the key table now (e2e_keys does at its first call); its path is
#                            then $E2E_KEY_TABLE.
#   e2e_terminal_keys KEY... tmux send-keys with tmux's own key names (KPEnter, S-Up, C-c), for the
#                            keys a terminal sends that the table does not name.
#   e2e_load_typed NAME [KEY] F8, then NAME typed at the picker's name prompt (F2) and KEY (a tmux
#                            key name, default Enter; KPEnter for the keypad's): waits until the
#                            picker is gone.
#   e2e_save                 F9, and Esc once the box says the scenario is saved.
#   e2e_wait_for TEXT [SEC]  Wait until TEXT is on the screen (default 5 s); fail with the screen.
#   e2e_wait_gone TEXT [SEC] Wait until TEXT is no longer on the screen.
#   e2e_wait_at COL ROW TEXT [SEC]
#                            Wait until TEXT stands at column COL of row ROW (both from 1).
#   e2e_screen               The screen as plain text, one line per row.
#   e2e_screen_colours       The screen with its colours, as tmux's capture-pane -e gives them.
#   e2e_row N                Row N (from 1) as plain text.
#   e2e_text_at COL ROW LEN  The LEN characters from column COL of row ROW.
#   e2e_expect_at COL ROW TEXT
#                            Fail unless TEXT stands at (COL, ROW) now.
#   e2e_pane FORMAT          A tmux format of the pane, e.g. '#{alternate_on}', '#{cursor_flag}'.
#   e2e_wait_exit [SEC]      Wait until the program has ended (default 10 s); prints its exit code
#                            (128 + N for a death by signal N).
#   e2e_expect_terminal_back After the end: fail unless the terminal is as it was before the
#                            program (stty modes, main screen, cursor shown, keypad and mouse off).
#   e2e_poll SEC CMD...      Run CMD every 10 ms until it succeeds (status 0) or SEC seconds pass
#                            (status 1), e.g. e2e_poll 5 eval '[ "$(e2e_row 3)" = "..." ]'.
#   e2e_tmux ARGS...         Any tmux command on the private server (resize-window -t e2e ...).
#   e2e_fail MESSAGE         Print MESSAGE and the screen, then exit 1.
#   e2e_pass                 Print that the test passed and exit 0.
#
# Positions count from 1, as everywhere in the program. The scratch directory is private to the
# test; put generated scenario files there before e2e_start.

set -u
export LC_ALL=C.UTF-8  # character positions in bash and in tmux's output are Unicode characters

E2E_SERVER="scnedit-e2e-$$"
E2E_PANE="e2e:0.0"
E2E_BINARY=""
E2E_DIR=""
E2E_TMP=""
E2E_READY_TEXT="Scenario workfile"
E2E_ARGS=()

e2e_tmux() { tmux -u -L "$E2E_SERVER" -f /dev/null "$@"; }

e2e_cleanup() {
  e2e_tmux kill-server >/dev/null 2>&1 || true
  [ -n "$E2E_TMP" ] && rm -rf "$E2E_TMP"
}

e2e_init() {
  if ! command -v tmux >/dev/null 2>&1; then
    echo "SKIP: tmux is not installed; the end-to-end tests need it"
    exit 77
  fi
  E2E_BINARY="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
  [ -x "$E2E_BINARY" ] || { echo "FAIL: no binary at $1"; exit 1; }
  E2E_TMP="$(mktemp -d "${TMPDIR:-/tmp}/scnedit-e2e.XXXXXX")"
  E2E_DIR="$E2E_TMP/work"
  mkdir "$E2E_DIR"
  trap e2e_cleanup EXIT
}

# ctest sets SCNEDIT_TOOL_DIR to the build directory; by hand, the tools lie beside the binary
# or in build/release.
e2e_tool() {
  local dir
  for dir in "${SCNEDIT_TOOL_DIR:-}" "$(dirname "$E2E_BINARY")" "$(dirname "$E2E_BINARY")/release"; do
    if [ -n "$dir" ] && [ -x "$dir/$1" ]; then
      printf '%s/%s\n' "$(cd "$dir" && pwd)" "$1"
      return 0
    fi
  done
  echo "SKIP: the tool $1 is not built (set SCNEDIT_TOOL_DIR to the build directory)" >&2
  exit 77
}

e2e_make_demo() {
  local make_demo
  make_demo="$(e2e_tool make_demo)" || exit 77
  "$make_demo" "$E2E_DIR" || e2e_fail "make_demo failed"
}

e2e_patch_bytes() {
  printf "$3" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none
}

e2e_use_tool() {
  E2E_BINARY="$(e2e_tool "$1")" || exit 77
  E2E_READY_TEXT="$2"
}

E2E_STARTS=0

e2e_start() {
  local dir="${1:-$E2E_DIR}" args="" arg
  # Each start gets a server of its own: a server just killed may still hold its socket for a
  # moment, and a new start on the same name would talk to it as it goes.
  e2e_tmux kill-server >/dev/null 2>&1 || true
  E2E_STARTS=$((E2E_STARTS + 1))
  E2E_SERVER="scnedit-e2e-$$-$E2E_STARTS"
  for arg in "${E2E_ARGS[@]}"; do args="$args '${arg//\'/\'\\\'\'}'"; done
  rm -f "$E2E_TMP/pid"
  cat >"$E2E_TMP/run.sh" <<RUN
modes=\$(stty -g)
sh -c 'echo \$\$ > "\$1"; shift; exec "\$@"' sh '$E2E_TMP/pid' '$E2E_BINARY'$args
code=\$?
if [ "\$(stty -g)" = "\$modes" ]; then modes=kept; else modes=changed; fi
echo "[scnedit ended: \$code, terminal modes \$modes]"
exec sleep 86400
RUN
  e2e_tmux start-server \; \
    set-option -g default-terminal tmux-256color \; \
    set-option -g escape-time 0 \; \
    set-option -g status off \; \
    new-session -d -s e2e -x 80 -y 50 -c "$dir" "sh '$E2E_TMP/run.sh'" ||
    e2e_fail "tmux did not start"
  e2e_wait_for "$E2E_READY_TEXT" 5
}

e2e_pid() { cat "$E2E_TMP/pid"; }

# The tmux key of each name of the key table, which the build writes beside the tools
# (key_names.tsv), read at the first e2e_keys.
declare -A E2E_TMUX_KEY=()
E2E_KEY_TABLE=""
e2e_read_key_table() {
  local tool name tmux
  tool="$(e2e_tool key_names_tsv)" || exit 77
  E2E_KEY_TABLE="$(dirname "$tool")/key_names.tsv"
  [ -f "$E2E_KEY_TABLE" ] || e2e_fail "the build wrote no key table at $E2E_KEY_TABLE"
  while read -r name _ tmux _; do
    [ -n "$name" ] && [ "${name:0:1}" != "#" ] && E2E_TMUX_KEY[$name]=$tmux
  done <"$E2E_KEY_TABLE"
}

e2e_terminal_keys() { e2e_tmux send-keys -t "$E2E_PANE" "$@"; }

e2e_keys() {
  if [ "${1:-}" = -l ]; then
    e2e_terminal_keys -l "$2"
    return
  fi
  local sent=() k
  [ "${#E2E_TMUX_KEY[@]}" -gt 0 ] || e2e_read_key_table
  for k in "$@"; do
    if [ "${#k}" = 1 ]; then
      sent+=("$k")
    elif [ "${E2E_TMUX_KEY[$k]:--}" != - ]; then
      sent+=("${E2E_TMUX_KEY[$k]}")
    else
      e2e_fail "no key called $k in the key table that tmux can send"
    fi
  done
  e2e_terminal_keys "${sent[@]}"
}

e2e_screen() { e2e_tmux capture-pane -p -t "$E2E_PANE"; }
e2e_screen_colours() { e2e_tmux capture-pane -p -e -t "$E2E_PANE"; }
e2e_row() { e2e_screen | sed -n "${1}p"; }

e2e_text_at() {
  local line
  line="$(e2e_row "$2")"
  printf '%s' "${line:$(($1 - 1)):$3}"
}

e2e_pane() { e2e_tmux display-message -p -t "$E2E_PANE" "$1"; }

e2e_fail() {
  echo "FAIL: $*"
  echo "---- screen ----"
  e2e_screen 2>/dev/null || true
  echo "----------------"
  exit 1
}

e2e_pass() {
  echo "PASS: $(basename "$0")"
  exit 0
}

# Polls every 10 ms until the command succeeds or SEC seconds have passed.
e2e_poll() {
  local deadline=$(($(date +%s%N) / 1000000 + $1 * 1000))
  shift
  until "$@"; do
    [ $(($(date +%s%N) / 1000000)) -ge $deadline ] && return 1
    sleep 0.01
  done
}

e2e_has_text() { e2e_screen | grep -qF -- "$1"; }
e2e_lacks_text() { ! e2e_has_text "$1"; }
e2e_text_is_at() { [ "$(e2e_text_at "$1" "$2" "${#3}")" = "$3" ]; }
e2e_has_ended() { e2e_has_text "[scnedit ended: "; }

e2e_wait_for() { e2e_poll "${2:-5}" e2e_has_text "$1" || e2e_fail "\"$1\" did not appear"; }
e2e_wait_gone() { e2e_poll "${2:-5}" e2e_lacks_text "$1" || e2e_fail "\"$1\" did not go away"; }
e2e_wait_at() {
  e2e_poll "${4:-5}" e2e_text_is_at "$1" "$2" "$3" ||
    e2e_fail "\"$3\" is not at column $1, row $2 (found \"$(e2e_text_at "$1" "$2" "${#3}")\")"
}

e2e_load_typed() {
  e2e_keys F8
  e2e_wait_for "F2:Name"
  e2e_keys F2
  e2e_keys -l "$1"
  e2e_terminal_keys "${2:-Enter}"
  e2e_wait_gone "F2:Name"
}

e2e_save() {
  e2e_keys F9
  e2e_wait_for "Scenario successful saved."
  e2e_keys Esc
  e2e_wait_gone "Scenario successful saved."
}

e2e_expect_at() {
  e2e_text_is_at "$1" "$2" "$3" ||
    e2e_fail "expected \"$3\" at column $1, row $2, found \"$(e2e_text_at "$1" "$2" "${#3}")\""
}

e2e_wait_exit() {
  e2e_poll "${1:-10}" e2e_has_ended || e2e_fail "the program did not end"
  e2e_screen | sed -n 's/.*\[scnedit ended: \([0-9]*\),.*/\1/p'
}

e2e_expect_terminal_back() {
  e2e_has_text "terminal modes kept" || e2e_fail "the terminal modes (stty) were not given back"
  [ "$(e2e_pane '#{alternate_on}')" = 0 ] || e2e_fail "the alternate screen was not left"
  [ "$(e2e_pane '#{cursor_flag}')" = 1 ] || e2e_fail "the cursor was not shown again"
  [ "$(e2e_pane '#{keypad_cursor_flag}#{keypad_flag}')" = 00 ] || e2e_fail "keypad mode left on"
  [ "$(e2e_pane '#{mouse_any_flag}#{mouse_standard_flag}')" = 00 ] || e2e_fail "mouse left on"
}
