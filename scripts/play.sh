#!/usr/bin/env bash
# Builds the game and starts it; arguments go to the executable (see README).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" >/dev/null
cmake --build "$root/build/release" -j "${JOBS:-$(nproc)}" --target cardrunner
exec "$root/build/release/cardrunner" "$@"
