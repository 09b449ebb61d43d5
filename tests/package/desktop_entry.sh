#!/usr/bin/env bash
# The desktop entry and the scenario file type as installed under ROOT (a package unpacked, or
# `cmake --install` into a scratch folder): both valid, and a file manager (GIO, as GNOME's and
# others' do) that is asked to open a scenario of any letter case runs `scnedit FILE` in a
# terminal. The system's own databases are made in a scratch copy, as the package's triggers would.
#   desktop_entry.sh ROOT
set -euo pipefail
root="$(cd "$1" && pwd)"
type=application/x-braxmor-scenario
entry="$root/usr/share/applications/scnedit.desktop"
mime_xml="$root/usr/share/mime/packages/scnedit-scenario.xml"

fail() { echo "desktop entry: $*" >&2; exit 1; }

[ -f "$entry" ] || fail "not installed: $entry"
[ -f "$mime_xml" ] || fail "not installed: $mime_xml"
desktop-file-validate "$entry" || fail "desktop-file-validate refuses $entry"
xmllint --noout "$mime_xml" || fail "not well-formed: $mime_xml"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
share="$scratch/share"
mkdir -p "$share/mime" "$share/applications" "$scratch/bin" "$scratch/files"
cp -r "$root/usr/share/mime/packages" "$share/mime/"
cp "$entry" "$share/applications/"
update-mime-database "$share/mime" > "$scratch/log" 2>&1 || fail "update-mime-database: $(cat "$scratch/log")"
update-desktop-database "$share/applications"
# The only terminal on the path (xterm) writes down the command it was given, one word a line; the
# installed programs are the only others (the entry is shown only where its program is found).
printf '#!/bin/sh\nprintf "%%s\\n" "$@" > "%s/launched"\n' "$scratch" > "$scratch/bin/xterm"
chmod +x "$scratch/bin/xterm"
gio="$(command -v gio)" || fail "gio is not installed (libglib2.0-bin)"
export XDG_DATA_HOME="$share" XDG_DATA_DIRS="$share" XDG_CONFIG_HOME="$scratch/config" \
       XDG_CONFIG_DIRS="$scratch/config"
in_desktop() { PATH="$scratch/bin:$root/usr/bin" "$gio" "$@"; }

for name in DEMO.SCN lower.scn "Mixed Case.Scn"; do
  file="$scratch/files/$name"
  head -c 64 /dev/zero > "$file"
  found="$(in_desktop info -a standard::content-type "$file" | sed -n 's/^ *standard::content-type: //p')"
  [ "$found" = "$type" ] || fail "$name is taken as '$found', not $type"
  rm -f "$scratch/launched"
  in_desktop open "$file" || fail "no program opens $name"
  for _ in $(seq 100); do [ -s "$scratch/launched" ] && break; sleep 0.05; done
  [ -s "$scratch/launched" ] || fail "opening $name started no terminal"
  printf -- '-e\nscnedit\n%s\n' "$file" | cmp -s - "$scratch/launched" ||
    fail "opening $name ran: $(tr '\n' ' ' < "$scratch/launched")"
done
echo "desktop entry: valid, and a scenario opens as 'scnedit FILE' in a terminal"
