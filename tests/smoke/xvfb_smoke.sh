#!/usr/bin/env bash
# Starts Mirelda in a real X window under Xvfb and checks what a person would
# see: the main window "Mirelda 2.2" with the white picture area and its black
# placeholder cross, and the about box. Then OK on the about box, Ctrl+Q on the
# main window, and a clean exit with no sanitizer report. Then the command
# line: a picture file given as argument is shown; a missing one brings the
# error box and leaves the empty picture area; --help and --version answer
# with no display at all.
# Exit 77 (skipped) only when Xvfb cannot run here.
set -u
program="$1"
work="$(mktemp -d)"
app=""
xvfb=""
trap 'kill "$app" "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT

skip() { echo "SKIPPED: $1"; exit 77; }
fail() { echo "FAILED: $1"; [ -f "$work/app.log" ] && sed -n 1,40p "$work/app.log"; exit 1; }

command -v Xvfb >/dev/null || skip "Xvfb is not installed"
command -v xdotool >/dev/null || skip "xdotool is not installed"

# Xvfb picks a free display itself and writes its number once it accepts
# clients, so no guessing and no race with other X servers on the machine.
# -noreset keeps it from resetting when its last client leaves: the program is
# started three times here, and a start during a reset finds no display.
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.1
done
[ -s "$work/display" ] || skip "Xvfb could not start: $(head -c 300 "$work/xvfb.log")"
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"
xdotool getdisplaygeometry >/dev/null 2>&1 || skip "Xvfb on $DISPLAY takes no clients"

# --help and --version print and exit before any window, so they need no display.
help=$(env -u DISPLAY "$program" --help 2>&1) || fail "--help exited with status $?"
echo "$help" | grep -q '^Uso: mirelda' || fail "--help printed: $help"
version=$(env -u DISPLAY "$program" --version 2>&1) || fail "--version exited with status $?"
[ "$version" = "Mirelda 2.2" ] || fail "--version printed: $version"

start_app() { # arguments of the program
  QT_QPA_PLATFORM=xcb "$program" "$@" >"$work/app.log" 2>&1 &
  app=$!
}
start_app

find_window() { # title -> window id, waiting up to 20 s
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$app" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
main=$(find_window "Mirelda 2.2") || fail "no main window titled 'Mirelda 2.2'"
about=$(find_window "Sobre") || fail "no about box titled 'Sobre'"
sleep 0.5 # let the first paint reach the screen

eval "$(xdotool getwindowgeometry --shell "$main")" # X, Y, WIDTH, HEIGHT
pixels() { # screen x, y, width, height -> one "r,g,b" line per pixel
  import -silent -window root -crop "$3x$4+$1+$2" -depth 8 txt:- 2>/dev/null |
    sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'
}
# The picture layers start 135 pixels right of the window's left edge (side
# panel 131, bevel 1, margin 3) and 4 below its top; the cross runs from the
# layer's pixel (1, 1) towards the opposite corners, so a column near the left
# edge crosses it in its first rows, and the middle of the top row is paper.
cross=$(pixels $((X + 135 + 20)) $((Y + 4)) 1 60 | grep -c '^0,0,0$')
paper=$(pixels $((X + 135 + 400)) $((Y + 4 + 5)) 1 1)
echo "main window ${WIDTH}x${HEIGHT} at $X,$Y; black pixels in the cross column: $cross; paper: $paper"
[ "$cross" -ge 1 ] || fail "expected the black placeholder cross near the top-left corner"
[ "$paper" = "255,255,255" ] || fail "expected white paper, got '$paper'"

close_about() {
  xdotool windowfocus --sync "$about" key Return
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^Sobre$' >/dev/null 2>&1 || break
    sleep 0.1
  done
  xdotool search --onlyvisible --name '^Sobre$' >/dev/null 2>&1 && fail "OK did not hide the about box"
}

quit_app() {
  xdotool windowfocus --sync "$main" key ctrl+q
  for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app" 2>/dev/null && fail "Mirelda did not exit after Ctrl+Q"
  wait "$app"
  status=$?
  [ "$status" -eq 0 ] || fail "Mirelda exited with status $status"
  if grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$work/app.log"; then
    fail "sanitizer report"
  fi
}

close_about
quit_app

# The program's message boxes are titled "Mirelda"; Return answers one.
answer_box() { # what it is, for the failure message
  box=$(find_window "Mirelda") || fail "no $1 titled 'Mirelda'"
  xdotool windowfocus --sync "$box" key Return
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^Mirelda$' >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "Return did not close the $1"
}

# A 64 x 48 BMP of one colour, rgb(200, 30, 40), made here so that the test
# needs no image tool; a space in its name, as the desktop passes names.
le32() { printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $(($1 & 255)) $(($1 >> 8 & 255)) $(($1 >> 16 & 255)) $(($1 >> 24 & 255)))"; }
picture="$work/red chart.bmp"
{
  printf 'BM'; le32 $((54 + 64 * 48 * 3)); le32 0; le32 54
  le32 40; le32 64; le32 48; printf '\x01\x00\x18\x00'; le32 0; le32 $((64 * 48 * 3))
  le32 2835; le32 2835; le32 0; le32 0
  printf '\x28\x1e\xc8%.0s' $(seq $((64 * 48))) # blue, green, red
} >"$picture"

start_app "$picture"
main=$(find_window "Mirelda 2.2") || fail "no main window with a picture argument"
about=$(find_window "Sobre") || fail "no about box with a picture argument"
eval "$(xdotool getwindowgeometry --shell "$main")"
# The picture is stretched over the whole area: the cross's corner and the
# middle of the top row both show its colour once it is open.
for _ in $(seq 100); do
  corner=$(pixels $((X + 135 + 20)) $((Y + 4 + 20)) 1 1)
  middle=$(pixels $((X + 135 + 400)) $((Y + 4 + 5)) 1 1)
  [ "$corner,$middle" = "200,30,40,200,30,40" ] && break
  sleep 0.1
done
echo "with $picture: corner $corner, middle $middle"
[ "$corner,$middle" = "200,30,40,200,30,40" ] || fail "the picture given on the command line is not shown"
answer_box "information box of the first picture"
close_about
quit_app

start_app "$work/missing.png"
main=$(find_window "Mirelda 2.2") || fail "no main window with a missing file"
answer_box "error box for a missing file"
kill -0 "$app" 2>/dev/null || fail "Mirelda ended after the error box"
about=$(find_window "Sobre") || fail "no about box after the error box"
eval "$(xdotool getwindowgeometry --shell "$main")"
paper=$(pixels $((X + 135 + 400)) $((Y + 4 + 5)) 1 1)
[ "$paper" = "255,255,255" ] || fail "expected the empty picture area after a missing file, got '$paper'"
close_about
quit_app
echo "smoke test passed"
