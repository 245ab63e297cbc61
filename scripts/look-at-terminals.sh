#!/usr/bin/env bash
# Shows fishin in an 80 x 24 xterm with sixel (which it asks to grow) and in kitty, under a
# private Xvfb, and writes screenshots of the menu, the chart and the chart with the pointer
# over it, for a person to look at. Usage: scripts/look-at-terminals.sh [OUTPUT_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-/tmp/fishin-shots}
bin=${FISHIN:-$here/build/fishin}
mkdir -p "$out"
work=$(mktemp -d)
n=150
while [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ]; do n=$((n + 1)); done
export DISPLAY=:$n
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
sleep 1
run="cd $work && exec env TZ=CST6CDT FISHIN_TODAY=1994-01-01 $bin"

shot() { import -window root "$out/$1.png"; echo "$out/$1.png"; }
window() { for _ in $(seq 50); do w=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -1); [ -n "$w" ] && { echo "$w"; return; }; sleep 0.2; done; }
# From the menu of terminal NAME in window WID: the chart, then the pointer moved over it
# from X,Y one step right. Usage: chart_shots NAME WID X Y
chart_shots() {
  xdotool key Return
  sleep 4
  shot "$1-chart"
  xdotool mousemove --window "$2" "$3" "$4"
  sleep 0.5
  xdotool mousemove --window "$2" $(($3 + 10)) "$4"
  sleep 1.5
  shot "$1-chart-pointer"
}

# xterm 80 x 24 with sixel; it honours the request to grow only with allowWindowOps.
xterm -ti vt340 -fn 10x20 -xrm 'XTerm*allowWindowOps: true' -geometry 80x24+0+0 -e sh -c "$run" &
pids+=($!)
wid=$(window "${pids[-1]}")
sleep 3
xwininfo -id "$wid" | grep -E 'Width|Height'
shot xterm-menu
xdotool windowfocus --sync "$wid"
chart_shots xterm "$wid" 250 250
xdotool key Escape
sleep 1
xdotool key Escape
sleep 1
kill "${pids[-1]}" 2>/dev/null || true

# kitty at 80 x 25.
LIBGL_ALWAYS_SOFTWARE=1 kitty -o initial_window_width=80c -o initial_window_height=25c \
  -o remember_window_size=no sh -c "$run" >/dev/null 2>&1 &
pids+=($!)
wid=$(window "${pids[-1]}")
sleep 4
xdotool windowfocus --sync "$wid" 2>/dev/null || true
chart_shots kitty "$wid" 200 200
