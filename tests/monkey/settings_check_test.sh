#!/usr/bin/env bash
# The monkey's settings check names what is wrong in a settings file and
# passes one the program could have written.
# usage: settings_check_test.sh PATH/TO/settings_check
set -uo pipefail
check=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0

# case: expected exit, text the output must hold, file contents
expect() { # name status expected-text contents
  printf '%s\n' "$4" >"$tmp/$1.conf"
  out=$("$check" "$tmp/$1.conf")
  status=$?
  if [ "$status" != "$2" ] || ! grep -qF -- "$3" <<<"$out"; then
    echo "FAIL $1: status $status, output: $out"
    failures=$((failures + 1))
  fi
}

expect written 0 "" '[Settings]
Deck=12
Controls=6
Cursor1=1
Cursor2=6
SavePrompts=Yes
Speed=999
FaceDownGap=0.041666668
FaceUpGap=1
ShuffleTimes=0
[Window]
Maximized=No
Left=-15
Top=300
Width=12000
Height=9000
[View]
StatusBar=No
ZoomCards=Yes
[Player2Keys]
Left=65
[HallOfFame]
Name1=Ann
Speed1=0
Rounds1=3'
expect empty 0 "" ''
expect deck 1 'Settings/Deck="13" is out of range' '[Settings]
Deck=13'
expect gap 1 'Settings/FaceUpGap="1.5" is out of range' '[Settings]
FaceUpGap=1.5'
expect speed 1 'Settings/Speed="8x" is not a number' '[Settings]
Speed=8x'
expect flag 1 'View/ZoomCards="maybe" is neither Yes nor No' '[View]
ZoomCards=maybe'
expect shuffle 1 'Settings/ShuffleTimes="2.5" is not a whole number' '[Settings]
ShuffleTimes=2.5'
expect key 1 'Player1Keys/Row1 is not a key that can be bound: "7"' '[Player1Keys]
Row1=7'
# The same key for two actions, as the keys dialog stores it after its warning.
expect twice 0 "" '[Player1Keys]
Left=20
[Player2Keys]
Up=20'
expect fame 1 'HallOfFame/Rounds2="0" is out of range' '[HallOfFame]
Name2=Bo
Speed2=100
Rounds2=0'
expect slot 1 'SaveGame4 does not read back' '[SaveGame4]
Name=Save Game 4
Round=1
Cards=0001'

[ "$failures" -eq 0 ] && echo PASS
exit "$failures"
