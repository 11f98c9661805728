#!/usr/bin/env bash
# Set-up, build, run and test of the radar training simulators.
#   ./build.sh               install what is missing and build
#   ./build.sh run [prog]    build and start shoalmark (or plotwake)
#   ./build.sh test          build and run the test suite, then again under ASan + UBSan
#   ./build.sh bench         build and run the benchmarks
# BUILD_ROOT (default "build") names the build folder; the sanitizer build goes to "$BUILD_ROOT-asan".
set -euo pipefail
cd "$(dirname "$0")"

BUILD_ROOT=${BUILD_ROOT:-build}
JOBS=${JOBS:-$(nproc)}
PACKAGES=(cmake g++ make pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
          fonts-dejavu-core xvfb xauth x11-utils xdg-utils)

install_missing() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The help and the tutorial are compiled help: without a viewer for it they cannot open.
ensure_help_viewer() {
    local viewer
    for viewer in xchm kchmviewer uchmviewer; do
        command -v "$viewer" >/dev/null && return 0
    done
    echo "Installing: xchm (the viewer of the help and the tutorial)"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    { $sudo apt-get update -qq &&
      DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends xchm; } ||
        echo "xchm could not be installed: Help and Tutorial will say that a help viewer is missing" >&2
}

configure_and_build() {   # folder, build type, extra cmake options...
    local dir=$1 type=$2; shift 2
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE="$type" -DRADAR_WERROR=ON "$@" >/dev/null
    cmake --build "$dir" -j "$JOBS"
}

run_suite() {   # folder
    (cd "$1" && ctest --output-on-failure -j "$JOBS")
}

cmd=${1:-build}
install_missing
case "$cmd" in
    build)
        configure_and_build "$BUILD_ROOT" RelWithDebInfo
        ;;
    run)
        prog=${2:-shoalmark}
        configure_and_build "$BUILD_ROOT" RelWithDebInfo
        if [ ! -x "$BUILD_ROOT/bin/$prog" ]; then
            echo "$prog is not built (yet): nothing to run" >&2
            exit 1
        fi
        ensure_help_viewer
        exec "$BUILD_ROOT/bin/$prog"
        ;;
    test)
        configure_and_build "$BUILD_ROOT" RelWithDebInfo
        run_suite "$BUILD_ROOT"
        echo "== again with AddressSanitizer and UndefinedBehaviorSanitizer =="
        configure_and_build "$BUILD_ROOT-asan" Debug -DRADAR_SANITIZE=ON -DRADAR_BENCHMARKS=OFF
        run_suite "$BUILD_ROOT-asan"
        ;;
    bench)
        configure_and_build "$BUILD_ROOT" RelWithDebInfo
        for bench in "$BUILD_ROOT"/benchmarks/radar_benchmarks "$BUILD_ROOT"/benchmarks/land_benchmarks \
                     "$BUILD_ROOT"/benchmarks/plot_benchmarks; do
            if [ -x "$bench" ]; then "$bench" "${@:2}"; fi
        done
        # The real land simulator for a minute at x1, as a user runs it.
        benchmarks/program_load.sh "$BUILD_ROOT/bin" shoalmark 60 1280x1024
        ;;
    *)
        echo "usage: $0 [build|run [shoalmark|plotwake]|test|bench]" >&2
        exit 2
        ;;
esac
