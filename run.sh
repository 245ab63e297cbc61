#!/usr/bin/env bash
# Builds the program and starts it in this terminal.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/install-deps.sh"
cmake -S "$here" -B "$here/build" -DFISHIN_TESTS=OFF -DFISHIN_BENCH=OFF > /dev/null
cmake --build "$here/build" --target fishin -j"$(nproc)"
exec "$here/build/fishin" "$@"
