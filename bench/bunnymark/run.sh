#!/usr/bin/env bash
# The bunnymark, side by side: the largest count of moving bunnies that holds
# 60 frames per second (median frame time at most 16.67 ms) for our renderer
# batched, our renderer with one draw per sprite, SFML drawing one sf::Sprite
# each and SFML drawing one sf::VertexArray, each on a 1280 x 720 virtual X
# server with llvmpipe, with LP_NUM_THREADS=2 and with it set to the machine's
# core count (what llvmpipe takes when it is unset, named so every row says
# how many threads drew it), at each sprite size;
# then the CPU time per submitted sprite of our draw pass. The four run in
# turn, round after round, and each figure is the median of its rounds, so a
# busy machine slows all four alike.
#
# Usage: QUIB_BENCH_DIR=build/bench/bench bash bench/bunnymark/run.sh
#        (QUIB_BUNNYMARK_ROUNDS, default 3; QUIB_BUNNYMARK_SIZES, sprite widths in pixels, default "32 8")
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
bin="${QUIB_BENCH_DIR:-$root/build/bench/bench}/bunnymark"
rounds="${QUIB_BUNNYMARK_ROUNDS:-3}"
read -r -a sizes <<< "${QUIB_BUNNYMARK_SIZES:-32 8}"
cd "$root"
for program in quib_bunnymark sfml_bunnymark; do
  [ -x "$bin/$program" ] || { echo "bunnymark: $bin/$program is missing (build with -DQUIB_BENCH=ON)"; exit 1; }
done

# run THREADS PROGRAM ARGS...: the value of the program's RESULT (or FIXED) lines, one a line; the
# renderer it names goes to $renderer_file.
renderer_file="$(mktemp)"
trap 'rm -f "$renderer_file"' EXIT
run() {
  local threads="$1"; shift
  env LP_NUM_THREADS="$threads" xvfb-run -a -s "-screen 0 1280x720x24" "$@" 2>/dev/null |
    awk -v file="$renderer_file" '/^(RESULT|FIXED)/ { print $3 } /^RENDERER/ { sub(/^RENDERER /, ""); print > file }'
}
# llvmpipe's own default is one rasterising thread a core.
thread_counts=(2 "$(nproc)")
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)]; else print 0 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }

cases=("quib_bunnymark batched" "quib_bunnymark single" "sfml_bunnymark sprites" "sfml_bunnymark vertexarray")
echo "Largest sprite count at 60 fps (median of $rounds rounds; $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'))"
echo "load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '| %-14s | %-9s | %12s | %12s | %12s | %16s | %16s | %20s |\n' LP_NUM_THREADS "sprite px" "quib batched" "quib 1 draw" "SFML Sprite" "SFML VertexArray" "batched/1 draw" "batched/VertexArray"
for threads in "${thread_counts[@]}"; do
  for size in "${sizes[@]}"; do
    declare -A counts=()
    for ((r = 0; r < rounds; ++r)); do
      for ((k = 0; k < ${#cases[@]}; ++k)); do
        # Each round starts one case later, so no case always runs first.
        c="${cases[$(((k + r) % ${#cases[@]}))]}"
        read -r -a words <<< "$c"
        if [ "${words[0]}" = quib_bunnymark ]; then
          value="$(run "$threads" "$bin/quib_bunnymark" "${words[1]}" "$size" search)"
        else
          value="$(run "$threads" "$bin/sfml_bunnymark" "${words[1]}" "$size" search)"
        fi
        counts["$c"]+="${value:-0} "
      done
    done
    m=()
    for c in "${cases[@]}"; do m+=("$(tr ' ' '\n' <<< "${counts[$c]}" | grep . | median)"); done
    height=$(awk -v w="$size" 'BEGIN { printf "%g", w * 36 / 32 }')
    printf '| %-14s | %-9s | %12s | %12s | %12s | %16s | %16s | %20s |\n' "$threads" "$size x $height" \
      "${m[0]}" "${m[1]}" "${m[2]}" "${m[3]}" "$(ratio "${m[0]}" "${m[1]}")" "$(ratio "${m[0]}" "${m[3]}")"
    unset counts
  done
done

echo
echo "Median frame time with one bunny of 32 x 36 px, ms: what a frame costs before any sprite (clear, swap, finish)"
printf '| %-14s | %12s | %12s | %12s | %16s |\n' LP_NUM_THREADS "quib batched" "quib 1 draw" "SFML Sprite" "SFML VertexArray"
for threads in "${thread_counts[@]}"; do
  row=()
  for c in "${cases[@]}"; do
    read -r -a words <<< "$c"
    row+=("$(QUIB_BUNNYMARK_FIXED=1 run "$threads" "$bin/${words[0]}" "${words[1]}" 32)")
  done
  printf '| %-14s | %12s | %12s | %12s | %16s |\n' "$threads" "${row[@]}"
done

echo
echo "Main-thread CPU time per submitted sprite, ns: 10000 bunnies of 32 x 36 px, the clear and the draws (up to"
echo "the swap), engine and GL driver together; 'no GL' is our draw pass without a context, the engine alone"
printf '| %-14s | %12s | %12s | %12s | %12s | %16s |\n' LP_NUM_THREADS "quib, no GL" "quib batched" "quib 1 draw" "SFML Sprite" "SFML VertexArray"
headless="$("$bin/quib_bunnymark" headless 32 2>/dev/null | awk '/^RESULT cpu/ { print $3 }')"
for threads in "${thread_counts[@]}"; do
  batched="$(run "$threads" "$bin/quib_bunnymark" batched 32 cpu | head -1)"
  single="$(run "$threads" "$bin/quib_bunnymark" single 32 cpu | head -1)"
  sprites="$(run "$threads" "$bin/sfml_bunnymark" sprites 32 cpu | head -1)"
  vertexarray="$(run "$threads" "$bin/sfml_bunnymark" vertexarray 32 cpu | head -1)"
  printf '| %-14s | %12s | %12s | %12s | %12s | %16s |\n' "$threads" "$headless" "$batched" "$single" "$sprites" "$vertexarray"
done
echo "GL: $(cat "$renderer_file"); load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
