#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer in build-fuzz, then runs
# them two at a time (one per processor of a small machine), each for SECONDS
# (default 30), starting from its seeds in fuzz/corpus/NAME, with the words
# of fuzz/NAME.dict (the settings file readers without one of their own take
# fuzz/settings.dict). New inputs the fuzzer finds go to build-fuzz/corpus/NAME,
# never into the seeds.
# A crash, a hang, a sanitizer report or a failed check fails the script and
# leaves the input in build-fuzz/findings/NAME.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
at_once=2

CC=clang-14 CXX=clang++-14 scripts/setup.sh build-fuzz -DTAVIK_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo

# A damaged settings value may ask Qt's reader to make room for a list of
# billions of items (fuzz/corpus/settings/huge-list-variant.conf). On a real
# machine that allocation fails, or succeeds without the memory ever being
# touched, and either way the value reads as no value. Under the sanitizer
# its shadow memory alone would pass the memory limit, so allocations beyond
# 2 GB fail here, as on a machine without that much memory.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=1:max_allocation_size_mb=2048
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
# Each input is written to a file of its own: on a memory file system when
# there is one, since the disk's flushes would set the pace.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm

# One target's run; what it prints comes out in one piece when it ends.
fuzz_one() { # source
  local target name work findings log
  target=$(basename "$1" .cpp)
  name=${target%_fuzz}
  work=build-fuzz/corpus/$name
  findings=build-fuzz/findings/$name
  log=build-fuzz/$name.log
  rm -rf "$findings"
  mkdir -p "$work" "$findings"
  local seeds=()
  [ -d "fuzz/corpus/$name" ] && seeds=("fuzz/corpus/$name")
  local dict=fuzz/settings.dict
  [ -f "fuzz/$name.dict" ] && dict=fuzz/$name.dict
  # The settings reader keeps every file it parsed in a cache, which makes
  # each input look like a leak and a leak check after each one costs most of
  # the run; leaks are still checked when the run ends.
  if ! "build-fuzz/fuzz/$target" "$work" "${seeds[@]}" -dict="$dict" \
      -detect_leaks=0 \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$findings/" -print_final_stats=1 >"$log" 2>&1; then
    { tail -n 60 "$log"
      echo "fuzz: $target found an input it cannot take, kept in $findings (log: $log)"; } >&2
    return 1
  fi
  echo "== $target: $seconds s
$(grep -E '^(#[0-9]+[[:space:]]+DONE|stat::number_of_executed_units|stat::peak_rss_mb)' "$log")"
}

failed=0
running=0
for source in fuzz/*_fuzz.cpp; do
  if [ "$running" -ge "$at_once" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
  fuzz_one "$source" &
  running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
exit "$failed"
