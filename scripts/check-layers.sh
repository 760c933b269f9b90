#!/usr/bin/env bash
# Fails when a file includes a header of a room it may not reach. Each room
# is a folder at the top of the tree, and may include itself and the rooms its
# row names: arrows only point down. A test folder tests/ROOM may include what
# ROOM may (and what its row of tests_may adds), the matching test folders,
# and tests/support.
#   scripts/check-layers.sh [TOP]     (TOP: the tree to check, this one by default)
set -euo pipefail
top=${1:-"$(dirname "$0")/.."}
cd "$top"

# clang-format off
declare -A may=(
  [engine]=""
  [computer]="engine"
  [session]="engine computer"
  [net]="engine session"
  [cards32]=""
  [resources]=""
  [persist]="engine"
  [kit]="engine persist"
  [dialogs]="engine computer persist kit cards32 resources"
  [board]="engine session cards32 resources"
  [telling]="engine session persist kit board"
  [window]="engine computer session net persist kit dialogs board telling cards32 resources"
  [app]="engine computer session net persist kit dialogs board telling window cards32 resources"
)
# What a test folder reads beyond its room's own: the board's keys are
# checked against every key a player may assign.
declare -A tests_may=(
  [board]="persist"
)
# clang-format on

crossed=0
check() { # folder allowed-rooms...
  local folder=$1 line file room
  shift
  [ -d "$folder" ] || return 0
  while IFS= read -r line; do
    file=${line%%:*}
    room=$(sed -E 's/.*#include "([^"]+)\/[^/"]+".*/\1/' <<<"${line#*:*:}")
    room=${room%%/*}
    [ "$room" = tests ] && room=$(sed -E 's/.*#include "(tests\/[^/"]+)\/.*/\1/' <<<"$line")
    case " $* " in *" $room "*) continue ;; esac
    echo "$line: $folder may not include $room"
    crossed=1
  done < <(grep -rnE '^#include "[^"]+/' "$folder" --include='*.cpp' --include='*.h' || true)
}

for room in "${!may[@]}"; do
  # shellcheck disable=SC2086
  check "$room" "$room" ${may[$room]}
  tests=("tests/$room" tests/support)
  for below in ${may[$room]}; do tests+=("tests/$below"); done
  # shellcheck disable=SC2086
  check "tests/$room" "$room" ${may[$room]} ${tests_may[$room]:-} "${tests[@]}"
done
if [ "$crossed" = 1 ]; then
  echo "check-layers: an include crosses a line between rooms"
  exit 1
fi
echo "check-layers: every include points down"
