#!/usr/bin/env bash
# Installs what is missing, builds the release preset and runs the game.
# Any arguments go to the game (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install_deps.sh
jobs="$(nproc 2>/dev/null || echo 2)"
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target cannonkeep
exec ./build/release/src/app/cannonkeep --data-dir "$(pwd)/data" "$@"
