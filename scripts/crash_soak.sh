#!/usr/bin/env bash
# A long crash-consistency run: the game is killed with SIGKILL at seeded random moments while a script
# saves two linked records in a loop; after every kill the save must pass SQLite's integrity check and
# hold both records old or both new. The test suite runs a few rounds; this runs many.
#   scripts/crash_soak.sh [ROUNDS [SEED]]    (defaults: 300 rounds, seed 20261223)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-300}
seed=${2:-20261223}
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" >/dev/null
cmake --build "$build" -j "${JOBS:-8}" --target test_scenarios cardrunner >/dev/null
start=$(date +%s)
CARDRUNNER_CRASH_ROUNDS=$rounds CARDRUNNER_CRASH_SEED=$seed \
  "$build/tests/scenarios/test_scenarios" \
  --gtest_filter='SaveScenario.KilledAtRandomMomentsTheLinkedRecordsAreBothOldOrBothNew' --gtest_brief=1
echo "crash soak: $rounds kills in $(( $(date +%s) - start )) s"
