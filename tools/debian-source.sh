#!/bin/sh
# Unpacks Debian's source package PACKAGE (with Debian's patches) into OUT_DIR/PACKAGE, for a library
# that Debian ships built for Linux alone. The machine's own package sources are left as they are:
# the source list is a private one, and so are apt's lists and cache, kept under OUT_DIR.
#   debian-source.sh PACKAGE OUT_DIR
set -eu
package="$1" out="$2"
[ -d "$out/$package" ] && exit 0
suite="$(. /etc/os-release && echo "${VERSION_CODENAME:?}")"
apt_dir="$out/.apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$out"
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $suite main" \
  > "$apt_dir/sources.list"
apt() {
  apt-get -qq -o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts=/nonexistent \
    -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache" -o APT::Sandbox::User=root "$@"
}
apt update
work="$out/.unpack"
rm -rf "$work" && mkdir -p "$work"
(cd "$work" && apt source "$package" >/dev/null 2>&1) ||
  { echo "debian-source.sh: cannot get Debian's source of $package (apt-get source)" >&2; exit 1; }
unpacked="$(find "$work" -mindepth 1 -maxdepth 1 -type d | head -n 1)"
mv "$unpacked" "$out/$package"
rm -rf "$work"
