#!/usr/bin/env bash
# Installs what the project needs on a Debian 12 machine, then configures and builds.
# Quick when everything is already there: apt runs only for missing packages.
# Compiles through ccache, so a second build of unchanged files, in this
# checkout or a clone of it in another folder, takes them from the cache.
#   scripts/setup.sh [BUILD_DIR [extra cmake arguments...]]
#   scripts/setup.sh --packages-only
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  g++ cmake make ninja-build pkg-config ccache
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool x11-utils x11-xkb-utils imagemagick libxtst-dev libxdamage-dev
  fonts-dejavu-core fonts-liberation2
  clang-14 libclang-rt-14-dev clang-format
  qt6-svg-dev desktop-file-utils appstream man-db dpkg-dev
  # Speak the Game; the speech headers need the QML integration's.
  qt6-speech-dev qt6-speech-speechd-plugin qt6-declarative-dev
  # The player who reads the table through AT-SPI (tests/e2e/reader_e2e.sh)
  # and the benchmark with an assistive technology listening.
  dbus at-spi2-core python3 python3-pyatspi
  # Orca itself reading the program (tests/e2e/orca_e2e.sh), its speech going
  # to speech-dispatcher's dummy module.
  orca speech-dispatcher python3-speechd
  # The network game's key exchange and sealed frames; the rendezvous
  # server's mailbox, spoken over a WebSocket, and the mailbox server and the
  # transit relay themselves for the tests; a port mapped by the home router
  # (NAT-PMP, UPnP).
  libsodium-dev libmbedtls-dev qt6-websockets-dev python3-magic-wormhole-mailbox-server
  magic-wormhole-transit-relay libnatpmp-dev libminiupnpc-dev
  # The program's texts in other languages: Qt Linguist's lupdate and
  # lrelease, and Qt's own texts translated.
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  # The network bed (tests/e2e/net_bed.sh) and the benchmarks run in it:
  # namespaces and tap devices, VDE's switches and wirefilter for delay,
  # nftables for loss and cuts; python3 (above) holds idle connections.
  iproute2 vde2 nftables
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
[ "${1:-}" = --packages-only ] && exit 0

# Paths below the checkout's top are hashed relative to it, and the current
# folder not at all: another clone of the same files hits the same entries.
# The sloppiness lets ccache cache files compiled with a precompiled header.
# The depend mode takes the headers a file read from the compiler's own list
# (-MD) instead of running the preprocessor once more for every file, which
# costs most on a file built on a precompiled header: without it, the
# preprocessor reads all the headers the precompiled one holds.
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=true CCACHE_DEPEND=true
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime

build=${1:-build}
shift || true
# Ninja sees the whole build at once: a program's files compile while the
# libraries it links are still being made, and a build with nothing to do
# ends at once. A build folder made with another generator, or another
# compiler than CXX names, is made anew: CMake cannot switch one in place.
if [ -f "$build/CMakeCache.txt" ] &&
  ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$build/CMakeCache.txt"; then
  echo "$build was made by another generator than Ninja: removing it"
  rm -rf "$build"
fi
compiler=$(command -v "${CXX:-c++}" || true)
if [ -f "$build/CMakeCache.txt" ] && [ -n "$compiler" ] &&
  ! grep -qx "CMAKE_CXX_COMPILER:FILEPATH=$compiler" "$build/CMakeCache.txt"; then
  echo "$build was made with another compiler than $compiler: removing it"
  rm -rf "$build"
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
  -DCMAKE_C_COMPILER_LAUNCHER=ccache "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"
