#!/usr/bin/env bash
# Configures and builds into build/ (warnings are errors). Arguments go to the
# configure step; HEDEF=<target> builds only that target (./run.sh builds only
# the program).
set -euo pipefail
cd "$(dirname "$0")/.."
# ccache, where the machine has it, makes rebuilds of unchanged files free.
baslatici=()
if command -v ccache >/dev/null; then
  baslatici=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOVIMARO_WERROR=ON "${baslatici[@]}" "$@" >/dev/null
hedef=()
if [ -n "${HEDEF:-}" ]; then hedef=(--target "$HEDEF"); fi
cmake --build build -j"$(nproc)" "${hedef[@]}"
