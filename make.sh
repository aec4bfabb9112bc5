#!/usr/bin/env bash
# Sets up a Debian machine, builds, and runs the player or the test suite.
#   ./make.sh run [file.qvx]   build and start the player (on the example application by default)
#   ./make.sh test             build with AddressSanitizer and UBSan and run the whole test suite
#   ./make.sh bench            build and time the interpreter against Lua 5.4 and Python 3
set -euo pipefail
cd "$(dirname "$0")"

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-webengine-dev qt6-multimedia-dev libglu1-mesa-dev
  zlib1g-dev libffi-dev libasound2-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth fonts-liberation2 locales
  imagemagick poppler-utils
)

install_missing() {  # install_missing [extra packages...]
  local missing=()
  for p in "${packages[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The tests check that number texts ignore a user's locale whose decimal separator is a comma.
ensure_test_locale() {
  locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$' && return
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" sed -i 's/^# *\(ru_RU.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^ru_RU.UTF-8 UTF-8' /etc/locale.gen || echo 'ru_RU.UTF-8 UTF-8' | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
  "${sudo[@]}" locale-gen >/dev/null
}

build() {  # build DIR TYPE
  cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE="$2" >/dev/null
  cmake --build "$1"
}

case "${1:-}" in
  run)
    install_missing
    build build/release RelWithDebInfo
    shift
    # The web engine of the plot pane cannot sandbox its pages for root (containers often run as root).
    [ "$(id -u)" -ne 0 ] || export QTWEBENGINE_DISABLE_SANDBOX=1
    exec build/release/bin/qarvenr "${@:-build/release/bin/examples/functions.qvx}"
    ;;
  test)
    install_missing
    ensure_test_locale
    build build/sanitize Sanitize
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
    cd build/sanitize
    xvfb-run -a ctest --output-on-failure --timeout 300 -j "$(nproc)"
    ;;
  bench)
    install_missing lua5.4 python3
    build build/release RelWithDebInfo
    exec bench/compare-languages.sh build/release/bin
    ;;
  *)
    sed -n '2,5p' "$0"
    exit 2
    ;;
esac
