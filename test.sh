#!/usr/bin/env bash
# Builds everything and runs every test: once normally, once under AddressSanitizer and UBSan,
# then a short run of the fuzz targets.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
jobs="$(nproc)"
"$here/scripts/install-deps.sh" test

cmake -S "$here" -B "$here/build" -DFISHIN_TESTS=ON -DFISHIN_BENCH=ON -DFISHIN_SANITIZE=OFF -DFISHIN_WERROR=ON > /dev/null
cmake --build "$here/build" -j"$jobs"
(cd "$here/build" && ctest --output-on-failure --no-tests=error -j"$jobs")

cmake -S "$here" -B "$here/build-asan" -DFISHIN_TESTS=ON -DFISHIN_SANITIZE=ON -DFISHIN_BENCH=OFF -DFISHIN_WERROR=ON > /dev/null
cmake --build "$here/build-asan" -j"$jobs"
(cd "$here/build-asan" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
   ctest --output-on-failure --no-tests=error -j"$jobs")

if [ -x "$here/scripts/fuzz.sh" ]; then
  "$here/scripts/fuzz.sh"
fi
