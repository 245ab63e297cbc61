#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan) and runs each for a short while
# from its committed seed corpus; then replays every committed regression input.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${FUZZ_SECONDS:-60}"
build="$here/build-fuzz"
CC=clang CXX=clang++ cmake -S "$here" -B "$build" -DFISHIN_FUZZ=ON -DFISHIN_TESTS=OFF -DFISHIN_BENCH=OFF > /dev/null
cmake --build "$build" -j"$(nproc)"
shopt -s nullglob
status=0
for target in "$build"/fuzz_*; do
  name="$(basename "$target")"
  name="${name#fuzz_}"
  seeds="$here/fuzz/corpus/$name"
  regressions="$here/fuzz/regressions/$name"
  work="$(mktemp -d)"
  mkdir -p "$seeds"
  if [ -d "$regressions" ] && compgen -G "$regressions/*" > /dev/null; then
    echo "== replaying regression inputs of $name"
    "$target" "$regressions"/* || status=1
  fi
  echo "== fuzzing $name for ${seconds}s"
  "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$work/" \
    "$work" "$seeds" || { status=1; echo "fuzz_$name found a crash: see $work"; ls "$work"; }
done
exit $status
