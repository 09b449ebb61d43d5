# The wine prefix that the journeys on wine's console share (tmux_door.cpp --wine): `setup DIR`
# makes it and keeps its wine server up for them, `cleanup DIR` ends the server. Without wine there
# is nothing to make: the journeys then skip.
command -v wine >/dev/null 2>&1 || exit 0
export WINEPREFIX="$2" WINEDEBUG=-all
case "$1" in
  setup)
    mkdir -p "$WINEPREFIX" || exit 1
    wineserver -k 2>/dev/null  # a server left by a run cut short
    # What wine leaves running must not hold the test's output open, or ctest waits on it.
    wineserver -p </dev/null >/dev/null 2>&1 && wineboot -i </dev/null >/dev/null 2>&1 ;;
  cleanup) wineserver -k 2>/dev/null; exit 0 ;;
  *) echo "usage: wine_prefix.sh setup|cleanup DIR" >&2; exit 2 ;;
esac
