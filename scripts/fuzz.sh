#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan), replays every committed regression
# input, then runs each target for FUZZ_SECONDS (default 30) from its committed seed corpus.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${FUZZ_SECONDS:-30}"
build="${FUZZ_BUILD_DIR:-$here/build-fuzz}"

# Each src/**/NAME_fuzz.cpp is the target fuzz_NAME.
names=()
while IFS= read -r source; do
  name="$(basename "$source" .cpp)"
  names+=("${name%_fuzz}")
done < <(find "$here/src" -name '*_fuzz.cpp' | sort)
if ((${#names[@]} == 0)); then
  echo "no fuzz targets"
  exit 0
fi

CC=clang CXX=clang++ cmake -S "$here" -B "$build" -DFISHIN_FUZZ=ON -DFISHIN_TESTS=OFF -DFISHIN_BENCH=OFF -DFISHIN_WERROR=ON > /dev/null
cmake --build "$build" -j"$(nproc)" --target "${names[@]/#/fuzz_}"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
status=0
for name in "${names[@]}"; do
  target="$build/fuzz_$name"
  seeds="$here/fuzz/corpus/$name"
  regressions="$here/fuzz/regressions/$name"
  # New inputs the run finds stay in the build directory, so the committed seeds do not grow.
  found="$build/corpus/$name"
  artifacts="$build/artifacts/$name"
  mkdir -p "$seeds" "$found" "$artifacts"
  if compgen -G "$regressions/*" > /dev/null; then
    echo "== replaying the regression inputs of $name"
    "$target" "$regressions"/* || status=1
  fi
  echo "== fuzzing $name for ${seconds}s"
  if ! "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
      -print_final_stats=1 -artifact_prefix="$artifacts/" "$found" "$seeds"; then
    status=1
    echo "fuzz_$name failed; the input is in $artifacts:"
    ls -l "$artifacts"
    echo "keep it as fuzz/regressions/$name/<what it shows> once the fault is fixed"
  fi
done
exit $status
