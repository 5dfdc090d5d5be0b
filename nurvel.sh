#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what Nurvel needs from Debian's packages, builds it, and then runs it or its tests.
#   ./nurvel.sh run    build and start Nurvel on a sample user base
#   ./nurvel.sh test   build and run every test (exits non-zero when one fails)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=${NURVEL_BUILD_DIR:-$here/build}
packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-qpa-plugins qt6-l10n-tools locales
  libicu-dev nlohmann-json3-dev libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  xvfb xauth xdotool xclip x11-utils fonts-dejavu-core imagemagick
  qt6-svg-dev librsvg2-bin scdoc desktop-file-utils appstream
  dpkg-dev file lintian
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# What this script does to the system's packages, from any checkout on the machine, goes one
# at a time: the package check installs and removes Nurvel's own package.
package_lock=/tmp/nurvel-package.lock

install_packages() {
  [ -e "$package_lock" ] || : >"$package_lock"
  (flock 9 && install_missing_packages) 9<"$package_lock"
}

install_missing_packages() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    as_root apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
  fi
}

configure() {
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
}

configure_and_build() {
  configure "$@"
  cmake --build "$build" --parallel
}

# The Debian package of the main build: lintian errors fail the run and its warnings are shown;
# as root the package is installed, its program checked and the package removed again.
package_checks() {
  rm -f "$build"/nurvel_*.deb
  (cd "$build" && cpack -G DEB >/dev/null)
  local deb
  deb=$(echo "$build"/nurvel_*.deb)
  echo "package: $deb"
  lintian --fail-on error "$deb"
  if [ "$(id -u)" -eq 0 ]; then
    # Other checkouts on the machine may install theirs at the same time.
    flock "$package_lock" bash "$here/tests/install/deb.sh" "$deb" "$build/tools/makesample"
  else
    echo "package: not installed: apt-get needs root (run the test as root to check the installed program)"
  fi
}

# Every reader of outside bytes has a libFuzzer target (tests/fuzz), built in the clang tree;
# each runs for a few seconds on every test run, about 40 in all. A failure shows libFuzzer's
# whole report.
fuzz_briefly() {
  local targets=(inifile userbase textusers merge clipboard) target log
  for target in "${targets[@]}"; do
    log="$build-clang/$target-fuzz.log"
    if (cd "$build-clang" && QT_QPA_PLATFORM=offscreen \
        "$here/tests/fuzz/run.sh" "$build-clang/tests/fuzz/${target}_fuzz" 10 > "$log" 2>&1); then
      echo "fuzz: $target: $(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$') runs, no failure"
    else
      echo "fuzz: $target failed; the whole report:" >&2
      cat "$log" >&2
      return 1
    fi
  done
}

case "${1:-}" in
  run)
    install_packages
    configure
    # Only what runs here: the program and the sample base's generator.
    cmake --build "$build" --parallel --target nurvel makesample
    program="$build/src/app/nurvel"
    base="$(dirname "$program")/users.brv"
    [ -e "$base" ] || "$build/tools/makesample" --count 200 --seed 1 --output "$base"
    if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
      exec xvfb-run -a -s "-screen 0 1280x800x24" \
        bash "$here/tools/firstwindow.sh" "$program" "$build/first-window.png"
    fi
    exec "$program"
    ;;
  test)
    install_packages
    jobs=$(nproc)
    # The g++ tree: the program, its tests and the benchmarks, built without a warning.
    configure_and_build -DNURVEL_WERROR=ON
    ctest --test-dir "$build" --output-on-failure --parallel "$jobs"
    package_checks
    # The core alone, as a machine without Qt builds it: libraries, command line, benchmarks.
    cmake -S "$here" -B "$build-nogui" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DNURVEL_WERROR=ON -DNURVEL_BUILD_GUI=OFF > /dev/null
    cmake --build "$build-nogui" --parallel
    # The clang tree: the same sources, GUI included, under AddressSanitizer and
    # UndefinedBehaviorSanitizer, with the fuzz targets; the whole test suite runs once more.
    CXX=clang++ cmake -S "$here" -B "$build-clang" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DNURVEL_WERROR=ON -DNURVEL_FUZZ=ON > /dev/null
    cmake --build "$build-clang" --parallel
    ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 \
      UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
      LSAN_OPTIONS="suppressions=$here/tests/lsan.supp" \
      ctest --test-dir "$build-clang" --output-on-failure --parallel "$jobs"
    fuzz_briefly
    # clang-tidy over src/ with .clang-tidy; any finding fails the test.
    cmake --build "$build-clang" --target tidy
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
