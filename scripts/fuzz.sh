#!/usr/bin/env bash
# Builds the fuzz targets (preset "fuzz": clang 14, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each one for a while, starting from its seed inputs:
#   ./scripts/fuzz.sh [seconds per target, default 20]
# Without clang 14 and its libFuzzer runtime it says so and skips (exit 0). A target that
# does not build, or a crash, fails the script; a failing input is saved under build/fuzz/findings/.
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
# Only the fuzz targets, which link just the readers and the data records: the rest of the
# game is not built here. A target that does not build is a failure, not a skip.
if ! cmake --build --preset fuzz -j "$jobs" --target fuzz_profile_reader fuzz_progress_reader fuzz_data_loader \
     > build/fuzz/build.log 2>&1; then
  echo "[fuzz] the fuzz targets did not build; see build/fuzz/build.log"
  grep -m 5 -E "error|undefined reference" build/fuzz/build.log || true
  exit 1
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
