#!/usr/bin/env bash
# The Debian source package, made one way for the suite and for the builds in
# clean roots: the checkout's files as git lists them (those it tracks, and
# new ones it does not ignore) in ZIEL/tankumat-VERSION, and the .dsc beside
# it. For a release older than the one the package is made for (Debian 13) it
# is a backport, as Debian makes one: `dch --bpo` puts its entry on top of the
# changelog, dated a second after the entry below it (lintian asks for a later
# date; the clock's would make every build another), and the build is then to
# pass -v0, so that the .changes carries the whole changelog.
# Usage: quellpaket.sh CHECKOUT ZIEL [RELEASE]   (a codename; this machine's by default)
# Prints the folder of the unpacked source package.
set -euo pipefail
quelle=$1
ziel=$2
release=${3:-$(. /etc/os-release && echo "$VERSION_CODENAME")}
baum=$ziel/tankumat-quelle
rm -rf "$baum"
mkdir -p "$baum"
# Files deleted but not yet committed as such are left out.
(cd "$quelle" && git ls-files -z --cached --others --exclude-standard |
    xargs -0 sh -c 'for f; do [ ! -e "$f" ] || printf "%s\0" "$f"; done' -) |
    (cd "$quelle" && xargs -0 cp --parents -t "$baum")
if [ "$release" = bookworm ]; then
    zeit=$(dpkg-parsechangelog -l "$baum/debian/changelog" -S Timestamp)
    (cd "$baum" && TZ=UTC DEBFULLNAME="$(dpkg-parsechangelog -S Maintainer | sed 's/ <.*//')" \
        DEBEMAIL="$(dpkg-parsechangelog -S Maintainer | sed 's/.*<\(.*\)>/\1/')" \
        faketime "@$((zeit + 1))" dch --bpo --distribution "$release-backports" --force-distribution "" >/dev/null 2>&1) ||
        { echo "quellpaket.sh: dch --bpo failed" >&2; exit 1; }
    # Its one lintian override is for Debian 13's AppStream validation, which
    # Debian 12's lintian does not run: it takes an override of a tag it does
    # not know for an error.
    rm "$baum/debian/tankumat.lintian-overrides"
fi
version=$(dpkg-parsechangelog -l "$baum/debian/changelog" -S Version)
rm -rf "$ziel/tankumat-$version"
mv "$baum" "$ziel/tankumat-$version"
(cd "$ziel/tankumat-$version" && dpkg-source -b . >/dev/null)
echo "$ziel/tankumat-$version"
