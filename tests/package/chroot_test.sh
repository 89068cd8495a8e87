#!/usr/bin/env bash
# The package installed as a user installs it: `apt-get install ./mirelda_*.deb`
# in a clean Debian system of this machine's release, made with debootstrap,
# which fetches every dependency from the archive and runs the package's
# installation as on a real machine. There the installed program answers
# --version and --help in English and extracts a chart's table from a work
# file; `apt-get purge` then takes it all away again.
#
# The package is made by cpack from this build tree (the sanitized test build,
# whose sanitizers' libraries come in as dependencies too). The clean system is
# made once per build tree and kept as a tarball beside it; each run unpacks a
# fresh copy. A chroot needs root: as a developer without it the test is skipped
# (exit 77), and package.deb checks the package in a temporary root instead.
#   chroot_test.sh BUILD_TREE VERSION FIXTURE_FOLDER LSAN_SUPPRESSIONS
set -u
build="$1"
version="$2"
fixtures="$3"
suppressions="$4"
. "$(dirname "$0")/package_steps.sh"

[ "$(id -u)" -eq 0 ] || skip "a chroot needs root"
export PATH="$PATH:/usr/sbin:/sbin"
for tool in debootstrap chroot mount umount cpack dpkg; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup installs it)"
done

work="$(mktemp -d)"
root="$work/root"
unmount_all() {
  for point in "$root/dev" "$root/proc"; do
    mountpoint -q "$point" 2>/dev/null && umount "$point"
  done
}
# Never removes through a mount point that could not be unmounted.
trap 'unmount_all; rm -rf --one-file-system "$work"' EXIT

make_deb "$build" "$version" "$work/cpack"

codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ -n "$codename" ] || fail "/etc/os-release names no release"
base="$build/package-chroot/$codename.tar"
if [ ! -f "$base" ]; then
  step "debootstrap $codename (once per build tree)"
  mirror="${MIRELDA_DEBIAN_MIRROR:-http://deb.debian.org/debian}"
  mkdir -p "$work/base"
  debootstrap --variant=minbase "$codename" "$work/base" "$mirror" >"$work/debootstrap.log" 2>&1 ||
    { tail -n 20 "$work/debootstrap.log"; fail "debootstrap $codename from $mirror failed"; }
  mkdir -p "$(dirname "$base")"
  tar -C "$work/base" -cf "$base.part" . && mv "$base.part" "$base" || fail "cannot keep $base"
  rm -rf --one-file-system "$work/base"
fi

step "a clean $codename system"
mkdir -p "$root"
tar -C "$root" -xf "$base" || fail "cannot unpack $base"
# The archive as this machine sees it: the same suites, updates and mirror.
rm -f "$root/etc/apt/sources.list"
for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
  [ -f "$list" ] && cp "$list" "$root$list"
done
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null
# A machine that lets no one chroot or mount (a container without the
# privilege) cannot make a clean system: package.deb's checks stand there.
chroot "$root" /bin/true 2>/dev/null || skip "this machine allows no chroot"
mount -t proc proc "$root/proc" && mount --bind /dev "$root/dev" ||
  skip "this machine allows no mount of /proc and /dev in a chroot"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
  LSAN_OPTIONS=suppressions=/tmp/lsan.supp:print_suppressions=0 "$@"; }
cp "$deb" "$root/tmp/"
cp "$suppressions" "$root/tmp/lsan.supp"
in_root dpkg -s mirelda >/dev/null 2>&1 && fail "the clean system already has mirelda"

step "apt-get install ./$(basename "$deb")"
in_root apt-get update -qq >"$work/update.log" 2>&1 || { cat "$work/update.log"; fail "apt-get update"; }
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
  "/tmp/$(basename "$deb")" >"$work/install.log" 2>&1 ||
  { tail -n 30 "$work/install.log"; fail "apt-get install of the package failed"; }
in_root dpkg-query -W -f='${Status}' mirelda | grep -q "install ok installed" ||
  fail "dpkg does not list mirelda as installed"

step "mirelda --version, --help in English"
shown=$(in_root mirelda --version 2>&1) || fail "--version exited with status $?: $shown"
[ "$shown" = "Mirelda $version" ] || fail "--version printed '$shown', not 'Mirelda $version'"
shown=$(in_root mirelda --lang en --help 2>&1) || fail "--lang en --help exited with status $?"
echo "$shown" | head -n 1 | grep -q '^Usage: mirelda' || fail "--lang en --help began: $(echo "$shown" | head -n 1)"

step "mirelda --extract"
cp "$fixtures/chart.mirelda" "$root/tmp/chart.mirelda"
chart_picture "$fixtures" "$root/tmp/chart.png"
in_root mirelda --extract /tmp/chart.mirelda /tmp/chart.png --output /tmp/tables \
  >"$work/extract.log" 2>&1 || { cat "$work/extract.log"; fail "--extract exited with status $?"; }
check_table "$root/tmp/tables/chart.csv" "$work/extract.log"

step "apt-get purge mirelda"
files=$(in_root dpkg -L mirelda | grep -v '^/\.$') || fail "dpkg lists no files of mirelda"
in_root env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq mirelda >"$work/purge.log" 2>&1 ||
  { cat "$work/purge.log"; fail "apt-get purge mirelda failed"; }
in_root dpkg -s mirelda >/dev/null 2>&1 && fail "dpkg still lists mirelda"
for file in $files; do
  [ -d "$root$file" ] && continue
  [ -e "$root$file" ] && fail "left after purge: $file"
done

echo "chroot test passed: $(basename "$deb") installed, run and purged on a clean $codename"
