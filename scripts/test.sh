#!/usr/bin/env bash
# Installs what is missing, builds the debug preset and runs every test.
# Tests that need a display run under a virtual X server (xvfb-run).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install_deps.sh
preset="${1:-debug}"
jobs="$(nproc 2>/dev/null || echo 2)"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs"
export SDL_AUDIODRIVER=dummy
if command -v xvfb-run >/dev/null 2>&1; then
  xvfb-run -a -s "-screen 0 1280x1024x24" ctest --preset "$preset" -j "$jobs"
else
  ctest --preset "$preset" -j "$jobs"
fi
