#!/usr/bin/env bash
# The monkey on the real program in a private X server with a private settings
# file: random input from a seed for a while (see monkey.cpp).
# usage: monkey.sh PATH/TO/tavik-spit PATH/TO/tavik-monkey PATH/TO/settings_check
#   TAVIK_MONKEY_SEED    the seed (a fixed one when unset); a fault's seed replays it
#   TAVIK_MONKEY_SECONDS how long (120 when unset)
#   TAVIK_MONKEY_LOGS    a folder that keeps the program's error output of each start
# Exit 77 when Xvfb is missing: skipped (failed when CI is set).
set -euo pipefail

exe=$(realpath "$1")
monkey=$(realpath "$2")
check=$(realpath "$3")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/private_x.sh"
e2e_require
e2e_start_x

seed=${TAVIK_MONKEY_SEED:-20261216}
seconds=${TAVIK_MONKEY_SECONDS:-120}
echo "monkey seed: $seed (TAVIK_MONKEY_SEED=$seed replays this run)"

# The sanitizers stop the program at their first report; the leak check runs
# at every ordinary exit.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$here/../../scripts/lsan.supp:print_suppressions=0}

# The monkey writes the settings file it starts with: the seed chooses them.
logs="$tmp/logs"
mkdir -p "$logs"
status=0
"$monkey" "$exe" "$check" "$conf" "$logs" "$seed" "$seconds" || status=$?
[ "$status" -eq 77 ] && e2e_skip "the monkey cannot open the X display"
if [ -n "${TAVIK_MONKEY_LOGS:-}" ]; then
  mkdir -p "$TAVIK_MONKEY_LOGS"
  cp "$logs"/* "$conf" "$TAVIK_MONKEY_LOGS/" 2>/dev/null || true
fi
[ "$status" -eq 0 ] || echo "monkey: FAILED with seed $seed"
exit "$status"
