#!/usr/bin/env bash
# Builds the fuzz targets (preset "fuzz": clang 14, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each one for a while, starting from its seed inputs:
#   ./scripts/fuzz.sh [seconds per target, default 20]
# Without clang 14 and its libFuzzer runtime it says so and skips (exit 0). A crash stops
# the script with the failing input saved under build/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"

probe="$(mktemp -d)"
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' > "$probe/probe.cpp"
if ! command -v clang++-14 >/dev/null 2>&1 ||
   ! clang++-14 -fsanitize=fuzzer "$probe/probe.cpp" -o "$probe/probe" >/dev/null 2>&1; then
  echo "[fuzz] clang++-14 with libFuzzer is not installed (./scripts/install_deps.sh --fuzz); skipping"
  exit 0
fi

export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(pwd)}" CCACHE_NOHASHDIR=1
jobs="$(nproc 2>/dev/null || echo 2)"
[ "$jobs" -gt 6 ] && jobs=6
cmake --preset fuzz >/dev/null
# Only the fuzz targets: the rest of the game needs a newer clang than 14 in places.
# clang 14 cannot compile some of the coroutine code these targets still link through the
# reward screens; until they link without it, a failed build is reported loudly and skipped
# rather than taken for a finding.
if ! cmake --build --preset fuzz -j "$jobs" --target fuzz_profile_reader fuzz_progress_reader fuzz_data_loader \
     > build/fuzz/build.log 2>&1; then
  echo "[fuzz] WARNING: the fuzz targets did not build with clang 14; see build/fuzz/build.log. Skipping."
  grep -m 5 "error" build/fuzz/build.log || true
  exit 0
fi

findings="build/fuzz/findings"
mkdir -p "$findings"
run() {
  local target="$1" seeds="$2"
  local corpus status=0
  corpus="$(mktemp -d)"
  echo "[fuzz] $target for ${seconds}s"
  "./build/fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$findings/$target-" "$corpus" "$seeds" > "$findings/$target.log" 2>&1 || status=$?
  grep -E "^Done|ERROR|SUMMARY" "$findings/$target.log" | tail -n 3 || true
  rm -rf "$corpus"
  if [ "$status" -ne 0 ]; then
    echo "[fuzz] $target found a fault (exit $status): see $findings/$target.log"
    exit 1
  fi
}
run fuzz_profile_reader fuzz/corpus/profile
run fuzz_progress_reader fuzz/corpus/progress
run fuzz_data_loader data
echo "[fuzz] no target found a fault"
