#!/usr/bin/env bash
# Sets up, checks that the C++ files follow .clang-format (scripts/check-format.sh),
# that every include points down between rooms (scripts/check-layers.sh) and
# that the translations are whole and up to date (scripts/update-translations.sh),
# then builds and runs every test twice: a normal build (GCC), then a build with
# AddressSanitizer and UndefinedBehaviorSanitizer (clang), where any report
# fails the run.
# Then the fuzz targets run for half a minute each on the stored readers.
# Both builds treat warnings as errors. Each phase's time is printed when it
# ends, and all of them again at the close.
set -euo pipefail
cd "$(dirname "$0")/.."

times=()
phase() { # name command...
  local name=$1 start=$SECONDS
  shift
  echo "==== $name"
  "$@"
  times+=("$(printf '%-16s %5d s' "$name" $((SECONDS - start)))")
  echo "==== $name: $((SECONDS - start)) s"
}

phase set-up scripts/setup.sh --packages-only
phase format scripts/check-format.sh
phase layers scripts/check-layers.sh
phase translations scripts/update-translations.sh --check
# Debug information is most of what the compiler and the linker write: line
# tables (-g1) are enough for a stack trace with files and lines.
phase build scripts/setup.sh build -DTAVIK_WERROR=ON \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
phase tests ctest --test-dir build --output-on-failure -j"$(nproc)"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Only named functions that keep memory for the whole process on purpose:
# see the file.
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
# The program, its libraries and their tests; no tools and no benchmarks.
# Built with clang, which compiles the instrumented code in a third of GCC's
# time and warns of its own things, so the code is held to both compilers.
# Optimized less (-O1), which compiles the instrumented code in about half the
# time; line tables still name each frame's file and line in a report.
phase asan-build env CC=clang-14 CXX=clang++-14 scripts/setup.sh build-asan \
  -DTAVIK_SANITIZE=ON -DTAVIK_BENCHMARKS=OFF -DTAVIK_TOOLS=OFF -DTAVIK_WERROR=ON \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1"
phase asan-tests ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
# The monkey's seed, which a failing run also prints: TAVIK_MONKEY_SEED replays it.
grep -h '^monkey' build-asan/Testing/Temporary/LastTest.log || true

phase fuzz scripts/fuzz.sh 30

echo "==== time of each phase"
printf '%s\n' "${times[@]}"
