#!/usr/bin/env bash
# Configures and builds the project into build/ (or $TARVO_BUILD_DIR) with Ninja and ccache.
#   build.sh [TARGET...]   everything, or only the targets named (`programs`: what the product
#                          runs, without tests and benchmarks)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TARVO_BUILD_DIR:-$root/build}
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=1
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/tarvo-ccache}
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}
# Precompiled headers (cmake/TarvoBuildSpeed.cmake) are cached only with these.
export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
if [ $# -gt 0 ]; then
  cmake --build "$build" --parallel "${TARVO_JOBS:-$(nproc)}" --target "$@"
else
  cmake --build "$build" --parallel "${TARVO_JOBS:-$(nproc)}"
fi
