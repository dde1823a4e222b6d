#!/usr/bin/env bash
# The package as this build's install rules make it. Installs the build into
# a temporary root with the prefix /usr, as dh_auto_install does; packs it
# with dpkg-deb, with a control file of debian/control's fields (the real
# package's ${shlibs:Depends} comes from dpkg-shlibdeps, which is left out);
# unpacks the .deb elsewhere and checks that
# - every file lies where Debian wants it, and nothing else is there;
# - the unpacked program, offscreen, with a fresh home and the unpacked tree
#   read-only, drills three answers and quits, writing only under that home,
#   with its sound module loaded from the private library folder;
# - --pdf writes a worksheet PDF, its text set in the fonts the package
#   depends on.
#   tst_Package.sh BUILD_FOLDER SOURCE_FOLDER PUPIL_LIBRARY MODULE_FOLDER VERSION
set -euo pipefail
build=$1 source=$2 pupil=$3 modules=$4 version=$5
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT

# The changelog names the version of the package.
changelog_version=$(sed -n '1s/^numerillo (\([^)]*\)).*/\1/p' "$source/debian/changelog")
[[ "$changelog_version" == "$version" ]] \
    || fail "debian/changelog is at version '$changelog_version', the program at $version"

stage="$work/stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr --strip >/dev/null
mkdir "$stage/DEBIAN"
# The binary package's paragraph of debian/control, with the source's fields
# a binary package carries, without the substitution variables.
python3 - "$source/debian/control" "$version" "$(dpkg --print-architecture)" \
    "$(du -sk --exclude=DEBIAN "$stage" | cut -f1)" > "$stage/DEBIAN/control" <<'CONTROL'
import re, sys
control, version, architecture, size = sys.argv[1:]
paragraphs = []
for block in open(control, encoding="utf-8").read().strip().split("\n\n"):
    fields, name = {}, None
    for line in block.splitlines():
        if line[:1] in (" ", "\t") and name:
            fields[name] += "\n" + line
        else:
            name, _, value = line.partition(":")
            fields[name] = value.strip()
    paragraphs.append(fields)
source, binary = paragraphs[0], paragraphs[1]
def listed(value):
    items = [item.strip() for item in value.replace("\n", " ").split(",")]
    return ", ".join(item for item in items if item and not item.startswith("${"))
print("Package: " + binary["Package"])
print("Version: " + version)
print("Architecture: " + architecture)
print("Maintainer: " + source["Maintainer"])
print("Installed-Size: " + size)
for name in ("Depends", "Recommends"):
    if listed(binary.get(name, "")):
        print(name + ": " + listed(binary[name]))
for name in ("Section", "Priority", "Homepage"):
    print(name + ": " + source[name])
print("Description: " + binary["Description"])
CONTROL
deb="$work/numerillo_${version}.deb"
dpkg-deb --root-owner-group -Zgzip -z1 --build "$stage" "$deb" >/dev/null || fail "dpkg-deb cannot build the package"
root="$work/root"
dpkg-deb -x "$deb" "$root"

# Where every file lies, and nothing else.
share=usr/share
expected=(usr/bin/numerillo "usr/$modules/numerillo-audio.so" "usr/$modules/numerillo-print.so"
          "$share/applications/numerillo.desktop" "$share/metainfo/io.github.numerillo.Numerillo.metainfo.xml"
          "$share/man/man1/numerillo.1" "$share/icons/hicolor/scalable/apps/numerillo.svg")
for size in 48 64 128; do
    expected+=("$share/icons/hicolor/${size}x${size}/apps/numerillo.png")
done
while IFS= read -r -d '' file; do
    expected+=("$share/numerillo/$file")
done < <(cd "$source/data" && find . -type f -printf '%P\0')
missing_or_extra=$(diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$root" && find . -type f -printf '%P\n' | sort)) \
    || fail "the package's files differ from the expected ones (< missing, > extra):"$'\n'"$missing_or_extra"
[[ -z "$(cd "$root" && find . ! -type f ! -type d)" ]] || fail "links or other special files in the package"
[[ -x "$root/usr/bin/numerillo" ]] || fail "the program is not executable"
for file in sys/en.lng sys/fr-help.html sounds/classic-right.wav; do
    cmp -s "$build/$file" "$root/$share/numerillo/$file" || fail "$file is not as the build delivers it"
done
grep -q $'\r$' "$root/$share/numerillo/sys/en.lng" || fail "sys/en.lng without the CR LF line ends the program reads"
entry="$root/$share/applications/numerillo.desktop"
desktop-file-validate "$entry" || fail "desktop-file-validate rejects the menu entry"
grep -qx 'Exec=numerillo' "$entry" || fail "the menu entry does not start numerillo from the PATH: $(grep '^Exec=' "$entry")"
python3 - "$root/$share/metainfo/io.github.numerillo.Numerillo.metainfo.xml" <<'METAINFO' || fail "the AppStream metainfo"
import sys, xml.etree.ElementTree as tree
component = tree.parse(sys.argv[1]).getroot()
assert component.findtext("id") == "io.github.numerillo.Numerillo"
assert component.findtext("launchable") == "numerillo.desktop"
assert component.find("content_rating").get("type") == "oars-1.1"
assert all(shot.findtext("caption") for shot in component.iter("screenshot"))
METAINFO

# The program as a user of the package runs it: a home of its own, the
# unpacked tree read-only, even for root, whose rights are set aside.
home="$work/home"
mkdir -p "$home/tmp" "$work/cwd"
mkdir -m 700 "$home/.run"
# Sound goes nowhere, on any machine, through the real sound module.
printf 'pcm.!default { type null }\n' > "$home/.asoundrc"
chmod -R a-w "$root"
as_user=()
if [[ $(id -u) -eq 0 ]] && setpriv --inh-caps=-all --bounding-set=-all true 2>/dev/null; then
    as_user=(setpriv --inh-caps=-all --bounding-set=-all)
fi
run() {
    (cd "$work/cwd" && env -i PATH=/usr/bin:/bin LANG=C.UTF-8 HOME="$home" XDG_DATA_HOME="$home/.local/share" \
        XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/.run" \
        TMPDIR="$home/tmp" QT_QPA_PLATFORM=offscreen "$@")
}
snapshot() { find "$root" "$work/cwd" -printf '%p %y %s %m %T@\n' | sort; }
before=$(snapshot)

run timeout 120 "${as_user[@]}" env LD_PRELOAD="$pupil" "$root/usr/bin/numerillo" > "$work/pupil.log" 2>&1 \
    || fail "the program ended with status $?"
grep -q '^quitting$' "$work/pupil.log" || fail "the pupil did not get to quit"
grep -q '^message: ' "$work/pupil.log" && fail "the program showed messages"
grep -qx "module: $root/usr/$modules/numerillo-audio.so" "$work/pupil.log" \
    || fail "the sound module did not load from the private library folder"
kept="$home/.local/share/Numerillo/sys"
histories=("$kept"/pupils/*/history.txt)
[[ -f "${histories[0]}" ]] && answers=$(grep -c $'\tright\t' "${histories[0]}") || answers=0
[[ "$answers" -eq 3 ]] || fail "the history under the home holds $answers right answers, not 3"
[[ -f "$kept/multable.ini" ]] || fail "no settings kept under the home"

run timeout 60 "${as_user[@]}" "$root/usr/bin/numerillo" --pdf "$home/sheets.pdf" --sheet random --tables 3,7 \
    --copies 2 --answers > "$work/pdf.log" 2>&1 || fail "--pdf ended with status $?: $(cat "$work/pdf.log")"
pages=$(pdfinfo "$home/sheets.pdf" 2>/dev/null | sed -n 's/^Pages: *//p')
[[ "$pages" == 4 ]] || fail "the worksheet PDF has '$pages' pages, not two sheets and two keys"
pdffonts "$home/sheets.pdf" 2>/dev/null | grep -q 'LiberationSans' || fail "the worksheets are not set in Liberation Sans"

after=$(snapshot)
[[ "$before" == "$after" ]] \
    || fail "the program wrote outside its home: $(diff <(echo "$before") <(echo "$after") | grep '^[<>]')"

if [[ $failures -ne 0 ]]; then
    echo "--- what the pupil did:"
    cat "$work/pupil.log"
    exit 1
fi
echo "PASS"
