#!/usr/bin/env bash
# Whole-process figures of the game program, which the Google Benchmark programs
# cannot see: start to first frame (headless, and in a window under Xvfb when
# xvfb-run is there), and a whole seeded autoplay match with its peak memory.
# Each figure is the median of RUNS runs (default 5), timed with /usr/bin/time.
#   bench/process_bench.sh [path/to/cannonkeep [more options for it, e.g. --data-dir DIR]]
set -euo pipefail
cd "$(dirname "$0")/.."
game="${1:-build/release/src/app/cannonkeep}"
shift || true
extra=("$@")
runs="${RUNS:-5}"
save="$(mktemp -d)"
trap 'rm -rf "$save"' EXIT

# Prints "<wall seconds> <peak KB>" of one run of the game with the given options.
timed() {
  if ! /usr/bin/time -f "%e %M" -o "$save/time" "$@" >"$save/out" 2>"$save/err"; then
    echo "process_bench: failed: $*" >&2
    tail -3 "$save/err" >&2
    exit 1
  fi
  cat "$save/time"
}
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

start_headless() { for _ in $(seq "$runs"); do timed "$game" --headless --frames 1 --save-dir "$save" "${extra[@]}"; done; }
echo "start to first frame, headless: $(start_headless | median) s"

if command -v xvfb-run >/dev/null; then
  # The windowed game keeps the art it paints in the user's cache folder and reads it back
  # on later starts. Both starts are timed, each with a cache folder of its own: "first
  # start" with an empty one every run, "later starts" with one a first run has filled.
  start_window() {
    local cache="$1"
    for _ in $(seq "$runs"); do
      [ "$cache" = fresh ] && { rm -rf "$save/cache"; mkdir -p "$save/cache"; }
      XDG_CACHE_HOME="$save/cache" SDL_AUDIODRIVER=dummy \
        timed xvfb-run -a -s "-screen 0 1280x1024x24" "$game" --frames 1 --save-dir "$save" "${extra[@]}"
    done
  }
  # xvfb-run's own start (the X server) is timed alone and taken off.
  xvfb_only() { for _ in $(seq "$runs"); do timed xvfb-run -a -s "-screen 0 1280x1024x24" true; done; }
  first=$(start_window fresh | median)
  # A few seconds of play paint (and keep) what the first scene shows.
  rm -rf "$save/cache"
  mkdir -p "$save/cache"
  XDG_CACHE_HOME="$save/cache" SDL_AUDIODRIVER=dummy \
    timed xvfb-run -a -s "-screen 0 1280x1024x24" "$game" --seconds 3 --save-dir "$save" "${extra[@]}" >/dev/null
  later=$(start_window kept | median)
  server=$(xvfb_only | median)
  echo "start to first frame, window (software GL under Xvfb), first start: $(awk -v a="$first" -v b="$server" 'BEGIN { printf "%.2f", a - b }') s"
  echo "start to first frame, window (software GL under Xvfb), later starts: $(awk -v a="$later" -v b="$server" 'BEGIN { printf "%.2f", a - b }') s"
fi

# A match the bots leave undecided (a run that hits the frame limit exits 1) is reported, not timed.
match_runs() {
  for _ in $(seq "$runs"); do
    # A fresh save each time: the bot's strength and the match's rules follow the player's wins.
    if ! /usr/bin/time -f "%e %M" -o "$save/time" "$game" --headless --autoplay --matches 1 --save-dir "$(mktemp -d -p "$save")" "${extra[@]}" \
      >"$save/out" 2>/dev/null; then
      echo "undecided: $(head -1 "$save/out")"
      continue
    fi
    read -r wall peak <"$save/time"
    played=$(sed -n 's/.*duration: \([0-9.]*\) s.*/\1/p' "$save/out")
    echo "$(awk -v p="$played" -v w="$wall" 'BEGIN { printf "%.1f", p / w }') $wall $played $peak"
  done
}
match_runs | sort -g | awk '/^undecided/ { print "whole match, whole process: " $0; next } { r[++n] = $0 } END {
  if (n == 0) exit
  split(r[int((n + 1) / 2)], m, " ")
  printf "whole match, whole process: %sx real time (%s match seconds in %s s), peak memory %.0f MB\n", m[1], m[3], m[2], m[4] / 1024 }'
