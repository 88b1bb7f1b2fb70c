#!/usr/bin/env bash
# Real frames: each shipped play level's recorded run played at 1920 x 1080
# under Xvfb with llvmpipe on 4 rasterising threads, the renderer's old fill
# (every sprite's whole quad, blended) and new fill (FillPlan.h) taking turns
# frame by frame; then one Forest frame held and drawn over and over by both
# paths, and its draw list drawn by SFML 2.5 with one sf::Sprite each. The
# held frame runs three rounds (ours, then SFML's), each figure the median of
# its rounds. Frame time is wall time from one frame's end to the next;
# CPU is what llvmpipe's threads and the main thread spent per frame.
#
# Usage: QUIB_BENCH_DIR=build/bench/bench bash bench/realframes/run.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
bin="${QUIB_BENCH_DIR:-$root/build/bench/bench}/realframes"
cd "$root"
for program in quib_realframes sfml_realframes; do
  [ -x "$bin/$program" ] || { echo "realframes: $bin/$program is missing (build with -DQUIB_BENCH=ON)"; exit 1; }
done
list="$(mktemp)"
results="$(mktemp)"
trap 'rm -f "$list" "$results"' EXIT
run() { LP_NUM_THREADS=4 QUIB_REALFRAMES_DRAWLIST="$list" xvfb-run -a -s "-screen 0 1920x1080x24" "$@" 2>/dev/null | grep -E '^(RESULT|DRAWLIST|LEVEL)' || true; }

echo "Real frames at 1920 x 1080, LP_NUM_THREADS=4 ($(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'))"
echo "load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"
run "$bin/quib_realframes" >> "$results"
for ((round = 1; round <= 3; ++round)); do
  [ "$round" -eq 1 ] || QUIB_REALFRAMES_STILL_ONLY=1 run "$bin/quib_realframes" --gtest_filter='*Forest*' >> "$results"
  run "$bin/sfml_realframes" "$list" still:Forest.level >> "$results"
done

# field NAME from a RESULT line: the value after it.
awk '
  function median(list,   n, v, i, j, t) {
    n = split(list, v, " "); if (!n) return 0
    for (i = 1; i <= n; ++i) for (j = i + 1; j <= n; ++j) if (v[j] + 0 < v[i] + 0) { t = v[i]; v[i] = v[j]; v[j] = t }
    return v[int((n + 1) / 2)]
  }
  $1 == "RESULT" {
    key = $2 SUBSEP $3
    if (!(key in seen)) { seen[key] = 1; if ($2 !~ /^still:/) levels[++nlevels] = $2 }
    frames[key] = $5; med[key] = med[key] " " $7; p99[key] = p99[key] " " $9; lp[key] = lp[key] " " $11; main[key] = main[key] " " $13
  }
  $1 == "DRAWLIST" && !drawlist { drawlist = $2 }
  END {
    print ""
    print "Per level, each path on every other frame of the recorded run (ms):"
    printf "| %-14s | %6s | %10s | %8s | %10s | %8s | %12s | %12s | %9s | %13s |\n", "level", "frames", "old median", "old p99", "new median", "new p99", "old lp CPU", "new lp CPU", "CPU ratio", "main old/new"
    for (i = 1; i <= nlevels; ++i) {
      if (levels[i] in done) continue; done[levels[i]] = 1
      o = levels[i] SUBSEP "old"; n = levels[i] SUBSEP "new"
      printf "| %-14s | %6d | %10.2f | %8.2f | %10.2f | %8.2f | %12.2f | %12.2f | %9.2f | %6.2f / %4.2f |\n", levels[i], frames[o] + frames[n], median(med[o]), median(p99[o]), median(med[n]), median(p99[n]), median(lp[o]), median(lp[n]), (median(lp[o]) > 0 ? median(lp[n]) / median(lp[o]) : 0), median(main[o]), median(main[n])
    }
    print ""
    print "The held Forest frame (" drawlist " sprites), median of the rounds (ms):"
    printf "| %-22s | %8s | %8s | %11s | %9s | %12s |\n", "drawn by", "median", "p99", "lp CPU", "main CPU", "lp CPU / old"
    split("old new sfml clear+swap", paths, " ")
    split("quib old path|quib new path|SFML sf::Sprite|clear and swap only", names, "|")
    base = median(lp["still:Forest.level" SUBSEP "old"])
    for (i = 1; i <= 4; ++i) {
      k = "still:Forest.level" SUBSEP paths[i]
      if (!(k in seen)) continue
      printf "| %-22s | %8.2f | %8.2f | %11.2f | %9.2f | %12.2f |\n", names[i], median(med[k]), median(p99[k]), median(lp[k]), median(main[k]), (base > 0 ? median(lp[k]) / base : 0)
    }
  }' "$results"
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
