#!/usr/bin/env bash
# The zip a Windows user downloads: made by CPack, it holds tankumat.exe,
# LIESMICH.txt and LIZENZEN.txt and nothing else, the program needs no DLL but
# Windows' own, and the notices of every library linked into it are there.
# Usage: zip_test.sh BUILD-DIR ZIP-NAME
set -euo pipefail
bau=$1
name=$2
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
fehler() { echo "FAIL: $*"; exit 1; }

(cd "$bau" && cpack -G ZIP -B "$arbeit" >/dev/null) || fehler "cpack"
[ -f "$arbeit/$name" ] || fehler "no $name: $(ls "$arbeit")"
inhalt=$(python3 -B -c 'import sys, zipfile; print(" ".join(sorted(zipfile.ZipFile(sys.argv[1]).namelist())))' "$arbeit/$name")
[ "$inhalt" = "LIESMICH.txt LIZENZEN.txt tankumat.exe" ] || fehler "the zip holds: $inhalt"
# Written as every build writes it: no owners or other times beside each
# file's one time, and the permissions of a program and of a text.
eintraege=$(python3 -B -c '
import sys, zipfile
for i in sorted(zipfile.ZipFile(sys.argv[1]).infolist(), key=lambda i: i.filename):
    print(i.filename, oct(i.external_attr >> 16 & 0o777), len(i.extra))' "$arbeit/$name")
[ "$eintraege" = $'LIESMICH.txt 0o644 0\nLIZENZEN.txt 0o644 0\ntankumat.exe 0o755 0' ] || fehler "the zip's entries: $eintraege"

python3 -B -m zipfile -e "$arbeit/$name" "$arbeit/entpackt"
liesmich=$arbeit/entpackt/LIESMICH.txt
lizenzen=$arbeit/entpackt/LIZENZEN.txt
# As Notepad reads them right: UTF-8 with a byte-order mark, Windows line ends.
for text in "$liesmich" "$lizenzen"; do
    [ "$(head -c 3 "$text" | od -An -tx1 | tr -d ' ')" = "efbbbf" ] || fehler "${text##*/} without a byte-order mark"
    iconv -f UTF-8 -t UTF-8 "$text" >/dev/null || fehler "${text##*/} is not UTF-8"
    [ "$(grep -c $'\r$' "$text")" = "$(wc -l <"$text")" ] || fehler "${text##*/} without Windows line ends"
done
for wort in drücken Währung nötig; do
    grep -q "$wort" "$liesmich" || fehler "LIESMICH.txt does not say '$wort'"
done
grep -q 'tankumat.exe' "$liesmich" || fehler "LIESMICH.txt does not say how to start the program"
grep -q 'speichert nichts' "$liesmich" || fehler "LIESMICH.txt says nothing of settings"
grep -q 'Expat-Lizenz.*LIZENZEN.txt' <(tr -d '\r' <"$liesmich" | tr '\n' ' ') || fehler "LIESMICH.txt names no licence"
[[ "$(tr -d '\r' <"$lizenzen")" == *"$(cat "$(dirname "$0")/../LICENSE")"* ]] || fehler "LIZENZEN.txt lacks the program's licence"
# Every library the linker took a part of (its map) is named in a section of
# LIZENZEN.txt, whose notices follow; the project's own are the program.
benannt=$(tr -d '\r' <"$lizenzen" | awk '/^Bibliotheken \/ libraries:/ { n = 1 } /^$/ { n = 0 } n')
fehlt=()
while read -r bibliothek; do
    grep -qw -- "${bibliothek%.a}" <<<"$benannt" || fehlt+=("$bibliothek")
done < <(grep -o '^/[^( ]*\.a(' "$bau/tankumat.map" | grep -v "^$bau/" | sed 's|.*/||; s|($||' | sort -u)
[ ${#fehlt[@]} -eq 0 ] || fehler "linked into tankumat.exe without a notice in LIZENZEN.txt: ${fehlt[*]}"

# Windows' own libraries only: the C++ runtime is linked in. advapi32 gives
# the stack protector its random guard.
kopf=$(x86_64-w64-mingw32-objdump -p "$arbeit/entpackt/tankumat.exe")
dlls=$(sed -n 's/^\s*DLL Name: //p' <<<"$kopf" | tr 'A-Z' 'a-z' | sort | tr '\n' ' ')
for dll in $dlls; do
    case "$dll" in
        kernel32.dll|user32.dll|gdi32.dll|msvcrt.dll|comctl32.dll|ole32.dll|oleaut32.dll|oleacc.dll|windowscodecs.dll|\
            advapi32.dll) ;;
        *) fehler "tankumat.exe needs $dll" ;;
    esac
done
# Hardened: loaded anywhere in a high-entropy address space (0x20, 0x40),
# its data never run (0x100), and a stack protector linked in.
merkmale=$(sed -n 's/^DllCharacteristics\s*//p' <<<"$kopf")
(( (0x$merkmale & 0x160) == 0x160 )) || fehler "DllCharacteristics $merkmale: no ASLR with high entropy, or no DEP"
grep -q 'stack smashing detected' <(strings "$arbeit/entpackt/tankumat.exe") || fehler "tankumat.exe has no stack protector"
# The read-me names Windows 7 as the oldest: every DLL above is there, and
# nothing is imported that came later. Windows' DPI functions of Windows 8.1
# and 10 (the ...ForDpi family and its kin) are looked up when the program
# runs; imported, they would keep it from starting on anything older.
grep -q 'Windows 7 oder neuer' "$liesmich" || fehler "LIESMICH.txt does not state the oldest Windows"
# Each DLL's functions stand below its "vma:" header, one a line, the name
# last (binutils 2.40 puts the hint before it, 2.44 an ordinal column too).
funktionen=$(awk '/^[ \t]*vma:/ { liste = 1; next } /^[ \t]*$/ { liste = 0 }
                  liste && $NF ~ /^[A-Za-z_][A-Za-z0-9_]*$/ { print $NF }' <<<"$kopf")
[ -n "$funktionen" ] || fehler "no imported function found in tankumat.exe"
spaeter=$(grep -E 'ForDpi$|^GetDpiFor|DpiAwareness|^GetSystemDpiForProcess|^GetAwarenessFromDpiAwarenessContext|^EnableNonClientDpiScaling|^GetPointer|^GetDpiForMonitor|^SetProcessDpiAwareness' <<<"$funktionen" || true)
[ -z "$spaeter" ] || fehler "tankumat.exe imports what Windows 7 lacks: $spaeter"
echo "PASS: $name holds tankumat.exe, LIESMICH.txt and LIZENZEN.txt; imports: $dlls, $(wc -l <<<"$funktionen") functions of Windows 7"
