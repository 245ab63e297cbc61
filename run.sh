#!/usr/bin/env bash
# Builds the program and starts it in this terminal, on this year's predictions unless the
# arguments hold a --year (scripts/run-on-this-year.sh); every argument goes to fishin.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/install-deps.sh" run
cmake -S "$here" -B "$here/build-run" -DFISHIN_TESTS=OFF -DFISHIN_BENCH=OFF -DFISHIN_SANITIZE=OFF > /dev/null
cmake --build "$here/build-run" --target fishin -j"$(nproc)"
exec "$here/scripts/run-on-this-year.sh" "$here/build-run/fishin" "$@"
