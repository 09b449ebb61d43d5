#!/bin/sh
# Gathers what a user downloads into one folder: the page as a zip (ready for a static host, or
# to open index.html from the unpacked folder), the Debian package, the Windows zip where a
# Windows build made one, and SHA256SUMS over them all.
#   make-release.sh VERSION WEB_DIR PACKAGE_DIR WINDOWS_DIR OUT_DIR
set -eu
version="$1" web="$2" package="$3" windows="$4" out="$5"
deb="$(ls "$package"/scnedit_"$version"_*.deb)"
rm -rf "$out"
mkdir -p "$out"
out="$(cd "$out" && pwd)"

# The zip holds one folder, named as the zip, so unpacking it leaves nothing loose.
stage="$out/.stage"
web_name="scnedit-$version-web"
mkdir -p "$stage/$web_name"
cp -R "$web"/. "$stage/$web_name/"
(cd "$stage" && cmake -E tar cf "$out/$web_name.zip" --format=zip "$web_name")
rm -rf "$stage"

cp "$deb" "$out/"
# make windows leaves its zip here once it builds every Windows program; the release takes it as it is.
windows_zip="$windows/scnedit-$version-win64.zip"
if [ -f "$windows_zip" ]; then
  cp "$windows_zip" "$out/"
else
  echo "make-release.sh: no $windows_zip (the Windows programs are not all built): the release has none" >&2
fi

(cd "$out" && sha256sum -- *.zip *.deb > SHA256SUMS)
echo "release files in $out:"
(cd "$out" && ls -l -- *.zip *.deb SHA256SUMS | awk '{ printf "  %10d  %s\n", $5, $9 }')
