#!/usr/bin/env bash
# The frame wait side by side: quib_pacing on the menu level under a virtual
# X server with llvmpipe, the old busy-wait and the sleep-then-spin wait in
# one run (alternating blocks), with the interval error and the CPU of each.
#
# Usage: QUIB_BENCH_DIR=build/bench/bench bash bench/pacing/run.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
bin="${QUIB_BENCH_DIR:-$root/build/bench/bench}/pacing/quib_pacing"
[ -x "$bin" ] || { echo "pacing: $bin is missing (build with -DQUIB_BENCH=ON)"; exit 1; }
cd "$root"
echo "Frame pacing over 600 frames of the menu level per wait ($(nproc) cores; load average $(cut -d' ' -f1-3 /proc/loadavg))"
for mode in window headless; do
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" "$bin" ${mode/window/} 2>/dev/null
done
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
