# The steps both package tests take, sourced by them: how a step is said, how
# the package is made from the build tree, and what a table --extract wrote
# must hold.

skip() { echo "SKIPPED: $1"; exit 77; }
fail() { echo "FAILED: $1"; exit 1; }
step() { echo "-- $1"; }

# make_deb BUILD_TREE VERSION FOLDER: the package made by cpack from the build
# tree into FOLDER; its path in $deb.
make_deb() {
  step "building the package with cpack"
  # gzip rather than the package's xz: the same package, made in a third of the time.
  cpack -G DEB -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip --config "$1/CPackConfig.cmake" \
    -B "$3" >"$3.log" 2>&1 || { cat "$3.log"; fail "cpack failed"; }
  deb="$3/mirelda_${2}_$(dpkg --print-architecture).deb"
  [ -f "$deb" ] || fail "no $(basename "$deb"); cpack made: $(ls "$3")"
}

# chart_picture FIXTURES PNG: the picture kept in the fixture work file, the
# chart its --extract reads, written to PNG.
chart_picture() {
  sed -n 's/.*"picture":"\([^"]*\)".*/\1/p' "$1/chart.mirelda" | base64 -d >"$2"
}

# check_table CSV LOG: the table of the fixture's chart, as --extract writes
# it: the header and at least three rows of two numbers. LOG is shown on failure.
check_table() {
  [ -f "$1" ] || { cat "$2"; fail "--extract wrote no $1"; }
  [ "$(head -n 1 "$1")" = "x,y" ] || fail "the table's header is '$(head -n 1 "$1")'"
  local rows
  rows=$(tail -n +2 "$1" | grep -cE '^-?[0-9]+(\.[0-9]+)?,-?[0-9]+(\.[0-9]+)?$')
  [ "$rows" -ge 3 ] && [ "$rows" -eq "$(tail -n +2 "$1" | grep -c .)" ] ||
    fail "the table has $rows rows of two numbers: $(cat "$1")"
}
