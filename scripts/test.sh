#!/usr/bin/env bash
# Sets up, builds and runs every test twice: a normal build, then a build with
# AddressSanitizer and UndefinedBehaviorSanitizer, where any report fails the run.
# Then each fuzz target runs for half a minute on the stored readers.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh build
ctest --test-dir build --output-on-failure -j"$(nproc)"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Qt's own libraries keep a few deliberate process-lifetime allocations.
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
scripts/setup.sh build-asan -DTAVIK_SANITIZE=ON -DTAVIK_BENCHMARKS=OFF
ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
# The monkey's seed, which a failing run also prints: TAVIK_MONKEY_SEED replays it.
grep -h '^monkey' build-asan/Testing/Temporary/LastTest.log || true

scripts/fuzz.sh 30
