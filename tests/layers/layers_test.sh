#!/usr/bin/env bash
# The room check fails on one include that points up, names it, and passes
# once it is gone; a test folder may read its own room's tests and those below.
set -euo pipefail
check=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/board" "$tmp/window" "$tmp/tests/telling" "$tmp/tests/board"
printf '#include "engine/game.h"\n#include "window/frm_main.h"\n' >"$tmp/board/table_widget.cpp"
printf '#include "board/table_widget.h"\n#include "dialogs/frm_keys.h"\n' >"$tmp/window/frm_main.cpp"
printf '#include "tests/board/table_fixture.h"\n#include "tests/support/card_codes.h"\n' \
  >"$tmp/tests/telling/narrated_table.h"

if out=$("$check" "$tmp"); then
  echo "FAIL: an include from board into window passed: $out"
  exit 1
fi
grep -q '^board/table_widget.cpp:2:#include "window/frm_main.h": board may not include window$' \
  <<<"$out" || { echo "FAIL: the crossing is not named: $out"; exit 1; }
[ "$(grep -c 'may not include' <<<"$out")" = 1 ] || { echo "FAIL: more than one crossing: $out"; exit 1; }

printf '#include "engine/game.h"\n' >"$tmp/board/table_widget.cpp"
out=$("$check" "$tmp") || { echo "FAIL: a tree whose includes point down failed: $out"; exit 1; }
