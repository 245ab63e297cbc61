#!/usr/bin/env bash
# Shows the chart in tmux inside an xterm under a private Xvfb, in the symbols presentation,
# and keeps what a person would see: a screenshot and tmux's text capture, before and after
# a cursor move. By hand: scripts/look-symbols.sh [COLUMNS ROWS [DAY [OUT]]]
# (default 80 25 1994-01-20 /tmp/look-symbols); needs xvfb, xterm, tmux, imagemagick and a
# build in build/.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
columns=${1:-80}
rows=${2:-25}
day=${3:-1994-01-20}
out=${4:-/tmp/look-symbols}
mkdir -p "$out"
name="$out/chart-${columns}x${rows}"
socket="look-symbols-$$"
display=""
for n in $(seq 90 140); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display" >&2; exit 1; }
# A cell of DejaVu Sans Mono at 10 points is about 8 x 17 pixels.
Xvfb "$display" -screen 0 $((columns * 9 + 40))x$((rows * 19 + 60))x24 -nolisten tcp &
xvfb=$!
cleanup() {
  tmux -L "$socket" kill-server 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
sleep 1
tmux -L "$socket" -f /dev/null new-session -d -s t -x "$columns" -y "$rows" \
  "cd $out && env TZ=CST6CDT FISHIN_TODAY=$day $here/build/fishin; sleep 600"
DISPLAY="$display" xterm -fa 'DejaVu Sans Mono' -fs 10 -geometry "${columns}x$((rows + 1))+0+0" \
  -e tmux -L "$socket" attach -t t &  # one row more for the status line
sleep 2
tmux -L "$socket" send-keys -t t C
sleep 5
DISPLAY="$display" import -window root "$name.png"
tmux -L "$socket" capture-pane -t t -p -N > "$name.txt"
tmux -L "$socket" send-keys -t t C-Left C-Left Left
sleep 1.5
DISPLAY="$display" import -window root "$name-moved.png"
tmux -L "$socket" capture-pane -t t -p -N > "$name-moved.txt"
echo "$name.png $name.txt $name-moved.png $name-moved.txt"
