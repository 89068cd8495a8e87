#!/usr/bin/env bash
# The Debian package as a user gets it: built by CPack from this build tree,
# its control fields and files checked, its dependencies resolved by apt
# (simulated), then installed with dpkg into a temporary root, never the
# system's /usr: there the installed program answers --version and extracts a
# chart's table from a work file, the desktop entry, the metainfo, the manual
# pages, the icons and the work file's MIME type are checked with the tools a
# desktop uses, and removing the package takes every file away again.
#
# This tree is the sanitized test build, not the optimised one scripts/package
# makes: what is checked here is the packaging, which is the same for both
# (the sanitizers only add their libraries to the dependencies).
#
# Runs as root (CI) or as a developer; exit 77 (skipped) only when dpkg cannot
# be used at all.
#   package_test.sh BUILD_TREE VERSION FIXTURE_FOLDER
set -u
build="$1"
version="$2"
fixtures="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

. "$(dirname "$0")/package_steps.sh"

command -v dpkg >/dev/null && command -v dpkg-deb >/dev/null || skip "dpkg is not installed"
dpkg --version >/dev/null 2>&1 || skip "dpkg does not run here"
for tool in cpack apt-get desktop-file-validate appstreamcli man update-mime-database gio file readelf strings; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup installs it)"
done
# dpkg looks for ldconfig and start-stop-daemon before it installs anything.
export PATH="$PATH:/usr/sbin:/sbin"
as_user=()
[ "$(id -u)" -ne 0 ] && as_user=(--force-not-root)

make_deb "$build" "$version" "$work/cpack"
arch="$(dpkg --print-architecture)"

step "control fields"
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = mirelda ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), not $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = science ] || fail "Section: $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
field Description | sed -n 2p | grep -q . || fail "no long description"
depends="$(field Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//')"
depends_on() { echo "$depends" | grep -qx "$1"; }
# Libraries only dpkg-shlibdeps can have found.
for library in libqt6widgets6 libqt6pdf6 libtesseract5; do
  depends_on "$library" || fail "Depends lacks $library: $(field Depends)"
done
# What the program loads at run time that no linker sees, by the package that
# owns it here: Qt's X11 platform plugin, the TIFF and WebP decoders (the
# other formats' come with Qt's libraries), Qt's own Portuguese translations,
# Tesseract's English data.
for file in '*/qt6/plugins/platforms/libqxcb.so' '*/qt6/plugins/imageformats/libqtiff.so' \
  '*/qt6/plugins/imageformats/libqwebp.so' '*/qt6/translations/qtbase_pt_BR.qm' \
  '*/tessdata/eng.traineddata'; do
  owner=$(dpkg -S "$file" 2>/dev/null | head -n 1 | cut -d: -f1)
  [ -n "$owner" ] || fail "no package here has $file"
  depends_on "$owner" || fail "Depends lacks $owner, which has $file: $(field Depends)"
done

step "files"
expected=(
  usr/bin/mirelda
  usr/libexec/mirelda/mirelda-pdf
  usr/share/applications/mirelda.desktop
  usr/share/metainfo/io.github.mirelda.Mirelda.metainfo.xml
  usr/share/mime/packages/mirelda.xml
  usr/share/man/man1/mirelda.1.gz
  usr/share/man/en/man1/mirelda.1.gz
  usr/share/icons/hicolor/scalable/apps/mirelda.svg
  usr/share/doc/mirelda/copyright
  usr/share/doc/mirelda/changelog.gz
)
sizes=(16 22 24 32 48 64 128 256 512)
for size in "${sizes[@]}"; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/mirelda.png")
done
dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's|^\./||' >"$work/contents"
for path in "${expected[@]}"; do
  grep -qx "$path" "$work/contents" || fail "the package lacks $path"
done
# Nothing outside /usr, and nothing the build tree left in.
grep -v '^usr/' "$work/contents" | grep -q . && fail "files outside /usr: $(grep -v '^usr/' "$work/contents")"

step "apt-get install -s (every dependency from the archive)"
apt-get install -s "$deb" >"$work/apt.log" 2>&1
apt_status=$?
if [ "$apt_status" -ne 0 ] || grep -qi 'unmet\|^E:' "$work/apt.log" ||
  ! grep -q '^Inst mirelda ' "$work/apt.log" || ! grep -q '^Conf mirelda ' "$work/apt.log"; then
  cat "$work/apt.log"
  fail "apt-get cannot install the package (status $apt_status)"
fi

step "dpkg --root install"
root="$work/root"
admin="$root/var/lib/dpkg"
mkdir -p "$admin/info" "$admin/updates" "$admin/triggers"
: >"$admin/status"
dpkg_root=(dpkg --root="$root" --log="$work/dpkg.log" "${as_user[@]}")
# The root holds no other package: every dependency is there only on the
# system, where the libraries are found.
"${dpkg_root[@]}" --force-depends -i "$deb" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; fail "dpkg could not install the package"; }
dpkg-query --admindir="$admin" -W -f='${Status}' mirelda | grep -q "install ok installed" ||
  fail "dpkg does not list mirelda as installed"
for path in "${expected[@]}"; do
  [ -e "$root/$path" ] || fail "not installed: /$path"
done

program="$root/usr/bin/mirelda"
[ -x "$program" ] && [ -x "$root/usr/libexec/mirelda/mirelda-pdf" ] || fail "the programs are not executable"
readelf -d "$program" | grep -qi 'rpath\|runpath' && fail "the installed program keeps a run path"
# The program looks for its PDF reader relative to itself, as the package laid
# it out, whatever prefix the tree was configured for (this one's is not /usr).
# Qt keeps the path as UTF-16 text.
reader=$(strings -e l "$program" | grep -x '\.\./.*/mirelda-pdf' | head -n 1)
[ -n "$reader" ] || fail "the installed program names no PDF reader relative to itself"
[ -x "$root/usr/bin/$reader" ] || fail "the installed program looks for its PDF reader at $reader"

step "mirelda --version"
shown=$(env -u DISPLAY "$program" --version 2>&1) || fail "--version exited with status $?: $shown"
[ "$shown" = "Mirelda $version" ] || fail "--version printed '$shown', not 'Mirelda $version'"

step "mirelda --extract"
# The work's own picture, taken out of the work file, is the chart to read.
chart_picture "$fixtures" "$work/chart.png"
env -u DISPLAY "$program" --extract "$fixtures/chart.mirelda" "$work/chart.png" \
  --output "$work/tables" >"$work/extract.log" 2>&1
status=$?
[ "$status" -eq 0 ] || { cat "$work/extract.log"; fail "--extract exited with status $status"; }
check_table "$work/tables/chart.csv" "$work/extract.log"

step "desktop entry and metainfo"
desktop="$root/usr/share/applications/mirelda.desktop"
said=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $said"
[ -z "$said" ] || fail "desktop-file-validate: $said"
grep -qx 'Exec=mirelda %f' "$desktop" || fail "the desktop entry does not run 'mirelda %f'"
metainfo="$root/usr/share/metainfo/io.github.mirelda.Mirelda.metainfo.xml"
# --strict: anything above a pedantic hint fails, warnings and infos too.
appstreamcli validate --no-net --strict "$metainfo" >"$work/as.log" 2>&1 ||
  { cat "$work/as.log"; fail "appstreamcli validate"; }
# The tree as installed: the metainfo with the desktop entry it launches.
appstreamcli validate-tree --no-net --strict "$root" >"$work/as.log" 2>&1 ||
  { cat "$work/as.log"; fail "appstreamcli validate-tree"; }
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo's release is not $version"

step "icons"
for size in "${sizes[@]}"; do
  png="$root/usr/share/icons/hicolor/${size}x${size}/apps/mirelda.png"
  file "$png" | grep -q "PNG image data, $size x $size," || fail "not a $size x $size PNG: $(file "$png")"
done

step "manual pages"
for page in usr/share/man/man1/mirelda.1.gz usr/share/man/en/man1/mirelda.1.gz; do
  # As lintian reads them: every groff warning shown.
  LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$root/$page" \
    >/dev/null 2>"$work/man.log" || fail "man cannot read /$page"
  [ -s "$work/man.log" ] && fail "groff warns about /$page: $(cat "$work/man.log")"
  shown=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$root/$page" 2>&1)
  echo "$shown" | tail -n 1 | grep -q "Mirelda $version" || fail "/$page is not of Mirelda $version"
  for option in --help --version --lang --extract --output --memory --files-from --report \
    --force --jobs MIRELDA_LANG; do
    echo "$shown" | grep -q -- "$option" || fail "/$page does not tell of $option"
  done
done

# As man finds them: Portuguese unless English is asked for.
manpath="$root/usr/share/man"
for case in "C.UTF-8 - man1" "C.UTF-8 en en/man1"; do
  set -- $case
  language=(); [ "$2" != - ] && language=(-L "$2")
  found=$(MANPATH="$manpath" LC_ALL="$1" man "${language[@]}" -w mirelda 2>&1)
  [ "$found" = "$manpath/$3/mirelda.1.gz" ] || fail "man ${language[*]} mirelda finds '$found'"
done

step "MIME types"
# The system's database with the package's type added, as update-mime-database
# makes it on a real install.
mime="$work/mime"
mkdir -p "$mime/mime/packages"
cp /usr/share/mime/packages/freedesktop.org.xml "$root/usr/share/mime/packages/mirelda.xml" \
  "$mime/mime/packages/"
said=$(XDG_DATA_HOME="$mime" XDG_DATA_DIRS="$mime" update-mime-database "$mime/mime" 2>&1) || fail "update-mime-database: $said"
[ -z "$said" ] || fail "update-mime-database: $said"
types=$(sed -n 's/^MimeType=//p' "$desktop" | tr ';' '\n' | grep .)
for type in $types; do
  [ -f "$mime/mime/$type.xml" ] || fail "the desktop entry opens $type, which no MIME database knows"
done
echo "$types" | grep -qx application/x-mirelda-work || fail "the desktop entry does not open work files"
content_type() {
  XDG_DATA_HOME="$mime" XDG_DATA_DIRS="$mime" gio info -a standard::content-type "$1" |
    sed -n 's/.*standard::content-type: //p'
}
# Known by its name, and by its opening bytes under any name.
cp "$fixtures/chart.mirelda" "$work/chart.mirelda"
cp "$fixtures/chart.mirelda" "$work/trabalho"
printf '{"format":"other"}\n' >"$work/other.json"
for case in "chart.mirelda application/x-mirelda-work" "trabalho application/x-mirelda-work" \
  "other.json application/json"; do
  set -- $case
  [ "$(content_type "$work/$1")" = "$2" ] || fail "$1 is taken for $(content_type "$work/$1"), not $2"
done

step "dpkg --root remove"
"${dpkg_root[@]}" -r mirelda >"$work/remove.log" 2>&1 ||
  { cat "$work/remove.log"; fail "dpkg could not remove the package"; }
left=$(find "$root" -path "$admin" -prune -o ! -type d -print)
[ -z "$left" ] || fail "left after removal: $left"
[ -z "$(find "$root/usr" -mindepth 1 2>/dev/null)" ] || fail "folders left after removal"
status=$(dpkg-query --admindir="$admin" -W -f='${Status}' mirelda 2>/dev/null)
echo "$status" | grep -q ' installed$' && fail "dpkg still lists mirelda: $status"

echo "package test passed: $(basename "$deb"), $(stat -c %s "$deb") bytes"
