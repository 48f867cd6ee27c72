#!/usr/bin/env bash
# Builds the Debian package as Debian builds it: the source package
# (packaging/quellpaket.sh; on Debian 12 the backport), then dpkg-buildpackage
# on it. Its tests are left out (nocheck: the suite runs them) unless
# DEBPAKET_MIT_TESTS is set. Prints the .changes it made; the build's log is
# ZIEL/bau.log.
# Usage: debpaket.sh SOURCE-DIR ZIEL
set -euo pipefail
quelle=$1
ziel=$2
mkdir -p "$ziel"
baum=$("$quelle/packaging/quellpaket.sh" "$quelle" "$ziel")
version=$(dpkg-parsechangelog -l "$baum/debian/changelog" -S Version)
befehl=(env DEB_BUILD_OPTIONS=nocheck dpkg-buildpackage -Pnocheck)
[ -z "${DEBPAKET_MIT_TESTS:-}" ] || befehl=(dpkg-buildpackage)
[[ $version != *~bpo* ]] || befehl+=(-v0)
(cd "$baum" && "${befehl[@]}" -us -uc >"$ziel/bau.log" 2>&1) || {
    tail -30 "$ziel/bau.log" >&2
    echo "FAIL: dpkg-buildpackage in $baum" >&2
    exit 1
}
echo "$ziel/tankumat_${version}_$(dpkg --print-architecture).changes"
