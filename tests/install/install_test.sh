#!/usr/bin/env bash
# The game as a user installs it.
#   install_test.sh tree BUILD_DIR APP_ID VERSION
#     installs into a scratch folder under the prefix /usr (DESTDIR) and checks
#     the list of files, the menu entry and the metadata with the desktop's own
#     validators, the icons' sizes, the manual page and the installed
#     program's command line;
#   install_test.sh package BUILD_DIR APP_ID VERSION
#     builds the Debian package and checks that it holds the same files, that
#     its dependencies were read from the binary, and that apt can install it.
set -euo pipefail

mode=$1 build=$(realpath "$2") id=$3 version=$4
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Every file the game installs, under the prefix.
expected_files() {
  cat <<LIST | sort
usr/bin/tavik-spit
usr/share/applications/$id.desktop
usr/share/metainfo/$id.metainfo.xml
usr/share/man/man6/tavik-spit.6.gz
usr/share/icons/hicolor/16x16/apps/$id.png
usr/share/icons/hicolor/24x24/apps/$id.png
usr/share/icons/hicolor/32x32/apps/$id.png
usr/share/icons/hicolor/48x48/apps/$id.png
usr/share/icons/hicolor/64x64/apps/$id.png
usr/share/icons/hicolor/128x128/apps/$id.png
usr/share/icons/hicolor/256x256/apps/$id.png
usr/share/icons/hicolor/scalable/apps/$id.svg
LIST
}

same_files() {  # what, actual list file
  if ! diff -u <(expected_files) "$2" >"$tmp/files.diff"; then
    cat "$tmp/files.diff"
    fail "$1 does not hold exactly the game's files"
  fi
}

check_tree() {
  local root=$tmp/root
  DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
  (cd "$root" && find . -type f -o -type l | sed 's|^\./||' | sort) >"$tmp/installed"
  same_files "the installed tree" "$tmp/installed"

  # The validators print nothing at all for a file without faults.
  local report
  report=$(desktop-file-validate "$root/usr/share/applications/$id.desktop" 2>&1) ||
    fail "desktop-file-validate: $report"
  [ -z "$report" ] || fail "desktop-file-validate: $report"
  report=$(appstreamcli validate --no-net --pedantic --no-color \
             "$root/usr/share/metainfo/$id.metainfo.xml" 2>&1) || fail "appstreamcli: $report"
  if grep -E '^[EW]:' <<<"$report"; then fail "appstreamcli reports errors or warnings"; fi
  grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$id.metainfo.xml" ||
    fail "the metadata has no release $version"
  grep -q "^Icon=$id\$" "$root/usr/share/applications/$id.desktop" || fail "menu entry's icon"

  # Each picture has the size its folder names; the drawing is square.
  for png in "$root"/usr/share/icons/hicolor/*/apps/"$id".png; do
    local folder size
    folder=$(basename "$(dirname "$(dirname "$png")")")
    size=$(identify -format '%wx%h' "$png")
    [ "$size" = "$folder" ] || fail "$png is $size, its folder says $folder"
  done
  local svg=$root/usr/share/icons/hicolor/scalable/apps/$id.svg
  grep -q '<svg' "$svg" && grep -q 'viewBox="0 0 256 256"' "$svg" || fail "$svg is no square drawing"

  # The manual page renders without a single warning.
  local man_page=$root/usr/share/man/man6/tavik-spit.6.gz
  report=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
             man --warnings -E UTF-8 -l -Tutf8 -Z "$man_page" 2>&1 >/dev/null) || fail "man: $report"
  [ -z "$report" ] || fail "man: $report"
  LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$man_page" 2>/dev/null | grep -q -- '--version' ||
    fail "the manual page does not show the options"

  check_command_line "$root/usr/bin/tavik-spit"
}

# arguments | exit status | what stdout must hold | what stderr must hold
# (an empty field: nothing at all)
command_line_cases() {
  cat <<CASES
--version|0|^Tavik Spit $version\$|
-v|0|^Tavik Spit $version\$|
--help|0|--version|
-h|0|Usage: tavik-spit|
--bogus|2||Unknown option 'bogus'
-x|2||Unknown option 'x'
--help-all|2||Unknown option 'help-all'
--version --bogus|2||Unknown option 'bogus'
-platform offscreen --version|0|^Tavik Spit $version\$|
--help|0|--listen <address>|
--listen 127.0.0.1 --version|0|^Tavik Spit $version\$|
--listen example.net|2||'example.net' is not a numeric address
--listen|2||Missing value after '--listen'
CASES
}

# The file holds a line that matches, or nothing when no pattern is given.
holds() {
  if [ -z "$2" ]; then [ ! -s "$1" ]; else grep -Eq -- "$2" "$1"; fi
}

check_command_line() {
  local exe=$1 args status out err code
  # Qt's own options need a platform to start on before Qt takes them.
  while IFS='|' read -r args status out err; do
    code=0
    # shellcheck disable=SC2086  # the arguments are split on purpose
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen \
      XDG_RUNTIME_DIR="$tmp" "$exe" $args >"$tmp/out" 2>"$tmp/err" || code=$?
    [ "$code" = "$status" ] || fail "tavik-spit $args: exit $code, not $status"
    holds "$tmp/out" "$out" || fail "tavik-spit $args printed: $(cat "$tmp/out")"
    holds "$tmp/err" "$err" || fail "tavik-spit $args complained: $(cat "$tmp/err")"
  done < <(command_line_cases)
  # Without any display: help, version and an unknown option are answered all
  # the same.
  for args in "--help 0" "--version 0" "--bogus 2" "-sync --bogus 2" "--listen 1.2.3.4.5 2"; do
    code=0
    # shellcheck disable=SC2086
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$exe" ${args% *} >/dev/null 2>&1 || code=$?
    [ "$code" = "${args##* }" ] || fail "tavik-spit ${args% *} without a display: exit $code"
  done
}

check_package() {
  cpack --config "$build/CPackConfig.cmake" -B "$tmp/package" >"$tmp/cpack.log" 2>&1 ||
    { cat "$tmp/cpack.log"; fail "cpack"; }
  local deb
  deb=$(echo "$tmp"/package/tavik-spit_"$version"_*.deb)
  [ -f "$deb" ] || fail "no package tavik-spit_${version}_*.deb"
  dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./||' | sort \
    >"$tmp/packaged"
  same_files "the package" "$tmp/packaged"

  local depends names
  depends=$(dpkg-deb --field "$deb" Depends)
  names=$(tr ',' '\n' <<<"$depends" | awk '{ print $1 }')
  # Read from the binary: the C and C++ run-times and the three Qt libraries.
  for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation2; do
    grep -qxF "$library" <<<"$names" || fail "Depends lacks $library: $depends"
  done
  [ "$(dpkg-deb --field "$deb" Package)" = tavik-spit ] || fail "package name"
  [ "$(dpkg-deb --field "$deb" Section)" = games ] || fail "section"
  # apt finds every dependency (a simulation: nothing is installed).
  apt-get install --simulate --no-install-recommends "$deb" >"$tmp/apt.log" 2>&1 ||
    { cat "$tmp/apt.log"; fail "apt cannot install the package"; }
  grep -q '^Inst tavik-spit ' "$tmp/apt.log" || { cat "$tmp/apt.log"; fail "apt would not install it"; }
}

case $mode in
  tree) check_tree ;;
  package) check_package ;;
  *) fail "unknown mode $mode" ;;
esac
echo "ok: $mode"
