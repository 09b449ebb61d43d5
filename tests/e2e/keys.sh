# The terminal's own key sequences, as tmux sends them, give the PC key codes.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"
e2e_use_tool key_probe "Key codes"
e2e_start

# The codes so far, each followed by a space (capture-pane drops the blanks at the end of a row).
codes() { printf ' %s ' "$(e2e_row 3)"; }

# Pairs of a key and the code it must give, each key sent alone and waited for: by tmux key
# name, or with --sequences as the bytes of a printf format. $where says under what terminal.
where=""
expect_codes() {
  local sequences="" i
  [ "$1" = --sequences ] && sequences=1 && shift
  local pairs=("$@")
  for ((i = 0; i < ${#pairs[@]}; i += 2)); do
    if [ -n "$sequences" ]; then e2e_terminal_keys -l "$(printf "${pairs[i]}")"; else e2e_terminal_keys "${pairs[i]}"; fi
    e2e_poll 5 eval '[[ "$(codes)" == *" ${pairs[i + 1]} " ]]' ||
      e2e_fail "${where}key ${pairs[i]} did not give ${pairs[i + 1]}"
  done
}

# Every key of the key table that tmux can send gives the code the table names for it, so the
# C++ tests and the end-to-end scripts mean one key by one name.
e2e_read_key_table
while read -r name code tmux _ <&3; do
  [ -z "$name" ] || [ "${name:0:1}" = "#" ] || [ "$tmux" = - ] && continue
  e2e_keys "$name"
  # one key at a time, so that tmux never sends two in one burst
  e2e_poll 5 eval '[[ "$(codes)" == *" $code " ]]' || e2e_fail "key $name ($tmux) did not give $code"
done 3<"$E2E_KEY_TABLE"

# More of what terminals send, by tmux key name, then the code it must give.
cases=(
  M-D 160  M-1 248  C-h 8  C-j 10  C-c 3  'C-\' 28  a 97  Z 90
  S-Up 200  S-Down 208  S-Left 203  S-Right 205  S-Home 199  S-End 207  S-PPage 201  S-NPage 209
  S-IC 210  S-DC 211
  KPEnter 13  KP0 48  KP5 53  KP9 57  KP+ 43  KP- 45  KP* 42  KP/ 47  KP. 46
)
expect_codes "${cases[@]}"

# Sequences of other terminals than the one TERM names: cursor keys outside keypad mode, the
# Linux console's and rxvt's function keys.
others=('\033[A' 200  '\033[D' 203  '\033[H' 199  '\033[4~' 207  '\033[[A' 187  '\033[11~' 187)
expect_codes --sequences "${others[@]}"

# Sequences no terminal key has are swallowed whole; letters beyond ASCII are typed characters,
# 256 + their code page byte, never the mouse or extended key of that byte; a letter the code page
# lacks is 512.
e2e_terminal_keys -l "$(printf '\033[99;7~')"
e2e_terminal_keys -l "$(printf '\033O~')"
e2e_keys b
e2e_terminal_keys -l "ä"
e2e_terminal_keys -l "╗"
e2e_terminal_keys -l "€"
e2e_keys b
e2e_poll 5 eval '[[ "$(codes)" == *" 187 98 388 443 512 98 " ]]' ||
  e2e_fail "an unknown sequence gave keys, or a non-ASCII letter was not typed"

# Keys that give nothing: Alt-Esc and Alt-[, and a lone Esc after them still acts as Esc. The
# three go in one write, so that no timing decides where one ends and the next begins.
e2e_terminal_keys -l "$(printf '\033\033\033[\033')"
e2e_poll 5 eval '[[ "$(codes)" == *" 512 98 27 " ]]' || e2e_fail "Alt-Esc or Alt-[ gave a key, or Esc none"

# The mouse, as a terminal reports it in X10 form: left press, release, right press, then moves.
mouse() { e2e_terminal_keys -l "$(printf '\033[M%b%b%b' "$1" "$2" "$3")"; }
mouse '\040' '\052' '\045'  # left button at column 10, row 5
mouse '\043' '\052' '\045'  # released
mouse '\042' '\052' '\045'  # right button
mouse '\043' '\052' '\045'
mouse '\103' '\052' '\045'  # a move to the same place: the first report only places the pointer
mouse '\103' '\052' '\046'  # one row down
mouse '\103' '\053' '\046'  # one column right: not yet a move
mouse '\103' '\054' '\046'  # two: right
mouse '\103' '\054' '\045'  # up
# An Esc with a mouse report right behind it is still an Esc.
e2e_terminal_keys -l "$(printf '\033\033[M\043\054\045')"
e2e_poll 5 eval '[[ "$(codes)" == *" 27 133 132 129 131 128 27 " ]]' ||
  e2e_fail "the mouse gave $(codes)"
# A click held while the pointer is dragged is the one key of the click; the next move counts
# from where the button came up.
mouse '\040' '\052' '\045'  # left button at column 10, row 5
mouse '\100' '\057' '\050'  # dragged to column 15, row 8
mouse '\100' '\064' '\052'  # and on to column 20, row 10
mouse '\043' '\064' '\052'  # released there
mouse '\103' '\064' '\053'  # one row down from there
e2e_poll 5 eval '[[ "$(codes)" == *" 128 27 133 129 " ]]' ||
  e2e_fail "a dragged click gave $(codes)"

e2e_terminal_keys C-d
status="$(e2e_wait_exit 5)"
[ "$status" = 0 ] || e2e_fail "key_probe ended with $status"
e2e_expect_terminal_back

# Under TERM=vt100, whose entry has no Ctrl-arrows, the keys the terminal really sends still count;
# the keypad keys its entry names by their place on the keypad stay the keypad's.
e2e_tmux kill-server
printf '#!/bin/sh\nTERM=vt100 exec "%s"\n' "$E2E_BINARY" >"$E2E_TMP/probe_vt100"
chmod +x "$E2E_TMP/probe_vt100"
E2E_BINARY="$E2E_TMP/probe_vt100"
e2e_start
vt100=(F1 187  F5 191  F6 192  F7 193  F9 195  F10 196  F11 139  F12 140  C-Left 243  C-Right 244
       C-Home 247  C-End 245  C-PPage 138  C-NPage 246  BTab 143  KPEnter 13  KP2 50  KP0 48)
where="under TERM=vt100, "
expect_codes "${vt100[@]}"
# A vt100's own F5 to F10 are what xterm's keypad sends for 4, 5, 6, +, 7 and 8: the entry's keys
# come first.
own=('\033Ot' 191  '\033Ou' 192  '\033Ov' 193  '\033Ol' 194  '\033Ow' 195  '\033Ox' 196)
expect_codes --sequences "${own[@]}"
e2e_pass
