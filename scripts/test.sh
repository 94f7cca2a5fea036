#!/usr/bin/env bash
# Builds and runs the whole test suite twice: a normal build and an
# AddressSanitizer + UndefinedBehaviorSanitizer build. The normal build carries no debug information:
# it is a third of its compile time, and the sanitizer build is the one that reports with line numbers
# (line tables only, -g1: enough for the reports' file:line, a fifth less compile time than -g).
# Both are unity builds (CMake compiles the sources of a target in batches of 8): the headers are parsed
# and their templates instantiated once a batch instead of once a file, which takes the compile time down
# by about 40 %. A plain build (without -DCMAKE_UNITY_BUILD=ON) stays the developer's quick incremental one.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
jobs=${JOBS:-$(nproc)}
# run_suite DIR "CTEST ARGS" CMAKE ARGS...
run_suite() {
  local dir=$1 ctest_args=$2; shift 2
  cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure -j "$jobs" $ctest_args)
}
run_suite "$root/build/release" "" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DCMAKE_UNITY_BUILD=ON
# The feature screenshot tests (label "screenshots") judge layouts by pixels and are built and run in the
# normal build only: under the sanitizers software rendering makes each take minutes, and the code they
# show runs under the sanitizers in the headless scenarios and unit tests. The window runner's own tests stay.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  run_suite "$root/build/asan" "-LE screenshots" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
  -DCARDRUNNER_SANITIZE=ON -DCARDRUNNER_SCREENSHOT_TESTS=OFF -DCMAKE_UNITY_BUILD=ON
echo "all tests passed (normal and sanitizer builds)"
