#!/usr/bin/env bash
# The source package built as a distribution builds it, in a clean root of
# each release with pbuilder (nothing fetched during the build itself), then
# checked as Debian's own CI (Salsa CI) checks every package, with the tools
# of that release, in a fresh root of it: lintian on the .changes, the
# autopkgtest against the installed package, blhc on the build's log,
# wrap-and-sort on debian/, a second build in the tree of the first, and
# reprotest; and piuparts, which makes roots of its own from the same one.
# A line for each. As root, from a checkout.
#
# Usage: packaging/debian-bauen.sh [RELEASE ...]    (bookworm and trixie unless named)
# The roots are kept in ZAPFKONTOR_ROOTS (/var/cache/zapfkontor), the results
# go to ZAPFKONTOR_PAKETE (./build/debian/RELEASE).
set -euo pipefail
[ "$(id -u)" = 0 ] || { echo "debian-bauen.sh: pbuilder needs root" >&2; exit 2; }
cd "$(git rev-parse --show-toplevel)"
releases=("${@:-bookworm trixie}")
read -r -a releases <<<"${releases[*]}"
roots=${ZAPFKONTOR_ROOTS:-/var/cache/zapfkontor}
pakete=${ZAPFKONTOR_PAKETE:-$PWD/build/debian}
# The machine's own Debian mirror, as apt has it.
spiegel=$(awk '/^URIs:/ { print $2; exit }' /etc/apt/sources.list.d/debian.sources 2>/dev/null ||
    awk '/^deb / { print $2; exit }' /etc/apt/sources.list)
apt-get install -y -q --no-install-recommends pbuilder devscripts libdistro-info-perl faketime >/dev/null
mkdir -p "$roots" "$pakete"

# The source package for RELEASE (packaging/quellpaket.sh): for Debian 12 the
# backport. Sets dsc, and optionen for dpkg-buildpackage.
quellpaket() {
    local quelle=$pakete/quelle/$1 baum version
    rm -rf "$quelle"
    mkdir -p "$quelle"
    baum=$(packaging/quellpaket.sh "$PWD" "$quelle" "$1")
    version=$(dpkg-parsechangelog -l "$baum/debian/changelog" -S Version)
    dsc=$quelle/tankumat_$version.dsc
    optionen=
    [[ $version != *~bpo* ]] || optionen=-v0
}

gescheitert=()
for release in "${releases[@]}"; do
    start=$(date +%s)
    quellpaket "$release"
    grund=$roots/$release.tgz
    ergebnis=$pakete/$release
    rm -rf "$ergebnis"
    mkdir -p "$ergebnis"
    if [ ! -f "$grund" ]; then
        pbuilder create --distribution "$release" --mirror "$spiegel" --basetgz "$grund" >"$ergebnis/root.log" 2>&1 ||
            { tail -20 "$ergebnis/root.log"; exit 1; }
    fi
    pbuilder update --basetgz "$grund" >"$ergebnis/root.log" 2>&1 || { tail -20 "$ergebnis/root.log"; exit 1; }
    pbuilder build --basetgz "$grund" --buildresult "$ergebnis" ${optionen:+--debbuildopts "$optionen"} "$dsc" \
        >"$ergebnis/bau.log" 2>&1 ||
        { tail -40 "$ergebnis/bau.log"; exit 1; }
    # Debian's checks with this release's tools, in a fresh root of it.
    cp "$ergebnis/bau.log" "$ergebnis/tankumat.build"
    cp packaging/pruefen.sh "$ergebnis/"
    rm -f "$ergebnis/befunde.txt"
    status=0
    pbuilder execute --basetgz "$grund" --use-network yes --bindmounts "$ergebnis" -- \
        "$ergebnis/pruefen.sh" "$ergebnis" "$optionen" >"$ergebnis/pruefen.log" 2>&1 || status=$?
    # Installed, upgraded from nothing, removed and purged in roots made from
    # the same clean one: nothing left behind.
    command -v piuparts >/dev/null || apt-get install -y -q --no-install-recommends piuparts >/dev/null
    if piuparts --basetgz "$grund" --distribution "$release" --mirror "$spiegel" \
        "$(ls "$ergebnis"/tankumat_*.deb)" >"$ergebnis/piuparts.log" 2>&1; then
        echo "piuparts: PASS (installed, removed and purged, nothing left)" >>"$ergebnis/befunde.txt"
    else
        echo "piuparts: FAIL ($(grep -m 1 -E '^[0-9:]+ FAIL' "$ergebnis/piuparts.log"))" >>"$ergebnis/befunde.txt"
        status=1
    fi
    echo "== $release: $(cd "$ergebnis" && ls -- *.deb *.changes | tr '\n' ' ')"
    sed 's/^/   /' "$ergebnis/befunde.txt" 2>/dev/null || echo "   the checks did not run: $(tail -n 3 "$ergebnis/pruefen.log")"
    echo "   $(( $(date +%s) - start )) s"
    grep -q ': FAIL' "$ergebnis/befunde.txt" 2>/dev/null && status=1
    [ "$status" = 0 ] || gescheitert+=("$release")
done
[ ${#gescheitert[@]} -eq 0 ] || { echo "Failed: ${gescheitert[*]} (logs in $pakete)" >&2; exit 1; }
