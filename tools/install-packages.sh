#!/bin/sh
# Installs the packages of tools/build-packages.txt that this machine lacks. As root it runs
# apt-get; otherwise it names the command to run and fails, so nothing half-builds. Then the
# Firefox tests' driver (tests/browser/firefox), as its lockfile pins it, where it is missing.
set -eu
list="$(dirname "$0")/build-packages.txt"
firefox_tests="$(dirname "$0")/../tests/browser/firefox"

# npm ci takes exactly the lockfile's versions; the driver downloads no browser of its own.
firefox_driver() {
  [ -d "$firefox_tests/node_modules/puppeteer-core" ] && return 0
  command -v npm >/dev/null || return 0
  (cd "$firefox_tests" && npm ci --no-audit --no-fund --loglevel=error)
}

missing=""
for pkg in $(grep -v '^#' "$list"); do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing="$missing $pkg"
done
[ -z "$missing" ] && { firefox_driver; exit 0; }
if [ "$(id -u)" -ne 0 ]; then
  echo "scnedit needs these packages first (as root):" >&2
  echo "  apt-get install$missing" >&2
  exit 1
fi
echo "Installing:$missing"
export DEBIAN_FRONTEND=noninteractive
# Another install running holds the package manager's lock: wait for it rather than fail.
wait_lock="-o DPkg::Lock::Timeout=600"
# shellcheck disable=SC2086
apt-get $wait_lock update -qq
# shellcheck disable=SC2086
apt-get $wait_lock install -y -qq $missing
firefox_driver
