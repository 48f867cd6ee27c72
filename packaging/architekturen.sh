#!/usr/bin/env bash
# The source package built and its build-time tests run on every Debian
# release architecture, as a release checks it: cross-built in clean roots of
# Debian 13 (arm64, armhf, i386, riscv64) and of unstable (ppc64el, s390x),
# the tests run under qemu-user; built natively in a clean root of unstable
# (amd64) and of Debian 12 for i386 (the backport; an amd64 kernel runs it as
# it is). armel, which left Debian after 13 (and whose latest Debian 13 C
# library this mirror lacks), by the calculation's own tests alone, built by
# Debian 12's armel cross compiler here and run under qemu. One line per
# release and architecture: built, tests, time.
# As root, from a checkout.
#
# Usage: packaging/architekturen.sh [RELEASE:ARCH ...]    (the whole matrix unless named)
# The roots are made once with mmdebstrap and kept as tarballs in
# ZAPFKONTOR_ROOTS (/var/cache/zapfkontor); each build unpacks a fresh one. The
# logs go to ZAPFKONTOR_PAKETE (./build/architekturen).
set -euo pipefail
[ "$(id -u)" = 0 ] || { echo "architekturen.sh: needs root (chroot, binfmt_misc)" >&2; exit 2; }
cd "$(git rev-parse --show-toplevel)"
matrix=("${@:-trixie:arm64 trixie:armhf trixie:i386 trixie:riscv64 sid:ppc64el sid:s390x sid:amd64 bookworm:i386
    rechnung:armel}")
read -r -a matrix <<<"${matrix[*]}"
roots=${ZAPFKONTOR_ROOTS:-/var/cache/zapfkontor}
ergebnisse=${ZAPFKONTOR_PAKETE:-$PWD/build/architekturen}
spiegel=$(awk '/^URIs:/ { print $2; exit }' /etc/apt/sources.list.d/debian.sources 2>/dev/null ||
    awk '/^deb / { print $2; exit }' /etc/apt/sources.list)
apt-get install -y -q --no-install-recommends mmdebstrap arch-test qemu-user-static binfmt-support devscripts \
    g++-arm-linux-gnueabi cmake make googletest \
    libdistro-info-perl faketime >/dev/null 2>&1 || { echo "architekturen.sh: apt-get install failed" >&2; exit 1; }
# Foreign programs run through qemu, in a chroot too (qemu-user-static
# registers itself with the kernel's F flag).
mountpoint -q /proc/sys/fs/binfmt_misc || mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc
update-binfmts --enable >/dev/null 2>&1 || true
mkdir -p "$roots" "$ergebnisse"

# A clean root of RELEASE for machines of ARCH, made once: what Debian's
# build daemons start from (buildd: build-essential and apt). Unstable's
# Release file may be past its date on a mirror that is not updated daily.
grund() {
    local tarball=$roots/$1-$2.tar
    if [ ! -f "$tarball" ]; then
        mmdebstrap --variant=buildd --architectures="$2" \
            --aptopt='Acquire::Check-Valid-Until "false"' "$1" "$tarball" "$spiegel" >"$tarball.log" 2>&1 ||
            { tail -20 "$tarball.log" >&2; return 1; }
    fi
    echo "$tarball"
}

# Builds the source package QUELLE for ARCH in a fresh root unpacked from
# TARBALL, cross where ARCH is not the root's own.
bauen() {
    local tarball=$1 quelle=$2 arch=$3 log=$4 root
    root=$(mktemp -d /var/tmp/zapfkontor-root.XXXXXX)
    tar -C "$root" -xf "$tarball"
    cp -r "$quelle" "$root/quelle"
    for m in proc sys dev dev/pts; do mount --bind "/$m" "$root/$m"; done
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    local status=0
    chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive \
        ARCH="$arch" OPTIONEN="$5" bash -euxc '
        cd /quelle
        eigene=$(dpkg --print-architecture)
        apt-get update -q
        if [ "$ARCH" != "$eigene" ]; then
            dpkg --add-architecture "$ARCH"
            apt-get update -q
            apt-get install -y -q --no-install-recommends "crossbuild-essential-$ARCH"
        fi
        apt-get build-dep -y -q --no-install-recommends -a "$ARCH" ./
        DEB_BUILD_OPTIONS="crossbuildcanrunhostbinaries parallel=$(nproc)" \
            dpkg-buildpackage -a "$ARCH" -us -uc -b $OPTIONEN' >"$log" 2>&1 || status=$?
    for m in dev/pts dev sys proc; do umount "$root/$m"; done
    rm -rf "$root"
    return "$status"
}

# The calculation alone for ARCH's cross compiler (armel: arm-linux-gnueabi),
# linked statically, its tests run under qemu.
rechnung() {
    local bau=$ergebnisse/rechnung-$1
    rm -rf "$bau"
    cmake -S calculation -B "$bau" -DCMAKE_SYSTEM_NAME=Linux -DCMAKE_SYSTEM_PROCESSOR="$1" \
        -DCMAKE_C_COMPILER="$2-gcc" -DCMAKE_CXX_COMPILER="$2-g++" -DCMAKE_EXE_LINKER_FLAGS=-static \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$3" 2>&1 &&
        cmake --build "$bau" --parallel "$(nproc)" >>"$3" 2>&1 &&
        ctest --test-dir "$bau" >>"$3" 2>&1
}

fehlgeschlagen=()
for eintrag in "${matrix[@]}"; do
    release=${eintrag%%:*}
    arch=${eintrag#*:}
    start=$(date +%s)
    if [ "$release" = rechnung ]; then
        log=$ergebnisse/rechnung-$arch.log
        zeile="built"
        rechnung "$arch" arm-linux-gnueabi "$log" || { zeile="FAILED"; fehlgeschlagen+=("$eintrag"); }
        tests=$(grep -E '[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1 || true)
        printf '%-9s %-8s %-6s %-50s %4d s\n' "(core)" "$arch" "$zeile" "${tests:-no tests ran}" \
            "$(($(date +%s) - start))"
        continue
    fi
    # Debian 12's i386 natively, in an i386 root; everything else from amd64.
    rootarch=amd64
    [ "$release:$arch" != bookworm:i386 ] || rootarch=i386
    quelle=$ergebnisse/quelle/$release
    rm -rf "$quelle"
    mkdir -p "$quelle"
    baum=$(packaging/quellpaket.sh "$PWD" "$quelle" "$release")
    optionen=
    [[ $baum != *~bpo* ]] || optionen=-v0
    log=$ergebnisse/$release-$arch.log
    zeile="built"
    if tarball=$(grund "$release" "$rootarch") && bauen "$tarball" "$baum" "$arch" "$log" "$optionen"; then
        :
    else
        zeile="FAILED"
        fehlgeschlagen+=("$release:$arch")
    fi
    tests=$(grep -E '[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1 || true)
    printf '%-9s %-8s %-6s %-50s %4d s\n' "$release" "$arch" "$zeile" "${tests:-no tests ran}" \
        "$(($(date +%s) - start))"
done
[ ${#fehlgeschlagen[@]} -eq 0 ] || { echo "Failed: ${fehlgeschlagen[*]} (logs in $ergebnisse)" >&2; exit 1; }
