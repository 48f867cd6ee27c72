#!/bin/bash
# Debian's own checks on the package as its CI (Salsa CI) runs them, with the
# tools of the release this runs in: called by debian-bauen.sh in a fresh
# root of that release, in the folder of the build's results (the .changes,
# the .deb, the source package and the build's log, tankumat.build). Each
# check writes a line to befunde.txt.
# Usage: pruefen.sh FOLDER [DPKG-BUILDPACKAGE-OPTION]   (-v0 for a backport)
set -u
cd "$1"
optionen=${2:-}
export DEBIAN_FRONTEND=noninteractive
befund() { echo "$1: $2" >>befunde.txt; }
apt-get install -y -q --no-install-recommends lintian autopkgtest blhc devscripts python3-debian reprotest faketime \
    disorderfs fuse3 >/dev/null
aenderungen=$(ls ./*_"$(dpkg --print-architecture)".changes)
# reprotest varies the order of files through FUSE (disorderfs); a root
# made by pbuilder has no node for it.
[ -e /dev/fuse ] || mknod -m 666 /dev/fuse c 10 229

# lintian, pedantic: no error and no warning.
if lintian --pedantic -I --fail-on error,warning "$aenderungen" >lintian.txt 2>&1; then
    befund lintian "PASS ($(grep -cE '^[EWIPX]: ' lintian.txt) notes, no error or warning)"
else
    befund lintian "FAIL ($(grep -E '^[EW]: ' lintian.txt | tr '\n' ' '))"
fi

# The autopkgtest against the package, installed.
if autopkgtest "$aenderungen" -- null >autopkgtest.log 2>&1; then
    befund autopkgtest "PASS ($(grep -E '^benutzerpfad +[A-Z]+' autopkgtest.log | tail -n 1))"
else
    befund autopkgtest "FAIL ($(grep -E '^benutzerpfad ' autopkgtest.log | tail -n 1))"
fi

# blhc: every compile and link line of the build with the flags dpkg-buildflags
# gives, each in its place. A compiler run that only prints its macros
# (-dM -E: CMake asks for them for moc) compiles nothing to harden.
if blhc --debian --line-numbers --ignore-line '.* -dM -E .*' tankumat.build >blhc.txt 2>&1; then
    befund blhc "PASS (no flag missing or misplaced)"
else
    befund blhc "FAIL ($(head -n 3 blhc.txt | tr '\n' ' '))"
fi

# The source as the package has it, and what building it needs.
rm -rf quelle
dpkg-source -x ./*.dsc quelle >/dev/null
apt-get build-dep -y -q --no-install-recommends ./quelle >/dev/null

# wrap-and-sort -ast, as Debian's packages are kept: it changes nothing. The
# layout is that of Debian 13's, the release the package is made for, which
# puts debhelper-compat first among the build dependencies; Debian 12's sorts
# it among the others, and that one line's place is not counted.
rm -rf sortiert
cp -r quelle/debian sortiert
wrap-and-sort -ast -d sortiert >/dev/null 2>&1
geaendert=$(diff -r -I '^ debhelper-compat ' quelle/debian sortiert 2>&1)
if [ -z "$geaendert" ]; then
    befund wrap-and-sort "PASS (nothing to change)"
else
    befund wrap-and-sort "FAIL (would change: $(head -n 6 <<<"$geaendert" | tr '\n' ' '))"
fi

# Built twice in the same tree: the clean target undoes the first build. The
# build's tests ran in the clean root already; here they are left out.
if (cd quelle && for i in 1 2; do
    DEB_BUILD_OPTIONS=nocheck dpkg-buildpackage -Pnocheck -us -uc -b $optionen || exit 1
done) >zweimal.log 2>&1; then
    befund "built twice" "PASS (the second build in the first one's tree succeeded)"
else
    befund "built twice" "FAIL ($(tail -n 1 zweimal.log))"
fi

# reprotest with its default variations: the same .deb from two builds that
# differ in path, time, time zone, locale, umask, user's home, kernel
# personality, number of CPUs, file order and environment. The tests are
# left out (they make nothing that goes into the .deb). The host name and
# domain are not varied: that takes a UTS namespace of its own, which this
# machine's sandbox refuses (unshare: Operation not permitted).
(cd quelle && debian/rules clean >/dev/null 2>&1)
if (cd quelle && reprotest --store-dir=../reprotest --min-cpus=2 --vary=-domain_host \
    -c 'DEB_BUILD_OPTIONS=nocheck dpkg-buildpackage -Pnocheck --no-sign -b' . '../*.deb' -- null) >reprotest.log 2>&1; then
    befund reprotest "PASS ($(grep -oE 'Reproduction successful' reprotest.log | head -n 1))"
else
    befund reprotest "FAIL ($(grep -m 1 -E 'differ|FAIL|Error' reprotest.log))"
fi
